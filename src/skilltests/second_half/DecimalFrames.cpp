/*
 * Lays out and runs the decimal question frames: a decimal in words to write in digits, the place
 * of a green digit, four numbers to order, numbers to round, and a sum and a difference in
 * columns. Each constructor places its labels, boxes and answer button at fixed twip positions.
 * Each generate shows the frame, draws a question through the DecimalQuestions makers and passes
 * the shown texts and their keys to showQuestion. numbers_ and boxes_ are filled in the same order
 * as those texts and keys. The place-value frame instead keeps its own digit labels and option
 * buttons and judges the checked option itself.
 */
#include "skilltests/second_half/DecimalFrames.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "skilltests/second_half/AnswerBoxes.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

// Place names of the options; option i names the place of digit i.
struct PlaceOption {
    const char16_t* name;
    int left;  // of the option mark; its place name stands just left of it
    int top;
};
// The option marks stand in two columns, at left 6000 and 3000, over three rows at top 1440, 2160
// and 2880, so on screen the options are not in place order. Only the index ties option i to digit
// i, and judge relies on that index.
const std::array<PlaceOption, DecimalPlaceValueQuestion::kDigits> kPlaceOptions = {{
    {u"جزء من الف", 6000, 1440},
    {u"جزء من ميئه", 3000, 2160},
    {u"جزء من عشره", 3000, 2880},
    {u"احاد", 6000, 2160},
    {u"عشرات", 6000, 2880},
    {u"ميئات ", 3000, 1440},
}};

// Keeps the right of a number of a written column clear for the decimals it lacks (up to
// three, and the point itself for a whole number), so that the numbers of the column stand
// point over point and units over units.
void alignOnThePoint(QLabel* number) {
    const QString text = number->text();
    const int point = text.indexOf(QLatin1Char('.'));
    // Counts the digits after the point. For "12.5" the point is at 2 and 4 - 2 - 1 gives 1, so
    // the margin is the width of "00". For "12" it is the width of ".000". Four or more decimals
    // leave no margin at all.
    const int decimals = point < 0 ? 0 : int(text.size()) - point - 1;
    QString missing = point < 0 ? QStringLiteral(".") : QString();
    missing += QString(std::max(0, 3 - decimals), QLatin1Char('0'));
    // The margin widens the right edge the right-aligned column lines up on. It is worked out
    // afresh from the current text on each call, so the previous question's margin does not
    // linger.
    number->setContentsMargins(0, 0, number->fontMetrics().horizontalAdvance(missing), 0);
}

// A horizontal line frame 45 twips high, with its place and width given in twips, drawn under a
// written column.
void makeRule(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* rule = new QFrame(parent);
    rule->setObjectName(name);
    rule->setFrameShape(QFrame::HLine);
    rule->setGeometry(twipsRect(left, top, width, 45));
}

}  // namespace

DecimalFromWordsFrame::DecimalFromWordsFrame(QWidget* parent)
    : AnswerBoxesFrame(parent, QStringLiteral("F7"), true) {
    makeLabel(this, QStringLiteral("Label2_48"), QStringLiteral("اكتب العددالعشري  التالي"), 1200,
              480, 10560, 495);
    // The words go in the frame's only shown label. It wraps because a whole part and a decimal
    // part written out can run past one line.
    numbers_ << makeCentredLabel(this, QStringLiteral("ap7"), QString(), 1200, 1320, 10560, 1095);
    numbers_.last()->setWordWrap(true);
    // The single answer box, index 0 of boxes_, which is the index firstWrong reports.
    boxes_ << makeTextBox(this, QStringLiteral("Tk7"), 5160, 2760, 1815, 495);
    addAnswerButton(QStringLiteral("Command8"), 2400, 2700);
}

void DecimalFromWordsFrame::generate(QuestionContext& context) {
    show();
    // Kept in question_ for firstWrong and question(). The words are the one shown text and the
    // key is the one key.
    question_ = makeDecimalFromWords(context.random);
    showQuestion({question_.words}, {question_.key});
}

int DecimalFromWordsFrame::firstWrong(const QStringList& typed) const {
    // Reports box 0 when the answer is wrong and -1 when it is right. value(0) gives an empty
    // string for an empty list, so the index stays in range.
    return judgeDecimalFromWords(question_, typed.value(0)) ? -1 : 0;
}

