#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "ui/Widgets.h"

class QLabel;
class QWidget;

namespace melvarin {

inline const QColor kSilver(192, 192, 192);

// A label with a single border, centred text and a back colour of its own.
void styleBoxLabel(QLabel* label, const QColor& back, const QColor& text = Qt::black);
void setBackColour(QLabel* label, const QColor& back);
QColor backColour(const QLabel* label);

// The window's font at another point size, for labels that hold a whole skill wording.
QFont smallFont(const QWidget* window, int pointSize);

}  // namespace melvarin
