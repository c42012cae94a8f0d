#include "data/DataFiles.h"

#include <QCalendar>
#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "data/GradeTable.h"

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

DataFiles::DataFiles(QString folder)
    : folder_(std::move(folder)),
      teacherName_(kDefaultTeacherName),
      codes_(AccessCodes::load(folder_)) {}

DataFiles::~DataFiles() = default;

QString DataFiles::path(const QString& fileName) const {
    return QDir(folder_).filePath(fileName);
}

bool DataFiles::openFile(int fileNo, const QString& fileName, int recordLength) {
    if (isOpen(fileNo)) return true;
    auto file = std::make_unique<QFile>(path(fileName));
    // Unbuffered: every write reaches the file at once, every read sees other copies' writes.
    if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return false;
    files_[fileNo] = OpenFile{std::move(file), recordLength};
    return true;
}

bool DataFiles::isOpen(int fileNo) const {
    return files_.count(fileNo) != 0;
}

const DataFiles::OpenFile* DataFiles::find(int fileNo) const {
    auto it = files_.find(fileNo);
    return it == files_.end() ? nullptr : &it->second;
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

QByteArray DataFiles::readRaw(int fileNo, int recordNumber) const {
    const OpenFile* f = find(fileNo);
    if (!f || recordNumber < 1) return QByteArray(f ? f->recordLength : 0, '\0');
    const qint64 pos = qint64(recordNumber - 1) * f->recordLength;
    QByteArray bytes;
    if (pos < f->file->size() && f->file->seek(pos)) bytes = f->file->read(f->recordLength);
    bytes.append(QByteArray(f->recordLength - bytes.size(), '\0'));
    return bytes;
}

std::optional<QByteArray> DataFiles::readWholeRecords(int fileNo) const {
    const OpenFile* f = find(fileNo);
    if (!f) return std::nullopt;
    const qint64 length = f->file->size() / f->recordLength * f->recordLength;
    if (!f->file->seek(0)) return std::nullopt;
    QByteArray bytes = f->file->read(length);
    // A short read is a failure too: the file cannot have shrunk under a read of its length
    // without another copy cutting it, and a half-read class is no class.
    if (bytes.size() != length) return std::nullopt;
    return bytes;
}

bool DataFiles::writeRaw(int fileNo, int recordNumber, const QByteArray& bytes) {
    const OpenFile* f = find(fileNo);
    if (!f || recordNumber < 1) return false;
    QFile& file = *f->file;
    const qint64 pos = qint64(recordNumber - 1) * f->recordLength;
    const qint64 size = file.size();
    if (pos > size) {
        // The gap reads as all-zero records, whatever the file system would leave there.
        if (!file.seek(size) || file.write(QByteArray(pos - size, '\0')) != pos - size)
            return false;
    }
    QByteArray record = bytes.left(f->recordLength);
    record.append(QByteArray(f->recordLength - record.size(), '\0'));
    if (!file.seek(pos) || file.write(record) != record.size()) return false;
    return file.flush();
}

int DataFiles::recordCount(int fileNo) const {
    const OpenFile* f = find(fileNo);
    if (!f) return 0;
    return int(std::nearbyint(double(f->file->size()) / f->recordLength));
}

int DataFiles::wholeRecordCount(int fileNo) const {
    const OpenFile* f = find(fileNo);
    return f ? int(f->file->size() / f->recordLength) : 0;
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
