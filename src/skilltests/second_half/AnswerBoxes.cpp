#include "skilltests/second_half/AnswerBoxes.h"

#include <QLineEdit>
#include <cmath>

#include "data/NumericText.h"
#include "platform/Random.h"
#include "skilltests/frame/QuestionFrame.h"
#include "ui/Widgets.h"

namespace melvarin {

void placeQuestionFrame(QuestionFrame* frame, const QString& name) {
    frame->setObjectName(name);
    frame->setTitle(QStringLiteral("Frame1"));
    frame->resize(twips(10860), twips(8160));
}

int firstWrongAnswer(const QStringList& typed, const QStringList& keys) {
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString answer = i < typed.size() ? typed[i] : QString();
        if (numericValue(answer) != numericValue(keys[i])) return int(i);
    }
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

}  // namespace melvarin
