#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QThread>

#include "notices/NoticeWindows.h"
#include "support/Fixtures.h"
#include "support/TestData.h"

using namespace melvarin;
using melvarin::testing::chooseEntry;
using melvarin::testing::TestEnvironment;

namespace {

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pageCount(const QString& pdf) {
    for (const QString& line : run(QStringLiteral("pdfinfo"), {pdf}).split('\n'))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return 0;
}

// Page 1 of a PDF as an image.
QImage firstPage(const QString& pdf, const QString& folder) {
    const QString base = QDir(folder).filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-q"), QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

// Whether a part of the image, in fractions of its size, holds any dark pixel.
bool inked(const QImage& page, double left, double top, double right, double bottom) {
    for (int y = int(top * page.height()); y < int(bottom * page.height()); ++y)
        for (int x = int(left * page.width()); x < int(right * page.width()); ++x)
            if (qGray(page.pixel(x, y)) < 128) return true;
    return false;
}

}  // namespace

// The list and a letter through the system's print queue, as a school prints them. The queue is
// a private scheduler whose printer writes PDF files (scripts/with-private-cups.sh); the test
// runs only beside it.
TEST(PrintQueue, ListAndLetterReachThePrinter) {
    const QString out = qEnvironmentVariable("MELVARIN_PDF_QUEUE_OUT");
    if (out.isEmpty()) GTEST_SKIP() << "runs beside a private print scheduler only";
    // The files of this scheduler's two jobs, named after their job numbers.
    const int firstJob = qEnvironmentVariableIntValue("MELVARIN_PDF_QUEUE_FIRST_JOB");
    ASSERT_GT(firstJob, 0);
    const QStringList jobFiles = {QStringLiteral("*-job_%1.pdf").arg(firstJob),
                                  QStringLiteral("*-job_%1.pdf").arg(firstJob + 1)};

    TestEnvironment env;
    env.fake.systemPrinter = true;
    env.addSkills(5, melvarin::testing::skillTexts(20));
    QList<PupilRecord> pupils;
    for (int n = 1; n <= 40; ++n)
        pupils.append(TestEnvironment::pupil({QStringLiteral("طالب"), QString::number(n)}, "1"));
    env.addPupils(5, 1, pupils);
    auto w = makeParentNoticeWindow(5);
    chooseEntry(w->findChild<QComboBox*>(QStringLiteral("a1")), 0);
    // The list of all 40 (two pages); one letter, for the first pupil alone.
    w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    w->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    w->findChild<QPushButton*>(QStringLiteral("cc_0"))->click();
    w->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    EXPECT_TRUE(env.fake.messages.isEmpty()) << env.fake.messages.join('\n').toStdString();
    ASSERT_EQ(env.fake.printers, 2);

    // The queue works on its own time: wait, within bounds, until it has no job left and both
    // files are there.
    QStringList made;
    for (int tries = 0; tries < 600; ++tries) {
        made.clear();
        for (const QFileInfo& f : QDir(out).entryInfoList(jobFiles, QDir::Files))
            made.append(f.filePath());
        if (made.size() == 2 && run(QStringLiteral("lpstat"), {QStringLiteral("-o")}).isEmpty())
            break;
        QThread::msleep(100);
    }
    ASSERT_EQ(made.size(), 2) << "the queue wrote " << made.join(' ').toStdString();

    std::map<int, QString> byPages;
    for (const QString& pdf : made) byPages[pageCount(pdf)] = pdf;
    ASSERT_EQ(byPages.count(2), 1u) << "the list of 40 takes two pages";
    ASSERT_EQ(byPages.count(1), 1u) << "a letter takes one page";
    const QImage list = firstPage(byPages[2], env.dir.path());
    const QImage letter = firstPage(byPages[1], env.dir.path());
    ASSERT_FALSE(list.isNull());
    ASSERT_FALSE(letter.isNull());
    // Right to left: the letterhead stands at the top right, and the list's table runs down the
    // page while the letter's foot stays blank.
    for (const QImage* page : {&list, &letter}) {
        EXPECT_TRUE(inked(*page, 0.7, 0.0, 1.0, 0.06));
        EXPECT_FALSE(inked(*page, 0.0, 0.0, 0.02, 1.0));  // nothing past the left margin
    }
    EXPECT_TRUE(inked(list, 0.0, 0.8, 1.0, 0.9));
    EXPECT_FALSE(inked(letter, 0.0, 0.5, 1.0, 1.0));
    // With MELVARIN_SHOTS set the queue's files are kept there for a person to look at.
    const QString shots = melvarin::testing::screenshotFolder();
    if (!shots.isEmpty()) {
        QFile::copy(byPages[2], QDir(shots).filePath(QStringLiteral("queue-list.pdf")));
        QFile::copy(byPages[1], QDir(shots).filePath(QStringLiteral("queue-letter.pdf")));
    }
    for (const QString& pdf : made) QFile::remove(pdf);
}
