#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "FirstHalfKindsTestSupport.h"
#include "data/TextUtil.h"
#include "skilltests/first_half/FirstHalfFractionFrames.h"
#include "skilltests/first_half/Form9.h"
#include "skilltests/first_half/NumberReadingFrames.h"
#include "skilltests/first_half/SignedNumberFrames.h"
#include "support/PupilRecordLayout.h"
#include "ui/Widgets.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

const QString kUnmarked = QStringLiteral("لاتترك سؤال");

void typeAll(QWidget* frame, const char* boxes, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i) typeInto(frame, named(boxes, i), texts[i]);
}

void click(QWidget* frame, const QString& option) {
    auto* button = frame->findChild<QRadioButton*>(option);
    ASSERT_NE(button, nullptr) << option.toStdString();
    button->click();
}

QString plusOne(const QString& key) {
    return numberText(numericValue(key) + 1);
}

// Types the right answer to the question standing in a kind's frame, or a wrong one.
using Answer = std::function<void(QuestionFrame*, bool right)>;

struct Row {
    int position;
    const char* frame;
    const char* button;
    Answer answer;
};

const Row kRows[] = {
    {0, "f3", "Command4",
     [](QuestionFrame* f, bool right) {
         const QString key = qobject_cast<NumberFromWordsFrame*>(f)->question().key;
         typeInto(f, QStringLiteral("Te4"), right ? key : plusOne(key));
     }},
    {1, "F5", "Command5",
     [](QuestionFrame* f, bool right) {
         const QString key = qobject_cast<PlaceValueChoiceFrame*>(f)->question().key;
         click(f, right ? named("o", key.toInt()) : QStringLiteral("o_1"));
     }},
    {2, "F4", "Command1",
     [](QuestionFrame* f, bool right) {
         const QString key = qobject_cast<DigitValueFrame*>(f)->question().key;
         typeInto(f, QStringLiteral("Te5"), right ? key : key + QLatin1Char('0'));
     }},
    {12, "f13", "Command17",
     [](QuestionFrame* f, bool right) {
         const auto& keys = qobject_cast<FractionKindFrame*>(f)->question().keys;
         for (int i = 0; i < 6; ++i)
             if ((keys[i] == QLatin1String("1")) == (right || i > 1)) click(f, named("Op", i));
     }},
    {13, "F14", "Command18",
     [](QuestionFrame* f, bool right) {
         QStringList keys = qobject_cast<FractionFromWordsFrame*>(f)->question().keys;
         if (!right) keys[2] = plusOne(keys[2]);
         typeAll(f, "Tk", keys);
     }},
    {14, "f15", "Command19",
     [](QuestionFrame* f, bool right) {
         const MixedImproperQuestion& q = qobject_cast<MixedImproperFrame*>(f)->question();
         typeAll(f, "Tk1", q.mixedKeys);
         typeAll(f, "Tk2",
                 right ? q.improperKeys : QStringList{q.improperKeys[1], q.improperKeys[0]});
     }},
    {15, "f16", "Command20",
     [](QuestionFrame* f, bool right) {
         QStringList keys = qobject_cast<SignedOperationsFrame*>(f)->question().keys;
         if (!right) keys[7] = keys[7].mid(1);  // the sign left out
         typeAll(f, "ts", keys);
     }},
    {16, "f17", "Command21",
     [](QuestionFrame* f, bool right) {
         const SlopeInterceptQuestion& q = qobject_cast<SlopeInterceptFrame*>(f)->question();
         typeAll(f, "Te16",
                 {right ? q.slopeKey : q.slopeKey.mid(1), QStringLiteral("1"), q.interceptKey,
                  QStringLiteral("1")});
     }},
};

class Form9Kinds : public ::testing::Test {
protected:
    void SetUp() override {
        env.addSkills(5, numberedTexts(QStringLiteral("مهارة %1"), 17));
        env.addPupils(5, 2,
                      {TestEnvironment::pupil({QStringLiteral("سعد")}, QStringLiteral("1111"))});
        window = std::make_unique<SkillTestWindow>(form9Config());
        handOver(window.get(), QStringLiteral("سعد"), QStringLiteral("5"), QStringLiteral("2"),
                 paddedRecordNumber(1));
        skills_ = window->findChild<QComboBox*>(QStringLiteral("Co"));
    }

    PupilRecord record() const { return env.data->readPupil(52, 1); }

    TestEnvironment env;
    std::unique_ptr<SkillTestWindow> window;
    QComboBox* skills_ = nullptr;
};

TEST_F(Form9Kinds, EachPositionAsksItsKindAndRecordsRightAndWrongAnswers) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.frame);
        env.fake.messages.clear();
        chooseEntry(skills_, row.position);
        QuestionFrame* frame = window->questionFrame(row.position);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->objectName(), QLatin1String(row.frame));
        EXPECT_FALSE(frame->isHidden());
        EXPECT_EQ(record().currentSkill(), row.position + 1);
        auto* button = frame->findChild<QPushButton*>(QLatin1String(row.button));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringLiteral("اعتمد الاجابه"));

        row.answer(frame, false);
        button->click();
        EXPECT_EQ(env.fake.messages, QStringList{kWrong});
        EXPECT_EQ(record().stat(row.position, Stat::Wrong), 1);
        EXPECT_EQ(record().stat(row.position, Stat::Right), 0);

        row.answer(frame, true);
        button->click();
        EXPECT_EQ(env.fake.messages, (QStringList{kWrong, kRight}));
        EXPECT_EQ(record().stat(row.position, Stat::Right), 1);
        EXPECT_EQ(record().stat(row.position, Stat::Wrong), 1);
        EXPECT_EQ(labelText(window.get(), QStringLiteral("ls")), QStringLiteral("1"));
        EXPECT_FALSE(frame->isHidden()) << "a new question of the same kind follows";
    }
}

TEST_F(Form9Kinds, AnUnmarkedFractionIsRefusedAndNotRecorded) {
    chooseEntry(skills_, 12);
    QuestionFrame* frame = window->questionFrame(12);
    ASSERT_NE(frame, nullptr);
    click(frame, QStringLiteral("Op_0"));
    click(frame, QStringLiteral("Op_3"));
    frame->findChild<QPushButton*>(QStringLiteral("Command17"))->click();
    EXPECT_EQ(env.fake.messages, QStringList{kUnmarked});
    EXPECT_EQ(record().stat(12, Stat::Right), 0);
    EXPECT_EQ(record().stat(12, Stat::Wrong), 0);
}

// Every frame fills the question area and keeps its controls inside it. With MELVARIN_SHOTS
// set, the window is saved there as a picture for a person to look at.
TEST_F(Form9Kinds, FramesStandInTheQuestionArea) {
    window->show();
    const QRect area = twipsRect(SkillTestWindow::kQuestionLeft, SkillTestWindow::kQuestionTop,
                                 SkillTestWindow::kQuestionWidth, SkillTestWindow::kQuestionHeight);
    const QString shots = qEnvironmentVariable("MELVARIN_SHOTS");
    for (const Row& row : kRows) {
        chooseEntry(skills_, row.position);
        QuestionFrame* frame = window->questionFrame(row.position);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->geometry(), area) << row.frame;
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(frame->rect().contains(child->geometry()))
                << row.frame << " " << child->objectName().toStdString();
        if (!shots.isEmpty())
            window->grab().save(
                QDir(shots).filePath(QStringLiteral("Form9-%1.png").arg(row.position)));
    }
    window->hide();
}

}  // namespace
