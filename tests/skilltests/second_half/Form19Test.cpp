#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtEndian>
#include <numeric>

#include "data/NumericText.h"
#include "data/TextUtil.h"
#include "skilltests/second_half/Form19.h"
#include "skilltests/second_half/FrameLayout.h"
#include "skilltests/second_half/Grade4Answers.h"
#include "skilltests/second_half/ScriptedDraws.h"
#include "support/Fixtures.h"
#include "support/PupilRecordLayout.h"
#include "support/RecordedDrawing.h"
#include "support/TestData.h"
#include "support/TestWindowLogin.h"
#include "ui/Widgets.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

constexpr int kGrade = 4;
constexpr int kClass = 2;
const QString kPassword = QStringLiteral("7531");

class Form19Test : public ::testing::Test {
protected:
    void SetUp() override {
        env.addSkills(4, numberedTexts(QStringLiteral("مهارة رابع %1"), 30));
        env.addPupils(
            kGrade, kClass,
            {TestEnvironment::pupil({QStringLiteral("هند")}, QStringLiteral("1111")),
             TestEnvironment::pupil({QStringLiteral("منى"), QStringLiteral("سالم")}, kPassword)});
    }
    QByteArray recordBytes(int rec = 2) const {
        return melvarin::testing::recordBytes(env, QStringLiteral("sf42.mdb"), rec);
    }
    // The window shown for the second pupil, its seconds counter stopped.
    std::unique_ptr<SkillTestWindow> openWindow() const {
        auto w = std::make_unique<SkillTestWindow>(form19Config());
        w->findChild<QTimer*>(QStringLiteral("t"))->stop();
        handOver(w.get(), QStringLiteral("منى سالم"), QString::number(kGrade),
                 QString::number(kClass), paddedRecordNumber(2));
        w->show();
        return w;
    }

    TestEnvironment env;
};

// The number a label of a frame shows.
int shown(const QWidget* frame, const QString& label) {
    return int(numericValue(child(frame, label)->text()));
}
QString label(const char* base, int i) {
    return arrayName(QLatin1String(base), i);
}

// A fraction typed into a numerator box and the denominator box below it.
void typeFraction(QWidget* frame, const QString& numerator, const QString& denominator, long n,
                  long d) {
    typeInto(frame, numerator, QString::number(n));
    typeInto(frame, denominator, QString::number(d));
}

// n/d reduced.
std::pair<long, long> reduced(long n, long d) {
    const long g = std::gcd(n, d);
    return {n / g, d / g};
}

// The answers of each fraction kind, worked out from the numbers its frame shows (and the
// words of the names), never from the keys the kind keeps. `right` false spoils the first
// answer.
void answerFractionNames(QWidget* f, bool right) {
    // Denominators by the name's last word; the numerator by its first when it has two.
    const QHash<QString, int> denominators = {
        {QStringLiteral("نصف"), 2}, {QStringLiteral("ثلث"), 3},   {QStringLiteral("ثلثين"), 3},
        {QStringLiteral("ربع"), 4}, {QStringLiteral("ربعين"), 4}, {QStringLiteral("ارباع"), 4},
        {QStringLiteral("خمس"), 5}, {QStringLiteral("خمسين"), 5}, {QStringLiteral("اخماس"), 5},
        {QStringLiteral("سدس"), 6}, {QStringLiteral("سدسين"), 6}, {QStringLiteral("اسداس"), 6},
        {QStringLiteral("سبع"), 7}, {QStringLiteral("سبعين"), 7}, {QStringLiteral("اسباع"), 7}};
    const QHash<QString, int> counts = {{QStringLiteral("ثلاثة"), 3},
                                        {QStringLiteral("اربعة"), 4},
                                        {QStringLiteral("خمسة"), 5},
                                        {QStringLiteral("ستة"), 6}};
    for (int row = 0; row < 3; ++row) {
        const QStringList words = child(f, QStringLiteral("ak%1").arg(row + 1))
                                      ->text()
                                      .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_FALSE(words.isEmpty());
        const QString last = words.last();
        ASSERT_TRUE(denominators.contains(last)) << last.toStdString();
        int numerator = words.size() == 2 ? counts.value(words[0]) : last.endsWith(u"ين") ? 2 : 1;
        if (!right && row == 0) ++numerator;
        typeFraction(f, label("Tk", 2 * row), label("Tk", 2 * row + 1), numerator,
                     denominators.value(last));
    }
}

