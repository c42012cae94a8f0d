/*
 * Tests ClassSlots::load, which fills a fixed table of pupil slots from the records of one grade
 * and class held in a TestEnvironment. Each test writes records, loads them, and checks the slot
 * arrays: one-based record numbers, names padded to 40 characters, right and wrong counts with
 * their flags, and the in-test skill marker. The cases cover how many whole records are read, how
 * raw name fields are joined, and that every load, including a refused one, clears what the table
 * held before.
 */
#include <gtest/gtest.h>

#include "data/ClassSlots.h"
#include "data/Cp1256.h"
#include "support/TestData.h"

using namespace melvarin;
using melvarin::testing::TestEnvironment;

namespace {

// A name part as raw field bytes, so a test can put zero bytes where it likes.
QByteArray field(const QByteArray& bytes) {
    // Pads the bytes with zeros to a 40-byte field; every part these tests pass is at most 40
    // bytes.
    return bytes + QByteArray(40 - bytes.size(), '\0');
}

// Part j goes into the j-th name field, so an empty list leaves every name field as the record
// starts.
PupilRecord rawNamed(const QList<QByteArray>& parts) {
    PupilRecord r;
    for (int j = 0; j < parts.size(); ++j) r.setRawAt(PupilRecord::textOffset(j), field(parts[j]));
    return r;
}

// A slot keeps its name padded with spaces to 40 characters, so an empty expected name compares as
// 40 spaces.
QString padded(const QString& name) {
    return name.leftJustified(40, QLatin1Char(' '));
}

// Adds bytes after the whole records already written, leaving a partial record at the end of the
// file.
void appendBytes(const TestEnvironment& env, const QString& file, const QByteArray& bytes) {
    env.writeFileBytes(file, env.fileBytes(file) + bytes);
}

}  // namespace

TEST(ClassSlotsLoad, FillsOneSlotPerWholeRecordUpToFiftyOne) {
    struct Row {
        const char* name;
        int records;
        int trailingBytes;
        int filled;
    };
    // The table holds at most 51 slots, so 53 records fill 51. The 500-byte and 1071-byte tails
    // are each shorter than a whole record and add no slot.
    const Row rows[] = {
        {"three records", 3, 0, 3},       {"a trailing partial record is not read", 2, 500, 2},
        {"an empty file", 0, 0, 0},       {"only a partial record", 0, 1071, 0},
        {"fifty-one records", 51, 0, 51}, {"more than fifty-one records", 53, 0, 51},
    };
    for (const Row& row : rows) {
        TestEnvironment env;
        QList<PupilRecord> pupils;
        for (int i = 1; i <= row.records; ++i)
            pupils.append(TestEnvironment::pupil({QString::number(i)}, "p"));
        env.addPupils(5, 1, pupils);
        // With zero trailing bytes this appends nothing and the file holds only whole records.
        appendBytes(env, QStringLiteral("sf51.mdb"), QByteArray(row.trailingBytes, 'x'));

        ClassSlots table;
        ASSERT_EQ(table.load(*env.data, QStringLiteral("5"), QStringLiteral("1")),
                  ClassLoad::Loaded)
            << row.name;
        EXPECT_EQ(table.count(), row.filled) << row.name;
        for (int s = 0; s < ClassSlots::Slots; ++s) {
            const bool filled = s < row.filled;
            // Slot s holds record number s + 1 and pupil s + 1's name, which is its number;
            // unfilled slots hold 0 and an empty string.
            EXPECT_EQ(table.pupilRecordNumbers[s], filled ? s + 1 : 0) << row.name << " slot " << s;
            EXPECT_EQ(table.pupilNames[s], filled ? padded(QString::number(s + 1)) : QString())
                << row.name << " slot " << s;
        }
    }
}

TEST(ClassSlotsLoad, JoinsNamePartsUpToTheirFirstZeroByte) {
    struct Row {
        const char* name;
        QList<QByteArray> parts;
        QString expected;
    };
    const QByteArray first = encodeCp1256(QStringLiteral("محمد"));
    const QByteArray family = encodeCp1256(QStringLiteral("العتيبي"));
    // Trailing blanks of a part are dropped and one space joins parts, so a blank-only or
    // zero-byte part adds nothing. Leading and inner blanks stay. Example: 30 a's, a space and 14
    // b's make 45 characters, cut to 30 a's, a space and 9 b's.
    const Row rows[] = {
        {"first name, blanks, family name, never written",
         {first, QByteArray(40, ' '), family, {}},
         QStringLiteral("محمد العتيبي")},
        {"a part ends at its first zero byte",
         {first + '\0' + "junk", family},
         QStringLiteral("محمد العتيبي")},
        {"a part of zero bytes adds nothing",
         {{}, first, QByteArray(40, '\0'), family},
         QStringLiteral("محمد العتيبي")},
        {"blanks inside a part stay", {"Ali  Hasan", "Omar"}, QStringLiteral("Ali  Hasan Omar")},
        {"a part starting with blanks keeps them", {"Ali", "  Omar"}, QStringLiteral("Ali   Omar")},
        {"other blank characters are not trimmed", {"Ali\t"}, QStringLiteral("Ali\t")},
        {"a joined name of 45 characters keeps its first 40",
         {QByteArray(30, 'a'), QByteArray(14, 'b')},
         QString(30, QLatin1Char('a')) + QLatin1Char(' ') + QString(9, QLatin1Char('b'))},
        {"no part written", {}, QString()},
    };
    for (const Row& row : rows) {
        TestEnvironment env;
        // Here grade and class are passed as numbers, where the first test passes strings.
        env.addPupils(2, 3, {rawNamed(row.parts)});
        ClassSlots table;
        ASSERT_EQ(table.load(*env.data, 2, 3), ClassLoad::Loaded) << row.name;
        EXPECT_EQ(table.pupilNames[0], padded(row.expected)) << row.name;
        EXPECT_EQ(table.pupilRecordNumbers[0], 1) << row.name;
    }
}

