/*
 * Tests three fraction question kinds: marking fractions proper or improper, writing a mixed
 * number named in words, and converting between a mixed number and an improper fraction. Each kind
 * has a generate function fed by a random source and, for two of the kinds, a ShufflePool. Each
 * also has a judge function returning a Verdict, and a frame widget that shows the question in
 * named labels and reads the answer from named radio buttons or boxes. ScriptedRandom with
 * queuePlacing, leading or drawFor fixes exact draws, while ClockRandom runs thousands of seeded
 * draws to check ranges. Frames are driven through a KindBench, which records platform messages.
 */
#include <gtest/gtest.h>

#include <QRadioButton>
#include <set>

#include "FirstHalfKindsTestSupport.h"
#include "skilltests/first_half/FirstHalfFractionFrames.h"
#include "skilltests/first_half/FirstHalfFractionQuestions.h"

using namespace melvarin;
using namespace melvarin::testing;

TEST(FractionKind, TakesSixNumbersFromAFreshPool) {
    ScriptedRandom random;
    // The pool holds the 19 numbers 2 to 20. Because shuffleIndex starts at 40, past its end, the
    // six numbers come from the start, which leaves shuffleIndex at 6 and reseeds the random once.
    queuePlacing(random, 2, 20, leading({20, 10, 2, 3, 4, 5}));
    ShufflePool pool;
    pool.shuffleIndex = 40;
    const FractionKindQuestion q = generateFractionKind(random, pool);

    EXPECT_EQ(pool.size(), 19);
    EXPECT_EQ(q.terms, (std::array<int, 6>{20, 10, 2, 3, 4, 5}));
    // 20 over 10 is improper; 2 over 3 and 4 over 5 are proper.
    EXPECT_EQ(q.keys, (std::array<QString, 6>{"0", "1", "1", "0", "1", "0"}));
    EXPECT_EQ(pool.shuffleIndex, 6);
    EXPECT_EQ(random.reseeds, 1);
}

TEST(FractionKind, JudgesTheMarks) {
    FractionKindQuestion q;
    q.terms = {20, 10, 2, 3, 4, 5};
    q.keys = {"0", "1", "1", "0", "1", "0"};
    struct Row {
        const char* name;
        std::array<bool, 6> marked;
        Verdict verdict;
    };
    // A mark is right when it is true where the key is "1". Any fraction with neither option
    // marked gives Refused, even when another fraction is marked wrong.
    const Row rows[] = {
        {"every fraction marked right", {false, true, true, false, true, false}, Verdict::Right},
        {"a proper fraction marked improper",
         {false, true, false, true, true, false},
         Verdict::Wrong},
        {"an improper fraction marked proper",
         {true, false, true, false, true, false},
         Verdict::Wrong},
        {"third fraction unmarked", {false, true, true, false, false, false}, Verdict::Refused},
        {"unmarked before a wrong mark",
         {true, false, false, false, true, false},
         Verdict::Refused},
        {"nothing marked", {}, Verdict::Refused},
    };
    for (const Row& row : rows)
        EXPECT_EQ(judgeFractionKind(q, row.marked), row.verdict) << row.name;
}

TEST(FractionKind, ManyDrawsGiveSixDifferentNumbers) {
    ClockRandom random(11);
    ShufflePool pool;
    for (int n = 0; n < 2000; ++n) {
        // Indexes from 0 to 89 run through both paths: continuing inside the 19-number pool and
        // starting over past it.
        pool.shuffleIndex = n % 90;
        const FractionKindQuestion q = generateFractionKind(random, pool);
        const std::set<int> distinct(q.terms.begin(), q.terms.end());
        ASSERT_EQ(distinct.size(), 6u);
        ASSERT_GE(*distinct.begin(), 2);
        ASSERT_LE(*distinct.rbegin(), 20);
        for (int j = 0; j < 3; ++j) {
            const bool proper = q.terms[2 * j] < q.terms[2 * j + 1];
            ASSERT_EQ(q.keys[2 * j], proper ? "1" : "0");
            ASSERT_EQ(q.keys[2 * j + 1], proper ? "0" : "1");
        }
    }
}

