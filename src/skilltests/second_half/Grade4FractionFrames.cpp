/*
 * Lays out the five grade-4 fraction frames of the second half, in twips. Each constructor creates
 * its number labels and answer boxes, places them along FractionLine rows, separates the rows with
 * rules and rounded plates, and adds the answer button. The base SecondHalfFractionFrame gets the
 * frame's name, the generator that gives the captions and the keys in box order, and the judge
 * that checks the typed boxes. So the order in which boxes_ are created here is the order that
 * keys and judge expect. Rows sit 1920 twips apart, with their rules halfway between them.
 */
#include "skilltests/second_half/Grade4FractionFrames.h"

#include <QLabel>
#include <QLineEdit>

#include "skilltests/second_half/FractionLine.h"
#include "skilltests/second_half/Grade4FractionQuestions.h"
#include "ui/PaintedPicture.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

// The sign placed between the two sides of each equation.
const QString kEquals = QStringLiteral("=");

// Names the i-th member of the Label2 control array; label12 below does the same for Label12.
QString label2(int i) {
    return arrayName(QStringLiteral("Label2"), i);
}

QString label12(int i) {
    return arrayName(QStringLiteral("Label12"), i);
}

// Rules and plates run across the frame from 240 to 11880 twips.
constexpr int kRuleLeft = 240, kRuleWidth = 11640;

// A rule across the frame between two rows of questions.
void partRows(QWidget* frame, int top) {
    // The rule is a 45-twip-high horizontal line with its top at `top`.
    auto* rule = new QFrame(frame);
    rule->setFrameShape(QFrame::HLine);
    rule->setGeometry(twipsRect(kRuleLeft, top, kRuleWidth, 45));
}

// The rounded rectangle `Shape1`(index) on which a row centred at `middle` lies, clear of
// the rules 960 twips above and below that middle.
void rowPlate(QWidget* frame, int index, int middle) {
    // With the half height 870 a plate spans 1740 twips and stops 90 twips short of each rule at
    // middle ± 960; it is also inset 120 twips from each end of the rules.
    constexpr int kHalfHeight = 870;
    makeRoundedRectShape(
        frame, arrayName(QStringLiteral("Shape1"), index),
        QRect(kRuleLeft + 120, middle - kHalfHeight, kRuleWidth - 240, 2 * kHalfHeight));
}

}  // namespace

// There are six boxes, two per row: row r takes boxes 2r and 2r+1 as numerator and denominator, so
// row 1 uses boxes 2 and 3, matching the six keys in box order.
FractionNamesFrame::FractionNamesFrame(QWidget* parent)
    : SecondHalfFractionFrame(parent, QStringLiteral("F14"), makeFractionNames, judgeBoxValues) {
    boxes_ = makeFractionBoxes(this, QStringLiteral("Tk"), 6);
    FractionLine(this, 720).text(QStringLiteral("aaffgh"), QStringLiteral("اقراء الكسر ثم اكتبه"));
    for (int row = 0; row < 3; ++row) {
        const int middle = 1920 + 1920 * row;
        // The name label starts with the caption 0 and is 2400 twips wide; it is appended to
        // numbers_ in row order.
        QLabel* name = makeLabel(this, QStringLiteral("ak%1").arg(row + 1), QStringLiteral("0"), 0,
                                 0, 2400, FractionLine::kLabelHeight);
        numbers_ << name;
        FractionLine(this, middle)
            .number(name, 3000)
            .skip(1200)
            .answer(boxes_[2 * row], boxes_[2 * row + 1]);
        // Plates Shape1(0) to Shape1(2) sit at the middles 1920, 3840 and 5760; the first row has
        // no rule above it, and the others get one at 2880 and 4800.
        rowPlate(this, row, middle);
        if (row > 0) partRows(this, middle - 960);
    }
    addAnswerButton(QStringLiteral("Command18"), kAnswerButtonLeft, kAnswerButtonTop);
}

