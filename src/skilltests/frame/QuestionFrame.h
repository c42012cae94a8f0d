#pragma once

#include <QGroupBox>
#include <QStringList>

#include "skilltests/frame/QuestionControls.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace melvarin {

class Random;
class ShufflePool;

// What a question kind may use of the window it stands in.
struct QuestionContext {
    Random& random;
    ShufflePool& pool;
    QWidget* window;  // parent of the kind's refusal messages
    // The label whose background a digit box has when it is not the coloured one; none for an
    // ordinary label's.
    const QLabel* digitBackground = nullptr;
};

enum class Verdict { Right, Wrong, Refused };

// How a kind's answers are written to the pupil's record and reported. Most kinds take the
// defaults: every answer stores its seconds and date, replacing those before.
struct AnswerRecording {
    bool wrongStoresSecondsAndDate = true;
    // A right answer adds its seconds to those stored for the skill.
    bool rightAddsSeconds = false;
    // What a wrong answer is told; empty for the usual message.
    QString wrongMessage;
};
inline Verdict verdictOf(bool right) {
    return right ? Verdict::Right : Verdict::Wrong;
}
// Right when every typed answer agrees with its key.
inline Verdict verdictOf(const QStringList& typed, const QStringList& keys) {
    return verdictOf(firstDifference(typed, keys) < 0);
}

// The 21 fraction names a kind draws from, with the fraction each names (not reduced).
const QStringList& fractionNames();
struct NamedFraction {
    int numerator;
    int denominator;
};
NamedFraction namedFraction(int index);

class QuestionFrame;

// Gives an answer box a starting answer: it holds `text` now and gets it back with every new
// question instead of being emptied (a denominator box that starts at "1").
void setStartingAnswer(QLineEdit* box, const QString& text);

// The property that holds what a question keeps beside a control: the key a statement
// stands with, or the mark a pupil gave.
inline constexpr char kTagProperty[] = "tag";
// Makes a picture the pupil marks an answer control: its picture and its tag are the mark,
// and a new question takes both away like every other answer.
void setAnswerMark(QLabel* mark);

// The answer button "اعتمد الاجابه" with nothing behind it, at a place in twips: a press
// neither judges nor records. Frames a window carries but never asks stand with one.
QPushButton* makeIdleAnswerButton(QWidget* frame, const QString& name, int left, int top,
                                  int width = 1695, int height = 615);

// Names a question frame, captions it, and gives it the larger type the questions are shown
// in and the size of a test window's question area. Called before the frame's controls are
// made, so that they inherit the type. A frame that no kind fills is set up the same way.
void setUpQuestionFrame(QGroupBox* frame, const QString& name,
                        const QString& caption = kFrameCaption);

// One question kind at one position of a test window: the frame of its controls,
// generation of a question into them, and the judging of what the pupil typed there.
// The generation and judging proper live in plain code beside each kind; the frame
// only shows the question and reads the answer back.
//
// The frame knows the pupil's answer controls by itself: every text box in it that is not
// read-only is an answer box; every option button, check box and drop-down list an answer
// choice; every picture made a mark with setAnswerMark an answer mark. Two rules hold for
// every kind through them, with no code in the kind:
//  - A new question starts empty: the window calls clearAnswers() before generate(), which
//    empties every answer box (or puts back its starting answer, see setStartingAnswer),
//    clears every choice and takes every mark away (no picture, an empty tag). No kind
//    keeps an answer into its next question, so a second press never records again.
//  - An answer is never judged while a shown answer box holds no number: the window answers
//    through answer(), which refuses with "لاتترك سؤال" and puts the focus in that box
//    before judge() is reached, so nothing is recorded.
// A kind gets both by making its button with addAnswerButton (the window then answers its
// presses through answer()). Make the answer boxes in the order the kind judges them (the
// first empty one in that order gets the focus), and make a text box that is no answer
// read-only. Read what the pupil typed with numericValue, which also reads the Arabic-Indic
// digits of an Arabic keyboard.
class QuestionFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

    // Makes a new question and shows it in the frame's controls.
    virtual void generate(QuestionContext& context) = 0;
    // Judges the answer standing in the controls. Refused: the kind has told the pupil
    // why (for example a zero denominator) and nothing is to be recorded.
    virtual Verdict judge(QuestionContext& context) = 0;
    // Whether a right answer brings a new question of the kind (most do); a kind that
    // keeps its question on screen until the skill is chosen again says false.
    virtual bool newQuestionAfterRight() const { return true; }
    virtual AnswerRecording recording() const { return {}; }
    // Called once a judged answer has been written and reported, after the new question
    // that follows a right one.
    virtual void answerRecorded(bool right) { Q_UNUSED(right); }

    // Every answer box emptied (or back to its starting answer), every choice and every mark
    // cleared.
    void clearAnswers();
    // The first shown answer box that holds no number, or null when every one holds one.
    QLineEdit* firstUnansweredBox();
    // The press of the answer button: refused as told above while a box is unanswered,
    // otherwise the kind's judge().
    Verdict answer(QuestionContext& context);
    // Called first on every press, before the answer is refused or judged.
    virtual void answerPressed() {}

signals:
    // The frame's answer button was pressed.
    void answerRequested();

protected:
    // Makes the frame's answer button "اعتمد الاجابه" at a place in twips.
    QPushButton* addAnswerButton(const QString& name, int left, int top, int width = 1695,
                                 int height = 615);
};

// The frame of a kind whose question is a plain value (drawn by its generation, judged by
// its own checks): the frame keeps the value it shows.
template <class Question>
class QuestionFrameOf : public QuestionFrame {
public:
    using QuestionFrame::QuestionFrame;
    const Question& question() const { return question_; }

protected:
    Question question_;
};

}  // namespace melvarin
