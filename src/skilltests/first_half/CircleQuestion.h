#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "skilltests/first_half/CircleFigures.h"

namespace melvarin {

class Random;
class ShufflePool;

// Step 1: four figures in four pictures, one of them the whole circle.
struct CircleFigurePlan {
    // Figure j (noCircle, noCircle1, noCircle2, dCircle) stands in picture pictureOf[j], drawn
    // in circleColors[colourOf[j]].
    std::array<int, 4> pictureOf{};
    std::array<int, 4> colourOf{};
    int circlePicture = 0;  // the picture that holds the whole circle
};
// Lays the figures out from a shuffle of 0..3 in the window's pool.
CircleFigurePlan planCircleFigures(ShufflePool& pool, Random& random);

// Step 2: the diameter asked for follows the place of the circle: 6, 8, 10 or 12 cm.
int compassDiameter(int circlePicture);
// Right when half the diameter shown is the opening typed.
bool judgeCompass(const QString& diameterCaption, const QString& typed);

// The five element names, in the order every list offers them.
const QStringList& circleElementNames();

// Step 3: which element of the circle each colour marks.
struct CircleElementPlan {
    CircleElementColours colours;  // what DrawCi draws in which colour
    // The name row r expects; row r's swatch is always circleColors[r + 1].
    std::array<QString, 5> expected;
};
// Gives the elements their colours from a shuffle of 1..5 in the window's pool.
CircleElementPlan planCircleElements(ShufflePool& pool, Random& random);
// Right when every row's chosen name, blanks at its ends aside, is the one expected.
bool judgeElements(const QStringList& chosen, const std::array<QString, 5>& expected);

}  // namespace melvarin
