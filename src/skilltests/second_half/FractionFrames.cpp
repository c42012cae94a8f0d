/*
 * Builds the five fraction frames of the second-half test and runs their questions.
 * SecondHalfFractionFrame keeps a generator and a judge as plain function pointers. generate
 * stores the question and writes its captions into the number labels by index. judge hands the box
 * texts to the judge, shows any refusal and focuses the box it names. Each subclass constructor
 * creates its labels and boxes, places them line by line with FractionLine, and adds the answer
 * button; label i shows caption i, so the label order must follow the generator's caption order.
 */
#include "skilltests/second_half/FractionFrames.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "platform/Platform.h"
#include "skilltests/second_half/FractionLine.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

const QString kTimes = QStringLiteral("x");
const QString kDivide = QStringLiteral("÷");
const QString kEquals = QStringLiteral("=");
const QString kMixedTitle = QStringLiteral("اضرب واقسم  الاعدادالكسريه في ورقه  واكتب الناتج");

// The mixed-number generators take only a Random, so these adapters drop the pool to fit the Make
// pointer type.
FractionQuestion makeMixedProduct(Random& random, ShufflePool&) {
    return makeMixedNumbersMultiplyDivide(random);
}
FractionQuestion makeMixedStories(Random& random, ShufflePool&) {
    return makeMixedNumberWordProblems(random);
}

}  // namespace

SecondHalfFractionFrame::SecondHalfFractionFrame(QWidget* parent, const QString& name, Make make,
                                                 Judge judge)
    : QuestionFrameOf(parent), make_(make), judge_(judge) {
    setUpQuestionFrame(this, name);
}

void SecondHalfFractionFrame::generate(QuestionContext& context) {
    // The question is kept for judge. QStringList::value gives an empty text past the end, so
    // labels beyond the captions are blanked and captions beyond the labels are dropped.
    question_ = make_(context.random, context.pool);
    for (int i = 0; i < numbers_.size(); ++i) numbers_[i]->setText(question_.captions.value(i));
}

Verdict SecondHalfFractionFrame::judge(QuestionContext& context) {
    // Box texts go in box order, the same order as the question's keys, so a check's box index is
    // an index into boxes_.
    const AnswerCheck check = judge_(question_, boxTexts(boxes_));
    if (check.verdict == Verdict::Refused) platform().message(context.window, check.refusal);
    // The range test means box -1 (a right answer), or any index past the boxes, leaves focus
    // where it is.
    if (check.box >= 0 && check.box < boxes_.size()) boxes_[check.box]->setFocus();
    return check.verdict;
}

namespace {

// Each frame uses its own Label2 indexes: 0..3 multiply, 4..9 divide, 10 and 13
// fraction-of-fraction, 11, 12, 14 and 15 mixed, 16..42 stories. No two frames share a name.
QString label2(int i) {
    return arrayName(QStringLiteral("Label2"), i);
}

// A control name with the caption it shows, so storyAnswer can take a label in one argument.
struct NamedText {
    QString name;
    QString text;
};

// The second line of a story: its question at the right, then the answer's wording, "="
// and the answer boxes.
void storyAnswer(QWidget* frame, int storyTop, const NamedText& question, const NamedText& answer,
                 const QString& equalsName, QLineEdit* numerator, QLineEdit* denominator) {
    // The answer line sits 840 twips below the story line, and skip(600) leaves a wider gap than
    // kGap between the question and the answer wording.
    FractionLine(frame, storyTop + 840)
        .text(question.name, question.text)
        .skip(600)
        .text(answer.name, answer.text)
        .sign(equalsName, kEquals)
        .answer(numerator, denominator);
}

}  // namespace

MultiplyFractionsFrame::MultiplyFractionsFrame(QWidget* parent)
    : SecondHalfFractionFrame(parent, QStringLiteral("F14"), makeMultiplyFractions,
                              judgeFractionValues) {
    // Seven labels match the seven captions of makeMultiplyFractions, and the four boxes are two
    // numerator/denominator pairs.
    numbers_ = makeNumberLabels(this, QStringLiteral("ap"), 0, 7);
    boxes_ = makeFractionBoxes(this, QStringLiteral("Tk"), 4);
    const auto& a = numbers_;
    FractionLine(this, 720).text(QStringLiteral("aaffgh"), QStringLiteral("اضرب الكسور"));
    // This line reads a[0]/a[1] x a[2], and the key is a[0]*a[2] over a[1], unreduced. For 3/5 x 4
    // the key is 12/5, and 24/10 is also right.
    FractionLine(this, 1920)
        .fraction(a[0], a[1])
        .sign(label2(1), kTimes)
        .number(a[2])
        .sign(label2(0), kEquals)
        .answer(boxes_[0], boxes_[1]);
    FractionLine(this, 3600)
        .fraction(a[3], a[4])
        .sign(label2(2), kTimes)
        .fraction(a[5], a[6])
        .sign(label2(3), kEquals)
        .answer(boxes_[2], boxes_[3]);
    addAnswerButton(QStringLiteral("Command18"), kAnswerButtonLeft, kAnswerButtonTop);
}

