#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtEndian>

#include "data/TextUtil.h"
#include "login/LoginWindow.h"
#include "login/Windows.h"
#include "platform/SingleInstance.h"
#include "skilltests/second_half/Form21.h"
#include "skilltests/second_half/FractionFrames.h"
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

// The keys typed back with 1 under each: right for every fraction kind. With `wrong`, the
// first numerator is -1, which no key of these kinds equals.
void typeAnswer(SecondHalfFractionFrame* frame, bool wrong) {
    const QStringList& keys = frame->question().keys;
    for (int i = 0; i < frame->answerBoxes().size(); ++i) {
        QLineEdit* box = frame->answerBoxes()[i];
        box->clear();
        typeText(box, keys[i].isEmpty() ? QStringLiteral("1") : keys[i]);
    }
    if (wrong) {
        frame->answerBoxes()[0]->clear();
        typeText(frame->answerBoxes()[0], QStringLiteral("-1"));
    }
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
            typeAnswer(frame, true);
            button->click();
            EXPECT_EQ(env.fake.messages.last(), kWrong);
            EXPECT_EQ(field(statOffset(k, 1)), 1);
            EXPECT_EQ(field(statOffset(k, 0)), 0);
            EXPECT_EQ(field(statOffset(k, 2)), 9);

            const FractionQuestion asked = frame->question();
            for (int i = 0; i < 4; ++i) w->tick();
            typeAnswer(frame, false);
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
        typeAnswer(f1, false);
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
// drawing-step boxes stand on their pictures' corners. With MELVARIN_SHOTS set, the window
// is saved there as a picture for a person to look at.
TEST_F(Form21Test, EveryFrameIsLaidOutInTheQuestionArea) {
    SkillTestWindow w(form21Config());
    handOver(&w, QStringLiteral("علي احمد"), QString::number(kGrade), QString::number(kClass),
             paddedRecordNumber(2));
    w.show();
    auto* co = w.findChild<QComboBox*>(QStringLiteral("Co"));
    const QRect area = twipsRect(SkillTestWindow::kQuestionLeft, SkillTestWindow::kQuestionTop,
                                 SkillTestWindow::kQuestionWidth, SkillTestWindow::kQuestionHeight);
    const QString shots = qEnvironmentVariable("MELVARIN_SHOTS");
    const auto isPicture = [](const QWidget* control) {
        return control->objectName().startsWith(QStringLiteral("zi_")) ||
               control->objectName().startsWith(QStringLiteral("imz_"));
    };
    for (int position = 0; position < 12; ++position) {
        SCOPED_TRACE(position);
        chooseEntry(co, position);
        QuestionFrame* frame = w.questionFrame(position);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->geometry(), area);
        const QList<QWidget*> controls = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            const std::string name = control->objectName().toStdString();
            EXPECT_TRUE(frame->contentsRect().contains(control->geometry())) << name;
            for (QWidget* other : controls) {
                if (other == control || isPicture(control) || isPicture(other)) continue;
                EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                    << name << " / " << other->objectName().toStdString();
            }
        }
        if (!shots.isEmpty())
            w.grab().save(QDir(shots).filePath(QStringLiteral("Form21-%1.png").arg(position)));
    }
}

TEST_F(Form21Test, TheLoginOpensItForEveryGrade) {
    for (int grade = 1; grade <= 6; ++grade) {
        auto window = makeSecondHalfWindow(grade);
        ASSERT_TRUE(qobject_cast<SkillTestWindow*>(window.get())) << grade;
        EXPECT_EQ(window->objectName(), QStringLiteral("Form21"));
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
    const auto put = [&expected](int offset, qint16 value) {
        qToLittleEndian(value, expected.data() + offset);
    };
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

            put(statOffset(k, 0), 1);
            put(statOffset(k, 1), 1);
            put(statOffset(k, 2), 7);
            put(dateOffset(0, k), 14);
            put(dateOffset(1, k), 3);
            put(dateOffset(2, k), 1438);
            put(kMarker, qint16(k + 1));
            EXPECT_EQ(recordBytes(), expected) << "only skill index " << k << " has changed";
        }
    }
    setRandom(&env.random);
    EXPECT_EQ(recordBytes(1), otherPupil);
}

}  // namespace
