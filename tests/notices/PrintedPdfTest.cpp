#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

#include "notices/NoticeWindows.h"
#include "support/Fixtures.h"
#include "support/TestData.h"

using namespace melvarin;
using melvarin::testing::chooseEntry;
using melvarin::testing::TestEnvironment;

namespace {

// The text of a PDF as pdftotext lays it out, presentation forms folded back to letters and the
// direction marks it adds dropped.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << pdf.toStdString();
    QString text =
        QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    return text;
}

// The line of the read-back text on which each wanted text stands, -1 for a missing one. Lines
// come top to bottom; within a line pdftotext sets the words left to right, so order is checked
// by lines only. Lam-alef ligatures come back from the PDF without their letters, so the texts
// looked for here avoid them.
std::vector<int> linesOf(const QString& text, const QStringList& wanted) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    std::vector<int> at;
    for (const QString& w : wanted) {
        int found = -1;
        for (int i = 0; i < lines.size() && found < 0; ++i)
            if (lines[i].contains(w)) found = i;
        at.push_back(found);
    }
    return at;
}

// Every wanted text is there, each on a line below the one before.
void expectTopToBottom(const QString& text, const QStringList& wanted) {
    const auto at = linesOf(text, wanted);
    for (size_t i = 0; i < at.size(); ++i) {
        EXPECT_GE(at[i], 0) << wanted[i].toStdString() << "\n" << text.toStdString();
        if (i > 0) {
            EXPECT_GT(at[i], at[i - 1]) << wanted[i].toStdString();
        }
    }
}

const QStringList kNames = {"سالم الراشد", "فهد الحربي", "ماجد العتيبي"};

// Grade 5, class 1: three pupils, each weak in some of skills 1 to 6.
void addClass(TestEnvironment& env) {
    QStringList skills;
    for (int n = 1; n <= 20; ++n) skills.append(QStringLiteral("جمع الكسور العشرية %1").arg(n));
    env.addSkills(5, skills);
    QList<PupilRecord> pupils;
    for (const QString& name : kNames) pupils.append(TestEnvironment::pupil(name.split(' '), "1"));
    for (int k = 0; k < 6; ++k) pupils[0].setStat(k, Stat::Right, k % 2);  // weak in 1, 3, 5
    pupils[1].setStat(3, Stat::Right, 1);                                  // weak in all but 4
    env.addPupils(5, 1, pupils);
}

void keepPage(const QString& pdf, const QString& name) {
    const QString shots = melvarin::testing::screenshotFolder();
    if (shots.isEmpty()) return;
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
                       QDir(shots).filePath(name)});
}

}  // namespace

