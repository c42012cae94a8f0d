#pragma once

#include <QDate>
#include <QFile>
#include <QString>
#include <map>
#include <memory>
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

// The data layer: every record file of the program, open for the whole run under
// fixed file numbers, plus the counts taken at start-up and the shared values.
// Records are read from and written to the file each time: nothing is cached, because
// copies of the program on other machines write the same files.
class DataFiles {
public:
    explicit DataFiles(QString folder);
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
    // Reading past the end gives zero bytes; writing past the end fills the gap with zeros.
    QByteArray readRaw(int fileNo, int recordNumber) const;
    bool writeRaw(int fileNo, int recordNumber, const QByteArray& bytes);

    template <class R>
    R read(int fileNo, int recordNumber) const {
        R r;
        r.setBytes(readRaw(fileNo, recordNumber));
        return r;
    }
    template <class R>
    bool write(int fileNo, int recordNumber, const R& r) {
        return writeRaw(fileNo, recordNumber, r.bytes());
    }
    PupilRecord readPupil(int fileNo, int rec) const { return read<PupilRecord>(fileNo, rec); }
    bool writePupil(int fileNo, int rec, const PupilRecord& r) { return write(fileNo, rec, r); }
    SkillRecord readSkill(int fileNo, int rec) const { return read<SkillRecord>(fileNo, rec); }
    bool writeSkill(int fileNo, int rec, const SkillRecord& r) { return write(fileNo, rec, r); }

    // The whole records a file holds, read with one call (a trailing partial record left
    // out), for a view that shows a whole file at once: on a network share every call is a
    // round trip. Nothing when the file is not open or cannot be read.
    std::optional<QByteArray> readWholeRecords(int fileNo) const;

    // Record count from the file's current length, halves rounded to even.
    int recordCount(int fileNo) const;
    // Number of whole records in the file (a trailing partial record not counted).
    int wholeRecordCount(int fileNo) const;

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

    const AccessCodes& codes() const { return codes_; }

private:
    struct OpenFile {
        std::unique_ptr<QFile> file;
        int recordLength = 0;
    };
    const OpenFile* find(int fileNo) const;

    QString folder_;
    std::map<int, OpenFile> files_;
    int stagingCount_ = 0;
    int classCount_[6][6] = {};
    std::map<int, int> skillCount_;
    QString todayText_;
    QString teacherName_;
    AccessCodes codes_;
};

// The data layer the windows work on; installed once by main (or by a test).
DataFiles& dataFiles();
void setDataFiles(DataFiles* files);

}  // namespace melvarin
