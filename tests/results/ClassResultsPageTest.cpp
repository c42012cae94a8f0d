/*
 * Checks the class results page. classResultsPage must return the exact windows-1256 bytes of an
 * HTML table built from a ClassSlots load, and writeClassResultsPage must write that page, named
 * from grade and class (52.html for grade 5, class 2), along with its mark pictures into a re
 * folder under the data folder. The helpers at the top spell out the expected markup cell by cell,
 * so any change to the page's bytes must be mirrored there. PageFixture joins a TestEnvironment to
 * a ClassSlots and loads the class when the content is built, which must happen after the pupils
 * are added. The later tests check how the writer handles links and folders in its way, and a
 * headless Chromium run confirms the bytes decode as Arabic.
 */
#include <fcntl.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "data/ClassSlots.h"
#include "results/ClassResultsPage.h"
#include "results/ResultMarks.h"
#include "support/TestData.h"

using namespace melvarin;
using melvarin::testing::TestEnvironment;

namespace {

// The page's templates, written out here as the page must hold them.
QByteArray cp1256(const QString& text) {
    // The page is compared as bytes in this code page, so the expected text is built as QString
    // and encoded only at the end.
    QStringEncoder enc("windows-1256");
    return enc.encode(text);
}

// The head cell of one skill column, written exactly as the page emits it, down to the order of
// its closing tags, because the comparison is byte for byte.
QString headSkillCell(const QString& text) {
    return QStringLiteral(
               "<td width=\"820000\" bgColor=#E7FFFF><p align=\"center\"><font size=\"1\"><font "
               "face=\"arial\" color=\"#000000\"><b>") +
           text + QStringLiteral("</p></font></td>");
}

QString nameCell(const QString& name) {
    return QStringLiteral(
               "<td width=\"88010000\" bgColor=#FFFFE4><p align=\"center\"><font size=\"1\"><font "
               "face=\"arial\" color=\"#000000\">") +
           name + QStringLiteral("&nbsp;</p></font></td>");
}

// s.bmp gets a different img tag from the other pictures, and the page must match each form byte
// for byte.
QString markCell(const char* picture) {
    const QString img =
        QLatin1String(picture) == QLatin1String("s.bmp")
            ? QStringLiteral("<img border=\"0\"src=\"s.bmp\"width=\"16\"height=\"16\"</img>")
            : QStringLiteral("<img border=\"0\"src=\"%1\"width=\"16\"height=\"16\">")
                  .arg(QLatin1String(picture));
    return QStringLiteral(
               "<td width=\"820000\" bgColor=#F0F0F0><p align=\"right\"><font size=\"2\"><font "
               "face=\"arial\" color=\"#000000\">") +
           img + QStringLiteral("&nbsp;</p></font></td>");
}

// Each row starts with a carriage return and the name cell, wraps every mark cell in its own
// newlines and ends with </tr>. page() writes no </tr> of its own, so counting </tr> counts pupil
// rows.
QString pupilRow(const QString& name, const std::vector<const char*>& pictures) {
    QString row = QStringLiteral("\r") + nameCell(name) + QStringLiteral("\n");
    for (const char* p : pictures) row += QStringLiteral("\n") + markCell(p) + QStringLiteral("\n");
    return row + QStringLiteral("</tr>\n");
}

// The title text carries grade and class joined by a hyphen, so grade 5, class 1 gives 5-1. Then
// come the name heading, one head cell per entry of heads, the rows and the table's end.
QString page(int grade, int cls, const QStringList& heads, const QString& rows) {
    QString doc = QStringLiteral(
        "<html dir=\"rtl\">\n<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" "
        "style=\"border-style:single; border-width:0; border-collapse: collapse\" "
        "bordercolor=\"#C9C9C9\" width=\"600\" id=\"AutoNumber1\"><tr>\n");
    doc += QStringLiteral(" نتايج طلاب%1-%2في مادة الQorvane ").arg(grade).arg(cls);
    doc += QStringLiteral(
        "<td width=\"88010000\" bgColor=#E7FFFF><p align=\"center\"><font size=\"8\"><font "
        "face=\"arial\" color=\"#000000\"><b>اسم الطالب</p></font></td>");
    for (const QString& h : heads) doc += headSkillCell(h);
    doc += QStringLiteral("<tr>\n\n\n") + rows + QStringLiteral("\n</table><br><br>\r\n");
    return doc;
}

// Head texts of columns 0..last: the given ones, then empty.
QStringList heads(const QStringList& given, int last) {
    // heads({}, 19) yields 20 empty heads, one for each of columns 0 to 19.
    QStringList h = given;
    while (h.size() <= last) h.append(QString());
    return h;
}

std::vector<const char*> pictures(int columns, std::vector<const char*> first) {
    while (int(first.size()) < columns) first.push_back("m.bmp");
    return first;
}

// A name part as raw bytes: text, then zero bytes, then what must never be shown.
QByteArray rawPart(const QString& text, const QByteArray& afterZero) {
    // The part is padded with zero bytes to 40. The bytes after the first zero are the ones the
    // page must drop.
    QByteArray b = cp1256(text);
    b.append('\0');
    b.append(afterZero);
    return b.leftJustified(40, '\0');
}

struct PageFixture {
    TestEnvironment env;
    ClassSlots tables;
    // Forty wordings that start empty; the cases fill in the first few.
    std::vector<QString> skillTexts = std::vector<QString>(40);