TEST(FractionKindFrame, RefusesAnUnmarkedFractionAndKeepsTheMarks) {
    KindBench bench;
    FractionKindFrame frame;
    EXPECT_EQ(frame.objectName(), QStringLiteral("f13"));
    // The labels ap_0 to ap_5 show the six terms in order. Op_0 to Op_5 are the options, two per
    // fraction, so Op_0 and Op_1 belong to the first fraction.
    queuePlacing(bench.random, 2, 20, leading({20, 10, 2, 3, 4, 5}));
    frame.generate(bench.context);
    const char* shown[] = {"20", "10", "2", "3", "4", "5"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bench.caption(&frame, named("ap", i)), QLatin1String(shown[i]));
    auto option = [&](int i) { return bench.child<QRadioButton>(&frame, named("Op", i)); };

    option(1)->click();
    option(2)->click();
    // The third fraction has no mark, so the frame refuses and shows one message.
    EXPECT_EQ(frame.judge(bench.context), Verdict::Refused);
    EXPECT_EQ(bench.platform.messages, QStringList{QStringLiteral("لاتترك سؤال")});

    // Each fraction's options are a group of their own.
    option(0)->click();
    EXPECT_FALSE(option(1)->isChecked());
    EXPECT_TRUE(option(2)->isChecked());
    option(1)->click();
    option(4)->click();
    EXPECT_EQ(frame.judge(bench.context), Verdict::Right);
    EXPECT_EQ(bench.platform.messages.size(), 1);

    // The marks outlive the question: all three new fractions are improper.
    queuePlacing(bench.random, 2, 20, leading({3, 2, 5, 4, 7, 6}));
    // Generating again leaves the radio buttons as they were, so the old marks are judged against
    // 3/2, 5/4 and 7/6.
    frame.generate(bench.context);
    EXPECT_TRUE(option(1)->isChecked() && option(2)->isChecked() && option(4)->isChecked());
    EXPECT_EQ(frame.judge(bench.context), Verdict::Wrong);
}

TEST(FractionFromWords, GeneratesTheMixedNumberAndItsWords) {
    struct Row {
        const char* name;
        double entryDraw;
        double wholeDraw;
        const char* words;  // without the blanks that fill the name's field
        QStringList keys;
    };
    // The entry draw picks the named fraction and the whole draw picks the whole part from 1 to
    // 19. Keys are the whole part, numerator and denominator, unreduced as the fraction is named.
    const Row rows[] = {
        {"two quarters are not reduced", drawFor(4, 20, 0), drawFor(7, 19, 1), "سبعة  و ربعين",
         texts({"7", "2", "4"})},
        {"nineteen and a half", drawFor(0, 20, 0), drawFor(19, 19, 1), "تسعة عشر  و نصف",
         texts({"19", "1", "2"})},
        {"three and three quarters", drawFor(5, 20, 0), drawFor(3, 19, 1), "ثلاثة  و ثلاثة ارباع",
         texts({"3", "3", "4"})},
        {"lowest draws", 0.0, 0.0, "واحد  و نصف", texts({"1", "1", "2"})},
        {"highest draws never reach six sevenths", kTopDraw, kTopDraw, "تسعة عشر  و خمسة اسباع",
         texts({"19", "5", "7"})},
    };
    for (const Row& row : rows) {
        ScriptedRandom random{row.entryDraw, row.wholeDraw};
        const FractionFromWordsQuestion q = generateFractionFromWords(random);
        EXPECT_EQ(q.keys, row.keys) << row.name;
        QString words = q.words;
        while (words.endsWith(QLatin1Char(' '))) words.chop(1);
        EXPECT_EQ(words, QString::fromUtf8(row.words)) << row.name;
        // The name keeps the whole 40-character field it is stored in.
        EXPECT_EQ(q.words.size() - (q.words.indexOf(QStringLiteral(" و ")) + 3), 40) << row.name;
        // Each question reseeds twice, once per draw.
        EXPECT_EQ(random.reseeds, 2) << row.name;
    }
}

