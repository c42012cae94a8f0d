#pragma once

#include <QDialog>
#include <QList>

#include "ui/DrawingSurface.h"

class QLineEdit;
class QScrollBar;

namespace melvarin {

// Whether the lowest bit of n is 0.
bool isEven(qint32 n);

// The chord of the ellipse inscribed in `bounds` between the rays from its centre through two
// points, as start and span angles in sixteenths of a degree, counter-clockwise from three
// o'clock, measured on the ellipse itself (the angles a painter's chord takes). The chord runs
// counter-clockwise from the first point's ray to the second's; two equal rays give the whole
// ellipse.
struct ChordAngles {
    int start = 0;
    int span = 0;
};
ChordAngles chordAngles(const QRectF& bounds, QPointF first, QPointF second);

// The colours 0..15 of the classic sixteen-colour table, 0xBBGGRR.
quint32 classicColour(int index);

// Form16, the drawing window that nothing opens: ellipses plotted point by point on the window
// itself, a chord from eight numbers each with a scroll bar, and buttons that exercise them.
// What is drawn is kept on a backing image, so a repaint or a resize loses nothing.
class DrawingTestWindow : public QDialog {
    Q_OBJECT
public:
    explicit DrawingTestWindow(QWidget* parent = nullptr);

    DrawingSurface& surface() { return drawing_; }
    const QImage& drawing() const { return drawing_.image(); }

    // Command1: clears the window.
    void clearDrawing();
    // Command2: four rings of circles.
    void drawRings();
    // Command3: clears the window, draws the chord of the eight numbers and a small circle.
    void drawChord();
    // Command4: the circle with its elements, in the middle of the window.
    void drawElements();
    // Command5: tells whether 5 is even.
    void tellIsEven();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void barMoved(int index);

    BackingImage drawing_;
    QList<QLineEdit*> numbers_;
    QList<QScrollBar*> bars_;
};

}  // namespace melvarin
