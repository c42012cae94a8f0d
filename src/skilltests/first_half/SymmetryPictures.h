#pragma once

#include <QRectF>
#include <functional>

class QPainter;

namespace melvarin {

// The six pictures of the symmetry figures, painted into a rectangle. Each row of three
// has exactly one right picture.
using PicturePainter = std::function<void(QPainter&, const QRectF&)>;

// Upper row: which has an axis of symmetry.
void paintBeach(QPainter& painter, const QRectF& area);       // palms on a beach: none
void paintGardenGate(QPainter& painter, const QRectF& area);  // trees mirrored about a gate
void paintLilies(QPainter& painter, const QRectF& area);      // a spray of lilies: none
// Lower row: which has a centre of symmetry.
void paintMirroredLandscape(QPainter& painter, const QRectF& area);  // an axis, no centre
void paintBoat(QPainter& painter, const QRectF& area);               // none
void paintHalfTurnPattern(QPainter& painter, const QRectF& area);    // a half turn keeps it

}  // namespace melvarin