    ClassResultsPageContent content(int grade, int cls, int lastColumn) {
        // The class is loaded here, when the content is built, so the pupils that setUp added are
        // visible. rows is the class file's whole record count, which the page itself caps to what
        // the slots hold.
        EXPECT_EQ(tables.load(*env.data, grade, cls), ClassLoad::Loaded);
        ClassResultsPageContent c;
        c.grade = grade;
        c.cls = cls;
        c.rows = env.data->wholeRecordCount(FileNo::classFile(grade, cls)).value();
        c.tables = &tables;
        c.skillTexts = skillTexts;
        c.lastColumn = lastColumn;
        return c;
    }
};

// The three pictures the page shows, as the window gives them.
std::vector<PagePicture> markPictures() {
    // Each picture has its own size (16, 32 and 40), so a written file can be matched to its
    // source by its size.
    return {{QStringLiteral("k.bmp"), resultMarkPicture(ResultMark::Wrong, 16)},
            {QStringLiteral("s.bmp"), resultMarkPicture(ResultMark::Correct, 32)},
            {QStringLiteral("m.bmp"), resultMarkPicture(ResultMark::Untried, 40)}};
}

}  // namespace

TEST(ClassResultsPage, BytesOfTheCases) {
    struct Case {
        const char* what;
        int lastColumn;
        std::function<void(PageFixture&)> setUp;
        std::function<QString()> expected;
    };
    const QString skill1 = QStringLiteral("جمع الكسور");
    const QString skill2 = QStringLiteral("طرح الاعداد");
    const Case cases[] = {
        {"an empty class has the heading row only", 19, [](PageFixture&) {},
         [] { return page(5, 1, heads({}, 19), QString()); }},
        {"right wins over wrong, wrong only is the cross, untried the question mark", 19,
         [&](PageFixture& f) {
             PupilRecord p = TestEnvironment::pupil({"أحمد", "علي"}, "1");
             p.setStat(0, Stat::Right, 3);
             p.setStat(0, Stat::Wrong, 5);
             p.setStat(1, Stat::Wrong, 2);
             p.setStat(25, Stat::Right, 1);  // past the last column: never on the page
             f.env.addPupils(5, 1, {p});
             f.skillTexts[0] = skill1;
             f.skillTexts[1] = skill2;
         },
         [&] {
             return page(5, 1, heads({skill1, skill2}, 19),
                         pupilRow(QStringLiteral("أحمد علي"), pictures(20, {"s.bmp", "k.bmp"})));
         }},
        {"the grade-4 copy has 21 columns", 20,
         [](PageFixture& f) {
             PupilRecord p = TestEnvironment::pupil({"سعد"}, "1");
             // With lastColumn 20 the page gains column 20, so the wrong answer in skill 20
             // appears as a 21st cell holding k.bmp.
             p.setStat(20, Stat::Wrong, 1);
             f.env.addPupils(5, 1, {p});
         },
         [] {
             std::vector<const char*> pics = pictures(20, {});
             pics.push_back("k.bmp");
             return page(5, 1, heads({}, 20), pupilRow(QStringLiteral("سعد"), pics));
         }},
        {"blanks at the ends and what follows a zero byte are left out", 19,
         [&](PageFixture& f) {
             PupilRecord p;
             // The name parts are written as raw bytes. Leading and trailing blanks are trimmed
             // and bytes after a zero are dropped, while the double blank inside is kept: "  خالد"
             // and "بن  سالم " give "خالد بن  سالم".
             p.setRawAt(PupilRecord::textOffset(0), rawPart(QStringLiteral("  خالد"), "zz"));
             p.setRawAt(PupilRecord::textOffset(1), rawPart(QStringLiteral("بن  سالم "), "yy"));
             // The second pupil has no name parts, so its row has an empty name cell.
             f.env.addPupils(5, 1, {p, TestEnvironment::pupil({}, "2")});
             // Wordings follow the same rules as names: blanks at the ends are trimmed, and the
             // part after the zero character is dropped.
             f.skillTexts[0] = QStringLiteral("  ") + skill1 + QStringLiteral("   ");
             f.skillTexts[1] = skill2 + QChar(0) + QStringLiteral("xx");
         },
         [&] {
             return page(5, 1, heads({skill1, skill2}, 19),
                         pupilRow(QStringLiteral("خالد بن  سالم"), pictures(20, {})) +
                             pupilRow(QString(), pictures(20, {})));
         }},
        {"markup in a name or a wording is escaped", 19,
         [&](PageFixture& f) {
             // The second name part and the first wording contain quotes, angle brackets and an
             // ampersand, which must appear as entities.
             f.env.addPupils(5, 1, {TestEnvironment::pupil({"سعيد", "<b>&"}, "1")});
             f.skillTexts[0] = QStringLiteral("\"قوس\" <i>");
         },
         [&] {
             return page(5, 1, heads({QStringLiteral("&quot;قوس&quot; &lt;i&gt;")}, 19),
                         pupilRow(QStringLiteral("سعيد &lt;b&gt;&amp;"), pictures(20, {})));
         }},
    };
    // Each case gets a fresh fixture, and the page is always built for grade 5, class 1.
    for (const Case& c : cases) {
        PageFixture f;
        c.setUp(f);
        EXPECT_EQ(classResultsPage(f.content(5, 1, c.lastColumn)), cp1256(c.expected())) << c.what;
    }
}

