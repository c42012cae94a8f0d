#pragma once

#include <QString>
#include <QStringList>

#include "skilltests/frame/QuestionFrame.h"

namespace melvarin {

// The outcome of an answer check: the verdict and the answer box the pupil is sent back
// to (-1 when the answer is right).
struct AnswerCheck {
    Verdict verdict = Verdict::Right;
    int box = -1;
    QString refusal;  // what the pupil is told of a refused answer
};

// Fractions typed as numerator and denominator boxes, judged by their value. `typed` holds
// the boxes in pairs (numerator, denominator), `keys` the key fraction of each pair at the
// same indexes, as the texts of two whole numbers, compared exactly (typedFractionIs): any
// fraction of exactly the key's value is right. Pairs are judged in order: a
// denominator below 1 refuses the answer (sent to that denominator), a pair of another
// value makes it wrong (sent to that numerator), and the pairs after the first failing one
// are not looked at.
AnswerCheck checkFractionAnswers(const QStringList& typed, const QStringList& keys);

// Boxes judged one by one against their keys (number texts), as numbers for exact
// equality; the first box that differs makes the answer wrong.
AnswerCheck checkBoxValues(const QStringList& typed, const QStringList& keys);

// The message of a refused denominator.
QString zeroDenominatorMessage();

}  // namespace melvarin
