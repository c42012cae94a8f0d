#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtEndian>
#include <optional>

#include "data/TextUtil.h"
#include "login/LoginWindow.h"
#include "login/Windows.h"
#include "platform/SingleInstance.h"
#include "skilltests/second_half/Form21.h"
#include "skilltests/second_half/FractionFrames.h"
#include "skilltests/second_half/FrameLayout.h"
#include "skilltests/second_half/ScriptedDraws.h"
#include "support/PupilRecordLayout.h"
#include "support/TestData.h"
#include "support/TestWindowLogin.h"
#include "ui/Widgets.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

const QString kZeroDenominator = QStringLiteral("لايمكن ان يكون المقام صفر");
const QString kOwnPassword = QStringLiteral("2468");

// The grade-3 pupil the tests log in: any grade takes the grade-5 second half.
constexpr int kGrade = 3;
constexpr int kClass = 4;

class Form21Test : public ::testing::Test {
protected:
    void SetUp() override {
        env.addSkills(5, numberedTexts(QStringLiteral("مهارة رقم %1"), 30));
        env.addPupils(kGrade, kClass,
                      {TestEnvironment::pupil({QStringLiteral("سعد")}, QStringLiteral("1111")),
                       TestEnvironment::pupil({QStringLiteral("علي"), QStringLiteral("احمد")},
                                              kOwnPassword)});
    }

    // The second pupil's record, straight from sf34.mdb.
    QByteArray recordBytes(int rec = 2) const {
        return melvarin::testing::recordBytes(env, QStringLiteral("sf34.mdb"), rec);
    }
    qint16 field(int offset) const { return fieldOf(recordBytes(), offset); }

    // Logs the second pupil in to the second half with `password`, running `test` on the
    // window the login opens.
    void logIn(const QString& password, const std::function<void(SkillTestWindow*)>& test) {
        logInToTestWindow(env, kGrade, kClass, 1, password, QStringLiteral("Command7"), test);
    }

    TestEnvironment env;
};

// ---- The answers of the fraction kinds, worked out from what their frames show.

struct Fraction {
    long long numerator, denominator;
};
Fraction times(Fraction a, Fraction b) {
    return {a.numerator * b.numerator, a.denominator * b.denominator};
}
Fraction over(Fraction a, Fraction b) {
    return {a.numerator * b.denominator, a.denominator * b.numerator};
}
Fraction plus(Fraction a, Fraction b, int sign = 1) {
    return {a.numerator * b.denominator + sign * b.numerator * a.denominator,
            a.denominator * b.denominator};
}
long long gcd(long long a, long long b) {
    return b == 0 ? a : gcd(b, a % b);
}

long long shown(QWidget* frame, const char* label, int i) {
    return labelText(frame, arrayName(QLatin1String(label), i)).toLongLong();
}
Fraction fractionAt(QWidget* frame, const char* label, int numerator) {
    return {shown(frame, label, numerator), shown(frame, label, numerator + 1)};
}
// A mixed number shown as numerator, denominator and whole part, as one fraction.
Fraction mixedAt(QWidget* frame, const char* label, int first) {
    const Fraction part = fractionAt(frame, label, first);
    return plus({shown(frame, label, first + 2), 1}, part);
}

// The fraction words of a "X الY" phrase, blanks left out, and the fraction each names.
Fraction namedValue(const QString& name) {
    struct Word {
        const char* text;
        Fraction value;
    };
    static const Word words[] = {
        {"نصف", {1, 2}},         {"ثلث", {1, 3}},         {"ثلثين", {2, 3}},
        {"ربع", {1, 4}},         {"ربعين", {2, 4}},       {"ثلاثة ارباع", {3, 4}},
        {"خمس", {1, 5}},         {"خمسين", {2, 5}},       {"ثلاثة اخماس", {3, 5}},
        {"اربعة اخماس", {4, 5}}, {"سدس", {1, 6}},         {"سدسين", {2, 6}},
        {"ثلاثة اسداس", {3, 6}}, {"اربعة اسداس", {4, 6}}, {"خمسة اسداس", {5, 6}},
        {"سبع", {1, 7}},         {"سبعين", {2, 7}},       {"ثلاثة اسباع", {3, 7}},
        {"اربعة اسباع", {4, 7}}, {"خمسة اسباع", {5, 7}},  {"ستة اسباع", {6, 7}},
    };
    QString bare = name;
    bare.remove(QLatin1Char(' '));
    for (const Word& word : words)
        if (QString::fromUtf8(word.text).remove(QLatin1Char(' ')) == bare) return word.value;
    ADD_FAILURE() << "no fraction word " << name.toStdString();
    return {0, 1};
}

