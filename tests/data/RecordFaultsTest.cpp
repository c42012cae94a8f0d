// What a record file holds after a write, a sync, an fstat or a lock fails, after a second
// process cuts the file short, and when a link stands where a record file should be.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <functional>

#include "data/ClassSlots.h"
#include "data/DataFiles.h"
#include "support/FaultInjection.h"
#include "support/Fixtures.h"
#include "support/TestData.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// Bytes per pupil record. Record r starts at offset 1072 * (r - 1), so the two-record test file is
// 2144 bytes long.
constexpr int kRecord = 1072;

// A record of one byte repeated, so any byte that changes shows in a comparison.
QByteArray filled(char byte, int length = kRecord) {
    return QByteArray(length, byte);
}

// A file's bytes, outside the data folder as well.
QByteArray bytesOf(const QString& path) {
    // A file that cannot be opened reads as empty, the same as a file of no bytes.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// POSIX symlink returns 0 on success. The paths go through encodeName to get the file system's
// byte encoding.
bool makeLink(const QString& target, const QString& link) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
           0;
}

// One write of each kind to sf52.mdb, which holds two records of 'a' and 'b', and the file it
// leaves when it is done.
struct Action {
    const char* name;
    // The write under test, given the data files and returning the status it reports.
    std::function<RecordStatus(DataFiles&)> run;
    // The whole file expected once the write succeeds.
    QByteArray done;
};

// Writing record 4 of a two-record file is expected to leave record 3 as 1072 zero bytes, and an
// append adds one record after the last.
QList<Action> actions() {
    const QByteArray before = filled('a') + filled('b');
    QByteArray changed = before;
    // setRecNumber(7) is expected to store 7 as a little-endian 32-bit value in the first four
    // bytes of record 2, at offset 1072.
    changed.replace(kRecord, 4, QByteArray("\x07\0\0\0", 4));
    return {
        {"change of record 2",
         [](DataFiles& d) {
             return d.changePupil(52, 2, [](PupilRecord& r) { r.setRecNumber(7); });
         },
         changed},
        {"write over record 1", [](DataFiles& d) { return d.writeRaw(52, 1, filled('c')); },
         filled('c') + filled('b')},
        {"write past the end", [](DataFiles& d) { return d.writeRaw(52, 4, filled('c')); },
         before + filled('\0') + filled('c')},
        {"append", [](DataFiles& d) { return d.appendRaw(52, [](int) { return filled('c'); }); },
         before + filled('c')},
    };
}

}  // namespace

// Every action meets every write fault, each pair in a fresh environment that starts from the same
// two records. The failed try must report WriteFailed and leave the old bytes. The retry must then
// give exactly the done bytes, so nothing of the failed try stays behind, such as a doubled
// append.
TEST(RecordRollback, AFailedWriteOrSyncPutsTheOldBytesBack) {
    QList<WriteFault> faults = writeFaults();
    faults.append({"the disk is full", "write", "enospc", 1});
    for (const Action& action : actions()) {
        for (const WriteFault& fault : faults) {
            TestEnvironment env;
            const QByteArray before = filled('a') + filled('b');
            env.writeFileBytes("sf52.mdb", before);
            RecordStatus status;
            {
                // The inner block limits the fault to the first try; the retry runs after the
                // block closes.
                InjectedFault injected("sf52.mdb", fault);
                status = action.run(*env.data);
            }
            EXPECT_EQ(status, RecordStatus::WriteFailed) << action.name << ", " << fault.name;
            EXPECT_EQ(env.fileBytes("sf52.mdb"), before) << action.name << ", " << fault.name;
            // Tried again, the change is made once.
            EXPECT_EQ(action.run(*env.data), RecordStatus::Done) << action.name;
            EXPECT_EQ(env.fileBytes("sf52.mdb"), action.done) << action.name << ", " << fault.name;
        }
    }
}