void answerEquivalent(QWidget* f, bool right) {
    const long n = shown(f, label("lk1", 0));
    const long d = shown(f, label("lk1", 1));
    for (int i = 0; i < 3; ++i)
        typeFraction(f, label("Tk1", 2 * i), label("Tk1", 2 * i + 1), n * (i + 2), d * (i + 2));
    // v2/v3 = ?/lk1(6) and lk1(7)/? = lk1(4)/lk1(5)
    const long missingNumerator =
        shown(f, label("lk1", 2)) * shown(f, label("lk1", 6)) / shown(f, label("lk1", 3));
    const long missingDenominator =
        shown(f, label("lk1", 7)) * shown(f, label("lk1", 5)) / shown(f, label("lk1", 4));
    typeInto(f, label("Tk1", 6), QString::number(missingNumerator + (right ? 0 : 1)));
    typeInto(f, label("Tk1", 7), QString::number(missingDenominator));
}

void answerOrder(QWidget* f, bool right) {
    std::vector<std::pair<long, long>> fractions;
    for (int j = 0; j < 3; ++j)
        fractions.emplace_back(shown(f, label("lk2", 2 * j)), shown(f, label("lk2", 2 * j + 1)));
    std::sort(fractions.begin(), fractions.end(),
              [](auto a, auto b) { return a.first * b.second < b.first * a.second; });
    if (!right) std::reverse(fractions.begin(), fractions.end());
    for (int j = 0; j < 3; ++j)
        typeFraction(f, label("tta", 2 * j), label("tta", 2 * j + 1), fractions[j].first * 2,
                     fractions[j].second * 2);
}

// Sum and difference of a(0)/a(1) ± a(2)/a(3), worked in whole numbers and reduced.
void answerSums(QWidget* f, const char* numbers, const char* boxes, bool right) {
    const auto a = [&](int i) { return long(shown(f, label(numbers, i))); };
    const auto sum = reduced(a(0) * a(3) + a(2) * a(1), a(1) * a(3));
    const auto difference = reduced(a(4) * a(7) - a(6) * a(5), a(5) * a(7));
    typeFraction(f, label(boxes, 0), label(boxes, 1), sum.first + (right ? 0 : 1), sum.second);
    typeFraction(f, label(boxes, 2), label(boxes, 3), difference.first, difference.second);
}

// A position with the frame and the button the pupil answers with.
struct AnsweredKind {
    int position;
    const char* frame;
    const char* button;
    std::function<void(QWidget*, bool)> answer;
};
const AnsweredKind kFractionKinds[] = {
    {0, "F14", "Command18", answerFractionNames},
    {1, "f1", "Command1", answerEquivalent},
    {2, "f7", "Command7", answerOrder},
    {3, "F3", "Command3", [](QWidget* f, bool r) { answerSums(f, "ap3", "Tk3", r); }},
    {4, "F2", "Command2", [](QWidget* f, bool r) { answerSums(f, "ap4", "Tk4", r); }},
};

// The figure kinds, answered as a pupil reads them; `right` false spoils the first answer.
void chooseAnswers(QWidget* f, const QStringList& answers, bool right) {
    auto* frame = qobject_cast<ChoiceListsFrame*>(f);
    ASSERT_TRUE(frame);
    QStringList chosen = answers;
    if (!right) chosen[0] = chosen[1];
    chooseInOrder(frame, chosen);
}

void numberSteps(QWidget* f, bool right) {
    QList<QLineEdit*> upper;
    QList<QLineEdit*> lower;
    for (int i = 1; i <= 5; ++i) upper << child<QLineEdit>(f, label("tk6", i));
    for (int i = 1; i <= 6; ++i) lower << child<QLineEdit>(f, label("tkk", i));
    typeFromTheRight(upper, {2, 5, 3, 1, 4});
    typeFromTheRight(lower, right ? QList<int>{3, 5, 1, 4, 6, 2} : QList<int>{3, 5, 1, 4, 2, 6});
}

