#pragma once

#include <QList>
#include <array>

#include "skilltests/first_half/SignedNumberQuestions.h"
#include "skilltests/frame/QuestionFrame.h"

class QLabel;
class QLineEdit;

namespace melvarin {

// Frame f16: eight computations with signed numbers.
class SignedOperationsFrame : public QuestionFrame {
    Q_OBJECT
public:
    explicit SignedOperationsFrame(QWidget* parent = nullptr);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;
    const SignedOperationsQuestion& question() const { return question_; }

private:
    SignedOperationsQuestion question_;
    std::array<QLabel*, 16> numbers_;
    QList<QLineEdit*> boxes_;
};

// Frame f17: slope and intercept of the line through two points.
class SlopeInterceptFrame : public QuestionFrame {
    Q_OBJECT
public:
    explicit SlopeInterceptFrame(QWidget* parent = nullptr);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;
    const SlopeInterceptQuestion& question() const { return question_; }

private:
    SlopeInterceptQuestion question_;
    std::array<QLabel*, 4> coordinates_;
    QList<QLineEdit*> boxes_;  // slope over its denominator, intercept over its denominator
};

}  // namespace melvarin
