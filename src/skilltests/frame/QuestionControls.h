#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/Widgets.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace melvarin {

// Controls and checks that the question kinds share. Places and sizes are in twips from
// the top-left corner of the kind's frame.

// The caption of every answer button.
inline const QString kAnswerCaption = QStringLiteral("اعتمد الاجابه");
// The refusal of an answer that leaves part of its question unanswered.
inline const QString kUnansweredMessage = QStringLiteral("لاتترك سؤال");
// The caption a question frame carries, unless its kind has none.
inline const QString kFrameCaption = QStringLiteral("Frame1");

// The question lines of most kinds read from one right edge of the frame, and their answer
// button stands at its lower left (twips).
constexpr int kQuestionRightEdge = 11400;
constexpr int kAnswerButtonLeft = 480;
constexpr int kAnswerButtonTop = 7440;

// A label at a place, its text centred.
QLabel* makeCentredLabel(QWidget* parent, const QString& name, const QString& text, int left,
                         int top, int width, int height);
// Paints the background of a digit green (`coloured`) or as `normal`'s (an ordinary label's
// when there is none); the label fills its background from then on.
void colourDigitBox(QLabel* box, bool coloured, const QLabel* normal = nullptr);

// A label sized to its text, to be placed by placeRow.
QLabel* makeWord(QWidget* parent, const QString& name, const QString& text);
// A label of arithmetic written left to right (a bracket, an expression): its characters
// are shown as written, not mirrored by the window's right-to-left reading.
QLabel* makeLeftToRight(QWidget* parent, const QString& name, const QString& text);
// A label that shows a number of a question: centred, of a fixed width, "0" until the
// first question.
QLabel* makeNumberLabel(QWidget* parent, const QString& name, int width = 1095, int height = 495);
// Labels name(first) .. name(first + count - 1).
QList<QLabel*> makeNumberLabels(QWidget* parent, const QString& name, int first, int count);
// An answer box, to be placed by placeRow.
QLineEdit* makeAnswerBox(QWidget* parent, const QString& name, int width = 1215, int height = 495);
// Boxes name(0) .. name(count - 1).
QList<QLineEdit*> makeAnswerBoxes(QWidget* parent, const QString& name, int count);

// Writes a number into a caption as number text.
void showNumber(QLabel* label, double value);

// Lays out a row of controls as it reads, right to left: the first stands with its right
// edge at `right`, each next one `gap` further left, all centred on the height `middle`.
// Each control keeps its own size.
void placeRow(const QList<QWidget*>& items, int right, int middle, int gap = 120);

// The texts of a row of answer boxes, in order.
QStringList boxTexts(const QList<QLineEdit*>& boxes);

// The answer check that several kinds share: the typed texts are compared with their keys
// in order, each read as a number and compared digit for digit (sameNumber); the index of
// the first that differs, or -1 when all agree. A missing text reads as 0.
int firstDifference(const QStringList& typed, const std::vector<double>& keys);
// The same against keys kept as the number texts the questions store them as.
int firstDifference(const QStringList& typed, const QStringList& keys);

}  // namespace melvarin
