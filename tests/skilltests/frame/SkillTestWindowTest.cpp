/*
 * Drives SkillTestWindow as a pupil would, with messages, input boxes and modal windows going to
 * env.fake and the class file sf52.mdb written by the test data set. Choosing a skill writes the
 * pupil's marker and shows that kind's frame with a new question. The answer button judges it,
 * writes right, wrong, seconds and date to the record, shows the verdict and, after a right
 * answer, makes a new question. Seconds advance only through tick(), since open() stops the timer.
 * Injected file faults and a file trace check that a failed read, write or sync leaves the record,
 * the counters and the question unchanged.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "data/Cp1256.h"
#include "data/TextUtil.h"
#include "skilltests/frame/SkillTestWindow.h"
#include "support/FaultInjection.h"
#include "support/PupilRecordLayout.h"
#include "support/TestData.h"
#include "ui/Widgets.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// A kind whose verdict the test sets, counting the questions it is asked to make.
class ScriptedKind : public QuestionFrame {
public:
    // Adds the answer button "CommandX" that the tests click.
    explicit ScriptedKind(QWidget* parent) : QuestionFrame(kFrameCaption, parent) {
        button = addAnswerButton(QStringLiteral("CommandX"), 0, 0);
    }
    // Counts questions and keeps the pool place it was handed, so a test can see what the window
    // did to shuffleIndex before calling generate.
    void generate(QuestionContext& context) override {
        ++generated;
        placeSeen = context.pool.shuffleIndex;
    }
    Verdict judge(QuestionContext&) override { return verdict; }
    // When false, the question is kept after a right answer and generate is not called again.
    bool newQuestionAfterRight() const override { return renew; }

    QPushButton* button;
    int generated = 0;
    int placeSeen = -1;
    Verdict verdict = Verdict::Right;
    bool renew = true;
};

// A kind with answer controls of every sort a kind builds: two boxes judged in order (the
// second with the starting answer "1", as a denominator box has), a read-only box, a box its
// question hides, auto-exclusive options, options of an exclusive group, and a check box. Its
// verdict is right whatever is typed; it counts how often it was asked to judge.
class BoxesKind : public QuestionFrame {
public:
    // Only box_0 and box_1 are boxes the pupil must fill. setStartingAnswer makes "1" the text
    // box_1 returns to on a new question. The read-only box and the hidden box stay empty unless a
    // test sets them, and an empty one of them never refuses an answer.
    explicit BoxesKind(QWidget* parent) : QuestionFrame(kFrameCaption, parent) {
        first = makeTextBox(this, QStringLiteral("box_0"), 0, 600, 900, 495);
        second = makeTextBox(this, QStringLiteral("box_1"), 0, 1200, 900, 495);
        setStartingAnswer(second, QStringLiteral("1"));
        shownOnly = makeTextBox(this, QStringLiteral("shown"), 0, 1800, 900, 495);
        shownOnly->setReadOnly(true);
        hiddenBox = makeTextBox(this, QStringLiteral("hidden"), 0, 2400, 900, 495);
        hiddenBox->hide();
        for (int i = 0; i < 2; ++i) {
            options[i] = new QRadioButton(this);
            grouped[i] = new QRadioButton(this);
        }
        auto* group = new QButtonGroup(this);
        for (QRadioButton* option : grouped) group->addButton(option);
        tick = new QCheckBox(this);
        button = addAnswerButton(QStringLiteral("CommandB"), 0, 0);
    }
    void generate(QuestionContext&) override { ++generated; }
    // Every judged answer is Wrong, so a kWrong message shows that the answer got past the
    // empty-box check.
    Verdict judge(QuestionContext&) override {
        ++judged;
        return Verdict::Wrong;
    }

    QLineEdit* first;
    QLineEdit* second;
    QLineEdit* shownOnly;
    QLineEdit* hiddenBox;
    QRadioButton* options[2];
    QRadioButton* grouped[2];
    QCheckBox* tick;
    QPushButton* button;
    int generated = 0;
    int judged = 0;
};

const QString kWrongPassword = QStringLiteral("كلمة السر غير صحيحة");
const QString kUnanswered = QStringLiteral("لاتترك سؤال");
const QString kBlankPassword = QStringLiteral("كلمة السر الجديدة فارغة، ولم تتغير كلمة السر");

// kinds has no entry at position 1, so list entry 1 opens no frame. skillBase offsets both the
// list and the recorded skill, and master decides whether the master code opens the password
// change.
SkillTestConfig testConfig(int skillBase = 0, bool master = false) {
    SkillTestConfig c;
    c.name = QStringLiteral("Form9");
    c.caption = QStringLiteral("صف خامس");
    c.catalogGrade = 5;
    c.skillBase = skillBase;
    c.resultsButton = QStringLiteral("Command13");
    c.resultsCaption = QStringLiteral("نتيجة النصف الاول");
    c.levelWindow = QStringLiteral("Form14");
    c.masteryWindow = QStringLiteral("Form17");
    c.acceptsMasterCode = master;
    c.kinds = {kind<ScriptedKind>, {}, kind<ScriptedKind>};
    return c;
}

class SkillTestWindowTest : public ::testing::Test {
protected:
    // Forty-five skill names and two pupils are set up. The second pupil, with password 2468, is
    // the record open() hands to each window and pupil() reads back.
    void SetUp() override {
        env.addSkills(5, numberedTexts(QStringLiteral("مهارة %1"), 45));
        env.addPupils(5, 2,
                      {TestEnvironment::pupil({QStringLiteral("سعد")}, QStringLiteral("1111")),
                       TestEnvironment::pupil({QStringLiteral("علي"), QStringLiteral("احمد")},
                                              QStringLiteral("2468"))});
    }

    // Stopping timer "t" means seconds move only when a test calls tick(), which makes the stored
    // seconds exact.
    std::unique_ptr<SkillTestWindow> open(const SkillTestConfig& config = testConfig()) {
        auto w = std::make_unique<SkillTestWindow>(config);
        w->findChild<QTimer*>(QStringLiteral("t"))->stop();
        handOver(w.get(), QStringLiteral("علي احمد"), QStringLiteral("5"), QStringLiteral("2"),
                 paddedRecordNumber(2));
        return w;
    }
    // value() throws when the record can't be read, so a read failure here ends the test.
    PupilRecord pupil() const { return env.data->readPupil(52, 2).value(); }
    // Writes straight to the data set, not through the window, to give a skill its starting
    // counts.
    void setCounts(int k, int right, int wrong) {
        PupilRecord r = pupil();
        r.setStat(k, Stat::Right, right);
        r.setStat(k, Stat::Wrong, wrong);
        env.data->writePupil(52, 2, r);
    }
    static QComboBox* skills(SkillTestWindow* w) {
        return w->findChild<QComboBox*>(QStringLiteral("Co"));
    }
    static ScriptedKind* kindAt(SkillTestWindow* w, int p) {
        return static_cast<ScriptedKind*>(w->questionFrame(p));
    }

    TestEnvironment env;
};

TEST_F(SkillTestWindowTest, OpensWithTheSkillListAndNothingChosen) {
    auto w = open();
    EXPECT_EQ(w->objectName(), QStringLiteral("Form9"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("صف خامس"));
    QComboBox* co = skills(w.get());
    // Index 40 of the record is the in-test marker: the list ends at skill 40.
    ASSERT_EQ(co->count(), 40);
    EXPECT_EQ(co->itemText(0).trimmed(), QStringLiteral("مهارة 1"));
    EXPECT_EQ(co->itemText(0).size(), 100) << "listed as stored, blank-padded";
    // No skill is chosen on opening, so no frame is shown.
    EXPECT_EQ(co->currentIndex(), -1);
    EXPECT_EQ(labelText(w.get(), QStringLiteral("ls")), QStringLiteral("0"));
    EXPECT_EQ(labelText(w.get(), QStringLiteral("lk")), QStringLiteral("0"));
    // 2016-12-14 is 1438/03/14 in the Hijri calendar.
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("td"))->text(), QStringLiteral("14"));
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("tm"))->text(), QStringLiteral("3"));
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("ty"))->text(), QStringLiteral("1438"));
    for (auto* frame : w->findChildren<QuestionFrame*>()) EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("Command13"))->text(),
              QStringLiteral("نتيجة النصف الاول"));
    EXPECT_TRUE(w->findChild<QTimer*>(QStringLiteral("t")) != nullptr);
}

// With skillBase 18, list entry i stands for record 19 + i. Entry 0 sets the marker to 19 and its
// right answer lands at stat index 18. Only records 19 to 40 are listed, 22 in all.
TEST_F(SkillTestWindowTest, SkillBaseShiftsTheListAndTheRecordedIndex) {
    auto w = open(testConfig(18));
    QComboBox* co = skills(w.get());
    ASSERT_EQ(co->count(), 22);  // records 19 to 40
    EXPECT_EQ(co->itemText(0).trimmed(), QStringLiteral("مهارة 19"));
    chooseEntry(co, 0);
    EXPECT_EQ(pupil().currentSkill(), 19);
    w->findChild<QPushButton*>(QStringLiteral("CommandX"))->click();
    EXPECT_EQ(pupil().stat(18, Stat::Right), 1);
}

// Choosing entry 2 writes marker 3 and shows the counts stored at index 2 in ls and lk. It also
// restarts the seconds counter, which stood at 5 after the ticks.
TEST_F(SkillTestWindowTest, ChoosingASkillMarksThePupilInTheTest) {
    setCounts(2, 4, 9);

    auto w = open();
    for (int i = 0; i < 5; ++i) w->tick();
    chooseEntry(skills(w.get()), 2);
    EXPECT_EQ(pupil().currentSkill(), 3);
    EXPECT_EQ(labelText(w.get(), QStringLiteral("ls")), QStringLiteral("4"));
    EXPECT_EQ(labelText(w.get(), QStringLiteral("lk")), QStringLiteral("9"));
    EXPECT_EQ(w->elapsedSeconds(), 0);
    EXPECT_EQ(labelText(w.get(), QStringLiteral("lx")), QStringLiteral("0"))
        << "the label restarts with the counter";
    EXPECT_FALSE(kindAt(w.get(), 2)->isHidden());
    EXPECT_TRUE(kindAt(w.get(), 0)->isHidden());
    EXPECT_EQ(kindAt(w.get(), 2)->generated, 1);

    // The same skill again: a new question.
    chooseEntry(skills(w.get()), 2);
    EXPECT_EQ(kindAt(w.get(), 2)->generated, 2);

    // A position no kind serves: marker and counts, but no frame.
    chooseEntry(skills(w.get()), 1);
    EXPECT_EQ(pupil().currentSkill(), 2);
    for (auto* frame : w->findChildren<QuestionFrame*>()) EXPECT_TRUE(frame->isHidden());
    // The last entry, 39, writes marker 40, and no pick shows any message.
    chooseEntry(skills(w.get()), 39);
    EXPECT_EQ(pupil().currentSkill(), 40);
    EXPECT_TRUE(env.fake.messages.isEmpty());
}

// Before generating, the window puts shuffleIndex back to 0 when it is past 88: 88 stays 88, while
// 89 and 200 both become 0.
TEST_F(SkillTestWindowTest, ThePoolPlaceStartsAgainPast88) {
    auto w = open();
    struct Row {
        int before;
        int seen;
    };
    for (const Row row : {Row{88, 88}, Row{89, 0}, Row{200, 0}, Row{0, 0}}) {
        w->shuffled().shuffleIndex = row.before;
        chooseEntry(skills(w.get()), 0);
        EXPECT_EQ(kindAt(w.get(), 0)->placeSeen, row.seen) << row.before;
    }
}

// Forty ticks before the wrong answer give 40 seconds, and the stored date is the one in td, tm
// and ty. The wrong answer does not restart the counter, so thirty more ticks make the right
// answer's seconds 70.
TEST_F(SkillTestWindowTest, RightAndWrongAnswersAreRecorded) {
    auto w = open();
    chooseEntry(skills(w.get()), 0);
    ScriptedKind* k = kindAt(w.get(), 0);
    for (int i = 0; i < 40; ++i) w->tick();

    // The record is written before the message shows; the new question comes after it.
    int generatedAtMessage = -1;
    PupilRecord atMessage;
    // Runs when a message shows, capturing the record and the question count at that moment.
    env.fake.onMessage = [&](const QString&) {
        generatedAtMessage = k->generated;
        atMessage = pupil();
    };
    k->verdict = Verdict::Wrong;
    k->button->click();
    EXPECT_EQ(env.fake.messages.last(), kWrong);
    EXPECT_EQ(atMessage.stat(0, Stat::Wrong), 1);
    EXPECT_EQ(atMessage.stat(0, Stat::Seconds), 40);
    EXPECT_EQ(atMessage.answerDay(0), 14);
    EXPECT_EQ(atMessage.answerMonth(0), 3);
    EXPECT_EQ(atMessage.answerYear(0), 1438);
    EXPECT_EQ(k->generated, 1) << "a wrong answer leaves the question";
    EXPECT_EQ(labelText(w.get(), QStringLiteral("lk")), QStringLiteral("1"));

    for (int i = 0; i < 30; ++i) w->tick();
    k->verdict = Verdict::Right;
    k->button->click();
    EXPECT_EQ(env.fake.messages.last(), kRight);
    EXPECT_EQ(generatedAtMessage, 1);
    EXPECT_EQ(atMessage.stat(0, Stat::Right), 1);
    EXPECT_EQ(atMessage.stat(0, Stat::Seconds), 70) << "seconds since the question appeared";
    EXPECT_EQ(k->generated, 2);
    EXPECT_EQ(w->elapsedSeconds(), 0);
    EXPECT_EQ(labelText(w.get(), QStringLiteral("ls")), QStringLiteral("1"));
    EXPECT_EQ(labelText(w.get(), QStringLiteral("lk")), QStringLiteral("1"));
    // A right answer keeps the marker on skill 1.
    EXPECT_EQ(pupil().currentSkill(), 1);

    // A kind that keeps its question after a right answer. Answered before the counter's
    // next tick, it stores the seconds of the new question, not those of the last one.
    k->renew = false;
    k->button->click();
    EXPECT_EQ(k->generated, 2);
    EXPECT_EQ(pupil().stat(0, Stat::Right), 2);
    // The right answer above restarted the counter, and no tick has come since, so this answer
    // stores 0 seconds.
    EXPECT_EQ(pupil().stat(0, Stat::Seconds), 0);

    // A refused answer records nothing.
    k->verdict = Verdict::Refused;
    const int shown = env.fake.messages.size();
    k->button->click();
    EXPECT_EQ(env.fake.messages.size(), shown);
    EXPECT_EQ(pupil().stat(0, Stat::Right), 2);
    EXPECT_EQ(pupil().stat(0, Stat::Wrong), 1);
}

// Two ways lead to a new question: choosing the skill again and recording a right answer. Each
// must empty box_0, put box_1 back to "1", uncheck every option and the check box, and show 0
// seconds in lx. The read-only box keeps its text.
TEST_F(SkillTestWindowTest, ANewQuestionStartsEmptyWithItsSecondsAtZero) {
    SkillTestConfig config = testConfig();
    config.kinds = {kind<BoxesKind>};
    auto w = open(config);
    chooseEntry(skills(w.get()), 0);
    auto* k = static_cast<BoxesKind*>(w->questionFrame(0));
    ASSERT_EQ(k->generated, 1);
    EXPECT_EQ(k->second->text(), QStringLiteral("1"));

    // The pupil answers the question, wrongly, and the counter runs on.
    typeInto(k, QStringLiteral("box_0"), QStringLiteral("12"));
    typeInto(k, QStringLiteral("box_1"), QStringLiteral("7"));
    k->shownOnly->setText(QStringLiteral("shown"));
    k->options[1]->click();
    k->grouped[0]->click();
    k->tick->click();
    // Nine ticks, then a wrong answer: the question stays, with everything that was typed or
    // clicked.
    for (int i = 0; i < 9; ++i) w->tick();
    k->button->click();
    ASSERT_EQ(env.fake.messages.last(), kWrong);

    struct Row {
        const char* name;
        std::function<void()> newQuestion;
    };
    const Row rows[] = {{"the skill chosen again", [&] { chooseEntry(skills(w.get()), 0); }},
                        {"a right answer", [&] {
                             k->first->setText(QStringLiteral("3"));
                             w->recordAnswer(true);
                         }}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        typeInto(k, QStringLiteral("box_0"), QStringLiteral("12"));
        k->options[1]->click();
        k->grouped[0]->click();
        // The check box toggles on each click, so it is clicked only when the last pass left it
        // unchecked.
        if (!k->tick->isChecked()) k->tick->click();
        for (int i = 0; i < 4; ++i) w->tick();
        const int generated = k->generated;
        row.newQuestion();
        EXPECT_EQ(k->generated, generated + 1);
        EXPECT_EQ(k->first->text(), QString());
        EXPECT_EQ(k->second->text(), QStringLiteral("1")) << "back to its starting answer";
        EXPECT_EQ(k->shownOnly->text(), QStringLiteral("shown")) << "no answer box";
        for (QAbstractButton* choice :
             {static_cast<QAbstractButton*>(k->options[0]),
              static_cast<QAbstractButton*>(k->options[1]),
              static_cast<QAbstractButton*>(k->grouped[0]),
              static_cast<QAbstractButton*>(k->grouped[1]), static_cast<QAbstractButton*>(k->tick)})
            EXPECT_FALSE(choice->isChecked());
        EXPECT_EQ(labelText(w.get(), QStringLiteral("lx")), QStringLiteral("0"));
    }
    // The options still choose one at a time after being cleared.
    k->options[0]->click();
    // Clicking a second option must uncheck the first, in both the auto-exclusive pair and the
    // group, after the clearing unchecked them.
    k->options[1]->click();
    EXPECT_FALSE(k->options[0]->isChecked());
    k->grouped[0]->click();
    k->grouped[1]->click();
    EXPECT_FALSE(k->grouped[0]->isChecked());

    // Answered before the next tick, the new question stores its own seconds.
    typeInto(k, QStringLiteral("box_0"), QStringLiteral("5"));
    // No tick has come since the right answer that made this question, so the stored seconds are
    // 0.
    k->button->click();
    EXPECT_EQ(pupil().stat(0, Stat::Seconds), 0);
}

// Each answer box is read in order before judging. Its text must start with a number, where
// blanks, a sign, a point and Arabic-Indic digits are allowed and trailing letters are ignored.
// The first box that fails gets the focus and kUnanswered, judge is not called, and the record is
// untouched. The empty read-only and hidden boxes do not cause a refusal.
TEST_F(SkillTestWindowTest, AnAnswerWithAnEmptyBoxIsRefusedAndNothingRecorded) {
    SkillTestConfig config = testConfig();
    config.kinds = {kind<BoxesKind>};
    struct Row {
        const char* name;
        QString first;
        QString second;
        const char* refusedAt;  // the box given the focus; null when the answer is judged
    };
    const Row rows[] = {
        {"nothing typed", QString(), QStringLiteral("1"), "box_0"},
        {"blanks only", QStringLiteral("   "), QStringLiteral("1"), "box_0"},
        {"letters", QStringLiteral("abc"), QStringLiteral("4"), "box_0"},
        {"a sign alone", QStringLiteral("-"), QStringLiteral("4"), "box_0"},
        {"a point alone", QStringLiteral("."), QStringLiteral("4"), "box_0"},
        {"number after letters", QStringLiteral("x5"), QStringLiteral("4"), "box_0"},
        {"second box emptied", QStringLiteral("0"), QString(), "box_1"},
        {"both empty", QString(), QString(), "box_0"},
        {"zero is an answer", QStringLiteral("0"), QStringLiteral("0"), nullptr},
        {"letters after a number", QStringLiteral("3abc"), QStringLiteral("1"), nullptr},
        {"Arabic-Indic digits", QStringLiteral("٤٥"), QStringLiteral("۱"), nullptr},
        {"decimal", QStringLiteral(".5"), QStringLiteral("1"), nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        env.fake.messages.clear();
        // A fresh window for each row keeps focus and counts from carrying over between rows.
        auto w = open(config);
        chooseEntry(skills(w.get()), 0);
        auto* k = static_cast<BoxesKind*>(w->questionFrame(0));
        typeInto(k, QStringLiteral("box_0"), row.first);
        typeInto(k, QStringLiteral("box_1"), row.second);
        const PupilRecord before = pupil();
        k->button->click();
        if (row.refusedAt) {
            EXPECT_EQ(env.fake.messages, QStringList{kUnanswered});
            EXPECT_EQ(k->judged, 0);
            EXPECT_EQ(pupil(), before) << "nothing recorded";
            ASSERT_NE(w->focusWidget(), nullptr);
            EXPECT_EQ(w->focusWidget()->objectName(), QLatin1String(row.refusedAt));
        } else {
            EXPECT_EQ(env.fake.messages, QStringList{kWrong});
            EXPECT_EQ(k->judged, 1);
            EXPECT_EQ(pupil().stat(0, Stat::Wrong), before.stat(0, Stat::Wrong) + 1);
        }
    }
}

// Counts start at the 16-bit limit 32767, and 40000 ticks pass before each answer. Right, wrong
// and seconds all stay at 32767 and do not wrap.
TEST_F(SkillTestWindowTest, CountsAndSecondsHoldAt32767) {
    setCounts(0, 32767, 32767);
    auto w = open();
    chooseEntry(skills(w.get()), 0);
    for (int i = 0; i < 40000; ++i) w->tick();
    w->recordAnswer(true);
    for (int i = 0; i < 40000; ++i) w->tick();
    w->recordAnswer(false);
    EXPECT_EQ(pupil().stat(0, Stat::Right), 32767);
    EXPECT_EQ(pupil().stat(0, Stat::Wrong), 32767);
    EXPECT_EQ(pupil().stat(0, Stat::Seconds), 32767);
}

// The first box must match the stored password exactly, so a trailing blank fails. A cancelled box
// (nullopt) answers the empty text, which opens the change only when the stored password is empty.
// The second box sets the new password: cancelling keeps the old one, blanks are refused with
// kBlankPassword, and longer text is cut to 40. The master code passes only when acceptsMasterCode
// is set.
TEST_F(SkillTestWindowTest, ChangePassword) {
    struct Row {
        const char* name;
        bool master;
        std::optional<QString> first;
        std::optional<QString> second;  // asked only when the first is accepted
        bool asksSecond;
        QString message;
        QString stored;
        QString before = QStringLiteral("2468");  // the password stored at the start
    };
    const QString old = QStringLiteral("2468");
    const QString longer = QString(45, QLatin1Char('7'));
    const Row rows[] = {
        {"right password", false, old, QStringLiteral("سر"), true, {}, QStringLiteral("سر")},
        {"wrong password", false, QStringLiteral("1357"), {}, false, kWrongPassword, old},
        {"extra blank", false, old + QLatin1Char(' '), {}, false, kWrongPassword, old},
        // A cancelled box answers the empty text: the stored password unless that is empty.
        {"first box cancelled", false, std::nullopt, {}, false, kWrongPassword, old},
        {"first box cancelled, no password stored",
         false,
         std::nullopt,
         QStringLiteral("4"),
         true,
         {},
         QStringLiteral("4"),
         QString()},
        {"second box cancelled", false, old, std::nullopt, true, {}, old},
        {"empty new password", false, old, QString(), true, kBlankPassword, old},
        {"blanks only as the new password", false, old, QStringLiteral("    "), true,
         kBlankPassword, old},
        // A stored "?" (a character an older copy folded) is matched by "?" alone.
        {"question mark for a stored question mark",
         false,
         QStringLiteral("?"),
         QStringLiteral("5"),
         true,
         {},
         QStringLiteral("5"),
         QStringLiteral("?")},
        {"snowman for a stored question mark",
         false,
         QStringLiteral("☃"),
         {},
         false,
         kWrongPassword,
         QStringLiteral("?"),
         QStringLiteral("?")},
        {"cut to 40", false, old, longer, true, {}, longer.left(40)},
        {"master code refused", false, QStringLiteral("9026"), {}, false, kWrongPassword, old},
        {"master code accepted",
         true,
         QStringLiteral("9026"),
         QStringLiteral("5"),
         true,
         {},
         QStringLiteral("5")},
    };
    for (const Row& row : rows) {
        PupilRecord r = pupil();
        r.setPassword(row.before);
        env.data->writePupil(52, 2, r);
        env.fake.messages.clear();
        env.fake.prompts.clear();
        env.fake.hiddenInputs.clear();

        auto w = open(testConfig(0, row.master));
        env.fake.queueInput(row.first);
        // The second answer is queued only for rows where the second prompt is expected.
        if (row.asksSecond) env.fake.queueInput(row.second);
        w->findChild<QPushButton*>(QStringLiteral("Command9"))->click();

        QStringList prompts = {QStringLiteral("ادخل كلمة سر")};
        if (row.asksSecond) prompts.append(QStringLiteral("ادخل كلمةسر الجديدة"));
        EXPECT_EQ(env.fake.prompts, prompts) << row.name;
        // Each prompt must ask for hidden input.
        EXPECT_EQ(env.fake.hiddenInputs, std::vector<bool>(prompts.size(), true)) << row.name;
        EXPECT_EQ(env.fake.messages,
                  row.message.isEmpty() ? QStringList() : QStringList{row.message})
            << row.name;
        // The stored field is blank-padded, so it is trimmed before comparing.
        EXPECT_EQ(trimSpaces(pupil().password()), row.stored) << row.name;
    }
}

// Command10 clears the marker and ends the session, counted once in endCount. Closing the window
// clears the marker too, but endCount stays at 1.
TEST_F(SkillTestWindowTest, ExitAndCloseClearTheMarker) {
    {
        auto w = open();
        chooseEntry(skills(w.get()), 2);
        ASSERT_EQ(pupil().currentSkill(), 3);
        w->findChild<QPushButton*>(QStringLiteral("Command10"))->click();
        EXPECT_EQ(pupil().currentSkill(), 0);
        EXPECT_EQ(env.fake.endCount, 1);
    }
    {
        auto w = open();
        chooseEntry(skills(w.get()), 2);
        w->show();
        w->close();
        EXPECT_EQ(pupil().currentSkill(), 0);
        EXPECT_EQ(env.fake.endCount, 1);
    }
    // Nothing else of the record changes.
    const PupilRecord before = pupil();
    auto w = open();
    w->show();
    w->close();
    EXPECT_EQ(pupil(), before);

    // Escape is not a way out: the window stays and the pupil stays in the test.
    auto escaped = open();
    chooseEntry(skills(escaped.get()), 2);
    escaped->show();
    QTest::keyClick(escaped.get(), Qt::Key_Escape);
    // Escape pressed in the window and in a box both leave it open, with the marker still 3.
    QTest::keyClick(escaped->findChild<QLineEdit*>(QStringLiteral("td")), Qt::Key_Escape);
    EXPECT_TRUE(escaped->isVisible());
    EXPECT_EQ(pupil().currentSkill(), 3);
    escaped->hide();
}

// The window is handed record 7, so Command11's level window shows 5, 2 and 7 in c, c1 and cm,
// with scroll bar v set to 7. Command13 then opens the mastery window, so the two modal windows
// are Form14 and Form17, as configured.
TEST_F(SkillTestWindowTest, OpensTheProgressWindows) {
    auto w = open();
    handOver(w.get(), QStringLiteral("علي احمد"), QStringLiteral("5"), QStringLiteral("2"),
             paddedRecordNumber(7));
    QStringList handed;
    env.fake.queueModal([&](QDialog* level) {
        for (const char* label : {"c", "c1", "cm"})
            handed.append(labelText(level, QLatin1String(label)));
        handed.append(QString::number(level->findChild<QScrollBar*>(QStringLiteral("v"))->value()));
    });
    w->findChild<QPushButton*>(QStringLiteral("Command11"))->click();
    EXPECT_EQ(handed, (QStringList{QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("7"),
                                   QStringLiteral("7")}));
    w->findChild<QPushButton*>(QStringLiteral("Command13"))->click();
    EXPECT_EQ(env.fake.modalWindows,
              (QStringList{QStringLiteral("Form14"), QStringLiteral("Form17")}));
}

}  // namespace

// What the pupil is told when the class file cannot be read or written.
const QString kReadFailed = QStringLiteral("تعذر القراءة من الملف، ولم يتغير شيء");
const QString kWriteFailed = QStringLiteral("تعذر الحفظ في الملف");

// Each fault is set before a click and lifted after it. After five failed clicks, the file bytes,
// ls, lk and the question count are as before. With the fault gone, one more click adds exactly
// one right answer, 3 to 4. A times value of 1 or 2 lets later calls succeed. A single failing
// sync, or a short write followed by a full disk, must still leave the file as it was and report
// kWriteFailed.
TEST_F(SkillTestWindowTest, AnAnswerThatIsNotSavedIsNeverReportedOrShownAsSaved) {
    struct Row {
        const char* name;
        const char* op;
        const char* mode;
        QString message;
        int times = -1;  // failing calls; -1 every one
    };
    const Row rows[] = {
        {"read error", "read", "eio", kReadFailed},
        {"file ends inside the record", "read", "eof", kReadFailed},
        {"length of the file unknown", "fstat", "eio", kReadFailed},
        {"write error", "write", "eio", kWriteFailed},
        {"disk full", "write", "enospc", kWriteFailed},
        {"data never reaches the disk", "sync", "eio", kWriteFailed},
        {"one sync fails", "sync", "eio", kWriteFailed, 1},
        {"the write stops halfway, the disk then full", "write", "short", kWriteFailed, 2},
    };
    for (const Row& row : rows) {
        setCounts(0, 3, 2);
        auto w = open();
        chooseEntry(skills(w.get()), 0);
        env.fake.messages.clear();
        const QByteArray before = recordBytes(env, QStringLiteral("sf52.mdb"), 2);
        const int questions = kindAt(w.get(), 0)->generated;
        for (int i = 0; i < 5; ++i) {
            InjectedFault fault(QStringLiteral("sf52.mdb"), row.op, 0, row.mode, row.times);
            kindAt(w.get(), 0)->button->click();
        }
        EXPECT_EQ(env.fake.messages, QStringList(5, row.message)) << row.name;
        // The file holds what it held: no zeros written over the pupil, and no answer that
        // was reached the file and was then reported unsaved.
        EXPECT_EQ(recordBytes(env, QStringLiteral("sf52.mdb"), 2), before) << row.name;
        EXPECT_EQ(labelText(w.get(), QStringLiteral("ls")), QStringLiteral("3")) << row.name;
        EXPECT_EQ(labelText(w.get(), QStringLiteral("lk")), QStringLiteral("2")) << row.name;
        // The question stands for another try, which is counted once.
        EXPECT_EQ(kindAt(w.get(), 0)->generated, questions) << row.name;
        kindAt(w.get(), 0)->button->click();
        // The field at statOffset(0, 0) in the raw record reads 4, matching what ls shows.
        EXPECT_EQ(fieldOf(recordBytes(env, QStringLiteral("sf52.mdb"), 2), statOffset(0, 0)), 4)
            << row.name;
        EXPECT_EQ(labelText(w.get(), QStringLiteral("ls")), QStringLiteral("4")) << row.name;
        w.reset();
    }
}

// Here the sync fails and so does the write that would put back the old record, so the new record
// stays in the file. The pupil is told it was saved but unconfirmed, the verdict follows, and ls
// shows the count of 4.
TEST_F(SkillTestWindowTest, AnAnswerInTheFileThoughUnconfirmedIsShownAsCounted) {
    setCounts(0, 3, 2);
    auto w = open();
    chooseEntry(skills(w.get()), 0);
    env.fake.messages.clear();
    {
        // The sync fails, and so does the write that would put the old record back.
        InjectedFault fault(QStringLiteral("sf52.mdb"), "sync,write", 1);
        kindAt(w.get(), 0)->button->click();
    }
    EXPECT_EQ(
        env.fake.messages,
        QStringList({QStringLiteral("حفظ التغيير في الملف، لكن تعذر التأكد من وصوله الى القرص"),
                     QStringLiteral("الاجابه صحيحه")}));
    EXPECT_EQ(fieldOf(recordBytes(env, QStringLiteral("sf52.mdb"), 2), statOffset(0, 0)), 4);
    EXPECT_EQ(labelText(w.get(), QStringLiteral("ls")), QStringLiteral("4"));
}

// Record 2 lies past the end of the copied file. Both the answer and the exit report kReadFailed,
// and the file keeps the backup's bytes, so no write extended it.
TEST_F(SkillTestWindowTest, ARecordCutOffByARestoredBackupIsSaidToBeUnreadable) {
    auto w = open();
    chooseEntry(skills(w.get()), 0);
    env.fake.messages.clear();
    // A backup of the class as it was when it held one pupil is copied over the file.
    const QByteArray backup = recordBytes(env, QStringLiteral("sf52.mdb"), 1);
    env.writeFileBytes(QStringLiteral("backup"), backup);
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"),
                                {env.path(QStringLiteral("backup")), env.path("sf52.mdb")}),
              0);
    kindAt(w.get(), 0)->button->click();
    w->findChild<QPushButton*>(QStringLiteral("Command10"))->click();
    EXPECT_EQ(env.fake.messages, QStringList(2, kReadFailed));
    EXPECT_EQ(env.fileBytes(QStringLiteral("sf52.mdb")), backup);
}

// With writes failing, Command10 still ends the session and says kWriteFailed, and the marker
// stays at 3.
TEST_F(SkillTestWindowTest, ALeavingThatCannotBeRecordedIsSaid) {
    auto w = open();
    chooseEntry(skills(w.get()), 2);
    {
        InjectedFault fault(QStringLiteral("sf52.mdb"), "write");
        w->findChild<QPushButton*>(QStringLiteral("Command10"))->click();
    }
    // The pupil leaves all the same, told that the marker stays.
    EXPECT_EQ(env.fake.messages, QStringList({kWriteFailed}));
    EXPECT_EQ(env.fake.endCount, 1);
    EXPECT_EQ(fieldOf(recordBytes(env, QStringLiteral("sf52.mdb"), 2), kMarker), 3);
}

// The marker write fails, so no question is generated, the frame stays hidden and the marker stays
// 0.
TEST_F(SkillTestWindowTest, APickThatCannotBeRecordedShowsNoQuestion) {
    auto w = open();
    {
        InjectedFault fault(QStringLiteral("sf52.mdb"), "write");
        chooseEntry(skills(w.get()), 0);
    }
    EXPECT_EQ(env.fake.messages, QStringList({kWriteFailed}));
    EXPECT_EQ(kindAt(w.get(), 0)->generated, 0);
    EXPECT_TRUE(kindAt(w.get(), 0)->isHidden());
    EXPECT_EQ(fieldOf(recordBytes(env, QStringLiteral("sf52.mdb"), 2), kMarker), 0);
}

// Each answer, right or wrong, is one lock, read, write, sync and unlock on the file. For a right
// answer, the new question's marker 1 and the count 1 go into the same write.
TEST_F(SkillTestWindowTest, ARightAnswerIsOneLockedReadOneWriteAndOneSync) {
    auto w = open();
    chooseEntry(skills(w.get()), 0);
    FileTrace trace(QStringLiteral("sf52.mdb"));
    kindAt(w.get(), 0)->verdict = Verdict::Right;
    kindAt(w.get(), 0)->button->click();
    // Lock, read, write, sync to disk, unlock: the new question's marker went into the same
    // write, and the pupil was told only after the sync.
    EXPECT_EQ(trace.calls(), QStringLiteral("LRWSU"));
    EXPECT_EQ(kindAt(w.get(), 0)->generated, 2);
    EXPECT_EQ(fieldOf(recordBytes(env, QStringLiteral("sf52.mdb"), 2), kMarker), 1);
    EXPECT_EQ(fieldOf(recordBytes(env, QStringLiteral("sf52.mdb"), 2), statOffset(0, 0)), 1);

    trace.clear();
    kindAt(w.get(), 0)->verdict = Verdict::Wrong;
    kindAt(w.get(), 0)->button->click();
    EXPECT_EQ(trace.calls(), QStringLiteral("LRWSU"));
}

// Every fault from writeFaults(), plus a plain write error, must give kWriteFailed and leave the
// record bytes as they were. A read failure then shows kReadFailed before any prompt appears.
TEST_F(SkillTestWindowTest, APasswordThatIsNotSavedIsNotReportedAsChanged) {
    const QByteArray before = recordBytes(env, QStringLiteral("sf52.mdb"), 2);
    auto w = open();
    QList<WriteFault> faults = writeFaults();
    faults.append({"write error", "write", "eio", -1});
    for (const WriteFault& f : faults) {
        env.fake.messages.clear();
        env.fake.queueInput(QStringLiteral("2468"));
        env.fake.queueInput(QStringLiteral("1357"));
        {
            InjectedFault fault(QStringLiteral("sf52.mdb"), f);
            w->findChild<QPushButton*>(QStringLiteral("Command9"))->click();
        }
        EXPECT_EQ(env.fake.messages, QStringList({kWriteFailed})) << f.name;
        // The old password still holds.
        EXPECT_EQ(recordBytes(env, QStringLiteral("sf52.mdb"), 2), before) << f.name;
    }

    // A record that cannot be read is not taken for one with an empty password.
    env.fake.messages.clear();
    env.fake.prompts.clear();
    {
        InjectedFault fault(QStringLiteral("sf52.mdb"), "read");
        w->findChild<QPushButton*>(QStringLiteral("Command9"))->click();
    }
    EXPECT_EQ(env.fake.messages, QStringList({kReadFailed}));
    EXPECT_TRUE(env.fake.prompts.isEmpty());
    EXPECT_EQ(recordBytes(env, QStringLiteral("sf52.mdb"), 2), before);
}

// Empty, blank-only and tab-and-blank new passwords are refused with kBlankPassword, and no write
// reaches the file. An empty box then fails with kWrongPassword, showing the stored password was
// not emptied.
TEST_F(SkillTestWindowTest, ANewPasswordOfBlanksOnlyWritesNothing) {
    struct Row {
        const char* name;
        QString typed;
    };
    const Row rows[] = {
        {"empty", QString()},
        {"four blanks", QStringLiteral("    ")},
        {"a tab among blanks", QStringLiteral(" \t ")},
    };
    auto w = open();
    auto* button = w->findChild<QPushButton*>(QStringLiteral("Command9"));
    const QByteArray before = recordBytes(env, QStringLiteral("sf52.mdb"), 2);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        env.fake.messages.clear();
        FileTrace trace(QStringLiteral("sf52.mdb"));
        env.fake.queueInput(QStringLiteral("2468"));
        env.fake.queueInput(row.typed);
        button->click();
        EXPECT_EQ(env.fake.messages, QStringList({kBlankPassword}));
        EXPECT_FALSE(trace.calls().contains(QLatin1Char('W'))) << trace.calls().toStdString();
        EXPECT_EQ(recordBytes(env, QStringLiteral("sf52.mdb"), 2), before);
        // An empty box is no way in afterwards.
        env.fake.messages.clear();
        env.fake.queueInput(QString());
        button->click();
        EXPECT_EQ(env.fake.messages, QStringList({kWrongPassword}));
    }
}

// Arabic-Indic and extended Arabic-Indic digits are stored as ASCII digits, and Arabic letters as
// they are. They go into the 40-byte blank-padded field at kPassword, read back with decodeCp1256.
// A character outside that encoding gives one message and leaves 2468 stored. Each new password
// must then open the change when typed the same way, and setting 2468 again shows it did.
TEST_F(SkillTestWindowTest, NewPasswordsAreStoredAsTheyCanBeTyped) {
    struct Row {
        const char* name;
        QString typed;
        QString stored;  // empty: refused, nothing changes
    };
    const QString fortyFive = QStringLiteral("abcdefghij").repeated(4) + QStringLiteral("KLMNO");
    const Row rows[] = {
        {"Arabic-Indic digits", QStringLiteral("١٢٣٤"), QStringLiteral("1234")},
        {"extended Arabic-Indic digits", QStringLiteral("۵۶۷۸"), QStringLiteral("5678")},
        {"Arabic letters", QStringLiteral("سلام"), QStringLiteral("سلام")},
        {"longer than the field", fortyFive, fortyFive.left(40)},
        {"a character the record cannot hold", QStringLiteral("ab✓"), QString()},
    };
    for (const Row& row : rows) {
        PupilRecord r = pupil();
        r.setPassword(QStringLiteral("2468"));
        env.data->writePupil(52, 2, r);
        auto w = open();
        env.fake.messages.clear();
        env.fake.queueInput(QStringLiteral("2468"));
        env.fake.queueInput(row.typed);
        w->findChild<QPushButton*>(QStringLiteral("Command9"))->click();
        const QByteArray stored =
            recordBytes(env, QStringLiteral("sf52.mdb"), 2).mid(kPassword, 40);
        if (row.stored.isEmpty()) {
            EXPECT_EQ(env.fake.messages.size(), 1) << row.name;
            EXPECT_EQ(stored, QByteArray("2468").leftJustified(40, ' ')) << row.name;
            continue;
        }
        EXPECT_TRUE(env.fake.messages.isEmpty()) << row.name;
        EXPECT_EQ(decodeCp1256(stored), row.stored.leftJustified(40)) << row.name;
        // What was set is what the pupil types next time, in either digit form.
        env.fake.queueInput(row.typed);
        env.fake.queueInput(QStringLiteral("2468"));
        w->findChild<QPushButton*>(QStringLiteral("Command9"))->click();
        EXPECT_TRUE(env.fake.messages.isEmpty()) << row.name;
        EXPECT_EQ(pupil().password(), QStringLiteral("2468").leftJustified(40)) << row.name;
    }
}