DivideFractionsFrame::DivideFractionsFrame(QWidget* parent)
    : SecondHalfFractionFrame(parent, QStringLiteral("F1"), makeDivideFractions,
                              judgeFractionValues) {
    // Ten labels for the ten pool numbers, and six boxes, one pair per division line.
    numbers_ = makeNumberLabels(this, QStringLiteral("ap1"), 0, 10);
    boxes_ = makeFractionBoxes(this, QStringLiteral("Tk1"), 6);
    const auto& a = numbers_;
    FractionLine(this, 720).text(arrayName(QStringLiteral("Label3"), 1),
                                 QStringLiteral("اقسم الكسور في ورقه  واكتب الناتج"));
    FractionLine(this, 1920)
        .fraction(a[0], a[1])
        .sign(label2(6), kDivide)
        .number(a[2])
        .sign(label2(7), kEquals)
        .answer(boxes_[0], boxes_[1]);
    // The whole number comes first, as in the generator's whole(3) ÷ f(4); line order must stay in
    // step with key order.
    FractionLine(this, 3480)
        .number(a[3])
        .sign(label2(8), kDivide)
        .fraction(a[4], a[5])
        .sign(label2(9), kEquals)
        .answer(boxes_[2], boxes_[3]);
    FractionLine(this, 5040)
        .fraction(a[6], a[7])
        .sign(label2(5), kDivide)
        .fraction(a[8], a[9])
        .sign(label2(4), kEquals)
        .answer(boxes_[4], boxes_[5]);
    addAnswerButton(QStringLiteral("Command1"), kAnswerButtonLeft, kAnswerButtonTop);
}

FractionOfFractionFrame::FractionOfFractionFrame(QWidget* parent)
    : SecondHalfFractionFrame(parent, QStringLiteral("F2"), makeFractionOfFraction,
                              judgeFractionOfFraction) {
    // Five labels: the phrase in ap2(0), then board length ap2(1)/ap2(2) and piece length
    // ap2(3)/ap2(4). Three boxes: the product fraction and the piece count.
    numbers_ = makeNumberLabels(this, QStringLiteral("ap2"), 0, 5);
    boxes_ = makeFractionBoxes(this, QStringLiteral("Tk2"), 3);
    const auto& a = numbers_;
    // The story's word labels are named in the ap1 series from index 10 up.
    const auto text = [](int i) { return arrayName(QStringLiteral("ap1"), i); };
    a[0]->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);  // the phrase follows "اوجد"
    FractionLine(this, 1440)
        .text(QStringLiteral("Label7"), QStringLiteral("اوجد"))
        .number(a[0], 3600)
        .sign(label2(13), kEquals)
        .answer(boxes_[0], boxes_[1]);
    // The board length is the piece length times the piece count with both terms doubled, so the
    // division comes out whole: a piece of 1/4 and 12 pieces show a board of 24/8.
    FractionLine(this, 3240)
        .text(text(14), QStringLiteral("طول قطعة خشب"))
        .fraction(a[1], a[2])
        .text(text(15), QStringLiteral("م"))
        .text(text(16), QStringLiteral("نريد ان نقسمها الى قطع ,طول كل منها "))
        .fraction(a[3], a[4])
        .text(text(10), QStringLiteral("م"));
    // The piece count is a single box, judged as a plain number by checkBoxValues rather than as a
    // fraction.
    FractionLine(this, 4560)
        .text(text(11), QStringLiteral("ماهو عدد القطع  ؟"))
        .skip(600)
        .text(text(12), QStringLiteral("عدد القطع"))
        .sign(label2(10), kEquals)
        .box(boxes_[2]);
    addAnswerButton(QStringLiteral("Command2"), kAnswerButtonLeft, kAnswerButtonTop);
}