// The printouts through the printer itself, written to PDF and read back.
TEST(PrintedNotices, ListAndLettersReadBack) {
    TestEnvironment env;
    env.fake.printPdfPath = env.path(QStringLiteral("job-%1.pdf"));
    addClass(env);
    auto w = makeParentNoticeWindow(5);
    chooseEntry(w->findChild<QComboBox*>(QStringLiteral("b1")), 0);
    chooseEntry(w->findChild<QComboBox*>(QStringLiteral("b2")), 5);
    chooseEntry(w->findChild<QComboBox*>(QStringLiteral("a1")), 0);
    w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    w->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    EXPECT_TRUE(env.fake.messages.isEmpty());
    ASSERT_EQ(env.fake.printers, 4);  // the list and three letters

    const QString list = pdfText(env.path(QStringLiteral("job-1.pdf")));
    expectTopToBottom(list, {"المملكه العربيه السعوديه", "ادارة تعليم Velsund", "مدرسة Ardelmo",
                             "ارقام المهارات اللتي لم تتقن", kNames[0], kNames[1], kNames[2]});
    for (const char* heading : {"الضعاف بمادة", "رقم الصفحه", "الرقم"})
        EXPECT_TRUE(list.contains(QString::fromUtf8(heading))) << heading;
    // Each row's skill numbers, on the row's own line.
    for (const QString& line : list.split('\n')) {
        if (line.contains(kNames[0])) {
            for (const char* n : {"1", "3", "5"}) EXPECT_TRUE(line.contains(QLatin1String(n)));
            EXPECT_FALSE(line.contains(QLatin1Char('4')));
        }
        if (line.contains(kNames[1])) {
            EXPECT_FALSE(line.contains(QLatin1Char('4')));
        }
    }
    keepPage(env.path(QStringLiteral("job-1.pdf")), QStringLiteral("weak-list"));

    // The first letter: the pupil's name and the wordings of skills 1, 3 and 5 in that order.
    const QString letter = pdfText(env.path(QStringLiteral("job-2.pdf")));
    expectTopToBottom(
        letter, {"المملكه العربيه السعوديه", "مدرسة Ardelmo", "المكرم ولي امر الطالب",
                 "عليكم ورحمة", "يؤسفنا ان نشعركم", "جمع الكسور العشرية 1", "جمع الكسور العشرية 3",
                 "جمع الكسور العشرية 5", "ننصح باستخدام", "مدرس الماده"});
    // The pupil's name stands on the salutation's line.
    EXPECT_EQ(linesOf(letter, {kNames[0]}), linesOf(letter, {"المكرم ولي امر الطالب"}));
    EXPECT_FALSE(letter.contains(QStringLiteral("جمع الكسور العشرية 2")));
    EXPECT_TRUE(pdfText(env.path(QStringLiteral("job-4.pdf"))).contains(kNames[2]));
    keepPage(env.path(QStringLiteral("job-2.pdf")), QStringLiteral("letter"));
}

// A web address too wide for the room left of x 7000, printed with the printer's own font: read
// back from the PDF, it stands whole between the paper's margins.
TEST(PrintedNotices, LongWebAddressStaysOnThePaper) {
    const QString web = QStringLiteral("https://maths.school.example/melvarin");
    TestEnvironment env;
    env.writeSettings("[notices]\nwebAddress=" + web.toUtf8() + "\n");
    env.fake.printPdfPath = env.path(QStringLiteral("letter.pdf"));
    addClass(env);
    auto w = makeParentNoticeWindow(5);
    chooseEntry(w->findChild<QComboBox*>(QStringLiteral("a1")), 0);
    w->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    w->findChild<QPushButton*>(QStringLiteral("cc_0"))->click();
    w->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    ASSERT_EQ(env.fake.printers, 1);

    // Word boxes in points; the page is A4, 595 points wide, a quarter inch (18 points) kept
    // clear at each side.
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), env.fake.printPdfPath, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString boxes = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)<"));
    struct Word {
        double left, top, right;
        QString text;
    };
    std::vector<Word> words;
    for (auto m = word.globalMatch(boxes); m.hasNext();) {
        const auto w = m.next();
        words.push_back({w.captured(1).toDouble(), w.captured(2).toDouble(),
                         w.captured(3).toDouble(), w.captured(4)});
    }
    // The address comes back as words split at its dots, on the line where it begins; the
    // program's name in the recommendation is the only other Latin word there.
    const auto start = std::find_if(words.begin(), words.end(),
                                    [](const Word& w) { return w.text.startsWith("https://"); });
    ASSERT_NE(start, words.end()) << "the start of the address is not on the paper";
    std::vector<Word> address;
    for (const Word& w : words) {
        const bool latin =
            std::all_of(w.text.begin(), w.text.end(), [](QChar ch) { return ch.unicode() < 0x80; });
        if (w.top == start->top && latin && w.text != QLatin1String("Melvarin"))
            address.push_back(w);
    }
    std::sort(address.begin(), address.end(),
              [](const Word& a, const Word& b) { return a.left < b.left; });
    QStringList parts;
    for (const Word& w : address) parts.append(w.text);
    EXPECT_EQ(parts.join('.'), web);
    EXPECT_GE(address.front().left, 18.0 - 1.0) << "runs past the left margin";
    EXPECT_LE(address.back().right, 595.0 - 18.0 + 1.0);
    keepPage(env.fake.printPdfPath, QStringLiteral("letter-long-address"));
}
