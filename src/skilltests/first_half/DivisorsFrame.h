#pragma once

#include <QList>

#include "skilltests/first_half/Grade6Questions.h"
#include "skilltests/frame/QuestionFrame.h"

class QLabel;
class QLineEdit;

namespace melvarin {

// Frame F8 of the grade-6 window: the divisors of a number, one to a box. Of the 24 boxes
// Tf(0)..Tf(23), in three rows of eight read from the right, as many show as the number has
// divisors.
class DivisorsFrame : public QuestionFrame {
    Q_OBJECT
public:
    static constexpr int kBoxes = 24;

    explicit DivisorsFrame(QWidget* parent = nullptr);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;
    const DivisorsQuestion& question() const { return question_; }

private:
    DivisorsQuestion question_;
    QLabel* number_;
    QList<QLineEdit*> boxes_;
};

}  // namespace melvarin
