#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

#include "data/TextUtil.h"
#include "skilltests/early_grades/EarlyGradeWindows.h"
#include "skilltests/early_grades/EarlyGradesTestSupport.h"
#include "skilltests/early_grades/PointLineDistance.h"
#include "support/Fixtures.h"
#include "support/FrameLayoutCheck.h"
#include "support/PupilRecordLayout.h"
#include "support/TestData.h"
#include "support/TestWindowLogin.h"
#include "ui/Widgets.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

const QString kPassword = QStringLiteral("2468");
const QString kLeaveNoneEmpty = QStringLiteral("لاتترك سؤال");
const QString kLearnTheTable = QStringLiteral("احفظ جدول الضرب");
constexpr int kClass = 3;
// Today, 2016-12-14, is 14/3/1438 in the Hijri calendar.
constexpr int kToday[3] = {14, 3, 1438};

QString classFile(int grade) {
    return QStringLiteral("sf%1%2.mdb").arg(grade).arg(kClass);
}

qint64 number(QWidget* frame, const char* array, int i) {
    return labelText(frame, arrayName(QLatin1String(array), i)).toLongLong();
}
void type(QWidget* frame, const QString& box, qint64 value) {
    typeInto(frame, box, QString::number(value));
}
void type(QWidget* frame, const char* array, int i, qint64 value) {
    type(frame, arrayName(QLatin1String(array), i), value);
}
QLabel* label(QWidget* frame, const char* array, int i) {
    return frame->findChild<QLabel*>(arrayName(QLatin1String(array), i));
}
// n half up to the nearest multiple of `unit`.
qint64 roundedTo(qint64 n, qint64 unit) {
    return (n + unit / 2) / unit * unit;
}
// Marks the five statements: t a tick, x a cross.
void mark(QWidget* frame, const char* marks) {
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(label(frame, marks[i] == 't' ? "Im3" : "Im8", i), Qt::LeftButton);
}

// For each kind of a window: how to answer it right from what its frame shows (and from
// the statements' own words), how to spoil a right answer, and its answer button.
struct KindAnswer {
    int position;
    const char* frame;
    const char* button;
    std::function<void(QWidget*)> right;
    std::function<void(QWidget*)> wrong;
};

// The place of the green digit of a row name(first) .. name(first + count - 1).
int greenPlace(QWidget* f, const char* array, int first, int count) {
    for (int k = 0; k < count; ++k) {
        if (isGreen(label(f, array, first + k))) return k;
    }
    return -1;
}
void choose(QWidget* f, int place) {
    f->findChild<QRadioButton*>(arrayName(QStringLiteral("o"), place))->setChecked(true);
}

void sumAndDifference(QWidget* f) {
    type(f, "Te6", 0, number(f, "af6", 0) + number(f, "af6", 1));
    type(f, "Te6", 1, number(f, "af6", 2) - number(f, "af6", 3));
}

