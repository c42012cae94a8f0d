#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <functional>

class QPainter;

namespace melvarin {

// A colour as the figures are given it: 24 bits with red in the low byte (0xBBGGRR).
inline QColor storedColour(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// What the figure routines draw on: single points and straight lines in a colour, in twips
// of the surface's own scale, on top of what it already holds.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual void point(QPointF at, quint32 colour) = 0;
    virtual void line(QPointF from, QPointF to, quint32 colour) = 0;
    // A circle outline of a radius, in twips.
    virtual void circle(QPointF centre, double radius, quint32 colour) = 0;
    virtual void clear() = 0;
    // The inner width and height in twips.
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;
};

// The pixel a point in twips falls on (15 twips to a pixel, halves rounded up).
QPoint twipsPixel(QPointF at);

// A drawing kept on an image, so that what was drawn survives every repaint and resize of
// the widget that shows it. The widget paints the image in its paint event.
class BackingImage : public DrawingSurface {
public:
    // `owner` is repainted after every drawing; `area` tells where on it the drawing lies,
    // asked afresh at every drawing, so that a resize, even of a hidden widget, is followed.
    BackingImage(QWidget* owner, std::function<QRect()> area);

    void point(QPointF at, quint32 colour) override;
    void line(QPointF from, QPointF to, quint32 colour) override;
    void circle(QPointF centre, double radius, quint32 colour) override;
    void clear() override;
    double scaleWidth() const override;
    double scaleHeight() const override;

    // Draws on the image directly in pixels (for calls that take device coordinates).
    template <class Draw>
    void paint(Draw draw) {
        QPainter* painter = begin();
        draw(*painter);
        end(painter);
    }
    // Shows the image in the owner's paint event.
    void show(QPainter& painter) const;
    const QImage& image() const { return image_; }

private:
    // Follows the owner's size: a larger area keeps what was drawn, the new part is ground.
    void fit();
    QColor ground() const;
    QPainter* begin();
    void end(QPainter* painter);

    QWidget* owner_;
    std::function<QRect()> areaOf_;
    QRect area_;
    QImage image_;
};

// A picture box: a bordered box whose drawing is kept on a backing image.
class PictureBox : public QWidget {
public:
    PictureBox(QWidget* parent, const QString& name);
    DrawingSurface& surface() { return drawing_; }
    const QImage& image() const { return drawing_.image(); }
    // The ground it is cleared to.
    void setBackColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BackingImage drawing_;
};

}  // namespace melvarin
