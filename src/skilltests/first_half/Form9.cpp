/*
 * Describes the grade-5 first-half test window as one SkillTestConfig: its window name, caption,
 * catalogue grade, results button and caption, the windows opened for level and mastery, and the
 * ordered list of question kinds. Each entry's index in kinds is the position it serves, grouped
 * by skill area. Each entry is a factory that builds that position's frame.
 */
#include "skilltests/first_half/Form9.h"

#include "skilltests/first_half/CircleQuestionFrame.h"
#include "skilltests/first_half/FirstHalfFractionFrames.h"
#include "skilltests/first_half/MerchantProblemFrame.h"
#include "skilltests/first_half/MultiplicationFrames.h"
#include "skilltests/first_half/NumberReadingFrames.h"
#include "skilltests/first_half/SignedNumberFrames.h"
#include "skilltests/first_half/SymmetryFrames.h"

namespace melvarin {

// The config is built once, on the first call, as a function-local static. Every caller gets a
// reference to that same object.
const SkillTestConfig& form9Config() {
    // Unlike the grade-6 window, this config sets no unshownKinds. Its seventeen kinds, at
    // positions 0 to 16, are the whole list.
    static const SkillTestConfig config{
        .name = QStringLiteral("Form9"),
        .caption = QStringLiteral("صف خامس"),
        .catalogGrade = 5,
        .skillBase = 0,
        .resultsButton = QStringLiteral("Command13"),
        .resultsCaption = QStringLiteral("نتيجة النصف الاول"),
        .levelWindow = QStringLiteral("Form14"),
        .masteryWindow = QStringLiteral("Form17"),
        .acceptsMasterCode = false,
        .digitBackground = DigitBackground::HiddenLabel,
        .kinds =
            {
                // Reading numbers
                kind<NumberFromWordsFrame>,   // 0
                kind<PlaceValueChoiceFrame>,  // 1
                kind<DigitValueFrame>,        // 2

                // Multiplication and division
                kind<MultiplicationPropertiesFrame>,  // 3
                kind<LongMultiplicationFrame>,        // 4
                kind<DivisionWithRemainderFrame>,     // 5
                kind<MerchantProblemFrame>,           // 6
                kind<DivisionCheckFrame>,             // 7
                kind<QuotientEstimateFrame>,          // 8

                // Circle and symmetry figures
                kind<CircleQuestionFrame>,   // 9
                kind<SymmetryLinesFrame>,    // 10
                kind<SymmetryFiguresFrame>,  // 11

                // Fractions, signed numbers and slope
                kind<FractionKindFrame>,       // 12
                kind<FractionFromWordsFrame>,  // 13
                kind<MixedImproperFrame>,      // 14
                kind<SignedOperationsFrame>,   // 15
                kind<SlopeInterceptFrame>,     // 16
            },
    };
    return config;
}

}  // namespace melvarin
