#pragma once

#include "skilltests/first_half/MerchantQuestion.h"
#include "skilltests/frame/QuestionFrame.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace melvarin {

// F7: the merchant word problem. A right answer leaves the problem on screen; a new one
// comes only when the skill is chosen again. One problem counts one right answer: once it
// is judged right its answer button is disabled until the next problem.
class MerchantProblemFrame : public QuestionFrameOf<MerchantQuestion> {
public:
    explicit MerchantProblemFrame(QWidget* parent);
    void generate(QuestionContext& context) override;
    Verdict judge(QuestionContext& context) override;
    bool newQuestionAfterRight() const override { return false; }

private:
    void hideMarkers();

    QList<QLabel*> numbers_;   // aj(0..4)
    QList<QLineEdit*> boxes_;  // te7(0..3)
    QList<QFrame*> markers_;   // Sp(0..3), each around its box
    QPushButton* answerButton_;
};

}  // namespace melvarin