const AnsweredKind kFigureKinds[] = {
    {5, "f4", "Command4", [](QWidget* f, bool r) { chooseAnswers(f, angleKindsAnswers(), r); }},
    {6, "F5", "Command5", [](QWidget* f, bool r) { chooseAnswers(f, triangleKindsAnswers(), r); }},
    {7, "f8", "Command6", [](QWidget* f, bool r) { chooseAnswers(f, parallelLinesAnswers(), r); }},
    {8, "f9", "Command8", [](QWidget* f, bool r) { chooseAnswers(f, quadrilateralAnswers(), r); }},
    {9, "F6", "Command13", numberSteps},
};

TEST_F(Form19Test, AGrade4PupilAnswersEveryKindAtSkills19To29) {
    const QByteArray otherPupil = recordBytes(1);
    QByteArray expected;
    const auto put = [&expected](int offset, qint16 value) {
        qToLittleEndian(value, expected.data() + offset);
    };
    logInToTestWindow(
        env, kGrade, kClass, 1, kPassword, QStringLiteral("Command7"), [&](SkillTestWindow* w) {
            EXPECT_EQ(w->objectName(), QStringLiteral("Form19"));
            EXPECT_EQ(w->windowTitle(), QStringLiteral("صف رابع"));
            EXPECT_EQ(child<QPushButton>(w, QStringLiteral("Command15"))->text(),
                      QStringLiteral("نتيجة النصف الثاني"));
            auto* co = child<QComboBox>(w, QStringLiteral("Co"));
            ASSERT_EQ(co->count(), 12) << "skills 19 to 30 of the grade-4 catalog";
            EXPECT_EQ(trimSpaces(co->itemText(0)), QStringLiteral("مهارة رابع 19"));
            expected = recordBytes();

            std::vector<AnsweredKind> kinds(std::begin(kFractionKinds), std::end(kFractionKinds));
            kinds.insert(kinds.end(), std::begin(kFigureKinds), std::end(kFigureKinds));
            for (const AnsweredKind& kind : kinds) {
                SCOPED_TRACE(kind.frame);
                const int k = 18 + kind.position;
                chooseEntry(co, kind.position);
                QuestionFrame* frame = w->questionFrame(kind.position);
                ASSERT_TRUE(frame);
                EXPECT_EQ(frame->objectName(), QLatin1String(kind.frame));
                EXPECT_TRUE(frame->isVisible());
                auto* button = child<QPushButton>(frame, QLatin1String(kind.button));

                for (int i = 0; i < 6; ++i) w->tick();
                kind.answer(frame, false);
                button->click();
                EXPECT_EQ(env.fake.messages.last(), kWrong);
                for (int i = 0; i < 3; ++i) w->tick();
                kind.answer(frame, true);
                button->click();
                EXPECT_EQ(env.fake.messages.last(), kRight);
                EXPECT_EQ(labelText(w, QStringLiteral("ls")), QStringLiteral("1"));
                EXPECT_EQ(labelText(w, QStringLiteral("lk")), QStringLiteral("1"));

                putOneWrongOneRight(expected, k, 9);
                EXPECT_EQ(recordBytes(), expected) << "only skill index " << k << " has changed";
            }

            // The perimeter problems are shown; their button records nothing.
            chooseEntry(co, 10);
            put(kMarker, 29);
            EXPECT_EQ(recordBytes(), expected) << "only the in-test marker moves";
            EXPECT_TRUE(w->questionFrame(10)->isVisible());
            const int messages = env.fake.messages.size();
            child<QPushButton>(w->questionFrame(10), QStringLiteral("Command14"))->click();
            EXPECT_EQ(env.fake.messages.size(), messages);
            EXPECT_EQ(recordBytes(), expected);

            // The pupil's own level and the class's second half, both of grade 4.
            child<QPushButton>(w, QStringLiteral("Command11"))->click();
            child<QPushButton>(w, QStringLiteral("Command15"))->click();
            EXPECT_EQ(env.fake.modalWindows.mid(1),
                      (QStringList{QStringLiteral("Form13"), QStringLiteral("Form20")}));

            // Leaving clears the in-test marker and ends the program.
            child<QPushButton>(w, QStringLiteral("Command10"))->click();
            put(kMarker, 0);
            EXPECT_EQ(recordBytes(), expected);
            EXPECT_EQ(env.fake.endCount, 1);
        });
    EXPECT_EQ(recordBytes(1), otherPupil);
}

