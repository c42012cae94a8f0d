/*
 * Tests buildMasteryLists, masteredCount and masteryFooter. These sort a class's pupils into
 * kMasteryLists lists by how many skills of a CountedRange they answered rightly, and write beside
 * each pupil the missed skill numbers or a fixed text. Tables are built directly in memory by
 * classOf, without loading files.
 */
#include <gtest/gtest.h>

#include "ProgressFixtures.h"
#include "progress/ProgressTables.h"

using namespace melvarin;
using melvarin::testing::numbersDown;
using melvarin::testing::skillRange;

namespace {

// Ranges are inclusive skill indexes: {0, 16} counts 17 skills, {0, 17} 18, {17, 39} 23 and {18,
// 39} 22.
const CountedRange kFirstHalf{0, 16};
const CountedRange kGrade4FirstHalf{0, 17};
const CountedRange kGrade5SecondHalf{17, 39};
const CountedRange kGrade4SecondHalf{18, 39};

// A class held in memory: pupil p gets a right answer in each skill index listed for it.
ClassSlots classOf(const QList<QList<int>>& mastered) {
    ClassSlots table;
    // Only correctFlags are set, so a skill counts as mastered here by its right-answer flag
    // alone.
    for (int p = 0; p < mastered.size(); ++p) {
        table.pupilRecordNumbers[p] = p + 1;
        table.pupilNames[p] = QStringLiteral("pupil %1").arg(p + 1).leftJustified(40);
        for (int k : mastered[p]) table.correctFlags[p][k] = 1;
    }
    return table;
}

}  // namespace

// List 0 holds a pupil with none, list 1 one to eight, list 2 nine up to one short of the range,
// list 3 all. Example: 16 of 17 gives list 2 and 17 of 17 list 3.
TEST(MasteryLists, SortsPupilsByMasteredCountAtTheBoundaries) {
    struct Row {
        const char* name;
        QList<int> mastered;
        CountedRange counted;
        int list;
    };
    // Nobody drops out of the lists, and only a pupil with every counted skill stands in the
    // top list, however many skills the range counts.
    const Row rows[] = {
        {"none", {}, kFirstHalf, 0},
        {"right answers only outside the range", {17, 20, 39}, kFirstHalf, 0},
        {"one", {5}, kFirstHalf, 1},
        {"eight", skillRange(0, 7), kFirstHalf, 1},
        {"nine", skillRange(0, 8), kFirstHalf, 2},
        {"sixteen", skillRange(0, 15), kFirstHalf, 2},
        {"seventeen", skillRange(0, 16), kFirstHalf, 3},
        {"seventeen of eighteen", skillRange(0, 16), kGrade4FirstHalf, 2},
        {"all eighteen", skillRange(0, 17), kGrade4FirstHalf, 3},
        {"one of a second half", {30}, kGrade5SecondHalf, 1},
        {"eight of a second half", skillRange(17, 24), kGrade5SecondHalf, 1},
        {"nine of a second half", skillRange(17, 25), kGrade5SecondHalf, 2},
        {"eighteen of twenty-three", skillRange(17, 34), kGrade5SecondHalf, 2},
        {"twenty-two of twenty-three", skillRange(18, 39), kGrade5SecondHalf, 2},
        {"all twenty-three", skillRange(17, 39), kGrade5SecondHalf, 3},
        {"twenty-one of twenty-two", skillRange(18, 38), kGrade4SecondHalf, 2},
        {"all twenty-two", skillRange(18, 39), kGrade4SecondHalf, 3},
    };
    for (const Row& row : rows) {
        // Each row builds a class of one pupil, in slot 0.
        const ClassSlots table = classOf({row.mastered});
        const MasteryLists lists = buildMasteryLists(table, row.counted);
        for (int k = 0; k < kMasteryLists; ++k)
            EXPECT_EQ(lists[k].size(), k == row.list ? 1 : 0) << row.name << " list " << k;
    }
}

