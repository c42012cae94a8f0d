/*
 * Tests the grade 6 question generators and judges (a power named in words, eleven- and
 * twelve-digit numbers named in words, the value of a coloured digit in a twelve-digit row, and
 * the divisors of a number) and the frame that shows the divisors question. Scripted draws from
 * drawFor pin each generated value, and clock-seeded runs of thousands of draws check ranges and
 * spread. The divisor tests compare the generator against two independent counts: trial division,
 * and the product of prime exponents plus one. The frame test checks box layout, which boxes are
 * visible for a question, and judging through the frame.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <set>

#include "FirstHalfKindsTestSupport.h"
#include "data/NumberWords.h"
#include "skilltests/first_half/DivisorsFrame.h"
#include "skilltests/first_half/Grade6Questions.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// The divisors of n, found by trial of every candidate up to n.
std::vector<int> divisorsByTrial(int n) {
    std::vector<int> found;
    // Trial division lists the divisors in ascending order, for example 20 gives 1, 2, 4, 5, 10,
    // 20.
    for (int d = 1; d <= n; ++d)
        if (n % d == 0) found.push_back(d);
    return found;
}

// How many divisors n has, from its prime factors: the product of (exponent + 1).
int divisorCountFromPrimes(int n) {
    int count = 1;
    // Composite p never divides, because their prime factors were already divided out. For example
    // 60 = 2² × 3 × 5 gives 3 × 2 × 2 = 12, and n = 1 gives 1.
    for (int p = 2; n > 1; ++p) {
        int exponent = 0;
        while (n % p == 0) {
            n /= p;
            ++exponent;
        }
        count *= exponent + 1;
    }
    return count;
}

QStringList asTexts(const std::vector<int>& values) {
    QStringList texts;
    for (int v : values) texts << QString::number(v);
    return texts;
}

DivisorsQuestion divisorsOf(int n) {
    // drawFor(n, 100, 20) is the draw that makes the generator pick n from the hundred numbers
    // starting at 20, so n must lie in 20 to 119.
    ScriptedRandom random{drawFor(n, 100, 20)};
    return generateDivisors(random);
}

}  // namespace

TEST(PowerFromWords, NamesThePowerAndKeepsItsValue) {
    struct Row {
        const char* name;
        int base;
        int exponent;
        const char* words;
        const char* key;
    };
    // The expected words carry the generator's doubled and trailing spaces exactly, because they
    // are compared verbatim.
    const Row rows[] = {
        {"one to any power is one", 1, 4, "واحد  اس اربعة ", "1"},
        {"two cubed", 2, 3, "اثنان  اس ثلاثة ", "8"},
        {"the largest: seven to the fourth", 7, 4, "سبعة  اس اربعة ", "2401"},
        {"the smallest exponent", 5, 2, "خمسة  اس اثنان ", "25"},
    };
    for (const Row& row : rows) {
        // The bases run from 1 to 7 and the exponents from 2 to 4.
        ScriptedRandom random{drawFor(row.base, 7, 1), drawFor(row.exponent, 3, 2)};
        const NumberFromWordsQuestion q = generatePowerFromWords(random);
        EXPECT_EQ(q.words, QString::fromUtf8(row.words)) << row.name;
        EXPECT_EQ(q.key, QLatin1String(row.key)) << row.name;
        // Each question reseeds twice and uses both queued draws, no more.
        EXPECT_EQ(random.reseeds, 2) << row.name;
        EXPECT_EQ(random.remaining(), 0u) << row.name;
    }
    // The lowest draws give 1 squared, which is 1; the top draws give 7 to the fourth, 2401.
    ScriptedRandom lowest{0.0, 0.0};
    EXPECT_EQ(generatePowerFromWords(lowest).key, QStringLiteral("1"));
    ScriptedRandom highest{kTopDraw, kTopDraw};
    EXPECT_EQ(generatePowerFromWords(highest).key, QStringLiteral("2401"));
}

TEST(PowerFromWords, JudgesTheTypedValue) {
    ScriptedRandom random{drawFor(3, 7, 1), drawFor(4, 3, 2)};
    const NumberFromWordsQuestion q = generatePowerFromWords(random);
    struct Row {
        const char* name;
        QString typed;
        Verdict verdict;
    };
    // A leading blank is still accepted, while an empty entry is wrong.
    const Row rows[] = {
        {"three to the fourth", QStringLiteral("81"), Verdict::Right},
        {"with a blank before it", QStringLiteral(" 81"), Verdict::Right},
        {"the product instead of the power", QStringLiteral("12"), Verdict::Wrong},
        {"the exponent's power", QStringLiteral("64"), Verdict::Wrong},
        {"empty", QString(), Verdict::Wrong},
    };
    for (const Row& row : rows)
        EXPECT_EQ(judgeNumberFromWords(q, row.typed), row.verdict) << row.name;
}

TEST(LongNumberFromWords, DrawsElevenAndTwelveDigitsThatTheWordsName) {
    struct Row {
        const char* name;
        double draw;
        qint64 number;
    };
    // Draw 0.0 gives 10^10 and the top draw gives 999,999,940,991, just under a trillion.
    const Row rows[] = {
        {"lowest draw: ten billion", 0.0, 10'000'000'000},
        {"highest draw stays below a trillion", kTopDraw, 999'999'940'991},
    };
    for (const Row& row : rows) {
        ScriptedRandom random{row.draw};
        const NumberFromWordsQuestion q = generateNumberFromWords(random, kGrade6NumberDraw);
        EXPECT_EQ(q.key, QString::number(row.number)) << row.name;
        EXPECT_EQ(q.words, IntegerToArabicWords(row.number) + QLatin1Char(' ')) << row.name;
    }
    ScriptedRandom lowest{0.0};
    EXPECT_EQ(generateNumberFromWords(lowest, kGrade6NumberDraw).words,
              QStringLiteral("عشرة مليار "));

    // Every draw has words for all its digits: none reaches thirteen digits.
    ClockRandom random(26);
    std::set<int> lengths;
    // Five thousand clock-seeded draws must all stay between 10^10 and 10^12 and match their
    // words; both eleven- and twelve-digit keys must turn up.
    for (int i = 0; i < 5000; ++i) {
        const NumberFromWordsQuestion q = generateNumberFromWords(random, kGrade6NumberDraw);
        const qint64 n = q.key.toLongLong();
        ASSERT_GE(n, 10'000'000'000);
        ASSERT_LT(n, 1'000'000'000'000);
        ASSERT_EQ(q.words, IntegerToArabicWords(n) + QLatin1Char(' ')) << n;
        lengths.insert(int(q.key.size()));
    }
    EXPECT_EQ(lengths, (std::set<int>{11, 12}));
}

TEST(LongDigitValue, TwelveDigitsColouredUpToTheHundredBillions) {
    struct Row {
        const char* name;
        int place;
        int digit;
        const char* key;
    };
    const Row rows[] = {
        {"nine hundred billion in plain digits", 11, 9, "900000000000"},
        {"lowest place: hundreds", 2, 1, "100"},
        {"seven thousands", 3, 7, "7000"},
    };
    for (const Row& row : rows) {
        // The place is drawn first from 2 to 11, then twelve digits from 1 to 9. Every digit is 4
        // except the coloured one.
        ScriptedRandom random{drawFor(row.place, 10, 2)};
        for (int i = 0; i < 12; ++i) random.queue(drawFor(i == row.place ? row.digit : 4, 9, 1));
        const DigitValueQuestion q = generateDigitValue(random, kGrade6DigitRow);
        EXPECT_EQ(q.row.digits.size(), 12u) << row.name;
        EXPECT_EQ(q.row.place, row.place) << row.name;
        // The key is the coloured digit times 10 to its place: place 11 with digit 9 gives
        // 900,000,000,000.
        EXPECT_EQ(q.key, QLatin1String(row.key)) << row.name;
        EXPECT_EQ(judgeDigitValue(q, QLatin1String(row.key)), Verdict::Right) << row.name;
        // Typing the bare digit instead of its value is judged wrong.
        EXPECT_EQ(judgeDigitValue(q, QString::number(row.digit)), Verdict::Wrong) << row.name;
        EXPECT_EQ(random.remaining(), 0u) << row.name;
    }

    ClockRandom random(12);
    std::set<int> places;
    // Over 3000 draws every place from 2 to 11 turns up, and never units or tens.
    for (int i = 0; i < 3000; ++i)
        places.insert(generateDigitValue(random, kGrade6DigitRow).row.place);
    EXPECT_EQ(places, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(Divisors, EveryNumberFrom20To119ExpectsAllItsDivisors) {
    for (int n = 20; n <= 119; ++n) {
        const DivisorsQuestion q = divisorsOf(n);
        ASSERT_EQ(q.number, n);
        ASSERT_EQ(int(q.keys.size()), divisorCountFromPrimes(n)) << n;
        std::vector<int> sorted = q.keys;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, divisorsByTrial(n)) << n;
        // Only the first key is fixed, and it is the number itself. The rest may come in any
        // order, which is why they are sorted before comparing.
        EXPECT_EQ(q.keys.front(), n) << "the first box expects the number itself";
        EXPECT_LE(q.keys.size(), 12u) << n;
        // The divisors in order, and in reverse order, are right.
        std::vector<int> reversed = divisorsByTrial(n);
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(judgeDivisors(q, asTexts(divisorsByTrial(n))), Verdict::Right) << n;
        EXPECT_EQ(judgeDivisors(q, asTexts(reversed)), Verdict::Right) << n;
    }
    // These six numbers are the ones that need all twelve boxes.
    for (int n : {60, 72, 84, 90, 96, 108}) EXPECT_EQ(divisorsOf(n).keys.size(), 12u) << n;
    // A prime's keys are the number and then 1.
    for (int n : {23, 29, 113}) EXPECT_EQ(divisorsOf(n).keys, (std::vector<int>{n, 1})) << n;
    ScriptedRandom top{kTopDraw};
    // The top draw gives 119, the end of the range.
    EXPECT_EQ(generateDivisors(top).number, 119);
}

TEST(Divisors, JudgesTheBoxesInAnyOrder) {
    const DivisorsQuestion twenty = divisorsOf(20);
    const DivisorsQuestion prime = divisorsOf(23);
    struct Row {
        const char* name;
        const DivisorsQuestion& question;
        QStringList typed;
        Verdict verdict;
    };
    const Row rows[] = {
        {"in the boxes' order", twenty, texts({"20", "1", "2", "4", "5", "10"}), Verdict::Right},
        {"shuffled", twenty, texts({"5", "10", "1", "20", "4", "2"}), Verdict::Right},
        {"10 twice and no 20", twenty, texts({"10", "1", "2", "4", "5", "10"}), Verdict::Wrong},
        {"one box empty", twenty, texts({"20", "1", "2", "4", "5", ""}), Verdict::Wrong},
        {"a non-divisor for a divisor", twenty, texts({"20", "1", "2", "3", "5", "10"}),
         Verdict::Wrong},
        {"4.4 counts as 4", twenty, texts({"20", "1", "2", "4.4", "5", "10"}), Verdict::Right},
        {"2.5 counts as 2 (halves to even)", twenty, texts({"20", "1", "2.5", "4", "5", "10"}),
         Verdict::Right},
        {"3.5 counts as 4", twenty, texts({"20", "1", "2", "3.5", "5", "10"}), Verdict::Right},
        {"a negative divisor", twenty, texts({"20", "1", "-2", "4", "5", "10"}), Verdict::Wrong},
        {"past 16 bits is a wrong entry", twenty, texts({"20", "1", "2", "4", "5", "65546"}),
         Verdict::Wrong},
        {"far past a double",
         twenty,
         {QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"),
          QStringLiteral("5"), QString(400, QLatin1Char('9'))},
         Verdict::Wrong},
        {"a prime: the number and 1", prime, texts({"23", "1"}), Verdict::Right},
        {"a prime, the other way round", prime, texts({"1", "23"}), Verdict::Right},
        {"a prime, 1 twice", prime, texts({"1", "1"}), Verdict::Wrong},
    };
    // The judge treats the entries as a set: a repeated divisor cannot stand in for a missing one,
    // and entries are rounded to whole numbers before comparing.
    for (const Row& row : rows)
        EXPECT_EQ(judgeDivisors(row.question, row.typed), row.verdict) << row.name;
}

TEST(DivisorsFrame, ShowsOneBoxPerDivisorInRowsOfEight) {
    KindBench bench;
    DivisorsFrame frame;
    EXPECT_EQ(frame.objectName(), QStringLiteral("F8"));
    EXPECT_EQ(bench.caption(&frame, QStringLiteral("Label30")), QStringLiteral("اوجد قواسم العدد"));

    // Tf(0) at the right end of the top row, indexes running leftwards, then the next row.
    const auto box = [&](int i) { return bench.child<QLineEdit>(&frame, named("Tf", i)); };
    // Every eighth box starts a new row at box 0's x, below the row above; every other box sits
    // left of the one before, on the same y. All boxes are square.
    for (int i = 1; i < DivisorsFrame::kBoxes; ++i) {
        if (i % 8 == 0) {
            EXPECT_EQ(box(i)->x(), box(0)->x()) << i;
            EXPECT_GT(box(i)->y(), box(i - 8)->geometry().bottom()) << i;
        } else {
            EXPECT_LT(box(i)->geometry().right(), box(i - 1)->x()) << i;
            EXPECT_EQ(box(i)->y(), box(i - 1)->y()) << i;
        }
        EXPECT_EQ(box(i)->width(), box(i)->height());
    }
    // The number stands immediately left of the instruction.
    const QLabel* number = bench.child<QLabel>(&frame, QStringLiteral("af6"));
    const QLabel* instruction = bench.child<QLabel>(&frame, QStringLiteral("Label30"));
    EXPECT_LE(number->geometry().right(), instruction->x());
    EXPECT_EQ(number->y(), instruction->y());

    // 96 has twelve divisors, so exactly the first twelve boxes are visible.
    bench.random.queue(drawFor(96, 100, 20));
    frame.generate(bench.context);
    EXPECT_EQ(bench.caption(&frame, QStringLiteral("af6")), QStringLiteral("96"));
    const std::vector<int> divisors = divisorsByTrial(96);
    for (int i = 0; i < DivisorsFrame::kBoxes; ++i)
        EXPECT_EQ(box(i)->isVisibleTo(&frame), i < 12) << i;

    // Answered from the number shown, in the order of the divisors upwards.
    for (int i = 0; i < 12; ++i) bench.type(&frame, named("Tf", i), QString::number(divisors[i]));
    EXPECT_EQ(frame.judge(bench.context), Verdict::Right);
    bench.type(&frame, named("Tf", 11), QString());
    EXPECT_EQ(frame.judge(bench.context), Verdict::Wrong);

    // A new question shows only its own boxes.
    bench.random.queue(drawFor(29, 100, 20));
    // The answers are cleared before the new question, so 29 shows only two empty boxes for its
    // two divisors.
    frame.clearAnswers();
    frame.generate(bench.context);
    for (int i = 0; i < DivisorsFrame::kBoxes; ++i)
        EXPECT_EQ(box(i)->isVisibleTo(&frame), i < 2) << i;
    bench.type(&frame, QStringLiteral("Tf_0"), QStringLiteral("1"));
    bench.type(&frame, QStringLiteral("Tf_1"), QStringLiteral("29"));
    EXPECT_EQ(frame.judge(bench.context), Verdict::Right);
    // Judging through the frame raises no platform messages.
    EXPECT_TRUE(bench.platform.messages.isEmpty());
}