// Refused answers record nothing and send the pupil to the box at fault; a right answer
// brings the next question with empty boxes.
TEST_F(Form19Test, RefusedAnswersRecordNothing) {
    const std::unique_ptr<SkillTestWindow> window = openWindow();
    SkillTestWindow& w = *window;
    auto* co = child<QComboBox>(&w, QStringLiteral("Co"));
    struct Refusal {
        const char* name;
        int position;
        const char* box;    // the box spoilt after a right answer is typed
        const char* typed;  // what it then holds
        const char* focus;  // the box the pupil is sent to
        const char* message;
    };
    const Refusal refusals[] = {
        {"a zero denominator among the equal fractions", 1, "Tk1_3", "0", "Tk1_3",
         "لايمكن ان يكون المقام صفر"},
        {"an empty denominator among the equal fractions", 1, "Tk1_5", "", "Tk1_5", "لاتترك سؤال"},
        {"an equal fraction that is the question", 1, "Tk1_2", nullptr, "Tk1_2",
         "يوجد اجابات تشبه السؤال"},
        {"a zero denominator in the ordered fractions", 2, "tta_5", "0", "tta_5",
         "لايمكن ان يكون المقام صفر"},
        {"an Arabic-Indic zero denominator", 3, "Tk3_1", "٠", "Tk3_1", "لايمكن ان يكون المقام صفر"},
        {"an empty step number", 9, "tkk_4", "", "tkk_4", "لاتترك سؤال"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        chooseEntry(co, r.position);
        QuestionFrame* frame = w.questionFrame(r.position);
        const AnsweredKind& kind =
            r.position < 5 ? kFractionKinds[r.position] : kFigureKinds[r.position - 5];
        kind.answer(frame, true);
        if (r.typed) {
            typeInto(frame, QLatin1String(r.box), QString::fromUtf8(r.typed));
        } else {
            // The given fraction itself in the second place.
            typeInto(frame, QLatin1String(r.box), labelText(frame, QStringLiteral("lk1_0")));
            typeInto(frame, QStringLiteral("Tk1_3"), labelText(frame, QStringLiteral("lk1_1")));
        }
        const QByteArray before = recordBytes();
        child<QPushButton>(frame, QLatin1String(kind.button))->click();
        EXPECT_EQ(env.fake.messages.last(), QString::fromUtf8(r.message));
        EXPECT_EQ(w.focusWidget(), child<QLineEdit>(frame, QLatin1String(r.focus)));
        EXPECT_EQ(recordBytes(), before);
    }

    // After a right answer the next question of the first three kinds starts empty.
    for (int position : {0, 1, 2}) {
        chooseEntry(co, position);
        QuestionFrame* frame = w.questionFrame(position);
        kFractionKinds[position].answer(frame, true);
        child<QPushButton>(frame, QLatin1String(kFractionKinds[position].button))->click();
        EXPECT_EQ(env.fake.messages.last(), kRight) << position;
        for (QLineEdit* box : frame->findChildren<QLineEdit*>())
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    }
}

TEST_F(Form19Test, EveryFrameIsLaidOutInTheQuestionArea) {
    SkillTestWindow w(form19Config());
    handOver(&w, QStringLiteral("منى سالم"), QString::number(kGrade), QString::number(kClass),
             paddedRecordNumber(2));
    expectFramesLaidOut(w, 11);
}

// The window carries a second copy of the quadrilateral table, f10, that nothing shows: its
// lists coz4(7..13) stand in the rows of the first table from the bottom up, each keeping
// its row's key in its tag, beside the same pictures; its button does nothing.
TEST_F(Form19Test, CarriesTheSecondQuadrilateralTableHidden) {
    const std::unique_ptr<SkillTestWindow> window = openWindow();
    SkillTestWindow& w = *window;
    auto* f10 = w.findChild<QWidget*>(QStringLiteral("f10"), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(f10);
    EXPECT_TRUE(f10->isHidden());
    EXPECT_EQ(labelText(f10, QStringLiteral("Label25")),
              QStringLiteral("املاء الجدول بخصائص الرباعي"));
    auto* button = child<QPushButton>(f10, QStringLiteral("Command12"));
    EXPECT_EQ(button->text(), QStringLiteral("اعتمد الاجابه"));

    // The item that answers each row, from the top: name, vertices, sides, angles,
    // diagonals, two opposite sides, two adjacent sides.
    const QStringList rowKeys = {"2", "3", "5", "1", "6", "4", "0"};
    QuestionFrame* f9 = w.questionFrame(8);
    ASSERT_EQ(f9->objectName(), QStringLiteral("f9"));
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        const auto* first = child<QComboBox>(f9, label("coz4", row));
        const auto* second = child<QComboBox>(f10, label("coz4", 13 - row));
        EXPECT_EQ(first->property(kTagProperty).toString(), rowKeys[row]);
        EXPECT_EQ(second->property(kTagProperty).toString(), rowKeys[row]);
        EXPECT_EQ(second->geometry(), first->geometry());
    }
    // The same figure and the same table, drawn in pictures of its own.
    for (int i : {0, 1}) {
        const QImage first = child<QWidget>(f9, label("zm", 8 + i))->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x) colours.insert(first.pixel(x, y));
        EXPECT_GT(colours.size(), 1) << "a drawing, " << i;
        EXPECT_EQ(child<QWidget>(f10, label("zm", 10 + i))->grab().toImage(), first) << i;
    }

    // Every skill pick hides it, even after it had been shown.
    auto* co = child<QComboBox>(&w, QStringLiteral("Co"));
    for (int position = 0; position < co->count(); ++position) {
        f10->show();
        chooseEntry(co, position);
        EXPECT_TRUE(f10->isHidden()) << position;
    }

    const QByteArray before = recordBytes();
    const qsizetype messages = env.fake.messages.size();
    button->click();
    EXPECT_EQ(env.fake.messages.size(), messages);
    EXPECT_EQ(recordBytes(), before);
}

