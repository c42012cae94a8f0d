#pragma once

#include <QList>
#include <QStringList>
#include <array>

#include "skilltests/second_half/AnswerBoxes.h"
#include "skilltests/second_half/DecimalQuestions.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace melvarin {

// Frame `F7`: a decimal in words in `ap7`, to be written in digits into `Tk7`.
// A wrong answer puts the focus in the answer box.
class DecimalFromWordsFrame : public AnswerBoxesFrame {
    Q_OBJECT
public:
    explicit DecimalFromWordsFrame(QWidget* parent);
    void generate(QuestionContext& context) override;
    const DecimalFromWordsQuestion& question() const { return question_; }

protected:
    int firstWrong(const QStringList& typed) const override;

private:
    DecimalFromWordsQuestion question_;
};

// Frame `F8`: a six-digit number with three decimals, one digit green, and an option
// button `o` per place. The options keep the pupil's last choice from question to question.
class DecimalPlaceValueFrame : public QuestionFrame {
    Q_OBJECT
public:
    explicit DecimalPlaceValueFrame(QWidget* parent);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;
    const DecimalPlaceValueQuestion& question() const { return question_; }

private:
    std::array<QLabel*, DecimalPlaceValueQuestion::kDigits> digits_{};
    std::array<QRadioButton*, DecimalPlaceValueQuestion::kDigits> options_{};
    DecimalPlaceValueQuestion question_;
};

// What sets a window's copy of a number kind apart: its frame's and answer button's names
// and the numbers it draws.
struct NumberKind {
    const char* frame;
    const char* button;
    NumberRange range;
};
inline constexpr NumberKind kDecimalOrder{"f10", "Command14", kDecimalsToOrder};
inline constexpr NumberKind kDecimalSums{"f11", "Command5", kDecimalsToAdd};

struct RoundingKind {
    const char* frame;
    const char* button;
    const std::vector<RoundingRow>& rows;
};
inline const RoundingKind kDecimalRoundingKind{"F9", "Command13", kDecimalRounding};

// Four numbers `am` to be written in ascending order into `tta`, the smallest in the
// rightmost box (frame `f10` in the second half).
class OrderNumbersFrame : public AnswerBoxesFrame {
    Q_OBJECT
public:
    explicit OrderNumbersFrame(QWidget* parent, const NumberKind& kind = kDecimalOrder);
    void generate(QuestionContext& context) override;

private:
    NumberRange range_;
};

// Numbers `af`(i), each to be rounded as its row says into its box `Te1` (frame `F9` in the
// second half: to the whole and to the tenth).
class RoundNumbersFrame : public AnswerBoxesFrame {
    Q_OBJECT
public:
    explicit RoundNumbersFrame(QWidget* parent, const RoundingKind& kind = kDecimalRoundingKind);
    void generate(QuestionContext& context) override;

private:
    const std::vector<RoundingRow>& rows_;
};

// A sum and a difference written in columns, answered in `Te6`(0) and `Te6`(1) (frame `f11`
// in the second half).
class SumAndDifferenceFrame : public AnswerBoxesFrame {
    Q_OBJECT
public:
    explicit SumAndDifferenceFrame(QWidget* parent, const NumberKind& kind = kDecimalSums);
    void generate(QuestionContext& context) override;

private:
    NumberRange range_;
};

}  // namespace melvarin