// There are eight number labels and eight boxes: boxes 0 to 5 are the three equal fractions of the
// first row, box 6 the missing numerator and box 7 the missing denominator, which is the order of
// the keys from makeEquivalentFractions.
EquivalentFractionsFrame::EquivalentFractionsFrame(QWidget* parent)
    : SecondHalfFractionFrame(parent, QStringLiteral("f1"), makeEquivalentFractions,
                              judgeEquivalentFractions) {
    numbers_ = makeNumberLabels(this, QStringLiteral("lk1"), 0, 8);
    boxes_ = makeFractionBoxes(this, QStringLiteral("Tk1"), 8);
    const auto& a = numbers_;
    const auto& b = boxes_;
    FractionLine(this, 720).text(QStringLiteral("Label8"), QStringLiteral("اكتب الكسور المكافئه"));
    FractionLine(this, 1920)
        .fraction(a[0], a[1])
        .sign(label12(0), kEquals)
        .answer(b[0], b[1])
        .sign(label12(1), kEquals)
        .answer(b[2], b[3])
        .sign(label12(2), kEquals)
        .answer(b[4], b[5]);
    partRows(this, 2880);
    // Second row: a[2]/a[3] equals box 6 over a[6]; with v2 = 3, v3 = 4 and s = 2 the caption a[6]
    // reads 8 and box 6 expects 6.
    FractionLine(this, 3840).fraction(a[2], a[3]).sign(label12(3), kEquals).over(b[6], a[6]);
    partRows(this, 4800);
    // The third row reads the other way round: a[7] over box 7 first, then the sign, then
    // a[4]/a[5].
    FractionLine(this, 5760).over(a[7], b[7]).sign(label12(4), kEquals).fraction(a[4], a[5]);
    // The plates of this frame are Shape1(3) to Shape1(5), at the same three row middles.
    for (int row = 0; row < 3; ++row) rowPlate(this, 3 + row, 1920 + 1920 * row);
    addAnswerButton(QStringLiteral("Command1"), kAnswerButtonLeft, kAnswerButtonTop);
}

// Six number labels hold the three fractions to order and six boxes take them written again; the
// keys list the fractions ascending, with boxes 0 and 1 for the smallest.
OrderFractionsFrame::OrderFractionsFrame(QWidget* parent)
    : SecondHalfFractionFrame(parent, QStringLiteral("f7"), makeOrderFractions,
                              judgeFractionValues) {
    numbers_ = makeNumberLabels(this, QStringLiteral("lk2"), 0, 6);
    boxes_ = makeFractionBoxes(this, QStringLiteral("tta"), 6);
    const auto& a = numbers_;
    const auto& b = boxes_;
    FractionLine(this, 720).text(QStringLiteral("Label16"),
                                 QStringLiteral("رتب الكسور ترتيبا تصاعديا"));
    constexpr int kApart = 1200;
    FractionLine(this, 2160, 9600)
        .fraction(a[0], a[1])
        .skip(kApart)
        .fraction(a[2], a[3])
        .skip(kApart)
        .fraction(a[4], a[5]);
    // The arrow points the way the fractions grow: from the smallest at the right.
    QLabel* arrow = makeLeftToRight(this, QStringLiteral("Label20"), QStringLiteral("<==="));
    // The arrow's right edge meets kQuestionRightEdge, and it is centred at 3360 twips, halfway
    // between the question row at 2160 and the answer row at 4560.
    arrow->move(twips(kQuestionRightEdge) - arrow->width(), twips(3360) - arrow->height() / 2);
    FractionLine(this, 4560, 9600)
        .answer(b[0], b[1])
        .skip(kApart - (FractionLine::kBoxWidth - FractionLine::kNumberWidth))
        .answer(b[2], b[3])
        .skip(kApart - (FractionLine::kBoxWidth - FractionLine::kNumberWidth))
        .answer(b[4], b[5]);
    addAnswerButton(QStringLiteral("Command7"), kAnswerButtonLeft, kAnswerButtonTop);
}