const std::vector<KindAnswer>& grade4Answers() {
    static const std::vector<KindAnswer> answers = {
        {0, "F5", "Command5", [](QWidget* f) { choose(f, greenPlace(f, "ss", 0, 7)); },
         [](QWidget* f) { choose(f, 0); }},
        {8, "F4", "Command1",
         [](QWidget* f) {
             const int p = greenPlace(f, "a", 5, 6);
             qint64 value = number(f, "a", 5 + p);
             for (int i = 0; i < p; ++i) value *= 10;
             type(f, QStringLiteral("Te5"), value);
         },
         [](QWidget* f) { type(f, QStringLiteral("Te5"), number(f, "a", 5)); }},
        {2, "f7", "Command7",
         [](QWidget* f) {
             std::vector<qint64> n;
             for (int i = 0; i < 4; ++i) n.push_back(number(f, "am", i));
             std::sort(n.begin(), n.end());
             for (int i = 0; i < 4; ++i) type(f, "tta", i, n[i]);
         },
         [](QWidget* f) { type(f, "tta", 0, -1); }},
        {3, "f1", "Command2",
         [](QWidget* f) {
             const qint64 units[] = {10, 100, 1000, 1000000};
             const int boxes[] = {0, 1, 2, 4};
             for (int i = 0; i < 4; ++i)
                 type(f, "Te1", boxes[i], roundedTo(number(f, "af", i), units[i]));
         },
         [](QWidget* f) { type(f, "Te1", 4, 1); }},
        {4, "f2", "Command3",
         [](QWidget* f) { type(f, QStringLiteral("te2"), number(f, "af6", 4)); },
         [](QWidget* f) { type(f, QStringLiteral("te2"), number(f, "af6", 6)); }},
        {6, "f6", "Command6", sumAndDifference, [](QWidget* f) { type(f, "Te6", 1, -1); }},
        // The statements read: not perpendicular (a narrow angle), a wall stands upright on
        // the ground, a set square draws perpendicular lines, perpendicular (crossing), and
        // perpendicular lines make an acute angle.
        {7, "F8", "Command8", [](QWidget* f) { mark(f, "xtttx"); },
         [](QWidget* f) { mark(f, "ttttt"); }},
        {11, "F12", "Command16",
         [](QWidget* f) {
             type(f, QStringLiteral("Te1_3"), number(f, "a", 0) * number(f, "a", 1));
         },
         [](QWidget* f) {
             type(f, QStringLiteral("Te1_3"), number(f, "a", 0) + number(f, "a", 1));
         }},
        {12, "F13", "Command18",
         [](QWidget* f) {
             type(f, "te3", 0, number(f, "a", 11) / number(f, "a", 12));
             type(f, "te3", 1, number(f, "a", 11) % number(f, "a", 12));
         },
         [](QWidget* f) {
             // A remainder as large as the divisor recombines but is no division.
             type(f, "te3", 0, number(f, "a", 11) / number(f, "a", 12) - 1);
             type(f, "te3", 1, number(f, "a", 11) % number(f, "a", 12) + number(f, "a", 12));
         }},
        {13, "f14", "Command17",
         [](QWidget* f) {
             type(f, "Tf", 0, number(f, "af7", 0));
             type(f, "Tf", 1, number(f, "af7", 1));
             type(f, "Tf", 2, number(f, "af7", 2));
         },
         [](QWidget* f) { type(f, "Tf", 0, number(f, "af7", 1)); }},
    };
    return answers;
}

class EarlyGradeWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int grade : {2, 3, 4}) {
            env.addSkills(
                grade, numberedTexts(QStringLiteral("مهارة %1 من الصف ") + QString::number(grade),
                                     14 + grade));
            env.addPupils(grade, kClass,
                          {TestEnvironment::pupil({QStringLiteral("سعد")}, QStringLiteral("1111")),
                           TestEnvironment::pupil({QStringLiteral("علي"), QStringLiteral("احمد")},
                                                  kPassword)});
        }
    }

    // The second pupil's record of a grade, straight from its class file.
    QByteArray record(int grade) const { return recordBytes(env, classFile(grade), 2); }
    qint16 field(int grade, int offset) const { return fieldOf(record(grade), offset); }
    void setStoredSeconds(int grade, int k, int seconds) {
        const int fileNo = FileNo::classFile(grade, kClass);
        PupilRecord r = env.data->readPupil(fileNo, 2).value();
        r.setStat(k, Stat::Seconds, seconds);
        env.data->writePupil(fileNo, 2, r);
    }

    void logIn(int grade, const std::function<void(SkillTestWindow*)>& test) {
        logInToTestWindow(env, grade, kClass, 1, kPassword, QStringLiteral("Command6"), test);
    }

    // Right and wrong counts and seconds at skill index k, and today's date when dated.
    void expectStored(int grade, int k, int right, int wrong, int seconds, bool dated = true) {
        SCOPED_TRACE(QStringLiteral("skill index %1").arg(k).toStdString());
        EXPECT_EQ(field(grade, statOffset(k, 0)), right);
        EXPECT_EQ(field(grade, statOffset(k, 1)), wrong);
        EXPECT_EQ(field(grade, statOffset(k, 2)), seconds);
        for (int part = 0; part < 3; ++part)
            EXPECT_EQ(field(grade, dateOffset(part, k)), dated ? kToday[part] : 0);
    }

    // Answers a kind wrong, then right, after some seconds each, and checks the record.
    void answerWrongThenRight(int grade, SkillTestWindow* w, const KindAnswer& kind) {
        SCOPED_TRACE(kind.frame);
        auto* co = w->findChild<QComboBox*>(QStringLiteral("Co"));
        const QByteArray before = record(grade);
        chooseEntry(co, kind.position);
        EXPECT_EQ(field(grade, kMarker), kind.position + 1);
        QuestionFrame* frame = w->questionFrame(kind.position);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->objectName(), QLatin1String(kind.frame));
        EXPECT_TRUE(frame->isVisible());

        for (int i = 0; i < 7; ++i) w->tick();
        // A wrong answer is a right one with one part spoiled: no box is left empty.
        kind.right(frame);
        kind.wrong(frame);
        press(frame, kind.button);
        EXPECT_EQ(env.fake.messages.last(), kWrong);
        expectStored(grade, kind.position, 0, 1, 7);

        for (int i = 0; i < 4; ++i) w->tick();
        kind.right(frame);
        press(frame, kind.button);
        EXPECT_EQ(env.fake.messages.last(), kRight);
        expectStored(grade, kind.position, 1, 1, 11);
        EXPECT_EQ(labelText(w, QStringLiteral("ls")), QStringLiteral("1"));
        EXPECT_EQ(labelText(w, QStringLiteral("lk")), QStringLiteral("1"));
        EXPECT_TRUE(frame->isVisible()) << "a new question of the same skill";

        // Nothing but this skill's fields and the marker changed.
        QByteArray after = record(grade);
        for (int offset : {statOffset(kind.position, 0), statOffset(kind.position, 1),
                           statOffset(kind.position, 2), dateOffset(0, kind.position),
                           dateOffset(1, kind.position), dateOffset(2, kind.position), kMarker})
            after.replace(offset, 2, before.mid(offset, 2));
        EXPECT_EQ(after, before);
    }

    static void press(QWidget* frame, const char* button) {
        frame->findChild<QPushButton*>(QLatin1String(button))->click();
    }

    TestEnvironment env;
};