TEST(MasteryLists, KeepsRecordOrderAndWritesTheTextBeside) {
    QList<QList<int>> mastered = {
        skillRange(0, 16),  // slot 0: all seventeen
        {},                 // slot 1: none
        skillRange(0, 16),  // slot 2: all but 3, 7 and 12, removed below
        {0},                // slot 3
        skillRange(0, 16),  // slot 4
    };
    // Skill numbers are one-based, so numbers 3, 7 and 12 are indexes 2, 6 and 11. That leaves 14
    // of 17 mastered, in list 2.
    for (int skill : {3, 7, 12}) mastered[2].removeAll(skill - 1);
    ClassSlots table = classOf(mastered);
    // A skill answered wrongly only is not mastered.
    table.correctFlags[3][0] = 0;
    table.wrongFlags[3][0] = 1;
    table.correctFlags[3][1] = 1;

    const MasteryLists lists = buildMasteryLists(table, kFirstHalf);
    ASSERT_EQ(lists[0].size(), 1);
    EXPECT_EQ(lists[0][0].slot, 1);
    EXPECT_EQ(lists[0][0].beside, QStringLiteral("لم يتقن ولامهاره"));
    EXPECT_EQ(lists[0][0].name, table.pupilNames[1]);
    ASSERT_EQ(lists[1].size(), 1);
    EXPECT_EQ(lists[1][0].slot, 3);
    // The missed numbers run downward from 17 to 3, then 1, skipping 2, the one mastered.
    EXPECT_EQ(lists[1][0].beside, numbersDown(17, 3) + QStringLiteral("1 ,"));
    ASSERT_EQ(lists[2].size(), 1);
    EXPECT_EQ(lists[2][0].slot, 2);
    EXPECT_EQ(lists[2][0].beside, QStringLiteral("12 ,7 ,3 ,"));
    // Within a list, pupils stay in slot order, so slot 0 comes before slot 4.
    ASSERT_EQ(lists[3].size(), 2);
    EXPECT_EQ(lists[3][0].slot, 0);
    EXPECT_EQ(lists[3][1].slot, 4);
    EXPECT_EQ(lists[3][1].beside, QStringLiteral("اتقن الجميع"));
}

TEST(MasteryLists, SecondHalfMissedNumbersReachPastTheLabels) {
    // Indexes 17 to 28 are mastered and 29 to 39 are missed. They are written as index + 1, 40
    // down to 30, not counted from the range's start.
    const ClassSlots table = classOf({skillRange(17, 28)});
    EXPECT_EQ(masteredCount(table, 0, kGrade5SecondHalf), 12);
    const MasteryLists lists = buildMasteryLists(table, kGrade5SecondHalf);
    ASSERT_EQ(lists[2].size(), 1);
    EXPECT_EQ(lists[2][0].beside, numbersDown(40, 30));
}

TEST(MasteryLists, FootersNameTheCountsEachListHolds) {
    struct Row {
        int counted;
        const char* footers[kMasteryLists];
    };
    // Each footer joins a list's mastered counts with '-'. List 2 runs from 9 to one below the
    // counted total, and list 3 is the total.
    const Row rows[] = {
        {17, {"0", "1-2-3-4-5-6-7-8", "9-10-11-12-13-14-15-16", "17"}},
        {18, {"0", "1-2-3-4-5-6-7-8", "9-10-11-12-13-14-15-16-17", "18"}},
        {22, {"0", "1-2-3-4-5-6-7-8", "9-10-11-12-13-14-15-16-17-18-19-20-21", "22"}},
        {23, {"0", "1-2-3-4-5-6-7-8", "9-10-11-12-13-14-15-16-17-18-19-20-21-22", "23"}},
    };
    for (const Row& row : rows)
        for (int k = 0; k < kMasteryLists; ++k)
            EXPECT_EQ(masteryFooter(k, row.counted), QLatin1String(row.footers[k]))
                << row.counted << " list " << k;
}