MixedNumbersMultiplyDivideFrame::MixedNumbersMultiplyDivideFrame(QWidget* parent)
    : SecondHalfFractionFrame(parent, QStringLiteral("F3"), makeMixedProduct, judgeFractionValues) {
    // Twelve labels in triples (numerator, denominator, whole part) as drawMixedNumbers lays them
    // out; mixed() puts each whole part to the left of its fraction.
    numbers_ = makeNumberLabels(this, QStringLiteral("ap3"), 0, 12);
    boxes_ = makeFractionBoxes(this, QStringLiteral("Tk3"), 4);
    const auto& a = numbers_;
    FractionLine(this, 720).text(QStringLiteral("Label8"), kMixedTitle);
    FractionLine(this, 1920)
        .mixed(a[0], a[1], a[2])
        .sign(label2(15), kTimes)
        .mixed(a[3], a[4], a[5])
        .sign(label2(14), kEquals)
        .answer(boxes_[0], boxes_[1]);
    FractionLine(this, 3600)
        .mixed(a[6], a[7], a[8])
        .sign(label2(12), kDivide)
        .mixed(a[9], a[10], a[11])
        .sign(label2(11), kEquals)
        .answer(boxes_[2], boxes_[3]);
    addAnswerButton(QStringLiteral("Command3"), kAnswerButtonLeft, kAnswerButtonTop);
}

MixedNumberWordProblemsFrame::MixedNumberWordProblemsFrame(QWidget* parent)
    : SecondHalfFractionFrame(parent, QStringLiteral("F4"), makeMixedStories, judgeFractionValues) {
    // Twenty-two labels: seven mixed numbers in triples, then a[21] for the piece count of the
    // last story. Eight boxes hold four fraction answers.
    numbers_ = makeNumberLabels(this, QStringLiteral("ap4"), 0, 22);
    boxes_ = makeFractionBoxes(this, QStringLiteral("Tk4"), 8);
    const auto& a = numbers_;
    const auto& b = boxes_;
    FractionLine(this, 720).text(QStringLiteral("Label9"), kMixedTitle);

    // Each story: a line with its numbers, then the question with the answer boxes.
    constexpr int kStory = 1740;
    // Stories start at 1440, 3180, 4920 and 6660 twips, and each answer line sits 840 lower.
    int top = 1440;
    FractionLine(this, top)
        .text(label2(17), QStringLiteral("قطع فارس مسافة"))
        .mixed(a[0], a[1], a[2])
        .text(label2(24), QStringLiteral("كلم . ثم قطع مسافة"))
        .mixed(a[3], a[4], a[5])
        .text(label2(26), QStringLiteral("كلم"));
    storyAnswer(this, top, {label2(25), QStringLiteral("كم مجموع المسافه اللتي قطعها")},
                {label2(27), QStringLiteral(" مجموع المسافه اللتي قطعها")}, label2(18), b[0], b[1]);

    top += kStory;
    // In the difference story, a[8] and a[11] are the whole parts the generator orders so that the
    // amount given away is less than the amount bought.
    FractionLine(this, top)
        .text(label2(16), QStringLiteral("اشترى محمد"))
        .mixed(a[6], a[7], a[8])
        .text(label2(28), QStringLiteral("كجم"))
        .text(label2(29), QStringLiteral("من  التمر واعطى جاره"))
        .mixed(a[9], a[10], a[11])
        .text(label2(30), QStringLiteral("كجم"));
    storyAnswer(this, top, {label2(31), QStringLiteral("فكم بقي معه")},
                {label2(32), QStringLiteral("بقي من التمر مع محمد")}, label2(19), b[2], b[3]);

    top += kStory;
    FractionLine(this, top)
        .text(label2(20), QStringLiteral("مع اسامه "))
        .mixed(a[12], a[13], a[14])
        .text(label2(22), QStringLiteral("كيس"))
        .text(label2(33), QStringLiteral("من الرز في كل كيس"))
        .mixed(a[15], a[16], a[17])
        .text(label2(34), QStringLiteral("كجم من الرز"));
    storyAnswer(this, top, {label2(35), QStringLiteral("فكم كجم من الرز مع اسامه")},
                {label2(36), QStringLiteral("مع اسامه")}, label2(21), b[4], b[5]);

    top += kStory;
    // In the quotient story, a mixed length is cut into a[21] pieces, a whole number taken from
    // the generator's last entry.
    FractionLine(this, top)
        .text(label2(37), QStringLiteral("اشترت كادي "))
        .mixed(a[18], a[19], a[20])
        .text(label2(38), QStringLiteral("م"))
        .text(label2(39), QStringLiteral("من القماش فقسمتها الى"))
        .number(a[21])
        .text(label2(40), QStringLiteral("قطع"));
    storyAnswer(this, top, {label2(41), QStringLiteral("فكم طول كل قطعه")},
                {label2(42), QStringLiteral("طول كل قطعه")}, label2(23), b[6], b[7]);

    addAnswerButton(QStringLiteral("Command4"), kAnswerButtonLeft, kAnswerButtonTop);
}

}  // namespace melvarin
