#pragma once

#include <QList>
#include <QStringList>

class QLineEdit;

namespace melvarin {

class QuestionFrame;
class Random;

// Gives a question frame its documented name, the caption every frame carries and the
// size of the area that the question frames share.
void placeQuestionFrame(QuestionFrame* frame, const QString& name);

// The index of the first answer whose numeric value differs from its key's, or -1 when
// every answer holds its key. Answers are looked at in order; the later ones are not read
// once one is wrong.
int firstWrongAnswer(const QStringList& typed, const QStringList& keys);

// The texts of answer boxes, in order.
QStringList boxTexts(const QList<QLineEdit*>& boxes);

// The whole part of r * scale + offset for the generator's next r, computed in double so
// that the largest r stays inside the range.
int drawWhole(Random& random, double scale, double offset);

}  // namespace melvarin
