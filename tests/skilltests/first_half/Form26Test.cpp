/*
 * Exercises the grade-six first-half window from outside. Each test picks a skill in the "Co" box,
 * reads the question its frame shows, types into the frame's boxes and presses its answer button.
 * It then checks the fake platform's last message and the raw bytes of the pupil record in
 * sf63.mdb. Form26Test fills grade-five and grade-six skills and two class 6/3 pupils. Form26Kinds
 * also builds the window with form26Config and hands over the second pupil, record 2. Questions
 * are fixed by installing a ScriptedRandom through setRandom, and env.random is put back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtEndian>
#include <cmath>

#include "FirstHalfKindsTestSupport.h"
#include "data/NumberWords.h"
#include "data/TextUtil.h"
#include "login/Windows.h"
#include "skilltests/first_half/DivisorsFrame.h"
#include "skilltests/first_half/Form26.h"
#include "support/FrameLayoutCheck.h"
#include "support/PupilRecordLayout.h"
#include "support/TestWindowLogin.h"
#include "ui/Widgets.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// Reads "<b>  اس <e> " back to b^e by the unit words a pupil knows.
qint64 powerNamedBy(const QString& words) {
    const QStringList units = texts({"", "واحد", "اثنان", "ثلاثة", "اربعة", "خمسة", "ستة", "سبعة"});
    // The frame's text carries spaces around the separator, e.g. "ستة  اس ثلاثة ". This splits
    // into "ستة " and "ثلاثة ", which trim to 6 and 3, giving 216.
    const QStringList parts = words.split(QStringLiteral(" اس "));
    // Anything but exactly one separator gives -1, which becomes the answer text "-1".
    if (parts.size() != 2) return -1;
    const qsizetype base = units.indexOf(parts[0].trimmed());
    const qsizetype exponent = units.indexOf(parts[1].trimmed());
    if (base < 1 || exponent < 1) return -1;
    qint64 value = 1;
    // Repeated multiplication. With base and exponent at most 7, the largest result is 7^7 =
    // 823,543.
    for (qsizetype i = 0; i < exponent; ++i) value *= base;
    return value;
}

// The value the green digit of a row stands for: the digit times ten to its place.
qint64 colouredDigitValue(QWidget* frame, const char* row, int count) {
    // Boxes are named row_0 to row_{count-1}, and the box index is the decimal place, so row_0 is
    // the units. Only a Window colour of exactly (0, 255, 0) counts as green.
    for (int i = 0; i < count; ++i) {
        const QLabel* box = frame->findChild<QLabel*>(named(row, i));
        if (box && box->palette().color(QPalette::Window) == QColor(0, 255, 0))
            return box->text().toLongLong() * qint64(std::pow(10.0, i));
    }
    // No box is green, or none of the named boxes exists.
    return -1;
}

// The divisors of the number the frame asks about, found by trial.
QStringList divisorsShown(QWidget* frame) {
    // Trial division from 1 to n yields the divisors in ascending order, so the list starts with 1
    // and ends with n. A number of 0 or less yields an empty list.
    const int n = labelText(frame, QStringLiteral("af6")).toInt();
    QStringList divisors;
    for (int d = 1; d <= n; ++d)
        if (n % d == 0) divisors << QString::number(d);
    return divisors;
}

// click() runs the button's handler before it returns, so the next line already sees its message
// and any record write.
void press(QWidget* frame, const char* button) {
    frame->findChild<QPushButton*>(QLatin1String(button))->click();
}

class Form26Test : public ::testing::Test {
protected:
    void SetUp() override {
        // Grade five gets 17 skills and grade six gets 6, so a combo box showing six entries
        // proves the grade-six list was loaded.
        env.addSkills(5, numberedTexts(QStringLiteral("مهارة خامس %1"), 17));
        env.addSkills(6, numberedTexts(QStringLiteral("مهارة سادس %1"), 6));
        env.addPupils(6, 3,
                      {TestEnvironment::pupil({QStringLiteral("سعد")}, QStringLiteral("1111")),
                       TestEnvironment::pupil({QStringLiteral("منى"), QStringLiteral("خالد")},
                                              QStringLiteral("6543"))});
    }

    // Record 2 is the second class 6/3 pupil, whom every test here uses; record 1 is read only to
    // prove it stays untouched.
    QByteArray recordBytes(int rec = 2) const {
        return melvarin::testing::recordBytes(env, QStringLiteral("sf63.mdb"), rec);
    }
    // fieldOf reads a 16-bit value at the offset; the offsets come from kMarker, statOffset and
    // dateOffset.
    qint16 field(int offset) const { return fieldOf(recordBytes(), offset); }

    TestEnvironment env;
};

TEST_F(Form26Test, AGradeSixPupilsFirstHalfOpensItAndADivisorsAnswerIsStored) {
    const QByteArray otherPupil = recordBytes(1);
    logInToTestWindow(
        env, 6, 3, 1, QStringLiteral("6543"), QStringLiteral("Command6"), [&](SkillTestWindow* w) {
            EXPECT_EQ(w->objectName(), QStringLiteral("Form26"));
            EXPECT_EQ(w->windowTitle(), QStringLiteral("صف خامس"));
            EXPECT_EQ(w->classFileNumber(), 63);
            EXPECT_EQ(w->recordNumber(), 2);
            auto* co = w->findChild<QComboBox*>(QStringLiteral("Co"));
            ASSERT_EQ(co->count(), 6);
            // Entries are the skill texts left-justified to 100 characters.
            EXPECT_EQ(co->itemText(3), QStringLiteral("مهارة سادس 4").leftJustified(100));
            EXPECT_NE(w->findChild<QPushButton*>(QStringLiteral("Command13")), nullptr);

            chooseEntry(co, 3);
            EXPECT_EQ(field(kMarker), 4) << "the in-test marker is written at once";
            QWidget* f8 = w->findChild<QWidget*>(QStringLiteral("F8"));
            ASSERT_TRUE(f8 && f8->isVisible());
            const QStringList divisors = divisorsShown(f8);
            // A box left empty is refused and nothing is recorded.
            const QByteArray untouched = recordBytes();
            // Box 0 stays empty, so the answer is refused before anything is written.
            for (int i = 1; i < divisors.size(); ++i) typeInto(f8, named("Tf", i), divisors[i]);
            press(f8, "Command8");
            EXPECT_EQ(env.fake.messages.last(), QStringLiteral("لاتترك سؤال"));
            EXPECT_EQ(recordBytes(), untouched);
            // A wrong answer: every divisor but the number itself, which is replaced by 0.
            for (int i = 0; i < divisors.size(); ++i)
                typeInto(f8, named("Tf", i), i == 0 ? QStringLiteral("0") : divisors[i]);
            for (int i = 0; i < 5; ++i) w->tick();
            // Starting from the current bytes means any byte changed outside the fields put below
            // makes the comparison fail.
            QByteArray expected = recordBytes();
            press(f8, "Command8");
            EXPECT_EQ(env.fake.messages.last(), kWrong);
            const auto put = [&expected](int offset, qint16 value) {
                // Record fields are 16-bit little-endian.
                qToLittleEndian<qint16>(value, expected.data() + offset);
            };
            put(statOffset(3, 1), 1);
            put(statOffset(3, 2), 5);
            // The three date fields of skill 3 are set by the wrong answer. They are not put again
            // for the right one, so that answer must leave them as they are.
            put(dateOffset(0, 3), 14);
            put(dateOffset(1, 3), 3);
            put(dateOffset(2, 3), 1438);
            EXPECT_EQ(recordBytes(), expected) << "only skill index 3 changed";

            // The right answer, the divisors from the largest down, scattered over the boxes.
            for (int i = 0; i < divisors.size(); ++i)
                typeInto(f8, named("Tf", i), divisors[divisors.size() - 1 - i]);
            for (int i = 0; i < 4; ++i) w->tick();
            press(f8, "Command8");
            EXPECT_EQ(env.fake.messages.last(), kRight);
            // Stat 0 counts right answers and stat 1 wrong ones; the expected bytes keep the
            // earlier wrong count of 1.
            put(statOffset(3, 0), 1);
            put(statOffset(3, 2), 9);
            EXPECT_EQ(recordBytes(), expected)
                << "one right answer, the seconds since the question";
            EXPECT_EQ(labelText(w, QStringLiteral("ls")), QStringLiteral("1"));
            EXPECT_EQ(labelText(w, QStringLiteral("lk")), QStringLiteral("1"));
            // A right answer empties every divisor box, up to DivisorsFrame::kBoxes.
            for (int i = 0; i < DivisorsFrame::kBoxes; ++i)
                EXPECT_TRUE(f8->findChild<QLineEdit*>(named("Tf", i))->text().isEmpty());

            // Past the four kinds: the marker, the counts, no question.
            chooseEntry(co, 4);
            EXPECT_EQ(field(kMarker), 5);
            // Position 4 lies beyond the four kinds: the marker is still written, but every
            // QuestionFrame stays hidden.
            for (auto* frame : w->findChildren<QuestionFrame*>()) EXPECT_TRUE(frame->isHidden());

            // Command10 resets the marker to 0 and ends the session once, as counted by the fake
            // platform.
            w->findChild<QPushButton*>(QStringLiteral("Command10"))->click();
            EXPECT_EQ(field(kMarker), 0);
            EXPECT_EQ(env.fake.endCount, 1);
        });
    EXPECT_EQ(recordBytes(1), otherPupil);
}

TEST_F(Form26Test, OpensTheGradeSixProgressWindows) {
    logInToTestWindow(env, 6, 3, 1, QStringLiteral("6543"), QStringLiteral("Command6"),
                      [&](SkillTestWindow* w) {
                          w->findChild<QPushButton*>(QStringLiteral("Command11"))->click();
                          w->findChild<QPushButton*>(QStringLiteral("Command13"))->click();
                      });
    // Form26 comes first because the log-in itself opened it as a modal window; the two clicks add
    // Form27 and Form28.
    EXPECT_EQ(env.fake.modalWindows,
              (QStringList{QStringLiteral("Form26"), QStringLiteral("Form27"),
                           QStringLiteral("Form28")}));
}

// Each of the four positions asks its kind in its frame; an answer worked out from what the
// frame shows is right and recorded at the skill index of the position, a changed one wrong.
class Form26Kinds : public Form26Test {
protected:
    void SetUp() override {
        Form26Test::SetUp();
        // Built directly, without the log-in path; handOver supplies the name, grade, class and
        // padded record number 2.
        window = std::make_unique<SkillTestWindow>(form26Config());
        handOver(window.get(), QStringLiteral("منى خالد"), QStringLiteral("6"), QStringLiteral("3"),
                 paddedRecordNumber(2));
        skills = window->findChild<QComboBox*>(QStringLiteral("Co"));
    }
    PupilRecord record() const { return env.data->readPupil(63, 2).value(); }

    std::unique_ptr<SkillTestWindow> window;
    QComboBox* skills = nullptr;
};

TEST_F(Form26Kinds, EachPositionAsksItsKindFromWhatItShows) {
    ScriptedRandom scripted;
    setRandom(&scripted);
    // Eleven-digit numbers from r = 0.25: floor(0.25 * 990,000,000,000 + 10,000,000,000).
    const qint64 longNumber = 257'500'000'000;

    struct Row {
        int position;
        const char* frame;
        const char* box;
        const char* button;
        // The draws one question of the kind consumes, queued once for the first question and once
        // more for the question after the right answer.
        std::function<void()> draws;
        // Derives the right answer from the frame's labels. For the divisors frame it instead
        // fills the Tf boxes itself and returns an empty string.
        std::function<QString(QWidget*)> answer;
    };
    const Row rows[] = {
        {0, "f3", "Te4", "Command4",
         [&] {
             // drawFor(6, 7, 1) = 5.5 / 7, and floor(5.5 + 1) = 6. drawFor(3, 3, 2) = 0.5, and
             // floor(1.5 + 2) = 3. That asks for 6^3 = 216.
             scripted.queue({drawFor(6, 7, 1), drawFor(3, 3, 2)});
         },
         [](QWidget* f) {
             EXPECT_EQ(labelText(f, QStringLiteral("a_4")), QStringLiteral("ستة  اس ثلاثة "));
             EXPECT_EQ(labelText(f, QStringLiteral("Label12")), QStringLiteral("احسب ناتج القوى"));
             return QString::number(powerNamedBy(labelText(f, QStringLiteral("a_4"))));
         }},
        {1, "F4", "Te5", "Command1", [&] { scripted.queue(0.25); },
         [&](QWidget* f) {
             EXPECT_EQ(labelText(f, QStringLiteral("a_5")),
                       IntegerToArabicWords(longNumber) + QLatin1Char(' '));
             EXPECT_EQ(labelText(f, QStringLiteral("Label13")),
                       QStringLiteral("بعد قراءة العدد المكتوب اكتبه رقما"));
             return QString::number(longNumber);
         }},
        {2, "F14", "tte6", "Command18",
         [&] {
             // drawFor(11, 10, 2) = 0.95, and floor(9.5 + 2) = 11. Then twelve digit draws cycle 1
             // to 9 and again 1 to 3.
             scripted.queue(drawFor(11, 10, 2));
             for (int i = 0; i < 12; ++i) scripted.queue(drawFor(1 + i % 9, 9, 1));
         },
         [](QWidget* f) {
             EXPECT_EQ(labelText(f, QStringLiteral("Label51")),
                       QStringLiteral("اكتب مايدل عليه الرقم الملون  في العدد الاسفل"));
             return QString::number(colouredDigitValue(f, "aa6", 12));
         }},
        {3, "F8", nullptr, "Command8", [&] { scripted.queue(drawFor(84, 100, 20)); },
         [](QWidget* f) {
             const QStringList divisors = divisorsShown(f);
             EXPECT_EQ(divisors.size(), 12);
             for (int i = 0; i < divisors.size(); ++i)
                 typeInto(f, named("Tf", i), divisors[(i + 5) % divisors.size()]);
             return QString();
         }},
    };
    for (const Row& row : rows) {
        row.draws();
        chooseEntry(skills, row.position);
        QuestionFrame* frame = window->questionFrame(row.position);
        ASSERT_TRUE(frame && !frame->isHidden()) << row.position;
        EXPECT_EQ(frame->objectName(), QLatin1String(row.frame));
        const QString right = row.answer(frame);
        if (row.box) {
            // A trailing digit makes the answer wrong, e.g. 216 becomes "2161".
            typeInto(frame, QLatin1String(row.box), right + QLatin1Char('1'));
        } else {
            // Refills all the boxes in rotated order, then spoils box 0.
            row.answer(frame);
            typeInto(frame, QStringLiteral("Tf_0"), QStringLiteral("5"));  // 5 does not divide 84
        }
        press(frame, row.button);
        EXPECT_EQ(env.fake.messages.last(), kWrong) << row.position;
        if (row.box) {
            typeInto(frame, QLatin1String(row.box), right);
        } else {
            row.answer(frame);
        }
        // The wrong answer draws nothing, since remaining() is 0 at the end. A right answer asks a
        // new question, so its draws are queued just before it.
        row.draws();  // the next question, after the right answer
        press(frame, row.button);
        EXPECT_EQ(env.fake.messages.last(), kRight) << row.position;
        // Each position keeps its own counts, so every row finds exactly one right and one wrong
        // answer.
        EXPECT_EQ(record().stat(row.position, Stat::Right), 1) << row.position;
        EXPECT_EQ(record().stat(row.position, Stat::Wrong), 1) << row.position;
        EXPECT_EQ(scripted.remaining(), 0u) << row.position;
    }
    setRandom(&env.random);
}

TEST_F(Form26Kinds, EveryFrameIsLaidOutInTheQuestionArea) {
    window->show();
    // The four positions and the frames expectFrameLaidOut must find placed in the question area
    // for each.
    const std::pair<int, const char*> kinds[] = {{0, "f3"}, {1, "F4"}, {2, "F14"}, {3, "F8"}};
    for (auto [position, name] : kinds) {
        chooseEntry(skills, position);
        expectFrameLaidOut(*window, position, QLatin1String(name));
    }
    window->hide();
}

}  // namespace

// A twelve-digit answer above 5.5·10^11 is judged digit for digit: a double cannot tell
// N.00005 from N there, the pupil's text can. Zeros after the point change no number.
TEST_F(Form26Kinds, TwelveDigitAnswersAreJudgedDigitForDigit) {
    ScriptedRandom scripted;
    setRandom(&scripted);
    struct Kind {
        int position;
        const char* box;
        const char* button;
        std::function<void()> draws;
        std::function<QString(QWidget*)> shown;  // the answer, from what the frame shows
    };
    const Kind kinds[] = {
        // The largest draw, r = 1 - 2^-24: floor(r × 990,000,000,000 + 10,000,000,000),
        // in words.
        {1, "Te5", "Command1", [&] { scripted.queue(1.0 - 1.0 / (1 << 24)); },
         [](QWidget* f) {
             // r × 990,000,000,000 = 990,000,000,000 − 59,008.6. Adding 10,000,000,000 gives
             // 999,999,940,991.4, which floors to this number.
             const qint64 n = 999'999'940'991;
             EXPECT_EQ(labelText(f, QStringLiteral("a_5")),
                       IntegerToArabicWords(n) + QLatin1Char(' '));
             return QString::number(n);
         }},
        // A green 9 in the hundred billions.
        {2, "tte6", "Command18",
         [&] {
             scripted.queue(drawFor(11, 10, 2));
             for (int i = 0; i < 12; ++i) scripted.queue(drawFor(i == 11 ? 9 : 1 + i % 9, 9, 1));
         },
         [](QWidget* f) { return QString::number(colouredDigitValue(f, "aa6", 12)); }},
    };
    const auto arabicIndic = [](QString text) {
        for (QChar& ch : text)
            if (ch.isDigit()) ch = QChar(0x0660 + ch.digitValue());
        return text;
    };
    struct Typed {
        const char* name;
        std::function<QString(const QString&)> text;
        bool right;
    };
    const Typed answers[] = {
        {"a hair above", [](const QString& n) { return n + QStringLiteral(".00005"); }, false},
        {"a half above", [](const QString& n) { return n + QStringLiteral(".5"); }, false},
        {"the number", [](const QString& n) { return n; }, true},
        {"with a zero after the point", [](const QString& n) { return n + QStringLiteral(".0"); },
         true},
        {"Arabic-Indic digits with blanks at the ends",
         [&](const QString& n) { return QStringLiteral("  ") + arabicIndic(n) + QLatin1Char(' '); },
         true},
        {"one more in the last digit",
         [](const QString& n) { return QString::number(n.toLongLong() + 1); }, false},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.position);
        kind.draws();
        chooseEntry(skills, kind.position);
        QuestionFrame* frame = window->questionFrame(kind.position);
        ASSERT_TRUE(frame);
        int right = 0, wrong = 0;
        for (const Typed& typed : answers) {
            SCOPED_TRACE(typed.name);
            // Re-read every time, because a right answer asks a new question; the redrawn question
            // is the same one because the same draws are queued.
            const QString number = kind.shown(frame);
            ASSERT_GT(number.toLongLong(), 550'000'000'000);
            typeInto(frame, QLatin1String(kind.box), typed.text(number));
            if (typed.right) kind.draws();  // the same question again
            press(frame, kind.button);
            EXPECT_EQ(env.fake.messages.last(), typed.right ? kRight : kWrong);
            (typed.right ? right : wrong) += 1;
            EXPECT_EQ(field(statOffset(kind.position, 0)), right);
            EXPECT_EQ(field(statOffset(kind.position, 1)), wrong);
        }
        EXPECT_EQ(scripted.remaining(), 0u);
    }
    setRandom(&env.random);
}

namespace {

// The controls a frame holds, in the order they were made: class, name, text and place.
QStringList controlsOf(const QWidget* frame) {
    QStringList controls;
    // findChildren searches recursively, so nested controls are included. Each line reads like
    // `QLabel a_0 "text" 10,20 30x40`.
    for (const QWidget* w : frame->findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
        if (const auto* box = qobject_cast<const QGroupBox*>(w)) text = box->title();
        const QRect g = w->geometry();
        controls << QStringLiteral("%1 %2 \"%3\" %4,%5 %6x%7")
                        .arg(QLatin1String(w->metaObject()->className()), w->objectName(), text)
                        .arg(g.x())
                        .arg(g.y())
                        .arg(g.width())
                        .arg(g.height());
    }
    return controls;
}

// The frames the window carries and never shows: each with the grade-5 window's position of
// the same frame (-1: the grade-5 window has none), its answer button and a few of the
// controls it holds.
struct CarriedFrame {
    const char* name;
    int form9Position;
    const char* button;
    std::vector<const char*> controls;
};
// Twelve frames. Only Frame1 has no grade-five counterpart, and the four entries with empty lists
// are checked by their button alone.
const CarriedFrame kCarriedFrames[] = {
    {"f1", 4, "Command2", {"a_0", "a_1", "Te1"}},
    {"f2", 5, "Command3", {"a_3", "a_2", "te2", "te3"}},
    {"F5", 1, "Command5", {"Label14", "ss_0", "o_2", "ll_2"}},
    {"f6", 3, "Command6", {"Label15", "ak_0", "Te6"}},
    {"F7", 6, "Command7", {"aj_0", "aj_4", "te7_0", "te7_3", "Line2"}},
    {"f9", 8, "Command12", {"af9_0", "af9_5", "Te9_0", "Te9_3", "Label41"}},
    {"f10", 9, "cv", {"cv1", "cv2", "Pic_0", "od_0"}},
    {"F11", 10, "Command15", {}},
    {"F12", 11, "Command16", {}},
    {"f13", 12, "Command17", {}},
    {"f15", 14, "Command19", {}},
    {"Frame1", -1, "Command14", {"La_0", "La_4", "pp_0", "pp_4", "s1", "k1"}},
};

}  // namespace

TEST_F(Form26Kinds, CarriesTheGradeFiveFramesHiddenThroughEveryPosition) {
    // The grade-five window, built to compare each carried frame control for control.
    SkillTestWindow form9(form9Config());
    for (const CarriedFrame& carried : kCarriedFrames) {
        SCOPED_TRACE(carried.name);
        auto* frame = window->findChild<QuestionFrame*>(QLatin1String(carried.name),
                                                        Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(frame);
        EXPECT_TRUE(frame->isHidden());
        auto* button = frame->findChild<QPushButton*>(QLatin1String(carried.button));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->text(), QStringLiteral("اعتمد الاجابه"));
        for (const char* control : carried.controls)
            EXPECT_TRUE(frame->findChild<QWidget*>(QLatin1String(control))) << control;
        if (carried.form9Position >= 0) {
            const QuestionFrame* counterpart = form9.questionFrame(carried.form9Position);
            ASSERT_TRUE(counterpart);
            EXPECT_EQ(counterpart->objectName(), QLatin1String(carried.name));
            // Equal lists mean the same controls, with the same classes, names, texts and
            // geometry, in the same order.
            EXPECT_EQ(controlsOf(frame), controlsOf(counterpart));
        }
    }
    // The statements about perpendicular lines, each with its key: right ("1") or wrong ("2").
    const QStringList statements = texts(
        {"المستقيمان متعامدان", "الحائط عمودي على الارض", "عند رسم مستقيمان متعامدان نستخدم المثلث",
         "المستقيمان متعامدان", "المستقيمان المتعامدان تكون بينهما زاويه حاده"});
    const QStringList keys = {"2", "1", "1", "1", "2"};
    auto* frame1 =
        window->findChild<QWidget*>(QStringLiteral("Frame1"), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(frame1);
    for (int i = 0; i < 5; ++i) {
        const auto* statement = frame1->findChild<QLabel*>(named("La", i));
        ASSERT_TRUE(statement);
        EXPECT_EQ(statement->text(), statements[i]);
        // Each statement's key is held in its label's kTagProperty.
        EXPECT_EQ(statement->property(kTagProperty).toString(), keys[i]);
    }

    // Exactly the frames of the four positions and the twelve carried ones.
    QStringList frames;
    for (const QuestionFrame* frame :
         window->findChildren<QuestionFrame*>(Qt::FindDirectChildrenOnly))
        frames << frame->objectName();
    frames.sort();
    // Sixteen frames in all; sorting both lists makes the comparison independent of creation
    // order.
    QStringList expected = {"f3", "F4", "F14", "F8"};
    for (const CarriedFrame& carried : kCarriedFrames) expected << QLatin1String(carried.name);
    expected.sort();
    EXPECT_EQ(frames, expected);
    // These names are absent, so no frame or button beyond the listed ones is built.
    for (const char* absent : {"f16", "f17", "Command20", "Command21"})
        EXPECT_FALSE(window->findChild<QWidget*>(QLatin1String(absent))) << absent;

    // Every skill pick hides them, even one that had been shown.
    for (int position = 0; position < skills->count(); ++position) {
        SCOPED_TRACE(position);
        // Each carried frame is shown first, so a hidden frame afterwards can only be due to the
        // pick.
        for (const CarriedFrame& carried : kCarriedFrames)
            window->findChild<QWidget*>(QLatin1String(carried.name), Qt::FindDirectChildrenOnly)
                ->show();
        chooseEntry(skills, position);
        for (const CarriedFrame& carried : kCarriedFrames)
            EXPECT_TRUE(
                window->findChild<QWidget*>(QLatin1String(carried.name), Qt::FindDirectChildrenOnly)
                    ->isHidden())
                << carried.name;
    }

    // Frame1's button does nothing: no message, nothing recorded.
    const QByteArray before = recordBytes();
    // The message count is taken before the click, so any message the button raised would show up
    // as a larger size.
    const qsizetype messages = env.fake.messages.size();
    frame1->findChild<QPushButton*>(QStringLiteral("Command14"))->click();
    EXPECT_EQ(env.fake.messages.size(), messages);
    EXPECT_EQ(recordBytes(), before);
}
