#include <gtest/gtest.h>

#include <set>

#include "notices/NoticeFixtures.h"
#include "notices/NoticePrintouts.h"
#include "notices/WeakList.h"
#include "support/RecordingPrintSurface.h"

using namespace melvarin;
using melvarin::testing::listOfPupils;
using melvarin::testing::paddedName;
using melvarin::testing::PrintCall;
using melvarin::testing::RecordedJob;
using melvarin::testing::RecordingPrintSurface;

namespace {

const QString kAdvice =
    QStringLiteral("ولرفع مستوى ابنكم ننصح باستخدام برنامج Melvarin على الموقع");
const QString kTeacher = QStringLiteral("مدرس الماده : Corbanet");
const QString kCounsellor = QStringLiteral("المرشد الطلابي : Halvistor");
const QString kWeb = QStringLiteral("https://school.example/melvarin");

std::array<QString, kSkillSlots + 1> wordings() {
    std::array<QString, kSkillSlots + 1> texts;
    for (int n = 1; n <= kSkillSlots; ++n) texts[n] = QStringLiteral("مهارة رقم %1").arg(n);
    return texts;
}

// Pupil 1 of a one-pupil list with a right answer in every skill index but `unmastered`, for
// the range of skill indexes first..last.
WeakList listFor(const std::vector<int>& unmastered, int first, int last) {
    WeakList list = listOfPupils(1);
    list.pupils.pupilNames[0] = paddedName(QStringLiteral("سالم احمد"));
    for (int k = 0; k < kSkillSlots; ++k) list.pupils.correctFlags[0][k] = 1;
    for (int k : unmastered) list.pupils.correctFlags[0][k] = 0;
    list.firstSkill = first;
    list.lastSkill = last;
    return list;
}

RecordedJob printLetter(const WeakList& list, int pageHeight = 16118) {
    RecordedJob job;
    RecordingPrintSurface out(job, 100, pageHeight, true);
    EXPECT_TRUE(printGuardianLetter(out, list, 0, wordings(), kWeb));
    return job;
}

struct Placed {
    int x, y;
    QString text;
    int page = 1;
};
std::vector<Placed> placed(const RecordedJob& job) {
    std::vector<Placed> out;
    for (const PrintCall& t : job.texts()) out.push_back({t.x, t.y, t.text, t.page});
    return out;
}

// The letter's fixed lines above the skills, in order.
std::vector<Placed> letterhead() {
    return {{500, 100, QStringLiteral("المملكه العربيه السعوديه")},
            {4000, 100, QStringLiteral("بسم الله الرحمن الرحيم ")},
            {500, 300, QStringLiteral("ادارة تعليم Velsund")},
            {500, 500, QStringLiteral("مدرسة Ardelmo")},
            {500, 1300, QStringLiteral("المكرم ولي امر الطالب ")},
            {4000, 1300, QStringLiteral("سالم احمد")},
            {500, 2000, QStringLiteral("السلام عليكم ورحمة الله وبركاته ")},
            {500, 2800,
             QStringLiteral("يؤسفنا ان نشعركم باخفاق ابنكم ببعض المهارات في مادة الQorvane وهي ")}};
}

void expectLines(const RecordedJob& job, const std::vector<Placed>& expected, const char* what) {
    const auto got = placed(job);
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].x, expected[i].x) << what << " line " << i;
        EXPECT_EQ(got[i].y, expected[i].y) << what << " line " << i;
        EXPECT_EQ(got[i].text, expected[i].text) << what << " line " << i;
        EXPECT_EQ(got[i].page, expected[i].page) << what << " line " << i;
    }
}

std::vector<Placed> closing(int y, int page = 1) {
    return {{500, y, kAdvice, page},
            {7000, y, kWeb, page},
            {500, y + 400, kTeacher, page},
            {7000, y + 400, kCounsellor, page}};
}

}  // namespace

TEST(GuardianLetter, EveryLineAtItsPlace) {
    struct Case {
        const char* what;
        std::vector<int> unmastered;  // skill indexes
        int first, last;
        std::vector<std::pair<int, int>> skillLines;  // (skill number, y)
        int closingY;
    };
    const Case cases[] = {
        {"one unmastered skill", {4}, 4, 4, {{5, 4000}}, 5000},
        {"skills 3 and 7 of 1 to 10", {2, 6}, 0, 9, {{3, 4000}, {7, 4500}}, 5500},
        {"skills outside the range never appear", {0, 5, 12}, 3, 10, {{6, 4000}}, 5000},
        {"a range whose start lies beyond its end", {3}, 5, 2, {}, 4500},
    };
    for (const Case& c : cases) {
        const RecordedJob job = printLetter(listFor(c.unmastered, c.first, c.last));
        std::vector<Placed> expected = letterhead();
        int j = 0;
        for (const auto& [skill, y] : c.skillLines) {
            expected.push_back({500, y, QString::number(++j)});
            expected.push_back({1200, y, QStringLiteral("مهارة رقم %1").arg(skill)});
        }
        for (const Placed& p : closing(c.closingY)) expected.push_back(p);
        expectLines(job, expected, c.what);
        EXPECT_EQ(job.pages(), 1) << c.what;
        EXPECT_EQ(job.calls.front().kind, PrintCall::RightToLeft);
        EXPECT_EQ(job.calls.back().kind, PrintCall::EndJob);
    }
}

