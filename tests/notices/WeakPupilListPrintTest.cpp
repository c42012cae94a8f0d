/*
 * Tests that drive the weak-pupil list printout into a RecordingPrintSurface and check the
 * recorded calls: the order of the opening setup calls, where each heading text lands, the
 * page-number header, the ruled lines, the row positions and the page breaks. printRows prints
 * rows under one fixed heading and returns the job. rowsOf, hasLine and textY then read rows,
 * lines and text heights back out of that job, page by page. The last two tests also cover
 * selectedRows, which picks the rows from a WeakList, and the cutting of a weak-skills text that
 * is too wide for its column.
 */
#include <gtest/gtest.h>

#include "notices/NoticeFixtures.h"
#include "notices/NoticePrintouts.h"
#include "notices/WeakList.h"
#include "support/RecordingPrintSurface.h"

using namespace melvarin;
using melvarin::testing::listOfPupils;
using melvarin::testing::PrintCall;
using melvarin::testing::RecordedJob;
using melvarin::testing::RecordingPrintSurface;

namespace {

// The caption is compared whole, trailing blank included, because textY matches exact text and
// gives -1 for anything else.
const QString kPageNumber = QStringLiteral("رقم الصفحه : ");

// Each row's name carries its own running number, so PageBreaks can check every printed name
// against the number printed beside it. The skills text "1" is short enough never to be cut.
std::vector<WeakListRow> pupilRows(int n) {
    std::vector<WeakListRow> rows;
    for (int i = 1; i <= n; ++i) rows.push_back({QStringLiteral("طالب %1").arg(i), "1"});
    return rows;
}

// The heading fields are padded with blanks. The heading test expects " 5 " and "2" to print as "5
// / 2", so it shows whether the printout trims them. The EXPECT lets a failed print mark the test
// while the partial job is still returned for the checks that follow.
RecordedJob printRows(const std::vector<WeakListRow>& rows, int charWidth = 100) {
    RecordedJob job;
    RecordingPrintSurface out(job, charWidth, 16118, true);
    const WeakListHeading heading{QStringLiteral(" 5 "), QStringLiteral("2"), QStringLiteral("3 "),
                                  QStringLiteral(" 7")};
    EXPECT_TRUE(printWeakPupilList(out, heading, rows));
    return job;
}

// The printed rows: running number, page, y, name and weak-skills text.
struct Row {
    int number, page, y;
    QString name, skills;
    int skillsX;
};
// Only the first two x values and the shared y are checked. Whatever text follows is taken as the
// skills, with its x kept so tests can check it. The column headings at y 1100 are not taken as a
// row, because the name heading stands at x 2000, not 1500. The bound i + 2 < size keeps texts[i +
// 2] in range.
std::vector<Row> rowsOf(const RecordedJob& job) {
    std::vector<Row> rows;
    const auto texts = job.texts();
    for (size_t i = 0; i + 2 < texts.size(); ++i) {
        // A row is three texts on one line at x 500, 1500 and 6500.
        if (texts[i].x != 500 || texts[i + 1].x != 1500 || texts[i + 1].y != texts[i].y) continue;
        rows.push_back({texts[i].text.toInt(), texts[i].page, texts[i].y, texts[i + 1].text,
                        texts[i + 2].text, texts[i + 2].x});
    }
    return rows;
}

// Both endpoints must match in order, so the same line recorded from the other end is not found.
bool hasLine(const RecordedJob& job, int page, int x1, int y1, int x2, int y2) {
    for (const PrintCall& c : job.lines())
        if (c.page == page && c.x == x1 && c.y == y1 && c.x2 == x2 && c.y2 == y2) return true;
    return false;
}

// Gives the first text on that page with exactly this content, or -1 if there is none; PageBreaks
// tests ">= 0" to mean present.
int textY(const RecordedJob& job, int page, const QString& text) {
    for (const PrintCall& t : job.texts())
        if (t.page == page && t.text == text) return t.y;
    return -1;
}

}  // namespace

