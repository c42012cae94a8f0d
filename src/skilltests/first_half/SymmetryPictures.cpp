/*
 * Paints the six pictures of the symmetry figures question with QPainter. Each public painter runs
 * its drawing inside onGrid, which maps a 100 x 72 grid onto the target rectangle, clips to it and
 * restores the painter afterwards, so the caller's painter state comes back unchanged. The gate
 * and the landscape draw one half and then its mirror image through mirrored; the half-turn
 * pattern draws a motif and then the same motif turned 180° about the grid's centre; the beach,
 * lilies and boat are drawn directly. The palm, round tree and lily helpers take grid coordinates
 * and must run inside onGrid.
 */
#include "skilltests/first_half/SymmetryPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace melvarin {

namespace {

// Every picture is drawn on a 100 x 72 grid stretched over its rectangle.
constexpr double kGridWidth = 100;
// The grid is 100 wide and 72 high; a 200 x 144 area scales both axes by 2.
constexpr double kGridHeight = 72;

// Colours shared by several pictures, so repeated scenery matches from one picture to the next.
const QColor kSky(170, 215, 245);
const QColor kSea(40, 110, 190);
const QColor kSand(235, 210, 150);
const QColor kGrass(90, 170, 80);
const QColor kTrunk(120, 80, 40);
const QColor kLeaf(40, 140, 50);

// The save/restore pair keeps the clip, transform, antialiasing and pen set here from leaking into
// the caller's painting.
void onGrid(QPainter& painter, const QRectF& area, const std::function<void()>& draw) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    painter.scale(area.width() / kGridWidth, area.height() / kGridHeight);
    // Shapes start without outline; a drawing that sets a pen resets it to Qt::NoPen when done, as
    // palm and the gate's arch do.
    painter.setPen(Qt::NoPen);
    draw();
    painter.restore();
}

// Draws `half` and then its mirror image about the grid's upright middle line.
void mirrored(QPainter& painter, const std::function<void()>& half) {
    half();
    painter.save();
    // Translating by the grid width and then flipping x maps x to 100 - x: a tree at 16 lands at
    // 84, and the middle line x = 50 stays put.
    painter.translate(kGridWidth, 0);
    painter.scale(-1, 1);
    half();
    painter.restore();
}

void fill(QPainter& painter, const QRectF& r, const QColor& c) {
    painter.fillRect(r, c);
}

