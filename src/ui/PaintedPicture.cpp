/*
 * Builds the widgets that paint the frames' line, oval and rounded-rectangle shapes. A
 * PaintedPicture keeps a painting function and calls it with an antialiased painter over its whole
 * rectangle at each repaint. The factories take positions in twips, convert them with twips(),
 * place the widget on its parent and capture what they draw by value. The single-line and outline
 * shapes let mouse events through to the widgets beneath.
 */
#include "ui/PaintedPicture.h"

#include <QPainter>
#include <functional>

#include "ui/Widgets.h"

namespace melvarin {

PaintedPicture::PaintedPicture(QWidget* parent, const QString& name, Painter painter)
    : QWidget(parent), painter_(std::move(painter)) {
    setObjectName(name);
    // The drawings are geometric: left to right as drawn, whatever the window's direction.
    setLayoutDirection(Qt::LeftToRight);
}

void PaintedPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter_(painter, QRectF(rect()));
}

}  // namespace melvarin

namespace melvarin {

PaintedPicture* makeLineShape(QWidget* parent, const QString& name, QPoint from, QPoint to) {
    // The widget covers the line's bounding box with a margin for the pen.
    constexpr int kMargin = 2;
    const QPoint a(twips(from.x()), twips(from.y()));
    const QPoint b(twips(to.x()), twips(to.y()));
    // For example, in pixels, ends at (10, 20) and (40, 5) give a box from (8, 3) to (42, 22), and
    // the line is drawn from (2, 17) to (32, 2) inside the widget.
    const QRect box = QRect(a, b).normalized().adjusted(-kMargin, -kMargin, kMargin, kMargin);
    auto* line = new PaintedPicture(parent, name, [a, b, box](QPainter& painter, const QRectF&) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(a - box.topLeft(), b - box.topLeft());
    });
    line->setGeometry(box);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

PaintedPicture* makeLinesFigure(QWidget* parent, const QString& name, const QRect& bounds,
                                const QList<std::pair<QPoint, QPoint>>& lines) {
    auto* figure = new PaintedPicture(parent, name, [lines](QPainter& painter, const QRectF&) {
        painter.setPen(QPen(Qt::black, 2));
        // The line ends are converted but not offset, so they are in the figure's own coordinates,
        // measured from its top left.
        for (const auto& [from, to] : lines)
            painter.drawLine(twips(from.x()), twips(from.y()), twips(to.x()), twips(to.y()));
    });
    figure->setGeometry(twipsRect(bounds.x(), bounds.y(), bounds.width(), bounds.height()));
    return figure;
}

namespace {

// An outline filling a rectangle of a parent, in twips, drawn inside the pen's width.
PaintedPicture* makeOutlineShape(QWidget* parent, const QString& name, const QRect& bounds,
                                 std::function<void(QPainter&, const QRectF&)> outline) {
    auto* shape = new PaintedPicture(
        parent, name, [outline = std::move(outline)](QPainter& painter, const QRectF& area) {
            painter.setPen(QPen(Qt::black, 2));
            // The 2-pixel pen is centred on the outline, so insetting by one pixel keeps the
            // stroke inside the widget.
            outline(painter, area.adjusted(1, 1, -1, -1));
        });
    shape->setGeometry(twipsRect(bounds.x(), bounds.y(), bounds.width(), bounds.height()));
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shape;
}

}  // namespace

PaintedPicture* makeOvalShape(QWidget* parent, const QString& name, const QRect& bounds) {
    return makeOutlineShape(parent, name, bounds, [](QPainter& painter, const QRectF& area) {
        painter.drawEllipse(area);
    });
}

PaintedPicture* makeRoundedRectShape(QWidget* parent, const QString& name, const QRect& bounds) {
    constexpr qreal kCornerRadius = 12;
    PaintedPicture* plate =
        makeOutlineShape(parent, name, bounds, [](QPainter& painter, const QRectF& area) {
            painter.drawRoundedRect(area, kCornerRadius, kCornerRadius);
        });
    // The plate is lowered below its siblings, so the row controls created before it still paint
    // over it.
    plate->lower();
    return plate;
}

}  // namespace melvarin