// What each fraction kind asks, read off its frame: the fractions of its numerator and
// denominator boxes in order, and (for the board) the whole number of its last box.
struct Asked {
    std::vector<Fraction> fractions;
    std::optional<long long> pieces = std::nullopt;
};
using Reading = std::function<Asked(QWidget*)>;

const Reading kReadings[] = {
    // F14: a fraction times a whole number, a fraction times a fraction.
    [](QWidget* f) {
        return Asked{{times(fractionAt(f, "ap", 0), {shown(f, "ap", 2), 1}),
                      times(fractionAt(f, "ap", 3), fractionAt(f, "ap", 5))}};
    },
    // F1: fraction ÷ whole, whole ÷ fraction, fraction ÷ fraction.
    [](QWidget* f) {
        return Asked{{over(fractionAt(f, "ap1", 0), {shown(f, "ap1", 2), 1}),
                      over({shown(f, "ap1", 3), 1}, fractionAt(f, "ap1", 4)),
                      over(fractionAt(f, "ap1", 6), fractionAt(f, "ap1", 8))}};
    },
    // F2: "X الY" is X of Y; the board over the piece is the number of pieces.
    [](QWidget* f) {
        const QString phrase = labelText(f, QStringLiteral("ap2_0"));
        const int joint = phrase.indexOf(QStringLiteral(" ال"));
        const Fraction part =
            times(namedValue(phrase.left(joint)), namedValue(phrase.mid(joint + 3)));
        const Fraction pieces = over(fractionAt(f, "ap2", 1), fractionAt(f, "ap2", 3));
        EXPECT_EQ(pieces.numerator % pieces.denominator, 0);
        return Asked{{part}, pieces.numerator / pieces.denominator};
    },
    // F3: a product and a quotient of mixed numbers.
    [](QWidget* f) {
        return Asked{{times(mixedAt(f, "ap3", 0), mixedAt(f, "ap3", 3)),
                      over(mixedAt(f, "ap3", 6), mixedAt(f, "ap3", 9))}};
    },
    // F4: a sum, a difference, a product of mixed numbers, a mixed number in pieces.
    [](QWidget* f) {
        return Asked{{plus(mixedAt(f, "ap4", 0), mixedAt(f, "ap4", 3)),
                      plus(mixedAt(f, "ap4", 6), mixedAt(f, "ap4", 9), -1),
                      times(mixedAt(f, "ap4", 12), mixedAt(f, "ap4", 15)),
                      over(mixedAt(f, "ap4", 18), {shown(f, "ap4", 21), 1})}};
    },
};

// How a fraction p/q (lowest terms) of answer pair `pair` is typed: numerator and denominator.
using Writing = std::function<std::pair<QString, QString>(long long p, long long q, int pair)>;

// Types the answers the frame asks for, each fraction as `write` gives it.
void typeFractions(SecondHalfFractionFrame* frame, const Reading& reading, const Writing& write) {
    const Asked asked = reading(frame);
    const QList<QLineEdit*>& boxes = frame->answerBoxes();
    int box = 0;
    for (const Fraction& f : asked.fractions) {
        const long long common = gcd(f.numerator, f.denominator);
        const auto [numerator, denominator] =
            write(f.numerator / common, f.denominator / common, box / 2);
        typeInto(frame, boxes[box++]->objectName(), numerator);
        typeInto(frame, boxes[box++]->objectName(), denominator);
    }
    if (asked.pieces) typeInto(frame, boxes[box++]->objectName(), QString::number(*asked.pieces));
    ASSERT_EQ(box, boxes.size());
}