// With every skill of a 40-skill range unmastered the lines run past the foot of the page: they
// go on at the top of a second page, and the closing lines stay together.
TEST(GuardianLetter, LongLetterGoesOnToASecondPage) {
    std::vector<int> all;
    for (int k = 0; k < kSkillSlots; ++k) all.push_back(k);
    const int foot = 16118;
    const RecordedJob job = printLetter(listFor(all, 0, kSkillSlots - 1), foot);
    EXPECT_EQ(job.pages(), 2);
    // Every skill line is numbered in turn and stands wholly on its page.
    int expectedNumber = 1;
    int lastY = 0, lastPage = 1;
    for (const Placed& p : placed(job)) {
        if (p.x != 1200) continue;
        EXPECT_EQ(p.text, QStringLiteral("مهارة رقم %1").arg(expectedNumber));
        EXPECT_LE(p.y + 300, foot);
        // Each line 500 below the one before; the first of a new page at its top.
        const int expectedY = p.page != lastPage ? 500 : lastY == 0 ? 4000 : lastY + 500;
        EXPECT_EQ(p.y, expectedY);
        lastY = p.y;
        lastPage = p.page;
        ++expectedNumber;
    }
    EXPECT_EQ(expectedNumber, kSkillSlots + 1);
    // Page 1 holds the lines from y 4000 while they fit.
    int onFirst = 0;
    for (const Placed& p : placed(job)) onFirst += p.x == 1200 && p.page == 1;
    EXPECT_EQ(onFirst, (foot - 300 - 4000) / 500 + 1);
    const auto got = placed(job);
    const auto tail = std::vector<Placed>(got.end() - 4, got.end());
    const auto expectedTail = closing(lastY + 1000, 2);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(tail[i].text, expectedTail[i].text);
        EXPECT_EQ(tail[i].y, expectedTail[i].y);
        EXPECT_EQ(tail[i].page, 2);
    }
}

// The closing lines that would pass the foot go together to a new page.
TEST(GuardianLetter, ClosingLinesKeepTogether) {
    // Page foot just below the single skill line: the recommendation (y 5000) no longer fits.
    const RecordedJob job = printLetter(listFor({4}, 4, 4), 4400);
    EXPECT_EQ(job.pages(), 2);
    const auto got = placed(job);
    const auto expectedTail = closing(500, 2);
    ASSERT_GE(got.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(got[got.size() - 4 + i].text, expectedTail[i].text);
        EXPECT_EQ(got[got.size() - 4 + i].y, expectedTail[i].y);
        EXPECT_EQ(got[got.size() - 4 + i].page, 2);
    }
}

// A web address too wide for the room left of x 7000 still prints whole on the paper: further
// right while the recommendation leaves room, else on lines of its own below it, broken but never
// cut, with the signature lines below the last of them. A character is 100 twips wide here.
TEST(GuardianLetter, LongWebAddressStaysOnThePaper) {
    struct Case {
        const char* what;
        int length;      // characters
        int linesBelow;  // lines the address takes under the recommendation's line
    };
    const Case cases[] = {
        {"fits left of x 7000", 41, 0},
        {"fits further right", 46, 0},
        {"too long for the line", 60, 1},
        {"longer than a whole line", 250, 3},
    };
    const int page = RecordingPrintSurface::kA4Width;
    const int adviceEnd = 500 + 100 * int(kAdvice.size());
    for (const Case& c : cases) {
        QString web = QStringLiteral("https://school.example/");
        while (web.size() < c.length) web += QStringLiteral("maths/");
        web.truncate(c.length);
        RecordedJob job;
        RecordingPrintSurface out(job, 100, 16118, true);
        ASSERT_TRUE(printGuardianLetter(out, listFor({4}, 4, 4), 0, wordings(), web));
        const PrintCall advice = job.textCall(kAdvice);
        const PrintCall teacher = job.textCall(kTeacher);
        const PrintCall counsellor = job.textCall(kCounsellor);
        QString printed;
        std::set<int> lines;
        for (const PrintCall& t : job.texts()) {
            if (t.y < advice.y || t.y >= teacher.y || t.text == kAdvice) continue;
            printed += t.text;
            lines.insert(t.y);
            // An address reads left to right, wherever it stands in the letter.
            EXPECT_TRUE(t.leftToRight) << c.what;
            const int width = 100 * int(t.text.size());
            EXPECT_GE(t.x, 0) << c.what;
            EXPECT_LE(t.x + width, page) << c.what << ": runs off the paper";
            if (t.y == advice.y) {
                EXPECT_GE(t.x, adviceEnd) << c.what << ": over the recommendation";
            } else {
                EXPECT_EQ(t.x, 500) << c.what;
                EXPECT_EQ((t.y - advice.y) % 400, 0) << c.what;
            }
        }
        EXPECT_EQ(printed, web) << c.what;
        EXPECT_EQ(int(lines.size()), std::max(c.linesBelow, 1)) << c.what;
        EXPECT_EQ(lines.count(advice.y), c.linesBelow == 0 ? 1u : 0u) << c.what;
        EXPECT_EQ(teacher.y, advice.y + 400 * (c.linesBelow + 1)) << c.what;
        EXPECT_EQ(counsellor.y, teacher.y) << c.what;
        for (const PrintCall& arabic : {advice, teacher, counsellor})
            EXPECT_FALSE(arabic.leftToRight) << c.what;
        EXPECT_EQ(job.pages(), 1) << c.what;
    }
    // An address that fits keeps its place.
    RecordedJob job;
    RecordingPrintSurface out(job, 100, 16118, true);
    printGuardianLetter(out, listFor({4}, 4, 4), 0, wordings(), kWeb);
    EXPECT_EQ(job.textCall(kWeb).x, 7000);
    EXPECT_EQ(job.textCall(kWeb).y, 5000);
}
