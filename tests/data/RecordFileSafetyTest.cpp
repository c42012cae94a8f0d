#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <cstdio>

#include "data/DataFiles.h"
#include "support/FaultInjection.h"
#include "support/Fixtures.h"
#include "support/TestData.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

constexpr int kRecord = 1072;

// Record `rec` of a file's bytes, straight from the disk.
QByteArray recordOf(const QByteArray& file, int rec) {
    return file.mid(kRecord * (rec - 1), kRecord);
}

// A record of a given byte value everywhere, so any change to it shows.
QByteArray filled(char byte) {
    return QByteArray(kRecord, byte);
}

}  // namespace

TEST(RecordFile, AFailedReadGivesNoRecordAndChangesNothing) {
    struct Row {
        const char* name;
        const char* mode;
    };
    const Row rows[] = {{"I/O error", "eio"}, {"file ends inside the record", "eof"}};
    for (const Row& row : rows) {
        TestEnvironment env;
        env.writeFileBytes("sf52.mdb", filled('a') + filled('b'));
        bool changed = false;
        {
            InjectedFault fault("sf52.mdb", "read", 0, row.mode);
            EXPECT_FALSE(env.data->readPupil(52, 2).has_value()) << row.name;
            EXPECT_FALSE(env.data->readWholeRecords(52, kPupilSlots).has_value()) << row.name;
            EXPECT_EQ(env.data->changePupil(52, 2, [&](PupilRecord&) { changed = true; }),
                      RecordStatus::ReadFailed)
                << row.name;
        }
        EXPECT_FALSE(changed) << row.name;
        EXPECT_EQ(env.fileBytes("sf52.mdb"), filled('a') + filled('b')) << row.name;
    }
}

TEST(RecordFile, OnlyTheMissingPartOfATrailingRecordReadsAsZeros) {
    TestEnvironment env;
    env.writeFileBytes("sf52.mdb", filled('a') + QByteArray(600, 'x'));
    // A record wholly past the end is nobody's, not a record of zeros.
    EXPECT_EQ(env.data->readRaw(52, 3), std::nullopt);
    // The damaged tail reads as what is there, then zeros where the file ends.
    EXPECT_EQ(env.data->readRaw(52, 2), QByteArray(600, 'x') + QByteArray(kRecord - 600, '\0'));
    EXPECT_EQ(env.fileBytes("sf52.mdb").size(), kRecord + 600);
}

TEST(RecordFile, AWriteCountsAsDoneOnlyOnceItIsOnTheDisk) {
    struct Row {
        const char* name;
        const char* op;
        const char* mode;
    };
    const Row rows[] = {
        {"write error", "write", "eio"},
        {"disk full", "write", "enospc"},
        {"sync to the disk fails", "sync", "eio"},
    };
    for (const Row& row : rows) {
        TestEnvironment env;
        env.writeFileBytes("sf52.mdb", filled('a'));
        InjectedFault fault("sf52.mdb", row.op, 0, row.mode);
        EXPECT_EQ(env.data->writeRaw(52, 1, filled('c')), RecordStatus::WriteFailed) << row.name;
        EXPECT_EQ(env.data->changePupil(52, 1, [](PupilRecord& r) { r.setRecNumber(7); }),
                  RecordStatus::WriteFailed)
            << row.name;
    }
}

TEST(RecordFile, EveryWriteIsSyncedToTheDiskUnderTheRecordsLock) {
    TestEnvironment env;
    env.writeFileBytes("sf52.mdb", filled('a'));
    FileTrace trace("sf52.mdb");
    ASSERT_EQ(env.data->writeRaw(52, 1, filled('b')), RecordStatus::Done);
    // The bytes it replaces are read first, to be put back should the write fail.
    EXPECT_EQ(trace.calls(), "LRWSU");
    trace.clear();
    ASSERT_EQ(env.data->changePupil(52, 1, [](PupilRecord& r) { r.setRecNumber(7); }),
              RecordStatus::Done);
    EXPECT_EQ(trace.calls(), "LRWSU");
    trace.clear();
    ASSERT_EQ(env.data->append<PupilRecord>(52, [](int) { return PupilRecord(); }),
              RecordStatus::Done);
    EXPECT_EQ(trace.calls(), "LWSU");
}

