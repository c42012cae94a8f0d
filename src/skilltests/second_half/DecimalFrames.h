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

// Frame `f10`: four numbers `am` to be written in ascending order into `tta`, the smallest
// in the rightmost box.
class OrderNumbersFrame : public AnswerBoxesFrame {
    Q_OBJECT
public:
    explicit OrderNumbersFrame(QWidget* parent);
    void generate(QuestionContext& context) override;
};

// Frame `F9`: `af`(0) rounded to the whole into `Te1`(0), `af`(1) to the tenth into `Te1`(1).
class RoundNumbersFrame : public AnswerBoxesFrame {
    Q_OBJECT
public:
    explicit RoundNumbersFrame(QWidget* parent);
    void generate(QuestionContext& context) override;
};

// Frame `f11`: a sum and a difference written in columns, answered in `Te6`(0) and `Te6`(1).
class SumAndDifferenceFrame : public AnswerBoxesFrame {
    Q_OBJECT
public:
    explicit SumAndDifferenceFrame(QWidget* parent);
    void generate(QuestionContext& context) override;
};

}  // namespace melvarin
