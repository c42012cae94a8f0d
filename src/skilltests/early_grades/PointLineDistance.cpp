#include "skilltests/early_grades/PointLineDistance.h"

#include <QLabel>
#include <QLineEdit>
#include <iterator>

#include "data/NumericText.h"
#include "skilltests/first_half/KindControls.h"
#include "ui/PaintedPicture.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

// The figure at 900 twips to the centimetre: أ stands 4 cm above the line at م, ب lies
// sqrt(6² - 4²) cm to the left of م and ج 3 cm to its right, so that the segments from أ
// are as long as their labels say.
constexpr int kLineY = 5100;
constexpr QPoint kA{6000, 1500};
constexpr QPoint kM{6000, kLineY};
constexpr QPoint kB{1975, kLineY};
constexpr QPoint kJ{8700, kLineY};
// The right angle at م is marked by a small square corner on the side of ج.
constexpr int kCorner = 300;

struct FigureText {
    const char16_t* text;
    int left;
    int top;
};
// The names of the points, beside the ends and feet of the lines.
constexpr FigureText kPoints[] = {
    {u"أ", 5850, 1050}, {u"ب", 1825, 5220},  {u"ج", 8550, 5220},
    {u"م", 5850, 5220}, {u"س", 10320, 4920}, {u"ص", 460, 4920},
};
// The lengths, each beside its segment: أ ب, أ م and أ ج.
constexpr FigureText kLengths[] = {
    {u"6سم", 3000, 2900},
    {u"4سم", 6120, 3100},
    {u"5سم", 7600, 2900},
};

}  // namespace

bool judgePointLineDistance(const QString& typed) {
    return sameNumber(typed, kPointLineDistance);
}

PointLineDistanceFrame::PointLineDistanceFrame(QWidget* parent) : QuestionFrame(parent) {
    setupKindFrame(this, QStringLiteral("f9"));
    placeRow({makeWord(this, QStringLiteral("Label31"),
                       QStringLiteral("من الشكل التالي اوجد البعد بين النقطه أ والمستقيم س ص"))},
             kQuestionRightEdge, 600);

    makeLineShape(this, QStringLiteral("Line7"), {780, kLineY}, {10320, kLineY});
    makeLineShape(this, QStringLiteral("Line8"), kA, kB);
    makeLineShape(this, QStringLiteral("Line9"), kA, kM);
    makeLineShape(this, QStringLiteral("Line10"), kA, kJ);
    // A margin of 30 twips keeps the pen's width inside the mark.
    makeLinesFigure(this, QStringLiteral("Line11"),
                    {kM.x(), kLineY - kCorner - 30, kCorner + 60, kCorner + 60},
                    {{{kCorner, 30}, {kCorner, kCorner + 30}}, {{0, 30}, {kCorner, 30}}});
    for (int i = 0; i < int(std::size(kPoints)); ++i)
        makeCentredLabel(this, arrayName(QStringLiteral("point"), i),
                         QString::fromUtf16(kPoints[i].text), kPoints[i].left, kPoints[i].top, 300,
                         375);
    for (int i = 0; i < int(std::size(kLengths)); ++i)
        makeCentredLabel(this, arrayName(QStringLiteral("length"), i),
                         QString::fromUtf16(kLengths[i].text), kLengths[i].left, kLengths[i].top,
                         735, 375);

    answer_ = makeAnswerBox(this, QStringLiteral("Te9"));
    placeRow({answer_, makeWord(this, QStringLiteral("unit"), QStringLiteral("سم"))}, 7200, 6600);
    addAnswerButton(QStringLiteral("Command13"), kAnswerButtonLeft, kAnswerButtonTop);
}

void PointLineDistanceFrame::generate(QuestionContext&) {
    show();
}

Verdict PointLineDistanceFrame::judge(QuestionContext&) {
    return verdictOf(judgePointLineDistance(answer_->text()));
}

}  // namespace melvarin
