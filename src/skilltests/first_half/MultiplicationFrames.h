#pragma once

#include "skilltests/first_half/MultiplicationQuestions.h"
#include "skilltests/frame/QuestionFrame.h"

class QLabel;
class QLineEdit;

namespace melvarin {

// The frames of the multiplication and division kinds. Each shows its question's numbers
// and reads the pupil's answer back; the question value does the drawing and the judging.

// f6: one of three expressions to work out without a pen.
class MultiplicationPropertiesFrame : public QuestionFrameOf<MultiplicationPropertiesQuestion> {
public:
    explicit MultiplicationPropertiesFrame(QWidget* parent);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;

private:
    QList<QLabel*> expressions_;  // ak(0..3)
    QLineEdit* answer_;           // Te6
};

// f1: a three-digit number times another.
class LongMultiplicationFrame : public QuestionFrameOf<LongMultiplicationQuestion> {
public:
    explicit LongMultiplicationFrame(QWidget* parent);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;

private:
    QLabel* first_;      // a(0)
    QLabel* second_;     // a(1)
    QLineEdit* answer_;  // Te1
};

// f2: a division with quotient and remainder.
class DivisionWithRemainderFrame : public QuestionFrameOf<DivisionWithRemainderQuestion> {
public:
    explicit DivisionWithRemainderFrame(QWidget* parent);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;

private:
    QLabel* divisor_;       // a(2)
    QLabel* dividend_;      // a(3)
    QLineEdit* quotient_;   // te2
    QLineEdit* remainder_;  // te3
};

// F8: the check of a division.
class DivisionCheckFrame : public QuestionFrameOf<DivisionCheckQuestion> {
public:
    explicit DivisionCheckFrame(QWidget* parent);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;

private:
    QList<QLabel*> numbers_;   // af6(0..4)
    QList<QLineEdit*> boxes_;  // Tf(0..2)
};

// f9: estimating a quotient from rounded numbers.
class QuotientEstimateFrame : public QuestionFrameOf<QuotientEstimateQuestion> {
public:
    explicit QuotientEstimateFrame(QWidget* parent);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;

private:
    QList<QLabel*> numbers_;   // af9(0..5)
    QList<QLineEdit*> boxes_;  // Te9(0..3)
};

}  // namespace melvarin
