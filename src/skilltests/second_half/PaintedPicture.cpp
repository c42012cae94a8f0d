#include "skilltests/second_half/PaintedPicture.h"

#include <QPainter>

namespace melvarin {

PaintedPicture::PaintedPicture(QWidget* parent, const QString& name, Painter painter)
    : QWidget(parent), painter_(std::move(painter)) {
    setObjectName(name);
    // The drawings are geometric: left to right as drawn, whatever the window's direction.
    setLayoutDirection(Qt::LeftToRight);
}

void PaintedPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter_(painter, QRectF(rect()));
}

}  // namespace melvarin
