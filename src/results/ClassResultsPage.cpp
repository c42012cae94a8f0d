#include "results/ClassResultsPage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cerrno>

#include "data/Cp1256.h"
#include "data/TextUtil.h"

namespace melvarin {

namespace {

const QString kLf = QStringLiteral("\n");
const QString kCrLf = QStringLiteral("\r\n");

const QString kTableStart = QStringLiteral(
    "<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" style=\"border-style:single; "
    "border-width:0; border-collapse: collapse\" bordercolor=\"#C9C9C9\" width=\"600\" "
    "id=\"AutoNumber1\">");

// A cell: its width and ground, the paragraph's alignment, the font size, then the content.
QString cell(const char* width, const char* ground, const char* align, const char* size,
             const QString& content) {
    return QStringLiteral(
               "<td width=\"%1\" bgColor=%2><p align=\"%3\"><font size=\"%4\"><font face=\"arial\" "
               "color=\"#000000\">%5</p></font></td>")
        .arg(QLatin1String(width), QLatin1String(ground), QLatin1String(align), QLatin1String(size),
             content);
}

// A stored text as the page shows it: up to its first zero, without blanks at either end,
// escaped so that no name or wording can be taken as markup.
QString pageText(const QString& stored) {
    const qsizetype zero = stored.indexOf(QChar(0));
    return trimSpaces(zero < 0 ? stored : stored.left(zero)).toHtmlEscaped();
}

QString skillText(const ClassResultsPageContent& c, int index) {
    return index < qsizetype(c.skillTexts.size()) ? c.skillTexts[index] : QString();
}

QString markCell(const ClassSlots& t, int slot, int skill) {
    QString img;
    if (t.correctFlags[slot][skill] > 0)
        img = QStringLiteral("<img border=\"0\"src=\"s.bmp\"width=\"16\"height=\"16\"</img>");
    else
        img = QStringLiteral("<img border=\"0\"src=\"%1\"width=\"16\"height=\"16\">")
                  .arg(t.wrongFlags[slot][skill] > 0 ? QStringLiteral("k.bmp")
                                                     : QStringLiteral("m.bmp"));
    return cell("820000", "#F0F0F0", "right", "2", img + QStringLiteral("&nbsp;"));
}

QString pupilRow(const ClassResultsPageContent& c, int slot) {
    const ClassSlots& t = *c.tables;
    QString row = QStringLiteral("\r") +
                  cell("88010000", "#FFFFE4", "center", "1",
                       pageText(t.pupilNames[slot]) + QStringLiteral("&nbsp;")) +
                  kLf;
    for (int i = 0; i <= c.lastColumn; ++i) row += kLf + markCell(t, slot, i) + kLf;
    return row + QStringLiteral("</tr>") + kLf;
}

QString heading(const ClassResultsPageContent& c) {
    QString h = QStringLiteral(" نتايج طلاب%1-%2في مادة الQorvane ").arg(c.grade).arg(c.cls);
    h += cell("88010000", "#E7FFFF", "center", "8", QStringLiteral("<b>اسم الطالب"));
    for (int i = 0; i <= c.lastColumn; ++i)
        h += cell("820000", "#E7FFFF", "center", "1",
                  QStringLiteral("<b>") + pageText(skillText(c, i)));
    return h + QStringLiteral("<tr>") + kLf + kLf;
}

// The bitmap files hold no transparency: the marks stand on the ground of the page's cells.
QImage onCellGround(const QPixmap& picture) {
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter p(&image);
    p.drawPixmap(0, 0, picture);
    return image;
}

}  // namespace

QByteArray classResultsPage(const ClassResultsPageContent& c) {
    QString rows;
    const int count = std::min(c.rows, int(ClassSlots::Slots));
    for (int p = 0; p < count; ++p) rows += pupilRow(c, p);
    const QString body = kLf + kTableStart + QStringLiteral("<tr>") + kLf + heading(c) + kLf +
                         rows + kLf + QStringLiteral("</table><br><br>");
    return encodeCp1256(QStringLiteral("<html dir=\"rtl\">") + body + kCrLf);
}

namespace {

// A file descriptor closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool isSymbolicLinkIn(int dir, const char* name) {
    struct stat st;
    return ::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

// Creates a new file in a folder held open, never through a link and never over a file
// already there. Gives errno's value when it could not be created, 0 when it was written, -1
// when its bytes could not all be written.
int writeNewFile(int dir, const char* name, const QByteArray& bytes) {
    const int fd = ::openat(dir, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    return ::close(fd) == 0 && done == bytes.size() ? 0 : -1;
}

// The page folder "re" of the data folder, made when missing, opened as a folder and never
// through a link; -1 when it cannot be had.
int openPageFolder(const QString& dataFolder) {
    // The data folder itself may be a link: the administrator puts it where the lab shares it.
    const Fd data(
        ::open(QFile::encodeName(dataFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (data.get() < 0) return -1;
    if (::mkdirat(data.get(), "re", 0777) != 0 && errno != EEXIST) return -1;
    return ::openat(data.get(), "re", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

}  // namespace

// The page folder lies in the shared data folder, which every pupil's machine can write: a link
// planted there must not make the page or its pictures land anywhere else. So the folder is
// opened once, refusing a link, and every file is made through that one handle: swapping "re"
// for a link afterwards changes nothing of where they go.
QString writeClassResultsPage(const QString& dataFolder, const ClassResultsPageContent& content,
                              const std::vector<PagePicture>& pictures) {
    const Fd folder(openPageFolder(dataFolder));
    if (folder.get() < 0) return {};
    for (const PagePicture& pic : pictures) {
        const QByteArray name = QFile::encodeName(pic.fileName);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        if (!onCellGround(pic.picture).save(&buffer, "BMP")) return {};
        const int written = writeNewFile(folder.get(), name.constData(), bmp);
        // A picture once there is kept, whatever it holds; a link in its place is refused.
        if (written == EEXIST && !isSymbolicLinkIn(folder.get(), name.constData())) continue;
        if (written != 0) return {};
    }
    const QString pageName = QStringLiteral("%1%2.html").arg(content.grade).arg(content.cls);
    const QByteArray page = QFile::encodeName(pageName);
    // Written whole into a new file beside the page, then put in its place: renaming
    // replaces a link itself, never the file it points to.
    const QByteArray part =
        page + QByteArray(".part") + QByteArray::number(QCoreApplication::applicationPid());
    ::unlinkat(folder.get(), part.constData(), 0);
    if (writeNewFile(folder.get(), part.constData(), classResultsPage(content)) != 0 ||
        isSymbolicLinkIn(folder.get(), page.constData()) ||
        ::renameat(folder.get(), part.constData(), folder.get(), page.constData()) != 0) {
        ::unlinkat(folder.get(), part.constData(), 0);
        return {};
    }
    return QDir(dataFolder).filePath(QStringLiteral("re/") + pageName);
}

}  // namespace melvarin