TEST(FractionFromWords, JudgesTheThreeBoxes) {
    const FractionFromWordsQuestion q{QStringLiteral("سبعة  و ربعين"), texts({"7", "2", "4"})};
    struct Row {
        const char* name;
        QStringList typed;
        Verdict verdict;
    };
    const Row rows[] = {
        {"whole part, numerator, denominator", texts({"7", "2", "4"}), Verdict::Right},
        {"blanks around the digits", texts({" 7", "2 ", " 4 "}), Verdict::Right},
        {"an equal fraction is not the one named", texts({"7", "1", "2"}), Verdict::Wrong},
        {"denominator missing", texts({"7", "2", ""}), Verdict::Wrong},
        {"all empty", texts({"", "", ""}), Verdict::Wrong},
        {"too large for a double", {QString(400, QLatin1Char('7')), "2", "4"}, Verdict::Wrong},
    };
    for (const Row& row : rows)
        EXPECT_EQ(judgeFractionFromWords(q, row.typed), row.verdict) << row.name;
}

TEST(FractionFromWords, ManyDrawsCoverTwentyNamesAndNineteenWholes) {
    ClockRandom random(5);
    std::set<QString> names;
    std::set<int> wholes;
    // Over 4000 seeded draws, all 20 fraction names and all 19 whole parts must appear, and 6/7
    // never does.
    for (int n = 0; n < 4000; ++n) {
        const FractionFromWordsQuestion q = generateFractionFromWords(random);
        const int whole = q.keys[0].toInt();
        ASSERT_GE(whole, 1);
        ASSERT_LE(whole, 19);
        ASSERT_NE(q.keys.mid(1), texts({"6", "7"}));
        wholes.insert(whole);
        names.insert(q.keys[1] + QLatin1Char('/') + q.keys[2]);
        ASSERT_TRUE(q.words.contains(QStringLiteral(" و "))) << q.words.toStdString();
    }
    EXPECT_EQ(names.size(), 20u);
    EXPECT_EQ(wholes.size(), 19u);
}

TEST(FractionFromWordsFrame, ShowsTheWordsAndReadsTheBoxes) {
    KindBench bench;
    FractionFromWordsFrame frame;
    EXPECT_EQ(frame.objectName(), QStringLiteral("F14"));
    bench.random.queue({drawFor(4, 20, 0), drawFor(7, 19, 1)});
    frame.generate(bench.context);
    // ak1 shows the words. Tk_0, Tk_1 and Tk_2 take the whole part, numerator and denominator, so
    // 7 1/2 is Wrong and 7 2/4 is Right.
    EXPECT_TRUE(
        bench.caption(&frame, QStringLiteral("ak1")).startsWith(QStringLiteral("سبعة  و ربعين")));
    bench.type(&frame, QStringLiteral("Tk_0"), QStringLiteral("7"));
    bench.type(&frame, QStringLiteral("Tk_1"), QStringLiteral("1"));
    bench.type(&frame, QStringLiteral("Tk_2"), QStringLiteral("2"));
    EXPECT_EQ(frame.judge(bench.context), Verdict::Wrong);
    bench.type(&frame, QStringLiteral("Tk_1"), QStringLiteral("2"));
    bench.type(&frame, QStringLiteral("Tk_2"), QStringLiteral("4"));
    EXPECT_EQ(frame.judge(bench.context), Verdict::Right);
}

