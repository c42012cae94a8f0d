/*
 * Holds the judging shared by typed-answer frames: showQuestion stores the keys, and judge reads
 * every box and asks firstWrong which box misses its key.
 */
#include "skilltests/second_half/AnswerBoxes.h"

#include <QLabel>
#include <QLineEdit>

#include "skilltests/second_half/FractionAnswers.h"
#include "ui/Widgets.h"

namespace melvarin {

AnswerBoxesFrame::AnswerBoxesFrame(QWidget* parent, const QString& name, bool focusWrongBox)
    : QuestionFrame(parent), focusWrongBox_(focusWrongBox) {
    setUpQuestionFrame(this, name);
}

void AnswerBoxesFrame::showQuestion(const QStringList& shown, const QStringList& keys) {
    // A label past the end of `shown` gets an empty text, because QStringList::value returns an
    // empty string there.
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