// The closed outlines with rounded corners that a frame's drawing holds, in the frame's
// pixels: a rounded corner leaves the corner of the outline's box off the outline.
QList<QRectF> roundedOutlines(QWidget* frame) {
    const RecordedDrawing drawing = recordDrawing(
        frame->size(), [frame](QPainter& painter, const QRectF&) { frame->render(&painter); });
    QList<QRectF> found;
    for (const RecordedDrawing::Shape& shape : drawing.shapes) {
        if (shape.ellipse || shape.outline.size() < 8) continue;
        const QRectF box = shape.outline.boundingRect();
        const bool cornerOff = std::none_of(
            shape.outline.begin(), shape.outline.end(),
            [&box](const QPointF& p) { return QLineF(p, box.topLeft()).length() < 1; });
        if (cornerOff) found << box;
    }
    return found;
}

TEST_F(Form19Test, TheFractionFramesSetEachRowOnARoundedRectangle) {
    struct Row {
        const char* frame;
        int shape;  // Shape1 index
        QStringList controls;
    };
    const Row rows[] = {
        {"F14", 0, {"ak1", "Tk_0", "Tk_1"}},
        {"F14", 1, {"ak2", "Tk_2", "Tk_3"}},
        {"F14", 2, {"ak3", "Tk_4", "Tk_5"}},
        {"f1", 3, {"lk1_0", "lk1_1", "Tk1_0", "Tk1_1", "Tk1_4", "Tk1_5"}},
        {"f1", 4, {"lk1_2", "lk1_3", "Tk1_6", "lk1_6"}},
        {"f1", 5, {"lk1_7", "Tk1_7", "lk1_4", "lk1_5"}},
    };
    SkillTestWindow w(form19Config());
    handOver(&w, QStringLiteral("منى سالم"), QString::number(kGrade), QString::number(kClass),
             paddedRecordNumber(2));
    w.show();
    for (const char* name : {"F14", "f1"}) {
        QWidget* frame = child<QWidget>(&w, QLatin1String(name));
        frame->show();
        const QList<QRectF> outlines = roundedOutlines(frame);
        for (const Row& row : rows) {
            if (qstrcmp(row.frame, name) != 0) continue;
            SCOPED_TRACE(row.shape);
            // Exactly one rounded outline holds the row's controls and no other row's, and
            // it is Shape1 of the row's index.
            const auto holds = [&](const QRectF& outline, const Row& r) {
                return std::all_of(r.controls.begin(), r.controls.end(), [&](const QString& c) {
                    return outline.contains(QRectF(child<QWidget>(frame, c)->geometry()));
                });
            };
            int holding = 0;
            for (const QRectF& outline : outlines) {
                const bool holdsOthers =
                    std::any_of(std::begin(rows), std::end(rows), [&](const Row& other) {
                        return &other != &row && other.frame == row.frame && holds(outline, other);
                    });
                if (!holds(outline, row) || holdsOthers) continue;
                ++holding;
                const QWidget* shape =
                    child<QWidget>(frame, arrayName(QStringLiteral("Shape1"), row.shape));
                EXPECT_TRUE(QRectF(shape->geometry()).adjusted(-1, -1, 1, 1).contains(outline));
            }
            EXPECT_EQ(holding, 1);
        }
        keepScreenshot(frame, QStringLiteral("Form19-%1-plates.png").arg(QLatin1String(name)));
        frame->hide();
    }
}

