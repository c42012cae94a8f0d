#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace melvarin::testing {

// What a picture draws, primitive by primitive, in the picture's own pixels: a test reads
// the figure back from it (where the lines run, what the letters say and where they stand)
// rather than from the code that drew it.
struct RecordedDrawing {
    struct Line {
        QLineF line;
        QColor colour;
    };
    struct Text {
        QString text;
        QPointF centre;
    };
    struct Shape {
        QPolygonF outline;  // a polygon, a flattened path or an ellipse's box corners
        bool ellipse = false;
    };
    QList<Line> lines;
    QList<Text> texts;
    QList<Shape> shapes;

    // The straight lines at least `length` long.
    QList<QLineF> linesLongerThan(double length) const;
    // The texts that read `text`.
    QList<QPointF> textsReading(const QString& text) const;
};

using PictureCode = std::function<void(QPainter&, const QRectF&)>;

// Records what `paint` draws into a picture of `size` pixels.
RecordedDrawing recordDrawing(QSize size, const PictureCode& paint);

}  // namespace melvarin::testing
