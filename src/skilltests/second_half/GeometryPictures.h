#pragma once

#include <QRectF>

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

}  // namespace melvarin