TEST(RecordFile, AFileReplacedUnderARunningCopyIsOpenedAgain) {
    struct Row {
        const char* name;
        bool restoreCopy;  // a backup put in its place; otherwise the file is deleted
    };
    const Row rows[] = {{"backup restored over it", true}, {"deleted", false}};
    for (const Row& row : rows) {
        TestEnvironment env;
        env.writeFileBytes("sf52.mdb", filled('a') + filled('a'));
        ASSERT_TRUE(env.data->readPupil(52, 2).has_value());
        if (row.restoreCopy) {
            // A restore writes the backup beside the file and renames it into place.
            env.writeFileBytes("backup", filled('b') + filled('b'));
            ASSERT_EQ(std::rename(QFile::encodeName(env.path("backup")).constData(),
                                  QFile::encodeName(env.path("sf52.mdb")).constData()),
                      0)
                << row.name;
        } else {
            ASSERT_TRUE(QFile::remove(env.path("sf52.mdb")));
        }
        const RecordStatus status =
            env.data->changePupil(52, 2, [](PupilRecord& r) { r.setRecNumber(9); });
        if (!row.restoreCopy) {
            // The new, empty file holds no record 2 to change: none is made up of zeros.
            EXPECT_EQ(status, RecordStatus::ReadFailed);
            EXPECT_EQ(env.fileBytes("sf52.mdb"), QByteArray()) << row.name;
            EXPECT_EQ(env.data->wholeRecordCount(52), 0) << row.name;
            continue;
        }
        ASSERT_EQ(status, RecordStatus::Done) << row.name;
        const QByteArray file = env.fileBytes("sf52.mdb");
        ASSERT_EQ(file.size(), 2 * kRecord) << row.name;
        EXPECT_EQ(i32At(recordOf(file, 2), 0), 9) << row.name;
        const char kept = row.restoreCopy ? 'b' : '\0';
        EXPECT_EQ(recordOf(file, 1), QByteArray(kRecord, kept)) << row.name;
        EXPECT_EQ(recordOf(file, 2).mid(4), QByteArray(kRecord - 4, kept)) << row.name;
        EXPECT_EQ(env.data->wholeRecordCount(52), 2) << row.name;
    }
}

namespace {

// Runs copies of the program side by side on one data folder; each prints how many of its
// actions it was told were saved. Bounded in time: a copy that hangs fails the test.
// `together`: each copy first says "ready" and waits; all are let go once all are ready.
QList<int> runCopies(const QList<QStringList>& argLists, bool together = false) {
    std::vector<std::unique_ptr<QProcess>> copies;
    for (const QStringList& args : argLists) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(MELVARIN_RECORD_WORKER), args);
        EXPECT_TRUE(p->waitForStarted(10000));
        copies.push_back(std::move(p));
    }
    if (together) {
        for (auto& p : copies) {
            while (!p->canReadLine() && p->waitForReadyRead(120000)) {
            }
            EXPECT_EQ(p->readLine().trimmed(), "ready");
        }
        for (auto& p : copies) p->write("go\n");
    }
    QList<int> saved;
    for (auto& p : copies) {
        const bool finished = p->waitForFinished(120000);
        EXPECT_TRUE(finished) << "a copy did not finish in time";
        if (!finished) p->kill();
        EXPECT_EQ(p->exitCode(), 0);
        saved.append(p->readAllStandardOutput().trimmed().toInt());
    }
    return saved;
}

}  // namespace