// Types the answers in lowest terms; with `wrong`, the first numerator takes the opposite
// sign, and every value asked is above 0.
void typeAnswer(SecondHalfFractionFrame* frame, const Reading& reading, bool wrong) {
    typeFractions(frame, reading, [wrong](long long p, long long q, int pair) {
        EXPECT_GT(p, 0);
        return std::pair(QString::number(wrong && pair == 0 ? -p : p), QString::number(q));
    });
}

struct KindRow {
    int position;
    const char* frame;
    const char* button;
};
const KindRow kKinds[] = {
    {0, "F14", "Command18"}, {1, "F1", "Command1"}, {2, "F2", "Command2"},
    {3, "F3", "Command3"},   {4, "F4", "Command4"},
};

TEST_F(Form21Test, APupilOfAnyGradeAnswersEachFractionKindAtSkills18To22) {
    const QByteArray otherPupil = recordBytes(1);
    logIn(kOwnPassword, [&](SkillTestWindow* w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("Form21"));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("صف رابع"));
        EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("Command15"))->text(),
                  QStringLiteral("نتيجة النصف الثاني"));
        EXPECT_EQ(w->classFileNumber(), 34);
        EXPECT_EQ(w->recordNumber(), 2);
        auto* co = w->findChild<QComboBox*>(QStringLiteral("Co"));
        ASSERT_EQ(co->count(), 13);
        EXPECT_EQ(trimSpaces(co->itemText(0)), QStringLiteral("مهارة رقم 18"));

        for (const KindRow& kind : kKinds) {
            SCOPED_TRACE(kind.frame);
            const int k = 17 + kind.position;
            chooseEntry(co, kind.position);
            EXPECT_EQ(field(kMarker), k + 1) << "the in-test marker is written at once";
            auto* frame = dynamic_cast<SecondHalfFractionFrame*>(w->questionFrame(kind.position));
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->objectName(), QLatin1String(kind.frame));
            EXPECT_TRUE(frame->isVisible());
            auto* button = frame->findChild<QPushButton*>(QLatin1String(kind.button));
            ASSERT_TRUE(button);

            for (int i = 0; i < 9; ++i) w->tick();
            typeAnswer(frame, kReadings[kind.position], true);
            button->click();
            EXPECT_EQ(env.fake.messages.last(), kWrong);
            EXPECT_EQ(field(statOffset(k, 1)), 1);
            EXPECT_EQ(field(statOffset(k, 0)), 0);
            EXPECT_EQ(field(statOffset(k, 2)), 9);

            for (int i = 0; i < 4; ++i) w->tick();
            typeAnswer(frame, kReadings[kind.position], false);
            button->click();
            EXPECT_EQ(env.fake.messages.last(), kRight);
            EXPECT_EQ(field(statOffset(k, 0)), 1);
            EXPECT_EQ(field(statOffset(k, 1)), 1);
            EXPECT_EQ(field(statOffset(k, 2)), 13) << "seconds since the question appeared";
            EXPECT_EQ(field(dateOffset(0, k)), 14);
            EXPECT_EQ(field(dateOffset(1, k)), 3);
            EXPECT_EQ(field(dateOffset(2, k)), 1438);
            EXPECT_EQ(labelText(w, QStringLiteral("ls")), QStringLiteral("1"));
            EXPECT_EQ(labelText(w, QStringLiteral("lk")), QStringLiteral("1"));
            EXPECT_EQ(field(kMarker), k + 1);
            for (QLineEdit* box : frame->answerBoxes())
                EXPECT_EQ(box->text(), QString()) << "the new question starts empty";
        }
        // Nothing lands outside the five skills answered.
        for (int k : {16, 22}) {
            for (int j = 0; j < 3; ++j) EXPECT_EQ(field(statOffset(k, j)), 0) << k;
            for (int part = 0; part < 3; ++part) EXPECT_EQ(field(dateOffset(part, k)), 0) << k;
        }

        // A zero denominator is refused and nothing is recorded.
        chooseEntry(co, 1);
        auto* f1 = dynamic_cast<SecondHalfFractionFrame*>(w->questionFrame(1));
        typeAnswer(f1, kReadings[1], false);
        f1->answerBoxes()[1]->clear();
        typeText(f1->answerBoxes()[1], QStringLiteral("0"));
        const QByteArray before = recordBytes();
        f1->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        EXPECT_EQ(env.fake.messages.last(), kZeroDenominator);
        EXPECT_EQ(recordBytes(), before);

        // An empty box is a question left unanswered: refused, its box in focus.
        f1->answerBoxes()[3]->clear();
        f1->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        EXPECT_EQ(env.fake.messages.last(), QStringLiteral("لاتترك سؤال"));
        EXPECT_EQ(w->focusWidget(), f1->answerBoxes()[3]);
        EXPECT_EQ(recordBytes(), before);

        // A position past the window's kinds shows no frame but still marks the skill.
        chooseEntry(co, 12);
        EXPECT_EQ(field(kMarker), 30);
        for (auto* frame : w->findChildren<QuestionFrame*>()) EXPECT_TRUE(frame->isHidden());
    });
    EXPECT_EQ(recordBytes(1), otherPupil);
}