TEST(ClassResultsPage, RowsFollowTheFileLengthUpToTheSlots) {
    PageFixture f;
    QList<PupilRecord> pupils;
    for (int i = 0; i < 53; ++i) pupils.append(TestEnvironment::pupil({QString::number(i)}, "1"));
    f.env.addPupils(5, 1, pupils);
    ClassResultsPageContent c = f.content(5, 1, 19);
    ASSERT_EQ(c.rows, 53);
    // There are 53 records but only 51 </tr> closings, so the rows past what the slots hold never
    // reach the page.
    EXPECT_EQ(classResultsPage(c).count("</tr>"), 51);
}

TEST(ClassResultsPage, WritesFolderPicturesOnceAndPageEachTime) {
    PageFixture f;
    f.env.addPupils(5, 2, {TestEnvironment::pupil({"هند"}, "1")});
    const ClassResultsPageContent c = f.content(5, 2, 19);
    const std::vector<PagePicture> pics = markPictures();
    const QString folder = f.env.path(QStringLiteral("re"));
    ASSERT_FALSE(QFileInfo::exists(folder));

    // The re folder is absent beforehand; the writer creates it and returns the path of 52.html
    // inside it.
    const QString path = writeClassResultsPage(f.env.dir.path(), c, pics);
    EXPECT_EQ(path, QDir(folder).filePath(QStringLiteral("52.html")));
    EXPECT_EQ(f.env.fileBytes(QStringLiteral("re/52.html")), classResultsPage(c));
    const std::pair<const char*, int> sizes[] = {{"k.bmp", 16}, {"s.bmp", 32}, {"m.bmp", 40}};
    for (const auto& [name, size] : sizes) {
        const QString file = QDir(folder).filePath(QLatin1String(name));
        // Each picture file must start with BM, the bitmap file signature, and its size shows
        // which picture went into which file.
        EXPECT_TRUE(f.env.fileBytes(QStringLiteral("re/") + QLatin1String(name)).startsWith("BM"))
            << name;
        EXPECT_EQ(QImage(file).size(), QSize(size, size)) << name;
    }

    // A picture once there is never replaced; the page always is.
    f.env.writeFileBytes(QStringLiteral("re/s.bmp"), "mine");
    f.env.writeFileBytes(QStringLiteral("re/52.html"), "old page, longer than nothing");
    EXPECT_EQ(writeClassResultsPage(f.env.dir.path(), c, pics), path);
    EXPECT_EQ(f.env.fileBytes(QStringLiteral("re/s.bmp")), "mine");
    EXPECT_EQ(f.env.fileBytes(QStringLiteral("re/52.html")), classResultsPage(c));
}