TEST(TwoCopies, TheSamePupilAnsweringOnTwoMachinesLosesNoAnswer) {
    TestEnvironment env;
    env.addSkills(5, numberedTexts(QStringLiteral("مهارة %1"), 3));
    env.addPupils(5, 1, {TestEnvironment::pupil({QStringLiteral("سعد")}, "1234")});
    constexpr int kAnswers = 2000;  // each copy: right and wrong by turns
    const QStringList args = {"answers", env.dir.path(), "5", "1", QString::number(kAnswers)};
    QElapsedTimer clock;
    clock.start();
    const QList<int> saved = runCopies({args, args});
    const QByteArray record = recordOf(env.fileBytes("sf51.mdb"), 1);
    const int right = i16At(record, 404), wrong = i16At(record, 404 + 2 * 41);
    std::printf(
        "two copies, one pupil: %d answers told saved, %d right + %d wrong on file, %lld ms\n",
        saved.value(0) + saved.value(1), right, wrong, qint64(clock.elapsed()));
    EXPECT_EQ(saved, QList<int>({kAnswers, kAnswers}));
    EXPECT_EQ(right, kAnswers);
    EXPECT_EQ(wrong, kAnswers);
}

TEST(TwoCopies, TwoTeachersAddingPupilsToOneClassLoseNone) {
    TestEnvironment env;
    constexpr int kEach = 25;  // two copies fill 50 of the class's 51 places
    for (int cls = 1; cls <= 3; ++cls) {
        const QString c = QString::number(cls);
        const QList<int> saved =
            runCopies({{"append", env.dir.path(), "4", c, QString::number(kEach), "أ"},
                       {"append", env.dir.path(), "4", c, QString::number(kEach), "ب"}});
        EXPECT_EQ(saved, QList<int>({kEach, kEach}));
        const QString file = DataFiles::classFileName(4, cls);
        ASSERT_EQ(env.fileBytes(file).size(), 2 * kEach * kRecord) << cls;
        QSet<QString> names;
        for (int r = 1; r <= 2 * kEach; ++r) {
            names.insert(env.data->pupilName(FileNo::classFile(4, cls), r));
            EXPECT_EQ(i32At(recordOf(env.fileBytes(file), r), 0), r) << cls << " " << r;
        }
        for (const char* tag : {"أ", "ب"})
            for (int i = 1; i <= kEach; ++i)
                EXPECT_TRUE(names.contains(
                    QStringLiteral("%1 %2 بن علي").arg(QString::fromUtf8(tag)).arg(i)))
                    << cls << " " << tag << " " << i;
    }
}

TEST(TwoCopies, TwoTeachersAddingSkillsToOneCatalogLoseNone) {
    TestEnvironment env;
    constexpr int kEach = 20;  // two copies fill the catalog's 40 places
    const int file = DataFiles::catalogFileNumber(4);
    // Both windows are open, each having counted an empty catalog, before either saves.
    const QList<int> saved =
        runCopies({{"skills", env.dir.path(), "4", QString::number(kEach), "أ"},
                   {"skills", env.dir.path(), "4", QString::number(kEach), "ب"}},
                  true);
    EXPECT_EQ(saved, QList<int>({kEach, kEach}));
    const QByteArray bytes = env.fileBytes(DataFiles::catalogFileName(4));
    ASSERT_EQ(bytes.size(), 2 * kEach * 136);
    QSet<QString> wordings;
    for (int r = 1; r <= 2 * kEach; ++r) {
        wordings.insert(env.data->skillText(file, r).trimmed());
        EXPECT_EQ(i32At(bytes.mid(136 * (r - 1), 136), 0), r) << r;
    }
    for (const char* tag : {"أ", "ب"})
        for (int i = 1; i <= kEach; ++i)
            EXPECT_TRUE(
                wordings.contains(QStringLiteral("%1 %2").arg(QString::fromUtf8(tag)).arg(i)))
                << tag << " " << i;
}