TEST_F(EarlyGradeWindowsTest, EachGradesPupilOpensItsOwnWindow) {
    struct Row {
        int grade;
        const char* window;
        const char* levelWindow;
    };
    for (const Row& row :
         {Row{2, "Form31", "Form34"}, Row{3, "Form35", "Form38"}, Row{4, "Form3", "Form13"}}) {
        SCOPED_TRACE(row.window);
        env.fake.modalWindows.clear();
        logIn(row.grade, [&](SkillTestWindow* w) {
            EXPECT_EQ(w->objectName(), QLatin1String(row.window));
            EXPECT_EQ(w->windowTitle(), QStringLiteral("صف رابع"));
            EXPECT_EQ(w->classFileNumber(), 10 * row.grade + kClass);
            EXPECT_EQ(w->recordNumber(), 2);
            auto* co = w->findChild<QComboBox*>(QStringLiteral("Co"));
            ASSERT_EQ(co->count(), 14 + row.grade) << "the grade's own catalog, every skill";
            EXPECT_EQ(trimSpaces(co->itemText(0)),
                      QStringLiteral("مهارة 1 من الصف %1").arg(row.grade));
            auto* results = w->findChild<QPushButton*>(QStringLiteral("Command15"));
            ASSERT_TRUE(results);
            EXPECT_EQ(results->text(), QStringLiteral("نتيجة النصف الاول"));
            // "مستواي" shows the wordings of the pupil's own grade beside the counts.
            QString firstLevelSkill;
            env.fake.queueModal(
                [&](QDialog* level) { firstLevelSkill = labelText(level, arrayName("m", 0)); });
            w->findChild<QPushButton*>(QStringLiteral("Command11"))->click();
            EXPECT_EQ(trimSpaces(firstLevelSkill),
                      QStringLiteral("مهارة 1 من الصف %1").arg(row.grade));
            results->click();
        });
        EXPECT_EQ(env.fake.modalWindows, QStringList({row.window, row.levelWindow, "Form18"}));
    }
}

TEST_F(EarlyGradeWindowsTest, GradesTwoAndThreeAskSumsAtSkillEightAndExitClearsTheMarker) {
    struct Row {
        int grade;
        qint64 low, high;  // of the numbers shown
    };
    for (const Row& row : {Row{2, 10, 99}, Row{3, 100, 999}}) {
        SCOPED_TRACE(row.grade);
        logIn(row.grade, [&](SkillTestWindow* w) {
            auto* co = w->findChild<QComboBox*>(QStringLiteral("Co"));
            // Every other position records the choice and asks nothing.
            for (int p : {0, 6, 8, 14 + row.grade - 1}) {
                chooseEntry(co, p);
                EXPECT_EQ(field(row.grade, kMarker), p + 1);
                for (QuestionFrame* frame : w->findChildren<QuestionFrame*>())
                    EXPECT_FALSE(frame->isVisible()) << p;
            }
            const KindAnswer sums{7, "f6", "Command6", sumAndDifference,
                                  [](QWidget* f) { type(f, "Te6", 0, 0); }};
            answerWrongThenRight(row.grade, w, sums);
            for (int i = 0; i < 4; ++i) {
                const qint64 n = number(w->questionFrame(7), "af6", i);
                EXPECT_GE(n, row.low);
                EXPECT_LE(n, row.high);
            }
            w->findChild<QPushButton*>(QStringLiteral("Command10"))->click();
        });
        EXPECT_EQ(field(row.grade, kMarker), 0);
    }
    EXPECT_EQ(env.fake.endCount, 2);
}

