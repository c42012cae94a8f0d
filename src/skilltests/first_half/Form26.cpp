#include "skilltests/first_half/Form26.h"

#include "skilltests/first_half/CircleQuestionFrame.h"
#include "skilltests/first_half/DivisorsFrame.h"
#include "skilltests/first_half/FirstHalfFractionFrames.h"
#include "skilltests/first_half/Grade6Questions.h"
#include "skilltests/first_half/MerchantProblemFrame.h"
#include "skilltests/first_half/MultiplicationFrames.h"
#include "skilltests/first_half/NumberReadingFrames.h"
#include "skilltests/first_half/PerpendicularStatements.h"
#include "skilltests/first_half/SymmetryFrames.h"

namespace melvarin {

namespace {

// Position 0: the grade-5 words frame f3, asking for the value of a power.
QuestionFrame* powerFromWords(QWidget* parent) {
    WordsFrameLayout layout;
    layout.instructionText = QStringLiteral("احسب ناتج القوى");
    layout.draw = generatePowerFromWords;
    return new NumberFromWordsFrame(parent, layout);
}

// Position 1: numbers of eleven and twelve digits, their words across the whole frame.
QuestionFrame* longNumberFromWords(QWidget* parent) {
    WordsFrameLayout layout;
    layout.frame = QStringLiteral("F4");
    layout.instruction = QStringLiteral("Label13");
    layout.words = QStringLiteral("a_5");
    layout.wordsRect = {210, 960, 11700, 1600};
    layout.answerBox = QStringLiteral("Te5");
    layout.answerRect = {6240, 2880, 3870, 495};
    layout.button = QStringLiteral("Command1");
    layout.buttonRect = {4200, 2820, 1695, 615};
    layout.draw = [](Random& random) { return generateNumberFromWords(random, kGrade6NumberDraw); };
    return new NumberFromWordsFrame(parent, layout);
}

// Position 2: twelve digits, the coloured one up to the hundred billions.
QuestionFrame* longDigitValue(QWidget* parent) {
    DigitValueLayout layout;
    layout.shape = kGrade6DigitRow;
    layout.frame = QStringLiteral("F14");
    layout.instruction = QStringLiteral("Label51");
    layout.digits = QStringLiteral("aa6");
    layout.firstDigit = 0;
    layout.unitsLeft = 10800;
    layout.answerBox = QStringLiteral("tte6");
    layout.button = QStringLiteral("Command18");
    return new DigitValueFrame(parent, layout);
}

// The perpendicular-lines statements, carried in Frame1 with a button that does nothing.
QuestionFrame* idleStatements(QWidget* parent) {
    return new PerpendicularStatementsFrame(
        parent, {QStringLiteral("Frame1"), QStringLiteral("Command14"), false});
}

}  // namespace

const SkillTestConfig& form26Config() {
    static const SkillTestConfig config{
        .name = QStringLiteral("Form26"),
        // The same title as the grade-5 window: the grade shows in the skills listed, not in
        // the title.
        .caption = QStringLiteral("صف خامس"),
        .catalogGrade = 6,
        .skillBase = 0,
        .resultsButton = QStringLiteral("Command13"),
        .resultsCaption = QStringLiteral("نتيجة النصف الاول"),
        .levelWindow = QStringLiteral("Form27"),
        .masteryWindow = QStringLiteral("Form28"),
        .acceptsMasterCode = false,
        .digitBackground = DigitBackground::HiddenLabel,
        .kinds =
            {
                powerFromWords,       // 0
                longNumberFromWords,  // 1
                longDigitValue,       // 2
                kind<DivisorsFrame>,  // 3
            },
        // The grade-5 window's frames, built by the same code, that no position here asks.
        .unshownKinds =
            {
                kind<LongMultiplicationFrame>,        // f1
                kind<DivisionWithRemainderFrame>,     // f2
                kind<PlaceValueChoiceFrame>,          // F5
                kind<MultiplicationPropertiesFrame>,  // f6
                kind<MerchantProblemFrame>,           // F7
                kind<QuotientEstimateFrame>,          // f9
                kind<CircleQuestionFrame>,            // f10
                kind<SymmetryLinesFrame>,             // F11
                kind<SymmetryFiguresFrame>,           // F12
                kind<FractionKindFrame>,              // f13
                kind<MixedImproperFrame>,             // f15
                idleStatements,                       // Frame1
            },
    };
    return config;
}

}  // namespace melvarin