TEST_F(Form21Test, TheMasterCodeOpensTheTestAndChangesThePassword) {
    const QString master = env.data->codes().masterCode;
    const auto padded = [](const char* password) {
        return QByteArray(password).leftJustified(40, ' ');
    };
    logIn(master, [&](SkillTestWindow* w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("Form21"));
        auto* change = w->findChild<QPushButton*>(QStringLiteral("Command9"));

        env.fake.queueInput(QStringLiteral("1357"));
        change->click();
        EXPECT_EQ(env.fake.messages.last(), QStringLiteral("كلمة السر غير صحيحة"));
        EXPECT_EQ(recordBytes().mid(kPassword, 40), padded("2468"));

        env.fake.queueInput(master);
        env.fake.queueInput(QStringLiteral("5555"));
        change->click();
        EXPECT_EQ(recordBytes().mid(kPassword, 40), padded("5555"));
    });
}

// Each kind shows its frame in the question area, every control inside it and no two
// controls on one another, but for the pictures: the angle pictures share one place and the
// drawing-step boxes stand on their pictures' corners. The window is kept as a screenshot
// of each position for a person to look at.
TEST_F(Form21Test, EveryFrameIsLaidOutInTheQuestionArea) {
    SkillTestWindow w(form21Config());
    handOver(&w, QStringLiteral("علي احمد"), QString::number(kGrade), QString::number(kClass),
             paddedRecordNumber(2));
    expectFramesLaidOut(w, 12);
}

// Grade 4 has a second-half window of its own.
TEST_F(Form21Test, TheLoginOpensItForEveryGradeButGrade4) {
    for (int grade = 1; grade <= 6; ++grade) {
        auto window = makeSecondHalfWindow(grade);
        ASSERT_TRUE(qobject_cast<SkillTestWindow*>(window.get())) << grade;
        EXPECT_EQ(window->objectName(),
                  grade == 4 ? QStringLiteral("Form19") : QStringLiteral("Form21"))
            << grade;
    }
}

// The angle, drawing-step and decimal kinds at positions 5 to 11: for each, the draws of
// one question and the pupil's answer to it, right or wrong.
struct LaterKind {
    int position;
    const char* frame;
    const char* button;
    std::function<void(SkillTestWindow*, ScriptedRandom&)> draws;
    std::function<void(QuestionFrame*, bool right)> answer;
};

