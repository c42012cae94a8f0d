#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <optional>
#include <set>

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

// This scheduler's queue as the test sees it: the folder where its printer leaves the PDF files
// of the jobs it printed. Other schedulers may print into the same folder; this one's files are
// told apart by their job numbers, which start at its own first number.
class PdfQueue {
public:
    // False when the test runs without a private scheduler.
    bool running() const { return !out_.isEmpty(); }

    // The files printed since the last call, once the queue holds no job and at least
    // `expected` have come (or, failing that, after a bounded wait).
    QStringList newFiles(int expected) {
        QStringList made;
        for (int tries = 0; tries < 600; ++tries) {
            made = unseen();
            if (made.size() >= expected && idle()) break;
            QThread::msleep(100);
        }
        for (const QString& f : made) seen_.insert(f);
        return made;
    }

    // Stops the scheduler, as a shut-down or crashed print service would be.
    void stopScheduler() const {
        const int pid = qEnvironmentVariableIntValue("MELVARIN_CUPSD_PID");
        ASSERT_GT(pid, 0);
        ASSERT_EQ(::kill(pid, SIGTERM), 0);
        for (int tries = 0; tries < 100 && answers(); ++tries) QThread::msleep(100);
        ASSERT_FALSE(answers()) << "the print scheduler still runs";
    }

    ~PdfQueue() {
        for (const QString& f : seen_) QFile::remove(f);
    }

private:
    // Whether the scheduler answers, and how many jobs it holds.
    static std::optional<QString> lpstat(const QString& option) {
        QProcess p;
        p.start(QStringLiteral("lpstat"), {option});
        if (!p.waitForFinished(10000) || p.exitCode() != 0) return std::nullopt;
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static bool answers() {
        const auto r = lpstat(QStringLiteral("-r"));
        return r && !r->contains(QLatin1String("not running"));
    }
    // A stopped scheduler holds no job that could still come out.
    static bool idle() { return lpstat(QStringLiteral("-o")).value_or(QString()).isEmpty(); }

    QStringList unseen() const {
        static const QRegularExpression jobNumber(QStringLiteral("-job_(\\d+)\\.pdf$"));
        QStringList found;
        for (const QFileInfo& f :
             QDir(out_).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
            const auto m = jobNumber.match(f.fileName());
            const int job = m.hasMatch() ? m.captured(1).toInt() : 0;
            if (job >= firstJob_ && job < firstJob_ + kJobsAtMost && !seen_.count(f.filePath()))
                found.append(f.filePath());
        }
        return found;
    }

    // More than one run of the tests ever sends; beyond it the numbers are another scheduler's.
    static constexpr int kJobsAtMost = 100;
    const QString out_ = qEnvironmentVariable("MELVARIN_PDF_QUEUE_OUT");
    const int firstJob_ = qEnvironmentVariableIntValue("MELVARIN_PDF_QUEUE_FIRST_JOB");
    std::set<QString> seen_;
};

}  // namespace

// The list and a letter through the system's print queue, as a school prints them. The queue is
// a private scheduler whose printer writes PDF files (scripts/with-private-cups.sh); the test
// runs only beside it.
TEST(PrintQueue, ListAndLetterReachThePrinter) {
    PdfQueue queue;
    if (!queue.running()) GTEST_SKIP() << "runs beside a private print scheduler only";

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
    const QStringList made = queue.newFiles(2);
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
}

// Whether the queue took each job is known: a job it refused, or one the scheduler was not there
// to take, is said, and never counted as printed. The list and then three letters are printed
// in each case; the queue changes its mind once the printer of job `at` is handed out.
TEST(PrintQueue, ARefusedJobIsSaid) {
    PdfQueue queue;
    if (!queue.running()) GTEST_SKIP() << "runs beside a private print scheduler only";
    enum Change { None, Refuse, Stop };
    struct Case {
        const char* what;
        Change change;
        int at;
        const char* listMessage;  // null: none
        const char* lettersMessage;
        int printed;  // files the queue writes
    };
    const char* nothing = "تعذرت الطباعة، فلم يطبع شيء";
    const char* oneOfThree = "تعذرت الطباعة: طبع 1 من 3 خطابات، ولم يطبع الباقي";
    // The scheduler cannot come back once stopped: that case comes last.
    const Case cases[] = {
        {"the queue takes every job", None, 0, nullptr, nullptr, 4},
        {"the queue refuses jobs", Refuse, 1, nothing, nothing, 0},
        {"the queue refuses jobs after the list and a letter", Refuse, 3, nullptr, oneOfThree, 2},
        {"the scheduler stops after the list and a letter", Stop, 3, nullptr, oneOfThree, 2},
    };
    for (const Case& c : cases) {
        TestEnvironment env;
        env.fake.systemPrinter = true;
        env.fake.onPrinter = [&](int n) {
            if (n != c.at) return;
            if (c.change == Refuse) run(QStringLiteral("cupsreject"), {QStringLiteral("PDF")});
            if (c.change == Stop) {
                // The jobs taken so far are printed before the scheduler goes.
                EXPECT_EQ(queue.newFiles(c.printed).size(), size_t(c.printed)) << c.what;
                queue.stopScheduler();
            }
        };
        env.addSkills(5, melvarin::testing::skillTexts(20));
        env.addPupils(5, 1,
                      {TestEnvironment::pupil({QStringLiteral("طالب"), QStringLiteral("1")}, "1"),
                       TestEnvironment::pupil({QStringLiteral("طالب"), QStringLiteral("2")}, "1"),
                       TestEnvironment::pupil({QStringLiteral("طالب"), QStringLiteral("3")}, "1")});
        auto w = makeParentNoticeWindow(5);
        chooseEntry(w->findChild<QComboBox*>(QStringLiteral("a1")), 0);
        w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        const QStringList none;
        EXPECT_EQ(env.fake.messages,
                  c.listMessage ? QStringList{QString::fromUtf8(c.listMessage)} : none)
            << c.what;
        env.fake.messages.clear();
        w->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
        EXPECT_EQ(env.fake.messages,
                  c.lettersMessage ? QStringList{QString::fromUtf8(c.lettersMessage)} : none)
            << c.what;
        // What the queue printed, the files of jobs before a stop included.
        const int before = c.change == Stop ? c.printed : 0;
        EXPECT_EQ(queue.newFiles(c.printed - before).size() + size_t(before), size_t(c.printed))
            << c.what;
        if (c.change == Refuse) run(QStringLiteral("cupsaccept"), {QStringLiteral("PDF")});
    }
}
