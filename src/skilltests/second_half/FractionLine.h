#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "skilltests/frame/QuestionControls.h"
#include "ui/Widgets.h"

namespace melvarin {

// One line of a fraction kind's frame, laid out from the right edge leftwards as it is read.
// `middle` is the height of the fraction bars; single labels and boxes are centred on it.
class FractionLine {
public:
    // Sizes of the fraction kinds' controls, in twips.
    static constexpr int kNumberWidth = 555;
    static constexpr int kWholeWidth = 360;
    static constexpr int kLabelHeight = 330;
    static constexpr int kBoxWidth = 735;
    static constexpr int kBoxHeight = 405;
    static constexpr int kGap = 120;

    FractionLine(QWidget* frame, int middle, int right = kQuestionRightEdge)
        : frame_(frame), middle_(middle), right_(right) {}

    FractionLine& text(const QString& name, const QString& caption) {
        QLabel* label = makeWord(frame_, name, caption);
        const int width = label->width() * 15;
        label->setGeometry(
            twipsRect(right_ - width, middle_ - kLabelHeight / 2, width, kLabelHeight));
        return advance(width);
    }
    // An operation sign or "=", set apart from the numbers on both sides.
    FractionLine& sign(const QString& name, const QString& caption) {
        return skip(0).text(name, caption).skip(0);
    }
    FractionLine& number(QLabel* label, int width = kNumberWidth) {
        label->setGeometry(
            twipsRect(right_ - width, middle_ - kLabelHeight / 2, width, kLabelHeight));
        return advance(width);
    }
    FractionLine& fraction(QLabel* numerator, QLabel* denominator) {
        const int left = right_ - kNumberWidth;
        numerator->setGeometry(
            twipsRect(left, middle_ - kLabelHeight - 30, kNumberWidth, kLabelHeight));
        denominator->setGeometry(twipsRect(left, middle_ + 45, kNumberWidth, kLabelHeight));
        bar(left, kNumberWidth);
        return advance(kNumberWidth);
    }
    // A mixed number reads as its fraction with the whole part to the left of it.
    FractionLine& mixed(QLabel* numerator, QLabel* denominator, QLabel* whole) {
        fraction(numerator, denominator);
        right_ += kGap;
        return number(whole, kWholeWidth);
    }
    FractionLine& answer(QLineEdit* numerator, QLineEdit* denominator) {
        const int left = right_ - kBoxWidth;
        numerator->setGeometry(twipsRect(left, middle_ - kBoxHeight - 30, kBoxWidth, kBoxHeight));
        denominator->setGeometry(twipsRect(left, middle_ + 45, kBoxWidth, kBoxHeight));
        bar(left, kBoxWidth);
        return advance(kBoxWidth);
    }
    // A fraction whose terms may be a label or an answer box (a missing term).
    FractionLine& over(QWidget* top, QWidget* bottom) {
        const int left = right_ - kBoxWidth;
        const int topHeight = heightOf(top);
        top->setGeometry(twipsRect(left, middle_ - topHeight - 30, kBoxWidth, topHeight));
        bottom->setGeometry(twipsRect(left, middle_ + 45, kBoxWidth, heightOf(bottom)));
        bar(left, kBoxWidth);
        return advance(kBoxWidth);
    }
    FractionLine& box(QLineEdit* box) {
        box->setGeometry(
            twipsRect(right_ - kBoxWidth, middle_ - kBoxHeight / 2, kBoxWidth, kBoxHeight));
        return advance(kBoxWidth);
    }
    FractionLine& skip(int width) { return advance(width); }

private:
    FractionLine& advance(int width) {
        right_ -= width + kGap;
        return *this;
    }
    static int heightOf(const QWidget* term) {
        return qobject_cast<const QLineEdit*>(term) ? kBoxHeight : kLabelHeight;
    }
    void bar(int left, int width) {
        auto* line = new QFrame(frame_);
        line->setFrameShape(QFrame::HLine);
        line->setGeometry(twips(left), twips(middle_) - 1, twips(width), 3);
    }

    QWidget* frame_;
    int middle_;
    int right_;
};

// Answer boxes name(0) .. name(count - 1), their numbers centred like the question's.
inline QList<QLineEdit*> makeFractionBoxes(QWidget* frame, const QString& name, int count) {
    QList<QLineEdit*> boxes = makeAnswerBoxes(frame, name, count);
    for (QLineEdit* box : boxes) box->setAlignment(Qt::AlignCenter);
    return boxes;
}

}  // namespace melvarin
