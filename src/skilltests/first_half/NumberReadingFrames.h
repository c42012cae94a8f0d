#pragma once

#include <array>

#include "skilltests/first_half/NumberReadingQuestions.h"
#include "skilltests/frame/QuestionFrame.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace melvarin {

// Frame f3: a number in words, typed back in digits.
class NumberFromWordsFrame : public QuestionFrame {
    Q_OBJECT
public:
    explicit NumberFromWordsFrame(QWidget* parent = nullptr);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;
    const NumberFromWordsQuestion& question() const { return question_; }

private:
    NumberFromWordsQuestion question_;
    QLabel* words_;
    QLineEdit* answer_;
};

// Frame F5: the place of the coloured digit, chosen among the place names.
class PlaceValueChoiceFrame : public QuestionFrame {
    Q_OBJECT
public:
    explicit PlaceValueChoiceFrame(QWidget* parent = nullptr);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;
    const PlaceValueChoiceQuestion& question() const { return question_; }

private:
    PlaceValueChoiceQuestion question_;
    std::array<QLabel*, 9> digits_;
    std::array<QRadioButton*, 9> options_;
};

// Frame F4: the value the coloured digit stands for.
class DigitValueFrame : public QuestionFrame {
    Q_OBJECT
public:
    explicit DigitValueFrame(QWidget* parent = nullptr);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;
    const DigitValueQuestion& question() const { return question_; }

private:
    DigitValueQuestion question_;
    std::array<QLabel*, 9> digits_;
    QLineEdit* answer_;
};

}  // namespace melvarin
