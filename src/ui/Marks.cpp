/*
 * Paints the answer and pupil marks as square pixmaps of any size, each shape given as fractions
 * of the side so that it scales. paintedMark supplies a transparent, antialiased square. The two
 * pupil icons share a head-and-shoulders figure in the left part, which leaves the right part for
 * a pencil or a cross.
 */
#include "ui/Marks.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace melvarin {

namespace {

// A square mark on a transparent ground, painted antialiased; `paint` is given the painter
// and the side length.
template <class Paint>
QPixmap paintedMark(int size, Paint paint) {
    QPixmap picture(size, size);
    // A new pixmap's content is undefined, so it is cleared to transparent before painting.
    picture.fill(Qt::transparent);
    {
        // The painter lives in its own block so that painting has ended before the pixmap is
        // returned.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, qreal(size));
    }
    return picture;
}

QPen strokePen(const QColor& colour, qreal width) {
    // Round caps and joins keep thick strokes from ending in hard corners.
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Head and shoulders, in the left part of the square.
void paintPerson(QPainter& p, qreal s, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(s * 0.22, s * 0.08, s * 0.30, s * 0.30));
    QPainterPath body;
    body.moveTo(s * 0.08, s * 0.95);
    // The shoulders are a curve rising to 0.45 of the side, closed along the bottom at 0.95.
    body.cubicTo(s * 0.08, s * 0.45, s * 0.66, s * 0.45, s * 0.66, s * 0.95);
    body.closeSubpath();
    p.drawPath(body);
}

}  // namespace

QPixmap correctMark(int size) {
    return paintedMark(size, [](QPainter& painter, qreal s) {
        painter.setPen(strokePen(QColor(0, 150, 40), s * 0.16));
        QPainterPath tick;
        tick.moveTo(s * 0.16, s * 0.55);
        tick.lineTo(s * 0.40, s * 0.78);
        tick.lineTo(s * 0.85, s * 0.22);
        painter.drawPath(tick);
    });
}

QPixmap wrongMark(int size) {
    return paintedMark(size, [](QPainter& painter, qreal s) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(210, 30, 30));
        painter.drawEllipse(QRectF(s * 0.05, s * 0.05, s * 0.9, s * 0.9));
        painter.setPen(strokePen(Qt::white, s * 0.12));
        painter.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
        painter.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
    });
}

QPixmap untriedMark(int size) {
    return paintedMark(size, [size](QPainter& painter, qreal) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        // The font is 85 percent of the side but at least one pixel, since a size of 1 would
        // otherwise give a font size of 0.
        font.setPixelSize(qMax(1, size * 85 / 100));
        painter.setFont(font);
        painter.setPen(QColor(20, 70, 200));
        painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QPixmap inTestMark(int size) {
    return paintedMark(size, [](QPainter& painter, qreal s) {
        paintPerson(painter, s, QColor(0, 150, 40));
        painter.setPen(strokePen(QColor(230, 160, 0), s * 0.14));
        // A yellow pencil slants down from the top right to the figure's shoulder height, and its
        // dark tip is drawn on from the lower end.
        painter.drawLine(QPointF(s * 0.92, s * 0.12), QPointF(s * 0.62, s * 0.62));
        painter.setPen(strokePen(QColor(60, 60, 60), s * 0.08));
        painter.drawLine(QPointF(s * 0.62, s * 0.62), QPointF(s * 0.56, s * 0.74));
    });
}

QPixmap absentMark(int size) {
    return paintedMark(size, [](QPainter& painter, qreal s) {
        paintPerson(painter, s, QColor(110, 110, 110));
        // The cross fills a square of 0.3 of the side at the lower right, beside the figure.
        const QRectF cross(s * 0.62, s * 0.50, s * 0.30, s * 0.30);
        painter.setPen(strokePen(QColor(220, 20, 20), s * 0.12));
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
    });
}

}  // namespace melvarin