// Four number pairs and two answers: a[0]/a[1] plus a[2]/a[3] goes into boxes 0 and 1, and
// a[4]/a[5] minus a[6]/a[7] into boxes 2 and 3, the order of the keys of makeFractionSums.
FractionSumsFrame::FractionSumsFrame(QWidget* parent)
    : SecondHalfFractionFrame(parent, QStringLiteral("F3"), makeFractionSums, judgeFractionValues) {
    numbers_ = makeNumberLabels(this, QStringLiteral("ap3"), 0, 8);
    boxes_ = makeFractionBoxes(this, QStringLiteral("Tk3"), 4);
    const auto& a = numbers_;
    const auto& b = boxes_;
    FractionLine(this, 720).text(QStringLiteral("Label3"),
                                 QStringLiteral("اجمع واطرح الكسور في ورقه خارجيه "));
    FractionLine(this, 2160)
        .fraction(a[0], a[1])
        .sign(label2(15), QStringLiteral("+"))
        .fraction(a[2], a[3])
        .sign(label2(14), kEquals)
        .answer(b[0], b[1]);
    FractionLine(this, 4080)
        .fraction(a[4], a[5])
        .sign(label2(12), QStringLiteral("-"))
        .fraction(a[6], a[7])
        .sign(label2(11), kEquals)
        .answer(b[2], b[3]);
    addAnswerButton(QStringLiteral("Command3"), kAnswerButtonLeft, kAnswerButtonTop);
}

// Uses the same generator and judge as FractionSumsFrame, so the first story carries the sum and
// the second the difference, with the numbers in the same label order.
FractionStoriesFrame::FractionStoriesFrame(QWidget* parent)
    : SecondHalfFractionFrame(parent, QStringLiteral("F2"), makeFractionSums, judgeFractionValues) {
    numbers_ = makeNumberLabels(this, QStringLiteral("ap4"), 0, 8);
    boxes_ = makeFractionBoxes(this, QStringLiteral("Tk4"), 4);
    const auto& a = numbers_;
    const auto& b = boxes_;
    FractionLine(this, 720).text(QStringLiteral("Label7"), QStringLiteral("مسائل"));

    // The gifts of a benefactor: a sum.
    FractionLine(this, 1800)
        .text(QStringLiteral("Label9"), QStringLiteral("تصدق محسن على فقيرين فاعطى الاول"))
        .fraction(a[0], a[1])
        .text(QStringLiteral("Label10"), QStringLiteral("مامعه واعطى الثاني"));
    FractionLine(this, 2880)
        .fraction(a[2], a[3])
        .text(QStringLiteral("Label11"), QStringLiteral("مامعه , مامجموع ماتصدق به ؟"))
        .skip(600)
        .text(QStringLiteral("Label13"), QStringLiteral("مجموع ماتصدق به"))
        .sign(label2(1), kEquals)
        .answer(b[0], b[1]);
    // The rule at 3720 lies halfway between the first story's second line at 2880 and the second
    // story's first line at 4560.
    partRows(this, 3720);

    // A piece cut from a ribbon: a difference.
    FractionLine(this, 4560)
        .text(QStringLiteral("Label14"), QStringLiteral("شريط من القماش طوله"))
        .fraction(a[4], a[5])
        .text(QStringLiteral("Label15"), QStringLiteral("من المتر  , قطع منه"))
        .fraction(a[6], a[7])
        .text(QStringLiteral("Label17"), QStringLiteral("المتر "));
    FractionLine(this, 5640)
        .text(QStringLiteral("Label18"), QStringLiteral("كم بقي منه ؟"))
        .skip(2400)
        .text(QStringLiteral("Label19"), QStringLiteral("بقي منه"))
        .sign(label2(0), kEquals)
        .answer(b[2], b[3]);
    addAnswerButton(QStringLiteral("Command2"), kAnswerButtonLeft, kAnswerButtonTop);
}

}  // namespace melvarin
