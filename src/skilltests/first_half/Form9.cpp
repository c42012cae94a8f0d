#include "skilltests/first_half/Form9.h"

#include "skilltests/first_half/MerchantProblemFrame.h"
#include "skilltests/first_half/MultiplicationFrames.h"

namespace melvarin {

const SkillTestConfig& form9Config() {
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
        .kinds =
            {
                // Reading numbers
                {},  // 0
                {},  // 1
                {},  // 2

                // Multiplication and division
                kind<MultiplicationPropertiesFrame>,  // 3
                kind<LongMultiplicationFrame>,        // 4
                kind<DivisionWithRemainderFrame>,     // 5
                kind<MerchantProblemFrame>,           // 6
                kind<DivisionCheckFrame>,             // 7
                kind<QuotientEstimateFrame>,          // 8

                // Circle and symmetry figures
                {},  // 9
                {},  // 10
                {},  // 11

                // Fractions, signed numbers and slope
                {},  // 12
                {},  // 13
                {},  // 14
                {},  // 15
                {},  // 16
            },
    };
    return config;
}

}  // namespace melvarin
