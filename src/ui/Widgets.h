#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <functional>

class QAbstractButton;
class QComboBox;
class QObject;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace melvarin {

// Positions are kept in twips as the windows were laid out; 15 twips are one pixel.
constexpr int twips(int t) {
    return (t + 7) / 15;
}
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// The object name of element i of a control array: "m_3" for m(3).
inline QString arrayName(const QString& base, int i) {
    return QStringLiteral("%1_%2").arg(base).arg(i);
}

// Builders for the controls every window uses. Each control gets its documented object
// name; every text is shown as plain text, never guessed as markup.
// A width of 0 sizes the label to its text.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                  int width = 0, int height = 0);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, int left,
                        int top, int width, int height);
// A drop-down list (a DropDownList: shown disabled or hidden, it does not open) that accepts
// only its entries, nothing chosen.
QComboBox* makeDropDown(QWidget* parent, const QString& name, int left, int top, int width,
                        int height);
// Runs `action` on a click of `button` only while the button itself is shown. A hidden button
// can still be pressed through the accessibility tree (the press asks only whether the button
// is enabled), by any assistive tool; a button that no user is to reach while hidden is
// connected here.
void onClickWhileShown(QAbstractButton* button, QObject* context, std::function<void()> action);
QLineEdit* makeTextBox(QWidget* parent, const QString& name, int left, int top, int width,
                       int height, bool password = false);
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, int left,
                     int top, int width, int height);

// The grey ground of heads and remark cells.
inline const QColor kSilver(192, 192, 192);

// A label with a single border, centred text and a back colour of its own.
void styleBoxLabel(QLabel* label, const QColor& back, const QColor& text = Qt::black);
void setBackColour(QLabel* label, const QColor& back);
// A bordered label on its own ground, as the grids and lists of the teacher's windows use.
QLabel* makeBoxLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                     int width, int height, const QColor& back);

// A bordered cell for a text stored padded to its field's length: text() is the text as
// stored, and the cell shows it centred without its padding, a text wider than the cell cut
// at its end.
QLabel* makePaddedTextCell(QWidget* parent, const QString& name, int left, int top, int width,
                           int height, const QColor& back);

// The window's font at another point size, for labels that hold a whole skill wording.
QFont smallFont(const QWidget* window, int pointSize);

// Makes a label a cell for skill wordings: wrapped, with room kept round the text, so that no
// letter reaches the border, in the window's font at `pointSize`.
void makeWordingCell(QLabel* cell, int pointSize);
// Shows a wording in such a cell, whole: at the cell's own size, or at the largest smaller one
// at which the wording fits the cell, when it needs more room than that.
void showWording(QLabel* cell, const QString& text);

// The vertical scroll bar `v` beside a page of records: its value plus one is the record
// shown in the top row. It steps by one over 0 to 32767 and stands at `start` when the window
// opens.
QScrollBar* makeRecordScroll(QWidget* parent, int left, int top, int width, int height, int start);

// Fills a list with the entries "1" to "6" and chooses none.
void fillOneToSix(QComboBox* list);

// A window with a fixed client area in twips, captioned, laid out right to left.
void setupWindow(QDialog* window, const QString& name, const QString& caption, int width,
                 int height);

// The pupil hand-over: the labels l, c, c1 and cm of a window, set in that order.
void handOver(QWidget* window, const QString& name, const QString& grade, const QString& cls,
              const QString& recordText);
QString labelText(const QWidget* window, const QString& name);

}  // namespace melvarin
