/*
 * Google Test cases for DataFiles, ClassSlots and MachineSettings, each built on a TestEnvironment
 * over a temporary folder. A TestEnvironment made with false leaves the data files unopened, so a
 * test can first lay raw bytes down with writeFileBytes and then call openDataFiles, whose result
 * is empty on success and otherwise names the failing file. The byte sizes used show class files
 * counted in 1072-byte pupil records and the skill catalog in 136-byte records. One test reruns
 * the test program itself to see how settings respond to a changed environment.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "data/ClassSlots.h"
#include "data/DataFiles.h"
#include "data/MachineSettings.h"
#include "support/TestData.h"

using namespace melvarin;
using melvarin::testing::TestEnvironment;

TEST(OpenDataFiles, CreatesEveryFileEmptyInAnEmptyFolder) {
    TestEnvironment env;
    const QStringList files = QDir(env.dir.path()).entryList(QDir::Files);
    // A fresh folder gets exactly 43 files, every one of them zero bytes long.
    EXPECT_EQ(files.size(), 43);
    for (const QString& f : files) EXPECT_EQ(QFileInfo(env.path(f)).size(), 0) << f.toStdString();
    for (int g = 1; g <= 6; ++g) {
        EXPECT_TRUE(files.contains(DataFiles::classFileName(g, 1)));
        for (int c = 1; c <= 6; ++c) EXPECT_EQ(env.data->classCount(g, c), 0);
    }
    for (const char* name : {"tlab.mdb", "msand.mdb", "مهارات.mdb", "مهارات2.mdb", "مهارات3.mdb",
                             "مهارات4.mdb", "مهارات6.mdb"})
        EXPECT_TRUE(files.contains(QString::fromUtf8(name))) << name;
    for (int g = 2; g <= 6; ++g) EXPECT_EQ(env.data->skillCount(g), 0);
}

TEST(OpenDataFiles, CountsRoundTheQuotientOfOddLengths) {
    struct Row {
        const char* name;
        qint64 bytes;
        int count;
    };
    // Counts are the byte length divided by 1072, rounded half to even: 2*1072+536 is 2.5 records
    // and gives 2, 3*1072+536 is 3.5 and gives 4, and 1072+600 is about 1.56 and gives 2.
    const Row rows[] = {{"three records", 3 * 1072, 3},
                        {"two and a bit", 2 * 1072 + 500, 2},
                        {"two and a half rounds to even", 2 * 1072 + 536, 2},
                        {"three and a half rounds to even", 3 * 1072 + 536, 4},
                        {"more than half", 1 * 1072 + 600, 2}};
    for (const Row& row : rows) {
        TestEnvironment env(false);
        env.writeFileBytes(QStringLiteral("sf52.mdb"), QByteArray(row.bytes, '\0'));
        // 554 bytes is about 4.07 skill records of 136 bytes, which rounds to a grade-5 skill
        // count of 4 in every row.
        env.writeFileBytes(QStringLiteral("مهارات.mdb"), QByteArray(136 * 4 + 10, '\0'));
        ASSERT_FALSE(env.data->openDataFiles().has_value());
        EXPECT_EQ(env.data->classCount(5, 2), row.count) << row.name;
        // File number 52 is the grade-5, class-2 file sf52, so recordCount and classCount must
        // agree.
        EXPECT_EQ(env.data->recordCount(52), row.count) << row.name;
        EXPECT_EQ(env.data->skillCount(5), 4);
    }
}

TEST(RecordAccess, ReadAndWritePastTheEnd) {
    TestEnvironment env;
    env.addPupils(5, 2,
                  {TestEnvironment::pupil({"a"}, "1"), TestEnvironment::pupil({"b"}, "2"),
                   TestEnvironment::pupil({"c"}, "3")});
    EXPECT_EQ(env.data->recordCount(52), 3);
    // A record past the end is nobody's: it is not given as a blank pupil.
    EXPECT_EQ(env.data->readPupil(52, 5), std::nullopt);
    EXPECT_EQ(env.fileBytes("sf52.mdb").size(), 3 * 1072);
    env.data->writePupil(52, 4, TestEnvironment::pupil({"d"}, "4"));
    EXPECT_EQ(env.fileBytes("sf52.mdb").size(), 4 * 1072);
    // Writing record 7 into a four-record file fills records 5 and 6 with zeros, checked as the
    // 2*1072 bytes starting at offset 4*1072.
    env.data->writePupil(52, 7, TestEnvironment::pupil({"g"}, "7"));
    const QByteArray bytes = env.fileBytes("sf52.mdb");
    ASSERT_EQ(bytes.size(), 7 * 1072);
    EXPECT_EQ(bytes.mid(4 * 1072, 2 * 1072), QByteArray(2 * 1072, '\0'));
    EXPECT_EQ(env.data->readPupil(52, 2)->text(0).trimmed(), QStringLiteral("b"));
}

TEST(RecordAccess, PartialLastRecordReadsPaddedWithZeros) {
    TestEnvironment env(false);
    // The file is 1082 bytes, so the second record has only 10 bytes, a 'Z' then nine zeros; it
    // reads back as a full 1072 bytes with the rest zero.
    QByteArray bytes(1072 + 10, '\0');
    bytes[1072] = 'Z';
    env.writeFileBytes(QStringLiteral("sf11.mdb"), bytes);
    ASSERT_FALSE(env.data->openDataFiles().has_value());
    const QByteArray second = env.data->readRaw(11, 2).value();
    ASSERT_EQ(second.size(), 1072);
    EXPECT_EQ(second[0], 'Z');
    EXPECT_EQ(second.mid(10), QByteArray(1062, '\0'));
}

TEST(OpenDataFiles, ReportsAFileThatCannotBeHad) {
    TestEnvironment env(false);
    // A folder where a class file should be cannot be opened as a file.
    ASSERT_TRUE(QDir(env.dir.path()).mkdir(QStringLiteral("sf23.mdb")));
    const auto failed = env.data->openDataFiles();
    ASSERT_TRUE(failed.has_value());
    // openDataFiles stops with the name of the file it could not open.
    EXPECT_EQ(*failed, QStringLiteral("sf23.mdb"));
}

TEST(TodayText, HijriDatePaddedToFourteen) {
    // The text is fourteen characters, year/month/day followed by blanks; splitTodayText reads the
    // three parts back as numbers, dropping leading zeros.
    EXPECT_EQ(hijriTodayText(QDate(2016, 12, 14)), QStringLiteral("1438/03/14    "));
    const HijriParts p = splitTodayText(QStringLiteral("1430/03/07    "));
    EXPECT_EQ(p.day, 7);
    EXPECT_EQ(p.month, 3);
    EXPECT_EQ(p.year, 1430);
}

TEST(TeacherName, FirstItemOrDefault) {
    struct Row {
        const char* name;
        std::optional<QByteArray> content;
        QString expected;
    };
    // A missing or empty file, or one whose only line is blank, gives the default name. Otherwise
    // the name is the first comma-separated item of the first line, decoded from its raw bytes,
    // with quotes keeping a comma inside the item.
    const Row rows[] = {
        {"missing file", std::nullopt, "Corbanet"},
        {"empty file", QByteArray(), "Corbanet"},
        {"name, comma, more", QByteArray("\xD3\xC7\xE1\xE3,other\r\n"), "سالم"},
        {"quoted item with comma", QByteArray("\"Ali, Omar\",x\r\n"), "Ali, Omar"},
        {"blank line only", QByteArray("\r\n"), "Corbanet"},
    };
    for (const Row& row : rows) {
        TestEnvironment env(false);
        if (row.content) env.writeFileBytes(QStringLiteral("ktp.mdb"), *row.content);
        env.data->loadTeacherName();
        EXPECT_EQ(env.data->teacherName(), row.expected) << row.name;
    }
}

TEST(AccessCodes, ComeFromTheMachineSettingsWholeLineByLine) {
    struct Row {
        const char* name;
        QByteArray settings;  // UTF-8, as an administrator writes the file
        QString teacher, master, second, password;
    };
    // The built-in codes, which every row expects for any key the settings file does not override.
    const QString t = QStringLiteral("3619"), m = QStringLiteral("9026"),
                  s2 = QStringLiteral("غضنث"), p = QStringLiteral("3857");
    // A code is the whole value: commas and semicolons stay in it, outer blanks are trimmed, blank
    // values fall back to the built-in code, and keys outside the codes group are ignored.
    const Row rows[] = {
        {"no settings file", {}, t, m, s2, p},
        {"one code set", "[codes]\nteacherCode=7777\n", QStringLiteral("7777"), m, s2, p},
        {"blank keys keep the built-in codes", "[codes]\nmasterCode=\nsecondCode=   \n", t, m, s2,
         p},
        {"a comma is part of the code", "[codes]\nteacherCode=12,34\n", QStringLiteral("12,34"), m,
         s2, p},
        {"a semicolon is part of the code", "[codes]\nmasterCode=12;34\n", t,
         QStringLiteral("12;34"), s2, p},
        {"blanks around a code are no part of it", "[codes]\nteacherCode =  55 66  \n",
         QStringLiteral("55 66"), m, s2, p},
        {"Arabic-Indic digits are the digits a record stores",
         "[codes]\ndefaultPassword=\xD9\xA1\xD9\xA2\xDB\xB3\xDB\xB4\n", t, m, s2,
         QStringLiteral("1234")},
        {"Arabic letters", "[codes]\ndefaultPassword=\xD8\xA8\xD8\xA8\n", t, m, s2,
         QStringLiteral("بب")},
        {"another group's key is not a code", "[notices]\nteacherCode=1111\n", t, m, s2, p},
    };
    for (const Row& row : rows) {
        TestEnvironment env(false);
        if (!row.settings.isEmpty()) env.writeSettings(row.settings);
        env.data->loadAccessCodes();
        const AccessCodes& c = env.data->codes();
        EXPECT_EQ(c.teacherCode, row.teacher) << row.name;
        EXPECT_EQ(c.masterCode, row.master) << row.name;
        EXPECT_EQ(c.secondCode, row.second) << row.name;
        EXPECT_EQ(c.defaultPassword, row.password) << row.name;
    }
}

TEST(AccessCodes, ASettingsFileInTheSharedDataFolderIsIgnored) {
    TestEnvironment env(false);
    // Only the machine settings path is read, never a file of that name in the data folder.
    env.writeFileBytes(QStringLiteral("melvarin.ini"), "[codes]\nteacherCode=1111\n");
    env.data->loadAccessCodes();
    EXPECT_EQ(env.data->codes().teacherCode, QStringLiteral("3619"));
    // Reading the codes leaves the data folder as it was.
    EXPECT_EQ(QDir(env.dir.path()).entryList(QDir::Files), QStringList({"melvarin.ini"}));
}

TEST(AccessCodes, TheSystemWideFileIsTheMachinesSettingsFolder) {
    // Where the administrator keeps it; pupils' machines cannot write there.
    EXPECT_EQ(MachineSettings::systemPath(), QStringLiteral("/etc/xdg/melvarin.ini"));
}

TEST(AccessCodes, TheSystemWideFileStaysPutWhateverTheEnvironmentSays) {
    const char* kChild = "MELVARIN_XDG_CHILD";
    // The marker variable is set only in the environment given to the rerun, so the child takes
    // this branch and returns, and the rerun never starts another.
    if (qEnvironmentVariableIsSet(kChild)) {
        // In a program started with XDG_CONFIG_DIRS naming folders that hold a settings file.
        EXPECT_EQ(MachineSettings::systemPath(), QStringLiteral("/etc/xdg/melvarin.ini"));
        TestEnvironment env(false);
        DataFiles data(env.dir.path());
        EXPECT_EQ(data.settingsPath(), QStringLiteral("/etc/xdg/melvarin.ini"));
        data.loadAccessCodes();
        // Both XDG folders hold a file that sets teacherCode to 1111, so the code read must not be
        // that one.
        EXPECT_NE(data.codes().teacherCode, QStringLiteral("1111"));
        return;
    }
    // The toolkit settles its settings folders once in a program's life, so the environment a
    // desktop session sets is given to a program of its own: this one again, running this test.
    QTemporaryDir first, second;
    for (const QTemporaryDir* dir : {&first, &second}) {
        QFile f(dir->filePath(QStringLiteral("melvarin.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[codes]\nteacherCode=1111\n");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Two folders, joined with a colon as XDG_CONFIG_DIRS lists them, each hold a settings file
    // the child must ignore.
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), first.path() + ":" + second.path());
    environment.insert(QLatin1String(kChild), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=AccessCodes."
                                "TheSystemWideFileStaysPutWhateverTheEnvironmentSays")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // An exit code of 0 alone would also follow a filter that matched no test, so the output must
    // report one test passed.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST(ClassSlots, LoadsWholeRecordsIntoSlots) {
    TestEnvironment env;
    // The blank middle part of the name is left out and the joined name is padded to 40
    // characters; the 45-letter name below is cut to 40.
    PupilRecord a = TestEnvironment::pupil({"first", "   ", "family"}, "1");
    a.setStat(2, Stat::Right, 3);
    a.setStat(2, Stat::Wrong, 5);
    // A negative right count leaves that skill's correct flag at 0, as checked below, while counts
    // of 3 and 5 set both flags to 1.
    a.setStat(3, Stat::Right, -2);
    a.setCurrentSkill(12);
    env.addPupils(5, 1, {a, TestEnvironment::pupil({QString(45, QLatin1Char('n'))}, "2")});
    // A trailing partial record is not read.
    QFile f(env.path("sf51.mdb"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray(500, 'x'));
    f.close();

    ClassSlots table;
    ASSERT_EQ(table.load(*env.data, QStringLiteral("5"), QStringLiteral("1")), ClassLoad::Loaded);
    EXPECT_EQ(table.count(), 2);
    EXPECT_EQ(table.pupilNames[0], QStringLiteral("first family").leftJustified(40));
    EXPECT_EQ(table.pupilNames[1], QString(40, QLatin1Char('n')));
    EXPECT_EQ(table.correctFlags[0][2], 1);
    EXPECT_EQ(table.wrongFlags[0][2], 1);
    EXPECT_EQ(table.correctCounts[0][2], 3);
    EXPECT_EQ(table.wrongCounts[0][2], 5);
    EXPECT_EQ(table.correctFlags[0][3], 0);
    EXPECT_EQ(table.inTestSkill(0), 12);
    EXPECT_EQ(table.pupilRecordNumbers[1], 2);
    EXPECT_TRUE(table.isEmpty(2));

    // A refused load (no class chosen, or a class the lists cannot name) empties every slot.
    for (const char* cls : {"", "0", "7", "2.5"}) {
        // Each refused load works on a copy of the loaded table, so every class text is checked
        // against full slots.
        ClassSlots again = table;
        EXPECT_EQ(again.load(*env.data, QStringLiteral("5"), QString::fromLatin1(cls)),
                  ClassLoad::NoClass)
            << cls;
        EXPECT_EQ(again.count(), 0) << cls;
        EXPECT_TRUE(again.pupilNames[0].isEmpty()) << cls;
    }
}

TEST(ClassSlots, StopsAtFiftyOneAndForgetsAnEarlierClass) {
    TestEnvironment env;
    QList<PupilRecord> many;
    // The 53 pupils of class 3-3 load as 51, the slot limit; the one-pupil class loaded next
    // leaves the second slot empty rather than keeping the earlier class.
    for (int i = 0; i < 53; ++i) many.append(TestEnvironment::pupil({QString::number(i)}, "p"));
    env.addPupils(3, 3, many);
    env.addPupils(3, 4, {TestEnvironment::pupil({"x"}, "p")});
    ClassSlots table;
    ASSERT_EQ(table.load(*env.data, 3, 3), ClassLoad::Loaded);
    EXPECT_EQ(table.count(), 51);
    ASSERT_EQ(table.load(*env.data, 3, 4), ClassLoad::Loaded);
    EXPECT_EQ(table.count(), 1);
    EXPECT_TRUE(table.pupilNames[1].isEmpty());
}

TEST(RecordAccess, WholeRecordsOfAFileAtOnce) {
    TestEnvironment env;
    QByteArray bytes;
    // The bytes follow i*7 mod 251, so a misplaced or dropped byte would change the comparison.
    for (int i = 0; i < 2 * 1072 + 500; ++i) bytes.append(char(i * 7 % 251));
    env.writeFileBytes(QStringLiteral("sf23.mdb"), bytes);
    // The trailing partial record is left out.
    EXPECT_EQ(env.data->readWholeRecords(FileNo::classFile(2, 3), kPupilSlots),
              bytes.left(2 * 1072));
    // An open but empty class file gives an empty array, unlike the unopened file number 99, which
    // gives nothing.
    EXPECT_EQ(env.data->readWholeRecords(FileNo::classFile(2, 4), kPupilSlots), QByteArray());
    // A file that is not open cannot be read: that is said, not given as an empty class.
    EXPECT_EQ(env.data->readWholeRecords(99, kPupilSlots), std::nullopt);
    TestEnvironment closed(false);
    ClassSlots table;
    // With the files unopened, ClassSlots::load reports Unreadable rather than an empty class.
    EXPECT_EQ(table.load(*closed.data, 2, 3), ClassLoad::Unreadable);
}
