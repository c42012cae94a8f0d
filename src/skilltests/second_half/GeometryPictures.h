#pragma once

#include <QRectF>
#include <QStringList>

class QPainter;

namespace melvarin {

// An angle of `degrees` (0 to 180) with its vertex and rays lettered, a protractor laid on
// it with its centre on the vertex and its zero line on one ray, so the angle reads off
// the scale.
void paintAngleReading(QPainter& painter, const QRectF& area, int degrees);

// Step `step` (1 to 5) of constructing the triangle with sides of 45 mm and 40 mm and the
// angle of 50 degrees between them: 1 the 45 mm segment along a ruler, 2 the 50 degree
// angle at its end with a protractor, 3 the point at 40 mm on the new ray, 4 the joining
// side along a ruler, 5 the finished triangle with its measures.
void paintTriangleStep(QPainter& painter, const QRectF& area, int step);

// An angle of `degrees` between two arms, marked with an arc, or with a small square when
// it is a right angle.
void paintAngleKind(QPainter& painter, const QRectF& area, int degrees);

// The triangles the pupil tells apart: by their angles (each angle marked, a right angle
// with a square) and by their sides (equal sides carry a tick).
enum class TriangleShape { Acute, Right, Obtuse, Equilateral, Isosceles, Scalene };
void paintTriangle(QPainter& painter, const QRectF& area, TriangleShape shape);

// Five lettered lines: أب and جد parallel, زح and طي parallel across them, هو at a slope of
// its own.
void paintParallelLines(QPainter& painter, const QRectF& area);

// The quadrilateral س ص ع ط: ص top left, س top right, ط bottom right, ع bottom left, right
// angles at ص and ع, the side ط س slanting.
void paintQuadrilateral(QPainter& painter, const QRectF& area);

// A table drawn as a picture, its answers laid over it: row heads at the right, one column
// per head of `columns` to their left (no head row when `columns` is empty, one answer
// column then).
struct TableShape {
    QStringList rows;
    QStringList columns;
    double headShare = 0.3;  // of the width taken by the row heads
};
void paintTable(QPainter& painter, const QRectF& area, const TableShape& table);
// The answer cell of `row` and `column` (0 the rightmost) of a table painted into `area`.
QRectF tableCell(const QRectF& area, const TableShape& table, int row, int column);

// Step `step` of constructing a square of side 2 cm: 1 the side along a ruler, 2 a set
// square at one end for the perpendicular, 3 the set square at the other end, 4 a ruler on
// a perpendicular marking 2 cm, 5 the closing side along a ruler.
void paintSquareStep(QPainter& painter, const QRectF& area, int step);
// Step `step` of constructing a rectangle of 3 cm by 2 cm: 1 the 3 cm side along a ruler,
// 2 a set square at one end, 3 a ruler on the perpendicular marking 2 cm, 4 the set square
// at the marked point for the opposite side, 5 the set square at the other end of the
// base, 6 the finished rectangle.
void paintRectangleStep(QPainter& painter, const QRectF& area, int step);

}  // namespace melvarin
