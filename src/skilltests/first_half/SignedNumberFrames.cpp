/*
 * Builds frames f16 and f17 for signed numbers: each constructor lays out its labels, text boxes
 * and answer button once, and generate draws a new question from the context's random source and
 * pool, keeps it in question_ and writes its numbers into the empty labels. judge hands the text
 * boxes' contents, in the order the boxes were made, to the matching judge function, so it reads
 * the question_ stored by the latest generate. Signs and operators are fixed in the layout; only
 * unsigned numbers are written at generate.
 */
#include "skilltests/first_half/SignedNumberFrames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "skilltests/first_half/KindControls.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

// The fixed parts of each row of f16: the sign of its first number (a label index, or -1
// for none), its operator label and its "=" label.
struct OperationRow {
    // Index of the "af6" label drawn as this row's leading minus, or -1 when the first number has
    // no sign.
    int minus;
    int operatorLabel;
    const char* operatorText;
    int equalsLabel;
};
// Rows go two each of +, subtraction ("_"), x and ÷; the odd rows (1, 3, 5, 7) carry a leading
// minus.
constexpr OperationRow kRows[8] = {
    {-1, 6, "+", 8},   {5, 10, "+", 12},  {-1, 14, "_", 16}, {7, 18, "_", 20},
    {-1, 22, "x", 24}, {37, 26, "x", 28}, {-1, 30, "÷", 32}, {38, 34, "÷", 36},
};

}  // namespace

SignedOperationsFrame::SignedOperationsFrame(QWidget* parent) : QuestionFrame(parent) {
    setupKindFrame(this, QStringLiteral("f16"));
    makeCentredLabel(this, QStringLiteral("Label51"), QStringLiteral("اوجد ناتج العمليات الحسابية"),
                     720, 360, 9000, 375);
    for (int r = 0; r < 8; ++r) {
        const OperationRow& row = kRows[r];
        // Each row stands 720 below the one before, so row 0 is at 1080 and row 7 at 6120.
        const int top = 1080 + 720 * r;
        // The first number of row r goes to numbers_[2r] and the second to numbers_[2r + 1];
        // generate fills them by that pairing.
        numbers_[2 * r] =
            makeCentredLabel(this, arrayName("af66", 2 * r), QString(), 8160, top, 1905, 495);
        // The sign stands just right of the centred number it belongs to.
        if (row.minus >= 0) makeMinusSign(this, arrayName("af6", row.minus), 9270, top);
        // "_" in the table marks subtraction and is drawn by the same helper as the leading minus
        // signs rather than as a text symbol.
        const QString op = QString::fromUtf8(row.operatorText);
        if (op == QLatin1String("_"))
            makeMinusSign(this, arrayName("af6", row.operatorLabel), 7680, top);
        else
            makeSymbolLabel(this, arrayName("af6", row.operatorLabel), op, 7680, top);
        numbers_[2 * r + 1] =
            makeCentredLabel(this, arrayName("af66", 2 * r + 1), QString(), 6240, top, 1185, 495);
        makeSymbolLabel(this, arrayName("af6", row.equalsLabel), QStringLiteral("="), 5400, top);
        // Boxes are appended in row order, so boxTexts(boxes_) lines up with the question's eight
        // keys.
        boxes_ << makeTextBox(this, arrayName("ts", r), 3720, top, 1215, 495);
    }
    addAnswerButton(QStringLiteral("Command20"), 1080, 6960);
}

void SignedOperationsFrame::generate(QuestionContext& context) {
    show();
    // Each call replaces the stored question, so judge always scores the one on screen.
    question_ = generateSignedOperations(context.random, context.pool);
    for (int r = 0; r < 8; ++r) {
        numbers_[2 * r]->setText(QString::number(question_.first[r]));
        numbers_[2 * r + 1]->setText(QString::number(question_.second[r]));
    }
}

Verdict SignedOperationsFrame::judge(QuestionContext&) {
    // The context is not needed: the key travels in question_.
    return judgeSignedOperations(question_, boxTexts(boxes_));
}

