#include "ui/Marks.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace melvarin {

namespace {

QPixmap blankMark(int size) {
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    return p;
}

QPen strokePen(const QColor& colour, qreal width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

}  // namespace

QPixmap correctMark(int size) {
    QPixmap p = blankMark(size);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    painter.setPen(strokePen(QColor(0, 150, 40), s * 0.16));
    QPainterPath tick;
    tick.moveTo(s * 0.16, s * 0.55);
    tick.lineTo(s * 0.40, s * 0.78);
    tick.lineTo(s * 0.85, s * 0.22);
    painter.drawPath(tick);
    return p;
}

QPixmap wrongMark(int size) {
    QPixmap p = blankMark(size);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(210, 30, 30));
    painter.drawEllipse(QRectF(s * 0.05, s * 0.05, s * 0.9, s * 0.9));
    painter.setPen(strokePen(Qt::white, s * 0.12));
    painter.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
    painter.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
    return p;
}

QPixmap untriedMark(int size) {
    QPixmap p = blankMark(size);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qMax(1, size * 85 / 100));
    painter.setFont(font);
    painter.setPen(QColor(20, 70, 200));
    painter.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return p;
}

}  // namespace melvarin