TEST(ClassResultsPage, ReportsWhatCannotBeWritten) {
    struct Case {
        const char* what;
        std::function<void(const TestEnvironment&)> spoil;
    };
    // Each case puts something in the way of a path the writer needs, and the writer must return
    // an empty path rather than write elsewhere.
    const Case cases[] = {
        {"a file stands where the folder would be",
         [](const TestEnvironment& e) { e.writeFileBytes(QStringLiteral("re"), "x"); }},
        {"a folder stands where the page would be",
         [](const TestEnvironment& e) { QDir(e.dir.path()).mkpath(QStringLiteral("re/51.html")); }},
    };
    for (const Case& c : cases) {
        PageFixture f;
        c.spoil(f.env);
        const std::vector<PagePicture> pics = {
            {QStringLiteral("m.bmp"), resultMarkPicture(ResultMark::Untried, 40)}};
        EXPECT_TRUE(writeClassResultsPage(f.env.dir.path(), f.content(5, 1, 19), pics).isEmpty())
            << c.what;
    }
}

TEST(ClassResultsPage, WritesNothingThroughALinkPlantedInTheSharedFolder) {
    struct Case {
        const char* what;
        const char* link;    // in the data folder
        const char* target;  // in a folder elsewhere
        bool targetExists;
    };
    const Case cases[] = {
        {"the page is a link to another file", "re/51.html", "victim.txt", true},
        {"the page is a link to where no file is yet", "re/51.html", "planted.html", false},
        {"a picture is a link to where no file is yet", "re/m.bmp", "planted.bmp", false},
        {"the page folder is a link to another folder", "re", "", true},
    };
    for (const Case& c : cases) {
        PageFixture f;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QLatin1String(c.target));
        // Only targets that exist get a file holding "keep", so the test can check afterwards that
        // it is unchanged.
        if (c.targetExists && *c.target) {
            QFile victim(target);
            ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
            victim.write("keep");
        }
        QDir(f.env.dir.path()).mkpath(QStringLiteral("re"));
        // For the folder case the real re folder is removed so that the link can take its name.
        if (QLatin1String(c.link) == QLatin1String("re"))
            QDir(f.env.path(QStringLiteral("re"))).removeRecursively();
        // The link points either at the target file or, for the folder case, at the other folder
        // itself.
        ASSERT_TRUE(
            QFile::link(*c.target ? target : elsewhere.path(), f.env.path(QLatin1String(c.link))))
            << c.what;
        const std::vector<PagePicture> pics = {
            {QStringLiteral("m.bmp"), resultMarkPicture(ResultMark::Untried, 40)}};

        // Every case must fail to write, leave the other folder holding only what was already
        // there, and leave the link itself in place.
        EXPECT_TRUE(writeClassResultsPage(f.env.dir.path(), f.content(5, 1, 19), pics).isEmpty())
            << c.what;
        EXPECT_EQ(
            QDir(elsewhere.path()).entryList(QDir::Files),
            c.targetExists && *c.target ? QStringList({QLatin1String(c.target)}) : QStringList())
            << c.what;
        if (c.targetExists && *c.target) {
            QFile victim(target);
            ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
            EXPECT_EQ(victim.readAll(), "keep") << c.what;
        }
        EXPECT_TRUE(QFileInfo(f.env.path(QLatin1String(c.link))).isSymLink()) << c.what;
    }
}