SlopeInterceptFrame::SlopeInterceptFrame(QWidget* parent) : QuestionFrame(parent) {
    setupKindFrame(this, QStringLiteral("f17"));
    QLabel* instruction = makeLabel(
        this, QStringLiteral("Label53"),
        QStringLiteral("اوجد الميل والجزء المقطوع للمستقيم المار بالنقاط "), 1440, 240, 7680, 495);
    // The frame's border runs just under its caption, through the top of this label: the
    // text sits at the label's foot, clear of the line.
    instruction->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    // Each point reads from the right: the first coordinate stands at the right.
    constexpr int step = 552;
    // Steps leftward from a point's right end by 552 per item: item(9120, 2) is 9120 - 1104 =
    // 8016.
    auto item = [](int first, int k) { return first - step * k; };
    makeSymbolLabel(this, QStringLiteral("af6_11"), QStringLiteral(")"), item(9120, 0), 960);
    // The minus before the first point's first coordinate shows it as (-q2, q3).
    makeMinusSign(this, QStringLiteral("af6_25"), item(9120, 1), 960);
    coordinates_[0] =
        makeCentredLabel(this, QStringLiteral("af16_0"), QString(), item(9120, 2), 960, 495, 495);
    makeSymbolLabel(this, QStringLiteral("af6_23"), QStringLiteral(","), item(9120, 3), 960);
    coordinates_[1] =
        makeCentredLabel(this, QStringLiteral("af16_1"), QString(), item(9120, 4), 960, 495, 495);
    makeSymbolLabel(this, QStringLiteral("af6_15"), QStringLiteral("("), item(9120, 5), 960);

    makeSymbolLabel(this, QStringLiteral("af6_9"), QStringLiteral("و"), 5280, 960);

    makeSymbolLabel(this, QStringLiteral("af6_17"), QStringLiteral(")"), item(4200, 0), 960);
    coordinates_[2] =
        makeCentredLabel(this, QStringLiteral("af16_2"), QString(), item(4200, 1), 960, 495, 495);
    makeSymbolLabel(this, QStringLiteral("af6_19"), QStringLiteral(","), item(4200, 2), 960);
    // This minus stands before the second point's second coordinate, showing (q4, -q5).
    makeMinusSign(this, QStringLiteral("af6_21"), item(4200, 3), 960);
    coordinates_[3] =
        makeCentredLabel(this, QStringLiteral("af16_3"), QString(), item(4200, 4), 960, 495, 495);
    makeSymbolLabel(this, QStringLiteral("af6_13"), QStringLiteral("("), item(4200, 5), 960);

    // One answer each for slope and intercept: a caption, a numerator box, a bar drawn as text,
    // and a denominator box under it.
    struct Answer {
        const char* caption;
        const char* captionName;
        int captionLeft;
        int top;
        const char* barName;
    };
    const Answer answers[2] = {{"الميل", "Label54", 7680, 2040, "af6_27"},
                               {"الجزء المقطوع", "Label55", 8040, 4320, "af6_29"}};
    for (const Answer& a : answers) {
        makeLabel(this, QLatin1String(a.captionName), QString::fromUtf8(a.caption), a.captionLeft,
                  a.top + 240);
        // Taken before appending, k is 0 for the slope and 2 for the intercept, so boxes_ holds
        // numerator, denominator, numerator, denominator as judgeSlopeIntercept reads them.
        const int k = int(boxes_.size());
        boxes_ << makeTextBox(this, arrayName("Te16", k), 6720, a.top, 735, 495);
        makeCentredLabel(this, QLatin1String(a.barName), QStringLiteral("___"), 6720, a.top + 330,
                         735, 375);
        boxes_ << makeTextBox(this, arrayName("Te16", k + 1), 6720, a.top + 720, 735, 495);
        // The denominator box gets "1" as its starting answer.
        setStartingAnswer(boxes_.last(), QStringLiteral("1"));
    }
    addAnswerButton(QStringLiteral("Command21"), 960, 4800);
}

void SlopeInterceptFrame::generate(QuestionContext& context) {
    show();
    question_ = generateSlopeIntercept(context.random, context.pool);
    // The four coordinates are shown unsigned; their signs are fixed labels of the layout.
    for (int i = 0; i < 4; ++i) coordinates_[i]->setText(QString::number(question_.coordinates[i]));
}

Verdict SlopeInterceptFrame::judge(QuestionContext&) {
    return judgeSlopeIntercept(question_, boxTexts(boxes_));
}

}  // namespace melvarin
