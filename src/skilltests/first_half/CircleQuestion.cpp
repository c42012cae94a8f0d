/*
 * Plans and checks the circle questions: the picture and colour each of four figures gets, the
 * compass radius, and the element names matched to shuffled colours.
 */
#include "skilltests/first_half/CircleQuestion.h"

#include "data/NumericText.h"
#include "data/TextUtil.h"
#include "skilltests/frame/ShufflePool.h"

namespace melvarin {

CircleFigurePlan planCircleFigures(ShufflePool& pool, Random& random) {
    CircleFigurePlan plan;
    pool.shuffleIndex = 0;
    pool.shuffle(0, 3, random);
    // Each picture takes the next shuffled value as its colour, wrapping round: a shuffle of 2, 0,
    // 3, 1 gives pictures 2, 0, 3, 1 with colours 0, 3, 1, 2.
    for (int j = 0; j < 4; ++j) {
        plan.pictureOf[j] = pool.at(j);
        plan.colourOf[j] = pool.at((j + 1) % 4);
    }
    pool.shuffleIndex = 3;
    plan.circlePicture = pool.at(3);
    return plan;
}

int compassDiameter(int circlePicture) {
    constexpr int diameters[4] = {6, 8, 10, 12};
    // An out-of-range picture is clamped, so picture 5 counts as 3 and gets diameter 12.
    return diameters[qBound(0, circlePicture, 3)];
}

bool judgeCompass(const QString& diameterCaption, const QString& typed) {
    // The radius is half the diameter shown: a caption of "10" expects 5.
    return sameNumber(typed, numericValue(diameterCaption) / 2);
}

const QStringList& circleElementNames() {
    static const QStringList names = {
        QStringLiteral("نصف قطر"),  QStringLiteral("قطر"), QStringLiteral("قوس كبير"),
        QStringLiteral("قوس صغير"), QStringLiteral("وتر"),
    };
    return names;
}

CircleElementPlan planCircleElements(ShufflePool& pool, Random& random) {
    pool.shuffle(1, 5, random);
    pool.shuffleIndex = 0;
    // Element j (1..5) takes the colour of its place in the shuffle and the row beneath it.
    const auto shuffled = [&pool](int j) { return pool.at(j - 1); };
    CircleElementPlan plan;
    plan.colours = {circleColors[shuffled(1)], circleColors[shuffled(2)], circleColors[shuffled(3)],
                    circleColors[shuffled(4)], circleColors[shuffled(5)]};
    const QStringList& names = circleElementNames();
    const QString byElement[5] = {names[0], names[1], names[3], names[4], names[2]};
    // Shuffled values run 1..5, so only circleColors 1 to 5 are used, and answer row r names the
    // element drawn in circleColors[r + 1]. byElement follows the field order of
    // CircleElementColours.
    for (int j = 1; j <= 5; ++j) plan.expected[shuffled(j) - 1] = byElement[j - 1];
    return plan;
}

bool judgeElements(const QStringList& chosen, const std::array<QString, 5>& expected) {
    for (int i = 0; i < 5; ++i)
        if (trimSpaces(chosen.value(i)) != trimSpaces(expected[i])) return false;
    return true;
}

}  // namespace melvarin