TEST(ClassResultsPage, SwappingTheFolderForALinkMeanwhileNeverMovesTheWrites) {
    PageFixture f;
    f.env.addPupils(5, 2, {TestEnvironment::pupil({"هند"}, "1")});
    const ClassResultsPageContent c = f.content(5, 2, 19);
    const std::vector<PagePicture> pics = markPictures();
    QTemporaryDir elsewhere;
    {
        QFile victim(elsewhere.filePath(QStringLiteral("52.html")));
        ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
        victim.write("keep");
    }
    const QByteArray folder = QFile::encodeName(f.env.path(QStringLiteral("re")));
    const QByteArray link = QFile::encodeName(f.env.path(QStringLiteral("re.link")));
    ASSERT_TRUE(QDir(f.env.dir.path()).mkdir(QStringLiteral("re")));
    ASSERT_TRUE(QFile::link(elsewhere.path(), QString::fromLocal8Bit(link)));
    // renameat2 with RENAME_EXCHANGE swaps the two names in one step, so at any moment re is
    // either the real folder or the link to the other folder.
    const auto swap = [&] {
        return ::renameat2(AT_FDCWD, folder.constData(), AT_FDCWD, link.constData(),
                           RENAME_EXCHANGE) == 0;
    };

    // Another machine swaps the page folder and a link to elsewhere, over and over, while the
    // page is written again and again.
    std::atomic<bool> stop{false};
    std::atomic<int> swaps{0};
    // The swapper thread keeps exchanging the two names until stop is set, counting each swap that
    // succeeds.
    std::thread swapper([&] {
        while (!stop)
            if (swap()) ++swaps;
    });
    int written = 0;
    // Three thousand writes give the swapper room to swap during a write. A write may fail when it
    // meets the link, but at least one must succeed.
    for (int i = 0; i < 3000; ++i)
        if (!writeClassResultsPage(f.env.dir.path(), c, pics).isEmpty()) ++written;
    stop = true;
    swapper.join();
    // If the swapper stopped with re as the link, one more swap puts the real folder back before
    // its contents are checked.
    if (QFileInfo(QString::fromLocal8Bit(folder)).isSymLink()) {
        ASSERT_TRUE(swap());
    }

    // More than 100 swaps shows that the race was actually exercised while the writes ran.
    EXPECT_GT(swaps, 100);
    EXPECT_GT(written, 0);
    // The other folder must still hold only the original 52.html, with no pictures and no hidden
    // or temporary files, and its contents must be unchanged.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({QStringLiteral("52.html")}));
    QFile victim(elsewhere.filePath(QStringLiteral("52.html")));
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), "keep");
    // The real folder ends up holding the current page.
    EXPECT_EQ(f.env.fileBytes(QStringLiteral("re/52.html")), classResultsPage(c));
}

// A real browser reads the page back: the names and wordings must come out as Arabic text.
TEST(ClassResultsPage, BrowserReadsNamesAndWordingsAsArabic) {
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    // The test needs chromium on the PATH and fails outright without it.
    ASSERT_FALSE(chromium.isEmpty()) << "chromium is needed for this test";
    PageFixture f;
    f.env.addPupils(5, 1,
                    {TestEnvironment::pupil({"أحمد", "علي"}, "1"),
                     TestEnvironment::pupil({"سعيد", "<b>&"}, "2")});
    f.skillTexts[0] = QStringLiteral("جمع الكسور");
    f.skillTexts[1] = QStringLiteral("طرح الاعداد العشرية");
    // Only the s.bmp picture is passed, since only the text of the page is checked.
    const QString path = writeClassResultsPage(
        f.env.dir.path(), f.content(5, 1, 19),
        {{QStringLiteral("s.bmp"), resultMarkPicture(ResultMark::Correct, 32)}});
    ASSERT_FALSE(path.isEmpty());

    QTemporaryDir profile;
    QProcess browser;
    // The browser keeps crash reports and caches under the home folder whatever its profile
    // folder: it is given the profile's folder as its home, so the machine's stays as it was.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), profile.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       profile.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), profile.filePath(QStringLiteral("cache")));
    browser.setProcessEnvironment(environment);
    // The page is opened as a file URL, and --dump-dom prints the DOM after parsing to standard
    // output, which is what the checks read.
    browser.start(
        chromium,
        QStringList{QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                    QStringLiteral("--disable-gpu"), QStringLiteral("--disable-quic"),
                    QStringLiteral("--no-first-run"),
                    QStringLiteral("--disable-background-networking"),
                    QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                    QStringLiteral("--user-data-dir=") + profile.path(),
                    QStringLiteral("--dump-dom"), QUrl::fromLocalFile(path).toString()});
    ASSERT_TRUE(browser.waitForStarted(10000));
    // A browser that hangs is killed and waited for, so no process outlives the test.
    if (!browser.waitForFinished(120000)) {
        browser.kill();
        browser.waitForFinished(5000);
        FAIL() << "chromium did not finish";
    }
    // The dump is read as UTF-8. Finding the Arabic strings in it shows that the windows-1256
    // bytes were decoded as Arabic.
    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
    for (const char* text :
         {"أحمد علي", "جمع الكسور", "طرح الاعداد العشرية", "اسم الطالب", "نتايج طلاب5-1"})
        EXPECT_TRUE(dom.contains(QString::fromUtf8(text))) << text << "\n" << dom.toStdString();
    // The name that looks like markup is text in the page, not an element.
    EXPECT_TRUE(dom.contains(QStringLiteral("سعيد &lt;b&gt;&amp;"))) << dom.toStdString();
}
