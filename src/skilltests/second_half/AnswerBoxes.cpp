#include "skilltests/second_half/AnswerBoxes.h"

#include <QLabel>
#include <QLineEdit>

#include "skilltests/frame/SkillTestWindow.h"
#include "skilltests/second_half/FractionAnswers.h"
#include "ui/Widgets.h"

namespace melvarin {

void setUpQuestionFrame(QuestionFrame* frame, const QString& name) {
    frame->setObjectName(name);
    useQuestionFont(frame);
    frame->resize(twips(SkillTestWindow::kQuestionWidth), twips(SkillTestWindow::kQuestionHeight));
}

AnswerBoxesFrame::AnswerBoxesFrame(QWidget* parent, const QString& name, bool focusWrongBox)
    : QuestionFrame(kFrameCaption, parent), focusWrongBox_(focusWrongBox) {
    setUpQuestionFrame(this, name);
}

void AnswerBoxesFrame::showQuestion(const QStringList& shown, const QStringList& keys) {
    for (int i = 0; i < numbers_.size(); ++i) numbers_[i]->setText(shown.value(i));
    keys_ = keys;
}

int AnswerBoxesFrame::firstWrong(const QStringList& typed) const {
    return checkBoxValues(typed, keys_).box;
}

Verdict AnswerBoxesFrame::judge(QuestionContext&) {
    const int wrong = firstWrong(boxTexts(boxes_));
    if (wrong < 0) return Verdict::Right;
    if (focusWrongBox_) boxes_[wrong]->setFocus();
    return Verdict::Wrong;
}

}  // namespace melvarin
