/*
 * Frame F8 shows the number from generateDivisors and makes visible as many answer boxes as the
 * question has keys. It then passes the texts of all 24 boxes, hidden ones included, to
 * judgeDivisors.
 */
#include "skilltests/first_half/DivisorsFrame.h"

#include <QLabel>
#include <QLineEdit>

#include "skilltests/first_half/KindControls.h"
#include "skilltests/frame/QuestionControls.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {
// The boxes read from the right end of the top row leftwards, then the next row (twips).
constexpr int kBoxSize = 495;
constexpr int kRightmostLeft = 10320;
constexpr int kColumnStep = 600;
constexpr int kFirstRowTop = 1320;
constexpr int kRowStep = 600;
constexpr int kPerRow = 8;
}  // namespace

DivisorsFrame::DivisorsFrame(QWidget* parent) : QuestionFrame(parent) {
    setupKindFrame(this, QStringLiteral("F8"));
    QLabel* instruction = makeLabel(this, QStringLiteral("Label30"),
                                    QStringLiteral("اوجد قواسم العدد"), 8520, 480, 2400, 495);
    instruction->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    number_ = makeCentredLabel(this, QStringLiteral("af6"), QString(), 7320, 480, 1095, 495);
    // Box i goes in column i % 8 counted from the right and in row i / 8. For example, Tf(9) has
    // left 10320 - 600 = 9720 and top 1320 + 600 = 1920.
    for (int i = 0; i < kBoxes; ++i) {
        QLineEdit* box = makeTextBox(this, arrayName(QStringLiteral("Tf"), i),
                                     kRightmostLeft - kColumnStep * (i % kPerRow),
                                     kFirstRowTop + kRowStep * (i / kPerRow), kBoxSize, kBoxSize);
        box->setAlignment(Qt::AlignCenter);
        box->hide();
        boxes_ << box;
    }
    addAnswerButton(QStringLiteral("Command8"), 1080, 1920);
}

void DivisorsFrame::generate(QuestionContext& context) {
    show();
    question_ = generateDivisors(context.random);
    number_->setText(QString::number(question_.number));
    // Every box is hidden first, so a number with fewer divisors than the last one leaves no extra
    // boxes showing.
    for (QLineEdit* box : boxes_) box->hide();
    // The kBoxes bound keeps the boxes shown to 24 when the number has more divisors than there
    // are boxes.
    for (std::size_t i = 0; i < question_.keys.size() && int(i) < kBoxes; ++i)
        boxes_[int(i)]->show();
}

Verdict DivisorsFrame::judge(QuestionContext&) {
    return judgeDivisors(question_, boxTexts(boxes_));
}

}  // namespace melvarin