TEST_F(EarlyGradeWindowsTest, GradeFourAnswersEachKindAtItsSkillIndex) {
    // The number in words is drawn from the test's draws: 1234567, then 10000.
    PlacingRandom draws;
    for (double n : {1234567.0, 10000.0}) draws.draw((n - 10000 + 0.25) / 9989999);
    const KindAnswer words{1, "f3", "Command4",
                           [](QWidget* f) { typeInto(f, QStringLiteral("Te4"), "1 234 567"); },
                           [](QWidget* f) { typeInto(f, QStringLiteral("Te4"), "1,234,567"); }};
    logIn(4, [&](SkillTestWindow* w) {
        setRandom(&draws);
        answerWrongThenRight(4, w, words);
        EXPECT_TRUE(draws.done()) << "a new number after the right answer";
        setRandom(&env.random);
        for (const KindAnswer& kind : grade4Answers()) answerWrongThenRight(4, w, kind);
        auto* co = w->findChild<QComboBox*>(QStringLiteral("Co"));
        // Position 5, and those past 13, record the choice and ask nothing.
        for (int p : {5, 14, 17}) {
            chooseEntry(co, p);
            EXPECT_EQ(field(4, kMarker), p + 1);
            for (QuestionFrame* frame : w->findChildren<QuestionFrame*>())
                EXPECT_FALSE(frame->isVisible()) << p;
        }
        w->findChild<QPushButton*>(QStringLiteral("Command10"))->click();
    });
    EXPECT_EQ(field(4, kMarker), 0);
    EXPECT_EQ(env.fake.endCount, 1);
}

// The product grids: an empty box is refused and nothing stored, a wrong product counts
// alone and marks its row, a right grid adds its seconds to those stored.
TEST_F(EarlyGradeWindowsTest, ProductGridsRefuseEmptyBoxesAndAddTheSecondsOfRightGrids) {
    struct Row {
        int position;
        const char* frame;
        const char* factors;
        const char* boxes;
        const char* highlights;
        const char* button;
    };
    const Row rows[] = {{9, "f11", "aa11", "Te11", "Sh11", "Command14"},
                        {10, "F10", "aa", "Te", "Sh", "Command12"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.frame);
        const int k = row.position;
        setStoredSeconds(4, k, 40);
        logIn(4, [&](SkillTestWindow* w) {
            chooseEntry(w->findChild<QComboBox*>(QStringLiteral("Co")), k);
            QuestionFrame* f = w->questionFrame(k);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->objectName(), QLatin1String(row.frame));
            const auto product = [&](int i) {
                return number(f, row.factors, i) * number(f, row.factors, i + 8);
            };
            const auto highlight = [&](int i) {
                return f->findChild<QWidget*>(arrayName(QLatin1String(row.highlights), i));
            };
            const QByteArray untouched = record(4);

            // Rows 0 and 1 right, row 2 empty, row 5 wrong: refused at row 2.
            for (int i = 0; i < 8; ++i) type(f, row.boxes, i, product(i));
            typeInto(f, arrayName(QLatin1String(row.boxes), 2), QString());
            type(f, row.boxes, 5, product(5) + 1);
            press(f, row.button);
            EXPECT_EQ(env.fake.messages.last(), kLeaveNoneEmpty);
            EXPECT_EQ(record(4), untouched) << "nothing stored";
            for (int i = 0; i < 8; ++i) EXPECT_FALSE(highlight(i)->isVisible());

            // Row 2 filled: row 5 is wrong, counted alone, its row marked.
            for (int i = 0; i < 25; ++i) w->tick();
            type(f, row.boxes, 2, product(2));
            press(f, row.button);
            EXPECT_EQ(env.fake.messages.last(), kLearnTheTable);
            expectStored(4, k, 0, 1, 40, false);
            EXPECT_TRUE(highlight(5)->isVisible());
            EXPECT_EQ(labelText(w, QStringLiteral("lk")), QStringLiteral("1"));
            keepScreenshot(w, QStringLiteral("%1-wrong-row.png").arg(QLatin1String(row.frame)));

            // Right: the seconds since the grid was drawn are added to the 40 stored.
            type(f, row.boxes, 5, product(5));
            press(f, row.button);
            EXPECT_EQ(env.fake.messages.last(), kRight);
            expectStored(4, k, 1, 1, 65);
            EXPECT_FALSE(highlight(5)->isVisible());
            for (int i = 0; i < 8; ++i)
                EXPECT_TRUE(f->findChild<QLineEdit*>(arrayName(QLatin1String(row.boxes), i))
                                ->text()
                                .isEmpty());
            EXPECT_EQ(labelText(w, QStringLiteral("ls")), QStringLiteral("1"));
            EXPECT_EQ(w->elapsedSeconds(), 0) << "a new grid starts its own seconds";
        });
    }
}

