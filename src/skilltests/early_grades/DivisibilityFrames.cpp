/*
 * Builds two divisibility question frames from word labels and check boxes, placed in rows at twip
 * positions. Both frames share one divisor list, and each box is captioned by its index in that
 * list, so box i of any row stands for the same divisor. The answer buttons are made idle.
 */
#include "skilltests/early_grades/DivisibilityFrames.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include "skilltests/frame/QuestionFrame.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

// The order matters, because box indexes 0 to 5 map to these divisors in turn.
const QStringList kDivisors = {QStringLiteral("2"),  QStringLiteral("3"),   QStringLiteral("5"),
                               QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("1000")};

// A check box captioned with its divisor, as wide as it needs.
QCheckBox* makeDivisorBox(QWidget* parent, const QString& array, int i) {
    auto* box = new QCheckBox(kDivisors[i], parent);
    box->setObjectName(arrayName(array, i));
    // The box is sized to its caption's hint, since nothing here gives it a width.
    box->resize(box->sizeHint());
    return box;
}

}  // namespace

QGroupBox* makeDivisibilityRowsFrame(QWidget* parent) {
    auto* frame = new QGroupBox(parent);
    setUpQuestionFrame(frame, QStringLiteral("f15"));
    placeRow({makeWord(frame, arrayName(QStringLiteral("Label50"), 0),
                       QStringLiteral("هل العدد يقبل القسمه على "))},
             kQuestionRightEdge, 600);
    // Each number with its six divisors beneath it, three to a line.
    const QString rows[] = {QStringLiteral("Ch1"), QStringLiteral("Ch2")};
    for (int r = 0; r < 2; ++r) {
        // Each number's block spans 2640 twips. The number sits at 1440 or 4080, with its two
        // lines of boxes 720 and 1440 below it.
        const int top = 1440 + 2640 * r;
        placeRow({makeNumberLabel(frame, arrayName(QStringLiteral("af6"), 7 + r), 1455)},
                 kQuestionRightEdge, top);
        for (int line = 0; line < 2; ++line) {
            QList<QWidget*> items;
            for (int i = 3 * line; i < 3 * line + 3; ++i)
                items << makeWord(frame, arrayName(QStringLiteral("divides") + rows[r], i),
                                  QStringLiteral("يقبل القسمه على"))
                      << makeDivisorBox(frame, rows[r], i);
            placeRow(items, kQuestionRightEdge, top + 720 * (line + 1), 240);
        }
    }
    makeIdleAnswerButton(frame, QStringLiteral("Command20"), kAnswerButtonLeft, kAnswerButtonTop);
    return frame;
}

QGroupBox* makeDivisibilityProductFrame(QWidget* parent) {
    auto* frame = new QGroupBox(parent);
    setUpQuestionFrame(frame, QStringLiteral("Frame3"));
    placeRow({makeWord(frame, QStringLiteral("Label48"),
                       QStringLiteral("اضرب العددين بورقه خارجيه ثم اكتب الجواب"))},
             kQuestionRightEdge, 600);
    placeRow({makeWord(frame, arrayName(QStringLiteral("Label2"), 18), QStringLiteral("x"))}, 6300,
             1800);
    QGroupBox* divisors =
        makeFrame(frame, QStringLiteral("Frame4"), QString(), 1800, 3000, 9600, 1200);
    QList<QWidget*> boxes;
    // All six divisors go in one row inside Frame4, named Ch(0..5), apart from the Ch1 and Ch2
    // rows.
    for (int i = 0; i < kDivisors.size(); ++i)
        boxes << makeDivisorBox(divisors, QStringLiteral("Ch"), i);
    placeRow(boxes, 9240, 600, 480);
    makeIdleAnswerButton(frame, QStringLiteral("Command19"), kAnswerButtonLeft, kAnswerButtonTop);
    return frame;
}

}  // namespace melvarin
