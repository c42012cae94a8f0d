#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <map>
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

    // The file the program handed to the queue for the job that printed `printed`, as the
    // scheduler keeps it: the queue's own output is re-rendered and has lost its text.
    static QString handedFile(const QString& printed) {
        return QDir(qEnvironmentVariable("MELVARIN_CUPS_SPOOL"))
            .filePath(QStringLiteral("d%1-001").arg(jobOf(printed), 5, 10, QLatin1Char('0')));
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

    // The job number in the name of a file the queue printed; 0 for any other file.
    static int jobOf(const QString& file) {
        static const QRegularExpression jobNumber(QStringLiteral("-job_(\\d+)\\.pdf$"));
        const auto m = jobNumber.match(file);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }

    QStringList unseen() const {
        QStringList found;
        for (const QFileInfo& f :
             QDir(out_).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
            const int job = jobOf(f.fileName());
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

// A word of a printed page as pdftotext reads it back: its box in points from the page's top
// left corner.
struct Word {
    double left, top, right, bottom;
    QString text;
};

std::vector<Word> pdfWords(const QString& pdf) {
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)<"));
    std::vector<Word> words;
    const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, "-"});
    for (auto m = word.globalMatch(boxes); m.hasNext();) {
        const auto w = m.next();
        words.push_back({w.captured(1).toDouble(), w.captured(2).toDouble(),
                         w.captured(3).toDouble(), w.captured(4).toDouble(),
                         w.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&"))});
    }
    return words;
}

bool latin(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// One printed line of a web address: its words left to right.
struct PrintedLine {
    std::vector<Word> words;
    double top() const { return words.front().top; }
    double bottom() const { return words.front().bottom; }
    QString text() const {
        QString t;
        for (const Word& w : words) t += w.text;
        return t;
    }
};

double middle(double top, double bottom) {
    return (top + bottom) / 2;
}

// The lines of the web address on a letter, top to bottom: the Latin words from the
// recommendation's line down to above the signatures' line, the program's name in the
// recommendation aside. Words stand on one line when their tops are within a point.
std::vector<PrintedLine> addressLines(const std::vector<Word>& words, const Word& recommendation,
                                      const Word& signature) {
    std::vector<Word> address;
    for (const Word& w : words) {
        const double m = middle(w.top, w.bottom);
        if (latin(w.text) && w.text != QLatin1String("Melvarin") && m > recommendation.top &&
            m < signature.top)
            address.push_back(w);
    }
    std::sort(address.begin(), address.end(), [](const Word& a, const Word& b) {
        return std::abs(a.top - b.top) > 1.0 ? a.top < b.top : a.left < b.left;
    });
    std::vector<PrintedLine> lines;
    for (const Word& w : address) {
        if (lines.empty() || std::abs(lines.back().top() - w.top) > 1.0) lines.emplace_back();
        lines.back().words.push_back(w);
    }
    return lines;
}

// A text piece of a page with the font it is set in, as pdftohtml reads it: its top and foot
// in points (whole ones), its text and its font's family.
struct FontedText {
    double top, bottom;
    QString text, family;
};
std::vector<FontedText> fontedTexts(const QString& pdf) {
    const QString xml = run(QStringLiteral("pdftohtml"),
                            {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-zoom"),
                             QStringLiteral("1"), QStringLiteral("-stdout"), pdf});
    static const QRegularExpression fontEntry(
        QStringLiteral("<fontspec id=\"(\\d+)\"[^>]*family=\"([^\"]*)\""));
    static const QRegularExpression piece(
        QStringLiteral("<text top=\"(-?\\d+)\"[^>]*height=\"(\\d+)\" font=\"(\\d+)\">(.*)</text>"));
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    std::map<QString, QString> families;
    for (auto m = fontEntry.globalMatch(xml); m.hasNext();) {
        const auto f = m.next();
        families[f.captured(1)] = f.captured(2);
    }
    std::vector<FontedText> texts;
    for (auto m = piece.globalMatch(xml); m.hasNext();) {
        const auto t = m.next();
        const double top = t.captured(1).toDouble();
        QString text = t.captured(4).remove(markup).trimmed();
        texts.push_back({top, top + t.captured(2).toDouble(),
                         text.replace(QStringLiteral("&amp;"), QStringLiteral("&")),
                         families[t.captured(3)]});
    }
    return texts;
}

// The families of the Latin pieces standing within a line's height, the program's name aside;
// with `only` given, of the pieces that hold it alone.
std::set<QString> latinFamilies(const std::vector<FontedText>& texts, double top, double bottom,
                                const QString& only = QString()) {
    std::set<QString> families;
    for (const FontedText& t : texts) {
        const double m = middle(t.top, t.bottom);
        if (m < top || m > bottom || t.text.isEmpty() || !latin(t.text)) continue;
        if (only.isEmpty() ? t.text.contains(QLatin1String("Melvarin")) : !t.text.contains(only))
            continue;
        families.insert(t.family);
    }
    return families;
}

// Where the line of `word` begins at its left.
double leftEnd(const std::vector<Word>& words, const Word& word) {
    double left = word.left;
    for (const Word& w : words)
        if (!latin(w.text) && middle(w.top, w.bottom) > word.top &&
            middle(w.top, w.bottom) < word.bottom)
            left = std::min(left, w.left);
    return left;
}

// The first word that reads `text`; a missing one fails the test.
Word wordOf(const std::vector<Word>& words, const QString& text) {
    for (const Word& w : words)
        if (w.text == text) return w;
    ADD_FAILURE() << "no word reads " << text.toStdString();
    return {};
}

enum class AddressPlace { AtItsPlace, FurtherRight, LinesOfItsOwn };

bool isAddressBreak(QChar c) {
    return QStringLiteral("/.?&=-").contains(c);
}

// Prints the letter of a one-pupil class with web address `web` through the queue, and checks
// the address in the PDF the program handed to the queue. `printed` gets the address's lines.
void expectAddressReadsLeftToRight(PdfQueue& queue, const std::string& what, const QString& web,
                                   AddressPlace place, int number, QStringList* printed = nullptr) {
    // A4 is 595.28 points wide, a quarter inch (18 points) kept clear at each side; x 7000 is
    // 350 points from the right one. One line of the letter is 400 twips, 20 points.
    const double pageRight = 595.28 - 18.0;
    const double atItsPlace = pageRight - 7000 / 20.0;
    const double lineStep = 20.0;

    TestEnvironment env;
    env.fake.systemPrinter = true;
    env.writeSettings("[notices]\nwebAddress=" + web.toUtf8() + "\n");
    env.addSkills(5, melvarin::testing::skillTexts(20));
    env.addPupils(5, 1,
                  {TestEnvironment::pupil({QStringLiteral("طالب"), QStringLiteral("1")}, "1")});
    auto w = makeParentNoticeWindow(5);
    chooseEntry(w->findChild<QComboBox*>(QStringLiteral("a1")), 0);
    w->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    EXPECT_TRUE(env.fake.messages.isEmpty()) << what;
    const QStringList made = queue.newFiles(1);
    ASSERT_EQ(made.size(), 1) << what;
    const QString handed = PdfQueue::handedFile(made.front());
    ASSERT_TRUE(QFile::exists(handed)) << what << ": " << handed.toStdString();
    if (const QString shots = melvarin::testing::screenshotFolder(); !shots.isEmpty())
        QFile::copy(handed, QDir(shots).filePath(
                                QStringLiteral("queue-letter-address-%1.pdf").arg(number)));

    const std::vector<Word> words = pdfWords(handed);
    const Word recommendation = wordOf(words, QStringLiteral("Melvarin"));
    const Word signature = wordOf(words, QStringLiteral("Corbanet"));
    const auto lines = addressLines(words, recommendation, signature);
    ASSERT_FALSE(lines.empty()) << what;
    if (printed)
        for (const PrintedLine& line : lines) printed->append(line.text());

    // Top to bottom and left to right, the lines give the address exactly.
    QString read;
    for (const PrintedLine& line : lines) read += line.text();
    EXPECT_EQ(read.toStdString(), web.toStdString()) << what;
    EXPECT_EQ(lines.size() > 1, place == AddressPlace::LinesOfItsOwn) << what;

    const double end = lines.front().words.back().right;
    if (place == AddressPlace::AtItsPlace) {
        EXPECT_NEAR(end, atItsPlace, 1.0) << what;
    }
    if (place == AddressPlace::FurtherRight) {
        EXPECT_GT(end, atItsPlace + 1.0) << what;
        EXPECT_LT(end, leftEnd(words, recommendation)) << what << ": over the recommendation";
    }

    // One font for the whole address. The recommendation and the signatures set their Latin
    // words in that font too, so the tops of those words stand as far apart as their base
    // lines, and tell where each line of the letter has its base line.
    const auto texts = fontedTexts(handed);
    std::set<QString> family;
    for (const PrintedLine& line : lines)
        family.merge(latinFamilies(texts, line.top(), line.bottom()));
    EXPECT_EQ(family.size(), 1u) << what;
    for (const Word& reference : {recommendation, signature})
        EXPECT_EQ(latinFamilies(texts, reference.top, reference.bottom, reference.text), family)
            << what << ": " << reference.text.toStdString();

    for (size_t i = 0; i < lines.size(); ++i) {
        const PrintedLine& line = lines[i];
        const std::string where = std::string(what) + " line " + std::to_string(i + 1) + " \"" +
                                  line.text().toStdString() + "\"";
        // Every word on the line has the same top and foot: one base line.
        for (const Word& word : line.words) {
            EXPECT_NEAR(word.top, line.top(), 0.01) << where;
            EXPECT_NEAR(word.bottom, line.bottom(), 0.01) << where;
        }
        // On the recommendation's line, or on a line of its own a line below the one before,
        // never below its place.
        const size_t below = place == AddressPlace::LinesOfItsOwn ? i + 1 : 0;
        EXPECT_NEAR(line.top() - recommendation.top, lineStep * double(below), 0.01) << where;
        // Nothing of it within a line of the signatures.
        EXPECT_GE(signature.top - line.top(), lineStep - 0.01) << where;
        if (place == AddressPlace::LinesOfItsOwn) {
            EXPECT_GE(line.words.front().left, 18.0 - 1.0) << where;
            EXPECT_LE(line.words.back().right, pageRight + 1.0) << where;
            // A line the address goes on from ends in a character it broke after whenever one
            // in it could end it: one that no other break character follows.
            const QString text = line.text();
            if (i + 1 < lines.size() && !isAddressBreak(text.back())) {
                for (qsizetype c = 1; c < text.size(); ++c)
                    EXPECT_FALSE(isAddressBreak(text[c - 1]) && !isAddressBreak(text[c]))
                        << where << ": could have ended after character " << c;
            }
            // No line it goes on to starts with a break character: a reader would take "?class=…"
            // or "/maths" for an address of its own.
            if (i > 0) {
                EXPECT_FALSE(isAddressBreak(text.front())) << where;
            }
        }
    }
}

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

// The web address on a guardian letter reads as it is written, in the PDF the program hands to
// the queue: each line of it laid out left to right, so a character it breaks after stands at
// its right end; all of it in one font; each line on the base line of its own line of the
// letter, so nothing of it comes within a line of the signatures. (Before the test of refused
// jobs, which stops the scheduler.)
TEST(PrintQueue, WebAddressReadsLeftToRight) {
    PdfQueue queue;
    if (!queue.running()) GTEST_SKIP() << "runs beside a private print scheduler only";
    struct Case {
        const char* what;
        QString web;
        AddressPlace place;
    };
    const QString many = QStringLiteral(
        "https://maths.school-example.net/melvarin/grade-5/practice?pupil=17&skill=3&lang=ar&"
        "mode=drill&from=letter&list=weak-one");
    const QString none = QStringLiteral("melvarin") + QString(112, QLatin1Char('x'));
    ASSERT_EQ(many.size(), 120);
    ASSERT_EQ(none.size(), 120);
    const Case cases[] = {
        {"a short address ending in a break character", QStringLiteral("https://m.example/"),
         AddressPlace::AtItsPlace},
        {"an address with ?, & and = further right",
         QStringLiteral("https://m.example/p?a=1&b=2&c="), AddressPlace::FurtherRight},
        {"120 characters with many break characters", many, AddressPlace::LinesOfItsOwn},
        {"120 characters without a break character", none, AddressPlace::LinesOfItsOwn},
    };
    int number = 0;
    for (const Case& c : cases)
        expectAddressReadsLeftToRight(queue, c.what, c.web, c.place, ++number);

    // Break characters where the end of the first line falls: two together, or one that the
    // width alone would put at the start of the next line. Each address is the head, k letters
    // 'i', then the tail; the smallest k for which the tail's start no longer stands whole on
    // the first line is searched. An 'i' is narrower than any break character, so at that k the
    // first character of the tail still fits on the line and the second (or, for a lone break
    // character, the character itself) does not.
    struct Sweep {
        const char* what;
        QString head;
        QString tail;
        int whole;  // characters of the tail that must stand together on the first line
    };
    const QString rest = QStringLiteral("class") + QString(40, QLatin1Char('y'));
    const Sweep sweeps[] = {
        {"/? after earlier breaks", QStringLiteral("https://m.example/letters/maths"),
         QStringLiteral("/?class=52&term=1&lang=ar") + QString(40, QLatin1Char('y')), 2},
        {"// with no earlier break", QStringLiteral("melvarin"), QStringLiteral("//") + rest, 2},
        {"?& after earlier breaks", QStringLiteral("https://m.example/p"),
         QStringLiteral("?&") + rest, 2},
        {"=- after earlier breaks", QStringLiteral("https://m.example/p?a"),
         QStringLiteral("=-") + rest, 2},
        {"= where no break fits", QStringLiteral("melvarin"), QStringLiteral("=") + rest, 1},
    };
    for (const Sweep& sweep : sweeps) {
        const auto webOf = [&sweep](int k) {
            return sweep.head + QString(k, QLatin1Char('i')) + sweep.tail;
        };
        // Whether the tail's start stands whole on the first line with k letters before it.
        const auto wholeOnFirstLine = [&](int k) {
            QStringList lines;
            const std::string what = std::string(sweep.what) + ", k " + std::to_string(k);
            expectAddressReadsLeftToRight(queue, what, webOf(k), AddressPlace::LinesOfItsOwn,
                                          ++number, &lines);
            const qsizetype after = sweep.head.size() + k + sweep.whole;
            return !lines.isEmpty() && lines.front().size() >= after &&
                   lines.front().startsWith(webOf(k).left(after));
        };
        // Whole at low, where the address already takes lines of its own; not at high.
        int low = 60, high = 300;
        ASSERT_TRUE(wholeOnFirstLine(low)) << sweep.what;
        ASSERT_FALSE(wholeOnFirstLine(high)) << sweep.what;
        while (high - low > 1) {
            const int k = (low + high) / 2;
            (wholeOnFirstLine(k) ? low : high) = k;
        }
        // Both sides of the place, printed and checked once more by name.
        for (int k : {high - 1, high, high + 1}) {
            const std::string what = std::string(sweep.what) + " at the line's end, k " +
                                     std::to_string(k) + " (" + std::to_string(high) + ")";
            expectAddressReadsLeftToRight(queue, what, webOf(k), AddressPlace::LinesOfItsOwn,
                                          ++number);
        }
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