const LaterKind kLaterKinds[] = {
    {5, "f5", "Command6", [](SkillTestWindow*, ScriptedRandom& r) { r.queue(0.5); },
     [](QuestionFrame* f, bool right) {
         typeInto(f, "Tk5", right ? QStringLiteral("160") : QStringLiteral("120"));
     }},
    {6, "F6", "Command7", [](SkillTestWindow*, ScriptedRandom&) {},
     [](QuestionFrame* f, bool right) {
         for (int i = 0; i < 5; ++i)
             typeInto(f, arrayName(QStringLiteral("tk6"), i),
                      QString::number(right || i != 2 ? i + 1 : 9));
     }},
    {7, "F7", "Command8",
     [](SkillTestWindow*, ScriptedRandom& r) {
         r.queue({wholeDraw(12), decimalsDraw(345)});
     },
     [](QuestionFrame* f, bool right) {
         typeInto(f, "Tk7", right ? QStringLiteral("12.3450") : QStringLiteral("12.34"));
     }},
    {8, "F8", "Command12",
     [](SkillTestWindow*, ScriptedRandom& r) {
         r.queue({0.6, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6});
     },
     [](QuestionFrame* f, bool right) {
         f->findChild<QRadioButton*>(right ? QStringLiteral("o_4") : QStringLiteral("o_3"))
             ->setChecked(true);
     }},
    {9, "f10", "Command14",
     [](SkillTestWindow*, ScriptedRandom& r) {
         r.queue({0.75, 0.125, kTopDraw, 0.0});
     },
     [](QuestionFrame* f, bool right) {
         const QStringList ascending = {"0.1", "1.35", "7.599", "10.099"};
         for (int i = 0; i < 4; ++i)
             typeInto(f, arrayName(QStringLiteral("tta"), i), ascending[right ? i : 3 - i]);
     }},
    {10, "F9", "Command13",
     [](SkillTestWindow* w, ScriptedRandom& r) {
         const int place = w->shuffled().shuffleIndex > 88 ? 0 : w->shuffled().shuffleIndex;
         queueShuffleBringing(r, 100, 9999, place, 2500);
         queueShuffleBringing(r, 100, 9999, place + 1, 150);
     },
     [](QuestionFrame* f, bool right) {
         typeInto(f, "Te1_0", QStringLiteral("3"));
         typeInto(f, "Te1_1", right ? QStringLiteral("0.2") : QStringLiteral("0.1"));
     }},
    {11, "f11", "Command5",
     [](SkillTestWindow*, ScriptedRandom& r) {
         r.queue({sumDraw(512.25), sumDraw(45.125), sumDraw(334.6), sumDraw(328.029)});
     },
     [](QuestionFrame* f, bool right) {
         typeInto(f, "Te6_0", QStringLiteral("557.375"));
         typeInto(f, "Te6_1", right ? QStringLiteral("6.571") : QStringLiteral("6.57"));
     }},
};

TEST_F(Form21Test, EachAngleDrawingAndDecimalKindIsRecordedAtSkills23To29) {
    ScriptedRandom scripted;
    setRandom(&scripted);
    const QByteArray otherPupil = recordBytes(1);
    QByteArray expected = recordBytes();
    {
        SkillTestWindow w(form21Config());
        w.findChild<QTimer*>(QStringLiteral("t"))->stop();
        handOver(&w, QStringLiteral("علي احمد"), QString::number(kGrade), QString::number(kClass),
                 paddedRecordNumber(2));
        auto* co = w.findChild<QComboBox*>(QStringLiteral("Co"));
        for (const LaterKind& kind : kLaterKinds) {
            SCOPED_TRACE(kind.frame);
            const int k = 17 + kind.position;
            kind.draws(&w, scripted);
            chooseEntry(co, kind.position);
            QuestionFrame* frame = w.questionFrame(kind.position);
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->objectName(), QLatin1String(kind.frame));
            EXPECT_FALSE(frame->isHidden());
            auto* button = frame->findChild<QPushButton*>(QLatin1String(kind.button));
            ASSERT_TRUE(button);

            for (int i = 0; i < 5; ++i) w.tick();
            kind.answer(frame, false);
            button->click();
            EXPECT_EQ(env.fake.messages.last(), kWrong);

            for (int i = 0; i < 2; ++i) w.tick();
            kind.answer(frame, true);
            kind.draws(&w, scripted);  // the new question after the right answer
            button->click();
            EXPECT_EQ(env.fake.messages.last(), kRight);
            EXPECT_EQ(scripted.remaining(), 0u);
            EXPECT_EQ(labelText(&w, QStringLiteral("ls")), QStringLiteral("1"));
            EXPECT_EQ(labelText(&w, QStringLiteral("lk")), QStringLiteral("1"));

            putOneWrongOneRight(expected, k, 7);
            EXPECT_EQ(recordBytes(), expected) << "only skill index " << k << " has changed";
        }
    }
    setRandom(&env.random);
    EXPECT_EQ(recordBytes(1), otherPupil);
}

