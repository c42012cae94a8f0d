/*
 * Builds the frames for the multiplication and division kinds: multiplication properties, long
 * multiplication, division with remainder, division check and quotient estimate. Each constructor
 * lays out its labels, answer boxes and answer button. generate draws a question into question_
 * and shows its numbers, and judge turns the question's check of the typed text into a verdict.
 * Frames that take a kind struct get their object names and their numbers setting from it. judge
 * reads question_, so generate must run before it.
 */
#include "skilltests/first_half/MultiplicationFrames.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "ui/Widgets.h"

namespace melvarin {

namespace {
// The instruction of every frame of these kinds stands on this row.
constexpr int kTitleRow = 720;
}  // namespace

MultiplicationPropertiesFrame::MultiplicationPropertiesFrame(QWidget* parent)
    : QuestionFrameOf(parent) {
    setUpQuestionFrame(this, QStringLiteral("f6"));
    placeRow({makeWord(this, QStringLiteral("Label15"),
                       QStringLiteral("استخدم خواص الضرب لتحصل على النتيجه بدون قلم"))},
             kQuestionRightEdge, kTitleRow);
    // Every expression caption is built up front and hidden. Later, generate only switches
    // visibility, so the layout never moves.
    for (int i = 0; i < MultiplicationPropertiesQuestion::kExpressions; ++i) {
        QLabel* expression = makeLeftToRight(this, arrayName(QStringLiteral("ak"), i),
                                             MultiplicationPropertiesQuestion::caption(i));
        // All the expressions share one rectangle and overlap. Visibility alone decides which one
        // is read.
        expression->setGeometry(twipsRect(6960, 2040, 4440, 495));
        expression->hide();
        expressions_.append(expression);
    }
    answer_ = makeAnswerBox(this, QStringLiteral("Te6"), 1695);
    placeRow({makeWord(this, arrayName(QStringLiteral("ll"), 9), QStringLiteral("=")), answer_},
             6840, 2280);
    addAnswerButton(QStringLiteral("Command6"), kAnswerButtonLeft, kAnswerButtonTop);
}

void MultiplicationPropertiesFrame::generate(QuestionContext& context) {
    question_ = MultiplicationPropertiesQuestion::generate(context.random);
    // Showing exactly the index the question picked also hides the caption left from the previous
    // question.
    for (int i = 0; i < expressions_.size(); ++i) expressions_[i]->setVisible(i == question_.shown);
}

Verdict MultiplicationPropertiesFrame::judge(QuestionContext&) {
    return verdictOf(question_.isRight(answer_->text()));
}

LongMultiplicationFrame::LongMultiplicationFrame(QWidget* parent,
                                                 const LongMultiplicationKind& kind)
    : QuestionFrameOf(parent), numbers_(kind.numbers) {
    setUpQuestionFrame(this, QLatin1String(kind.frame));
    placeRow({makeWord(this, QLatin1String(kind.instruction),
                       QStringLiteral("اضرب العددين بورقه خارجيه ثم اكتب الجواب"))},
             kQuestionRightEdge, kTitleRow);
    // Written as on paper: the factors one above the other, the sign beside the second,
    // a line under them and the product below it.
    first_ = makeNumberLabel(this, arrayName(QStringLiteral("a"), 0), 1815);
    first_->move(twips(5880), twips(1560));
    second_ = makeNumberLabel(this, arrayName(QStringLiteral("a"), 1), 1815);
    second_->move(twips(5880), twips(2160));
    // The sign sits 480 twips left of the factors, slightly lower than the second factor's top.
    makeWord(this, QLatin1String(kind.times), QStringLiteral("x"))->move(twips(5400), twips(2220));
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    // The line runs from 5280 to 7800, covering the sign and the whole 5880 to 7695 column.
    line->setGeometry(twipsRect(5280, 2760, 2520, 60));
    makeWord(this, QLatin1String(kind.equals), QStringLiteral("="))->move(twips(7920), twips(3000));
    answer_ = makeTextBox(this, QLatin1String(kind.answer), 5880, 2940, 1815, 495);
    addAnswerButton(QLatin1String(kind.button), kAnswerButtonLeft, kAnswerButtonTop);
}

void LongMultiplicationFrame::generate(QuestionContext& context) {
    // The kind's numbers setting is passed to the draw, and the factors come from the window's
    // shared pool.
    question_ = LongMultiplicationQuestion::generate(context.pool, context.random, numbers_);
    showNumber(first_, question_.first);
    showNumber(second_, question_.second);
}

Verdict LongMultiplicationFrame::judge(QuestionContext&) {
    return verdictOf(question_.isRight(answer_->text()));
}

DivisionWithRemainderFrame::DivisionWithRemainderFrame(QWidget* parent, const DivisionKind& kind)
    : QuestionFrameOf(parent), numbers_(kind.numbers) {
    setUpQuestionFrame(this, QLatin1String(kind.frame));
    placeRow(
        {makeWord(this, QLatin1String(kind.instruction),
                  QStringLiteral("اقسم العددين بورقه خارجيه ثم اكتب  خارج القسمه والباقي ان وجد"))},
        kQuestionRightEdge, kTitleRow);
    divisor_ = makeNumberLabel(this, QLatin1String(kind.divisor));
    dividend_ = makeNumberLabel(this, QLatin1String(kind.dividend));
    quotient_ = makeAnswerBox(this, QLatin1String(kind.quotient));
    remainder_ = makeAnswerBox(this, QLatin1String(kind.remainder));
    // placeRow lays the row out in reading order: the dividend, ÷, the divisor, =, the quotient
    // box, then the remainder box after the word for remainder.
    placeRow(
        {dividend_, makeWord(this, QLatin1String(kind.divide), QStringLiteral("÷")), divisor_,
         makeWord(this, QLatin1String(kind.equals), QStringLiteral("=")), quotient_,
         makeWord(this, QLatin1String(kind.andRemainder), QStringLiteral("والباقي")), remainder_},
        kQuestionRightEdge, 2280);
    addAnswerButton(QLatin1String(kind.button), kAnswerButtonLeft, kAnswerButtonTop);
}

void DivisionWithRemainderFrame::generate(QuestionContext& context) {
    question_ = DivisionWithRemainderQuestion::generate(context.pool, context.random, numbers_);
    showNumber(divisor_, question_.divisor);
    showNumber(dividend_, question_.dividend);
}

Verdict DivisionWithRemainderFrame::judge(QuestionContext&) {
    // Both boxes go to isRight, which gives one verdict for the pair. No single box is marked.
    return verdictOf(question_.isRight(quotient_->text(), remainder_->text()));
}

DivisionCheckFrame::DivisionCheckFrame(QWidget* parent, const DivisionCheckKind& kind)
    : QuestionFrameOf(parent), numbers_(kind.numbers) {
    setUpQuestionFrame(this, QLatin1String(kind.frame));
    // There are five labels. From generate, 0 is the dividend, 1 the divisor, 2 the remainder and
    // 3 the quotient in the statement, and 4 repeats the quotient inside the check.
    numberLabels_ = makeNumberLabels(this, QLatin1String(kind.labels), 0, 5);
    boxes_ = makeAnswerBoxes(this, QStringLiteral("Tf"), 3);
    const auto word = [&](int i, const QString& text) {
        return makeWord(this, QLatin1String(kind.words[i]), text);
    };
    // The brackets are built as left-to-right labels, so that the window's right-to-left layout
    // does not mirror them.
    const auto leftToRight = [&](int i, const QString& text) {
        return makeLeftToRight(this, QLatin1String(kind.words[i]), text);
    };
    placeRow({word(0, QStringLiteral("اذكان ")), numberLabels_[0], word(1, QStringLiteral("÷")),
              numberLabels_[1], word(2, QStringLiteral("=")), numberLabels_[3],
              word(3, QStringLiteral("والباقي")), numberLabels_[2]},
             kQuestionRightEdge, 1320);
    placeRow({word(4, QStringLiteral("فأن"))}, kQuestionRightEdge, 2400);
    // The check row starts 600 twips in from the right edge, indented under the word before it.
    // The box after the equals sign is boxes_[0], the one after the plus is boxes_[2], and the one
    // multiplied with the quotient is boxes_[1]. boxTexts passes them in index order.
    placeRow({leftToRight(5, QStringLiteral(")")), numberLabels_[4], word(6, QStringLiteral("×")),
              boxes_[1], leftToRight(7, QStringLiteral("(")), word(8, QStringLiteral("+")),
              boxes_[2], word(9, QStringLiteral("=")), boxes_[0]},
             kQuestionRightEdge - 600, 3240);
    addAnswerButton(QLatin1String(kind.button), kAnswerButtonLeft, kAnswerButtonTop);
}

void DivisionCheckFrame::generate(QuestionContext& context) {
    question_ = DivisionCheckQuestion::generate(context.pool, context.random, numbers_);
    showNumber(numberLabels_[0], question_.dividend);
    showNumber(numberLabels_[1], question_.divisor);
    showNumber(numberLabels_[2], question_.remainder);
    showNumber(numberLabels_[3], question_.quotient);
    // The quotient is shown twice: once in the given division and once inside the bracket of the
    // check.
    showNumber(numberLabels_[4], question_.quotient);
}

Verdict DivisionCheckFrame::judge(QuestionContext&) {
    // A wrong value in any box fails the whole answer. This frame does not mark which box is
    // wrong.
    return verdictOf(question_.firstWrongBox(boxTexts(boxes_)) < 0);
}

QuotientEstimateFrame::QuotientEstimateFrame(QWidget* parent) : QuestionFrameOf(parent) {
    setUpQuestionFrame(this, QStringLiteral("f9"));
    numbers_ = makeNumberLabels(this, QStringLiteral("af9"), 0, 6);
    boxes_ = makeAnswerBoxes(this, QStringLiteral("Te9"), 4);
    placeRow({makeWord(this, QStringLiteral("Label41"), QStringLiteral("لكي نقدر عملية القسمه"))},
             kQuestionRightEdge, kTitleRow);
    placeRow({numbers_[0], makeWord(this, QStringLiteral("Label39"), QStringLiteral("÷")),
              numbers_[1], makeWord(this, QStringLiteral("Label40"), QStringLiteral("="))},
             kQuestionRightEdge, 1560);
    // Going by the row captions, box 0 takes the dividend rounded to the nearest thousand and box
    // 1 the divisor rounded to the nearest ten. Boxes 2 and 3 take the estimated quotient and
    // remainder.
    placeRow({makeWord(this, QStringLiteral("Label37"), QStringLiteral("نقرب العدد لاقرب الف")),
              numbers_[2], boxes_[0]},
             kQuestionRightEdge, 2520);
    placeRow({makeWord(this, QStringLiteral("Label38"), QStringLiteral("ونقرب العدد لاقرب عشره")),
              numbers_[3], boxes_[1]},
             kQuestionRightEdge, 3360);
    placeRow(
        {makeWord(this, QStringLiteral("Label42"), QStringLiteral("ويكون تقدير القسمه")),
         numbers_[4], makeWord(this, QStringLiteral("Label44"), QStringLiteral("÷")), numbers_[5],
         makeWord(this, QStringLiteral("Label43"), QStringLiteral("=")), boxes_[2],
         makeWord(this, QStringLiteral("Label45"), QStringLiteral("والباقي")), boxes_[3]},
        kQuestionRightEdge, 4200);
    addAnswerButton(QStringLiteral("Command12"), kAnswerButtonLeft, kAnswerButtonTop);
}

void QuotientEstimateFrame::generate(QuestionContext& context) {
    question_ = QuotientEstimateQuestion::generate(context.pool, context.random);
    // Labels 0, 2 and 4 each show the dividend, and labels 1, 3 and 5 the divisor. Each number
    // appears in the division, beside its rounding box, and in the estimate row.
    for (int i : {0, 2, 4}) showNumber(numbers_[i], question_.dividend);
    for (int i : {1, 3, 5}) showNumber(numbers_[i], question_.divisor);
}

Verdict QuotientEstimateFrame::judge(QuestionContext&) {
    // All four boxes must be right. The index of the first wrong box is only compared with zero
    // here.
    return verdictOf(question_.firstWrongBox(boxTexts(boxes_)) < 0);
}

}  // namespace melvarin
