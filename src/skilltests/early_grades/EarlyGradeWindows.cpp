#include "skilltests/early_grades/EarlyGradeWindows.h"

#include <optional>
#include <utility>

#include "skilltests/early_grades/DivisibilityFrames.h"
#include "skilltests/early_grades/PointLineDistance.h"
#include "skilltests/early_grades/ProductGrid.h"
#include "skilltests/early_grades/SubtractionCheck.h"
#include "skilltests/first_half/MultiplicationFrames.h"
#include "skilltests/first_half/NumberReadingFrames.h"
#include "skilltests/first_half/PerpendicularStatements.h"
#include "skilltests/second_half/DecimalFrames.h"

namespace melvarin {

// These windows ask on whole numbers. Several of their kinds are the grade-5 kinds with
// other numbers; every check reads a typed answer, and every number it works from, as the
// leading number of its text, which for the numbers a question shows is the number it was
// drawn as: a check that works from a question's kept numbers and one that reads them back
// from the labels agree.

namespace {

// The place-value frame of a row of `places` digits, the green one from the tens up; the
// options in two columns, one for each place of the row.
PlaceValueLayout placeValueLayout(int places) {
    const std::vector<PlaceOption> options = {
        {0, 5040, 1080, 0, 1080, QStringLiteral("احاد")},
        {3, 5040, 1680, 3, 1080, QStringLiteral("احاد الالوف")},
        {6, 5040, 2160, 10, 1080, QStringLiteral("ملايين")},
        {5, 3360, 1080, 5, 1620, QStringLiteral("ميئات الالوف")},
        {1, 3360, 1560, 1, 1620, QStringLiteral("عشرات")},
        {2, 3360, 2040, 2, 1620, QStringLiteral("ميئات")},
        {4, 3360, 2520, 4, 1620, QStringLiteral("عشرات الالوف")},
    };
    PlaceValueLayout layout{.shape = {places, double(places - 1), 1},
                            .unitsLeft = 9120,
                            .buttonRect = {7080, 2040, 2175, 855},
                            .options = {}};
    for (const PlaceOption& option : options)
        if (option.place < places) layout.options.push_back(option);
    return layout;
}
// Grade 4 asks on seven digits; grades 2 and 3 carry the frame with six, the millions left
// out.
const PlaceValueLayout kSevenPlaces = placeValueLayout(7);
const PlaceValueLayout kSixPlaces = placeValueLayout(6);

// A number of five to seven digits in words: floor(r × 9989999 + 10000).
const WordsFrameLayout kFiveToSevenDigitsInWords{.draw = [](Random& random) {
    return generateNumberFromWords(random, {9989999, 10000});
}};

// Six digits, the green one from the tens to the hundred thousands.
const DigitValueLayout kSixDigits{.shape = {6, 5, 1}};

// Numbers of five to seven digits: r × 9989999 + 10000, rounded half to even.
constexpr NumberKind kOrderWholeNumbers{"f7", "Command7", {9989999, 10000, false}};

// Grades 2 and 3 carry the rounding frame with the rows to the nearest ten, hundred and
// thousand; grade 4 asks a fourth, to the nearest million.
const std::vector<RoundingRow> kTensToThousandsRounding = {
    {"Label10", u"قرب العدد لاقرب عشره", 0, 100, 9999, 1, -1},
    {"Label2_0", u"قرب العدد لاقرب ميئه", 1, 100, 9999, 1, -2},
    {"Label3_0", u"قرب العدد لاقرب الف", 2, 100, 9999, 1, -3},
};
const std::vector<RoundingRow> kWholeRounding = [] {
    std::vector<RoundingRow> rows = kTensToThousandsRounding;
    rows.push_back({"Label3_18", u"قرب العدد لاقرب مليون", 4, 1000000, 9999999, 1, -6});
    return rows;
}();
const RoundingKind kRoundWholeNumbers{"f1", "Command2", kWholeRounding};
const RoundingKind kRoundTensToThousands{"f1", "Command2", kTensToThousandsRounding};

// The sums of each grade: r × span + low, rounded half to even.
constexpr NumberRange kGrade4Sums{999999, 10000, false};
constexpr NumberKind kGrade4SumAndDifference{"f6", "Command6", kGrade4Sums};
constexpr NumberKind kGrade2SumAndDifference{"f6", "Command6", {89, 10, false}};
constexpr NumberKind kGrade3SumAndDifference{"f6", "Command6", {899, 100, false}};

constexpr ProductGridKind kTimesTable{"f11",       "",
                                      "aa11",      "Te11",
                                      "Sh11",      {9, 10, 11, 12, 13, 14, 15, 16},
                                      "Command14", {1, 1, 1, 1, 1, 1, 1, 1}};
constexpr ProductGridKind kTimesTens{"F10",       "Frame1",
                                     "aa",        "Te",
                                     "Sh",        {8, 1, 2, 3, 4, 5, 6, 7},
                                     "Command12", {10, 10, 10, 100, 100, 100, 1000, 1000}};

// A three-digit number times a two-digit one, the second shuffle's place kept inside it.
constexpr LongMultiplicationKind kGrade4Multiplication{"F12",
                                                       "Label33",
                                                       "Label2_17",
                                                       "Label3_17",
                                                       "Te1_3",
                                                       "Command16",
                                                       {{100, 999}, {10, 99, 88}, true}};
// A three-digit number divided by a one-digit one; the divisor's place stays in 2..9.
constexpr DivisionNumbers kThreeDigitsByOne{{2, 9, 7}, {100, 999}};
constexpr DivisionKind kGrade4Division{"F13",   "Label44",   "a_11",           "Label46",
                                       "a_12",  "Label47",   "te3_0",          "Label45",
                                       "te3_1", "Command18", kThreeDigitsByOne};
constexpr DivisionCheckKind kGrade4DivisionCheck{
    "f14",
    "af7",
    {"Label40", "Label42", "Label43", "Label36", "Label41", "Label37", "Label39", "Label34",
     "Label35", "Label38"},
    "Command17",
    kThreeDigitsByOne};

// What sets one early-grade window apart: its catalog, its level window and its own copies
// of three frames of the grade-4 window.
struct EarlyGrade {
    const char* name;
    int catalogGrade;
    const char* levelWindow;
    KindFactory placeValue;  // F5
    KindFactory rounding;    // f1
    KindFactory sums;        // f6
    // The position that asks the sums, the only one that asks anything: every other frame is
    // carried and never shown. Unset in the grade-4 window, where each frame asks at its own
    // position.
    std::optional<int> sumsAloneAt;
    bool divisibilityRows;  // carries f15
};

constexpr int kGrade4SumsPosition = 6;

// The question frames of the grade-4 window by position, with a grade's own copies.
std::vector<KindFactory> grade4Frames(const EarlyGrade& grade) {
    return {
        // Place value, reading, ordering and rounding
        grade.placeValue,                                           // 0
        kindWith<NumberFromWordsFrame, kFiveToSevenDigitsInWords>,  // 1
        kindWith<OrderNumbersFrame, kOrderWholeNumbers>,            // 2
        grade.rounding,                                             // 3
        kindWith<SubtractionCheckFrame, kGrade4Sums>,               // 4
        {},                                                         // 5
        grade.sums,                                                 // 6, kGrade4SumsPosition
        kind<PerpendicularStatementsFrame>,                         // 7
        kindWith<DigitValueFrame, kSixDigits>,                      // 8

        // Times tables, written multiplication and division
        kindWith<ProductGridFrame, kTimesTable>,                   // 9
        kindWith<ProductGridFrame, kTimesTens>,                    // 10
        kindWith<LongMultiplicationFrame, kGrade4Multiplication>,  // 11
        kindWith<DivisionWithRemainderFrame, kGrade4Division>,     // 12
        kindWith<DivisionCheckFrame, kGrade4DivisionCheck>,        // 13
    };
}

// The window of a grade: grade 4's caption and mastery window for every one of them.
SkillTestConfig earlyGradeWindow(const EarlyGrade& grade) {
    std::vector<KindFactory> kinds = grade4Frames(grade);
    std::vector<KindFactory> unshown;
    if (grade.sumsAloneAt) {
        for (int p = 0; p < int(kinds.size()); ++p)
            if (p != kGrade4SumsPosition && kinds[p]) unshown.push_back(kinds[p]);
        kinds.assign(*grade.sumsAloneAt + 1, {});
        kinds.back() = grade.sums;
    }
    unshown.push_back(kind<PointLineDistanceFrame>);
    std::vector<FrameFactory> idle;
    if (grade.divisibilityRows) idle.push_back(makeDivisibilityRowsFrame);
    idle.push_back(makeDivisibilityProductFrame);

    return SkillTestConfig{
        .name = QLatin1String(grade.name),
        .caption = QStringLiteral("صف رابع"),
        .catalogGrade = grade.catalogGrade,
        .skillBase = 0,
        .resultsButton = QStringLiteral("Command15"),
        .resultsCaption = QStringLiteral("نتيجة النصف الاول"),
        .levelWindow = QLatin1String(grade.levelWindow),
        .masteryWindow = QStringLiteral("Form18"),
        .acceptsMasterCode = false,
        .shuffleBounds = ShuffleBounds::Long,
        .digitBackground = DigitBackground::HiddenLabel,
        .kinds = std::move(kinds),
        .unshownKinds = std::move(unshown),
        .idleFrames = std::move(idle),
    };
}

// Grades 2 and 3 ask only the sums, at position 7, and carry the other frames of grade 4
// with F5 of six places, f1 of three rows and no f15.
EarlyGrade sumsOnlyGrade(const char* name, int catalogGrade, const char* levelWindow,
                         KindFactory sums) {
    return {
        .name = name,
        .catalogGrade = catalogGrade,
        .levelWindow = levelWindow,
        .placeValue = kindWith<PlaceValueChoiceFrame, kSixPlaces>,
        .rounding = kindWith<RoundNumbersFrame, kRoundTensToThousands>,
        .sums = std::move(sums),
        .sumsAloneAt = 7,
        .divisibilityRows = false,
    };
}

}  // namespace

const SkillTestConfig& form3Config() {
    static const SkillTestConfig config = earlyGradeWindow({
        .name = "Form3",
        .catalogGrade = 4,
        .levelWindow = "Form13",
        .placeValue = kindWith<PlaceValueChoiceFrame, kSevenPlaces>,
        .rounding = kindWith<RoundNumbersFrame, kRoundWholeNumbers>,
        .sums = kindWith<SumAndDifferenceFrame, kGrade4SumAndDifference>,
        .sumsAloneAt = std::nullopt,
        .divisibilityRows = true,
    });
    return config;
}

const SkillTestConfig& form31Config() {
    static const SkillTestConfig config = earlyGradeWindow(sumsOnlyGrade(
        "Form31", 2, "Form34", kindWith<SumAndDifferenceFrame, kGrade2SumAndDifference>));
    return config;
}

const SkillTestConfig& form35Config() {
    static const SkillTestConfig config = earlyGradeWindow(sumsOnlyGrade(
        "Form35", 3, "Form38", kindWith<SumAndDifferenceFrame, kGrade3SumAndDifference>));
    return config;
}

}  // namespace melvarin
