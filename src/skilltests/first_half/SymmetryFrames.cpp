#include "skilltests/first_half/SymmetryFrames.h"

#include <QLabel>
#include <QRadioButton>

#include "skilltests/first_half/KindControls.h"
#include "skilltests/first_half/SymmetryPictures.h"
#include "ui/PaintedPicture.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

// Positions are twips from the frame's top-left corner.

// A group of options in its own caption-less sub-frame, so that one of each group is chosen.
// Option i stands with its mark's middle at places[i].
QList<QRadioButton*> makeOptionGroup(QWidget* parent, const QString& groupName,
                                     const QString& optionName, const QRect& bounds,
                                     const QList<QPoint>& places) {
    auto* group = new QWidget(parent);
    group->setObjectName(groupName);
    group->setGeometry(twipsRect(bounds.x(), bounds.y(), bounds.width(), bounds.height()));
    QList<QRadioButton*> options;
    for (int i = 0; i < places.size(); ++i) {
        auto* option = new QRadioButton(group);
        option->setObjectName(arrayName(optionName, i));
        option->setGeometry(twipsRect(places[i].x() - bounds.x() - 128,
                                      places[i].y() - bounds.y() - 188, 255, 375));
        options << option;
    }
    return options;
}

QLabel* makeInstruction(QWidget* parent, int index, const QString& text, int top) {
    return makeCentredLabel(parent, arrayName(QStringLiteral("Label52"), index), text, 1200, top,
                            9720, 495);
}

// A letter or mark centred on a point, in a smaller type so that a letter fits between its
// cross and the row above.
void makeMark(QWidget* parent, int index, const QString& text, QPoint at) {
    QLabel* mark = makeCentredLabel(parent, arrayName(QStringLiteral("Label52"), index), text,
                                    at.x() - 128, at.y() - 128, 255, 255);
    QFont font = mark->font();
    font.setPointSize(10);
    mark->setFont(font);
}

void makeRule(QWidget* parent, const QString& name, int top) {
    makeLineShape(parent, name, {240, top}, {11880, top});
}

}  // namespace

bool judgeSymmetryLines(int lineChoice, int pointsChoice) {
    return lineChoice == 2 && pointsChoice == 2;
}

bool judgeSymmetryFigures(int axisChoice, int centreChoice) {
    return axisChoice == 1 && centreChoice == 2;
}

int chosenOption(const QList<QRadioButton*>& options) {
    for (int i = 0; i < options.size(); ++i)
        if (options[i]->isChecked()) return i;
    return -1;
}

SymmetryFrame::SymmetryFrame(QWidget* parent, Key key) : QuestionFrame(parent), key_(key) {}

void SymmetryFrame::generate(QuestionContext&) {
    show();
}

Verdict SymmetryFrame::judge(QuestionContext&) {
    return verdictOf(key_(chosenOption(first_), chosenOption(second_)));
}

