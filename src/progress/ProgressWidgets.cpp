/*
 * Gives the progress windows' labels their look through their palettes: a framed, centred,
 * right-to-left box with its own text and back colour. It also reads a label's back colour back
 * and returns the window's font at another point size.
 */
#include "progress/ProgressWidgets.h"

#include <QLabel>

namespace melvarin {

void styleBoxLabel(QLabel* label, const QColor& back, const QColor& text) {
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    label->setLayoutDirection(Qt::RightToLeft);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, text);
    label->setPalette(pal);
    // setBackColour reads the palette afresh, so the text colour set just above is kept.
    setBackColour(label, back);
}

void setBackColour(QLabel* label, const QColor& back) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, back);
    label->setPalette(pal);
}

QColor backColour(const QLabel* label) {
    return label->palette().color(QPalette::Window);
}

QFont smallFont(const QWidget* window, int pointSize) {
    QFont f = window->font();
    f.setPointSize(pointSize);
    return f;
}

}  // namespace melvarin
