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
// Opens a record file for reading and writing, creating it when missing. A link in its place
// is refused, dangling or not: through it a record would be read from, written to or created
// in a file outside the data folder. The folder itself may be a link the administrator set.
int openRecordFile(const QString& path) {
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                    0666);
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

std::optional<QByteArray> bytesAt(int fd, qint64 pos, qint64 length) {
    QByteArray bytes(std::max<qint64>(length, 0), '\0');
    if (!readExactly(fd, bytes.data(), bytes.size(), pos)) return std::nullopt;
    return bytes;
}

bool writeExactly(int fd, const QByteArray& data, qint64 pos) {
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n =
            ::pwrite(fd, data.constData() + done, size_t(data.size() - done), off_t(pos + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

bool syncData(int fd) {
    int rc;
    do {
        rc = ::fdatasync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

bool sameFile(const struct stat& a, dev_t device, ino_t inode) {
    return a.st_dev == device && a.st_ino == inode;
}

// Whether the path names the very file held open; a link put in its place does not.
bool stillAtPath(const QString& path, dev_t device, ino_t inode) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && sameFile(st, device, inode);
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
    if (stillAtPath(f->path, f->device, f->inode)) return f;
    return reopen(*f) ? f : nullptr;
}

std::optional<qint64> DataFiles::size(const OpenFile& f) const {
    struct stat st;
    if (::fstat(f.fd, &st) != 0) return std::nullopt;
    return qint64(st.st_size);
}

DataFiles::OpenFile* DataFiles::lockCurrent(int fileNo, qint64 start, qint64 length, bool exclusive,
                                            bool* locked) {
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
        // A file system without byte-range locks, and a share whose lock service is missing
        // (ENOLCK), cannot give one: the program works there unlocked, as a single copy
        // would, the same rule for both (the README tells the administrator).
        if (rc != 0 && errno != EINVAL && errno != EOPNOTSUPP && errno != ENOLCK) return nullptr;
        if (stillAtPath(f->path, f->device, f->inode)) {
            if (locked) *locked = rc == 0;
            return f;
        }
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
    // A file whose length cannot be had is no more usable than one that cannot be opened.
    auto count = [&](int no, const QString& name, int& into) -> std::optional<QString> {
        const std::optional<int> n = recordCount(no);
        if (!n) return name;
        into = *n;
        return std::nullopt;
    };
    const QString staging = QStringLiteral("msand.mdb");
    if (auto e = open(FileNo::Staging, staging, PupilRecord::Size)) return e;
    if (auto e = count(FileNo::Staging, staging, stagingCount_)) return e;
    for (int g = 1; g <= 6; ++g) {
        for (int c = 1; c <= 6; ++c) {
            const QString name = classFileName(g, c);
            if (auto e = open(FileNo::classFile(g, c), name, PupilRecord::Size)) return e;
            if (auto e = count(FileNo::classFile(g, c), name, classCount_[g - 1][c - 1])) return e;
        }
    }
    for (const auto& cat : kCatalogs) {
        const QString name = QString::fromUtf8(cat.name);
        if (auto e = open(cat.fileNo, name, SkillRecord::Size)) return e;
        if (auto e = count(cat.fileNo, name, skillCount_[cat.grade])) return e;
    }
    return std::nullopt;
}

RecordStatus DataFiles::writeAt(const OpenFile& f, qint64 fileSize, qint64 pos,
                                const QByteArray& record, const QByteArray& old,
                                bool wholeFileLocked, std::optional<QByteArray>* held) const {
    QByteArray data = record.left(f.recordLength);
    data.append(QByteArray(f.recordLength - data.size(), '\0'));
    // Past the end, the gap reads as all-zero records, whatever the file system would leave.
    const qint64 from = std::min(pos, fileSize);
    data.prepend(QByteArray(pos - from, '\0'));
    const qint64 end = from + data.size();
    const auto hold = [&](const std::optional<QByteArray>& bytes) {
        if (held) *held = bytes;
    };
    // The pupil is told an answer is kept only once it would survive a power cut.
    if (writeExactly(f.fd, data, from) && syncData(f.fd)) {
        hold(record.left(f.recordLength));
        return RecordStatus::Done;
    }
    // A failed write or sync may have left the new bytes, or part of them, in the file: the
    // old ones go back (and the old length, when the write went past it), so that "not saved"
    // is true and a retry does not count the change twice.
    const auto oldRecord = [&] {
        return old.mid(pos - from).leftJustified(f.recordLength, '\0', true);
    };
    // The old length is put back only with the whole file locked. Without the lock another
    // copy may have added its own records past the old end meanwhile, told as added: cutting
    // the file would lose them, and a write of theirs landing after the cut would leave a hole
    // that reads as an empty pupil. The file then stays as the failed write left it, and what
    // it holds decides.
    const bool grew = end > fileSize;
    if ((!grew || wholeFileLocked) && writeExactly(f.fd, old, from) &&
        (!grew || ::ftruncate(f.fd, off_t(fileSize)) == 0) && syncData(f.fd)) {
        hold(oldRecord());
        return RecordStatus::WriteFailed;
    }
    // The old bytes could not be put back for certain: what the file holds now decides.
    const std::optional<qint64> nowSize = size(f);
    const std::optional<QByteArray> now =
        nowSize ? bytesAt(f.fd, from, std::min(*nowSize, end) - from) : std::nullopt;
    if (!now) {
        hold(std::nullopt);
        return RecordStatus::Unrestored;
    }
    if (*nowSize == fileSize && *now == old) {
        hold(oldRecord());
        return RecordStatus::WriteFailed;
    }
    if (*now == data) {
        hold(record.left(f.recordLength));
        return RecordStatus::Unconfirmed;
    }
    hold(now->mid(pos - from).leftJustified(f.recordLength, '\0', true));
    return RecordStatus::Unrestored;
}

std::optional<QByteArray> DataFiles::readRaw(int fileNo, int recordNumber) {
    const OpenFile* known = find(fileNo);
    if (!known || recordNumber < 1) return std::nullopt;
    const qint64 start = qint64(recordNumber - 1) * known->recordLength;
    const OpenFile* f = lockCurrent(fileNo, start, known->recordLength, false);
    if (!f) return std::nullopt;
    std::optional<QByteArray> bytes;
    // The length is taken under the lock: no copy can cut the file between it and the read.
    const std::optional<qint64> fileSize = size(*f);
    if (fileSize && start < *fileSize) {
        // A trailing partial record reads as what is there, then zeros.
        const qint64 there = std::min<qint64>(*fileSize - start, f->recordLength);
        bytes = bytesAt(f->fd, start, there);
        if (bytes) bytes->append(QByteArray(f->recordLength - there, '\0'));
    }
    unlock(*f, start, f->recordLength);
    return bytes;
}

std::optional<QByteArray> DataFiles::readWholeRecords(int fileNo, int maxRecords) {
    // The whole file locked for reading: no record is caught half written by another copy.
    const OpenFile* f = lockCurrent(fileNo, 0, 0, false);
    if (!f) return std::nullopt;
    std::optional<QByteArray> bytes;
    if (const std::optional<qint64> fileSize = size(*f)) {
        const qint64 records = std::min<qint64>(*fileSize / f->recordLength, maxRecords);
        // A short read is a failure too: a half-read class is no class.
        bytes = bytesAt(f->fd, 0, records * f->recordLength);
    }
    unlock(*f, 0, 0);
    return bytes;
}

RecordStatus DataFiles::writeRaw(int fileNo, int recordNumber, const QByteArray& bytes) {
    const OpenFile* known = find(fileNo);
    if (!known || recordNumber < 1) return RecordStatus::ReadFailed;
    // The whole file: a write past the end that fails cuts the file back to its old length,
    // which must be nobody else's meanwhile.
    bool locked = false;
    const OpenFile* f = lockCurrent(fileNo, 0, 0, true, &locked);
    if (!f) return RecordStatus::ReadFailed;
    RecordStatus status = RecordStatus::ReadFailed;
    const qint64 pos = qint64(recordNumber - 1) * f->recordLength;
    if (const std::optional<qint64> fileSize = size(*f)) {
        const qint64 from = std::min(pos, *fileSize);
        const qint64 to = std::min(pos + f->recordLength, *fileSize);
        if (const std::optional<QByteArray> old = bytesAt(f->fd, from, to - from))
            status = writeAt(*f, *fileSize, pos, bytes, *old, locked, nullptr);
    }
    unlock(*f, 0, 0);
    return status;
}

RecordStatus DataFiles::changeRaw(int fileNo, int recordNumber,
                                  const std::function<void(QByteArray&)>& change,
                                  std::optional<QByteArray>* held) {
    if (held) held->reset();
    const OpenFile* known = find(fileNo);
    if (!known || recordNumber < 1) return RecordStatus::ReadFailed;
    const qint64 start = qint64(recordNumber - 1) * known->recordLength;
    const OpenFile* f = lockCurrent(fileNo, start, known->recordLength, true);
    if (!f) return RecordStatus::ReadFailed;
    RecordStatus status = RecordStatus::ReadFailed;
    // Length and record are both taken under the lock. A record not wholly in the file (one
    // cut off by a shorter file restored meanwhile) is nobody's: changing it would write a
    // blank pupil holding only this change.
    const std::optional<qint64> fileSize = size(*f);
    if (fileSize && start + f->recordLength <= *fileSize) {
        if (const std::optional<QByteArray> old = bytesAt(f->fd, start, f->recordLength)) {
            QByteArray bytes = *old;
            change(bytes);
            // Only the record is locked, and the write stays inside the file.
            status = writeAt(*f, *fileSize, start, bytes, *old, false, held);
        }
    }
    unlock(*f, start, f->recordLength);
    return status;
}

RecordStatus DataFiles::appendRaw(
    int fileNo, const std::function<std::optional<QByteArray>(int count)>& build) {
    // The whole file: the count and the new record's place belong to nobody else meanwhile.
    bool locked = false;
    const OpenFile* f = lockCurrent(fileNo, 0, 0, true, &locked);
    if (!f) return RecordStatus::ReadFailed;
    RecordStatus status = RecordStatus::ReadFailed;
    if (const std::optional<qint64> fileSize = size(*f)) {
        // After the last whole record: a damaged tail is overwritten, never listed as a pupil.
        const int count = int(*fileSize / f->recordLength);
        const qint64 pos = qint64(count) * f->recordLength;
        if (const std::optional<QByteArray> tail = bytesAt(f->fd, pos, *fileSize - pos)) {
            if (const std::optional<QByteArray> record = build(count))
                status = writeAt(*f, *fileSize, pos, *record, *tail, locked, nullptr);
            else
                status = RecordStatus::Refused;
        }
    }
    unlock(*f, 0, 0);
    return status;
}

std::optional<int> DataFiles::recordCount(int fileNo) {
    const OpenFile* f = current(fileNo);
    const std::optional<qint64> n = f ? size(*f) : std::nullopt;
    if (!n) return std::nullopt;
    return int(std::nearbyint(double(*n) / f->recordLength));
}

std::optional<int> DataFiles::wholeRecordCount(int fileNo) {
    const OpenFile* f = current(fileNo);
    const std::optional<qint64> n = f ? size(*f) : std::nullopt;
    if (!n) return std::nullopt;
    return int(*n / f->recordLength);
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
