/*
 * Three fraction frames pair the question functions of FirstHalfFractionQuestions with labels,
 * options and answer boxes. Each generate shows its frame, builds a question from the context's
 * random source, with the shuffle pool for two of them, and writes the terms into labels. Each
 * judge reads its options or boxes in a fixed order and passes them to the matching judging
 * function. The order in which boxes are made is the order their texts reach the judge, so
 * reordering the construction changes what each box is judged as.
 */
#include "skilltests/first_half/FirstHalfFractionFrames.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Platform.h"
#include "skilltests/first_half/KindControls.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

// Answer boxes and term labels share this one size.
constexpr int kBoxWidth = 855;
constexpr int kBoxHeight = 495;

QLineEdit* makeAnswerBox(QWidget* parent, const char* name, int index, int left, int top) {
    return makeTextBox(parent, arrayName(name, index), left, top, kBoxWidth, kBoxHeight);
}

QLabel* makeTerm(QWidget* parent, const char* name, int index, int left, int top) {
    return makeCentredLabel(parent, arrayName(name, index), QString(), left, top, kBoxWidth,
                            kBoxHeight);
}

// texts.value(i) gives an empty string past the end of the list, so a short list blanks the
// remaining labels instead of failing.
void showTexts(const QList<QLabel*>& labels, const QStringList& texts) {
    for (int i = 0; i < labels.size(); ++i) labels[i]->setText(texts.value(i));
}

}  // namespace

FractionKindFrame::FractionKindFrame(QWidget* parent) : QuestionFrame(parent) {
    setupKindFrame(this, QStringLiteral("f13"));
    QLabel* instruction = makeLabel(this, QStringLiteral("Label50_0"),
                                    QStringLiteral("حدد نوع الكسر"), 6240, 360, 3600, 375);
    instruction->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    const char* frameNames[3] = {"Frame9", "Frame10", "Frame11"};
    // Fraction j has its numerator ap(2j) above the bar and its denominator ap(2j+1) below it. Its
    // proper option is Op(2j) and its improper option Op(2j+1), the same index pairs the
    // question's keys use.
    for (int j = 0; j < 3; ++j) {
        // Each fraction's two options form a group of their own.
        QGroupBox* group = makeFrame(this, QLatin1String(frameNames[j]), QString(), 600,
                                     960 + 1680 * j, 9240, 1455);
        terms_[2 * j] = makeTerm(group, "ap", 2 * j, 7800, 120);
        makeFractionBar(group, arrayName("Line18", j), 7680, 8775, 720);
        terms_[2 * j + 1] = makeTerm(group, "ap", 2 * j + 1, 7800, 840);
        options_[2 * j] =
            makeCaptionedOption(group, arrayName("Op", 2 * j), arrayName("Label50", 2 * j + 1),
                                QStringLiteral("حقيقي"), 5160, 540, 1215);
        options_[2 * j + 1] =
            makeCaptionedOption(group, arrayName("Op", 2 * j + 1), arrayName("Label50", 2 * j + 2),
                                QStringLiteral("غير حقيقي"), 2160, 540, 1455);
    }
    addAnswerButton(QStringLiteral("Command17"), 360, 6240);
}

void FractionKindFrame::generate(QuestionContext& context) {
    show();
    question_ = generateFractionKind(context.random, context.pool);
    // For example, terms 5 and 9 for the first fraction make it proper, since 9 > 5, so keys[0] is
    // "1".
    for (int i = 0; i < 6; ++i) terms_[i]->setText(QString::number(question_.terms[i]));
}

Verdict FractionKindFrame::judge(QuestionContext& context) {
    std::array<bool, 6> marked{};
    // A pair with neither option checked refuses. Otherwise any checked option whose key is 0
    // makes the answer Wrong; for 12/7, checking Op(0) is Wrong.
    for (int i = 0; i < 6; ++i) marked[i] = options_[i]->isChecked();
    const Verdict verdict = judgeFractionKind(question_, marked);
    // Only a refusal gets a message here; Right and Wrong are passed on silently.
    if (verdict == Verdict::Refused) platform().message(context.window, kUnansweredMessage);
    return verdict;
}

