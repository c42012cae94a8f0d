/*
 * Holds the machinery that every question frame shares: the fraction-name table and its index
 * mapping, frame setup, controls marked through dynamic properties, and the clear, refuse and
 * judge flow. Answer boxes are not stored; each search walks the frame's children with
 * findChildren, so every QLineEdit that is not read-only counts. answer() runs answerPressed, then
 * firstUnansweredBox, and reaches the kind's judge only when no shown box is empty.
 */
#include "skilltests/frame/QuestionFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/NumericText.h"
#include "platform/Platform.h"
#include "skilltests/frame/SkillTestWindow.h"
#include "ui/Widgets.h"

namespace melvarin {

const QStringList& fractionNames() {
    // The order follows namedFraction: indices 0, 1-2, 3-5, 6-9, 10-14 and 15-20 hold the
    // denominators 2, 3, 4, 5, 6 and 7.
    static const QStringList names = {
        QStringLiteral("نصف"),         QStringLiteral("ثلث"),         QStringLiteral("ثلثين"),
        QStringLiteral("ربع"),         QStringLiteral("ربعين"),       QStringLiteral("ثلاثة ارباع"),
        QStringLiteral("خمس"),         QStringLiteral("خمسين"),       QStringLiteral("ثلاثة اخماس"),
        QStringLiteral("اربعة اخماس"), QStringLiteral("سدس"),         QStringLiteral("سدسين"),
        QStringLiteral("ثلاثة اسداس"), QStringLiteral("اربعة اسداس"), QStringLiteral("خمسة اسداس"),
        QStringLiteral("سبع"),         QStringLiteral("سبعين"),       QStringLiteral("ثلاثة اسباع"),
        QStringLiteral("اربعة اسباع"), QStringLiteral("خمسة اسباع"),  QStringLiteral("ستة اسباع"),
    };
    return names;
}

NamedFraction namedFraction(int n) {
    // Example: n = 7 falls in 6..9 and gives {2, 5}; n = 20 gives {6, 7}. A negative n gives 1/2,
    // as index 0 does, and n = 21 would give {7, 7}.
    if (n <= 0) return {1, 2};
    if (n <= 2) return {n, 3};
    if (n <= 5) return {n - 2, 4};
    if (n <= 9) return {n - 5, 5};
    if (n <= 14) return {n - 9, 6};
    return {n - 14, 7};
}

void setUpQuestionFrame(QGroupBox* frame, const QString& name, const QString& caption) {
    frame->setObjectName(name);
    frame->setTitle(caption);
    QFont font = frame->font();
    font.setPointSize(12);
    frame->setFont(font);
    frame->resize(twips(SkillTestWindow::kQuestionWidth), twips(SkillTestWindow::kQuestionHeight));
}

namespace {

// Clears a choice, also the chosen button of an exclusive group, which refuses to be
// unchecked while its group is exclusive.
void clearChoice(QAbstractButton* choice) {
    // An unchecked button needs nothing. Otherwise the group's exclusivity and the button's own
    // auto-exclusivity are both lifted, because either one keeps the button checked. They are
    // restored once it is unchecked.
    if (!choice->isChecked()) return;
    QButtonGroup* group = choice->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = choice->autoExclusive();
    if (groupExclusive) group->setExclusive(false);
    choice->setAutoExclusive(false);
    choice->setChecked(false);
    choice->setAutoExclusive(autoExclusive);
    if (groupExclusive) group->setExclusive(true);
}

// The property that keeps a box's starting answer.
constexpr char kStartingAnswer[] = "startingAnswer";
// The property that makes a picture an answer mark.
constexpr char kAnswerMark[] = "answerMark";

// The pupil's answer boxes of a frame, in the order they were made.
QList<QLineEdit*> answerBoxesOf(const QuestionFrame* frame) {
    QList<QLineEdit*> boxes;
    // findChildren searches recursively, so boxes inside nested widgets count as well.
    for (QLineEdit* box : frame->findChildren<QLineEdit*>())
        if (!box->isReadOnly()) boxes.append(box);
    return boxes;
}

}  // namespace

void setStartingAnswer(QLineEdit* box, const QString& text) {
    // clearAnswers reads this property back. A box that was never given one reads an empty string,
    // so it is emptied.
    box->setProperty(kStartingAnswer, text);
    box->setText(text);
}

void setAnswerMark(QLabel* mark) {
    mark->setProperty(kAnswerMark, true);
    // The tag starts empty, which is the same state clearAnswers leaves it in.
    mark->setProperty(kTagProperty, QString());
}

void QuestionFrame::clearAnswers() {
    for (QLineEdit* box : answerBoxesOf(this))
        box->setText(box->property(kStartingAnswer).toString());
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button))
            clearChoice(button);
    // Index -1 leaves no entry selected.
    for (QComboBox* list : findChildren<QComboBox*>()) list->setCurrentIndex(-1);
    for (QLabel* mark : findChildren<QLabel*>()) {
        // Only labels flagged by setAnswerMark are cleared; the other labels show the question.
        if (!mark->property(kAnswerMark).toBool()) continue;
        mark->clear();
        mark->setProperty(kTagProperty, QString());
    }
}

QLineEdit* QuestionFrame::firstUnansweredBox() {
    for (QLineEdit* box : answerBoxesOf(this))
        if (box->isVisibleTo(this) && box->isEnabledTo(this) && !holdsNumber(box->text()))
            return box;
    return nullptr;
}

Verdict QuestionFrame::answer(QuestionContext& context) {
    // This runs before the check, so a kind sees every press, including a refused one.
    answerPressed();
    if (QLineEdit* box = firstUnansweredBox()) {
        box->setFocus();
        platform().message(context.window, kUnansweredMessage);
        return Verdict::Refused;
    }
    return judge(context);
}

QPushButton* QuestionFrame::addAnswerButton(const QString& name, int left, int top, int width,
                                            int height) {
    QPushButton* button = makeIdleAnswerButton(this, name, left, top, width, height);
    // A frame that goes through steps hides the buttons of the steps not shown; those answer
    // nothing.
    onClickWhileShown(button, this, [this] { emit answerRequested(); });
    return button;
}

QPushButton* makeIdleAnswerButton(QWidget* frame, const QString& name, int left, int top, int width,
                                  int height) {
    // The button gets only its caption and geometry, with no connection, so a press does nothing.
    return makeButton(frame, name, kAnswerCaption, left, top, width, height);
}

}  // namespace melvarin
