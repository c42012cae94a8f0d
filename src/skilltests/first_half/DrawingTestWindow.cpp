/*
 * Form16 draws onto drawing_, a BackingImage that paintEvent hands to its show method; the
 * buttons, the scroll bars and the mouse all draw onto that image. The eight text boxes hold the
 * chord's numbers. Moving a scroll bar writes its value into its box and redraws the chord from
 * all eight boxes, so a typed number takes effect at the next bar move or Command3. chordAngles
 * turns the two ray points into the start and span that QPainter::drawChord takes.
 */
#include "skilltests/first_half/DrawingTestWindow.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "data/NumericText.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "skilltests/first_half/CircleFigures.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

// The chord's numbers when the window opens: its bounding box, then its two ray points.
constexpr int kStartNumbers[8] = {100, 20, 210, 120, 210, 70, 110, 20};

constexpr quint32 kGreen = 0x00FF00;

// The angle of the ray from the ellipse's centre through `p`, on the ellipse: the ray is
// scaled to the unit circle first, so that it meets the ellipse where the angle says.
double ellipseAngle(const QRectF& bounds, QPointF p) {
    const double rx = bounds.width() / 2;
    const double ry = bounds.height() / 2;
    const double dx = p.x() - bounds.center().x();
    // up flips y, because screen y grows downward while the angles run counter-clockwise. A zero
    // radius skips the scaling rather than dividing by zero.
    const double up = bounds.center().y() - p.y();
    return std::atan2(ry > 0 ? up / ry : up, rx > 0 ? dx / rx : dx) * 180.0 / M_PI;
}

}  // namespace

bool isEven(qint32 n) {
    return (n & 1) == 0;
}

// With the start numbers, bounds (100,20)-(210,120) give centre (155,70), rx 55 and ry 50. Point
// (210,70) lies at 0 degrees and (110,20) at atan2(1, -0.818), about 129.3 degrees, so the result
// is {0, 2069}.
ChordAngles chordAngles(const QRectF& bounds, QPointF first, QPointF second) {
    const double start = ellipseAngle(bounds, first);
    double span = ellipseAngle(bounds, second) - start;
    while (span <= 0) span += 360;
    return {int(std::lround(start * 16)), int(std::lround(span * 16))};
}

quint32 classicColour(int index) {
    static constexpr quint32 colours[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // qBound clamps any index outside 0..15 to the nearer end.
    return colours[qBound(0, index, 15)];
}

DrawingTestWindow::DrawingTestWindow(QWidget* parent)
    : QDialog(parent), drawing_(this, [this] { return rect(); }) {
    setupWindow(this, QStringLiteral("Form16"), QStringLiteral("Form16"), 8640, 8265);
    // A window of figures and numbers: nothing in it reads right to left.
    setLayoutDirection(Qt::LeftToRight);
    setMouseTracking(true);

    // Each row is 660 twips tall, and its text box sits 120 below the top of its bar.
    for (int i = 0; i < 8; ++i) {
        const int top = 2400 + 660 * i;
        numbers_ << makeTextBox(this, arrayName(QStringLiteral("t"), i), 120, top + 120, 1095, 375);
        numbers_.last()->setText(QStringLiteral("100"));
        auto* bar = new QScrollBar(Qt::Vertical, this);
        bar->setObjectName(arrayName(QStringLiteral("v"), i));
        bar->setGeometry(twipsRect(1260, top, 255, 615));
        bar->setRange(0, 32767);
        // The connection is made before the bars get their values, so each setValue that changes a
        // bar runs barMoved, and the constructor therefore draws the starting chord.
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { barMoved(i); });
        bars_ << bar;
    }
    // The entries are in button order, Command1 through Command5.
    const std::function<void()> actions[5] = {
        [this] { clearDrawing(); }, [this] { drawRings(); },  [this] { drawChord(); },
        [this] { drawElements(); }, [this] { tellIsEven(); },
    };
    for (int k = 0; k < 5; ++k) {
        const QString name = QStringLiteral("Command%1").arg(k + 1);
        auto* button = makeButton(this, name, name, 1800 + 1335 * k, 7680, 1215, 495);
        connect(button, &QPushButton::clicked, this, actions[k]);
    }

    for (int i = 0; i < 8; ++i) numbers_[i]->setText(QString::number(kStartNumbers[i]));
    for (int i = 0; i < 8; ++i)
        bars_[i]->setValue(roundHalfEven(numericValue(numbers_[i]->text())));
}

void DrawingTestWindow::barMoved(int index) {
    numbers_[index]->setText(QString::number(bars_[index]->value()));
    drawChord();
}

void DrawingTestWindow::clearDrawing() {
    drawing_.clear();
}

void DrawingTestWindow::drawRings() {
    // There are 200 values of k: 1, 51, up to 9951. k is in radians, so the centres fall at
    // scattered angles round an ellipse of radii 1400 and 500 about (6000, 2500). The other three
    // rings shift that ellipse, and two of them swap x and y to make it tall.
    for (int k = 1; k <= 9951; k += 50) {
        const double x = 6000 + 1400 * std::cos(double(k));
        const double y = 2500 + 500 * std::sin(double(k));
        const QPointF centres[4] = {{x, y}, {y + 3000, x}, {x, y + 3000}, {y + 3500, x - 3500}};
        for (QPointF c : centres) drawing_.circle(c, 555, 44);
    }
}

void DrawingTestWindow::drawChord() {
    drawing_.clear();
    int p[8];
    // The numbers are read from the boxes, not from the bars, so typed text counts even when no
    // bar has moved.
    for (int k = 0; k < 8; ++k) p[k] = roundHalfEven(numericValue(numbers_[k]->text()));
    // The chord's numbers are device pixels.
    const QRectF bounds = QRectF(QPointF(p[0], p[1]), QPointF(p[2], p[3])).normalized();
    const ChordAngles angles = chordAngles(bounds, QPointF(p[4], p[5]), QPointF(p[6], p[7]));
    drawing_.paint([&](QPainter& painter) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawChord(bounds, angles.start, angles.span);
    });
    drawing_.circle(QPointF(110, 210), 210, 110);
}

void DrawingTestWindow::drawElements() {
    quint32 colour = kGreen;
    scratchDrawCircle1(drawing_, {drawing_.scaleWidth() / 2, drawing_.scaleHeight() / 2, 800, 800},
                       colour);
}

void DrawingTestWindow::tellIsEven() {
    // 5 has its lowest bit set, so this always shows False.
    platform().message(this, isEven(5) ? QStringLiteral("True") : QStringLiteral("False"));
}

void DrawingTestWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawing_.show(painter);
}

void DrawingTestWindow::mouseMoveEvent(QMouseEvent* event) {
    // A colour is drawn on every mouse move, whether or not a button is held. classicColour clamps
    // the result should it fall outside 0..15.
    const int colour = roundHalfEven(random().next() * 15);
    if (event->buttons() == Qt::LeftButton) {
        // Only the left button alone draws. The position is multiplied by 15 here, while drawChord
        // uses its numbers unscaled.
        const QPointF at = event->position() * 15.0;
        drawing_.circle(at, 200, classicColour(colour));
    }
}

}  // namespace melvarin
