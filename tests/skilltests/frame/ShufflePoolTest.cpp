#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "skilltests/frame/QuestionControls.h"
#include "skilltests/frame/ShufflePool.h"
#include "support/FakePlatform.h"

using namespace melvarin;
using melvarin::testing::ScriptedRandom;

namespace {
constexpr double kTop = 1.0 - 1.0 / (1 << 24);  // the largest draw the generator gives

std::vector<int> contents(const ShufflePool& pool) {
    std::vector<int> v;
    for (int q = 0; q < pool.size(); ++q) v.push_back(pool.at(q));
    return v;
}

void queueSame(ScriptedRandom& random, double r, int count) {
    for (int i = 0; i < count; ++i) random.queue(r);
}
}  // namespace

TEST(Shuffle, ArrangesTheRangeOnceEachAndReseeds) {
    ClockRandom random(7);
    ShufflePool pool;
    pool.shuffleIndex = 5;
    for (auto [lo, hi] : {std::pair{10, 99}, {5, 5}, {2, 20}, {1000, 9999}}) {
        pool.shuffle(lo, hi, random);
        std::vector<int> v = contents(pool);
        std::sort(v.begin(), v.end());
        std::vector<int> expected(hi - lo + 1);
        for (int i = lo; i <= hi; ++i) expected[i - lo] = i;
        EXPECT_EQ(v, expected) << lo << ".." << hi;
        EXPECT_EQ(pool.lo(), lo);
        EXPECT_EQ(pool.shuffleIndex, 5) << "shuffling leaves the place alone";
    }
    // The second pool replaced the first: places count from the new lo.
    pool.shuffle(10, 99, random);
    pool.shuffle(2, 20, random);
    EXPECT_EQ(pool.size(), 19);
    EXPECT_GE(pool.take(), 2);
    EXPECT_LE(pool.take(), 20);
}

TEST(Shuffle, TwoShufflesInTheSameInstantDiffer) {
    // The clock hardly moves between two questions: reseeding from it must not restart
    // the generator, or both would be arranged alike.
    ClockRandom random(7);
    ShufflePool pool;
    pool.shuffle(10, 99, random);
    const std::vector<int> first = contents(pool);
    pool.shuffle(10, 99, random);
    EXPECT_NE(contents(pool), first);

    // The same instant stirred in twice still gives two different draws.
    random.mix(12345);
    const double a = random.next();
    random.mix(12345);
    EXPECT_NE(random.next(), a);
}

TEST(Shuffle, ExchangeRuleWithFixedDraws) {
    // All draws 0: each place in turn is exchanged with the first, so the first place ends
    // with hi and the others hold lo.. hi-1 in order.
    ScriptedRandom zeros;
    queueSame(zeros, 0.0, 5);
    ShufflePool pool;
    pool.shuffle(1, 5, zeros);
    EXPECT_EQ(contents(pool), (std::vector<int>{5, 1, 2, 3, 4}));
    EXPECT_EQ(zeros.reseeds, 1);

    // The largest draw lands on hi, never past it: every place exchanges with the last.
    ScriptedRandom top;
    queueSame(top, kTop, 90);
    pool.shuffle(10, 99, top);
    EXPECT_EQ(pool.at(0), 99);
    EXPECT_EQ(pool.at(1), 10);
    EXPECT_EQ(pool.at(89), 98);

    // Exact halves go to the even neighbour (10..18: r x 8 is exact).
    struct Row {
        double r;
        int j;
    };
    for (const Row row : {Row{0.5625, 14}, Row{0.9375, 18}, Row{0.3125, 12}, Row{0.0625, 10}}) {
        ScriptedRandom one;
        one.queue(row.r);
        queueSame(one, 0.0, 8);  // the later places all exchange with place 0
        pool.shuffle(10, 18, one);
        // Place 0 took the value j at the first step; the next exchange with place 0
        // carries it to place 1, where no later step touches it.
        EXPECT_EQ(pool.at(1), row.j) << row.r;
    }
}

TEST(Shuffle, OutsideThePoolGivesLo) {
    ClockRandom random(3);
    ShufflePool pool;
    pool.shuffle(10, 99, random);
    pool.shuffleIndex = 89;
    EXPECT_NE(pool.take(), 0);
    EXPECT_EQ(pool.take(1), 10);
    EXPECT_EQ(pool.at(-1), 10);
}

TEST(Round, HalvesGoUp) {
    struct Row {
        double x;
        int d;
        double result;
    };
    const Row rows[] = {{44, -1, 40},     {45, -1, 50},     {95, -1, 100},     {1500, -3, 2000},
                        {2500, -3, 3000}, {4499, -3, 4000}, {9999, -3, 10000}, {0.25, 1, 0.3},
                        {2.25, 1, 2.3},   {3.5, 0, 4},      {9.999, 0, 10},    {2.4, 0, 2}};
    for (const Row& row : rows) EXPECT_EQ(roundHalfUp(row.x, row.d), row.result) << row.x;
}

TEST(Round, WholeNumbersGiveExactMultiples) {
    for (int x = 10; x <= 99; ++x) {
        const double r = roundHalfUp(x, -1);
        EXPECT_EQ(r, std::floor((x + 5) / 10) * 10) << x;
    }
    for (int x = 1000; x <= 9999; ++x) {
        const double r = roundHalfUp(x, -3);
        EXPECT_EQ(r, std::floor((x + 500) / 1000) * 1000) << x;
    }
}

TEST(CheckBoxValues, FirstBoxThatDiffers) {
    struct Row {
        const char* name;
        QStringList typed;
        int expected;
    };
    const std::vector<double> keys = {3000, 30, 0};
    const Row rows[] = {
        {"all agree", {"3000", "30", "0"}, -1},
        {"blanks and a point", {" 3 000", "30.0", ""}, -1},
        {"comma ends the number", {"3,000", "30", "0"}, 0},
        {"first of two wrong", {"3000", "31", "5"}, 1},
        {"missing box reads 0", {"3000", "30"}, -1},
        {"too large for a double", {"3000", QString(400, QLatin1Char('9')), "0"}, 1},
        {"a word", {"ثلاثة", "30", "0"}, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(firstDifference(row.typed, keys), row.expected) << row.name;
}

TEST(Shuffle, BoundsHoldAtTheWidthOfTheWindowsShuffle) {
    // A 16-bit shuffle holds its bounds at 32767, as a 16-bit field does; a 32-bit one
    // arranges the millions.
    ClockRandom random(3);
    ShufflePool shortPool;
    EXPECT_EQ(shortPool.bounds(), ShuffleBounds::Short);
    shortPool.shuffle(32000, 40000, random);
    EXPECT_EQ(shortPool.hi(), 32767);
    EXPECT_EQ(shortPool.size(), 768);

    ShufflePool longPool(ShuffleBounds::Long);
    longPool.shuffle(1000000, 9999999, random);
    EXPECT_EQ(longPool.lo(), 1000000);
    EXPECT_EQ(longPool.size(), 9000000);
    std::vector<char> seen(9000000, 0);
    bool everyOnce = true;
    int inPlace = 0;
    for (int q = 0; q < longPool.size(); ++q) {
        const int n = longPool.at(q);
        inPlace += n == 1000000 + q;
        everyOnce = everyOnce && n >= 1000000 && n <= 9999999 && !seen[n - 1000000]++;
    }
    EXPECT_TRUE(everyOnce);
    EXPECT_LT(inPlace, 1000) << "arranged, not left in order";
}