TEST(WeakPupilList, NothingSelectedPrintsTheHeadingAlone) {
    const RecordedJob job = printRows({});
    ASSERT_GE(job.calls.size(), 4u);
    // Right to left, then the font at 12 with the size set on both sides of the name.
    EXPECT_EQ(job.calls[0].kind, PrintCall::RightToLeft);
    EXPECT_EQ(job.calls[0].x, 1);
    EXPECT_EQ(job.calls[1].kind, PrintCall::FontSize);
    EXPECT_EQ(job.calls[1].size, 12);
    EXPECT_EQ(job.calls[2].kind, PrintCall::FontName);
    EXPECT_EQ(job.calls[2].text, QStringLiteral("Arabic Transparent"));
    EXPECT_EQ(job.calls[3].kind, PrintCall::FontSize);
    EXPECT_EQ(job.calls[3].size, 12);

    struct Placed {
        int x, y;
        const char* text;
    };
    // The array follows the order of the calls, so a printout that places the same texts in
    // another order fails here.
    const Placed heading[] = {
        {500, 100, "المملكه العربيه السعوديه"},
        {4000, 100, "بيان باسماء الطلاب الضعاف بمادة الQorvane "},
        {10000, 100, "5 / 2"},
        {3000, 500, " المهارات من 3 الى 7"},
        {500, 300, "ادارة تعليم Velsund"},
        {500, 500, "مدرسة Ardelmo"},
    };
    const auto texts = job.texts();
    ASSERT_EQ(texts.size(), std::size(heading));
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].x, heading[i].x) << i;
        EXPECT_EQ(texts[i].y, heading[i].y) << i;
        EXPECT_EQ(texts[i].text, QString::fromUtf8(heading[i].text)) << i;
    }
    // With no rows there is no table frame and no page-number header: the text count above is
    // exactly the six heading texts.
    EXPECT_TRUE(job.lines().empty());
    EXPECT_EQ(job.pages(), 1);
    EXPECT_EQ(job.calls.back().kind, PrintCall::EndJob);
}

TEST(WeakPupilList, OneRowOnPageOne) {
    const RecordedJob job = printRows({{QStringLiteral("احمد علي"), "  7 ـــ 5 ـــ 3"}});

    // The header: the page-number caption, then the number.
    const auto texts = job.texts();
    // Texts 0 to 5 are the heading checked in the test above, so the page header begins at index
    // 6.
    ASSERT_GE(texts.size(), 8u);
    EXPECT_EQ(texts[6].text, kPageNumber);
    EXPECT_EQ(texts[6].x, 8000);
    EXPECT_EQ(texts[6].y, 600);
    EXPECT_EQ(texts[7].text, QStringLiteral("1"));
    EXPECT_EQ(texts[7].x, 9500);
    EXPECT_EQ(texts[7].y, 600);
    EXPECT_TRUE(hasLine(job, 1, 0, 850, 11000, 850));
    const std::pair<const char*, int> heads[] = {
        {"الرقم", 500}, {"الاسم", 2000}, {"ارقام المهارات اللتي لم تتقن", 5500}};
    for (const auto& [head, x] : heads) {
        EXPECT_EQ(job.textCall(QString::fromUtf8(head)).x, x);
        EXPECT_EQ(job.textCall(QString::fromUtf8(head)).y, 1100);
    }
    const auto rows = rowsOf(job);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].number, 1);
    EXPECT_EQ(rows[0].y, 1500);
    EXPECT_EQ(rows[0].name, QStringLiteral("احمد علي"));
    EXPECT_EQ(rows[0].skills, QStringLiteral("  7 ـــ 5 ـــ 3"));  // blanks kept
    EXPECT_EQ(rows[0].skillsX, 6500);
    // The four column rules run from y 900 to 1800, which is 300 below the single row at y 1500.
    // This is the same bottom-line rule that PageBreaks checks as last->y + 300.
    for (int x : {11000, 10000, 6300, 0}) EXPECT_TRUE(hasLine(job, 1, x, 900, x, 1800)) << x;
    EXPECT_TRUE(hasLine(job, 1, 0, 1400, 11000, 1400));
    EXPECT_TRUE(hasLine(job, 1, 0, 1800, 11000, 1800));
    EXPECT_EQ(job.pages(), 1);
}

