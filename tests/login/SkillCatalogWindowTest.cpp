/*
 * Drives the per-grade skill catalog window through its named child widgets and checks both what
 * it shows and the bytes it leaves in the grade's catalog file. Each stored skill is a 136-byte
 * record whose number, three 16-bit codes and 100-byte wording the window writes, while its other
 * bytes must survive an edit untouched. CatalogFixture seeds a grade's skills in a
 * TestEnvironment, builds the window through makeSkillCatalogWindow and offers helpers to scroll,
 * type and save. The tests then read the label "lf", which holds the number the next save writes,
 * the twelve rows of the page, and the file through env.fileBytes.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "data/DataFiles.h"
#include "data/TextUtil.h"
#include "login/SkillCatalogWindow.h"
#include "support/FaultInjection.h"
#include "support/Fixtures.h"
#include "support/TestData.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {
QString skillText(int n) {
    return QStringLiteral("مهارة %1").arg(n);
}

struct CatalogFixture {
    // Seeds the skills before the window is built so it opens on them; showing it lets clicks,
    // grabs and visibility checks act on laid-out widgets.
    explicit CatalogFixture(int grade, int skills) {
        env.addSkills(grade, skillTexts(skills));
        window = makeSkillCatalogWindow(grade);
        window->show();
    }
    template <class T = QWidget>
    T* child(const QString& name) {
        return melvarin::testing::child<T>(window.get(), name);
    }
    QLabel* skillCell(int row) { return child<QLabel>(QStringLiteral("l2_%1").arg(row)); }
    QString target() { return child<QLabel>("lf")->text(); }
    void scrollTo(int position) { child<QScrollBar>("v")->setValue(position); }
    // Clears the box and then types key by key through typeText, so the line edit receives the
    // input as keystrokes rather than through setText.
    void type(const QString& box, const QString& text) {
        child<QLineEdit>(box)->clear();
        typeText(child<QLineEdit>(box), text);
    }
    void save() { child<QPushButton>("Command1")->click(); }
    // The skill number shown in each row, 0 for a blank row; a row's wording must be the
    // skill's as stored (100 characters).
    std::vector<int> page() {
        std::vector<int> shown;
        for (int i = 0; i < SkillCatalogWindow::Rows; ++i) {
            // A row's skill number comes from its cell's "tag" property; an empty tag reads as 0
            // through toInt, which marks a blank row.
            const QString tag = skillCell(i)->property("tag").toString();
            const int n = tag.toInt();
            shown.push_back(n);
            const QString expected = n ? storedSkillText(n) : QString();
            EXPECT_EQ(skillCell(i)->text(), expected) << "row " << i;
            // The l1_ and l3_ labels beside every row must stay empty whatever the page shows.
            EXPECT_TRUE(child<QLabel>(QStringLiteral("l1_%1").arg(i))->text().isEmpty());
            EXPECT_TRUE(child<QLabel>(QStringLiteral("l3_%1").arg(i))->text().isEmpty());
        }
        return shown;
    }

    TestEnvironment env;
    std::unique_ptr<QDialog> window;
};

// Expected page contents: the numbers from..to, then zeros for blank rows up to rows entries;
// range(11, 20) gives 11 to 20 and two zeros, and range(0, -1) gives twelve zeros.
std::vector<int> range(int from, int to, int rows = 12) {
    std::vector<int> r;
    for (int n = from; n <= to; ++n) r.push_back(n);
    r.resize(rows, 0);
    return r;
}

// Pads b with blanks to n bytes, the way a fixed-width field of a record is filled, for b no
// longer than n.
QByteArray padded(const QByteArray& b, int n) {
    return b + QByteArray(n - b.size(), ' ');
}
}  // namespace

TEST(SkillCatalogWindow, EachGradeHasItsWindowCaptionAndCatalog) {
    struct Row {
        int grade;
        const char* name;
        const char* caption;
        const char* file;
    };
    const Row rows[] = {
        {2, "Form32", "مهارات ثاني", "مهارات2.mdb"}, {3, "Form36", "مهارات ثالث", "مهارات3.mdb"},
        {4, "Form5", "مهارات رابع", "مهارات4.mdb"},  {5, "Form10", "مهارات خامس", "مهارات.mdb"},
        {6, "Form25", "مهارات سادس", "مهارات6.mdb"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh environment per grade, so the catalogs seeded for one grade never reach the
        // next.
        TestEnvironment env;
        // Every other catalog holds a skill, so a window that read another one would show it.
        for (int g = 2; g <= 6; ++g)
            if (g != row.grade) env.addSkills(g, {QStringLiteral("غريبة")});
        env.addSkills(row.grade, {skillText(1), skillText(2)});
        auto window = makeSkillCatalogWindow(row.grade);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), row.name);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(row.caption));
        // With two skills stored, the next save writes skill 3.
        EXPECT_EQ(window->findChild<QLabel*>("lf")->text(), "3");
        // The window opens on its first skill.
        EXPECT_EQ(window->findChild<QScrollBar*>("v")->value(), 0);
        EXPECT_EQ(window->findChild<QLabel*>("l2_0")->text().trimmed(), skillText(1));
        EXPECT_EQ(window->findChild<QLabel*>("l2_1")->text().trimmed(), skillText(2));
        EXPECT_TRUE(window->findChild<QLabel*>("l2_2")->text().isEmpty());

        window->findChild<QLineEdit*>("tx")->setText(QStringLiteral("x"));
        window->findChild<QPushButton*>("Command1")->click();
        EXPECT_EQ(window->findChild<QLabel*>("l2_2")->text().trimmed(), QStringLiteral("x"));
        EXPECT_EQ(env.data->skillCount(row.grade), 3);
        // Three records of 136 bytes each, so the save appended to this grade's own file only.
        EXPECT_EQ(env.fileBytes(QString::fromUtf8(row.file)).size(), 3 * 136);
        for (int g = 2; g <= 6; ++g) {
            if (g != row.grade) {
                EXPECT_EQ(env.data->skillCount(g), 1);
            }
        }
    }
    TestEnvironment env;
    // Grade 1 has no catalog window, so the factory gives none.
    EXPECT_EQ(makeSkillCatalogWindow(1), nullptr);
}

TEST(SkillCatalogWindow, PagesTwelveSkillsFromTheScrollPosition) {
    CatalogFixture f(5, 20);
    // Twenty skills are stored, so the next append is number 21.
    EXPECT_EQ(f.target(), "21");
    EXPECT_EQ(f.child<QScrollBar>("v")->value(), 0);
    EXPECT_EQ(f.page(), range(1, 12));
    keepScreenshot(f.window.get(), QStringLiteral("Form10-opened.png"));

    struct Row {
        int position;
        std::vector<int> shown;
    };
    // Position p shows skills p+1 to p+12, blank past the last skill: at 10 the page holds 11 to
    // 20 and two blanks, at 19 only skill 20, and at 20 or the bar's far end nothing.
    const Row rows[] = {{0, range(1, 12)},   {10, range(11, 20)}, {1, range(2, 13)},
                        {19, range(20, 20)}, {20, range(0, -1)},  {32767, range(0, -1)}};
    for (const Row& row : rows) {
        f.scrollTo(row.position);
        EXPECT_EQ(f.page(), row.shown) << "position " << row.position;
    }
}

TEST(SkillCatalogWindow, SaveWithoutEditingAppendsASkill) {
    CatalogFixture f(4, 20);
    // Blanks around the wording are dropped, since the stored field below starts right at the
    // wording and only trailing blanks pad it.
    f.type("tx", "  جمع الكسور  ");
    f.type("nx_0", "12");
    f.type("nx_1", "-7");
    f.type("nx_2", "2.5");
    f.save();

    // A successful save shows no message, counts the new skill and clears all four boxes.
    EXPECT_TRUE(f.env.fake.messages.isEmpty());
    EXPECT_EQ(f.env.data->skillCount(4), 21);
    EXPECT_EQ(f.target(), "22");
    for (const char* box : {"tx", "nx_0", "nx_1", "nx_2"})
        EXPECT_TRUE(f.child<QLineEdit>(box)->text().isEmpty());
    // The page moves on just far enough to show the new skill in its last row.
    EXPECT_EQ(f.child<QScrollBar>("v")->value(), 9);
    EXPECT_EQ(f.skillCell(11)->text().trimmed(), QStringLiteral("جمع الكسور"));
    // At position 9 the page starts at skill 10, so the new skill 21 sits in row 11.
    EXPECT_EQ(f.skillCell(0)->text(), storedSkillText(10));

    const QByteArray file = f.env.fileBytes("مهارات4.mdb");
    ASSERT_EQ(file.size(), 21 * 136);
    // The new record is the 21st, at offset 20 × 136: its number at 0, the three codes as 16-bit
    // values at 4, 6 and 8, six zero bytes at 10, the wording padded to 100 bytes at 16 and a
    // fixed 20-byte tag at 116.
    const QByteArray rec = file.mid(20 * 136);
    EXPECT_EQ(i32At(rec, 0), 21);
    EXPECT_EQ(i16At(rec, 4), 12);
    EXPECT_EQ(i16At(rec, 6), -7);
    EXPECT_EQ(i16At(rec, 8), 2);  // half to even
    EXPECT_EQ(rec.mid(10, 6), QByteArray(6, '\0'));
    EXPECT_EQ(rec.mid(16, 100), padded("\xCC\xE3\xDA \xC7\xE1\xDF\xD3\xE6\xD1", 100));
    EXPECT_EQ(rec.mid(116, 20), padded("Qorvane", 20));

    f.scrollTo(20);
    // Scrolled to 20, the page's first row is skill 21.
    EXPECT_EQ(f.skillCell(0)->text().trimmed(), QStringLiteral("جمع الكسور"));
}

TEST(SkillCatalogWindow, DoubleClickThenSaveRewordsThatSkill) {
    CatalogFixture f(6, 20);
    // Fields the window never writes, to see that an edit keeps them.
    QByteArray stored = f.env.fileBytes("مهارات6.mdb");
    // Puts 0x63 in the fourth record's number field and non-zero bytes in its six unwritten bytes,
    // then stores that record back, so the checks below show what the rewording keeps.
    stored.replace(3 * 136, 4, QByteArray("\x63\0\0\0", 4));
    stored.replace(3 * 136 + 10, 6, QByteArray("\1\0\2\0\3\0", 6));
    f.env.data->writeRaw(4, 4, stored.mid(3 * 136, 136));

    f.scrollTo(0);
    // At position 0, row 3 is skill 4; the double click aims the next save at it and loads its
    // wording into the box.
    QTest::mouseDClick(f.skillCell(3), Qt::LeftButton);
    EXPECT_EQ(f.target(), "4");
    EXPECT_EQ(f.child<QLineEdit>("tx")->text(), skillText(4));
    f.type("tx", "قسمة مطولة ");
    f.save();

    EXPECT_EQ(f.env.data->skillCount(6), 20);
    // After the edit the target falls back to the next free number, 21, and the count stays 20.
    EXPECT_EQ(f.target(), "21");
    const QByteArray file = f.env.fileBytes("مهارات6.mdb");
    ASSERT_EQ(file.size(), 20 * 136);
    const QByteArray rec = file.mid(3 * 136, 136);
    // The number field keeps the stored 0x63 rather than being set to the skill's number.
    EXPECT_EQ(i32At(rec, 0), 0x63);
    EXPECT_EQ(rec.mid(4, 6), QByteArray(6, '\0'));  // the code boxes were empty
    EXPECT_EQ(rec.mid(10, 6), QByteArray("\1\0\2\0\3\0", 6));
    EXPECT_EQ(rec.mid(16, 100), padded("\xDE\xD3\xE3\xC9 \xE3\xD8\xE6\xE1\xC9", 100));
    EXPECT_EQ(f.skillCell(3)->text().trimmed(), QStringLiteral("قسمة مطولة"));
    // Nothing else of the catalog moved.
    QByteArray others = stored;
    others.replace(3 * 136, 136, rec);
    EXPECT_EQ(file, others);
}

TEST(SkillCatalogWindow, ASaveShowsThePageThatHoldsTheSavedSkill) {
    struct Row {
        const char* name;
        int skills;
        int editRow;             // the row double-clicked at position 0, or -1 to append
        int scrollTo;            // where the bar is moved before the save
        int position;            // where the bar stands after it
        int addedMeanwhile = 0;  // skills another copy appends after the window counted
    };
    const Row rows[] = {
        {"append to a short catalog", 5, -1, 0, 0},
        {"append past the page", 20, -1, 0, 9},
        {"edit on the page", 20, 4, 0, 0},
        {"edit of a skill above the page", 20, 3, 10, 3},
        {"append below the page", 20, -1, 2, 9},
        {"append after another copy added one", 12, -1, 0, 2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CatalogFixture f(2, row.skills);
        // At position 0 a double-clicked row r is skill r+1; an editRow of -1 appends instead.
        if (row.editRow >= 0) QTest::mouseDClick(f.skillCell(row.editRow), Qt::LeftButton);
        // Appends records straight to the catalog file after the window has counted its skills.
        for (int i = 0; i < row.addedMeanwhile; ++i) {
            SkillRecord other;
            other.setRecNumber(row.skills + i + 1);
            other.setText(QStringLiteral("من نسخة اخرى"));
            ASSERT_EQ(f.env.data->writeRaw(DataFiles::catalogFileNumber(2), row.skills + i + 1,
                                           other.bytes()),
                      RecordStatus::Done);
        }
        // The skill the save lands on is the edited one, or the record after the last one in the
        // file, so in the last case the append writes 14, not 13.
        const int saved = row.editRow >= 0 ? row.editRow + 1 : row.skills + row.addedMeanwhile + 1;
        f.scrollTo(row.scrollTo);
        f.type("tx", QStringLiteral("محفوظة"));
        f.save();
        // The bar moves only when the saved skill is off the page: to saved − 12 when it lies
        // below, as 21 − 12 = 9; when it lies above, skill 4 brings the bar to 3; otherwise it
        // stays.
        EXPECT_EQ(f.child<QScrollBar>("v")->value(), row.position);
        // Row of the page that holds the saved skill, for example 21 − 9 − 1 = row 11.
        const int shownRow = saved - row.position - 1;
        ASSERT_TRUE(shownRow >= 0 && shownRow < SkillCatalogWindow::Rows);
        EXPECT_EQ(f.skillCell(shownRow)->text().trimmed(), QStringLiteral("محفوظة"));
        EXPECT_EQ(f.skillCell(shownRow)->property("tag").toString(), QString::number(saved));
        keepScreenshot(f.window.get(), QStringLiteral("Form32-saved-%1.png").arg(saved));
    }
}

TEST(SkillCatalogWindow, DoubleClickOnABlankRowDoesNothing) {
    CatalogFixture f(5, 3);
    f.scrollTo(0);
    // With only three skills, row 5 is blank, so the double click leaves the target at 4 and the
    // box empty.
    QTest::mouseDClick(f.skillCell(5), Qt::LeftButton);
    EXPECT_EQ(f.target(), "4");
    EXPECT_TRUE(f.child<QLineEdit>("tx")->text().isEmpty());
}

TEST(SkillCatalogWindow, RefusesThe41stSkill) {
    CatalogFixture f(5, 40);
    f.type("tx", "جديدة");
    // Appending past 40 skills is refused with a message, and the file, count, target and typed
    // wording all stay.
    f.save();
    EXPECT_EQ(f.env.fake.messages, QStringList({"لا يتسع دليل المهارات لاكثر من 40 مهاره"}));
    EXPECT_EQ(f.env.data->skillCount(5), 40);
    EXPECT_EQ(f.env.fileBytes("مهارات.mdb").size(), 40 * 136);
    EXPECT_EQ(f.target(), "41");
    EXPECT_EQ(f.child<QLineEdit>("tx")->text(), QStringLiteral("جديدة"));

    // Rewording a skill of a full catalog is still allowed.
    f.scrollTo(30);
    // At position 30, row 9 is skill 40, the last one.
    QTest::mouseDClick(f.skillCell(9), Qt::LeftButton);
    f.type("tx", "الاخيرة");
    f.save();
    // No new message appears, so the reword of skill 40 goes through.
    EXPECT_EQ(f.env.fake.messages.size(), 1);
    EXPECT_EQ(f.env.data->readSkill(2, 40)->text().trimmed(), QStringLiteral("الاخيرة"));
}

TEST(SkillCatalogWindow, RefusesCodesOutsideSixteenBits) {
    struct Row {
        const char* name;
        const char* typed;
        bool refused;
        int stored;
    };
    // Codes are rounded first and then checked against the 16-bit range, so 32767.4 passes as
    // 32767 while 32767.6 becomes 32768 and is refused; text that is no number stores 0 without a
    // message.
    const Row rows[] = {
        {"lowest", "-32768", false, -32768},
        {"highest", "32767", false, 32767},
        {"one above", "32768", true, 0},
        {"one below", "-32769", true, 0},
        {"far above", "99999999999999999999", true, 0},
        {"rounds down into range", "32767.4", false, 32767},
        {"rounds up out of range", "32767.6", true, 0},
        {"not a number", "abc", false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CatalogFixture f(3, 2);
        f.type("nx_2", row.typed);
        f.type("tx", "x");
        f.save();
        if (row.refused) {
            // A refused code leaves the file and the count alone, and the box keeps what was
            // typed.
            EXPECT_EQ(f.env.fake.messages,
                      QStringList({"رمز المهاره عدد صحيح من -32768 الى 32767، ولم يتم الحفظ"}));
            EXPECT_EQ(f.env.data->skillCount(3), 2);
            EXPECT_EQ(f.env.fileBytes("مهارات3.mdb").size(), 2 * 136);
            EXPECT_EQ(f.child<QLineEdit>("nx_2")->text(), row.typed);
        } else {
            EXPECT_TRUE(f.env.fake.messages.isEmpty());
            EXPECT_EQ(f.env.data->readSkill(6, 3)->codePart(2), row.stored);
        }
    }
}

TEST(SkillCatalogWindow, AFailedWriteIsReportedAndTheCountStays) {
    struct Row {
        const char* name;
        bool filesOpen;  // without the catalog open, not even its records can be counted
        const char* message;
    };
    const Row rows[] = {
        {"no data file open", false, "تعذر القراءة من الملف، ولم يتغير شيء"},
        {"the write fails", true, "تعذر الحفظ في الملف"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestEnvironment env(row.filesOpen);
        if (row.filesOpen) env.addSkills(2, skillTexts(5));
        // Both rows set the count to 5, so the window's target is 6 even where no records are in
        // the file.
        env.data->setSkillCount(2, 5);
        const QByteArray before = env.fileBytes(DataFiles::catalogFileName(2));
        SkillCatalogWindow window(2);
        window.findChild<QLineEdit*>("tx")->setText("x");
        {
            // The fault lasts only for this one save, making writes to the catalog file fail.
            InjectedFault fault(DataFiles::catalogFileName(2), "write");
            window.saveSkill();
        }
        EXPECT_EQ(env.fake.messages, QStringList({QString::fromUtf8(row.message)}));
        // A failed save changes neither the file bytes nor the count, and the target and wording
        // remain for a retry.
        EXPECT_EQ(env.fileBytes(DataFiles::catalogFileName(2)), before);
        EXPECT_EQ(env.data->skillCount(2), 5);
        EXPECT_EQ(window.findChild<QLabel*>("lf")->text(), "6");
        EXPECT_EQ(window.findChild<QLineEdit*>("tx")->text(), "x");
    }
}

namespace {
// The columns of a rendered cell that hold text, inside its border: first and last.
std::pair<int, int> inkColumns(QLabel* cell) {
    // Grabs the cell as rendered and insets its contents rect by one pixel to skip the border; the
    // pixel at the inset's top-left is taken as the background.
    const QImage image = cell->grab().toImage();
    const QRect inside = cell->contentsRect().adjusted(1, 1, -1, -1);
    const QRgb ground = image.pixel(inside.topLeft());
    int first = -1, last = -1;
    // Columns are scanned left to right, and a column counts as ink once any pixel in it differs
    // from the background, so first is the leftmost such column and last the rightmost, both −1
    // when none differs.
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (image.pixel(x, y) != ground) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}
}  // namespace

TEST(SkillCatalogWindow, WordingsStandCentredInTheSkillColumn) {
    CatalogFixture f(4, 3);
    f.scrollTo(0);
    SkillRecord longer;
    longer.setText(fullWording());
    // Overwrites skill 3 with a full-length wording behind the window; scrolling away and back
    // makes the page read it again.
    f.env.data->writeSkill(DataFiles::catalogFileNumber(4), 3, longer);
    f.scrollTo(1);
    f.scrollTo(0);
    for (int row : {0, 1}) {
        QLabel* cell = f.skillCell(row);
        // Each cell holds the wording at its stored width of 100 characters, trailing blanks
        // included.
        ASSERT_EQ(cell->text().size(), 100);
        const auto [first, last] = inkColumns(cell);
        ASSERT_GE(first, 0) << row;
        const QRect inside = cell->contentsRect();
        const int leftGap = first - inside.left(), rightGap = inside.right() - last;
        // The ink's gaps to the left and right edges differ by at most two pixels, which is what
        // centred means here.
        EXPECT_LE(std::abs(leftGap - rightGap), 2)
            << "row " << row << ": " << leftGap << " | " << rightGap;
    }
    keepScreenshot(f.window.get(), QStringLiteral("Form5-centred.png"));
    // A wording wider than its cell is cut inside it, both ends kept clear of the border.
    QLabel* wide = f.skillCell(2);
    // The cell still holds the whole wording; only its drawing is cut.
    EXPECT_EQ(trimSpaces(wide->text()), fullWording());
    const auto [first, last] = inkColumns(wide);
    EXPECT_GT(first, wide->contentsRect().left() + 1);
    EXPECT_LT(last, wide->contentsRect().right() - 1);
}

TEST(SkillCatalogWindow, AWordingTheCatalogCannotHoldIsRefusedAndNothingWritten) {
    struct Row {
        const char* name;
        int edited;  // the row double-clicked first, -1 for a new skill
        QString wording;
    };
    const Row rows[] = {
        {"new skill with a snowman", -1, QStringLiteral("جمع ☃ الكسور")},
        {"new skill with an emoji", -1, QStringLiteral("😀")},
        {"reworded skill with a minus sign the code page lacks", 2, QStringLiteral("٥ − ٣")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CatalogFixture f(5, 4);
        const QByteArray before = f.env.fileBytes("مهارات.mdb");
        if (row.edited >= 0) QTest::mouseDClick(f.skillCell(row.edited), Qt::LeftButton);
        // The target is taken after any double click, to check that it survives the refusal.
        const QString target = f.target();
        f.type("tx", row.wording);
        f.type("nx_0", "3");
        // FileTrace records the calls made on the catalog file; no 'W' among them means the
        // refusal came before any write.
        FileTrace trace("مهارات.mdb");
        f.save();
        EXPECT_EQ(f.env.fake.messages,
                  QStringList({"في نص المهاره حرف او رمز لا يمكن حفظه، ولم يتم الحفظ"}));
        EXPECT_FALSE(trace.calls().contains('W')) << trace.calls().toStdString();
        EXPECT_EQ(f.env.fileBytes("مهارات.mdb"), before);
        EXPECT_EQ(f.env.data->skillCount(5), 4);
        // The teacher finds the boxes as typed, to mend the wording.
        EXPECT_EQ(f.target(), target);
        EXPECT_EQ(f.child<QLineEdit>("tx")->text(), row.wording);
        EXPECT_EQ(f.child<QLineEdit>("nx_0")->text(), "3");
    }
}

TEST(SkillCatalogWindow, ArabicIndicDigitsInAWordingAreStoredAsDigits) {
    CatalogFixture f(5, 4);
    f.type("tx", QStringLiteral("جمع الاعداد ضمن ٩٩ و ۱۰۰"));
    f.save();
    EXPECT_TRUE(f.env.fake.messages.isEmpty());
    const QByteArray file = f.env.fileBytes("مهارات.mdb");
    ASSERT_EQ(file.size(), 5 * 136);
    // Both forms of Arabic-Indic digits are stored as ASCII digits, as the 99 and 100 in the
    // expected bytes show, and the cell shows them the same way.
    EXPECT_EQ(file.mid(4 * 136 + 16, 100),
              padded("\xCC\xE3\xDA \xC7\xE1\xC7\xDA\xCF\xC7\xCF \xD6\xE3\xE4 99 \xE6 100", 100));
    EXPECT_EQ(f.skillCell(4)->text().trimmed(), QStringLiteral("جمع الاعداد ضمن 99 و 100"));
}
