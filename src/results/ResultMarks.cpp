#include "results/ResultMarks.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace melvarin {

namespace {

QPen roundPen(const QColor& colour, qreal width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void paintTick(QPainter& p, qreal s) {
    p.setPen(roundPen(QColor(0, 150, 40), s * 0.16));
    QPainterPath tick;
    tick.moveTo(s * 0.16, s * 0.55);
    tick.lineTo(s * 0.40, s * 0.78);
    tick.lineTo(s * 0.85, s * 0.22);
    p.drawPath(tick);
}

void paintCross(QPainter& p, const QRectF& box, const QColor& colour, qreal width) {
    p.setPen(roundPen(colour, width));
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
}

void paintCrossOnDisc(QPainter& p, qreal s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 30, 30));
    p.drawEllipse(QRectF(s * 0.05, s * 0.05, s * 0.9, s * 0.9));
    paintCross(p, QRectF(s * 0.32, s * 0.32, s * 0.36, s * 0.36), Qt::white, s * 0.12);
}

void paintQuestionMark(QPainter& p, int size) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qMax(1, size * 85 / 100));
    p.setFont(font);
    p.setPen(QColor(20, 70, 200));
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("?"));
}

// Head and shoulders, in the left part of the square.
void paintPerson(QPainter& p, qreal s, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(s * 0.22, s * 0.08, s * 0.30, s * 0.30));
    QPainterPath body;
    body.moveTo(s * 0.08, s * 0.95);
    body.cubicTo(s * 0.08, s * 0.45, s * 0.66, s * 0.45, s * 0.66, s * 0.95);
    body.closeSubpath();
    p.drawPath(body);
}

void paintPencil(QPainter& p, qreal s) {
    p.setPen(roundPen(QColor(230, 160, 0), s * 0.14));
    p.drawLine(QPointF(s * 0.92, s * 0.12), QPointF(s * 0.62, s * 0.62));
    p.setPen(roundPen(QColor(60, 60, 60), s * 0.08));
    p.drawLine(QPointF(s * 0.62, s * 0.62), QPointF(s * 0.56, s * 0.74));
}

}  // namespace

QPixmap resultMarkPicture(ResultMark mark, int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    switch (mark) {
        case ResultMark::Correct:
            paintTick(p, s);
            break;
        case ResultMark::Wrong:
            paintCrossOnDisc(p, s);
            break;
        case ResultMark::Untried:
            paintQuestionMark(p, size);
            break;
        case ResultMark::InTest:
            paintPerson(p, s, QColor(0, 150, 40));
            paintPencil(p, s);
            break;
        case ResultMark::Absent:
            paintPerson(p, s, QColor(110, 110, 110));
            paintCross(p, QRectF(s * 0.62, s * 0.50, s * 0.30, s * 0.30), QColor(220, 20, 20),
                       s * 0.12);
            break;
    }
    return picture;
}

}  // namespace melvarin