// A new question of the statements starts with every mark box empty, like every other
// kind's answer controls: pressing the button again at once after a right answer confirms
// no marks, which is wrong, and never records a second right answer.
TEST_F(EarlyGradeWindowsTest, ANewQuestionOfTheStatementsStartsUnmarked) {
    const auto expectUnmarked = [](QuestionFrame* f) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(label(f, "pp", i)->pixmap().isNull()) << i;
            EXPECT_EQ(label(f, "pp", i)->property("tag").toString(), QString()) << i;
        }
    };
    logIn(4, [&](SkillTestWindow* w) {
        auto* co = w->findChild<QComboBox*>(QStringLiteral("Co"));
        chooseEntry(co, 7);
        QuestionFrame* f = w->questionFrame(7);
        mark(f, "xtttx");
        keepScreenshot(w, QStringLiteral("F8-marked.png"));
        press(f, "Command8");
        expectUnmarked(f);
        press(f, "Command8");
        EXPECT_EQ(env.fake.messages, QStringList({kRight, kWrong}));

        // Marks left standing are taken away by a change of skill and back, too.
        mark(f, "xtttx");
        chooseEntry(co, 2);
        chooseEntry(co, 7);
        EXPECT_TRUE(f->isVisible());
        expectUnmarked(f);
    });
    EXPECT_EQ(field(4, statOffset(7, 0)), 1);
    EXPECT_EQ(field(4, statOffset(7, 1)), 1);
}

TEST_F(EarlyGradeWindowsTest, AddedSecondsHoldAt32767) {
    setStoredSeconds(4, 9, 32760);
    logIn(4, [&](SkillTestWindow* w) {
        chooseEntry(w->findChild<QComboBox*>(QStringLiteral("Co")), 9);
        QuestionFrame* f = w->questionFrame(9);
        for (int i = 0; i < 8; ++i)
            type(f, "Te11", i, number(f, "aa11", i) * number(f, "aa11", i + 8));
        for (int i = 0; i < 30; ++i) w->tick();
        press(f, "Command14");
    });
    EXPECT_EQ(field(4, statOffset(9, 2)), 32767);
    EXPECT_EQ(field(4, statOffset(9, 0)), 1);
}

// A hand-over that names no class file or no record of it writes nothing anywhere.
TEST_F(EarlyGradeWindowsTest, AHandOverOutsideTheClassFilesWritesNothing) {
    struct Row {
        const char* name;
        const char* grade;
        const char* cls;
        const char* record;
    };
    const Row rows[] = {{"grade 7", "7", "3", "2"},  {"grade 0", "0", "3", "2"},
                        {"class 9", "4", "9", "2"},  {"record 3 of a class of two", "4", "3", "3"},
                        {"record 0", "4", "3", "0"}, {"record 1.5", "4", "3", "1.5"}};
    const QByteArray file = env.fileBytes(classFile(4));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SkillTestWindow w(form3Config());
        handOver(&w, QStringLiteral("علي احمد"), QLatin1String(row.grade), QLatin1String(row.cls),
                 QLatin1String(row.record));
        chooseEntry(w.findChild<QComboBox*>(QStringLiteral("Co")), 4);
        w.recordAnswer(true);
        w.exitTest();
        EXPECT_EQ(env.fileBytes(classFile(4)), file);
        EXPECT_EQ(env.fileBytes(QStringLiteral("sf73.mdb")), QByteArray());
    }
}