// The name bytes lie in the record's first half. The two-byte fields that setAnswerDate zeroes, at
// 650, 732 and 814, lie past 536, which is half of 1072. A write cut at half a record therefore
// leaves them old, and halfChanged models that.
TEST(RecordRollback, WhatCannotBePutBackIsToldAsTheFileHoldsIt) {
    TestEnvironment env;
    const QByteArray before = filled('a') + filled('b');
    // A change in both halves of the record: a name part and a date.
    const auto change = [](PupilRecord& r) {
        r.setText(0, QString(40, QLatin1Char('z')));
        r.setAnswerDate(0, 0, 0, 0);
    };
    QByteArray changed = before;
    changed.replace(PupilRecord::textOffset(0), 40, QByteArray(40, 'z'));
    QByteArray halfChanged = changed;
    changed.replace(650, 2, QByteArray(2, '\0'));
    changed.replace(732, 2, QByteArray(2, '\0'));
    changed.replace(814, 2, QByteArray(2, '\0'));
    // held receives the record as the file holds it after each change, so the caller can tell what
    // is really on the disk.
    std::optional<PupilRecord> held;
    {
        // The sync fails and so does the write that would put the old bytes back: the file
        // holds the change, unconfirmed.
        env.writeFileBytes("sf52.mdb", before);
        InjectedFault fault("sf52.mdb", "sync,write", 1);
        // Here the sync fails and so does the write that would restore the old bytes, and the test
        // expects the new bytes to stay in the file.
        EXPECT_EQ(env.data->changePupil(52, 1, change, &held), RecordStatus::Unconfirmed);
    }
    EXPECT_EQ(env.fileBytes("sf52.mdb"), changed);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->bytes(), changed.left(kRecord));
    {
        // Half the record written, then the disk full for good: the file holds the first
        // half of the new record and the second half of the old one, and says so.
        env.writeFileBytes("sf52.mdb", before);
        InjectedFault fault("sf52.mdb", "write", 0, "short");
        // The half-record write leaves the file mixed, and held must match that mix byte for byte.
        EXPECT_EQ(env.data->changePupil(52, 1, change, &held), RecordStatus::Unrestored);
    }
    EXPECT_EQ(env.fileBytes("sf52.mdb"), halfChanged);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->bytes(), halfChanged.left(kRecord));
}

// With fstat failing, every read and count gives nullopt and every write reports ReadFailed before
// calling its callback. So asked stays false and the file is untouched.
TEST(RecordFile, AFileWhoseLengthCannotBeHadIsNeitherReadNorWritten) {
    TestEnvironment env;
    const QByteArray before = filled('a') + filled('b');
    env.writeFileBytes("sf52.mdb", before);
    bool asked = false;
    {
        InjectedFault fault("sf52.mdb", "fstat");
        EXPECT_EQ(env.data->readRaw(52, 1), std::nullopt);
        EXPECT_EQ(env.data->readWholeRecords(52, kPupilSlots), std::nullopt);
        EXPECT_EQ(env.data->recordCount(52), std::nullopt);
        EXPECT_EQ(env.data->wholeRecordCount(52), std::nullopt);
        EXPECT_EQ(env.data->changePupil(52, 1, [&](PupilRecord&) { asked = true; }),
                  RecordStatus::ReadFailed);
        EXPECT_EQ(env.data->writeRaw(52, 1, filled('c')), RecordStatus::ReadFailed);
        EXPECT_EQ(env.data->appendRaw(52,
                                      [&](int) {
                                          asked = true;
                                          return filled('c');
                                      }),
                  RecordStatus::ReadFailed);
    }
    EXPECT_FALSE(asked);
    EXPECT_EQ(env.fileBytes("sf52.mdb"), before);
}

// cp writes into the existing file and cuts it to the one backup record in place, so the file
// shrinks under the open data files. Records 2 and 3 then lie past the end: neither is read or
// changed, and the file keeps the backup's bytes.
TEST(RecordFile, ARecordCutOffByABackupCopiedOverTheFileIsNotWrittenBack) {
    TestEnvironment env;
    env.writeFileBytes("sf52.mdb", filled('a') + filled('b') + filled('c'));
    env.writeFileBytes("backup", filled('x'));
    // The backup is copied over the open class file by another program, as a teacher would.
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {env.path("backup"), env.path("sf52.mdb")}),
              0);
    bool asked = false;
    EXPECT_EQ(env.data->changePupil(52, 3, [&](PupilRecord&) { asked = true; }),
              RecordStatus::ReadFailed);
    EXPECT_EQ(env.data->readPupil(52, 2), std::nullopt);
    EXPECT_FALSE(asked);
    EXPECT_EQ(env.fileBytes("sf52.mdb"), filled('x'));
}

TEST(RecordFile, ALinkInPlaceOfARecordFileIsRefused) {
    TestEnvironment env;
    QTemporaryDir outside;
    const QString target = QDir(outside.path()).filePath(QStringLiteral("elsewhere"));
    {
        QFile t(target);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write(filled('o'));
    }
    // Put in place while the program runs.
    ASSERT_TRUE(QFile::remove(env.path("sf52.mdb")));
    ASSERT_TRUE(makeLink(target, env.path("sf52.mdb")));
    EXPECT_EQ(env.data->readPupil(52, 1), std::nullopt);
    EXPECT_EQ(env.data->changePupil(52, 1, [](PupilRecord& r) { r.setRecNumber(5); }),
              RecordStatus::ReadFailed);
    EXPECT_EQ(env.data->appendRaw(52, [](int) { return filled('c'); }), RecordStatus::ReadFailed);
    EXPECT_EQ(env.data->wholeRecordCount(52), std::nullopt);
    EXPECT_EQ(bytesOf(target), filled('o'));
}

