#include "skilltests/second_half/AnswerBoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "data/NumericText.h"
#include "platform/Random.h"
#include "ui/Widgets.h"

namespace melvarin {

int firstWrongAnswer(const QStringList& typed, const QStringList& keys) {
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (numericValue(typed.value(i)) != numericValue(keys[i])) return int(i);
    return -1;
}

QStringList boxTexts(const QList<QLineEdit*>& boxes) {
    QStringList texts;
    for (const QLineEdit* box : boxes) texts << box->text();
    return texts;
}

int drawWhole(Random& random, double scale, double offset) {
    return int(std::floor(random.next() * scale + offset));
}

AnswerBoxesFrame::AnswerBoxesFrame(QWidget* parent, const QString& name, bool focusWrongBox)
    : QuestionFrame(parent), focusWrongBox_(focusWrongBox) {
    setObjectName(name);
    setTitle(QStringLiteral("Frame1"));
    resize(twips(10860), twips(8160));
}

void AnswerBoxesFrame::showQuestion(const QStringList& shown, const QStringList& keys) {
    for (int i = 0; i < numbers_.size(); ++i) numbers_[i]->setText(shown.value(i));
    keys_ = keys;
}

int AnswerBoxesFrame::firstWrong(const QStringList& typed) const {
    return firstWrongAnswer(typed, keys_);
}

Verdict AnswerBoxesFrame::judge(QuestionContext&) {
    const int wrong = firstWrong(boxTexts(boxes_));
    if (wrong < 0) return Verdict::Right;
    if (focusWrongBox_) boxes_[wrong]->setFocus();
    return Verdict::Wrong;
}

}  // namespace melvarin
