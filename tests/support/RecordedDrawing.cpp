/*
 * Records a painting primitive by primitive instead of rasterising it: a QPainter drives a device
 * whose paint engine appends each line, shape and text to a RecordedDrawing. The painter's
 * transform is applied as each primitive is recorded, so every coordinate is in picture pixels.
 * recordDrawing owns the whole chain on its stack: drawing, device, engine and painter. It calls
 * the picture code with the full picture rectangle and ends the painter before handing the drawing
 * back.
 */
#include "support/RecordedDrawing.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace melvarin::testing {

namespace {

class RecordingEngine : public QPaintEngine {
public:
    explicit RecordingEngine(RecordedDrawing& out) : QPaintEngine(AllFeatures), out_(out) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Only the transform and pen colour are tracked; each later primitive uses whatever was last
    // set. Brush and font changes are ignored.
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyTransform) transform_ = state.transform();
        if (state.state() & DirtyPen) pen_ = state.pen().color();
    }

    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i) out_.lines.append({transform_.map(lines[i]), pen_});
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i) polygon << points[i];
        polygon = transform_.map(polygon);
        // A polyline is a run of straight lines.
        if (mode == PolylineMode) {
            for (int i = 1; i < polygon.size(); ++i)
                out_.lines.append({QLineF(polygon[i - 1], polygon[i]), pen_});
            return;
        }
        out_.shapes.append({polygon, false});
    }
    void drawPath(const QPainterPath& path) override {
        // Curves come back flattened, one polygon per subpath.
        for (const QPolygonF& part : transform_.map(path).toSubpathPolygons())
            out_.shapes.append({part, false});
    }
    void drawEllipse(const QRectF& r) override {
        // Only the box's four mapped corners are kept, flagged as an ellipse, so a rotated ellipse
        // keeps its rotated box.
        out_.shapes.append({transform_.map(QPolygonF(r)), true});
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i)
            out_.shapes.append({transform_.map(QPolygonF(rects[i])), false});
    }
    // The centre sits half the item's width right of the start and halfway between ascent and
    // descent around the baseline. For example, p = (10, 100), width 20, ascent 12 and descent 4
    // give (20, 96).
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QPointF centre(p.x() + item.width() / 2,
                             p.y() - (item.ascent() - item.descent()) / 2);
        out_.texts.append({item.text(), transform_.map(centre)});
    }
    // Pixmaps leave no record.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

private:
    RecordedDrawing& out_;
    QTransform transform_;
    QColor pen_;
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(QSize size, RecordedDrawing& out) : size_(size), engine_(out) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // The device reports 96 dpi, and millimetres follow from that: 960 pixels give 254 mm.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmWidthMM:
                return size_.width() * 254 / 960;
            case PdmHeightMM:
                return size_.height() * 254 / 960;
            case PdmNumColors:
                return INT_MAX;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    // It is mutable so that the const paintEngine() can hand out a non-const pointer.
    mutable RecordingEngine engine_;
};

}  // namespace

QList<QLineF> RecordedDrawing::linesLongerThan(double length) const {
    QList<QLineF> out;
    for (const Line& l : lines)
        if (l.line.length() >= length) out << l.line;
    return out;
}

QList<QPointF> RecordedDrawing::textsReading(const QString& text) const {
    QList<QPointF> out;
    for (const Text& t : texts)
        if (t.text == text) out << t.centre;
    return out;
}

RecordedDrawing recordDrawing(QSize size, const PictureCode& paint) {
    RecordedDrawing drawing;
    RecordingDevice device(size, drawing);
    QPainter painter(&device);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return drawing;
}

}  // namespace melvarin::testing