// The trunk runs from foot to a top shifted sideways by lean; each frond is a curve from the top
// to top + offset, bowed upward by 3.
void palm(QPainter& painter, QPointF foot, double height, double lean) {
    const QPointF top(foot.x() + lean, foot.y() - height);
    painter.setPen(QPen(kTrunk, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(foot, top);
    painter.setPen(QPen(kLeaf, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF fronds[] = {{-9, 3}, {-6, -4}, {0, -6}, {7, -3}, {10, 4}};
    for (QPointF f : fronds) {
        QPainterPath path(top);
        path.quadTo(top + QPointF(f.x() / 2, f.y() - 3), top + f);
        painter.drawPath(path);
    }
    // Restores the no-outline default that onGrid set, so fills drawn after a palm get no border.
    painter.setPen(Qt::NoPen);
}

// The trunk rises from ground to ground - size, and the crown is an ellipse centred at the trunk's
// top.
void roundTree(QPainter& painter, double x, double ground, double size) {
    painter.setBrush(kTrunk);
    painter.drawRect(QRectF(x - size * 0.12, ground - size, size * 0.24, size));
    painter.setBrush(kLeaf);
    painter.drawEllipse(QPointF(x, ground - size), size * 0.5, size * 0.45);
}

// The petals and centre are drawn about the origin after translate and rotate; save/restore undoes
// those and the pen for the next lily.
void lily(QPainter& painter, QPointF at, double size, double turn) {
    painter.save();
    painter.translate(at);
    painter.rotate(turn);
    painter.setBrush(QColor(250, 250, 250));
    painter.setPen(QPen(QColor(200, 120, 160), 0.6));
    for (int petal = 0; petal < 3; ++petal) {
        painter.drawEllipse(QRectF(-size * 0.25, -size, size * 0.5, size));
        // Rotation accumulates, so the three petals point at 0°, 50° and 100° from the turned
        // start.
        painter.rotate(50);
    }
    painter.setBrush(QColor(240, 180, 40));
    painter.drawEllipse(QPointF(0, 0), size * 0.15, size * 0.15);
    painter.restore();
}

}  // namespace

void paintBeach(QPainter& painter, const QRectF& area) {
    onGrid(painter, area, [&] {
        fill(painter, {0, 0, 100, 40}, kSky);
        fill(painter, {0, 40, 100, 14}, kSea);
        QPainterPath sand(QPointF(0, 72));
        sand.lineTo(0, 58);
        sand.quadTo(50, 48, 100, 56);
        sand.lineTo(100, 72);
        painter.fillPath(sand, kSand);
        painter.setBrush(QColor(250, 200, 40));
        painter.drawEllipse(QPointF(16, 12), 7, 7);
        palm(painter, {66, 62}, 38, 8);
        palm(painter, {84, 64}, 24, -5);
        painter.setBrush(QColor(230, 60, 60));
        // drawPie takes angles in sixteenths of a degree: 0 to 180 * 16 gives the half ellipse
        // with its flat side down.
        painter.drawPie(QRectF(26, 50, 16, 10), 0, 180 * 16);
    });
}

void paintGardenGate(QPainter& painter, const QRectF& area) {
    onGrid(painter, area, [&] {
        fill(painter, {0, 0, 100, 56}, kSky);
        fill(painter, {0, 56, 100, 16}, kGrass);
        // The half and its mirror meet at the axis: the door wing spans 42 to 50 and its image 50
        // to 58.
        mirrored(painter, [&] {
            roundTree(painter, 16, 60, 26);
            painter.setBrush(QColor(150, 150, 160));
            painter.drawRect(QRectF(36, 24, 6, 36));  // a pillar of the gate
            painter.setBrush(QColor(110, 70, 40));
            painter.drawRect(QRectF(42, 34, 8, 26));  // a wing of the door
        });
        // The arch runs from 36 to 64 with its control point at 50, so it is its own mirror image
        // and is drawn once, over the pillars.
        QPainterPath arch(QPointF(36, 26));
        arch.quadTo(50, 8, 64, 26);
        painter.setPen(QPen(QColor(150, 150, 160), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(arch);
        painter.setPen(Qt::NoPen);
    });
}

void paintLilies(QPainter& painter, const QRectF& area) {
    onGrid(painter, area, [&] {
        fill(painter, {0, 0, 100, 72}, QColor(245, 240, 225));
        painter.setPen(QPen(kLeaf, 1.4));
        painter.setBrush(Qt::NoBrush);
        const QPointF root(30, 70);
        // The three heads get different sizes and turns below.
        const QPointF heads[] = {{48, 18}, {70, 30}, {84, 48}};
        for (QPointF head : heads) {
            QPainterPath stem(root);
            stem.quadTo(QPointF(root.x() + 6, head.y() + 14), head);
            painter.drawPath(stem);
        }
        painter.setBrush(kLeaf);
        painter.drawEllipse(QRectF(34, 52, 22, 6));
        lily(painter, heads[0], 14, -20);
        lily(painter, heads[1], 11, 15);
        lily(painter, heads[2], 9, 40);
    });
}

void paintMirroredLandscape(QPainter& painter, const QRectF& area) {
    onGrid(painter, area, [&] {
        fill(painter, {0, 0, 100, 44}, kSky);
        fill(painter, {0, 44, 100, 28}, kGrass);
        mirrored(painter, [&] {
            painter.setBrush(QColor(130, 120, 110));
            painter.drawPolygon(QPolygonF({QPointF(0, 44), QPointF(22, 12), QPointF(44, 44)}));
            painter.setBrush(Qt::white);
            painter.drawPolygon(QPolygonF({QPointF(17, 19), QPointF(22, 12), QPointF(27, 19)}));
            roundTree(painter, 8, 60, 14);
            painter.setBrush(QColor(240, 240, 250));
            painter.drawEllipse(QPointF(30, 8), 7, 3);  // a cloud
        });
        painter.setBrush(kSea);
        // The lake spans 36 to 64, centred on x = 50, so it matches its own mirror image.
        painter.drawEllipse(QRectF(36, 50, 28, 10));  // a lake on the axis
    });
}

void paintBoat(QPainter& painter, const QRectF& area) {
    onGrid(painter, area, [&] {
        fill(painter, {0, 0, 100, 50}, kSky);
        fill(painter, {0, 50, 100, 22}, kSea);
        painter.setBrush(QColor(130, 70, 30));
        painter.drawPolygon(
            QPolygonF({QPointF(18, 48), QPointF(86, 48), QPointF(72, 60), QPointF(28, 60)}));
        painter.setPen(QPen(QColor(60, 40, 20), 1.5));
        // The mast stands at x = 40, with the sail drawn to its right and the flag to its left.
        painter.drawLine(QPointF(40, 48), QPointF(40, 8));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygonF({QPointF(42, 10), QPointF(42, 46), QPointF(74, 46)}));
        painter.setBrush(QColor(220, 40, 40));
        painter.drawPolygon(QPolygonF({QPointF(40, 8), QPointF(30, 11), QPointF(40, 14)}));
    });
}

void paintHalfTurnPattern(QPainter& painter, const QRectF& area) {
    onGrid(painter, area, [&] {
        fill(painter, {0, 0, 100, 72}, QColor(250, 245, 230));
        // One motif with no axis of its own, then the same turned half way about the middle.
        const auto motif = [&] {
            painter.setBrush(QColor(200, 50, 60));
            painter.drawPolygon(
                QPolygonF({QPointF(8, 6), QPointF(40, 6), QPointF(48, 20), QPointF(16, 20)}));
            painter.setBrush(QColor(40, 90, 180));
            painter.drawPolygon(QPolygonF({QPointF(8, 26), QPointF(26, 26), QPointF(8, 40)}));
            painter.setBrush(QColor(240, 170, 30));
            painter.drawEllipse(QPointF(36, 31), 5, 5);
        };
        motif();
        painter.save();
        // Translate, rotate, translate back turns about the grid's centre (50, 36): (x, y) goes to
        // (100 - x, 72 - y), so the corner (8, 6) lands at (92, 66).
        painter.translate(kGridWidth / 2, kGridHeight / 2);
        painter.rotate(180);
        painter.translate(-kGridWidth / 2, -kGridHeight / 2);
        motif();
        painter.restore();
    });
}

}  // namespace melvarin
