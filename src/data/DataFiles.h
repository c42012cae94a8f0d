#pragma once

#include <sys/types.h>

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <optional>

#include "data/AccessCodes.h"
#include "data/Records.h"

namespace melvarin {

// File numbers of the data files.
namespace FileNo {
constexpr int Staging = 1;
constexpr int CatalogGrade5 = 2;
constexpr int CatalogGrade4 = 3;
constexpr int CatalogGrade6 = 4;
constexpr int CatalogGrade2 = 5;
constexpr int CatalogGrade3 = 6;
constexpr int OutsideList = 9;
constexpr int classFile(int grade, int cls) {
    return 10 * grade + cls;
}
}  // namespace FileNo

// Today's date in the Hijri calendar, "yyyy/mm/dd" followed by four spaces.
QString hijriTodayText(const QDate& gregorian);

// Day, month and year of a todayText (numbers; 0 where the text has none).
struct HijriParts {
    int day = 0, month = 0, year = 0;
};
HijriParts splitTodayText(const QString& todayText);

// How a record action ended, told as what the file now holds.
enum class RecordStatus {
    // The change is in the file and has reached the disk.
    Done,
    // The record could not be read (or lies past the file's end): nothing was written.
    ReadFailed,
    // The write or its sync failed, and the old bytes are back in the file: nothing changed.
    WriteFailed,
    // The caller refused the change: nothing was written.
    Refused,
    // The write or its sync failed and the old bytes could not be put back, but the file
    // holds the change: it counts as made, though the disk did not confirm it.
    Unconfirmed,
    // The write or its sync failed, the old bytes could not be put back, and the file holds
    // neither the old record nor the new one (or cannot be read back).
    Unrestored,
};

// The data layer: every record file of the program, open for the whole run under
// fixed file numbers, plus the counts taken at start-up and the shared values.
// Records are read from and written to the file each time: nothing is cached, because
// copies of the program on other machines write the same files.
class DataFiles {
public:
    // `settingsPath`: the machine's settings file that holds the access codes; empty for the
    // system-wide one.
    explicit DataFiles(QString folder, QString settingsPath = QString());
    ~DataFiles();
    DataFiles(const DataFiles&) = delete;
    DataFiles& operator=(const DataFiles&) = delete;

    const QString& folder() const { return folder_; }
    QString path(const QString& fileName) const;

    // Opens (creating when missing) and counts every data file in the fixed order.
    // Returns the name of the first file that could be neither opened nor created.
    std::optional<QString> openDataFiles();

    // Opens one more record file under a number, or returns true if it already is open.
    bool openFile(int fileNo, const QString& fileName, int recordLength);
    bool isOpen(int fileNo) const;

    // Whole-record access by file number and 1-based record number.
    // A record that begins at or past the end of the file cannot be read: it is nobody's (a
    // class file may have been put back shorter by a restored backup meanwhile). The part of
    // a trailing partial record past the end reads as zeros. A read that fails (an I/O error,
    // or the end found short of the file's own length) gives nothing, never a record of zeros.
    std::optional<QByteArray> readRaw(int fileNo, int recordNumber);
    // Writing past the end fills the gap with zeros; a write counts as done only once the data
    // has reached the disk, and one that fails puts the old bytes back (see RecordStatus). The
    // whole file is held locked, for the old length may have to be put back; where no lock can
    // be had, the length is never cut back.
    RecordStatus writeRaw(int fileNo, int recordNumber, const QByteArray& bytes);

    // One read-modify-write of a record, the record held locked against every other copy of
    // the program (on this machine or another) from the read to the end of the write. Only a
    // record wholly inside the file is changed: one past its end is refused as unreadable.
    // `held`, when given, receives the record as the file holds it afterwards, when known.
    RecordStatus changeRaw(int fileNo, int recordNumber,
                           const std::function<void(QByteArray&)>& change,
                           std::optional<QByteArray>* held = nullptr);
    // Adds a record after the last whole record, the file held locked from counting to
    // writing, so two copies adding at once each get their own place. `build` gets the number
    // of whole records and gives the new record, or nothing to add none (RecordStatus::Refused).
    RecordStatus appendRaw(int fileNo,
                           const std::function<std::optional<QByteArray>(int count)>& build);