DecimalPlaceValueFrame::DecimalPlaceValueFrame(QWidget* parent) : QuestionFrame(parent) {
    setUpQuestionFrame(this, QStringLiteral("F8"));
    makeLabel(this, QStringLiteral("Label14"),
              QStringLiteral("اختر القيمه المنزليه لرقم الملون بالون الاخظر في العدد"), 1200, 480,
              10560, 495);
    // Read from the left: hundreds, tens, units, the mark, tenths, hundredths, thousandths.
    int left = 11040;
    // Trace: digits 0 to 2 (thousandths, hundredths, tenths) take lefts 11040, 10560 and 10080.
    // Before digit 3 the separator label ss(6) takes 9600, set 150 twips lower. Units, tens and
    // hundreds then take 9120, 8640 and 8160.
    for (int i = 0; i < DecimalPlaceValueQuestion::kDigits; ++i) {
        if (i == 3) {
            makeCentredLabel(this, arrayName(QStringLiteral("ss"), 6), QStringLiteral("و"), left,
                             1590, 420, 495);
            left -= 480;
        }
        digits_[i] = makeCentredLabel(this, arrayName(QStringLiteral("ss"), i), QString(), left,
                                      1440, 420, 495);
        digits_[i]->setFrameShape(QFrame::Box);
        left -= 480;
    }
    for (int i = 0; i < DecimalPlaceValueQuestion::kDigits; ++i) {
        const PlaceOption& place = kPlaceOptions[i];
        options_[i] = new QRadioButton(this);
        options_[i]->setObjectName(arrayName(QStringLiteral("o"), i));
        options_[i]->setGeometry(twipsRect(place.left, place.top, 300, 495));
        // Each place name starts 2460 twips left of its option mark and is 2400 wide, so it ends
        // 60 twips short of the mark.
        makeLabel(this, arrayName(QStringLiteral("ll"), i), QString::fromUtf16(place.name),
                  place.left - 2460, place.top, 2400, 495);
    }
    addAnswerButton(QStringLiteral("Command12"), 8880, 2400);
}

void DecimalPlaceValueFrame::generate(QuestionContext& context) {
    show();
    question_ = makeDecimalPlaceValue(context.random);
    for (int i = 0; i < DecimalPlaceValueQuestion::kDigits; ++i) {
        // Every box is first reset to the plain colour and given its new digit, and only then is
        // the coloured one marked. Without the reset, the previous question's green box would stay
        // green. The option buttons are not cleared.
        colourDigitBox(digits_[i], false, context.digitBackground);
        digits_[i]->setText(QString::number(question_.digits[i]));
    }
    colourDigitBox(digits_[question_.coloured], true);
}

Verdict DecimalPlaceValueFrame::judge(QuestionContext&) {
    // chosen stays -1 when no option is checked, which judgeDecimalPlaceValue counts as wrong.
    // Sibling radio buttons are exclusive by default, so at most one is checked.
    int chosen = -1;
    for (int i = 0; i < DecimalPlaceValueQuestion::kDigits; ++i)
        if (options_[i]->isChecked()) chosen = i;
    return verdictOf(judgeDecimalPlaceValue(question_, chosen));
}

OrderNumbersFrame::OrderNumbersFrame(QWidget* parent, const NumberKind& kind)
    : AnswerBoxesFrame(parent, QLatin1String(kind.frame), false), range_(kind.range) {
    makeLabel(this, QStringLiteral("Label16"), QStringLiteral("رتب الاعداد ترتيبا تصاعديا"), 1200,
              480, 10560, 495);
    // The arrow stands above the rightmost number and points the way the ascending order runs.
    makeLabel(this, QStringLiteral("Label20"), QStringLiteral("<==="), 10080, 1200, 1215, 495);
    for (int i = 0; i < 4; ++i) {
        // Columns run from the right at 10080, 7920, 5760 and 3600. Number i and box i share a
        // column, so key 0, the smallest, belongs in the rightmost box.
        const int left = 10080 - i * 2160;
        numbers_ << makeCentredLabel(this, arrayName(QStringLiteral("am"), i), QString(), left,
                                     1800, 1695, 375);
        boxes_ << makeTextBox(this, arrayName(QStringLiteral("tta"), i), left, 2400, 1695, 495);
    }
    addAnswerButton(QLatin1String(kind.button), 1200, 2340);
}

