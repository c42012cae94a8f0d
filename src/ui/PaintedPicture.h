#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <utility>

class QPainter;

namespace melvarin {

// A picture of a question, drawn by code each time it is shown. The background is left
// clear, so neighbouring pictures may overlap a little at their empty corners.
class PaintedPicture : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;
    PaintedPicture(QWidget* parent, const QString& name, Painter painter);
    // The drawing code, for drawing the picture elsewhere (a larger copy, a check).
    const Painter& painter() const { return painter_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter painter_;
};

}  // namespace melvarin

namespace melvarin {

// A straight line between two points of a parent, in twips, as a figure of a question.
PaintedPicture* makeLineShape(QWidget* parent, const QString& name, QPoint from, QPoint to);
// A figure of straight lines at a place of a parent, each line given in twips within the
// figure; what runs past the figure's edge is cut off there.
PaintedPicture* makeLinesFigure(QWidget* parent, const QString& name, const QRect& bounds,
                                const QList<std::pair<QPoint, QPoint>>& lines);
// An oval inside a rectangle of a parent, in twips.
PaintedPicture* makeOvalShape(QWidget* parent, const QString& name, const QRect& bounds);
// A rectangle with rounded corners, in twips, drawn behind the controls that lie on it.
PaintedPicture* makeRoundedRectShape(QWidget* parent, const QString& name, const QRect& bounds);

}  // namespace melvarin