    template <class R>
    std::optional<R> read(int fileNo, int recordNumber) {
        const std::optional<QByteArray> bytes = readRaw(fileNo, recordNumber);
        if (!bytes) return std::nullopt;
        R r;
        r.setBytes(*bytes);
        return r;
    }
    template <class R>
    RecordStatus write(int fileNo, int recordNumber, const R& r) {
        return writeRaw(fileNo, recordNumber, r.bytes());
    }
    // `held`, when given, receives the record as the file holds it afterwards, when known.
    template <class R>
    RecordStatus change(int fileNo, int recordNumber, const std::function<void(R&)>& change,
                        std::optional<R>* held = nullptr) {
        std::optional<QByteArray> bytesHeld;
        const RecordStatus status = changeRaw(
            fileNo, recordNumber,
            [&](QByteArray& bytes) {
                R r;
                r.setBytes(bytes);
                change(r);
                bytes = r.bytes();
            },
            &bytesHeld);
        if (held) {
            held->reset();
            if (bytesHeld) held->emplace().setBytes(*bytesHeld);
        }
        return status;
    }
    template <class R>
    RecordStatus append(int fileNo, const std::function<std::optional<R>(int count)>& build) {
        return appendRaw(fileNo, [&](int count) -> std::optional<QByteArray> {
            const std::optional<R> r = build(count);
            if (!r) return std::nullopt;
            return r->bytes();
        });
    }
    std::optional<PupilRecord> readPupil(int fileNo, int rec) {
        return read<PupilRecord>(fileNo, rec);
    }
    RecordStatus writePupil(int fileNo, int rec, const PupilRecord& r) {
        return write(fileNo, rec, r);
    }
    RecordStatus changePupil(int fileNo, int rec, const std::function<void(PupilRecord&)>& f,
                             std::optional<PupilRecord>* held = nullptr) {
        return change<PupilRecord>(fileNo, rec, f, held);
    }
    std::optional<SkillRecord> readSkill(int fileNo, int rec) {
        return read<SkillRecord>(fileNo, rec);
    }
    bool writeSkill(int fileNo, int rec, const SkillRecord& r) {
        return write(fileNo, rec, r) == RecordStatus::Done;
    }
    // For lists only: a skill's wording and a pupil's full name, empty when the record cannot
    // be read. Nothing shown this way is ever written back.
    QString skillText(int fileNo, int rec) {
        const std::optional<SkillRecord> r = readSkill(fileNo, rec);
        return r ? r->text() : QString();
    }
    QString pupilName(int fileNo, int rec) {
        const std::optional<PupilRecord> r = readPupil(fileNo, rec);
        return r ? r->fullName() : QString();
    }

    // The first whole records a file holds, at most `maxRecords` of them, read with one call
    // (a trailing partial record left out), for a view that shows a whole class at once: on a
    // network share every call is a round trip, and a file of any length costs no more than
    // the records the view can show. Nothing when the file is not open or cannot be read.
    std::optional<QByteArray> readWholeRecords(int fileNo, int maxRecords);

    // Record count from the file's current length, halves rounded to even; nothing when the
    // length cannot be had (never a count of 0 that would pass for an empty file).
    std::optional<int> recordCount(int fileNo);
    // Number of whole records in the file (a trailing partial record not counted), or nothing.
    std::optional<int> wholeRecordCount(int fileNo);

    // Catalogs by grade (2..6); 0 for a grade without a catalog.
    static int catalogFileNumber(int grade);
    static QString catalogFileName(int grade);
    static QString classFileName(int grade, int cls);

    int skillCount(int grade) const;
    void setSkillCount(int grade, int count);
    int classCount(int grade, int cls) const { return classCount_[grade - 1][cls - 1]; }
    int stagingCount() const { return stagingCount_; }
    void setStagingCount(int n) { stagingCount_ = n; }

    const QString& todayText() const { return todayText_; }
    void setToday(const QDate& gregorian) { todayText_ = hijriTodayText(gregorian); }

    void loadTeacherName();
    const QString& teacherName() const { return teacherName_; }

    // Reads the access codes from the machine's settings file; until then the built-in ones
    // hold.
    void loadAccessCodes();
    const AccessCodes& codes() const { return codes_; }
    const QString& settingsPath() const { return settingsPath_; }

private:
    struct OpenFile {
        int fd = -1;
        QString path;
        int recordLength = 0;
        dev_t device = 0;
        ino_t inode = 0;
    };
    OpenFile* find(int fileNo);
    // The open file of a number, reopened first when the file at its path is no longer the
    // one held open (deleted, or replaced by a restored copy).
    OpenFile* current(int fileNo);
    bool reopen(OpenFile& f);
    std::optional<qint64> size(const OpenFile& f) const;
    // Writes `record` at byte `pos` of a file `fileSize` long, whose bytes from
    // min(pos, fileSize) to the end of the record's place, as far as the file went, were
    // `old`; see RecordStatus for how it can end. `wholeFileLocked`: no other copy can have
    // written past the old end meanwhile. `held`: the record as the file then holds it.
    RecordStatus writeAt(const OpenFile& f, qint64 fileSize, qint64 pos, const QByteArray& record,
                         const QByteArray& old, bool wholeFileLocked,
                         std::optional<QByteArray>* held) const;
    // Locks a byte range of the current file (0 length: the whole file); gives the file,
    // null when it cannot be had. `locked`, when given, tells whether the lock was given: a
    // file system or share without locks is worked without one.
    OpenFile* lockCurrent(int fileNo, qint64 start, qint64 length, bool exclusive,
                          bool* locked = nullptr);
    void unlock(const OpenFile& f, qint64 start, qint64 length) const;

    QString folder_;
    std::map<int, OpenFile> files_;
    int stagingCount_ = 0;
    int classCount_[6][6] = {};
    std::map<int, int> skillCount_;
    QString todayText_;
    QString teacherName_;
    QString settingsPath_;
    AccessCodes codes_;
};

// The data layer the windows work on; installed once by main (or by a test).
DataFiles& dataFiles();
void setDataFiles(DataFiles* files);

}  // namespace melvarin
