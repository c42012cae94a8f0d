/*
 * Tests the login window's hidden maintenance buttons. Command3 exports each class file into a
 * 776-byte old record format, Command1 writes the record number into the second and fourth name
 * parts, and every button does nothing while hidden. pupilWithAnswers builds records whose
 * exported fields all differ, and oldRecordOf computes the expected old record from a PupilRecord
 * by offset. ExportFixture writes class files before start-up so the start-up counts include them,
 * and clickShown shows a button before clicking it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QtEndian>

#include "LoginFixture.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {
// A pupil whose every exported field differs from record to record, with answers on both
// sides of the last exported skill (29).
PupilRecord pupilWithAnswers(int seed) {
    // The record number is 100 + seed and the password "55"; the name parts are a word and the
    // seed.
    PupilRecord p =
        TestEnvironment::pupil({QStringLiteral("طالب"), QString::number(seed)}, "55", 100 + seed);
    // Skills 0 to 40 reach past skill 29, the last exported, so the cut is visible. The stat value
    // is seed * 1000 + k * 10 + j; seed 1, skill 29, j 0 gives 1290.
    for (int k = 0; k <= 40; ++k) {
        for (int j = 0; j < 3; ++j) p.setStat(k, j, seed * 1000 + k * 10 + j);
        p.setAnswerDate(k, k % 30 + 1, k % 12 + 1, 1430 + seed);
    }
    // Bytes at 4 + 40 * 8 = 324 lie inside the ten texts (4 to 403) that are copied byte for byte.
    p.setRawAt(4 + 40 * 8, QByteArray("\x01\x00\x02", 3));
    // Offsets 896 to 1071 are 176 bytes up to the record's end; none of them is exported.
    p.setRawAt(896, QByteArray(176, '\x11'));  // the spare grids
    return p;
}

// The 776-byte old record of a pupil, laid out by offset: number, the ten texts byte for
// byte, right/wrong/seconds and the answer dates of skills 0 to 29; slot 30 stays zero.
QByteArray oldRecordOf(const PupilRecord& p) {
    // Zero-filled, so slot 30 of each table and anything not set below stays zero.
    QByteArray o(776, '\0');
    qToLittleEndian<qint32>(p.recNumber(), o.data());
    // Bytes 4 to 403 are the ten 40-byte texts, copied whole.
    o.replace(4, 400, p.bytes().mid(4, 400));
    for (int k = 0; k < 30; ++k) {
        for (int j = 0; j < 3; ++j)
            qToLittleEndian<qint16>(qint16(p.stat(k, j)), o.data() + 404 + 2 * (k + 31 * j));
        // Days take 31 slots from 590, months from 652 and the third field from 714; 714 + 62 =
        // 776 fills the record.
        qToLittleEndian<qint16>(qint16(p.answerDay(k)), o.data() + 590 + 2 * k);
        qToLittleEndian<qint16>(qint16(p.answerMonth(k)), o.data() + 652 + 2 * k);
        qToLittleEndian<qint16>(qint16(p.answerYear(k)), o.data() + 714 + 2 * k);
    }
    return o;
}

// The buttons are never shown, and act only when shown: a test that asks what one does shows it
// first and clicks it.
void clickShown(QPushButton* button) {
    // A hidden button ignores clicks, so it is shown first; the window must be shown for the child
    // to become visible.
    button->show();
    button->click();
}

QByteArray classBytes(const QList<PupilRecord>& pupils) {
    QByteArray bytes;
    // A class file is its records end to end.
    for (const PupilRecord& p : pupils) bytes += p.bytes();
    return bytes;
}

// Class files written before start-up, so the start-up counts see them.
struct ExportFixture {
    ExportFixture(const QList<std::pair<QString, QByteArray>>& files) : env(false) {
        // The files are written before openDataFiles, and the test expects it to return no value.
        for (const auto& [name, bytes] : files) env.writeFileBytes(name, bytes);
        EXPECT_FALSE(env.data->openDataFiles().has_value());
        // Shown so that clickShown can make a child button visible.
        window.show();
    }
    void exportOld() { clickShown(window.findChild<QPushButton*>("Command3")); }

    TestEnvironment env;
    LoginWindow window;
};
}  // namespace

TEST(ExportOldFormat, WritesAClassOfThreeAsOldRecords) {
    const QList<PupilRecord> pupils = {pupilWithAnswers(1), pupilWithAnswers(2),
                                       pupilWithAnswers(3)};
    ExportFixture f({{"sf41.mdb", classBytes(pupils)}});
    // Appended after start-up: not part of this run's export.
    f.env.addPupils(4, 1, {pupilWithAnswers(4)});
    f.exportOld();

    EXPECT_TRUE(f.env.fake.messages.isEmpty());
    EXPECT_EQ(f.env.fileBytes("asf41.mdb"),
              oldRecordOf(pupils[0]) + oldRecordOf(pupils[1]) + oldRecordOf(pupils[2]));
    const QByteArray first = f.env.fileBytes("asf41.mdb").left(776);
    // Skill 29 is exported, skill 30 and above are not.
    EXPECT_EQ(qFromLittleEndian<qint16>(first.constData() + 404 + 2 * 29), 1290);
    EXPECT_EQ(qFromLittleEndian<qint16>(first.constData() + 404 + 2 * 30), 0);
    // The other old-format files exist after the export and hold nothing.
    for (const char* empty : {"asf42.mdb", "asf51.mdb", "asf52.mdb"}) {
        EXPECT_TRUE(QFileInfo::exists(f.env.path(empty))) << empty;
        EXPECT_EQ(f.env.fileBytes(empty).size(), 0) << empty;
    }
}

TEST(ExportOldFormat, OverwritesFromRecordOneAndKeepsTheRest) {
    QList<PupilRecord> pupils;
    for (int i = 1; i <= 6; ++i) pupils.append(pupilWithAnswers(i));
    // Ten old records of 0xAB; the export overwrites the first six and leaves bytes from 6 * 776 =
    // 4656 untouched, without cutting the file.
    const QByteArray earlier(10 * 776, '\xAB');
    ExportFixture f({{"sf52.mdb", classBytes(pupils)}, {"asf52.mdb", earlier}});
    f.exportOld();

    QByteArray expected;
    for (const PupilRecord& p : pupils) expected += oldRecordOf(p);
    expected += earlier.mid(6 * 776);
    EXPECT_EQ(f.env.fileBytes("asf52.mdb"), expected);
}

TEST(ExportOldFormat, ASecondExportReusesTheOpenFiles) {
    const QList<PupilRecord> pupils = {pupilWithAnswers(1), pupilWithAnswers(2)};
    ExportFixture f({{"sf42.mdb", classBytes(pupils)}});
    f.exportOld();
    PupilRecord changed = pupils[1];
    changed.setStat(0, Stat::Right, 7);
    // Pupil 2 of file 42 is rewritten between exports, and the second export must carry the
    // change.
    f.env.data->writePupil(42, 2, changed);
    f.exportOld();

    EXPECT_TRUE(f.env.fake.messages.isEmpty());
    EXPECT_TRUE(f.env.data->isOpen(142));
    EXPECT_EQ(f.env.fileBytes("asf42.mdb"), oldRecordOf(pupils[0]) + oldRecordOf(changed));
}

TEST(ExportOldFormat, AnOldFormatFileThatCannotBeHadIsNamedAndTheProgramEnds) {
    ExportFixture f({{"sf41.mdb", classBytes({pupilWithAnswers(1)})}});
    // A folder named asf42.mdb cannot be opened as a file, so the export names it and ends the
    // program once (endCount 1).
    ASSERT_TRUE(QDir(f.env.dir.path()).mkdir("asf42.mdb"));
    f.exportOld();
    EXPECT_EQ(
        f.env.fake.messages,
        QStringList({"تعذر فتح ملف البيانات \"asf42.mdb\" او انشاؤه، ولا يمكن تشغيل البرنامج"}));
    EXPECT_EQ(f.env.fake.endCount, 1);
    // asf41.mdb stays empty: nothing was exported into it before the failure.
    EXPECT_EQ(f.env.fileBytes("asf41.mdb").size(), 0);
}

TEST(MarkNameParts, MarksTheSecondAndFourthPartsWithTheRecordNumber) {
    LoginFixture f;
    f.env.addPupils(2, 5,
                    {TestEnvironment::pupil({"سعد", "x", "علي", "y"}, "1"),
                     TestEnvironment::pupil({"فهد"}, "2")});
    const QByteArray before = f.env.fileBytes("sf25.mdb");
    f.choose(2, 5);
    clickShown(f.child<QPushButton>("Command1"));

    EXPECT_EQ(f.env.fake.messages, QStringList({"تم الارسال"}));
    QByteArray expected = before;
    for (int r = 1; r <= 2; ++r) {
        // For r = 1: "= 1 =" is 5 bytes plus 35 spaces, 40 in all.
        const QByteArray mark =
            QByteArray("= ") + QByteArray::number(r) + " =" + QByteArray(35, ' ');
        // The second part sits at offset 44 of each record, and the fourth at 124; records start
        // at (r - 1) * 1072.
        expected.replace((r - 1) * 1072 + 44, 40, mark);
        expected.replace((r - 1) * 1072 + 124, 40, mark);
    }
    EXPECT_EQ(f.env.fileBytes("sf25.mdb"), expected);
    // fullName joins the parts with spaces, so each mark appears as "= 1 =".
    EXPECT_EQ(f.env.data->readPupil(25, 1)->fullName(), QStringLiteral("سعد = 1 = علي = 1 ="));
}

TEST(MarkNameParts, LeavesADamagedFilesTrailingPartAlone) {
    LoginFixture f;
    f.env.addPupils(2, 5, {TestEnvironment::pupil({"سعد"}, "1")});
    // 700 stray bytes exceed half a record, which would round the count up to 2; only record 1 may
    // be marked, and the tail kept as it was.
    const QByteArray tail(700, 'x');
    f.env.writeFileBytes("sf25.mdb", f.env.fileBytes("sf25.mdb") + tail);
    f.choose(2, 5);
    clickShown(f.child<QPushButton>("Command1"));
    const QByteArray after = f.env.fileBytes("sf25.mdb");
    ASSERT_EQ(after.size(), 1072 + tail.size());
    EXPECT_EQ(after.mid(1072), tail);
    // The pupil's second and fourth parts were empty, so only the marks show beside "سعد".
    EXPECT_EQ(f.env.data->readPupil(25, 1)->fullName(), QStringLiteral("سعد = 1 = = 1 ="));
}

TEST(MarkNameParts, DoesNothingWithoutGradeAndClass) {
    LoginFixture f;
    f.env.addPupils(2, 5, {TestEnvironment::pupil({"سعد"}, "1")});
    const QByteArray before = f.env.fileBytes("sf25.mdb");
    // Only a grade is chosen, so Command1 has no class to mark and says nothing.
    chooseEntry(f.child<QComboBox>("c"), 1);
    clickShown(f.child<QPushButton>("Command1"));
    EXPECT_TRUE(f.env.fake.messages.isEmpty());
    EXPECT_EQ(f.env.fileBytes("sf25.mdb"), before);
}

// The buttons stay hidden, and a hidden one does nothing even when an assistive tool presses it
// through the accessibility tree (an animated click, landing a tenth of a second later): no
// window, no message, no file written. Shown, each does its work.
TEST(MaintenanceButtons, StayHiddenAndActOnlyWhenShown) {
    struct Row {
        const char* button;
        QStringList modals;
        QStringList messages;
    };
    // Command3, the export, opens no window and shows no message when it works.
    const Row rows[] = {{"Command1", {}, {"تم الارسال"}},
                        {"Command2", {"Form2"}, {}},
                        {"Command3", {}, {}},
                        {"Command4", {"Form15"}, {}},
                        {"Command5", {"Form12"}, {}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        LoginFixture f;
        // Grade 4, class 1 is sf41.mdb; the four name parts give Command1 something to mark.
        f.env.addPupils(4, 1, {TestEnvironment::pupil({"سعد", "x", "علي", "y"}, "1")});
        f.choose(4, 1);
        const QDir folder(f.env.dir.path());
        const QStringList files = folder.entryList(QDir::Files);
        const QByteArray before = f.env.fileBytes("sf41.mdb");
        QPushButton* button = f.child<QPushButton>(row.button);
        EXPECT_FALSE(button->isVisible());
        EXPECT_EQ(button->text(), row.button);

        // While hidden, an accessibility press must open no window, show no message, write nothing
        // and create no file.
        pressThroughAccessibility(button);
        EXPECT_EQ(f.env.fake.modalWindows, QStringList());
        EXPECT_EQ(f.env.fake.messages, QStringList());
        EXPECT_EQ(f.env.fileBytes("sf41.mdb"), before);
        EXPECT_EQ(folder.entryList(QDir::Files), files);

        clickShown(button);
        EXPECT_EQ(f.env.fake.modalWindows, row.modals);
        EXPECT_EQ(f.env.fake.messages, row.messages);
        // The login window stays open after each button does its work.
        EXPECT_TRUE(f.window.isVisible());
    }
}