// The next question drawn the same as the one just answered right: pressing the button
// again at once must not answer it with the last question's answer.
TEST_F(Form21Test, ANewQuestionIsNotAnsweredByTheLastOnesAnswer) {
    struct Row {
        const LaterKind& kind;
        QString message;  // of the press again at once
        int wrongAfter;   // the skill's wrong count then
    };
    const Row rows[] = {
        {kLaterKinds[0], QStringLiteral("لاتترك سؤال"), 0},  // the angle box starts empty
        {kLaterKinds[3], kWrong, 1},                         // no place chosen any more
    };
    ScriptedRandom scripted;
    setRandom(&scripted);
    {
        SkillTestWindow w(form21Config());
        handOver(&w, QStringLiteral("علي احمد"), QString::number(kGrade), QString::number(kClass),
                 paddedRecordNumber(2));
        auto* co = w.findChild<QComboBox*>(QStringLiteral("Co"));
        for (const Row& row : rows) {
            SCOPED_TRACE(row.kind.frame);
            const int k = 17 + row.kind.position;
            row.kind.draws(&w, scripted);
            chooseEntry(co, row.kind.position);
            QuestionFrame* frame = w.questionFrame(row.kind.position);
            auto* button = frame->findChild<QPushButton*>(QLatin1String(row.kind.button));
            row.kind.answer(frame, true);
            row.kind.draws(&w, scripted);  // the same question again
            button->click();
            ASSERT_EQ(env.fake.messages.last(), kRight);

            button->click();
            EXPECT_EQ(env.fake.messages.last(), row.message);
            EXPECT_EQ(field(statOffset(k, 0)), 1) << "no second right answer";
            EXPECT_EQ(field(statOffset(k, 1)), row.wrongAfter);
        }
    }
    setRandom(&env.random);
}

// Every fraction the frame asks for, typed as (p·10^13)/(q·10^13) from its lowest terms
// p/q, the pair `spoiled` with its numerator one more: a value that differs from p/q by
// less than 10^-13 is still another number.
void typeScaled(SecondHalfFractionFrame* frame, const Reading& reading, int spoiled) {
    constexpr long long kScale = 10000000000000LL;
    typeFractions(frame, reading, [spoiled](long long p, long long q, int pair) {
        return std::pair(QString::number(p * kScale + (pair == spoiled ? 1 : 0)),
                         QString::number(q * kScale));
    });
}

// Fractions are compared exactly: a fraction a hair's breadth from the asked one is wrong in
// every pair of every fraction kind, the very value in other terms is right.
TEST_F(Form21Test, AFractionAHairFromTheAnswerIsWrong) {
    logIn(kOwnPassword, [&](SkillTestWindow* w) {
        auto* co = w->findChild<QComboBox*>(QStringLiteral("Co"));
        for (const KindRow& kind : kKinds) {
            SCOPED_TRACE(kind.frame);
            const int k = 17 + kind.position;
            chooseEntry(co, kind.position);
            auto* frame = dynamic_cast<SecondHalfFractionFrame*>(w->questionFrame(kind.position));
            ASSERT_TRUE(frame);
            auto* button = frame->findChild<QPushButton*>(QLatin1String(kind.button));
            const int pairs = int(kReadings[kind.position](frame).fractions.size());
            for (int pair = 0; pair < pairs; ++pair) {
                SCOPED_TRACE(pair);
                typeScaled(frame, kReadings[kind.position], pair);
                button->click();
                EXPECT_EQ(env.fake.messages.last(), kWrong);
                EXPECT_EQ(field(statOffset(k, 1)), pair + 1);
                EXPECT_EQ(field(statOffset(k, 0)), 0);
            }
            typeScaled(frame, kReadings[kind.position], -1);
            button->click();
            EXPECT_EQ(env.fake.messages.last(), kRight);
            EXPECT_EQ(field(statOffset(k, 0)), 1);
            EXPECT_EQ(field(statOffset(k, 1)), pairs);
        }
    });
}

}  // namespace
