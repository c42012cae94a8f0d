#include "skilltests/second_half/GeometryPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace melvarin {

namespace {

const QColor kInk(20, 40, 120);
const QColor kNewLine(200, 30, 30);
const QColor kScale(90, 60, 10);
const QColor kPlastic(250, 225, 140, 130);
const QColor kRulerWood(240, 215, 150);

// A direction at `degrees` counted anticlockwise from the right, on a screen whose y grows
// downwards.
QPointF along(double degrees) {
    const double a = qDegreesToRadians(degrees);
    return {std::cos(a), -std::sin(a)};
}

void setPixelFont(QPainter& p, double pixels) {
    QFont font = p.font();
    font.setPixelSize(std::max(7, int(std::lround(pixels))));
    p.setFont(font);
}

void writeAt(QPainter& p, QPointF centre, const QString& text, const QColor& colour) {
    p.setPen(colour);
    const double h = p.fontMetrics().height();
    p.drawText(QRectF(centre.x() - 60, centre.y() - h / 2, 120, h), Qt::AlignCenter, text);
}

void dot(QPainter& p, QPointF at, double radius, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(at, radius, radius);
    p.setBrush(Qt::NoBrush);
}

void line(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// A half-disc protractor of translucent plastic, its zero line to the right of `centre`,
// with a mark every degree (every five on a small one) and a number every `numberStep`.
void paintProtractor(QPainter& p, QPointF centre, double radius, int numberStep) {
    QPainterPath shape;
    shape.moveTo(centre + QPointF(radius, 0));
    shape.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0, 180);
    shape.closeSubpath();
    p.setPen(QPen(kScale, 1.2));
    p.setBrush(kPlastic);
    p.drawPath(shape);
    p.setBrush(Qt::NoBrush);

    const int markStep = radius > 80 ? 1 : 5;
    for (int d = 0; d <= 180; d += markStep) {
        const double length = radius * (d % 10 == 0 ? 0.12 : d % 5 == 0 ? 0.08 : 0.045);
        p.setPen(QPen(kScale, d % 10 == 0 ? 1.2 : 0.8));
        p.drawLine(centre + along(d) * radius, centre + along(d) * (radius - length));
    }
    setPixelFont(p, radius * (numberStep >= 30 ? 0.14 : 0.11));
    const double numberRadius = radius * 0.8 - p.fontMetrics().height() * 0.3;
    for (int d = 0; d <= 180; d += numberStep)
        writeAt(p, centre + along(d) * numberRadius, QString::number(d), kScale);
    line(p, centre - QPointF(radius * 0.06, 0), centre + QPointF(radius * 0.06, 0), kScale, 1);
    line(p, centre, centre - QPointF(0, radius * 0.06), kScale, 1);
}

// A ruler with its zero mark on `from`, lying along the line to `to` on the side away from
// `awayFrom`; `mm` is the length of a millimetre.
void paintRuler(QPainter& p, QPointF from, QPointF to, QPointF awayFrom, double mm, int cm) {
    const QPointF d = to - from;
    const double angle = qRadiansToDegrees(std::atan2(d.y(), d.x()));
    p.save();
    p.translate(from);
    p.rotate(angle);
    // The ruler lies on the local side (positive or negative y) that the third point is not
    // on. Worked out in the picture's own coordinates, so that a painter already scaled (for
    // a larger copy of the picture) puts it on the same side.
    const QPointF toThird = awayFrom - from;
    const double thirdSide = d.x() * toThird.y() - d.y() * toThird.x();
    const double side = thirdSide > 0 ? -1.0 : 1.0;
    const double width = 6 * mm;
    const double length = cm * 10 * mm;
    const QRectF body(-2.5 * mm, side > 0 ? 0 : -width, length + 5 * mm, width);
    p.setPen(QPen(kScale, 1));
    p.setBrush(kRulerWood);
    p.drawRect(body);
    p.setBrush(Qt::NoBrush);
    setPixelFont(p, std::max(2.4 * mm, 8.0));
    for (int i = 0; i <= cm * 10; ++i) {
        const double x = i * mm;
        const double tick = mm * (i % 10 == 0 ? 2.4 : i % 5 == 0 ? 1.6 : 1.0);
        p.setPen(QPen(kScale, i % 10 == 0 ? 1 : 0.6));
        p.drawLine(QPointF(x, 0), QPointF(x, side * tick));
        if (i % 10 == 0) writeAt(p, QPointF(x, side * 3.9 * mm), QString::number(i / 10), kScale);
    }
    p.restore();
}

// How one step is framed: the stretch of the drawing in millimetres around A (x to the
// right, y upwards) and where the letters of the points stand, in letter heights.
struct StepLayout {
    double left, right, bottom, top;
    QPointF letterA, letterB, letterC;
};
const StepLayout kStepLayouts[5] = {
    {-6, 54, -10, 8, {-1, -0.6}, {1, -0.6}, {}},
    {-24, 50, -7, 30, {-0.4, 0.9}, {1, -0.6}, {}},
    {-10, 60, -6, 40, {0.3, 1}, {1, -0.6}, {1, -0.3}},
    {-6, 56, -6, 38, {-1, -0.6}, {-0.3, 1}, {-0.8, -0.6}},
    {-8, 52, -9, 36, {-1, -0.6}, {1, -0.6}, {0, -1}},
};

// The triangle of the construction, measured in millimetres and placed in the picture.
struct Construction {
    const StepLayout& layout;
    double mm;  // pixels per millimetre
    QPointF a, b, c;

