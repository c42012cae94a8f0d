/*
 * Tests the fraction question builders and their judges against scripted draws, so each question
 * is known in advance. ScriptedRandom holds queued draws, and queueShuffle and queueDrawn queue
 * the draws that bring the numbers a row names. Each check compares captions and keys, how far the
 * ShufflePool index moved, and that no queued draw is left over. expectAnswers then runs typed
 * answers through the kind's judge and compares the verdict and the box it names. The answers show
 * that any fraction of the key's value is Right, while an empty, zero, negative or below-one
 * denominator is Refused unless an earlier pair was already wrong.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ScriptedDraws.h"
#include "skilltests/frame/ShufflePool.h"
#include "skilltests/second_half/FractionQuestions.h"

// Readable failures for the texts compared below.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace melvarin::testing {
namespace {

struct Answer {
    const char* name;
    QStringList typed;
    Verdict verdict;
    // The judge stops at the first box it finds fault with, so this is the first wrong or refused
    // box in order.
    int box;  // the box the pupil is sent to; -1 for a right answer
};

using Judge = std::function<AnswerCheck(const FractionQuestion&, const QStringList&)>;

void expectAnswers(const FractionQuestion& q, const Judge& judge,
                   const std::vector<Answer>& answers) {
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.name);
        const AnswerCheck check = judge(q, a.typed);
        EXPECT_EQ(check.verdict, a.verdict);
        EXPECT_EQ(check.box, a.box);
    }
}

// A 1 followed by 400 zeros; in every row it is judged Wrong at a box, never Refused, even where
// it stands in a denominator box (the Wrong then names the pair's first box, 0).
const QString kHuge = QStringLiteral("1") + QString(400, QLatin1Char('0'));

// ---- Fractions times fractions: any fraction of the product's value.

struct PoolRow {
    const char* name;
    std::vector<int> pool;
    QStringList keys;
    std::vector<Answer> answers;
};

using Make = FractionQuestion (*)(Random&, ShufflePool&);

// Each row's numbers come from a pool 2..20 taken from its start, shown as drawn.
template <std::size_t N>
void checkPoolRows(const PoolRow (&rows)[N], Make make, const Judge& judge, int takenAfter) {
    // The pool index starts at 55 and must end at takenAfter, the count of numbers taken from the
    // pool's start; no draws left over shows the builder used exactly the queued shuffle.
    for (const PoolRow& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedRandom random;
        queueShuffle(random, 2, 20, row.pool);
        ShufflePool pool;
        pool.shuffleIndex = 55;  // the kind starts the pool afresh
        const FractionQuestion q = make(random, pool);
        QStringList captions;
        for (int n : row.pool) captions.append(QString::number(n));
        EXPECT_EQ(q.captions, captions);
        EXPECT_EQ(q.keys, row.keys);
        EXPECT_EQ(pool.shuffleIndex, takenAfter);
        EXPECT_EQ(random.remaining(), 0u);
        expectAnswers(q, judge, row.answers);
    }
}

TEST(MultiplyFractions, DrawsKeysAndVerdicts) {
    // The pool gives a/b x c and d/e x f/g; for the first row 3/5 x 4 = 12/5 and 7/9 x 2/11 =
    // 14/99, and for the top of the pool 20/19 x 18 = 360/19 and 17/16 x 15/14 = 255/224. Keys are
    // left unreduced, as 3/5 x 2/4 gives 6/20.
    const PoolRow rows[] = {
        {"3/5 x 4 and 7/9 x 2/11",
         {3, 5, 4, 7, 9, 2, 11},
         {"12", "5", "14", "99"},
         {{"both products", {"12", "5", "14", "99"}, Verdict::Right, -1},
          {"first product in other terms", {"24", "10", "14", "99"}, Verdict::Right, -1},
          {"second denominator wrong", {"12", "5", "14", "98"}, Verdict::Wrong, 2},
          {"zero denominator", {"12", "0", "14", "99"}, Verdict::Refused, 1},
          {"too large a number", {kHuge, "5", "14", "99"}, Verdict::Wrong, 0}}},
        {"3/5 x 2/4 makes 6 over 20",
         {7, 9, 10, 3, 5, 2, 4},
         {"70", "9", "6", "20"},
         {{"unreduced", {"70", "9", "6", "20"}, Verdict::Right, -1},
          {"reduced", {"70", "9", "3", "10"}, Verdict::Right, -1}}},
        {"3/4 x 2/9 makes 6 over 36",
         {6, 11, 8, 3, 4, 2, 9},
         {"48", "11", "6", "36"},
         {{"unreduced", {"48", "11", "6", "36"}, Verdict::Right, -1},
          {"reduced", {"48", "11", "1", "6"}, Verdict::Right, -1}}},
        {"top of the pool", {20, 19, 18, 17, 16, 15, 14}, {"360", "19", "255", "224"}, {}},
    };
    // Seven numbers are taken: two fractions and a whole number, then two more fractions.
    checkPoolRows(rows, makeMultiplyFractions, judgeFractionValues, 7);
}

// 7/9 x 10 and 3/5 x 2/4 (70/9 and 6/20): the products in any terms, as any other fraction
// answer of the window is judged.
TEST(MultiplyFractions, AnyFractionOfTheProductsValueIsRight) {
    // The pool's index is not preset here, so the same draws must give the same question from a
    // fresh pool.
    ScriptedRandom random;
    queueShuffle(random, 2, 20, {7, 9, 10, 3, 5, 2, 4});
    ShufflePool pool;
    const FractionQuestion q = makeMultiplyFractions(random, pool);
    // Values decide: 0.3 over 1 equals 3/10, and the Arabic-Indic digits read as 70/9 and 3/10;
    // -70 over -9 has the key's value yet is Refused at box 1.
    expectAnswers(
        q, judgeFractionValues,
        {{"3/10 for 3/5 x 2/4", {"70", "9", "3", "10"}, Verdict::Right, -1},
         {"both in other terms", {"140", "18", "12", "40"}, Verdict::Right, -1},
         {"a decimal over 1", {"70", "9", "0.3", "1"}, Verdict::Right, -1},
         {"Arabic-Indic digits", {"٧٠", "٩", "٣", "١٠"}, Verdict::Right, -1},
         {"zero denominator refused as in the other fraction kinds",
          {"70", "0", "3", "10"},
          Verdict::Refused,
          1},
         {"negative denominator refused", {"-70", "-9", "3", "10"}, Verdict::Refused, 1}});
}

// ---- Quotients: any fraction of the right value.

TEST(DivideFractions, DrawsKeysAndVerdicts) {
    // Three quotients from ten numbers: 3/4 ÷ 2 = 3/8, 5 ÷ 6/7 = 35/6 and 8/9 ÷ 10/11 = 88/90. A
    // wrong first pair gives Wrong at 0 even when a later denominator is empty, and 0.1875 over
    // 0.5, though equal to 3/8, is Refused at box 1.
    const PoolRow rows[] = {
        {"3/4 ÷ 2, 5 ÷ 6/7, 8/9 ÷ 10/11",
         {3, 4, 2, 5, 6, 7, 8, 9, 10, 11},
         {"3", "8", "35", "6", "88", "90"},
         {{"lowest terms", {"3", "8", "35", "6", "44", "45"}, Verdict::Right, -1},
          {"unreduced", {"6", "16", "70", "12", "88", "90"}, Verdict::Right, -1},
          {"decimal over 1", {"0.375", "1", "35", "6", "44", "45"}, Verdict::Right, -1},
          {"wrong second quotient", {"3", "8", "6", "35", "44", "45"}, Verdict::Wrong, 2},
          {"empty denominator after a right pair",
           {"3", "8", "35", "", "44", "45"},
           Verdict::Refused,
           3},
          {"empty denominator after a wrong pair",
           {"3", "7", "35", "", "44", "45"},
           Verdict::Wrong,
           0},
          {"negative denominator", {"-3", "-8", "35", "6", "44", "45"}, Verdict::Refused, 1},
          {"denominator below one", {"0.1875", "0.5", "35", "6", "44", "45"}, Verdict::Refused, 1},
          {"numerator too large", {kHuge, "8", "35", "6", "44", "45"}, Verdict::Wrong, 0},
          {"both too large", {kHuge, kHuge, "35", "6", "44", "45"}, Verdict::Wrong, 0},
          {"denominator too large", {"3", kHuge, "35", "6", "44", "45"}, Verdict::Wrong, 0},
          {"not a number", {"ثلاثة", "8", "35", "6", "44", "45"}, Verdict::Wrong, 0}}},
        {"2/3 ÷ 4",
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         {"2", "12", "35", "6", "88", "90"},
         {{"one sixth", {"1", "6", "35", "6", "44", "45"}, Verdict::Right, -1}}},
        {"2/17 ÷ 19: the key's last digit is not that of 2/323",
         {2, 17, 19, 3, 4, 5, 6, 7, 8, 9},
         {"2", "323", "15", "4", "54", "56"},
         {{"2 over 323", {"2", "323", "15", "4", "27", "28"}, Verdict::Right, -1},
          {"2 over 324", {"2", "324", "15", "4", "27", "28"}, Verdict::Wrong, 0}}},
    };
    // All ten numbers are taken from the pool's start.
    checkPoolRows(rows, makeDivideFractions, judgeFractionValues, 10);
}

// ---- A named fraction of a named fraction, and the pieces of a board.

TEST(FractionOfFraction, DrawsKeysAndVerdicts) {
    // entries come from a shuffle over 0..20 and pieces from one over 10..20; captions hold the
    // named fraction, then four numbers for the board.
    struct Row {
        const char* name;
        std::vector<int> entries;
        int pieces;
        QStringList captions;
        QStringList keys;
        std::vector<Answer> answers;
    };
    // Keys are the product and the count of pieces: a third of a quarter gives 1/12, half of three
    // quarters 3/8, four fifths of five sevenths 20/35, six sevenths of a seventh 6/49. A wrong
    // fraction gives Wrong at 0 without the pieces box being judged.
    const Row rows[] = {
        {"a third of the quarter; pieces of 2/5 m",
         {1, 3, 7},
         13,
         {"ثلث الربع", "52", "10", "2", "5"},
         {"1", "12", "13"},
         {{"1 over 12", {"1", "12", "13"}, Verdict::Right, -1},
          {"2 over 24", {"2", "24", "13"}, Verdict::Right, -1},
          {"wrong count of pieces", {"1", "12", "12"}, Verdict::Wrong, 2},
          {"wrong fraction, pieces not looked at", {"1", "11", "13"}, Verdict::Wrong, 0},
          {"empty denominator", {"1", "", "13"}, Verdict::Refused, 1},
          {"zero denominator", {"1", "0", "13"}, Verdict::Refused, 1},
          {"pieces too large", {"1", "12", kHuge}, Verdict::Wrong, 2}}},
        {"half of the three quarters; pieces of 2/4 m",
         {0, 5, 4},
         13,
         {"نصف الثلاثة ارباع", "52", "8", "2", "4"},
         {"3", "8", "13"},
         {{"3 over 8", {"3", "8", "13"}, Verdict::Right, -1}}},
        {"four fifths of the five sevenths: the key's last digit is not that of 4/7",
         {9, 19, 20},
         10,
         {"اربعة اخماس الخمسة اسباع", "120", "14", "6", "7"},
         {"20", "35", "10"},
         {{"4 over 7", {"4", "7", "10"}, Verdict::Right, -1},
          {"20 over 35", {"20", "35", "10"}, Verdict::Right, -1},
          {"5 over 7", {"5", "7", "10"}, Verdict::Wrong, 0}}},
        {"most pieces",
         {20, 15, 16},
         20,
         {"ستة اسباع السبع", "80", "14", "2", "7"},
         {"6", "49", "20"},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedRandom random;
        // The two shuffles are queued in the order the builder draws them: the fraction entries
        // first, then the pieces.
        queueShuffle(random, 0, 20, row.entries);
        queueShuffle(random, 10, 20, {row.pieces});
        ShufflePool pool;
        pool.shuffleIndex = 4;
        const FractionQuestion q = makeFractionOfFraction(random, pool);
        EXPECT_EQ(q.captions, row.captions);
        EXPECT_EQ(q.keys, row.keys);
        // The pool index, preset to 4, must end at 0, and the builder must reseed three times.
        EXPECT_EQ(pool.shuffleIndex, 0);
        EXPECT_EQ(random.reseeds, 3);
        EXPECT_EQ(random.remaining(), 0u);
        expectAnswers(q, judgeFractionOfFraction, row.answers);
    }
}

// ---- Mixed numbers: drawn 2..8, each fraction made proper.

struct MixedRow {
    const char* name;
    // Four mixed numbers, each drawn as numerator, denominator, whole part.
    std::vector<int> drawn;    // whole numbers the draws give, before the fractions are put right
    std::vector<double> more;  // the draws after them
    QStringList captions;
    QStringList keys;
    std::vector<Answer> answers;
};

// The default offset 2 matches the 2..8 range of the mixed numbers; the word problems' pieces use
// offset 4 through more.
void queueDrawn(ScriptedRandom& random, const std::vector<int>& drawn, int offset = 2) {
    for (int v : drawn) random.queue(drawOfSeven(v, offset));
}

template <std::size_t N>
void checkMixedRows(const MixedRow (&rows)[N], FractionQuestion (*make)(Random&)) {
    // Each mixed-number builder must reseed exactly once and use up every queued draw.
    for (const MixedRow& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedRandom random;
        queueDrawn(random, row.drawn);
        for (double r : row.more) random.queue(r);
        const FractionQuestion q = make(random);
        EXPECT_EQ(q.captions, row.captions);
        EXPECT_EQ(q.keys, row.keys);
        EXPECT_EQ(random.reseeds, 1);
        EXPECT_EQ(random.remaining(), 0u);
        expectAnswers(q, judgeFractionValues, row.answers);
    }
}

TEST(MixedNumbersMultiplyDivide, DrawsKeysAndVerdicts) {
    // Groups of three read numerator, denominator, whole: 11/4 x 17/5 = 187/20 and 18/4 ÷ 18/8 =
    // 144/72. In the second row equal parts 8/8 become 8/9 and upside-down 7/3 becomes 3/7, so
    // 53/9 x 17/7 = 901/63 and 19/5 ÷ 50/6 = 114/250. 9.35 over 1 equals 187/20 and is Right; 9
    // over 1 is Wrong.
    const MixedRow rows[] = {
        {"2 3/4 x 3 2/5 and 4 2/4 ÷ 2 2/8",
         {3, 4, 2, 2, 5, 3, 2, 4, 4, 2, 8, 2},
         {},
         {"3", "4", "2", "2", "5", "3", "2", "4", "4", "2", "8", "2"},
         {"187", "20", "144", "72"},
         {{"lowest terms", {"187", "20", "2", "1"}, Verdict::Right, -1},
          {"unreduced", {"374", "40", "8", "4"}, Verdict::Right, -1},
          {"decimal over 1", {"9.35", "1", "2", "1"}, Verdict::Right, -1},
          {"whole part only", {"9", "1", "2", "1"}, Verdict::Wrong, 0},
          {"zero denominator in the quotient", {"187", "20", "2", "0"}, Verdict::Refused, 3}}},
        {"equal parts and an upside-down fraction are put right",
         {8, 8, 5, 7, 3, 2, 4, 4, 3, 6, 2, 8},
         {},
         {"8", "9", "5", "3", "7", "2", "4", "5", "3", "2", "6", "8"},
         {"901", "63", "114", "250"},
         {{"as fractions", {"901", "63", "57", "125"}, Verdict::Right, -1}}},
        {"2 2/3 x 7 6/7 and 2 2/3 ÷ 4 3/8: keys whose last digit differs from the fraction's",
         {2, 3, 2, 6, 7, 7, 2, 3, 2, 3, 8, 4},
         {},
         {"2", "3", "2", "6", "7", "7", "2", "3", "2", "3", "8", "4"},
         {"440", "21", "64", "105"},
         {{"440 over 21 and 64 over 105", {"440", "21", "64", "105"}, Verdict::Right, -1},
          {"441 over 21", {"441", "21", "64", "105"}, Verdict::Wrong, 0}}},
    };
    checkMixedRows(rows, makeMixedNumbersMultiplyDivide);
}

TEST(MixedNumbersMultiplyDivide, TopDrawsStayInRange) {
    ScriptedRandom random;
    // Twelve top draws give 8 in every part; the equal numerator and denominator raise the
    // denominator to 9.
    for (int i = 0; i < 12; ++i) random.queue(kTopDraw);
    const FractionQuestion q = makeMixedNumbersMultiplyDivide(random);
    for (int g = 0; g < 4; ++g) {
        EXPECT_EQ(q.captions[3 * g], "8");
        EXPECT_EQ(q.captions[3 * g + 1], "9");
        EXPECT_EQ(q.captions[3 * g + 2], "8");
    }
    // 8 8/9 ÷ 8 8/9 is 1, kept as 720 over 720.
    EXPECT_EQ(q.keys.mid(2, 2), QStringList({"720", "720"}));
}

TEST(MixedNumberWordProblems, DrawsKeysAndVerdicts) {
    // First row: 10/4 + 44/7 = 246/28; 14/3 - 19/5 = 13/15 once the equal whole parts 3 and 3
    // raise the first to 4; 8/3 x 55/7 = 440/21; 17/3 in 4 pieces gives 17/12. In the third row 3
    // 2/3 and 6 3/4 change places, giving 20/3 - 15/4 = 35/12, and 14/3 in 9 pieces gives 14/27.
    const MixedRow rows[] = {
        {"the four stories",
         // 2 2/4 + 6 2/7; 3 2/3 - 3 4/5 (shown as 4 2/3); 2 2/3 x 7 6/7; 5 2/3 in 4 pieces
         {2, 4, 2, 2, 7, 6, 2, 3, 3, 4, 5, 3, 2, 3, 2, 6, 7, 7, 2, 3, 5},
         {drawOfSeven(4, 4)},
         {"2", "4", "2", "2", "7", "6", "2", "3", "4", "4", "5",
          "3", "2", "3", "2", "6", "7", "7", "2", "3", "5", "4"},
         {"246", "28", "13", "15", "440", "21", "17", "12"},
         {{"every story", {"123", "14", "13", "15", "440", "21", "17", "12"}, Verdict::Right, -1},
          {"unreduced", {"246", "28", "26", "30", "880", "42", "34", "24"}, Verdict::Right, -1},
          {"wrong last story",
           {"123", "14", "13", "15", "440", "21", "17", "11"},
           Verdict::Wrong,
           6},
          {"empty denominator after a right story",
           {"123", "14", "13", "", "440", "21", "17", "12"},
           Verdict::Refused,
           3},
          {"empty denominator after a wrong story",
           {"12", "14", "13", "", "440", "21", "17", "12"},
           Verdict::Wrong,
           0}}},
        {"equal whole parts in the difference; most pieces",
         {2, 3, 2, 2, 3, 2, 2, 3, 5, 3, 4, 5, 2, 3, 2, 2, 3, 2, 2, 3, 4},
         {kTopDraw},
         {"2", "3", "2", "2", "3", "2", "2", "3", "6", "3", "4",
          "5", "2", "3", "2", "2", "3", "2", "2", "3", "4", "10"},
         {"48", "9", "11", "12", "64", "9", "14", "30"},
         {{"every story", {"16", "3", "11", "12", "64", "9", "7", "15"}, Verdict::Right, -1}}},
        {"a smaller first whole part changes places; 4 2/3 in 9 pieces",
         {2, 3, 2, 2, 3, 2, 2, 3, 3, 3, 4, 6, 2, 3, 2, 2, 3, 2, 2, 3, 4},
         {drawOfSeven(9, 4)},
         {"2", "3", "2", "2", "3", "2", "2", "3", "6", "3", "4",
          "3", "2", "3", "2", "2", "3", "2", "2", "3", "4", "9"},
         {"48", "9", "35", "12", "64", "9", "14", "27"},
         {{"every story", {"16", "3", "35", "12", "64", "9", "14", "27"}, Verdict::Right, -1}}},
    };
    checkMixedRows(rows, makeMixedNumberWordProblems);
}

TEST(MixedNumberWordProblems, FewestPiecesAndLargestWholeParts) {
    ScriptedRandom random;
    // Twenty-one top draws fill every part of the stories, and the 0.0 draw gives the fewest
    // pieces, 4.
    for (int i = 0; i < 21; ++i) random.queue(kTopDraw);
    random.queue(0.0);
    const FractionQuestion q = makeMixedNumberWordProblems(random);
    EXPECT_EQ(q.captions[8], "9");  // equal whole parts 8 and 8: the first is raised
    // The second whole part stays 8 while only the first is raised to 9.
    EXPECT_EQ(q.captions[11], "8");
    EXPECT_EQ(q.captions[21], "4");
    // 9 8/9 - 8 8/9 is 1, kept as 81 over 81.
    EXPECT_EQ(q.keys.mid(2, 2), QStringList({"81", "81"}));
}

}  // namespace
}  // namespace melvarin::testing