TEST(MixedImproper, ConvertsBothWays) {
    struct Row {
        const char* name;
        int startIndex;
        std::vector<std::pair<int, int>> placed;  // pool place, number
        QStringList improper, mixedKeys, mixed, improperKeys;
        int endIndex;
    };
    // The first two placed numbers form the improper fraction, larger over smaller, and it is
    // nudged up by one when it divides evenly, as 20/10 becomes 21/10. The next two form the
    // fraction shown as a mixed number: 3/2 appears as numerator 1, denominator 2, whole 1.
    // shuffleIndex ends on the last place used, wrapping after place 18, and a start past the pool
    // begins again at 0.
    const Row rows[] = {
        {"20 over 10 is nudged to 21 over 10",
         0,
         {{0, 20}, {1, 10}, {2, 3}, {3, 2}},
         texts({"21", "10"}),
         texts({"1", "10", "2"}),
         texts({"1", "2", "1"}),
         texts({"3", "2"}),
         3},
        {"the order of the draws does not matter",
         0,
         {{0, 10}, {1, 20}, {2, 2}, {3, 3}},
         texts({"21", "10"}),
         texts({"1", "10", "2"}),
         texts({"1", "2", "1"}),
         texts({"3", "2"}),
         3},
        {"continues from shuffleIndex and wraps",
         17,
         {{17, 7}, {18, 4}, {0, 5}, {1, 9}},
         texts({"7", "4"}),
         texts({"3", "4", "1"}),
         texts({"4", "5", "1"}),
         texts({"9", "5"}),
         1},
        {"a start past the pool starts over",
         20,
         {{0, 6}, {1, 3}, {2, 19}, {3, 2}},
         texts({"7", "3"}),
         texts({"1", "3", "2"}),
         texts({"1", "2", "9"}),
         texts({"19", "2"}),
         3},
    };
    for (const Row& row : rows) {
        ScriptedRandom random;
        queuePlacing(random, 2, 20, row.placed);
        ShufflePool pool;
        pool.shuffleIndex = row.startIndex;
        const MixedImproperQuestion q = generateMixedImproper(random, pool);
        EXPECT_EQ(q.improper, row.improper) << row.name;
        EXPECT_EQ(q.mixedKeys, row.mixedKeys) << row.name;
        EXPECT_EQ(q.mixed, row.mixed) << row.name;
        EXPECT_EQ(q.improperKeys, row.improperKeys) << row.name;
        EXPECT_EQ(pool.shuffleIndex, row.endIndex) << row.name;
    }
}

TEST(MixedImproper, JudgesBothConversionsAndFindsTheFirstWrongBox) {
    // Typed boxes are the mixed answer's numerator, denominator and whole part, then the improper
    // numerator and denominator. The rows put firstWrong at 0 when the typed fraction part differs
    // in value from the key's (11/10, 5/10, 0/0), at 2 when only the whole part is off, and at 3
    // for a wrong improper fraction. It is -1 when all are right.
    const MixedImproperQuestion q{texts({"21", "10"}), texts({"1", "10", "2"}),
                                  texts({"1", "2", "1"}), texts({"3", "2"})};
    struct Row {
        const char* name;
        QStringList typed;
        Verdict verdict;
        int firstWrong;
    };
    const Row rows[] = {
        {"both conversions right", texts({"1", "10", "2", "3", "2"}), Verdict::Right, -1},
        {"upper whole part wrong, lower empty", texts({"1", "10", "3", "", ""}), Verdict::Wrong, 2},
        {"an equal improper fraction is right", texts({"1", "10", "2", "6", "4"}), Verdict::Right,
         -1},
        {"all empty", texts({"", "", "", "", ""}), Verdict::Wrong, 0},
        {"right fraction part over a wrong whole part", texts({"11", "10", "1", "3", "2"}),
         Verdict::Wrong, 0},
        {"fraction part of another value", texts({"1", "5", "2", "3", "2"}), Verdict::Wrong, 0},
        {"zero over zero", texts({"0", "0", "2", "3", "2"}), Verdict::Wrong, 0},
        {"improper fraction upside down", texts({"1", "10", "2", "2", "3"}), Verdict::Wrong, 3},
        {"improper fraction over zero", texts({"1", "10", "2", "3", "0"}), Verdict::Wrong, 3},
    };
    for (const Row& row : rows) {
        int firstWrong = 99;
        EXPECT_EQ(judgeMixedImproper(q, row.typed, &firstWrong), row.verdict) << row.name;
        EXPECT_EQ(firstWrong, row.firstWrong) << row.name;
    }
}