void OrderNumbersFrame::generate(QuestionContext& context) {
    show();
    const OrderNumbersQuestion q = makeOrderNumbers(context.random, range_);
    showQuestion({q.shown.begin(), q.shown.end()}, q.keys);
}

RoundNumbersFrame::RoundNumbersFrame(QWidget* parent, const RoundingKind& kind)
    : AnswerBoxesFrame(parent, QLatin1String(kind.frame), false), rows_(kind.rows) {
    // Row i stands at top 1200 + 840·i, with its title on the right, its number in the middle and
    // its box on the left. The box's name index comes from row.box, while boxes_ keeps row order,
    // matching the one key per row that makeRoundNumbers gives.
    for (int i = 0; i < int(rows_.size()); ++i) {
        const RoundingRow& row = rows_[i];
        const int top = 1200 + i * 840;
        makeLabel(this, QLatin1String(row.titleName), QString::fromUtf16(row.title), 7200, top,
                  4320, 495);
        numbers_ << makeLabel(this, arrayName(QStringLiteral("af"), i), QString(), 5640, top, 1335,
                              495);
        boxes_ << makeTextBox(this, arrayName(QStringLiteral("Te1"), row.box), 4080, top, 1335,
                              495);
    }
    addAnswerButton(QLatin1String(kind.button), 1200, 1560);
}

void RoundNumbersFrame::generate(QuestionContext& context) {
    show();
    // Passes the context's pool, whose shuffle position makeRoundNumbers moves on between rows.
    const RoundNumbersQuestion q = makeRoundNumbers(context.pool, context.random, rows_);
    showQuestion(q.shown, q.keys);
}

SumAndDifferenceFrame::SumAndDifferenceFrame(QWidget* parent, const NumberKind& kind)
    : AnswerBoxesFrame(parent, QLatin1String(kind.frame), true), range_(kind.range) {
    // Right column the sum, left column the difference, each written as on paper.
    struct Column {
        const char* title;
        const char16_t* caption;
        const char* sign;
        const char16_t* signText;
        const char* equals;
        int left;
    };
    // The sum column is at left 7200 and the difference column at 1920. Each column gets two
    // numbers at top 1200 and 1800, its sign beside the lower number, a rule at 2400, and its =
    // and answer box at 2640.
    const Column columns[] = {{"Label15", u"اجمع العددين", "ll_7", u"+", "ll_9", 7200},
                              {"Label17", u"اطرح العددين", "ll_8", u"-", "ll_6", 1920}};
    for (int c = 0; c < 2; ++c) {
        const Column& column = columns[c];
        const int left = column.left;
        makeLabel(this, QLatin1String(column.title), QString::fromUtf16(column.caption), left, 480,
                  3840, 495);
        for (int row = 0; row < 2; ++row) {
            // numbers_ gets af6(0) and af6(1) for the sum, then af6(2) and af6(3) for the
            // difference, which is the order of SumAndDifferenceQuestion::shown.
            numbers_ << makeLabel(this, arrayName(QStringLiteral("af6"), 2 * c + row), QString(),
                                  left + 480, 1200 + row * 600, 2400, 495);
            // AlignAbsolute keeps AlignRight on the right even in a right-to-left layout. The
            // column therefore lines up by its right edge, which alignOnThePoint then widens so
            // the points line up.
            numbers_.last()->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        }
        makeLabel(this, QLatin1String(column.sign), QString::fromUtf16(column.signText),
                  left + 3000, 1800, 360, 495);
        makeRule(this, arrayName(QStringLiteral("rule"), c), left, 2400, 3600);
        makeLabel(this, QLatin1String(column.equals), QStringLiteral("="), left + 3000, 2640, 360,
                  495);
        boxes_ << makeTextBox(this, arrayName(QStringLiteral("Te6"), c), left + 480, 2640, 2400,
                              495);
    }
    addAnswerButton(QLatin1String(kind.button), 5160, 3720);
}

void SumAndDifferenceFrame::generate(QuestionContext& context) {
    show();
    const SumAndDifferenceQuestion q = makeSumAndDifference(context.random, range_);
    // The array of shown texts is copied into a list. boxes_ 0 and 1 receive the sum key and the
    // difference key.
    showQuestion({q.shown.begin(), q.shown.end()}, q.keys);
    // Whole numbers stand units over units by their right edges already.
    if (range_.thousandths)
        for (QLabel* number : numbers_) alignOnThePoint(number);
}

}  // namespace melvarin