TEST(ClassSlotsLoad, CopiesCountsFlagsAndTheInTestMarker) {
    TestEnvironment env;
    PupilRecord p = TestEnvironment::pupil({"a"}, "p");
    p.setStat(2, Stat::Right, 3);
    p.setStat(2, Stat::Wrong, 5);
    p.setStat(4, Stat::Wrong, 1);
    // A negative count is copied as it is but sets no flag. With the 32767 case, this shows a flag
    // is 1 only when its count is above zero.
    p.setStat(7, Stat::Right, -2);
    p.setStat(39, Stat::Right, 32767);
    // Seconds go to neither count, so skill 2 still reads 3 right and 5 wrong.
    p.setStat(2, Stat::Seconds, 99);
    p.setCurrentSkill(12);
    env.addPupils(5, 1, {p});

    ClassSlots table;
    ASSERT_EQ(table.load(*env.data, 5, 1), ClassLoad::Loaded);
    struct Cell {
        int skill;
        int right, wrong, rightFlag, wrongFlag;
    };
    const Cell cells[] = {
        {2, 3, 5, 1, 1}, {4, 0, 1, 0, 1}, {7, -2, 0, 0, 0}, {39, 32767, 0, 1, 0}, {0, 0, 0, 0, 0},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(table.correctCounts[0][c.skill], c.right) << c.skill;
        EXPECT_EQ(table.wrongCounts[0][c.skill], c.wrong) << c.skill;
        EXPECT_EQ(table.correctFlags[0][c.skill], c.rightFlag) << c.skill;
        EXPECT_EQ(table.wrongFlags[0][c.skill], c.wrongFlag) << c.skill;
    }
    EXPECT_EQ(table.inTestSkill(0), 12);
    // Index 40 lies past the last skill set here (39) and reads zero.
    EXPECT_EQ(table.wrongFlags[0][40], 0);
    EXPECT_EQ(table.correctCounts[0][40], 0);

    // The test window's exit clears the marker; the next load sees it.
    p.setCurrentSkill(0);
    // The changed record is written back and the same table object is loaded again, so the marker
    // comes from the file and not from what the table held.
    env.data->writePupil(51, 1, p);
    ASSERT_EQ(table.load(*env.data, 5, 1), ClassLoad::Loaded);
    EXPECT_EQ(table.inTestSkill(0), 0);
}

TEST(ClassSlotsLoad, EveryLoadForgetsWhatWasThere) {
    TestEnvironment env;
    QList<PupilRecord> forty, thirty;
    for (int i = 0; i < 40; ++i) {
        PupilRecord p = TestEnvironment::pupil({"x"}, "p");
        p.setStat(0, Stat::Right, 1);
        forty.append(p);
        if (i < 30) thirty.append(TestEnvironment::pupil({"y"}, "p"));
    }
    env.addPupils(4, 1, forty);
    env.addPupils(4, 2, thirty);

    ClassSlots table;
    ASSERT_EQ(table.load(*env.data, 4, 1), ClassLoad::Loaded);
    ASSERT_EQ(table.load(*env.data, 4, 2), ClassLoad::Loaded);
    EXPECT_EQ(table.count(), 30);
    for (int s = 30; s < 40; ++s) {
        EXPECT_TRUE(table.isEmpty(s)) << s;
        EXPECT_TRUE(table.pupilNames[s].isEmpty()) << s;
        EXPECT_EQ(table.correctFlags[s][0], 0) << s;
    }
    // Slot 0 now holds a class-2 pupil with no right answers, so the flag from class 1 is gone.
    EXPECT_EQ(table.correctFlags[0][0], 0);

    struct Refusal {
        const char* grade;
        const char* cls;
    };
    // Empty, zero, negative and non-integer values and a class with no pupils added are each
    // refused.
    const Refusal refusals[] = {{"4", ""},  {"", "1"},    {"4", "0"}, {"0", "1"},
                                {"4", "7"}, {"4", "2.5"}, {"-4", "1"}};
    for (const Refusal& r : refusals) {
        ClassSlots refused;
        // A filled class is loaded first, so the checks below show that a refused load empties the
        // table.
        ASSERT_EQ(refused.load(*env.data, 4, 1), ClassLoad::Loaded);
        EXPECT_EQ(refused.load(*env.data, QString::fromLatin1(r.grade), QString::fromLatin1(r.cls)),
                  ClassLoad::NoClass)
            << r.grade << "/" << r.cls;
        EXPECT_EQ(refused.count(), 0) << r.grade << "/" << r.cls;
        EXPECT_EQ(refused.correctFlags[0][0], 0) << r.grade << "/" << r.cls;
    }
}