// 21/6 to be written as a mixed number, and 3 1/2 as an improper fraction: any answer of
// the right value is right, as long as the mixed number keeps the key's whole part.
TEST(MixedImproper, AnswersAreJudgedByValue) {
    // The fields are the improper fraction, its mixed keys, the mixed number shown, and its
    // improper keys.
    const MixedImproperQuestion q{texts({"21", "6"}), texts({"3", "6", "3"}),
                                  texts({"1", "2", "3"}), texts({"7", "2"})};
    struct Row {
        const char* name;
        QStringList typed;  // mixed number (numerator, denominator, whole), improper fraction
    };
    const Row rows[] = {
        {"3 1/2 for 21/6", texts({"1", "2", "3", "7", "2"})},
        {"3 2/4 for 21/6", texts({"2", "4", "3", "7", "2"})},
        {"14/4 for 3 1/2", texts({"3", "6", "3", "14", "4"})},
        {"both in other terms", texts({"5", "10", "3", "35", "10"})},
        {"both reduced, in Arabic-Indic digits", texts({"١", "٢", "٣", "٧", "٢"})},
    };
    for (const Row& row : rows) {
        int firstWrong = 99;
        EXPECT_EQ(judgeMixedImproper(q, row.typed, &firstWrong), Verdict::Right) << row.name;
        EXPECT_EQ(firstWrong, -1) << row.name;
    }
}

TEST(MixedImproper, ManyDrawsStayInRange) {
    ClockRandom random(99);
    ShufflePool pool;
    for (int n = 0; n < 3000; ++n) {
        // Indexes from 0 to 94 cover starts inside the pool and past it. Afterwards shuffleIndex
        // always lands on a place from 0 to 18.
        pool.shuffleIndex = n % 95;
        const MixedImproperQuestion q = generateMixedImproper(random, pool);
        const int num = q.improper[0].toInt(), den = q.improper[1].toInt();
        const int num2 = q.improperKeys[0].toInt(), den2 = q.improperKeys[1].toInt();
        for (auto [numerator, denominator] : {std::pair{num, den}, std::pair{num2, den2}}) {
            ASSERT_GE(numerator, 3);
            // A numerator can reach 21 because an even 20 over a divisor is nudged up. A
            // denominator stays at 19 or below because it is the smaller of two different numbers
            // from 2 to 20.
            ASSERT_LE(numerator, 21);
            ASSERT_GE(denominator, 2);
            ASSERT_LE(denominator, 19);
            ASSERT_NE(numerator % denominator, 0);
        }
        ASSERT_NE(den, den2);  // the smaller of two pairs of different numbers
        ASSERT_EQ(q.mixedKeys, texts({}) << QString::number(num % den) << QString::number(den)
                                         << QString::number(num / den));
        ASSERT_EQ(q.mixed, texts({}) << QString::number(num2 % den2) << QString::number(den2)
                                     << QString::number(num2 / den2));
        ASSERT_GE(pool.shuffleIndex, 0);
        ASSERT_LE(pool.shuffleIndex, 18);
    }
}

TEST(MixedImproperFrame, FocusGoesToTheFirstWrongBox) {
    KindBench bench;
    MixedImproperFrame frame;
    EXPECT_EQ(frame.objectName(), QStringLiteral("f15"));
    // ak2_* shows the improper fraction and ak3_* the mixed number. Tk1_* and Tk2_* take the two
    // answers in the judge's box order.
    queuePlacing(bench.random, 2, 20, leading({20, 10, 3, 2}));
    frame.generate(bench.context);
    const char* shown[][2] = {
        {"ak2_0", "21"}, {"ak2_1", "10"}, {"ak3_0", "1"}, {"ak3_1", "2"}, {"ak3_2", "1"}};
    for (const auto& [label, text] : shown)
        EXPECT_EQ(bench.caption(&frame, QLatin1String(label)), QLatin1String(text)) << label;

    const char* typed[][2] = {
        {"Tk1_0", "1"}, {"Tk1_1", "10"}, {"Tk1_2", "3"}, {"Tk2_0", "3"}, {"Tk2_1", "2"}};
    for (const auto& [box, text] : typed)
        bench.type(&frame, QLatin1String(box), QLatin1String(text));
    EXPECT_EQ(frame.judge(bench.context), Verdict::Wrong);
    // Whole part 3 instead of 2 sends focus to Tk1_2, the box the judge reports first.
    EXPECT_EQ(frame.focusWidget(), bench.child<QLineEdit>(&frame, QStringLiteral("Tk1_2")));

    bench.type(&frame, QStringLiteral("Tk1_2"), QStringLiteral("2"));
    EXPECT_EQ(frame.judge(bench.context), Verdict::Right);
}
