/*
 * Poses a subtraction as already worked, L - S = D, and asks the pupil to check it by typing the L
 * that S + D gives. generate draws the three numbers and writes them into five labels, in the
 * order the constructor created those labels. judge compares the typed answer with L's caption.
 */
#include "skilltests/early_grades/SubtractionCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "data/NumericText.h"
#include "skilltests/first_half/KindControls.h"
#include "ui/Widgets.h"

namespace melvarin {

SubtractionCheckQuestion makeSubtractionCheck(Random& random, const NumberRange& range) {
    int larger = int(drawNumber(random, range));
    int smaller = int(drawNumber(random, range));
    // The swap keeps D from going negative: draws of 37 then 85 give L 85, S 37 and D 48, so the
    // expected answer is 85.
    if (larger < smaller) std::swap(larger, smaller);
    return {larger, smaller, larger - smaller};
}

bool judgeSubtractionCheck(const QString& shownLarger, const QString& typed) {
    return sameNumber(typed, shownLarger);
}

SubtractionCheckFrame::SubtractionCheckFrame(QWidget* parent, const NumberRange& range)
    : QuestionFrame(parent), range_(range) {
    setupKindFrame(this, QStringLiteral("f2"));
    // Each label is appended to numbers_ as it is made, so the creation order below must match the
    // order of shown[] in generate.
    const auto number = [this](const QString& name, int width) {
        QLabel* label = makeNumberLabel(this, name, width, 555);
        numbers_ << label;
        return label;
    };
    QLabel* larger = number(arrayName(QStringLiteral("af6"), 4), 1905);
    QLabel* smaller = number(arrayName(QStringLiteral("af6"), 5), 1905);
    QLabel* difference = number(arrayName(QStringLiteral("af6"), 6), 1905);
    QLabel* smallerAgain = number(arrayName(QStringLiteral("a"), 3), 1455);
    QLabel* differenceAgain = number(arrayName(QStringLiteral("a"), 2), 1455);
    answer_ = makeAnswerBox(this, QStringLiteral("te2"));
    placeRow({makeWord(this, QStringLiteral("Label11"), QStringLiteral("اذكان ")), larger,
              makeWord(this, QStringLiteral("Label9"), QStringLiteral("-")), smaller,
              makeWord(this, QStringLiteral("Label19"), QStringLiteral("=")), difference},
             kQuestionRightEdge, 1080);
    placeRow({makeWord(this, QStringLiteral("Label18"), QStringLiteral("فأن"))}, kQuestionRightEdge,
             1920);
    // The check row starts 600 twips in from the question's right edge.
    placeRow(
        {smallerAgain, makeWord(this, QStringLiteral("Label8"), QStringLiteral("+")),
         differenceAgain, makeWord(this, QStringLiteral("Label7"), QStringLiteral("=")), answer_},
        kQuestionRightEdge - 600, 2760);
    addAnswerButton(QStringLiteral("Command3"), kAnswerButtonLeft, kAnswerButtonTop);
}

void SubtractionCheckFrame::generate(QuestionContext& context) {
    show();
    const SubtractionCheckQuestion q = makeSubtractionCheck(context.random, range_);
    const int shown[] = {q.larger, q.smaller, q.difference, q.smaller, q.difference};
    for (int i = 0; i < numbers_.size(); ++i) showNumber(numbers_[i], shown[i]);
}

Verdict SubtractionCheckFrame::judge(QuestionContext&) {
    // numbers_[0] is L, so the answer is judged against the number as it is displayed.
    return verdictOf(judgeSubtractionCheck(numbers_[0]->text(), answer_->text()));
}

}  // namespace melvarin