// Every position with a kind shows its frame in the question area, every control inside
// it and no two visible controls on one another (the statements' pointer areas lie over
// their pictures on purpose). With MELVARIN_SHOTS set, each is saved as a picture.
TEST_F(EarlyGradeWindowsTest, EveryFrameIsLaidOutInTheQuestionArea) {
    struct Row {
        const SkillTestConfig& config;
        std::vector<std::pair<int, const char*>> frames;  // position, frame
    };
    const Row rows[] = {
        {form3Config(),
         {{0, "F5"},
          {1, "f3"},
          {2, "f7"},
          {3, "f1"},
          {4, "f2"},
          {6, "f6"},
          {7, "F8"},
          {8, "F4"},
          {9, "f11"},
          {10, "F10"},
          {11, "F12"},
          {12, "F13"},
          {13, "f14"}}},
        {form31Config(), {{7, "f6"}}},
        {form35Config(), {{7, "f6"}}},
    };
    for (const Row& row : rows) {
        SkillTestWindow w(row.config);
        handOver(&w, QStringLiteral("علي احمد"), QStringLiteral("4"), QString::number(kClass),
                 paddedRecordNumber(2));
        w.show();
        auto* co = w.findChild<QComboBox*>(QStringLiteral("Co"));
        int withKind = 0;
        for (const auto& kind : row.config.kinds) withKind += kind ? 1 : 0;
        EXPECT_EQ(withKind, int(row.frames.size())) << row.config.name.toStdString();
        for (auto [position, name] : row.frames) {
            chooseEntry(co, position);
            expectFrameLaidOut(w, position, QLatin1String(name), {QStringLiteral("Im")});
        }
        w.hide();
    }
}

