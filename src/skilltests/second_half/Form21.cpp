/*
 * Sets up the grade-5 second-half test: catalogue grade 5 under the same caption text as Form19,
 * skill base 17, and links to Form14 and Form22. It lists twelve kinds: five fraction and
 * mixed-number frames, then the angle, drawing-steps and decimal frames. It accepts master codes
 * and sets digitBackground to CountLabel. DecimalPlaceValueFrame reads a setting of that name from
 * its context when it resets its digit boxes.
 */
#include "skilltests/second_half/Form21.h"

#include "skilltests/second_half/AngleQuestions.h"
#include "skilltests/second_half/DecimalFrames.h"
#include "skilltests/second_half/DrawingSteps.h"
#include "skilltests/second_half/FractionFrames.h"

namespace melvarin {

// Built once on the first call. Kind 6 is the DrawingSteps frame and kinds 7 to 11 are the
// DecimalFrames classes.
const SkillTestConfig& form21Config() {
    static const SkillTestConfig config{
        .name = QStringLiteral("Form21"),
        .caption = QStringLiteral("صف رابع"),
        .catalogGrade = 5,
        .skillBase = 17,
        .resultsButton = QStringLiteral("Command15"),
        .resultsCaption = QStringLiteral("نتيجة النصف الثاني"),
        .levelWindow = QStringLiteral("Form14"),
        .masteryWindow = QStringLiteral("Form22"),
        .acceptsMasterCode = true,
        .digitBackground = DigitBackground::CountLabel,
        .kinds =
            {
                // Fractions and mixed numbers
                kind<MultiplyFractionsFrame>,           // 0
                kind<DivideFractionsFrame>,             // 1
                kind<FractionOfFractionFrame>,          // 2
                kind<MixedNumbersMultiplyDivideFrame>,  // 3
                kind<MixedNumberWordProblemsFrame>,     // 4

                // Angles, drawing steps and decimals
                kind<AngleMeasureFrame>,       // 5
                kind<DrawingStepsFrame>,       // 6
                kind<DecimalFromWordsFrame>,   // 7
                kind<DecimalPlaceValueFrame>,  // 8
                kind<OrderNumbersFrame>,       // 9
                kind<RoundNumbersFrame>,       // 10
                kind<SumAndDifferenceFrame>,   // 11
            },
    };
    return config;
}

}  // namespace melvarin
