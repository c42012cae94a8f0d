/*
 * Tests each question kind of Form9 by reading the question's numbers off its frame, typing a
 * wrong answer and then a right one, and checking the messages shown and the counts kept in the
 * pupil record. The table `kRows` pairs each combo position with its frame name, its submit
 * button, an answer lambda and, for one kind, scripted draws. The first test walks that table. The
 * second checks that a fraction question left partly unmarked is refused and not counted. The
 * third checks that every frame's geometry matches the question area. When a row has draws, they
 * are queued before the position is chosen and again before the right answer is submitted, and the
 * environment's own random source is put back after every row.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "FirstHalfKindsTestSupport.h"
#include "data/NumberWords.h"
#include "data/TextUtil.h"
#include "skilltests/first_half/FirstHalfFractionFrames.h"
#include "skilltests/first_half/Form9.h"
#include "skilltests/first_half/NumberReadingFrames.h"
#include "skilltests/first_half/SignedNumberFrames.h"
#include "support/Fixtures.h"
#include "support/PupilRecordLayout.h"
#include "ui/Widgets.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// The message expected when the proper/improper question is submitted with a row left unmarked.
// The second test compares against it.
const QString kUnmarked = QStringLiteral("لاتترك سؤال");

// ---- Reading the question off the frame, as the pupil does.

QString shown(QWidget* frame, const QString& label) {
    return labelText(frame, label);
}
long long shownNumber(QWidget* frame, const QString& label) {
    // toLongLong yields 0 when the label text is not an integer, so a missing number reads as 0
    // rather than failing here.
    return shown(frame, label).toLongLong();
}
void type(QWidget* frame, const QString& box, long long value) {
    typeInto(frame, box, QString::number(value));
}
void click(QWidget* frame, const QString& option) {
    auto* button = frame->findChild<QRadioButton*>(option);
    // ASSERT_NE inside a void helper returns only from this helper, not from the test. The option
    // name is printed so the failure says which button was missing.
    ASSERT_NE(button, nullptr) << option.toStdString();
    button->click();
}
long long gcd(long long a, long long b) {
    // This is Euclid's algorithm, and the sign of the final value is dropped. For example, gcd(12,
    // 18) becomes gcd(18, 12), then gcd(12, 6), then gcd(6, 0), giving 6. gcd(0, d) gives d.
    return b == 0 ? (a < 0 ? -a : a) : gcd(b, a % b);
}

// The place of the digit shown on green in a row of digit boxes name(first) onwards, the
// units first.
int greenPlace(QWidget* frame, const char* name, int first) {
    // At most nine labels are scanned. A digit counts as green only when it fills its background
    // and its window colour is exactly (0, 255, 0). The place returned is counted from `first`, so
    // a green label at index first + 3 gives place 3.
    for (int place = 0; place < 9; ++place) {
        auto* digit = frame->findChild<QLabel*>(named(name, first + place));
        if (digit && digit->autoFillBackground() &&
            digit->palette().color(QPalette::Window) == QColor(0, 255, 0))
            return place;
    }
    // When no digit is green, a failure is recorded but the answer still goes on with place 0.
    ADD_FAILURE() << "no green digit";
    return 0;
}

// The value of "24   ×   11" or "(3  ×  6  )   +   (6  ×  7 )": a sum of products.
long long evaluate(QString expression) {
    // Brackets are dropped, so "(3 × 6) + (6 × 7)" splits on '+' into terms and each term on "×"
    // into factors, giving 18 + 42 = 60. An expression without '+' is a single product.
    expression.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    long long sum = 0;
    for (const QString& term : expression.split(QLatin1Char('+'))) {
        long long product = 1;
        for (const QString& factor : term.split(QStringLiteral("×")))
            product *= factor.toLongLong();
        sum += product;
    }
    return sum;
}

// The names of the places 10^0 to 10^8 as the options read.
const QStringList kPlaceNames =
    texts({"احاد", "عشرات", "ميئات", "احاد الالوف", "عشرات الالوف", "ميئات الالوف", "احاد الملايين",
           "عشرات الملايين", "ميئات الملايين"});

// The fraction words a mixed number in words ends with, and the fraction each names.
struct FractionWord {
    const char* text;
    // The fraction is kept as its word names it, unreduced, so the entry with 2 and 6 stays 2/6
    // and is typed that way.
    int numerator, denominator;
};
// Fraction words are matched as whole trimmed strings against these entries, so every word the
// frame can show must appear here exactly.
const FractionWord kFractionWords[] = {
    {"نصف", 1, 2},         {"ثلث", 1, 3},         {"ثلثين", 2, 3},       {"ربع", 1, 4},
    {"ربعين", 2, 4},       {"ثلاثة ارباع", 3, 4}, {"خمس", 1, 5},         {"خمسين", 2, 5},
    {"ثلاثة اخماس", 3, 5}, {"اربعة اخماس", 4, 5}, {"سدس", 1, 6},         {"سدسين", 2, 6},
    {"ثلاثة اسداس", 3, 6}, {"اربعة اسداس", 4, 6}, {"خمسة اسداس", 5, 6},  {"سبع", 1, 7},
    {"سبعين", 2, 7},       {"ثلاثة اسباع", 3, 7}, {"اربعة اسباع", 4, 7}, {"خمسة اسباع", 5, 7},
};

// A mixed number read from its words: the whole part (one to nineteen) before " و ", the
// fraction word after it.
struct MixedNumber {
    // A zero left in whole or denominator means the words were not recognised; readMixedNumber
    // flags that.
    int whole = 0, numerator = 0, denominator = 0;
};
MixedNumber readMixedNumber(const QString& words) {
    // The joint is three characters (a space, the conjunction, a space), so the fraction words
    // begin at joint + 3.
    const int joint = words.indexOf(QStringLiteral(" و "));
    const QString whole = words.left(joint).trimmed();
    const QString fraction = words.mid(joint + 3).trimmed();
    MixedNumber m;
    // The whole part is found by producing the words for 1 to 19 and comparing them trimmed, so a
    // whole part outside that range stays 0.
    for (int w = 1; w <= 19; ++w)
        if (IntegerToArabicWords(w).trimmed() == whole) m.whole = w;
    for (const FractionWord& word : kFractionWords)
        if (QString::fromUtf8(word.text) == fraction) {
            m.numerator = word.numerator;
            m.denominator = word.denominator;
        }
    // EXPECT rather than ASSERT, so an unrecognised number is still returned and typed, and the
    // row fails at the judging step as well.
    EXPECT_TRUE(m.whole > 0 && m.denominator > 0) << words.toStdString();
    return m;
}

// Types the right answer to the question standing in a kind's frame, or a wrong one, worked
// out from what the frame shows.
using Answer = std::function<void(QuestionFrame*, bool right)>;

// One question kind: where it sits, how it looks, and how it is answered.
struct Row {
    // The combo index of the kind. The record counts its answers under this index, and its current
    // skill reads position + 1.
    int position;
    const char* frame;
    const char* button;
    Answer answer;
    // Draws the question is made from, for a kind whose question cannot be read back
    // without them; none: the program's own random source.
    std::function<void(ScriptedRandom&)> draws = {};
};

// Each wrong answer differs from the right one in a single box or option, so each row shows that
// the frame judges that particular entry.
const Row kRows[] = {
    {0, "f3", "Command4",
     [](QuestionFrame* f, bool right) {
         // The lowest draw shows the words of ten million.
         EXPECT_EQ(shown(f, QStringLiteral("a_4")).trimmed(), QStringLiteral("عشرة ملايين"));
         // The wrong answer is one place short: a million instead of ten million.
         type(f, QStringLiteral("Te4"), right ? 10000000 : 1000000);
     },
     [](ScriptedRandom& r) { r.queue(0.0); }},
    {1, "F5", "Command5",
     [](QuestionFrame* f, bool right) {
         const int place = greenPlace(f, "ss", 0);
         // The wrong choice is the name one place lower. A green digit at place 3 wants
         // kPlaceNames[3], and the wrong answer picks kPlaceNames[2].
         const QString name = kPlaceNames[right ? place : place - 1];
         // Option labels and radio buttons are paired by index, so the button with the same index
         // as the label that reads the chosen name is clicked.
         for (int i = 0; i < 9; ++i)
             if (shown(f, named("ll", i)) == name) click(f, named("o", i));
     }},
    {2, "F4", "Command1",
     [](QuestionFrame* f, bool right) {
         // The shown value is the green digit times 10 to its place. A 7 at place 3 gives 7000,
         // and the wrong answer types 700.
         const int place = greenPlace(f, "a", 5);
         long long value = shownNumber(f, named("a", 5 + place));
         for (int i = 0; i < place; ++i) value *= 10;
         type(f, QStringLiteral("Te5"), right ? value : value / 10);
     }},
    {3, "f6", "Command6",
     [](QuestionFrame* f, bool right) {
         long long value = 0;
         // Only the visible expression is the question. If none were visible the value would stay
         // 0.
         for (int i = 0; i < 4; ++i)
             if (!f->findChild<QLabel*>(named("ak", i))->isHidden())
                 value = evaluate(shown(f, named("ak", i)));
         type(f, QStringLiteral("Te6"), right ? value : value + 1);
     }},
    {5, "f2", "Command3",
     [](QuestionFrame* f, bool right) {
         const long long dividend = shownNumber(f, QStringLiteral("a_3"));
         const long long divisor = shownNumber(f, QStringLiteral("a_2"));
         // Worked example: 47 ÷ 5 types 9 remainder 2. The wrong answer types remainder 7 by
         // adding the divisor.
         type(f, QStringLiteral("te2"), dividend / divisor);
         type(f, QStringLiteral("te3"), dividend % divisor + (right ? 0 : divisor));
     }},
    {7, "F8", "Command8",
     [](QuestionFrame* f, bool right) {
         const long long dividend = shownNumber(f, QStringLiteral("af6_0"));
         const long long divisor = shownNumber(f, QStringLiteral("af6_1"));
         // The frame already shows the quotient and the remainder; the pupil types the division
         // back, and the wrong answer is off by one in the divisor only.
         EXPECT_EQ(shownNumber(f, QStringLiteral("af6_3")), dividend / divisor);
         EXPECT_EQ(shownNumber(f, QStringLiteral("af6_2")), dividend % divisor);
         type(f, QStringLiteral("Tf_0"), dividend);
         type(f, QStringLiteral("Tf_1"), right ? divisor : divisor + 1);
         type(f, QStringLiteral("Tf_2"), dividend % divisor);
     }},
    {8, "f9", "Command12",
     [](QuestionFrame* f, bool right) {
         // Halves up: 4500 to the nearest thousand is 5000, 45 to the nearest ten is 50.
         const long long dividend = (shownNumber(f, QStringLiteral("af9_0")) + 500) / 1000 * 1000;
         // The divisor is rounded to the nearest ten by adding 5 first: 45 gives 50 and 44 gives
         // 40.
         const long long divisor = (shownNumber(f, QStringLiteral("af9_1")) + 5) / 10 * 10;
         type(f, QStringLiteral("Te9_0"), right ? dividend : dividend + 1000);
         type(f, QStringLiteral("Te9_1"), divisor);
         // The estimate divides the rounded numbers, for example 5000 ÷ 50 gives 100 remainder 0.
         type(f, QStringLiteral("Te9_2"), dividend / divisor);
         type(f, QStringLiteral("Te9_3"), dividend % divisor);
     }},
    {12, "f13", "Command17",
     [](QuestionFrame* f, bool right) {
         for (int j = 0; j < 3; ++j) {
             // A fraction is proper when its numerator is below its denominator. For fraction j,
             // the even option 2j marks it proper and the odd option 2j + 1 marks it improper.
             const bool proper =
                 shownNumber(f, named("ap", 2 * j)) < shownNumber(f, named("ap", 2 * j + 1));
             // For the wrong answer only the first fraction (j == 0) is marked the other way; the
             // other two stay right.
             click(f, named("Op", (proper == (right || j > 0)) ? 2 * j : 2 * j + 1));
         }
     }},
    {13, "F14", "Command18",
     [](QuestionFrame* f, bool right) {
         const MixedNumber m = readMixedNumber(shown(f, QStringLiteral("ak1")));
         type(f, QStringLiteral("Tk_0"), m.whole);
         type(f, QStringLiteral("Tk_1"), m.numerator);
         // Whole part and numerator stay right, so only the denominator makes the answer wrong.
         type(f, QStringLiteral("Tk_2"), right ? m.denominator : m.denominator + 1);
     }},
    {14, "f15", "Command19",
     [](QuestionFrame* f, bool right) {
         // Both conversions in lowest terms, whatever terms the question shows them in.
         const long long n = shownNumber(f, QStringLiteral("ak2_0"));
         const long long d = shownNumber(f, QStringLiteral("ak2_1"));
         // Improper to mixed: 14/4 gives whole 3 and remainder 2, and gcd(2, 4) = 2 reduces the
         // fraction to 1/2. With no remainder, gcd(0, d) = d and the fraction is typed as 0/1.
         const long long common = gcd(n % d, d);
         type(f, QStringLiteral("Tk1_0"), n % d / common);
         type(f, QStringLiteral("Tk1_1"), d / common);
         type(f, QStringLiteral("Tk1_2"), n / d);
         const long long part = shownNumber(f, QStringLiteral("ak3_0"));
         const long long d2 = shownNumber(f, QStringLiteral("ak3_1"));
         // Mixed to improper, reading the whole part from ak3_2: 2 and 3/6 gives 2 × 6 + 3 = 15
         // over 6, which gcd 3 reduces to 5/2.
         const long long n2 = shownNumber(f, QStringLiteral("ak3_2")) * d2 + part;
         const long long common2 = gcd(n2, d2);
         // The wrong answer swaps numerator and denominator, for example 2/5 in place of 5/2.
         type(f, QStringLiteral("Tk2_0"), (right ? n2 : d2) / common2);
         type(f, QStringLiteral("Tk2_1"), (right ? d2 : n2) / common2);
     }},
    {15, "f16", "Command20",
     [](QuestionFrame* f, bool right) {
         // The signs of the rows: +, -a + b, -, -a - b, x, -a x b, ÷, -a ÷ b.
         for (int r = 0; r < 8; ++r) {
             const long long a = shownNumber(f, named("af66", 2 * r));
             const long long b = shownNumber(f, named("af66", 2 * r + 1));
             // Integer division truncates toward zero, so with a = 7 and b = 2 the last row
             // expects -3.
             const long long results[8] = {a + b, -a + b, a - b, -a - b,
                                           a * b, -a * b, a / b, -a / b};
             // Only the last row is changed for the wrong answer, by negating its result.
             type(f, named("ts", r), r == 7 && !right ? -results[r] : results[r]);
         }
     }},
    {16, "f17", "Command21",
     [](QuestionFrame* f, bool right) {
         // The line through (-q2, q3) and (q4, -q5): slope -(q3 + q5) / (q2 + q4) and
         // intercept q3 + q2 x slope, both over q2 + q4.
         long long q[4];
         for (int i = 0; i < 4; ++i) q[i] = shownNumber(f, named("af16", i));
         // Worked example with q = 2, 3, 4, 5: run 6 and rise -8. The intercept numerator is 3 × 6
         // + 2 × (-8) = 2, so y = -8/6 x + 2/6, which passes through (-2, 3) and (4, -5).
         const long long run = q[0] + q[2];
         const long long rise = -(q[1] + q[3]);
         // The wrong answer flips only the sign of the slope's numerator.
         type(f, QStringLiteral("Te16_0"), right ? rise : -rise);
         type(f, QStringLiteral("Te16_1"), run);
         type(f, QStringLiteral("Te16_2"), q[1] * run + q[0] * rise);
         type(f, QStringLiteral("Te16_3"), run);
     }},
};

using Form9Kinds = Form9Bench;

TEST_F(Form9Kinds, EachPositionAsksItsKindAndRecordsRightAndWrongAnswers) {
    // Positions differ between rows, so each row starts with zero counts for its own position.
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.frame);
        // Messages are cleared per row, so the expected lists hold only this row's two messages.
        env.fake.messages.clear();
        ScriptedRandom scripted;
        if (row.draws) {
            // The scripted source must be installed and filled before the position is chosen,
            // because choosing draws the first question.
            setRandom(&scripted);
            row.draws(scripted);
        }
        chooseEntry(skills_, row.position);
        QuestionFrame* frame = window->questionFrame(row.position);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->objectName(), QLatin1String(row.frame));
        EXPECT_FALSE(frame->isHidden());
        EXPECT_EQ(record().currentSkill(), row.position + 1);
        auto* button = frame->findChild<QPushButton*>(QLatin1String(row.button));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringLiteral("اعتمد الاجابه"));

        // The wrong answer comes first, into the same frame the right answer is typed into next.
        // Only the one wrong entry is then overwritten.
        row.answer(frame, false);
        button->click();
        EXPECT_EQ(env.fake.messages, QStringList{kWrong});
        EXPECT_EQ(record().stat(row.position, Stat::Wrong), 1);
        EXPECT_EQ(record().stat(row.position, Stat::Right), 0);

        row.answer(frame, true);
        // A right answer draws the next question at once, so a scripted row needs its draws queued
        // again before the click.
        if (row.draws) row.draws(scripted);  // the new question after the right answer
        button->click();
        // The environment's source is restored on every row, so later rows and tests draw from it.
        setRandom(&env.random);
        EXPECT_EQ(env.fake.messages, (QStringList{kWrong, kRight}));
        EXPECT_EQ(record().stat(row.position, Stat::Right), 1);
        EXPECT_EQ(record().stat(row.position, Stat::Wrong), 1);
        // The label reads 1 in every row, so it does not carry the previous position's right
        // answers over.
        EXPECT_EQ(labelText(window.get(), QStringLiteral("ls")), QStringLiteral("1"));
        EXPECT_FALSE(frame->isHidden()) << "a new question of the same kind follows";
        // The new question's first unanswered box is the frame's first line edit, so no answer
        // text survives into it.
        EXPECT_EQ(frame->firstUnansweredBox(), frame->findChild<QLineEdit*>())
            << "and starts empty";
    }
}

TEST_F(Form9Kinds, AnUnmarkedFractionIsRefusedAndNotRecorded) {
    chooseEntry(skills_, 12);
    QuestionFrame* frame = window->questionFrame(12);
    ASSERT_NE(frame, nullptr);
    // Op_0 marks the first fraction and Op_3 the second, so the third fraction is left unmarked.
    click(frame, QStringLiteral("Op_0"));
    click(frame, QStringLiteral("Op_3"));
    frame->findChild<QPushButton*>(QStringLiteral("Command17"))->click();
    EXPECT_EQ(env.fake.messages, QStringList{kUnmarked});
    EXPECT_EQ(record().stat(12, Stat::Right), 0);
    EXPECT_EQ(record().stat(12, Stat::Wrong), 0);
}

// Every frame fills the question area and keeps its controls inside it. With MELVARIN_SHOTS
// set, the window is saved there as a picture for a person to look at.
TEST_F(Form9Kinds, FramesStandInTheQuestionArea) {
    // The window is shown so that geometries come from the laid-out widgets.
    window->show();
    // The question area is given in twips and turned into a pixel rectangle to compare with each
    // frame's geometry.
    const QRect area = twipsRect(SkillTestWindow::kQuestionLeft, SkillTestWindow::kQuestionTop,
                                 SkillTestWindow::kQuestionWidth, SkillTestWindow::kQuestionHeight);
    for (const Row& row : kRows) {
        chooseEntry(skills_, row.position);
        QuestionFrame* frame = window->questionFrame(row.position);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->geometry(), area) << row.frame;
        // Only direct children are checked against the frame's own rectangle; widgets nested
        // deeper are not.
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(frame->rect().contains(child->geometry()))
                << row.frame << " " << child->objectName().toStdString();
        keepScreenshot(window.get(), QStringLiteral("Form9-%1.png").arg(row.position));
    }
    window->hide();
}

}  // namespace