// A control a frame must hold, and the text it must show when one is given.
struct Control {
    QString name;
    std::optional<QString> text = std::nullopt;
};
QString shownText(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
    return QString();
}
// name(first) .. name(first + count - 1), their texts unchecked.
std::vector<Control> array(const char* name, int first, int count) {
    std::vector<Control> controls;
    for (int i = first; i < first + count; ++i)
        controls.push_back({arrayName(QLatin1String(name), i)});
    return controls;
}
// The six check boxes of an array, one for each divisor the frames ask about.
std::vector<Control> divisorBoxes(const char* name) {
    const char* divisors[] = {"2", "3", "5", "10", "100", "1000"};
    std::vector<Control> boxes;
    for (int i = 0; i < 6; ++i)
        boxes.push_back({arrayName(QLatin1String(name), i), QLatin1String(divisors[i])});
    return boxes;
}
Control answerButton(const char* name) {
    return {QLatin1String(name), QStringLiteral("اعتمد الاجابه")};
}
std::vector<Control> join(std::initializer_list<std::vector<Control>> parts) {
    std::vector<Control> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A frame a window carries and never shows: the controls it holds, the texts that stand in
// it without a name of their own, and the controls its grade's copy leaves out.
struct CarriedFrame {
    const char* name;
    std::vector<Control> controls;
    QStringList texts = {};
    QStringList absent = {};
};

const CarriedFrame kPointLineDistance{
    "f9",
    join({{{QStringLiteral("Label31"),
            QStringLiteral("من الشكل التالي اوجد البعد بين النقطه أ والمستقيم س ص")},
           {QStringLiteral("Line7")},
           {QStringLiteral("Line8")},
           {QStringLiteral("Line9")},
           {QStringLiteral("Line10")},
           {QStringLiteral("Line11")},
           {QStringLiteral("Te9"), QString()},
           answerButton("Command13")}}),
    {QStringLiteral("أ"), QStringLiteral("ب"), QStringLiteral("ج"), QStringLiteral("م"),
     QStringLiteral("س"), QStringLiteral("ص"), QStringLiteral("6سم"), QStringLiteral("5سم"),
     QStringLiteral("4سم"), QStringLiteral("سم")}};
const CarriedFrame kDivisibilityRows{
    "f15",
    join({{{QStringLiteral("Label50_0"), QStringLiteral("هل العدد يقبل القسمه على ")},
           {QStringLiteral("af6_7")},
           {QStringLiteral("af6_8")},
           answerButton("Command20")},
          divisorBoxes("Ch1"),
          divisorBoxes("Ch2")}),
    {QStringLiteral("يقبل القسمه على")}};
const CarriedFrame kDivisibilityProduct{
    "Frame3",
    join({{{QStringLiteral("Frame4")},
           {QStringLiteral("Label48"), QStringLiteral("اضرب العددين بورقه خارجيه ثم اكتب الجواب")},
           {QStringLiteral("Label2_18"), QStringLiteral("x")},
           answerButton("Command19")},
          divisorBoxes("Ch")})};

// The frames of the grade-4 kinds as grades 2 and 3 carry them, by their answer buttons and
// the controls that differ: F5 without the millions and f1 without its fourth row.
const std::vector<CarriedFrame> kGrade4KindsCarried = {
    {"F5",
     join({array("ss", 0, 6), array("o", 0, 6), array("ll", 0, 6), {answerButton("Command5")}}),
     {},
     {"ss_6", "o_6", "ll_10"}},
    {"f3", {{QStringLiteral("a_4")}, {QStringLiteral("Te4")}, answerButton("Command4")}},
    {"F4", join({array("a", 5, 6), {{QStringLiteral("Te5")}, answerButton("Command1")}})},
    {"f7", join({array("am", 0, 4), array("tta", 0, 4), {answerButton("Command7")}})},
    {"f1",
     join({array("af", 0, 3),
           array("Te1", 0, 3),
           {{QStringLiteral("Label10"), QStringLiteral("قرب العدد لاقرب عشره")},
            {QStringLiteral("Label2_0"), QStringLiteral("قرب العدد لاقرب ميئه")},
            {QStringLiteral("Label3_0"), QStringLiteral("قرب العدد لاقرب الف")},
            answerButton("Command2")}}),
     {},
     {"Te1_4", "af_3", "Label3_18"}},
    {"f2", {{QStringLiteral("te2")}, answerButton("Command3")}},
    {"F8", {answerButton("Command8")}},
    {"f11", join({array("Te11", 0, 8), {answerButton("Command14")}})},
    {"F10", join({array("Te", 0, 8), {answerButton("Command12")}})},
    {"F12", {answerButton("Command16")}},
    {"F13", {answerButton("Command18")}},
    {"f14", {answerButton("Command17")}},
};

struct CarryingWindow {
    int grade;
    const char* window;
    std::vector<CarriedFrame> hiddenByEveryPick;
    // Frames nothing fills: no pick hides or shows them.
    std::vector<CarriedFrame> leftAlone;
    QStringList absentFrames;
    // The skill chosen when f9's answer button is pressed.
    int position;
};

const std::vector<CarryingWindow>& carryingWindows() {
    static const std::vector<CarryingWindow> windows = [] {
        std::vector<CarriedFrame> grades2And3 = kGrade4KindsCarried;
        grades2And3.push_back(kPointLineDistance);
        return std::vector<CarryingWindow>{
            {4, "Form3", {kPointLineDistance}, {kDivisibilityRows, kDivisibilityProduct}, {}, 5},
            {2, "Form31", grades2And3, {kDivisibilityProduct}, {"f15"}, 7},
            {3, "Form35", grades2And3, {kDivisibilityProduct}, {"f15"}, 2},
        };
    }();
    return windows;
}

QGroupBox* carried(SkillTestWindow* w, const char* name) {
    return w->findChild<QGroupBox*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void expectHolds(QGroupBox* frame, const CarriedFrame& expected) {
    SCOPED_TRACE(expected.name);
    for (const Control& control : expected.controls) {
        const QWidget* found = frame->findChild<QWidget*>(control.name);
        ASSERT_TRUE(found) << control.name.toStdString();
        if (control.text) {
            EXPECT_EQ(shownText(found), *control.text) << control.name.toStdString();
        }
    }
    QStringList texts;
    for (const QLabel* label : frame->findChildren<QLabel*>()) texts << label->text();
    for (const QString& text : expected.texts)
        EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    for (const QString& name : expected.absent)
        EXPECT_FALSE(frame->findChild<QWidget*>(name)) << name.toStdString();
}

// The frames each window carries without a position that shows them: each holds the controls
// its kind describes, hidden from the start; every pick of a skill hides the question frames
// among them (shown here by hand first) and leaves the frames nothing fills as they are; and
// none of them is shown by any position.
TEST_F(EarlyGradeWindowsTest, CarriedFramesHoldTheirControlsAndNoPickShowsThem) {
    for (const CarryingWindow& row : carryingWindows()) {
        SCOPED_TRACE(row.window);
        logIn(row.grade, [&](SkillTestWindow* w) {
            ASSERT_EQ(w->objectName(), QLatin1String(row.window));
            std::vector<QGroupBox*> frames;
            for (const auto* list : {&row.hiddenByEveryPick, &row.leftAlone})
                for (const CarriedFrame& expected : *list) {
                    QGroupBox* frame = carried(w, expected.name);
                    ASSERT_TRUE(frame) << expected.name;
                    expectHolds(frame, expected);
                    EXPECT_FALSE(frame->isVisible()) << expected.name << " at the start";
                    frames.push_back(frame);
                }
            for (const QString& name : row.absentFrames)
                EXPECT_FALSE(w->findChild<QWidget*>(name)) << name.toStdString();

            auto* co = w->findChild<QComboBox*>(QStringLiteral("Co"));
            for (int p = 0; p < co->count(); ++p) {
                for (const CarriedFrame& expected : row.hiddenByEveryPick)
                    carried(w, expected.name)->show();
                chooseEntry(co, p);
                EXPECT_EQ(field(row.grade, kMarker), p + 1);
                for (QGroupBox* frame : frames)
                    EXPECT_FALSE(frame->isVisible())
                        << frame->objectName().toStdString() << " after position " << p;
            }

            for (const CarriedFrame& expected : row.leftAlone) {
                QGroupBox* frame = carried(w, expected.name);
                frame->show();
                chooseEntry(co, row.position);
                EXPECT_TRUE(frame->isVisible()) << expected.name << " left as it was";
                frame->hide();
            }
        });
    }
}

// The distance check of f9 judges the typed distance against the 4 centimetres of the
// perpendicular in the figure, and refuses an empty box. No position of a window shows the
// frame, so its check is asked of the kind itself: in a window its button answers nothing.
TEST(PointLineDistanceKind, JudgesTheDistanceOfThePerpendicular) {
    struct Typed {
        const char* name;
        QString text;
        Verdict verdict;
    };
    const Typed typed[] = {
        {"the perpendicular's length", QStringLiteral("4"), Verdict::Right},
        {"with a point and a zero", QStringLiteral("4.0"), Verdict::Right},
        {"in Arabic-Indic digits", QStringLiteral("٤"), Verdict::Right},
        {"followed by its unit", QStringLiteral("4سم"), Verdict::Right},
        {"a slanted segment's length", QStringLiteral("6"), Verdict::Wrong},
        {"four tenths", QStringLiteral("0.4"), Verdict::Wrong},
        {"forty", QStringLiteral("40"), Verdict::Wrong},
        {"nothing", QString(), Verdict::Refused},
    };
    for (const Typed& answer : typed) {
        SCOPED_TRACE(answer.name);
        Bench bench;
        auto* f9 = new PointLineDistanceFrame(&bench.top);
        f9->generate(bench.context);
        bench.type(QStringLiteral("Te9"), answer.text);
        EXPECT_EQ(f9->answer(bench.context), answer.verdict);
        EXPECT_EQ(bench.platform.messages, answer.verdict == Verdict::Refused
                                               ? QStringList{kLeaveNoneEmpty}
                                               : QStringList());
    }
}

// The buttons of the frames nothing fills do nothing: no message, nothing written.
TEST_F(EarlyGradeWindowsTest, IdleFramesButtonsDoNothing) {
    for (const CarryingWindow& row : carryingWindows()) {
        SCOPED_TRACE(row.window);
        logIn(row.grade, [&](SkillTestWindow* w) {
            chooseEntry(w->findChild<QComboBox*>(QStringLiteral("Co")), row.position);
            const QByteArray before = record(row.grade);
            env.fake.messages.clear();
            int pressed = 0;
            for (const CarriedFrame& idle : row.leftAlone)
                for (QPushButton* button : carried(w, idle.name)->findChildren<QPushButton*>()) {
                    button->click();
                    ++pressed;
                }
            EXPECT_EQ(pressed, int(row.leftAlone.size()));
            EXPECT_EQ(env.fake.messages, QStringList());
            EXPECT_EQ(record(row.grade), before);
        });
    }
}

// Each carried frame, shown by hand, is laid out in the question area like the frames the
// positions show (the figure's lines cross its labels on purpose). With MELVARIN_SHOTS set,
// each is saved as a picture.
TEST_F(EarlyGradeWindowsTest, EveryCarriedFrameIsLaidOutInTheQuestionArea) {
    const std::pair<const SkillTestConfig&, const CarryingWindow&> windows[] = {
        {form3Config(), carryingWindows()[0]}, {form31Config(), carryingWindows()[1]}};
    for (const auto& [config, row] : windows) {
        SkillTestWindow w(config);
        handOver(&w, QStringLiteral("علي احمد"), QStringLiteral("4"), QString::number(kClass),
                 paddedRecordNumber(2));
        w.show();
        for (const auto* list : {&row.hiddenByEveryPick, &row.leftAlone})
            for (const CarriedFrame& expected : *list) {
                QGroupBox* frame = carried(&w, expected.name);
                ASSERT_TRUE(frame) << expected.name;
                frame->show();
                expectShownFrameLaidOut(w, frame, QLatin1String(expected.name),
                                        {QStringLiteral("Line"), QStringLiteral("Im")});
                frame->hide();
            }
        w.hide();
    }
}

}  // namespace
