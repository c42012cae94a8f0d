#pragma once

#include <QString>

class QFrame;
class QLabel;
class QRadioButton;
class QWidget;

namespace melvarin {

class QuestionFrame;

// Gives a kind's frame its object name, caption, type and the size of the test window's
// question area; it stays hidden until its kind is chosen.
void setupKindFrame(QuestionFrame* frame, const QString& name);

// A fraction bar from `left` to `right` (twips) at height `top`.
QFrame* makeFractionBar(QWidget* parent, const QString& name, int left, int right, int top);

// A sign or bracket shown as typed: the window's right-to-left reading must not mirror it.
QLabel* makeSymbolLabel(QWidget* parent, const QString& name, const QString& text, int left,
                        int top);

// A minus sign: an underscore in a larger type, raised so that it stands at the middle
// height of the digits on the same line.
QLabel* makeMinusSign(QWidget* parent, const QString& name, int left, int top);

// An option button only as wide as its round mark, with `caption` in a label immediately to
// its left.
QRadioButton* makeCaptionedOption(QWidget* parent, const QString& optionName,
                                  const QString& labelName, const QString& caption, int left,
                                  int top, int labelWidth);

// A digit in a small bordered box, one of a row of digits.
QLabel* makeDigitBox(QWidget* parent, const QString& name, int left, int top);

}  // namespace melvarin
