#include "data/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCalendar>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "data/GradeTable.h"
#include "data/MachineSettings.h"

namespace melvarin {

namespace {
DataFiles* g_dataFiles = nullptr;

// The teacher's name until a name file gives another.
const QString kDefaultTeacherName = QStringLiteral("Corbanet");

struct CatalogEntry {
    int grade;
    int fileNo;
    const char* name;  // UTF-8
};
// Opening order of the catalogs at start-up.
constexpr CatalogEntry kCatalogs[] = {
    {3, FileNo::CatalogGrade3, "مهارات3.mdb"}, {5, FileNo::CatalogGrade5, "مهارات.mdb"},
    {4, FileNo::CatalogGrade4, "مهارات4.mdb"}, {6, FileNo::CatalogGrade6, "مهارات6.mdb"},
    {2, FileNo::CatalogGrade2, "مهارات2.mdb"},
};
}  // namespace

DataFiles& dataFiles() {
    Q_ASSERT(g_dataFiles);
    return *g_dataFiles;
}
void setDataFiles(DataFiles* files) {
    g_dataFiles = files;
}

QString hijriTodayText(const QDate& gregorian) {
    const QCalendar hijri(QCalendar::System::IslamicCivil);
    return gregorian.toString(QStringLiteral("yyyy/MM/dd"), hijri)
        .leftJustified(14, QLatin1Char(' '));
}

HijriParts splitTodayText(const QString& todayText) {
    const QStringList parts = todayText.trimmed().split(QLatin1Char('/'));
    HijriParts h;
    if (parts.size() == 3) {
        h.year = parts[0].toInt();
        h.month = parts[1].toInt();
        h.day = parts[2].toInt();
    }
    return h;
}

DataFiles::DataFiles(QString folder, QString settingsPath)
    : folder_(std::move(folder)),
      teacherName_(kDefaultTeacherName),
      settingsPath_(settingsPath.isEmpty() ? MachineSettings::systemPath()
                                           : std::move(settingsPath)) {}

DataFiles::~DataFiles() {
    for (auto& [no, f] : files_) ::close(f.fd);
}

void DataFiles::loadAccessCodes() {
    codes_ = AccessCodes::load(settingsPath_);
}

QString DataFiles::path(const QString& fileName) const {
    return QDir(folder_).filePath(fileName);
}

namespace {
// Opens a record file for reading and writing, creating it when missing.
int openRecordFile(const QString& path) {
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Reads `length` bytes at `pos`; false on an error, or on an end of file where the file's
// length says there are bytes.
bool readExactly(int fd, char* into, qint64 length, qint64 pos) {
    qint64 got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, into + got, size_t(length - got), off_t(pos + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += n;
    }
    return true;
}

bool sameFile(const struct stat& a, dev_t device, ino_t inode) {
    return a.st_dev == device && a.st_ino == inode;
}
}  // namespace

bool DataFiles::openFile(int fileNo, const QString& fileName, int recordLength) {
    if (isOpen(fileNo)) return true;
    OpenFile f;
    f.path = path(fileName);
    f.recordLength = recordLength;
    if (!reopen(f)) return false;
    files_[fileNo] = f;
    return true;
}

bool DataFiles::reopen(OpenFile& f) {
    const int fd = openRecordFile(f.path);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        if (fd >= 0) ::close(fd);
        return false;
    }
    if (f.fd >= 0) ::close(f.fd);
    f.fd = fd;
    f.device = st.st_dev;
    f.inode = st.st_ino;
    return true;
}

bool DataFiles::isOpen(int fileNo) const {
    return files_.count(fileNo) != 0;
}

DataFiles::OpenFile* DataFiles::find(int fileNo) {
    auto it = files_.find(fileNo);
    return it == files_.end() ? nullptr : &it->second;
}

DataFiles::OpenFile* DataFiles::current(int fileNo) {
    OpenFile* f = find(fileNo);
    if (!f) return nullptr;
    // A file deleted or replaced (a backup restored over it) while this copy runs: what is
    // written to the old one would vanish with it, so the file at the path is opened anew.
    struct stat st;
    if (::stat(QFile::encodeName(f->path).constData(), &st) == 0 &&
        sameFile(st, f->device, f->inode))
        return f;
    return reopen(*f) ? f : nullptr;
}

std::optional<qint64> DataFiles::size(const OpenFile& f) const {
    struct stat st;
    if (::fstat(f.fd, &st) != 0) return std::nullopt;
    return qint64(st.st_size);
}

DataFiles::OpenFile* DataFiles::lockCurrent(int fileNo, qint64 start, qint64 length,
                                            bool exclusive) {
    // The file may be replaced while this copy waits for the lock: then the lock is on the
    // old file and is taken again on the new one.
    for (int attempt = 0; attempt < 3; ++attempt) {
        OpenFile* f = current(fileNo);
        if (!f) return nullptr;
        struct flock lock {};
        lock.l_type = short(exclusive ? F_WRLCK : F_RDLCK);
        lock.l_whence = SEEK_SET;
        lock.l_start = start;
        lock.l_len = length;
        int rc;
        do {
            rc = ::fcntl(f->fd, F_OFD_SETLKW, &lock);
        } while (rc != 0 && errno == EINTR);
        // A file system that has no byte-range locks at all cannot give one: the program
        // still works there, as a single copy would.
        if (rc != 0 && errno != EINVAL && errno != EOPNOTSUPP) return nullptr;
        struct stat st;
        if (::stat(QFile::encodeName(f->path).constData(), &st) == 0 &&
            sameFile(st, f->device, f->inode))
            return f;
        unlock(*f, start, length);
    }
    return nullptr;
}

void DataFiles::unlock(const OpenFile& f, qint64 start, qint64 length) const {
    struct flock lock {};
    lock.l_type = F_UNLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    ::fcntl(f.fd, F_OFD_SETLK, &lock);
}

std::optional<QString> DataFiles::openDataFiles() {
    auto open = [&](int no, const QString& name, int len) -> std::optional<QString> {
        if (!openFile(no, name, len)) return name;
        return std::nullopt;
    };
    if (auto e = open(FileNo::OutsideList, QStringLiteral("tlab.mdb"), OutsidePupilRecord::Size))
        return e;
    if (auto e = open(FileNo::Staging, QStringLiteral("msand.mdb"), PupilRecord::Size)) return e;
    stagingCount_ = recordCount(FileNo::Staging);
    for (int g = 1; g <= 6; ++g) {
        for (int c = 1; c <= 6; ++c) {
            if (auto e = open(FileNo::classFile(g, c), classFileName(g, c), PupilRecord::Size))
                return e;
            classCount_[g - 1][c - 1] = recordCount(FileNo::classFile(g, c));
        }
    }
    for (const auto& cat : kCatalogs) {
        if (auto e = open(cat.fileNo, QString::fromUtf8(cat.name), SkillRecord::Size)) return e;
        skillCount_[cat.grade] = recordCount(cat.fileNo);
    }
    return std::nullopt;
}

std::optional<QByteArray> DataFiles::readAt(const OpenFile& f, int recordNumber) const {
    const qint64 pos = qint64(recordNumber - 1) * f.recordLength;
    const std::optional<qint64> fileSize = size(f);
    if (!fileSize) return std::nullopt;
    QByteArray bytes(f.recordLength, '\0');
    // Only the part past the end of the file reads as zeros. A failed read gives nothing: zeros
    // in place of a record that cannot be known would be written back as a pupil.
    const qint64 there = std::clamp<qint64>(*fileSize - pos, 0, f.recordLength);
    if (!readExactly(f.fd, bytes.data(), there, pos)) return std::nullopt;
    return bytes;
}

bool DataFiles::writeAt(const OpenFile& f, int recordNumber, const QByteArray& bytes) const {
    const qint64 pos = qint64(recordNumber - 1) * f.recordLength;
    const std::optional<qint64> fileSize = size(f);
    if (!fileSize) return false;
    QByteArray data = bytes.left(f.recordLength);
    data.append(QByteArray(f.recordLength - data.size(), '\0'));
    qint64 from = pos;
    if (pos > *fileSize) {
        // The gap reads as all-zero records, whatever the file system would leave there.
        data.prepend(QByteArray(pos - *fileSize, '\0'));
        from = *fileSize;
    }
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n =
            ::pwrite(f.fd, data.constData() + done, size_t(data.size() - done), off_t(from + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    // The pupil is told an answer is kept only once it would survive a power cut.
    int rc;
    do {
        rc = ::fdatasync(f.fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

std::optional<QByteArray> DataFiles::readRaw(int fileNo, int recordNumber) {
    const OpenFile* known = find(fileNo);
    if (!known || recordNumber < 1) return std::nullopt;
    const qint64 start = qint64(recordNumber - 1) * known->recordLength;
    const OpenFile* f = lockCurrent(fileNo, start, known->recordLength, false);
    if (!f) return std::nullopt;
    std::optional<QByteArray> bytes = readAt(*f, recordNumber);
    unlock(*f, start, f->recordLength);
    return bytes;
}

std::optional<QByteArray> DataFiles::readWholeRecords(int fileNo) {
    // The whole file locked for reading: no record is caught half written by another copy.
    const OpenFile* f = lockCurrent(fileNo, 0, 0, false);
    if (!f) return std::nullopt;
    std::optional<QByteArray> bytes;
    if (const std::optional<qint64> fileSize = size(*f)) {
        QByteArray all(*fileSize / f->recordLength * f->recordLength, '\0');
        // A short read is a failure too: a half-read class is no class.
        if (readExactly(f->fd, all.data(), all.size(), 0)) bytes = all;
    }
    unlock(*f, 0, 0);
    return bytes;
}

bool DataFiles::writeRaw(int fileNo, int recordNumber, const QByteArray& bytes) {
    const OpenFile* known = find(fileNo);
    if (!known || recordNumber < 1) return false;
    const qint64 start = qint64(recordNumber - 1) * known->recordLength;
    const OpenFile* f = lockCurrent(fileNo, start, known->recordLength, true);
    if (!f) return false;
    const bool written = writeAt(*f, recordNumber, bytes);
    unlock(*f, start, f->recordLength);
    return written;
}

RecordStatus DataFiles::changeRaw(int fileNo, int recordNumber,
                                  const std::function<void(QByteArray&)>& change) {
    const OpenFile* known = find(fileNo);
    if (!known || recordNumber < 1) return RecordStatus::ReadFailed;
    const qint64 start = qint64(recordNumber - 1) * known->recordLength;
    const OpenFile* f = lockCurrent(fileNo, start, known->recordLength, true);
    if (!f) return RecordStatus::ReadFailed;
    RecordStatus status = RecordStatus::ReadFailed;
    if (std::optional<QByteArray> bytes = readAt(*f, recordNumber)) {
        change(*bytes);
        status = writeAt(*f, recordNumber, *bytes) ? RecordStatus::Done : RecordStatus::WriteFailed;
    }
    unlock(*f, start, f->recordLength);
    return status;
}

RecordStatus DataFiles::appendRaw(
    int fileNo, const std::function<std::optional<QByteArray>(int count)>& build) {
    // The whole file: the count and the new record's place belong to nobody else meanwhile.
    const OpenFile* f = lockCurrent(fileNo, 0, 0, true);
    if (!f) return RecordStatus::ReadFailed;
    RecordStatus status = RecordStatus::ReadFailed;
    if (const std::optional<qint64> fileSize = size(*f)) {
        // After the last whole record: a damaged tail is overwritten, never listed as a pupil.
        const int count = int(*fileSize / f->recordLength);
        if (const std::optional<QByteArray> record = build(count))
            status =
                writeAt(*f, count + 1, *record) ? RecordStatus::Done : RecordStatus::WriteFailed;
        else
            status = RecordStatus::Refused;
    }
    unlock(*f, 0, 0);
    return status;
}

int DataFiles::recordCount(int fileNo) {
    const OpenFile* f = current(fileNo);
    const std::optional<qint64> n = f ? size(*f) : std::nullopt;
    return n ? int(std::nearbyint(double(*n) / f->recordLength)) : 0;
}

int DataFiles::wholeRecordCount(int fileNo) {
    const OpenFile* f = current(fileNo);
    const std::optional<qint64> n = f ? size(*f) : std::nullopt;
    return n ? int(*n / f->recordLength) : 0;
}

int DataFiles::catalogFileNumber(int grade) {
    const CatalogEntry* c = entryForGrade(kCatalogs, grade);
    return c ? c->fileNo : 0;
}

QString DataFiles::catalogFileName(int grade) {
    const CatalogEntry* c = entryForGrade(kCatalogs, grade);
    return c ? QString::fromUtf8(c->name) : QString();
}

QString DataFiles::classFileName(int grade, int cls) {
    return QStringLiteral("sf%1%2.mdb").arg(grade).arg(cls);
}

int DataFiles::skillCount(int grade) const {
    auto it = skillCount_.find(grade);
    return it == skillCount_.end() ? 0 : it->second;
}

void DataFiles::setSkillCount(int grade, int count) {
    skillCount_[grade] = count;
}

void DataFiles::loadTeacherName() {
    teacherName_ = kDefaultTeacherName;
    QFile f(path(QStringLiteral("ktp.mdb")));
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return;
    const QString content = decodeCp1256(f.readAll());
    // The first item: leading blanks skipped; a quoted item may hold commas;
    // otherwise it runs to the first comma or line end.
    int i = 0;
    while (i < content.size() &&
           (content[i] == QLatin1Char(' ') || content[i] == QLatin1Char('\t') ||
            content[i] == QLatin1Char('\r') || content[i] == QLatin1Char('\n')))
        ++i;
    QString item;
    if (i < content.size() && content[i] == QLatin1Char('"')) {
        const int end = content.indexOf(QLatin1Char('"'), i + 1);
        item = content.mid(i + 1, end < 0 ? -1 : end - i - 1);
    } else {
        int end = i;
        while (end < content.size() && content[end] != QLatin1Char(',') &&
               content[end] != QLatin1Char('\r') && content[end] != QLatin1Char('\n'))
            ++end;
        item = content.mid(i, end - i);
        while (item.endsWith(QLatin1Char(' '))) item.chop(1);
    }
    // A file that holds no item keeps the default name.
    if (!item.isEmpty()) teacherName_ = item;
}

}  // namespace melvarin
