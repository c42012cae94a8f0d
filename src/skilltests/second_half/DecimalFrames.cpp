#include "skilltests/second_half/DecimalFrames.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "skilltests/second_half/AnswerBoxes.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

const QColor kGreenDigit(0, 255, 0);
const QString kAnswerCaption = QStringLiteral("اعتمد الاجابه");

// Place names of the options; option i names the place of digit i.
struct PlaceOption {
    const char16_t* name;
    int left;  // of the option mark; its place name stands just left of it
    int top;
};
const std::array<PlaceOption, DecimalPlaceValueQuestion::kDigits> kPlaceOptions = {{
    {u"جزء من الف", 4920, 1080},
    {u"جزء من ميئه", 2280, 1680},
    {u"جزء من عشره", 2280, 2280},
    {u"احاد", 4920, 1680},
    {u"عشرات", 4920, 2280},
    {u"ميئات ", 2280, 1080},
}};

void paintDigitGreen(QLabel* digit, bool green) {
    digit->setAutoFillBackground(green);
    if (green) {
        QPalette palette = digit->palette();
        palette.setColor(QPalette::Window, kGreenDigit);
        digit->setPalette(palette);
    }
}

void makeRule(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* rule = new QFrame(parent);
    rule->setObjectName(name);
    rule->setFrameShape(QFrame::HLine);
    rule->setGeometry(twipsRect(left, top, width, 45));
}

}  // namespace

DecimalFromWordsFrame::DecimalFromWordsFrame(QWidget* parent)
    : AnswerBoxesFrame(parent, QStringLiteral("F7"), true) {
    makeLabel(this, QStringLiteral("Label2_48"), QStringLiteral("اكتب العددالعشري  التالي"), 4800,
              240, 4800, 375);
    numbers_ << makeLabel(this, QStringLiteral("ap7"), QString(), 1200, 840, 8400, 855);
    numbers_.last()->setAlignment(Qt::AlignCenter);
    numbers_.last()->setWordWrap(true);
    boxes_ << makeTextBox(this, QStringLiteral("Tk7"), 4440, 1860, 1695, 435);
    setAnswerButton(
        makeButton(this, QStringLiteral("Command8"), kAnswerCaption, 2160, 1800, 1455, 555));
}

void DecimalFromWordsFrame::generate(QuestionContext& context) {
    show();
    question_ = makeDecimalFromWords(context.random);
    showQuestion({question_.words}, {question_.key});
}

int DecimalFromWordsFrame::firstWrong(const QStringList& typed) const {
    return judgeDecimalFromWords(question_, typed.value(0)) ? -1 : 0;
}

DecimalPlaceValueFrame::DecimalPlaceValueFrame(QWidget* parent) : QuestionFrame(parent) {
    setObjectName(QStringLiteral("F8"));
    setTitle(QStringLiteral("Frame1"));
    resize(twips(10860), twips(8160));
    makeLabel(this, QStringLiteral("Label14"),
              QStringLiteral("اختر القيمه المنزليه لرقم الملون بالون الاخظر في العدد"), 1200, 240,
              9360, 315);
    // Read from the left: hundreds, tens, units, the mark, tenths, hundredths, thousandths.
    int left = 9600;
    for (int i = 0; i < DecimalPlaceValueQuestion::kDigits; ++i) {
        if (i == 3) {
            makeLabel(this, QStringLiteral("ss_6"), QStringLiteral("و"), left, 1200, 315, 375)
                ->setAlignment(Qt::AlignCenter);
            left -= 360;
        }
        digits_[i] =
            makeLabel(this, QStringLiteral("ss_%1").arg(i), QString(), left, 1080, 315, 375);
        digits_[i]->setAlignment(Qt::AlignCenter);
        digits_[i]->setFrameShape(QFrame::Box);
        left -= 360;
    }
    for (int i = 0; i < DecimalPlaceValueQuestion::kDigits; ++i) {
        const PlaceOption& place = kPlaceOptions[i];
        options_[i] = new QRadioButton(this);
        options_[i]->setObjectName(QStringLiteral("o_%1").arg(i));
        options_[i]->setGeometry(twipsRect(place.left, place.top, 270, 375));
        makeLabel(this, QStringLiteral("ll_%1").arg(i), QString::fromUtf16(place.name),
                  place.left - 1860, place.top, 1800, 375);
    }
    setAnswerButton(
        makeButton(this, QStringLiteral("Command12"), kAnswerCaption, 7680, 2160, 1455, 555));
}

void DecimalPlaceValueFrame::generate(QuestionContext& context) {
    show();
    question_ = makeDecimalPlaceValue(context.random);
    for (int i = 0; i < DecimalPlaceValueQuestion::kDigits; ++i) {
        paintDigitGreen(digits_[i], false);
        digits_[i]->setText(QString::number(question_.digits[i]));
    }
    paintDigitGreen(digits_[question_.coloured], true);
}

