#include "results/ResultMarks.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/Marks.h"

namespace melvarin {

namespace {

QPen roundPen(const QColor& colour, qreal width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void paintCross(QPainter& p, const QRectF& box, const QColor& colour, qreal width) {
    p.setPen(roundPen(colour, width));
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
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
    switch (mark) {
        case ResultMark::Correct:
            return correctMark(size);
        case ResultMark::Wrong:
            return wrongMark(size);
        case ResultMark::Untried:
            return untriedMark(size);
        case ResultMark::InTest:
        case ResultMark::Absent:
            break;
    }
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    if (mark == ResultMark::InTest) {
        paintPerson(p, s, QColor(0, 150, 40));
        paintPencil(p, s);
    } else {
        paintPerson(p, s, QColor(110, 110, 110));
        paintCross(p, QRectF(s * 0.62, s * 0.50, s * 0.30, s * 0.30), QColor(220, 20, 20),
                   s * 0.12);
    }
    return picture;
}

}  // namespace melvarin