SymmetryLinesFrame::SymmetryLinesFrame(QWidget* parent)
    : SymmetryFrame(parent, judgeSymmetryLines) {
    setupKindFrame(this, QStringLiteral("F11"));
    makeInstruction(this, 0, QStringLiteral("في اي الاشكال يكون فيها س ص محور تناظر"), 360);

    // Three equal ovals, each crossed by one line س ص: Shape3(i) and Line7(i) from the left.
    constexpr int ovalLefts[3] = {3720, 5640, 7800};
    for (int i = 0; i < 3; ++i)
        makeOvalShape(this, arrayName(QStringLiteral("Shape3"), i),
                      {ovalLefts[i], 1680, 1455, 855});
    struct CrossingLine {
        QPoint upper;
        QPoint lower;
    };
    const CrossingLine lines[3] = {
        {{4440, 1320}, {4440, 2880}},  // upright through the left oval's centre
        {{5880, 1320}, {5880, 2880}},  // upright, left of the middle oval's centre
        {{9480, 1920}, {7680, 2760}},  // slanted across the right oval
    };
    for (int i = 0; i < 3; ++i) {
        makeLineShape(this, arrayName(QStringLiteral("Line7"), i), lines[i].upper, lines[i].lower);
        makeMark(this, 1 + 2 * i, QStringLiteral("س"), lines[i].upper + QPoint(0, -180));
        makeMark(this, 2 + 2 * i, QStringLiteral("ص"), lines[i].lower + QPoint(0, 180));
    }
    // Under each oval its option, ot1(0) under the right one.
    first_ = makeOptionGroup(this, QStringLiteral("Frame5"), QStringLiteral("ot1"),
                             {3360, 3360, 6840, 600}, {{8527, 3660}, {6367, 3660}, {4447, 3660}});
    makeRule(this, QStringLiteral("Line8"), 4320);

    makeInstruction(this, 31, QStringLiteral("في اي الاشكال تكون  أ و ب متناظرات حول م"), 4380);
    // Four figures, one to a row: the line, and أ, م, ب each marked by a cross.
    struct PointsRow {
        int height;
        QPoint a;
        QPoint m;
        QPoint b;
    };
    const PointsRow rows[4] = {
        {5400, {9480, 5400}, {6840, 5400}, {8160, 5400}},
        {6000, {9480, 6000}, {8870, 6000}, {6840, 6000}},
        {6600, {9480, 6600}, {8160, 6600}, {6840, 6600}},
        {7440, {9480, 7440}, {8160, 7440}, {7200, 6840}},
    };
    int mark = 7;
    for (int r = 0; r < 4; ++r) {
        const PointsRow& row = rows[r];
        const QString line = QStringLiteral("Line9");
        if (r < 3) {
            makeLineShape(this, arrayName(line, 2 * r), {9480, row.height}, {8160, row.height});
            makeLineShape(this, arrayName(line, 2 * r + 1), {8160, row.height}, {6840, row.height});
        } else {
            makeLineShape(this, arrayName(line, 2 * r), {9480, row.height}, {8160, row.height});
            makeLineShape(this, arrayName(line, 2 * r + 1), {8160, row.height}, {7200, 6840});
        }
        const std::pair<QPoint, QString> points[3] = {{row.a, QStringLiteral("أ")},
                                                      {row.m, QStringLiteral("م")},
                                                      {row.b, QStringLiteral("ب")}};
        for (const auto& [at, letter] : points) {
            makeMark(this, mark++, QStringLiteral("×"), at);
            // The letter stands above its cross; the bent figure's far end has it at its left.
            const bool farEnd = r == 3 && at == row.b;
            makeMark(this, mark++, letter, at + (farEnd ? QPoint(-300, 200) : QPoint(0, -270)));
        }
    }
    // Beside each row its option, ot2(0) at the top.
    second_ = makeOptionGroup(this, QStringLiteral("Frame6"), QStringLiteral("ot2"),
                              {5400, 4920, 600, 2880},
                              {{5700, 5400}, {5700, 6000}, {5700, 6600}, {5700, 7440}});
    addAnswerButton(QStringLiteral("Command15"), 360, 6720);
}

SymmetryFiguresFrame::SymmetryFiguresFrame(QWidget* parent)
    : SymmetryFrame(parent, judgeSymmetryFigures) {
    setupKindFrame(this, QStringLiteral("F12"));
    // Pictures from the right, each with its option under it.
    constexpr int lefts[3] = {7920, 4800, 1200};
    constexpr int kWidth = 2175;
    constexpr int kHeight = 1575;
    const PicturePainter painters[6] = {paintBeach,  paintGardenGate,
                                        paintLilies, paintMirroredLandscape,
                                        paintBoat,   paintHalfTurnPattern};
    struct Part {
        int label;
        const char16_t* instruction;
        int instructionTop;
        int pictureTop;
        const char* group;
        const char* option;
    };
    const Part parts[2] = {
        {55, u"حدد الشكل الذي له محور تناظر", 480, 1440, "Frame8", "om1"},
        {32, u"حدد الشكل الذي له مركز تناظر", 4080, 5040, "Frame7", "om2"},
    };
    for (int p = 0; p < 2; ++p) {
        const Part& part = parts[p];
        makeInstruction(this, part.label, QString::fromUtf16(part.instruction),
                        part.instructionTop);
        QList<QPoint> places;
        for (int i = 0; i < 3; ++i) {
            auto* picture = new PaintedPicture(this, arrayName(QStringLiteral("Image1"), 3 * p + i),
                                               painters[3 * p + i]);
            picture->setGeometry(twipsRect(lefts[i], part.pictureTop, kWidth, kHeight));
            places << QPoint(lefts[i] + kWidth / 2, part.pictureTop + kHeight + 300);
        }
        QList<QRadioButton*> options = makeOptionGroup(
            this, QLatin1String(part.group), QLatin1String(part.option),
            {lefts[2], part.pictureTop + kHeight, lefts[0] + kWidth - lefts[2], 600}, places);
        (p == 0 ? first_ : second_) = options;
    }
    makeRule(this, QStringLiteral("Line17"), 3840);
    addAnswerButton(QStringLiteral("Command16"), 120, 7560);
}

}  // namespace melvarin
