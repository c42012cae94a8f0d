#include "skilltests/second_half/GeometryPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>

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

// Places a drawing measured in its own units (x to the right, y upwards, spanning
// `bounds`) in the middle of a picture, as large as it fits.
struct Placement {
    double scale;
    QPointF origin;  // where the drawing's (0, 0) lands

    Placement(const QRectF& area, const QRectF& bounds, double fill = 0.92) {
        scale = std::min(area.width() / bounds.width(), area.height() / bounds.height()) * fill;
        origin = QPointF(area.center().x() - bounds.center().x() * scale,
                         area.center().y() + bounds.center().y() * scale);
    }
    QPointF operator()(double x, double y) const { return origin + QPointF(x * scale, -y * scale); }
    QPointF operator()(QPointF p) const { return (*this)(p.x(), p.y()); }
};

// A small square in the corner of a right angle at `vertex` between the directions `a`
// and `b` (unit vectors on the screen).
void markRightAngle(QPainter& p, QPointF vertex, QPointF a, QPointF b, double size,
                    const QColor& colour) {
    p.setPen(QPen(colour, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({vertex + a * size, vertex + (a + b) * size, vertex + b * size}));
}

QPointF unit(QPointF v) {
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : v;
}

// An arc at `vertex` between the arms towards `a` and `b`, the shorter way round.
void markAngle(QPainter& p, QPointF vertex, QPointF a, QPointF b, double radius,
               const QColor& colour) {
    const QPointF u = a - vertex;
    const QPointF v = b - vertex;
    // Screen angles count clockwise (y grows downwards); the painter's count anticlockwise.
    const double from = qRadiansToDegrees(std::atan2(-u.y(), u.x()));
    double span = qRadiansToDegrees(std::atan2(-v.y(), v.x())) - from;
    while (span > 180) span -= 360;
    while (span < -180) span += 360;
    p.setPen(QPen(colour, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(vertex.x() - radius, vertex.y() - radius, 2 * radius, 2 * radius),
              int(std::lround(from * 16)), int(std::lround(span * 16)));
}

// A short stroke across the middle of a side, telling it equal to the others so marked.
void tickSide(QPainter& p, QPointF a, QPointF b, double length) {
    const QPointF mid = (a + b) / 2;
    const QPointF along = unit(b - a);
    const QPointF across(-along.y(), along.x());
    line(p, mid - across * length / 2, mid + across * length / 2, kNewLine, 1.6);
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

void paintAngleKind(QPainter& p, const QRectF& area, int degrees) {
    // The vertex stands low, shifted away from the side the second arm leans to, so that
    // both arms of any angle up to 180 degrees fit.
    const double lean = std::cos(qDegreesToRadians(double(degrees)));
    const QRectF bounds(std::min(0.0, lean) - 0.1, -0.1, 1.2 - std::min(0.0, lean), 1.1);
    const Placement at(area, bounds);
    const QPointF vertex = at(0, 0);
    const QPointF first = at(1, 0);
    const QPointF second = at(std::cos(qDegreesToRadians(double(degrees))),
                              std::sin(qDegreesToRadians(double(degrees))));
    line(p, vertex, first, kInk, 2.4);
    line(p, vertex, second, kInk, 2.4);
    if (degrees == 90)
        markRightAngle(p, vertex, unit(first - vertex), unit(second - vertex), 0.14 * at.scale,
                       kNewLine);
    else
        markAngle(p, vertex, first, second, 0.2 * at.scale, kNewLine);
}

namespace {

// The corners of each triangle, in its own units.
struct TriangleCorners {
    QPointF a, b, c;
};
TriangleCorners cornersOf(TriangleShape shape) {
    switch (shape) {
        case TriangleShape::Acute:
            return {{0, 0}, {1, 0}, {0.42, 0.8}};
        case TriangleShape::Right:
            return {{0, 0}, {1, 0}, {0, 0.75}};
        case TriangleShape::Obtuse:
            return {{0, 0}, {1, 0}, {-0.38, 0.5}};
        case TriangleShape::Equilateral:
            return {{0, 0}, {1, 0}, {0.5, std::sqrt(0.75)}};
        case TriangleShape::Isosceles:
            return {{0, 0}, {0.7, 0}, {0.35, 0.95}};
        case TriangleShape::Scalene:
            return {{0, 0}, {1, 0}, {0.25, 0.6}};
    }
    return {};
}

}  // namespace

void paintTriangle(QPainter& p, const QRectF& area, TriangleShape shape) {
    const TriangleCorners t = cornersOf(shape);
    const QPolygonF corners({t.a, t.b, t.c});
    const Placement at(area, corners.boundingRect().adjusted(-0.08, -0.08, 0.08, 0.08));
    const QPointF pts[3] = {at(t.a), at(t.b), at(t.c)};
    for (int i = 0; i < 3; ++i) line(p, pts[i], pts[(i + 1) % 3], kInk, 2.2);

    const double mark = 0.12 * at.scale;
    switch (shape) {
        case TriangleShape::Acute:
        case TriangleShape::Right:
        case TriangleShape::Obtuse:
            for (int i = 0; i < 3; ++i) {
                const QPointF v = pts[i];
                const QPointF a = pts[(i + 1) % 3];
                const QPointF b = pts[(i + 2) % 3];
                const QPointF u1 = unit(a - v);
                const QPointF u2 = unit(b - v);
                if (std::fabs(u1.x() * u2.x() + u1.y() * u2.y()) < 1e-9)
                    markRightAngle(p, v, u1, u2, mark * 0.8, kNewLine);
                else
                    markAngle(p, v, a, b, mark, kNewLine);
            }
            break;
        case TriangleShape::Equilateral:
            for (int i = 0; i < 3; ++i) tickSide(p, pts[i], pts[(i + 1) % 3], mark);
            break;
        case TriangleShape::Isosceles:
            tickSide(p, pts[1], pts[2], mark);
            tickSide(p, pts[2], pts[0], mark);
            break;
        case TriangleShape::Scalene:
            break;
    }
}

namespace {

// A straight line with a letter at each end, the first letter at `from`.
void letteredLine(QPainter& p, const Placement& at, QPointF from, QPointF to,
                  const QString& letters) {
    const QPointF a = at(from);
    const QPointF b = at(to);
    line(p, a, b, kInk, 2);
    const QPointF outward = unit(b - a) * p.fontMetrics().height() * 0.8;
    writeAt(p, a - outward, letters.at(0), kInk);
    writeAt(p, b + outward, letters.at(1), kInk);
}

}  // namespace

void paintParallelLines(QPainter& p, const QRectF& area) {
    const Placement at(area, QRectF(-0.15, -0.15, 2.3, 1.3));
    setPixelFont(p, std::max(11.0, 0.09 * at.scale));
    // Two gently rising parallels, two steep parallels across them and one falling line.
    letteredLine(p, at, {0.0, 0.15}, {1.9, 0.45}, QStringLiteral("أب"));
    letteredLine(p, at, {0.0, 0.65}, {1.9, 0.95}, QStringLiteral("جد"));
    letteredLine(p, at, {0.45, 0.0}, {0.75, 1.1}, QStringLiteral("زح"));
    letteredLine(p, at, {1.05, 0.0}, {1.35, 1.1}, QStringLiteral("طي"));
    letteredLine(p, at, {1.55, 1.1}, {2.0, 0.0}, QStringLiteral("هو"));
}

void paintQuadrilateral(QPainter& p, const QRectF& area) {
    const Placement at(area, QRectF(-0.2, -0.2, 1.9, 1.2));
    setPixelFont(p, std::max(11.0, 0.1 * at.scale));
    const QPointF sad = at(0, 0.8);     // ص
    const QPointF seen = at(1.0, 0.8);  // س
    const QPointF taa = at(1.5, 0);     // ط
    const QPointF ayn = at(0, 0);       // ع
    const QPointF corners[4] = {seen, sad, ayn, taa};
    for (int i = 0; i < 4; ++i) line(p, corners[i], corners[(i + 1) % 4], kInk, 2.2);
    const double mark = 0.1 * at.scale;
    markRightAngle(p, sad, unit(seen - sad), unit(ayn - sad), mark, kNewLine);
    markRightAngle(p, ayn, unit(sad - ayn), unit(taa - ayn), mark, kNewLine);
    const double gap = p.fontMetrics().height() * 0.7;
    writeAt(p, seen + QPointF(gap, -gap), QStringLiteral("س"), kInk);
    writeAt(p, sad + QPointF(-gap, -gap), QStringLiteral("ص"), kInk);
    writeAt(p, ayn + QPointF(-gap, gap), QStringLiteral("ع"), kInk);
    writeAt(p, taa + QPointF(gap, gap), QStringLiteral("ط"), kInk);
}

namespace {

int tableColumns(const TableShape& table) {
    return std::max<int>(1, int(table.columns.size()));
}
int tableHeadRows(const TableShape& table) {
    return table.columns.isEmpty() ? 0 : 1;
}
double tableRowHeight(const QRectF& area, const TableShape& table) {
    return area.height() / (table.rows.size() + tableHeadRows(table));
}
double tableColumnWidth(const QRectF& area, const TableShape& table) {
    return area.width() * (1 - table.headShare) / tableColumns(table);
}

}  // namespace

QRectF tableCell(const QRectF& area, const TableShape& table, int row, int column) {
    const double h = tableRowHeight(area, table);
    const double w = tableColumnWidth(area, table);
    const double right = area.right() - area.width() * table.headShare - column * w;
    return QRectF(right - w, area.top() + (row + tableHeadRows(table)) * h, w, h);
}

void paintTable(QPainter& p, const QRectF& area, const TableShape& table) {
    const double h = tableRowHeight(area, table);
    const double headWidth = area.width() * table.headShare;
    const QRectF inner = area.adjusted(1, 1, -1, -1);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(inner);
    const int lines = int(table.rows.size()) + tableHeadRows(table);
    for (int r = 1; r < lines; ++r)
        p.drawLine(QPointF(inner.left(), inner.top() + r * h),
                   QPointF(inner.right(), inner.top() + r * h));
    for (int c = 0; c < tableColumns(table); ++c) {
        const double x = inner.right() - headWidth - c * tableColumnWidth(area, table);
        p.drawLine(QPointF(x, inner.top()), QPointF(x, inner.bottom()));
    }
    setPixelFont(p, std::min(h * 0.45, 18.0));
    for (int r = 0; r < table.rows.size(); ++r) {
        const QRectF head(area.right() - headWidth, area.top() + (r + tableHeadRows(table)) * h,
                          headWidth, h);
        p.setPen(kInk);
        p.drawText(head, Qt::AlignCenter, table.rows[r]);
    }
    for (int c = 0; c < table.columns.size(); ++c) {
        const QRectF cell = tableCell(area, table, 0, c);
        p.setPen(kInk);
        p.drawText(cell.translated(0, -h), Qt::AlignCenter, table.columns[c]);
    }
}

namespace {

// One act of the square and rectangle constructions, on the rectangle A B C D (A the left
// end of the base, D above A), measured in millimetres.
enum class RectangleAct {
    Base,             // the base A B along a ruler
    SetSquareAtA,     // the perpendicular at A
    SetSquareAtB,     // the perpendicular at B
    MarkHeights,      // a ruler on the perpendicular at A, D and C marked at the height
    MarkHeight,       // a ruler on the perpendicular at A, D marked at the height
    SetSquareAtD,     // the line through D parallel to the base
    CloseAlongRuler,  // the side D C along a ruler
    Finished,         // the rectangle with its measures
};

struct RectangleConstruction {
    double width, height;  // millimetres
    std::vector<RectangleAct> acts;
};

const RectangleConstruction kSquare{
    20,
    20,
    {RectangleAct::Base, RectangleAct::SetSquareAtA, RectangleAct::SetSquareAtB,
     RectangleAct::MarkHeights, RectangleAct::CloseAlongRuler}};
const RectangleConstruction kRectangle{
    30,
    20,
    {RectangleAct::Base, RectangleAct::SetSquareAtA, RectangleAct::MarkHeight,
     RectangleAct::SetSquareAtD, RectangleAct::SetSquareAtB, RectangleAct::Finished}};

// A set square of translucent plastic, its right angle at `corner`, one leg along `a` and
// the other along `b` (unit vectors on the screen).
void paintSetSquare(QPainter& p, QPointF corner, QPointF a, QPointF b, double legA, double legB) {
    p.setPen(QPen(kScale, 1.2));
    p.setBrush(kPlastic);
    p.drawPolygon(QPolygonF({corner, corner + a * legA, corner + b * legB}));
    p.setBrush(Qt::NoBrush);
}

// What an act leaves drawn, in the colour given.
void paintActResult(QPainter& p, const Placement& at, const RectangleConstruction& r,
                    RectangleAct act, const QColor& colour) {
    const double over = 6;  // a construction line runs on past the corner it will meet
    const double w = r.width;
    const double h = r.height;
    const double dotSize = std::max(2.5, 0.9 * at.scale);
    switch (act) {
        case RectangleAct::Base:
            line(p, at(0, 0), at(w, 0), colour, 2.2);
            break;
        case RectangleAct::SetSquareAtA:
            line(p, at(0, 0), at(0, h + over), colour, 1.6);
            break;
        case RectangleAct::SetSquareAtB:
            line(p, at(w, 0), at(w, h + over), colour, 1.6);
            break;
        case RectangleAct::MarkHeights:
            dot(p, at(0, h), dotSize, colour);
            dot(p, at(w, h), dotSize, colour);
            break;
        case RectangleAct::MarkHeight:
            dot(p, at(0, h), dotSize, colour);
            break;
        case RectangleAct::SetSquareAtD:
            line(p, at(0, h), at(w + over, h), colour, 1.6);
            break;
        case RectangleAct::CloseAlongRuler:
            line(p, at(0, h), at(w, h), colour, 2.2);
            break;
        case RectangleAct::Finished:
            break;
    }
}

// The tool an act is done with.
void paintActTool(QPainter& p, const Placement& at, const RectangleConstruction& r,
                  RectangleAct act) {
    const double w = r.width;
    const double h = r.height;
    const double mm = at.scale;
    const QPointF right(1, 0), up(0, -1), left(-1, 0), down(0, 1);
    switch (act) {
        case RectangleAct::Base:
            paintRuler(p, at(0, 0), at(w, 0), at(0, h), mm, int(w / 10) + 1);
            break;
        case RectangleAct::SetSquareAtA:
            paintSetSquare(p, at(0, 0), right, up, 12 * mm, 18 * mm);
            break;
        case RectangleAct::SetSquareAtB:
            paintSetSquare(p, at(w, 0), left, up, 12 * mm, 18 * mm);
            break;
        case RectangleAct::MarkHeights:
        case RectangleAct::MarkHeight:
            paintRuler(p, at(0, 0), at(0, h), at(w, 0), mm, int(h / 10) + 1);
            break;
        case RectangleAct::SetSquareAtD:
            paintSetSquare(p, at(0, h), down, right, 10 * mm, 16 * mm);
            break;
        case RectangleAct::CloseAlongRuler:
            paintRuler(p, at(0, h), at(w, h), at(0, 0), mm, int(w / 10) + 1);
            break;
        case RectangleAct::Finished:
            break;
    }
}

void paintFinishedRectangle(QPainter& p, const Placement& at, const RectangleConstruction& r) {
    const double w = r.width;
    const double h = r.height;
    const QPointF corners[4] = {at(0, 0), at(w, 0), at(w, h), at(0, h)};
    for (int i = 0; i < 4; ++i) line(p, corners[i], corners[(i + 1) % 4], kInk, 2.2);
    const double mark = 2.5 * at.scale;
    for (int i = 0; i < 4; ++i)
        markRightAngle(p, corners[i], unit(corners[(i + 1) % 4] - corners[i]),
                       unit(corners[(i + 3) % 4] - corners[i]), mark, kNewLine);
    setPixelFont(p, std::max(3.4 * at.scale, 9.0));
    writeAt(p, at(w / 2, -4), QStringLiteral("%1 سم").arg(w / 10), kInk);
    writeAt(p, at(-6, h / 2), QStringLiteral("%1 سم").arg(h / 10), kInk);
}

void paintRectangleConstruction(QPainter& p, const QRectF& area, const RectangleConstruction& r,
                                int step) {
    const int k = std::clamp(step, 1, int(r.acts.size())) - 1;
    const Placement at(area, QRectF(-12, -12, r.width + 24, r.height + 22));
    if (r.acts[k] == RectangleAct::Finished) {
        paintFinishedRectangle(p, at, r);
        return;
    }
    for (int i = 0; i < k; ++i) paintActResult(p, at, r, r.acts[i], kInk);
    paintActTool(p, at, r, r.acts[k]);
    paintActResult(p, at, r, r.acts[k], kNewLine);
}

}  // namespace

void paintSquareStep(QPainter& p, const QRectF& area, int step) {
    paintRectangleConstruction(p, area, kSquare, step);
}

void paintRectangleStep(QPainter& p, const QRectF& area, int step) {
    paintRectangleConstruction(p, area, kRectangle, step);
}

}  // namespace melvarin
