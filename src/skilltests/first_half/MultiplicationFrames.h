#pragma once

#include <array>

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

// What sets a window's copy of the written multiplication apart: its numbers and the
// names of its controls.
struct LongMultiplicationKind {
    const char* frame;
    const char* instruction;
    const char* times;   // the sign "x"
    const char* equals;  // the sign "="
    const char* answer;
    const char* button;
    MultiplicationNumbers numbers;
};
// Grade 5: frame f1.
inline constexpr LongMultiplicationKind kGrade5Multiplication{
    "f1", "Label10", "Label2", "Label3", "Te1", "Command2", kThreeDigitsTimesThree};

// A written multiplication: factors a(0) over a(1), the product typed below.
class LongMultiplicationFrame : public QuestionFrameOf<LongMultiplicationQuestion> {
public:
    explicit LongMultiplicationFrame(QWidget* parent,
                                     const LongMultiplicationKind& kind = kGrade5Multiplication);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;

private:
    MultiplicationNumbers numbers_;
    QLabel* first_;   // a(0)
    QLabel* second_;  // a(1)
    QLineEdit* answer_;
};

// The controls of a window's copy of the division with remainder, as the row reads.
struct DivisionKind {
    const char* frame;
    const char* instruction;
    const char* dividend;
    const char* divide;  // the sign "÷"
    const char* divisor;
    const char* equals;
    const char* quotient;
    const char* andRemainder;  // the word "والباقي"
    const char* remainder;
    const char* button;
    DivisionNumbers numbers;
};
// Grade 5: frame f2.
inline constexpr DivisionKind kGrade5Division{"f2",  "Label11",  "a_3",           "Label8",
                                              "a_2", "Label7",   "te2",           "Label9",
                                              "te3", "Command3", kFourDigitsByTwo};

// A division with quotient and remainder.
class DivisionWithRemainderFrame : public QuestionFrameOf<DivisionWithRemainderQuestion> {
public:
    explicit DivisionWithRemainderFrame(QWidget* parent,
                                        const DivisionKind& kind = kGrade5Division);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;

private:
    DivisionNumbers numbers_;
    QLabel* divisor_;
    QLabel* dividend_;
    QLineEdit* quotient_;
    QLineEdit* remainder_;
};

// The controls of a window's copy of the division check: its number labels name(0..4)
// (dividend, divisor, remainder, quotient, quotient again) and its words and signs in the
// order the two lines read.
struct DivisionCheckKind {
    const char* frame;
    const char* labels;
    // "اذكان ", "÷", "=", "والباقي", "فأن", ")", "×", "(", "+", "="
    std::array<const char*, 10> words;
    const char* button;
    DivisionNumbers numbers;
};
// Grade 5: frame F8.
inline constexpr DivisionCheckKind kGrade5DivisionCheck{
    "F8",
    "af6",
    {"Label30", "Label28", "Label27", "Label36", "Label29", "Label33", "Label31", "Label34",
     "Label35", "Label32"},
    "Command8",
    kFourDigitsByTwo};

// The check of a division.
class DivisionCheckFrame : public QuestionFrameOf<DivisionCheckQuestion> {
public:
    explicit DivisionCheckFrame(QWidget* parent,
                                const DivisionCheckKind& kind = kGrade5DivisionCheck);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;

private:
    DivisionNumbers numbers_;
    QList<QLabel*> numberLabels_;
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
