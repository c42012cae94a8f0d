#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace melvarin {

inline const QColor kSilver(192, 192, 192);

// The object name of element i of a control array: "m_3" for m(3).
inline QString arrayName(const char* base, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i);
}

// A label with a single border, centred text and a back colour of its own.
void styleBoxLabel(QLabel* label, const QColor& back, const QColor& text = Qt::black);
void setBackColour(QLabel* label, const QColor& back);
QColor backColour(const QLabel* label);

// The window's font at another point size, for labels that hold a whole skill wording.
QFont smallFont(const QWidget* window, int pointSize);

}  // namespace melvarin