FractionFromWordsFrame::FractionFromWordsFrame(QWidget* parent) : QuestionFrame(parent) {
    setupKindFrame(this, QStringLiteral("F14"));
    makeCentredLabel(this, QStringLiteral("aaffgh"), QStringLiteral("اقراء العدد الكسري ثم اكتبه"),
                     1080, 360, 8280, 375);
    words_ = makeCentredLabel(this, QStringLiteral("ak1"), QString(), 8010, 1800, 3600, 735);
    // The caption is the number in words plus a name padded to 40 characters, so it is bold and
    // wraps within its 3600 width.
    QFont bold = words_->font();
    bold.setBold(true);
    words_->setFont(bold);
    words_->setWordWrap(true);
    // Made in the order they are judged: whole part, numerator, denominator.
    boxes_ = {makeAnswerBox(this, "Tk", 0, 3360, 2040), makeAnswerBox(this, "Tk", 1, 4440, 1680),
              makeAnswerBox(this, "Tk", 2, 4440, 2400)};
    // The bar lies between the numerator box at 1680 and the denominator box at 2400; the
    // whole-part box stands to their left at 3360.
    makeFractionBar(this, QStringLiteral("Line19"), 4200, 5400, 2280);
    addAnswerButton(QStringLiteral("Command18"), 360, 2160);
}

void FractionFromWordsFrame::generate(QuestionContext& context) {
    show();
    question_ = generateFractionFromWords(context.random);
    words_->setText(question_.words);
}

Verdict FractionFromWordsFrame::judge(QuestionContext&) {
    return judgeFractionFromWords(question_, boxTexts(boxes_));
}

MixedImproperFrame::MixedImproperFrame(QWidget* parent) : QuestionFrame(parent) {
    setupKindFrame(this, QStringLiteral("f15"));
    makeCentredLabel(this, QStringLiteral("Label47"),
                     QStringLiteral("حول الكسر الغير حقيقي الى عدد كسري"), 2400, 840, 6360, 375);
    // The improper fraction's numerator sits above its denominator, in the order
    // generateMixedImproper fills improper.
    improper_ = {makeTerm(this, "ak2", 0, 6720, 1560), makeTerm(this, "ak2", 1, 6720, 2400)};
    makeFractionBar(this, QStringLiteral("Line21"), 6600, 7695, 2220);
    makeSymbolLabel(this, QStringLiteral("Label48"), QStringLiteral("="), 5880, 1980);
    // These boxes become indices 0 to 2: numerator, denominator and then the whole part, as
    // judgeMixedImproper expects. For 7/2 the keys are 1, 2 and 3.
    boxes_ = {makeAnswerBox(this, "Tk1", 0, 4440, 1680), makeAnswerBox(this, "Tk1", 1, 4440, 2400),
              makeAnswerBox(this, "Tk1", 2, 3360, 2040)};
    makeFractionBar(this, QStringLiteral("Line20"), 4320, 5415, 2280);

    makeCentredLabel(this, QStringLiteral("Label46"),
                     QStringLiteral("حول العدد الكسري الى كسر غير حقيقي"), 2400, 4200, 6360, 375);
    // The order numerator, denominator, whole part matches the order of question_.mixed: n % d, d,
    // n / d.
    mixed_ = {makeTerm(this, "ak3", 0, 7920, 4920), makeTerm(this, "ak3", 1, 7920, 5760),
              makeTerm(this, "ak3", 2, 6720, 5400)};
    makeFractionBar(this, QStringLiteral("Line22"), 7800, 8895, 5580);
    makeSymbolLabel(this, QStringLiteral("Label49"), QStringLiteral("="), 5880, 5400);
    // The two Tk2 boxes become indices 3 and 4, the improper numerator and denominator.
    boxes_ << makeAnswerBox(this, "Tk2", 0, 4560, 5040)
           << makeAnswerBox(this, "Tk2", 1, 4560, 5760);
    makeFractionBar(this, QStringLiteral("Line23"), 4440, 5535, 5640);
    addAnswerButton(QStringLiteral("Command19"), 720, 6240);
}

void MixedImproperFrame::generate(QuestionContext& context) {
    show();
    question_ = generateMixedImproper(context.random, context.pool);
    showTexts(improper_, question_.improper);
    showTexts(mixed_, question_.mixed);
}

Verdict MixedImproperFrame::judge(QuestionContext&) {
    // firstWrong stays -1 when everything is right, so the focus moves only after a wrong answer.
    // It lands on index 0 for a wrong fraction part, 2 for a wrong whole part and 3 for a wrong
    // improper fraction.
    int firstWrong = -1;
    const Verdict verdict = judgeMixedImproper(question_, boxTexts(boxes_), &firstWrong);
    if (firstWrong >= 0) boxes_[firstWrong]->setFocus();
    return verdict;
}

}  // namespace melvarin
