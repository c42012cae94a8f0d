#pragma once

#include <QList>

#include "skilltests/frame/QuestionFrame.h"
#include "skilltests/second_half/FractionQuestions.h"

class QLabel;
class QLineEdit;

namespace melvarin {

// The frame of a fraction kind of the second-half test: number labels the question is
// written into, answer boxes in numerator/denominator order, and one answer button.
// Generation and judging are the kind's plain functions; the frame shows the question and
// hands the typed boxes to the judge.
class SecondHalfFractionFrame : public QuestionFrameOf<FractionQuestion> {
public:
    using Make = FractionQuestion (*)(Random&, ShufflePool&);
    using Judge = AnswerCheck (*)(const FractionQuestion&, const QStringList&);

    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;

    const QList<QLabel*>& numberLabels() const { return numbers_; }
    const QList<QLineEdit*>& answerBoxes() const { return boxes_; }

protected:
    SecondHalfFractionFrame(QWidget* parent, const QString& name, Make make, Judge judge);

    QList<QLabel*> numbers_;
    QList<QLineEdit*> boxes_;

private:
    Make make_;
    Judge judge_;
};

// Position 0 of the second-half test: `F14`, answered with `Command18`.
class MultiplyFractionsFrame : public SecondHalfFractionFrame {
public:
    explicit MultiplyFractionsFrame(QWidget* parent);
};

// Position 1: `F1`, answered with `Command1`.
class DivideFractionsFrame : public SecondHalfFractionFrame {
public:
    explicit DivideFractionsFrame(QWidget* parent);
};

// Position 2: `F2`, answered with `Command2`.
class FractionOfFractionFrame : public SecondHalfFractionFrame {
public:
    explicit FractionOfFractionFrame(QWidget* parent);
};

// Position 3: `F3`, answered with `Command3`.
class MixedNumbersMultiplyDivideFrame : public SecondHalfFractionFrame {
public:
    explicit MixedNumbersMultiplyDivideFrame(QWidget* parent);
};

// Position 4: `F4`, answered with `Command4`.
class MixedNumberWordProblemsFrame : public SecondHalfFractionFrame {
public:
    explicit MixedNumberWordProblemsFrame(QWidget* parent);
};

}  // namespace melvarin