// Page 1 holds 34 rows (y 1500 to 14700), every later page 37 (y 900 to 15300); a list that
// fills its last page exactly ends without an empty page.
TEST(WeakPupilList, PageBreaks) {
    struct Case {
        int rows;
        std::vector<std::pair<int, int>> lastRowOfPage;  // (running number, y) per page
    };
    // Rows are 400 apart. On page 1, 1500 + 33 × 400 = 14700 gives 34 rows; on later pages, 900 +
    // 36 × 400 = 15300 gives 37. So 71 = 34 + 37 ends page 2 exactly, 72 spills one row onto page
    // 3, and 108 = 34 + 37 + 37 fills three pages.
    const Case cases[] = {
        {34, {{34, 14700}}},
        {35, {{34, 14700}, {35, 900}}},
        {71, {{34, 14700}, {71, 15300}}},
        {72, {{34, 14700}, {71, 15300}, {72, 900}}},
        {108, {{34, 14700}, {71, 15300}, {108, 15300}}},
    };
    for (const Case& c : cases) {
        const RecordedJob job = printRows(pupilRows(c.rows));
        const int pages = int(c.lastRowOfPage.size());
        EXPECT_EQ(job.pages(), pages) << c.rows;
        EXPECT_EQ(job.of(PrintCall::NewPage).size(), size_t(pages - 1)) << c.rows;
        const auto rows = rowsOf(job);
        ASSERT_EQ(rows.size(), size_t(c.rows));
        for (const Row& r : rows) EXPECT_EQ(r.name, QStringLiteral("طالب %1").arg(r.number));
        for (int p = 1; p <= pages; ++p) {
            const Row* last = nullptr;
            for (const Row& r : rows)
                if (r.page == p) last = &r;
            ASSERT_NE(last, nullptr) << c.rows << " page " << p;
            EXPECT_EQ(last->number, c.lastRowOfPage[p - 1].first) << c.rows;
            EXPECT_EQ(last->y, c.lastRowOfPage[p - 1].second) << c.rows;
            EXPECT_TRUE(hasLine(job, p, 0, last->y + 300, 11000, last->y + 300));
            // On page 1 the letterhead pushes the header down by 600; later pages start their
            // header at y 0.
            const int offset = p == 1 ? 600 : 0;
            EXPECT_EQ(textY(job, p, kPageNumber), offset) << c.rows << " page " << p;
            EXPECT_EQ(textY(job, p, QString::number(p)) >= 0, true);
            EXPECT_TRUE(hasLine(job, p, 0, 250 + offset, 11000, 250 + offset));
            EXPECT_EQ(textY(job, p, QStringLiteral("الاسم")), 500 + offset);
            EXPECT_TRUE(hasLine(job, p, 0, 800 + offset, 11000, 800 + offset));
            // The middle rule at x 6300 runs from the header down to the bottom line under the
            // page's last row.
            EXPECT_TRUE(hasLine(job, p, 6300, 300 + offset, 6300, last->y + 300));
        }
        // The letterhead stands on page 1 only.
        for (const PrintCall& t : job.texts())
            if (t.text == QStringLiteral("مدرسة Ardelmo")) {
                EXPECT_EQ(t.page, 1);
            }
    }
}

TEST(WeakPupilList, RowsAreTheSelectedEntriesUpToTheFirstEmptyOne) {
    WeakList list = listOfPupils(6);
    // Entries 1, 3 and 4 are unselected, which leaves entries 0, 2 and 5. With a count of 3 only
    // entries 0 to 2 are looked at, giving two rows.
    for (int e : {1, 3, 4}) list.selected[e] = 0;
    auto names = [](const std::vector<WeakListRow>& rows) {
        QStringList n;
        for (const auto& r : rows) n.append(r.name);
        return n;
    };
    EXPECT_EQ(names(selectedRows(list, 6)),
              (QStringList{QStringLiteral("طالب 1"), QStringLiteral("طالب 3"),
                           QStringLiteral("طالب 6")}));
    // A count beyond the pupils stops at the first empty entry; a smaller count stops sooner.
    EXPECT_EQ(names(selectedRows(list, 40)).size(), 3);
    EXPECT_EQ(names(selectedRows(list, 3)).size(), 2);
    EXPECT_TRUE(selectedRows(WeakList{}, 7).empty());

    // Printed rows are numbered 1 to 3 and spaced 400 apart from y 1500, whatever their entry
    // index in the list.
    const auto rows = rowsOf(printRows(selectedRows(list, 6)));
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].number, i + 1);
        EXPECT_EQ(rows[i].y, 1500 + 400 * i);
    }
}

// A weak-skills text wider than its column (3400 twips here: 34 characters at 100 twips) is cut
// after a whole number, with "…".
TEST(WeakPupilList, WideWeakSkillsAreCutAfterAWholeNumber) {
    QString text;
    for (int s = 1; s <= 20; ++s) text = withWeakSkill(text, s);
    // The text must be longer than the column for the cut to be exercised at all.
    ASSERT_GT(text.size(), 34);
    const auto rows = rowsOf(printRows({{QStringLiteral("طالب"), text}}));
    ASSERT_EQ(rows.size(), 1u);
    const QString printed = rows[0].skills;
    // The limit of 34 includes the two characters of the " …" mark.
    EXPECT_LE(printed.size(), 34);
    ASSERT_TRUE(printed.endsWith(QStringLiteral(" …"))) << printed.toStdString();
    // What stands before the mark is the text's own beginning, ending in a whole number.
    const QString kept = printed.chopped(2);
    EXPECT_TRUE(text.startsWith(kept));
    EXPECT_TRUE(text.mid(kept.size()).startsWith(QStringLiteral(" ـــ "))) << printed.toStdString();
    // The widest whole-number cut that fits is taken: one more number would not fit.
    const qsizetype next = text.indexOf(QStringLiteral(" ـــ "), kept.size() + 1);
    EXPECT_GT(text.left(next).size() + 2, 34);

    // A text that fits is printed whole.
    EXPECT_EQ(rowsOf(printRows({{QStringLiteral("طالب"), "  5 ـــ 4"}}))[0].skills,
              QStringLiteral("  5 ـــ 4"));
}
