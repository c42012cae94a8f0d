#include "skilltests/first_half/CircleFigures.h"

#include <cmath>
#include <functional>
#include <optional>

#include "ui/DrawingSurface.h"

namespace melvarin {

namespace {

// Degrees to radians with pi to fourteen places, as the figures have always been plotted.
constexpr double kRadiansPerDegree = 0.017453292519943278;

constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kBlue = 0xFF0000;
constexpr quint32 kMagenta = 0xFF00FF;
constexpr quint32 kCyan = 0xFFFF00;

// An ellipse plotted point by point with an arc left out (first..last, none when
// first > last) and, when `closing` is set, a line from the point of `first` to the point of
// `closing`, drawn as the loop reaches that degree.
void plotOpen(DrawingSurface& s, const Ellipse& e, quint32 colour, int first, int last,
              std::optional<int> closing = std::nullopt) {
    for (int i = 0; i < 360; ++i) {
        const QPointF p = ellipsePoint(e, i);
        if (closing && i == *closing) s.line(ellipsePoint(e, first), p, colour);
        if (i >= first && i <= last) continue;
        s.point(p, colour);
    }
}

// The circle with its elements, point by point: at degree 20 the radius from the centre, at
// 250 the diameter from the point of 70, at 180 the chord from the point of 91, each line
// drawn just before the point of its degree.
enum class Element { Radius, Diameter, Chord };
void plotElements(DrawingSurface& s, const Ellipse& e,
                  const std::function<quint32(Element)>& lineColour,
                  const std::function<quint32(int degree)>& pointColour) {
    const QPointF centre(e.cx, e.cy);
    QPointF at70;
    QPointF at91;
    for (int i = 0; i < 360; ++i) {
        const QPointF p = ellipsePoint(e, i);
        if (i == 20) s.line(centre, p, lineColour(Element::Radius));
        if (i == 70) at70 = p;
        if (i == 91) at91 = p;
        if (i == 250) s.line(at70, p, lineColour(Element::Diameter));
        if (i == 180) s.line(at91, p, lineColour(Element::Chord));
        s.point(p, pointColour(i));
    }
}

bool onMinorArc(int degree) {
    return degree >= 91 && degree <= 179;
}

}  // namespace

QPointF ellipsePoint(const Ellipse& e, int degree) {
    const double t = degree * kRadiansPerDegree;
    // Handed to the drawing calls in single precision.
    return QPointF(float(e.xRadius * std::sin(t) + e.cx), float(e.yRadius * std::cos(t) + e.cy));
}

void noCircle(DrawingSurface& s, const Ellipse& e, quint32 colour) {
    plotOpen(s, e, colour, 181, 279, 280);
}

void noCircle1(DrawingSurface& s, const Ellipse& e, quint32 colour) {
    plotOpen(s, e, colour, 201, 259, 260);
}

void noCircle2(DrawingSurface& s, const Ellipse& e, quint32 colour) {
    plotOpen(s, e, colour, 101, 189);
}

void dCircle(DrawingSurface& s, const Ellipse& e, quint32 colour) {
    plotOpen(s, e, colour, 1, 0);
}

void dCircle1(DrawingSurface& s, const Ellipse& e, quint32 colour, quint32) {
    dCircle(s, e, colour);
}

void DrawCi(DrawingSurface& s, const Ellipse& e, const CircleElementColours& colours) {
    plotElements(
        s, e,
        [&](Element element) {
            switch (element) {
                case Element::Radius:
                    return colours.radius;
                case Element::Diameter:
                    return colours.diameter;
                case Element::Chord:
                    break;
            }
            return colours.chord;
        },
        [&](int i) { return onMinorArc(i) ? colours.minorArc : colours.majorArc; });
}

void scratchNoCircle(DrawingSurface& s, const Ellipse& e, quint32& colour) {
    colour = kBlue;
    plotOpen(s, e, colour, 181, 279, 280);
}

void scratchDrawCircle(DrawingSurface& s, const Ellipse& e, quint32& colour) {
    QPointF last;
    for (int i = 0; i < 360; ++i) {
        last = ellipsePoint(e, i);
        colour = i < 280 ? kRed : kBlue;
        s.point(last, colour);
    }
    s.line(last, last - QPointF(e.xRadius, e.yRadius), kCyan);
}

void scratchDrawCircle2(DrawingSurface& s, const Ellipse& e, quint32& colour) {
    dCircle(s, e, colour);
}

void scratchDrawCircle1(DrawingSurface& s, const Ellipse& e, quint32& colour) {
    plotElements(
        s, e, [&](Element) { return colour; },
        [&](int i) { return colour = onMinorArc(i) ? kRed : kMagenta; });
}

}  // namespace melvarin
