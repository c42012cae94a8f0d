#pragma once

#include <QList>
#include <array>

#include "skilltests/first_half/FirstHalfFractionQuestions.h"
#include "skilltests/frame/QuestionFrame.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace melvarin {

// Frame f13: three fractions, each marked proper or improper.
class FractionKindFrame : public QuestionFrame {
    Q_OBJECT
public:
    explicit FractionKindFrame(QWidget* parent = nullptr);
    void generate(QuestionContext& context) override;
    // Refuses, with a message, while a fraction is left unmarked.
    Verdict judge(QuestionContext& context) override;
    const FractionKindQuestion& question() const { return question_; }

private:
    FractionKindQuestion question_;
    std::array<QLabel*, 6> terms_;
    std::array<QRadioButton*, 6> options_;
};

// Frame F14: a mixed number in words, written back in numbers.
class FractionFromWordsFrame : public QuestionFrame {
    Q_OBJECT
public:
    explicit FractionFromWordsFrame(QWidget* parent = nullptr);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;
    const FractionFromWordsQuestion& question() const { return question_; }

private:
    FractionFromWordsQuestion question_;
    QLabel* words_;
    QList<QLineEdit*> boxes_;  // whole part, numerator, denominator
};

// Frame f15: an improper fraction to a mixed number and back.
class MixedImproperFrame : public QuestionFrame {
    Q_OBJECT
public:
    explicit MixedImproperFrame(QWidget* parent = nullptr);
    void generate(QuestionContext& context) override;
    // Puts the focus on the first box that is wrong.
    Verdict judge(QuestionContext& context) override;
    const MixedImproperQuestion& question() const { return question_; }

private:
    MixedImproperQuestion question_;
    QList<QLabel*> improper_;  // numerator, denominator
    QList<QLabel*> mixed_;     // numerator, denominator, whole part
    QList<QLineEdit*> boxes_;  // Tk1(0..2), then Tk2(0..1)
};

}  // namespace melvarin