// openDataFiles is expected to return the name of the linked file it refuses. It must create
// nothing at a dangling link's target, which must still be absent afterwards.
TEST(OpenDataFiles, CreatesNothingThroughALink) {
    struct Row {
        const char* name;
        const char* file;
        bool targetExists;
    };
    const Row rows[] = {{"a class file linked outside", "sf52.mdb", true},
                        {"a dangling class file link", "sf11.mdb", false},
                        {"a catalog linked outside", "مهارات.mdb", true},
                        {"the staging file linked outside", "msand.mdb", true}};
    for (const Row& row : rows) {
        TestEnvironment env(false);
        QTemporaryDir outside;
        const QString target = QDir(outside.path()).filePath(QStringLiteral("target"));
        if (row.targetExists) {
            QFile t(target);
            ASSERT_TRUE(t.open(QIODevice::WriteOnly));
            t.write(filled('o', 100));
        }
        const QString name = QString::fromUtf8(row.file);
        ASSERT_TRUE(makeLink(target, env.path(name))) << row.name;
        EXPECT_EQ(env.data->openDataFiles(), name) << row.name;
        EXPECT_EQ(QFile::exists(target), row.targetExists) << row.name;
        if (row.targetExists) {
            EXPECT_EQ(bytesOf(target), filled('o', 100)) << row.name;
        }
    }
}

// Links are refused for files only, not for the folder. Opened through a linked folder,
// openDataFiles reports nothing, and an append lands in the real folder's file.
TEST(OpenDataFiles, TheDataFolderItselfMayBeALink) {
    TestEnvironment env(false);
    QTemporaryDir links;
    const QString folder = QDir(links.path()).filePath(QStringLiteral("data"));
    ASSERT_TRUE(makeLink(env.dir.path(), folder));
    DataFiles data(folder, env.settingsPath());
    ASSERT_EQ(data.openDataFiles(), std::nullopt);
    EXPECT_EQ(data.appendRaw(52, [](int) { return filled('c'); }), RecordStatus::Done);
    EXPECT_EQ(env.fileBytes("sf52.mdb"), filled('c'));
}

// When locking fails with ENOLCK or EINVAL, changes and appends still complete without the lock
// and can be read back.
TEST(RecordLocks, AShareOrFileSystemWithoutLocksIsWorkedUnlocked) {
    struct Row {
        const char* name;
        const char* mode;
    };
    const Row rows[] = {{"a share without its lock service", "enolck"},
                        {"a file system without byte-range locks", "einval"}};
    for (const Row& row : rows) {
        TestEnvironment env;
        env.writeFileBytes("sf52.mdb", filled('a'));
        {
            InjectedFault fault("sf52.mdb", "lock", 0, row.mode);
            EXPECT_EQ(env.data->changePupil(52, 1, [](PupilRecord& r) { r.setRecNumber(7); }),
                      RecordStatus::Done)
                << row.name;
            EXPECT_EQ(env.data->appendRaw(52, [](int) { return filled('c'); }), RecordStatus::Done)
                << row.name;
            EXPECT_EQ(env.data->readRaw(52, 2), filled('c')) << row.name;
        }
        // The first four bytes of record 1 hold 7 from the change, and the append made the file
        // exactly two records long.
        EXPECT_EQ(i32At(env.fileBytes("sf52.mdb"), 0), 7) << row.name;
        EXPECT_EQ(env.fileBytes("sf52.mdb").size(), 2 * kRecord) << row.name;
    }
}

// The file holds sixty records and is then grown to 1 GiB. A class load must make one read call of
// exactly 51 records, 51 * 1072 = 54672 bytes, and readWholeRecords with kPupilSlots must give the
// same first 51 records.
TEST(RecordFile, AClassIsReadAsItsFirst51RecordsWhateverTheFilesLength) {
    TestEnvironment env;
    QByteArray records;
    for (int r = 0; r < 60; ++r) records += filled(char('A' + r % 26));
    env.writeFileBytes("sf52.mdb", records);
    // A file of a gigabyte, sparse past the records: it costs no disk and no time to make.
    ASSERT_TRUE(QFile::resize(env.path("sf52.mdb"), qint64(1) << 30));
    FileTrace trace("sf52.mdb");
    ClassSlots table;
    ASSERT_EQ(table.load(*env.data, 5, 2), ClassLoad::Loaded);
    EXPECT_EQ(table.count(), 51);
    EXPECT_EQ(trace.calls(), QStringLiteral("LRU"));
    EXPECT_EQ(trace.bytesRead(), 51 * kRecord);
    EXPECT_EQ(env.data->readWholeRecords(52, kPupilSlots), records.left(51 * kRecord));
}
