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
    for (int i = 0; i < MultiplicationPropertiesQuestion::kExpressions; ++i) {
        QLabel* expression = makeLeftToRight(this, arrayName(QStringLiteral("ak"), i),
                                             MultiplicationPropertiesQuestion::caption(i));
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
    for (int i = 0; i < expressions_.size(); ++i) expressions_[i]->setVisible(i == question_.shown);
}

Verdict MultiplicationPropertiesFrame::judge(QuestionContext&) {
    return verdictOf(question_.isRight(answer_->text()));
}

LongMultiplicationFrame::LongMultiplicationFrame(QWidget* parent) : QuestionFrameOf(parent) {
    setUpQuestionFrame(this, QStringLiteral("f1"));
    placeRow({makeWord(this, QStringLiteral("Label10"),
                       QStringLiteral("اضرب العددين بورقه خارجيه ثم اكتب الجواب"))},
             kQuestionRightEdge, kTitleRow);
    // Written as on paper: the factors one above the other, the sign beside the second,
    // a line under them and the product below it.
    first_ = makeNumberLabel(this, arrayName(QStringLiteral("a"), 0), 1815);
    first_->move(twips(5880), twips(1560));
    second_ = makeNumberLabel(this, arrayName(QStringLiteral("a"), 1), 1815);
    second_->move(twips(5880), twips(2160));
    makeWord(this, QStringLiteral("Label2"), QStringLiteral("x"))->move(twips(5400), twips(2220));
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(twipsRect(5280, 2760, 2520, 60));
    makeWord(this, QStringLiteral("Label3"), QStringLiteral("="))->move(twips(7920), twips(3000));
    answer_ = makeTextBox(this, QStringLiteral("Te1"), 5880, 2940, 1815, 495);
    addAnswerButton(QStringLiteral("Command2"), kAnswerButtonLeft, kAnswerButtonTop);
}

void LongMultiplicationFrame::generate(QuestionContext& context) {
    question_ = LongMultiplicationQuestion::generate(context.pool, context.random);
    showNumber(first_, question_.first);
    showNumber(second_, question_.second);
}

Verdict LongMultiplicationFrame::judge(QuestionContext&) {
    return verdictOf(question_.isRight(answer_->text()));
}

DivisionWithRemainderFrame::DivisionWithRemainderFrame(QWidget* parent) : QuestionFrameOf(parent) {
    setUpQuestionFrame(this, QStringLiteral("f2"));
    placeRow(
        {makeWord(this, QStringLiteral("Label11"),
                  QStringLiteral("اقسم العددين بورقه خارجيه ثم اكتب  خارج القسمه والباقي ان وجد"))},
        kQuestionRightEdge, kTitleRow);
    divisor_ = makeNumberLabel(this, arrayName(QStringLiteral("a"), 2));
    dividend_ = makeNumberLabel(this, arrayName(QStringLiteral("a"), 3));
    quotient_ = makeAnswerBox(this, QStringLiteral("te2"));
    remainder_ = makeAnswerBox(this, QStringLiteral("te3"));
    placeRow({dividend_, makeWord(this, QStringLiteral("Label8"), QStringLiteral("÷")), divisor_,
              makeWord(this, QStringLiteral("Label7"), QStringLiteral("=")), quotient_,
              makeWord(this, QStringLiteral("Label9"), QStringLiteral("والباقي")), remainder_},
             kQuestionRightEdge, 2280);
    addAnswerButton(QStringLiteral("Command3"), kAnswerButtonLeft, kAnswerButtonTop);
}

void DivisionWithRemainderFrame::generate(QuestionContext& context) {
    question_ = DivisionWithRemainderQuestion::generate(context.pool, context.random);
    showNumber(divisor_, question_.divisor);
    showNumber(dividend_, question_.dividend);
}

Verdict DivisionWithRemainderFrame::judge(QuestionContext&) {
    return verdictOf(question_.isRight(quotient_->text(), remainder_->text()));
}

DivisionCheckFrame::DivisionCheckFrame(QWidget* parent) : QuestionFrameOf(parent) {
    setUpQuestionFrame(this, QStringLiteral("F8"));
    numbers_ = makeNumberLabels(this, QStringLiteral("af6"), 0, 5);
    boxes_ = makeAnswerBoxes(this, QStringLiteral("Tf"), 3);
    placeRow({makeWord(this, QStringLiteral("Label30"), QStringLiteral("اذكان ")), numbers_[0],
              makeWord(this, QStringLiteral("Label28"), QStringLiteral("÷")), numbers_[1],
              makeWord(this, QStringLiteral("Label27"), QStringLiteral("=")), numbers_[3],
              makeWord(this, QStringLiteral("Label36"), QStringLiteral("والباقي")), numbers_[2]},
             kQuestionRightEdge, 1320);
    placeRow({makeWord(this, QStringLiteral("Label29"), QStringLiteral("فأن"))}, kQuestionRightEdge,
             2400);
    placeRow({makeLeftToRight(this, QStringLiteral("Label33"), QStringLiteral(")")), numbers_[4],
              makeWord(this, QStringLiteral("Label31"), QStringLiteral("×")), boxes_[1],
              makeLeftToRight(this, QStringLiteral("Label34"), QStringLiteral("(")),
              makeWord(this, QStringLiteral("Label35"), QStringLiteral("+")), boxes_[2],
              makeWord(this, QStringLiteral("Label32"), QStringLiteral("=")), boxes_[0]},
             kQuestionRightEdge - 600, 3240);
    addAnswerButton(QStringLiteral("Command8"), kAnswerButtonLeft, kAnswerButtonTop);
}

void DivisionCheckFrame::generate(QuestionContext& context) {
    question_ = DivisionCheckQuestion::generate(context.pool, context.random);
    showNumber(numbers_[0], question_.dividend);
    showNumber(numbers_[1], question_.divisor);
    showNumber(numbers_[2], question_.remainder);
    showNumber(numbers_[3], question_.quotient);
    showNumber(numbers_[4], question_.quotient);
}

Verdict DivisionCheckFrame::judge(QuestionContext&) {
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
    for (int i : {0, 2, 4}) showNumber(numbers_[i], question_.dividend);
    for (int i : {1, 3, 5}) showNumber(numbers_[i], question_.divisor);
}

Verdict QuotientEstimateFrame::judge(QuestionContext&) {
    return verdictOf(question_.firstWrongBox(boxTexts(boxes_)) < 0);
}

}  // namespace melvarin
