/*
 * Keeps a figure drawing on an image behind a widget. BackingImage converts twips into pixels,
 * draws points, lines and circles onto the image with antialiasing off, and asks its owner to
 * repaint. Every drawing first fits the image to the area the owner reports, which only ever grows
 * the image. PictureBox shows the image inside a one-pixel black border.
 */
#include "ui/DrawingSurface.h"

#include <QPainter>
#include <cmath>

namespace melvarin {

namespace {
constexpr double kTwipsPerPixel = 15.0;

QPen thinPen(quint32 colour) {
    QPen pen(storedColour(colour));
    pen.setWidth(1);
    return pen;
}
}  // namespace

// Halves round up: 22 twips is pixel 1, 7.5 twips is 1, and -7.5 twips is 0.
QPoint twipsPixel(QPointF at) {
    return QPoint(int(std::floor(at.x() / kTwipsPerPixel + 0.5)),
                  int(std::floor(at.y() / kTwipsPerPixel + 0.5)));
}

BackingImage::BackingImage(QWidget* owner, std::function<QRect()> area)
    : owner_(owner), areaOf_(std::move(area)) {}

QColor BackingImage::ground() const {
    return owner_->palette().color(owner_->backgroundRole());
}

void BackingImage::fit() {
    area_ = areaOf_();
    // The size is at least 1 by 1, so an empty area still gives a valid image.
    const QSize size = area_.size().expandedTo(QSize(1, 1));
    if (image_.size() == size) return;
    // The image never shrinks: a 200 by 100 image fitted to 150 by 120 becomes 200 by 120, with
    // the old drawing copied at the origin and the new strip filled with the ground.
    QImage grown(size.expandedTo(image_.size()), QImage::Format_RGB32);
    grown.fill(ground());
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_);
    }
    image_ = grown;
}

QPainter* BackingImage::begin() {
    fit();
    auto* painter = new QPainter(&image_);
    // Antialiasing stays off so that lines and outlines are plain one-pixel strokes.
    painter->setRenderHint(QPainter::Antialiasing, false);
    return painter;
}

void BackingImage::end(QPainter* painter) {
    // The painter is ended before the owner is asked to repaint the image.
    delete painter;
    owner_->update(area_);
}

void BackingImage::point(QPointF at, quint32 colour) {
    fit();
    const QPoint p = twipsPixel(at);
    // Points outside the image are dropped.
    if (image_.rect().contains(p)) image_.setPixelColor(p, storedColour(colour));
    owner_->update(area_);
}

void BackingImage::line(QPointF from, QPointF to, quint32 colour) {
    paint([&](QPainter& painter) {
        painter.setPen(thinPen(colour));
        painter.drawLine(twipsPixel(from), twipsPixel(to));
    });
}

void BackingImage::circle(QPointF centre, double radius, quint32 colour) {
    paint([&](QPainter& painter) {
        painter.setPen(thinPen(colour));
        painter.setBrush(Qt::NoBrush);
        const double r = radius / kTwipsPerPixel;
        // Only the centre is rounded to a pixel; the radius keeps its fraction.
        painter.drawEllipse(QPointF(twipsPixel(centre)), r, r);
    });
}

void BackingImage::clear() {
    fit();
    // Clears the whole image, including any part beyond a shrunk area.
    image_.fill(ground());
    owner_->update(area_);
}

double BackingImage::scaleWidth() const {
    // Reads the area afresh, so the scale follows a resize even before anything is drawn.
    return areaOf_().width() * kTwipsPerPixel;
}

double BackingImage::scaleHeight() const {
    return areaOf_().height() * kTwipsPerPixel;
}

void BackingImage::show(QPainter& painter) const {
    // Only the part inside the area shows; a shrunk widget keeps the rest for when it grows.
    const QRect area = areaOf_();
    painter.drawImage(area.topLeft(), image_, QRect(QPoint(0, 0), area.size()));
}

PictureBox::PictureBox(QWidget* parent, const QString& name)
    // The border takes one pixel on each side; the drawing lies inside it.
    : QWidget(parent), drawing_(this, [this] { return rect().adjusted(1, 1, -1, -1); }) {
    setObjectName(name);
    // The figures are drawn in the box's own coordinates, whatever the window's direction.
    setLayoutDirection(Qt::LeftToRight);
    setBackColour(Qt::white);
}

void PictureBox::setBackColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    // The ground comes from this palette, so the clear that follows uses the new colour, and the
    // drawing is erased with it.
    setAutoFillBackground(true);
    drawing_.clear();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawing_.show(painter);
    painter.setPen(Qt::black);
    // The rectangle is shrunk by one so the one-pixel border lies inside the widget, around the
    // inset drawing.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace melvarin
