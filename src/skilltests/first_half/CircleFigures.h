#pragma once

#include <QPointF>
#include <array>

namespace melvarin {

class DrawingSurface;

// The colours of the circle question, 0xBBGGRR: black, red, green, blue, magenta, cyan,
// blue again and white.
inline constexpr std::array<quint32, 8> circleColors = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000,
                                                        0xFF00FF, 0xFFFF00, 0xFF0000, 0xFFFFFF};

// An ellipse by its centre and its horizontal and vertical radius, in twips.
struct Ellipse {
    double cx = 0;
    double cy = 0;
    double xRadius = 0;
    double yRadius = 0;
};

// The point of a whole degree of an ellipse: degree 0 is the lowest point, 90 the rightmost,
// 180 the highest and 270 the leftmost (screen y grows downwards).
QPointF ellipsePoint(const Ellipse& e, int degree);

// The figures of the first step, plotted point by point on top of what the surface holds.
// noCircle: the ellipse without degrees 181..279, closed by a line from 181 to 280.
void noCircle(DrawingSurface& s, const Ellipse& e, quint32 colour);
// noCircle1: without degrees 201..259, closed by a line from 201 to 260.
void noCircle1(DrawingSurface& s, const Ellipse& e, quint32 colour);
// noCircle2: without degrees 101..189, left open.
void noCircle2(DrawingSurface& s, const Ellipse& e, quint32 colour);
// dCircle: the whole ellipse.
void dCircle(DrawingSurface& s, const Ellipse& e, quint32 colour);
// dCircle1: the whole ellipse as dCircle; the second colour is not used.
void dCircle1(DrawingSurface& s, const Ellipse& e, quint32 colour, quint32 unusedColour);

// The five elements DrawCi draws, each in its own colour.
struct CircleElementColours {
    quint32 radius;    // centre to degree 20
    quint32 diameter;  // degree 70 to degree 250
    quint32 minorArc;  // degrees 91..179
    quint32 chord;     // degree 91 to degree 180
    quint32 majorArc;  // the other degrees
};
// A circle with a radius, a diameter, a chord and its minor and major arcs.
void DrawCi(DrawingSurface& s, const Ellipse& e, const CircleElementColours& colours);

// The figures of the drawing window, which colour as they go: each sets the caller's colour
// to what it draws in, and leaves it there.
// Degrees 0..180 and 280..359 and the line from 181 to 280, all blue.
void scratchNoCircle(DrawingSurface& s, const Ellipse& e, quint32& colour);
// All degrees, 0..279 red and 280..359 blue; then a cyan line from degree 359 to that point
// less both radii.
void scratchDrawCircle(DrawingSurface& s, const Ellipse& e, quint32& colour);
// All degrees, in the colour given.
void scratchDrawCircle2(DrawingSurface& s, const Ellipse& e, quint32& colour);
// All degrees, 91..179 red and the rest magenta, with the radius, diameter and chord of
// DrawCi, each line drawn in the colour of the point before it.
void scratchDrawCircle1(DrawingSurface& s, const Ellipse& e, quint32& colour);

}  // namespace melvarin
