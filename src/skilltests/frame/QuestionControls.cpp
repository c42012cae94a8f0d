/*
 * Builds the labels and answer boxes that question kinds share, lays them out in right-to-left
 * rows, and checks typed answers against keys. Controls are made at the origin and sized in twips,
 * then placed by placeRow; repeated controls get their names from arrayName(name, i).
 * firstDifference reads each typed text with sameNumber against its key.
 */
#include "skilltests/frame/QuestionControls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "data/NumericText.h"
#include "ui/Widgets.h"

namespace melvarin {

QLabel* makeCentredLabel(QWidget* parent, const QString& name, const QString& text, int left,
                         int top, int width, int height) {
    QLabel* label = makeLabel(parent, name, text, left, top, width, height);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void colourDigitBox(QLabel* box, bool coloured, const QLabel* normal) {
    // Without background filling a label paints no background, so the Window colour set below
    // would never show.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    // The plain colour comes from the given label's own background role, otherwise from the
    // application's default QLabel palette.
    const QColor uncoloured = normal ? normal->palette().color(normal->backgroundRole())
                                     : QApplication::palette("QLabel").color(QPalette::Window);
    palette.setColor(QPalette::Window, coloured ? QColor(0, 255, 0) : uncoloured);
    box->setPalette(palette);
}

QLabel* makeWord(QWidget* parent, const QString& name, const QString& text) {
    return makeLabel(parent, name, text, 0, 0);
}

QLabel* makeLeftToRight(QWidget* parent, const QString& name, const QString& text) {
    QLabel* label = makeWord(parent, name, text);
    label->setLayoutDirection(Qt::LeftToRight);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* makeNumberLabel(QWidget* parent, const QString& name, int width, int height) {
    return makeCentredLabel(parent, name, QStringLiteral("0"), 0, 0, width, height);
}

QList<QLabel*> makeNumberLabels(QWidget* parent, const QString& name, int first, int count) {
    QList<QLabel*> labels;
    // Indices run first to first + count - 1; a count of 0 gives an empty list.
    for (int i = first; i < first + count; ++i)
        labels.append(makeNumberLabel(parent, arrayName(name, i)));
    return labels;
}

QLineEdit* makeAnswerBox(QWidget* parent, const QString& name, int width, int height) {
    return makeTextBox(parent, name, 0, 0, width, height);
}

QList<QLineEdit*> makeAnswerBoxes(QWidget* parent, const QString& name, int count) {
    QList<QLineEdit*> boxes;
    for (int i = 0; i < count; ++i) boxes.append(makeAnswerBox(parent, arrayName(name, i)));
    return boxes;
}

void showNumber(QLabel* label, double value) {
    label->setText(numberText(value));
}

// Example: right 11400, gap 120, widths w1 and w2 in pixels: the first control's right edge is at
// twips(11400), the second's at twips(11400) - w1 - twips(120). Each top is twips(middle) minus
// half the control's height, so the centres line up whatever the heights.
void placeRow(const QList<QWidget*>& items, int right, int middle, int gap) {
    int edge = twips(right);
    for (QWidget* item : items) {
        item->move(edge - item->width(), twips(middle) - item->height() / 2);
        edge -= item->width() + twips(gap);
    }
}

QStringList boxTexts(const QList<QLineEdit*>& boxes) {
    QStringList texts;
    for (const QLineEdit* box : boxes) texts.append(box->text());
    return texts;
}

int firstDifference(const QStringList& typed, const std::vector<double>& keys) {
    // The loop follows the keys, so extra typed texts are ignored and a missing one comes from
    // QStringList::value as an empty string. Example: keys {3, 5} and typed {"3", "4"} give 1.
    for (int i = 0; i < int(keys.size()); ++i)
        if (!sameNumber(typed.value(i), keys[i])) return i;
    return -1;
}

int firstDifference(const QStringList& typed, const QStringList& keys) {
    for (int i = 0; i < keys.size(); ++i)
        if (!sameNumber(typed.value(i), keys[i])) return i;
    return -1;
}

}  // namespace melvarin