Verdict DecimalPlaceValueFrame::judge(QuestionContext&) {
    int chosen = -1;
    for (int i = 0; i < DecimalPlaceValueQuestion::kDigits; ++i)
        if (options_[i]->isChecked()) chosen = i;
    return judgeDecimalPlaceValue(question_, chosen) ? Verdict::Right : Verdict::Wrong;
}

OrderNumbersFrame::OrderNumbersFrame(QWidget* parent)
    : AnswerBoxesFrame(parent, QStringLiteral("f10"), false) {
    makeLabel(this, QStringLiteral("Label16"), QStringLiteral("رتب الاعداد ترتيبا تصاعديا"), 3600,
              240, 5400, 315);
    makeLabel(this, QStringLiteral("Label20"), QStringLiteral("<==="), 8520, 840, 1095, 315);
    for (int i = 0; i < 4; ++i) {
        const int left = 8400 - i * 1800;
        numbers_ << makeLabel(this, QStringLiteral("am_%1").arg(i), QString(), left, 1320, 1335,
                              375);
        numbers_.last()->setAlignment(Qt::AlignCenter);
        boxes_ << makeTextBox(this, QStringLiteral("tta_%1").arg(i), left, 1800, 1335, 435);
    }
    setAnswerButton(
        makeButton(this, QStringLiteral("Command14"), kAnswerCaption, 960, 1740, 1455, 555));
}

void OrderNumbersFrame::generate(QuestionContext& context) {
    show();
    const OrderNumbersQuestion q = makeOrderNumbers(context.random);
    showQuestion({q.shown.begin(), q.shown.end()}, q.keys);
}

RoundNumbersFrame::RoundNumbersFrame(QWidget* parent)
    : AnswerBoxesFrame(parent, QStringLiteral("F9"), false) {
    const char16_t* titles[] = {u"قرب العدد لاقرب عدد صحيح", u"قرب العدد لاقرب جزء من عشره"};
    const char* titleNames[] = {"Label11", "Label2_49"};
    for (int i = 0; i < 2; ++i) {
        const int top = 840 + i * 720;
        makeLabel(this, QLatin1String(titleNames[i]), QString::fromUtf16(titles[i]), 6840, top,
                  3720, 375);
        numbers_ << makeLabel(this, QStringLiteral("af_%1").arg(i), QString(), 5400, top, 1215,
                              375);
        boxes_ << makeTextBox(this, QStringLiteral("Te1_%1").arg(i), 3960, top - 30, 1215, 435);
    }
    setAnswerButton(
        makeButton(this, QStringLiteral("Command13"), kAnswerCaption, 1440, 1140, 1455, 555));
}

void RoundNumbersFrame::generate(QuestionContext& context) {
    show();
    const RoundNumbersQuestion q = makeRoundNumbers(context.pool, context.random);
    showQuestion({q.shown.begin(), q.shown.end()}, q.keys);
}

SumAndDifferenceFrame::SumAndDifferenceFrame(QWidget* parent)
    : AnswerBoxesFrame(parent, QStringLiteral("f11"), true) {
    // Right column the sum, left column the difference, each written as on paper.
    struct Column {
        const char* title;
        const char16_t* caption;
        const char* sign;
        const char16_t* signText;
        const char* equals;
        int left;
    };
    const Column columns[] = {{"Label15", u"اجمع العددين", "ll_7", u"+", "ll_9", 6960},
                              {"Label17", u"اطرح العددين", "ll_8", u"-", "ll_6", 2160}};
    for (int c = 0; c < 2; ++c) {
        const Column& column = columns[c];
        const int left = column.left;
        makeLabel(this, QLatin1String(column.title), QString::fromUtf16(column.caption), left, 240,
                  2640, 375);
        for (int row = 0; row < 2; ++row) {
            numbers_ << makeLabel(this, QStringLiteral("af6_%1").arg(2 * c + row), QString(),
                                  left + 240, 840 + row * 480, 1935, 375);
            // Units over units, as the numbers are written on paper.
            numbers_.last()->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        }
        makeLabel(this, QLatin1String(column.sign), QString::fromUtf16(column.signText),
                  left + 2280, 1320, 255, 375);
        makeRule(this, QStringLiteral("rule_%1").arg(c), left, 1800, 2640);
        makeLabel(this, QLatin1String(column.equals), QStringLiteral("="), left + 2280, 1980, 255,
                  375);
        boxes_ << makeTextBox(this, QStringLiteral("Te6_%1").arg(c), left + 240, 1920, 1935, 435);
    }
    setAnswerButton(
        makeButton(this, QStringLiteral("Command5"), kAnswerCaption, 4680, 2880, 1455, 555));
}

void SumAndDifferenceFrame::generate(QuestionContext& context) {
    show();
    const SumAndDifferenceQuestion q = makeSumAndDifference(context.random);
    showQuestion({q.shown.begin(), q.shown.end()}, q.keys);
}

}  // namespace melvarin