    Construction(const QRectF& area, int step) : layout(kStepLayouts[std::clamp(step, 1, 5) - 1]) {
        const StepLayout& l = layout;
        mm = std::min(area.width() / (l.right - l.left), area.height() / (l.top - l.bottom)) * 0.94;
        a = QPointF(area.center().x() - (l.left + l.right) / 2 * mm,
                    area.center().y() + (l.top + l.bottom) / 2 * mm);
        b = a + QPointF(45 * mm, 0);
        c = a + along(50) * 40 * mm;
    }
    QPointF onRay(double length) const { return a + along(50) * length * mm; }
};

void letterPoints(QPainter& p, const Construction& t, bool withC) {
    setPixelFont(p, std::max(3.4 * t.mm, 10.0));
    const double gap = 3.2 * t.mm;
    writeAt(p, t.a + t.layout.letterA * gap, QStringLiteral("أ"), kInk);
    writeAt(p, t.b + t.layout.letterB * gap, QStringLiteral("ب"), kInk);
    if (withC) writeAt(p, t.c + t.layout.letterC * gap, QStringLiteral("ج"), kInk);
}

void markAngle(QPainter& p, const Construction& t) {
    const double r = 7 * t.mm;
    p.setPen(QPen(kNewLine, 1.2));
    p.drawArc(QRectF(t.a.x() - r, t.a.y() - r, 2 * r, 2 * r), 0, 50 * 16);
    setPixelFont(p, std::max(2.8 * t.mm, 9.0));
    writeAt(p, t.a + along(25) * (r + 4.5 * t.mm), QStringLiteral("50°"), kNewLine);
}

void writeLength(QPainter& p, const Construction& t, QPointF from, QPointF to, QPointF outward,
                 const QString& text) {
    setPixelFont(p, std::max(2.8 * t.mm, 9.0));
    writeAt(p, (from + to) / 2 + outward * t.mm, text, kInk);
}

}  // namespace

void paintAngleReading(QPainter& p, const QRectF& area, int degrees) {
    const double margin = std::min(area.width(), area.height()) * 0.05;
    const double letter = std::max(12.0, area.height() * 0.07);
    const double radius = std::min((area.width() / 2 - margin - letter) / 1.15,
                                   (area.height() - 2 * margin - 2 * letter) / 1.05);
    // The drawing stands in the middle of the picture, its letters inside it.
    const QPointF vertex(area.center().x(), std::min(area.bottom() - margin - letter,
                                                     area.center().y() + radius * 0.5));
    const double reach = radius * 1.15;

    const QPointF first = vertex + along(0) * reach;
    const QPointF second = vertex + along(degrees) * reach;
    line(p, vertex, first, kInk, 2.4);
    line(p, vertex, second, kInk, 2.4);
    const double arc = radius * 0.2;
    p.setPen(QPen(kNewLine, 1.6));
    p.drawArc(QRectF(vertex.x() - arc, vertex.y() - arc, 2 * arc, 2 * arc), 0, degrees * 16);

    paintProtractor(p, vertex, radius, 20);

    setPixelFont(p, letter);
    writeAt(p, vertex + QPointF(0, letter * 0.8), QStringLiteral("ب"), kInk);
    writeAt(p, first + QPointF(letter * 0.2, letter * 0.8), QStringLiteral("أ"), kInk);
    writeAt(p, second + along(degrees) * letter * 0.8, QStringLiteral("ج"), kInk);
    dot(p, first, 2.5, kInk);
    dot(p, second, 2.5, kInk);
}

void paintTriangleStep(QPainter& p, const QRectF& area, int step) {
    const Construction t(area, step);
    const QString mm45 = QStringLiteral("45 مم");
    const QString mm40 = QStringLiteral("40 مم");
    switch (step) {
        case 1:
            paintRuler(p, t.a, t.b, t.c, t.mm, 5);
            line(p, t.a, t.b, kNewLine, 2.4);
            writeLength(p, t, t.a, t.b, QPointF(0, -4), mm45);
            letterPoints(p, t, false);
            break;
        case 2:
            line(p, t.a, t.b, kInk, 2);
            line(p, t.a, t.onRay(34), kNewLine, 2.2);
            paintProtractor(p, t.a, 20 * t.mm, 30);
            dot(p, t.a + along(50) * 20 * t.mm, 3, kNewLine);
            setPixelFont(p, std::max(2.8 * t.mm, 9.0));
            writeAt(p, t.onRay(30) + QPointF(5 * t.mm, 0), QStringLiteral("50°"), kNewLine);
            letterPoints(p, t, false);
            break;
        case 3:
            line(p, t.a, t.b, kInk, 2);
            line(p, t.a, t.onRay(47), kInk, 1.4);
            paintRuler(p, t.a, t.c, t.b, t.mm, 4);
            dot(p, t.c, 3.5, kNewLine);
            writeLength(p, t, t.a, t.c, QPointF(5, 3.5), mm40);
            letterPoints(p, t, true);
            break;
        case 4:
            line(p, t.a, t.b, kInk, 2);
            line(p, t.a, t.c, kInk, 2);
            paintRuler(p, t.c, t.b, t.a, t.mm, 4);
            line(p, t.c, t.b, kNewLine, 2.4);
            letterPoints(p, t, true);
            break;
        default:
            line(p, t.a, t.b, kInk, 2.2);
            line(p, t.a, t.c, kInk, 2.2);
            line(p, t.c, t.b, kInk, 2.2);
            markAngle(p, t);
            writeLength(p, t, t.a, t.b, QPointF(0, 4), mm45);
            writeLength(p, t, t.a, t.c, QPointF(-7, -1), mm40);
            letterPoints(p, t, true);
            break;
    }
}

}  // namespace melvarin
