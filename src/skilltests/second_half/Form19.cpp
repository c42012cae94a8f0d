/*
 * Sets up the grade-4 second-half test: its window name and caption, the skill base, the results
 * button, and the level and mastery windows it links to. Its ordered kinds are five fraction
 * frames followed by six figure kinds, with the index beside each giving its place. Master codes
 * are refused. makeSecondQuadrilateralTable is listed apart, in unshownKinds.
 */
#include "skilltests/second_half/Form19.h"

#include "skilltests/second_half/DrawingSteps.h"
#include "skilltests/second_half/GeometryFrames.h"
#include "skilltests/second_half/Grade4FractionFrames.h"

namespace melvarin {

// Built once on the first call, so callers can keep the returned reference.
const SkillTestConfig& form19Config() {
    static const SkillTestConfig config{
        .name = QStringLiteral("Form19"),
        .caption = QStringLiteral("صف رابع"),
        .catalogGrade = 4,
        .skillBase = 18,
        .resultsButton = QStringLiteral("Command15"),
        .resultsCaption = QStringLiteral("نتيجة النصف الثاني"),
        .levelWindow = QStringLiteral("Form13"),
        .masteryWindow = QStringLiteral("Form20"),
        .acceptsMasterCode = false,
        .kinds =
            {
                // Fractions
                kind<FractionNamesFrame>,        // 0
                kind<EquivalentFractionsFrame>,  // 1
                kind<OrderFractionsFrame>,       // 2
                kind<FractionSumsFrame>,         // 3
                kind<FractionStoriesFrame>,      // 4

                // Figures
                makeAngleKinds,                // 5
                makeTriangleKinds,             // 6
                makeParallelLines,             // 7
                makeQuadrilateralParts,        // 8
                makeSquareAndRectangleSteps,   // 9
                kind<PerimeterProblemsFrame>,  // 10
            },
        .unshownKinds = {makeSecondQuadrilateralTable},
    };
    return config;
}

}  // namespace melvarin