// Fractions are compared exactly: a fraction a hair's breadth (under 10^-13) from the one
// asked is wrong in every answer fraction of positions 1 to 4; the very value in terms of
// fourteen digits and more is right.
TEST_F(Form19Test, AFractionAHairFromTheAnswerIsWrong) {
    struct Pairs {
        const AnsweredKind& kind;
        const char* boxes;
        int count;
    };
    const Pairs kinds[] = {{kFractionKinds[1], "Tk1", 3},
                           {kFractionKinds[2], "tta", 3},
                           {kFractionKinds[3], "Tk3", 2},
                           {kFractionKinds[4], "Tk4", 2}};
    constexpr long long kScale = 10000000000000LL;  // 10^13
    logInToTestWindow(
        env, kGrade, kClass, 1, kPassword, QStringLiteral("Command7"), [&](SkillTestWindow* w) {
            auto* co = child<QComboBox>(w, QStringLiteral("Co"));
            for (const Pairs& pairs : kinds) {
                SCOPED_TRACE(pairs.kind.frame);
                const int k = 18 + pairs.kind.position;
                chooseEntry(co, pairs.kind.position);
                QuestionFrame* frame = w->questionFrame(pairs.kind.position);
                auto* button = child<QPushButton>(frame, QLatin1String(pairs.kind.button));
                // The right answer as the frame asks it, then each fraction p/q of it typed
                // as (p·10^13 + 1)/(q·10^13), or as (p·10^13)/(q·10^13) when `spoiled` is
                // none of them.
                const auto typeScaled = [&](int spoiled) {
                    pairs.kind.answer(frame, true);
                    for (int j = 0; j < pairs.count; ++j) {
                        const QString n = label(pairs.boxes, 2 * j);
                        const QString d = label(pairs.boxes, 2 * j + 1);
                        const long long p = child<QLineEdit>(frame, n)->text().toLongLong();
                        const long long q = child<QLineEdit>(frame, d)->text().toLongLong();
                        typeInto(frame, n, QString::number(p * kScale + (j == spoiled ? 1 : 0)));
                        typeInto(frame, d, QString::number(q * kScale));
                    }
                };
                for (int spoiled = 0; spoiled < pairs.count; ++spoiled) {
                    SCOPED_TRACE(spoiled);
                    typeScaled(spoiled);
                    button->click();
                    EXPECT_EQ(env.fake.messages.last(), kWrong);
                    EXPECT_EQ(fieldOf(recordBytes(), statOffset(k, 1)), spoiled + 1);
                    EXPECT_EQ(fieldOf(recordBytes(), statOffset(k, 0)), 0);
                }
                typeScaled(-1);
                button->click();
                EXPECT_EQ(env.fake.messages.last(), kRight);
                EXPECT_EQ(fieldOf(recordBytes(), statOffset(k, 0)), 1);
                EXPECT_EQ(fieldOf(recordBytes(), statOffset(k, 1)), pairs.count);
            }
        });
}

}  // namespace
