/*
 * Builds and runs the merchant word-problem frame. The constructor lays out the problem text in
 * rows around five number labels and four answer boxes, and puts a hidden red ring behind each
 * box. generate draws a new MerchantQuestion from the window's pool, fills in the labels and
 * re-enables the answer button. judge compares the boxes with the question's answers: it rings the
 * first wrong box, or disables the button once all four boxes are right. judge reads question_, so
 * generate must have run first.
 */
#include "skilltests/first_half/MerchantProblemFrame.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/Widgets.h"

namespace melvarin {

namespace {

QString labelArray(int i) {
    return arrayName(QStringLiteral("Label16"), i);
}
}  // namespace

MerchantProblemFrame::MerchantProblemFrame(QWidget* parent) : QuestionFrameOf(parent) {
    // The merchant problem's frame alone carries no caption.
    setUpQuestionFrame(this, QStringLiteral("F7"), QString());
    numbers_ = makeNumberLabels(this, QStringLiteral("aj"), 0, 5);
    // This label holds the sale sum, which reaches 899 × (899 + 89) = 888212, six digits. It is
    // given a fixed width wider than the three-digit labels.
    numbers_[2]->setFixedWidth(twips(1455));
    boxes_ = makeAnswerBoxes(this, QStringLiteral("te7"), 4);

    placeRow({makeWord(this, labelArray(0), QStringLiteral("استورد تاجر جوالات")), numbers_[0],
              makeWord(this, QStringLiteral("Label19"), QStringLiteral("جوال ثمن الواحد منها")),
              numbers_[1], makeWord(this, QStringLiteral("Label21"), QStringLiteral("ريال"))},
             kQuestionRightEdge, 600);
    placeRow({makeWord(this, QStringLiteral("Label20"), QStringLiteral("فاذا باع الجوالات بمبلغ")),
              numbers_[2],
              makeWord(this, QStringLiteral("Label22"),
                       QStringLiteral("ريالا . فكم تكلفت الجوالات وكم كان ربحه  ؟"))},
             kQuestionRightEdge, 1320);
    placeRow({makeWord(this, QStringLiteral("Label18"), QStringLiteral("تكلفة الجوالات")),
              boxes_[0], makeWord(this, QStringLiteral("Label25"), QStringLiteral("ريال"))},
             kQuestionRightEdge, 2160);
    // The profit row starts at 5640 instead of the right edge. It shares the cost row's height of
    // 2160, so it stands beside the cost row.
    placeRow({makeWord(this, QStringLiteral("Label17"), QStringLiteral("ربح التاجر من الجوالات")),
              boxes_[1], makeWord(this, QStringLiteral("Label26"), QStringLiteral("ريال"))},
             5640, 2160);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line2"));
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(twipsRect(240, 2880, 11640, 60));

    placeRow({makeWord(this, labelArray(1), QStringLiteral("اراد ان يتصدق التاجر بمبلغ قدره")),
              numbers_[3], makeWord(this, labelArray(2), QStringLiteral("ريال  .  على")),
              numbers_[4], makeWord(this, labelArray(3), QStringLiteral("اسرة محتاجه بالتساوي"))},
             kQuestionRightEdge, 3480);
    placeRow({makeWord(this, labelArray(4),
                       QStringLiteral("فكم نصيب كل اسره  وكم  ريال بقي معه من المبلغ  ؟"))},
             kQuestionRightEdge, 4200);
    placeRow({makeWord(this, QStringLiteral("Label23"), QStringLiteral("نصيب كل اسره")), boxes_[2]},
             kQuestionRightEdge, 5040);
    placeRow({makeWord(this, arrayName(QStringLiteral("Label24"), 0),
                       QStringLiteral("بقي مع التاجر من المبلغ")),
              boxes_[3]},
             5640, 5040);

    // A marker is a ring drawn behind its box, showing round it.
    for (int i = 0; i < boxes_.size(); ++i) {
        auto* marker = new QFrame(this);
        marker->setObjectName(arrayName(QStringLiteral("Sp"), i));
        marker->setStyleSheet(QStringLiteral("border: 3px solid red;"));
        // Each ring is its box's rectangle grown by 5 pixels on every side, and lower() puts it
        // under the box so that only the border shows. The rings read the boxes' geometry, so this
        // loop must run after placeRow has positioned them.
        marker->setGeometry(boxes_[i]->geometry().adjusted(-5, -5, 5, 5));
        marker->lower();
        marker->hide();
        markers_.append(marker);
    }
    answerButton_ =
        addAnswerButton(QStringLiteral("Command7"), kAnswerButtonLeft, kAnswerButtonTop);
}

void MerchantProblemFrame::hideMarkers() {
    for (QFrame* marker : markers_) marker->hide();
}

void MerchantProblemFrame::generate(QuestionContext& context) {
    // Clears any ring left from the last judging, and re-enables the button that a right answer
    // disabled.
    hideMarkers();
    answerButton_->setEnabled(true);
    // Takes four consecutive places from the shared pool, starting at its shuffleIndex, and moves
    // the index past them.
    question_ = MerchantQuestion::generate(context.pool, context.random);
    showNumber(numbers_[0], question_.phones);
    showNumber(numbers_[1], question_.unitPrice);
    showNumber(numbers_[2], question_.saleSum);
    showNumber(numbers_[3], question_.gift);
    showNumber(numbers_[4], question_.families);
}

Verdict MerchantProblemFrame::judge(QuestionContext&) {
    // The button is disabled once the problem is right; this guards a press that comes
    // some other way.
    if (!answerButton_->isEnabled()) return Verdict::Refused;
    // Rings from an earlier press are hidden first, so at most one ring shows.
    hideMarkers();
    const int wrong = question_.firstWrongBox(boxTexts(boxes_));
    // The index follows the order cost, profit, share, left, and it selects the matching ring. For
    // example, a right cost with a wrong profit rings box 1.
    if (wrong >= 0)
        markers_[wrong]->show();
    else
        answerButton_->setEnabled(false);
    return verdictOf(wrong < 0);
}

}  // namespace melvarin
