/*
 * Tests for the circle figures drawn on a PictureBox surface, for the plans and judges of the
 * three-step circle question, for the Form9 circle and symmetry frames, and for the symmetry
 * pictures. The pixel checks turn twips into pixels at 15 per pixel and look for a colour among
 * the 3 × 3 pixels around a point, so a line counts as found without an exact hit. The
 * Form9Figures fixture works the real window: it chooses a skill, clicks options, presses buttons,
 * and reads back the fake message list and the record's Right and Wrong counts. Its answers come
 * from the drawn pixels, not from the question's plan.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "FirstHalfKindsTestSupport.h"
#include "data/TextUtil.h"
#include "skilltests/first_half/CircleQuestion.h"
#include "skilltests/first_half/CircleQuestionFrame.h"
#include "skilltests/first_half/Form9.h"
#include "skilltests/first_half/SymmetryFrames.h"
#include "skilltests/first_half/SymmetryPictures.h"
#include "support/FrameLayoutCheck.h"
#include "support/PupilRecordLayout.h"
#include "ui/DrawingSurface.h"
#include "ui/Widgets.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// This is the message shown when a step of the circle question passes but nothing is recorded yet;
// its text ends in a blank.
const QString kStepPassed = QStringLiteral("الاجابه صحيحه ");

// Colours as the figures are given them, 0xBBGGRR, and as a picture shows them.
constexpr quint32 kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kMagenta = 0xFF00FF,
                  kCyan = 0xFFFF00;
QColor shown(quint32 bgr) {
    // For example, kBlue 0xFF0000 splits into red 0, green 0, blue 255.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int(bgr >> 16));
}

// Where a degree of a circle of radius 800 about the picture's middle lies, in twips, by the
// point formula: x = cx + r sin(t), y = cy + r cos(t).
QPointF degreePoint(const QSizeF& scale, double degree, double radius = 800) {
    const double t = degree * M_PI / 180;
    // Y grows downward, so degree 0 lies 800 twips below the middle, degree 90 to the right and
    // degree 180 straight above.
    return {scale.width() / 2 + radius * std::sin(t), scale.height() / 2 + radius * std::cos(t)};
}
QPointF along(QPointF from, QPointF to, double f) {
    // f outside 0 to 1 gives points beyond the segment's ends; the past-the-end checks use this.
    return from + (to - from) * f;
}

// The colours of the 3 x 3 pixels about a point in twips of a drawing.
QList<QColor> around(const QImage& image, QPointF twipsAt) {
    QList<QColor> colours;
    // floor maps, for example, 1087.5 twips to pixel 72. Neighbours outside the image are skipped,
    // so a point at the edge checks fewer pixels.
    const int x = int(std::floor(twipsAt.x() / 15)), y = int(std::floor(twipsAt.y() / 15));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.rect().contains(x + dx, y + dy)) colours << image.pixelColor(x + dx, y + dy);
    return colours;
}
bool drawnNear(const QImage& image, QPointF at, quint32 colour) {
    // The colour must match exactly; an antialiased shade of it does not count.
    return around(image, at).contains(shown(colour));
}

// A picture box of the size the questions use, shown so that it is laid out.
struct Picture {
    QWidget host;
    // host is declared before box, so it already exists when box is made as its child, and host
    // deletes box.
    PictureBox* box = new PictureBox(&host, QStringLiteral("Pic_0"));
    Picture() {
        host.resize(200, 200);
        // 2175 × 1695 twips is 145 × 113 pixels; the drawing area is one pixel smaller on each
        // side, 143 × 111.
        box->setGeometry(twipsRect(0, 0, 2175, 1695));
    }
    QSizeF scale() { return {box->surface().scaleWidth(), box->surface().scaleHeight()}; }
    Ellipse middle() { return {scale().width() / 2, scale().height() / 2, 800, 800}; }
};

}  // namespace

TEST(CircleFigures, DrawCiPutsEachElementWhereItBelongsInItsColour) {
    Picture pic;
    EXPECT_EQ(pic.scale(), QSizeF(143 * 15, 111 * 15)) << "the inner size, inside the border";
    // The colours go, in order, to the radius, the diameter, the minor arc, the chord and the
    // major arc, as the checks below expect.
    DrawCi(pic.box->surface(), pic.middle(), {kRed, kGreen, kBlue, kMagenta, kCyan});
    const QImage& image = pic.box->image();
    const QSizeF s = pic.scale();
    const QPointF centre(s.width() / 2, s.height() / 2);
    const auto at = [&](double degree) { return degreePoint(s, degree); };

    // The chord runs from 91 to 180, so the minor arc lies between them and the major arc is the
    // rest of the circle.
    for (int degree : {100, 120, 135, 150, 170})
        EXPECT_TRUE(drawnNear(image, at(degree), kBlue)) << "minor arc " << degree;
    for (int degree : {0, 10, 45, 80, 190, 230, 270, 300, 330, 359})
        EXPECT_TRUE(drawnNear(image, at(degree), kCyan)) << "major arc " << degree;

    struct Segment {
        const char* name;
        QPointF from;
        QPointF to;
        quint32 colour;
    };
    const Segment segments[] = {
        {"radius: centre to 20", centre, at(20), kRed},
        {"diameter: 70 to 250", at(70), at(250), kGreen},
        {"chord: 91 to 180", at(91), at(180), kMagenta},
    };
    for (const Segment& seg : segments) {
        // Points near the ends are left out, where another element of a different colour meets the
        // segment.
        for (double f : {0.06, 0.25, 0.5, 0.75, 0.94})
            EXPECT_TRUE(drawnNear(image, along(seg.from, seg.to, f), seg.colour))
                << seg.name << " at " << f;
        // Past either end the line is not drawn.
        for (double f : {-0.12, 1.12})
            EXPECT_FALSE(drawnNear(image, along(seg.from, seg.to, f), seg.colour))
                << seg.name << " past its end at " << f;
    }
    // The radius goes one way only: nothing of it on the far side of the centre.
    EXPECT_FALSE(drawnNear(image, along(centre, at(200), 0.4), kRed));
}

TEST(CircleFigures, EachStepOneFigureLeavesOutItsArc) {
    struct Row {
        const char* name;
        void (*draw)(DrawingSurface&, const Ellipse&, quint32);
        // The gap is the range of degrees the figure leaves undrawn.
        int gapFirst;  // degrees left out, -1 for none
        int gapLast;
        // The closing line runs from gapFirst to this degree.
        int closedTo;  // the degree the closing line reaches, -1 for none
    };
    const Row rows[] = {
        {"noCircle", noCircle, 181, 279, 280},
        {"noCircle1", noCircle1, 201, 259, 260},
        {"noCircle2", noCircle2, 101, 189, -1},
        {"dCircle", dCircle, -1, -1, -1},
        {"dCircle1, its second colour unused",
         [](DrawingSurface& s, const Ellipse& e, quint32 colour) { dCircle1(s, e, colour, kRed); },
         -1, -1, -1},
    };
    for (const Row& row : rows) {
        Picture pic;
        row.draw(pic.box->surface(), pic.middle(), kGreen);
        const QImage& image = pic.box->image();
        const QSizeF s = pic.scale();
        for (int degree = 0; degree < 360; degree += 5) {
            // The gap is trimmed by 6 degrees at each end for the empty check and widened by 1 for
            // the drawn check, so degrees at the gap's edges, where pen width and rounding blur
            // it, are not checked at all. For noCircle, 190 to 270 must be empty, 0 to 175 and 285
            // to 355 drawn, and 180 and 280 are left unchecked. With no gap (−1), only degree 0
            // falls in nearGap, so it goes unchecked.
            const bool inGap = degree >= row.gapFirst + 6 && degree <= row.gapLast - 6;
            const bool nearGap = degree >= row.gapFirst - 1 && degree <= row.gapLast + 1;
            if (inGap) {
                EXPECT_FALSE(drawnNear(image, degreePoint(s, degree), kGreen))
                    << row.name << " leaves out " << degree;
            } else if (!nearGap) {
                EXPECT_TRUE(drawnNear(image, degreePoint(s, degree), kGreen))
                    << row.name << " draws " << degree;
            }
        }
        // ASSERT stops the row at the first red pixel rather than reporting thousands.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_NE(image.pixelColor(x, y), shown(kRed)) << row.name;
        if (row.gapFirst >= 0) {
            // This is the middle of the chord from the gap's start to closedTo, or to just past
            // the gap when there is no closing line; it must be drawn exactly when a closing line
            // exists.
            const QPointF middle =
                along(degreePoint(s, row.gapFirst),
                      degreePoint(s, row.closedTo >= 0 ? row.closedTo : row.gapLast + 1), 0.5);
            EXPECT_EQ(drawnNear(image, middle, kGreen), row.closedTo >= 0)
                << row.name << " closing line";
        }
    }
}

TEST(CircleFigures, ADrawingSurvivesRepaintAndResize) {
    Picture pic;
    // The host is shown so that grab renders the box as it paints on screen.
    pic.host.show();
    dCircle(pic.box->surface(), pic.middle(), kBlue);
    const QPointF top = degreePoint(pic.scale(), 180);
    pic.box->repaint();
    // The box shows its drawing inside its border, one pixel in.
    const auto onScreen = [&] {
        const QImage grabbed = pic.box->grab().toImage();
        // The + 1 moves past the border: image pixel (x, y) appears at widget pixel (x + 1, y +
        // 1).
        const QPoint p(int(std::floor(top.x() / 15)) + 1, int(std::floor(top.y() / 15)) + 1);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (grabbed.pixelColor(p + QPoint(dx, dy)) == shown(kBlue)) return true;
        return false;
    };
    EXPECT_TRUE(onScreen());
    pic.box->resize(pic.box->size() + QSize(40, 30));
    pic.box->repaint();
    EXPECT_TRUE(onScreen()) << "a larger box keeps the figure";
    // The box is shrunk below the figure and grown back, so a drawing cut off at the smaller size
    // would fail here.
    pic.box->resize(pic.box->size() - QSize(80, 60));
    pic.box->resize(pic.box->size() + QSize(80, 60));
    EXPECT_TRUE(onScreen()) << "shrinking and growing back keeps it too";
    // After clear the figure must be gone from the screen too.
    pic.box->surface().clear();
    EXPECT_FALSE(onScreen());
}

TEST(CircleQuestion, StepOneFiguresFollowTheShuffle) {
    ScriptedRandom random;
    ShufflePool pool;
    // Shuffle(0, 3) leaving 2, 0, 3, 1.
    queuePlacing(random, 0, 3, leading({2, 0, 3, 1}));
    const CircleFigurePlan plan = planCircleFigures(pool, random);
    EXPECT_EQ(plan.pictureOf, (std::array<int, 4>{2, 0, 3, 1}));
    // Here colourOf is pictureOf moved one place left, so no index has its own picture's number.
    EXPECT_EQ(plan.colourOf, (std::array<int, 4>{0, 3, 1, 2}));
    // The circle is at pictureOf[3] = 1.
    EXPECT_EQ(plan.circlePicture, 1) << "the whole circle is the last figure";
    EXPECT_EQ(pool.shuffleIndex, 3);

    // No figure is ever drawn in the colour of its own picture's number.
    ClockRandom clock(9);
    // The same pool is reused over 500 clock-seeded plans, so the rule is checked across
    // successive shuffles, not only from a fresh pool.
    for (int n = 0; n < 500; ++n) {
        const CircleFigurePlan p = planCircleFigures(pool, clock);
        for (int j = 0; j < 4; ++j) ASSERT_NE(p.pictureOf[j], p.colourOf[j]);
    }
}

TEST(CircleQuestion, CompassOpeningIsHalfTheDiameter) {
    // The diameter is 6 + 2k for the circle's picture k.
    EXPECT_EQ(compassDiameter(0), 6);
    EXPECT_EQ(compassDiameter(1), 8);
    EXPECT_EQ(compassDiameter(2), 10);
    EXPECT_EQ(compassDiameter(3), 12);
    struct Row {
        const char* name;
        const char* diameter;
        QString typed;
        bool right;
    };
    // The typed value must be half the diameter: a point and a zero and a leading blank are
    // accepted, but an empty box, a word or the diameter itself is not right.
    const Row rows[] = {
        {"half of ten", "10", QStringLiteral("5"), true},
        {"with a point", "10", QStringLiteral("5.0"), true},
        {"after a blank", "10", QStringLiteral(" 5"), true},
        {"the diameter itself", "10", QStringLiteral("10"), false},
        {"empty", "10", QString(), false},
        {"half of six", "6", QStringLiteral("3"), true},
        {"a word", "6", QStringLiteral("ثلاثة"), false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(judgeCompass(QLatin1String(row.diameter), row.typed), row.right) << row.name;
}

TEST(CircleQuestion, StepThreeColoursFollowTheShuffleAndSwatchesNeverMove) {
    ScriptedRandom random;
    ShufflePool pool;
    queuePlacing(random, 1, 5, leading({3, 1, 5, 2, 4}));
    const CircleElementPlan plan = planCircleElements(pool, random);
    // Unlike step one, this plan leaves shuffleIndex at 0.
    EXPECT_EQ(pool.shuffleIndex, 0);
    // The shuffle 3, 1, 5, 2, 4 gives the radius blue, the diameter red, the minor arc cyan, the
    // chord green and the major arc magenta.
    EXPECT_EQ(plan.colours.radius, kBlue);
    EXPECT_EQ(plan.colours.diameter, kRed);
    EXPECT_EQ(plan.colours.minorArc, kCyan);
    EXPECT_EQ(plan.colours.chord, kGreen);
    EXPECT_EQ(plan.colours.majorArc, kMagenta);
    // Row r expects the element drawn in swatch r's colour: row 0 (red) the diameter, row 1
    // (green) the chord, row 2 (blue) the radius, row 3 (magenta) the major arc and row 4 (cyan)
    // the minor arc.
    const QStringList expected = texts({"قطر", "وتر", "نصف قطر", "قوس كبير", "قوس صغير"});
    for (int r = 0; r < 5; ++r) EXPECT_EQ(plan.expected[r], expected[r]) << r;

    // Row r's swatch is red, green, blue, magenta, cyan from the top: whatever the shuffle, the
    // element expected there is the one drawn in that colour.
    const quint32 swatches[5] = {kRed, kGreen, kBlue, kMagenta, kCyan};
    ClockRandom clock(5);
    for (int n = 0; n < 300; ++n) {
        const CircleElementPlan p = planCircleElements(pool, clock);
        const std::pair<const char*, quint32> drawn[5] = {{"نصف قطر", p.colours.radius},
                                                          {"قطر", p.colours.diameter},
                                                          {"قوس صغير", p.colours.minorArc},
                                                          {"وتر", p.colours.chord},
                                                          {"قوس كبير", p.colours.majorArc}};
        // For every shuffle, the element expected in each row must be the one drawn in that row's
        // fixed swatch colour.
        for (int r = 0; r < 5; ++r)
            for (auto [name, colour] : drawn)
                if (p.expected[r] == QString::fromUtf8(name)) {
                    ASSERT_EQ(colour, swatches[r]) << r;
                }
    }

    const QStringList names = circleElementNames();
    // The lists offer the names in one fixed order, whatever the shuffle.
    EXPECT_EQ(names, texts({"نصف قطر", "قطر", "قوس كبير", "قوس صغير", "وتر"}));
    std::array<QString, 5> key;
    for (int r = 0; r < 5; ++r) key[r] = expected[r];
    EXPECT_TRUE(judgeElements(expected, key));
    // Blanks around a name are ignored.
    EXPECT_TRUE(judgeElements(
        {QStringLiteral(" قطر "), expected[1], expected[2], expected[3], expected[4]}, key));
    // Swapping two rows is wrong, and so is one empty row.
    EXPECT_FALSE(
        judgeElements({expected[1], expected[0], expected[2], expected[3], expected[4]}, key));
    EXPECT_FALSE(
        judgeElements({expected[0], expected[1], expected[2], expected[3], QString()}, key));
}

namespace {

// The first colour other than the ground about a point of a drawing.
QColor colourNear(const QImage& image, QPointF at) {
    for (const QColor& c : around(image, at))
        if (c != Qt::white) return c;
    return Qt::white;
}

// How many of the 360 degrees of the circle about the middle hold a drawn point.
int degreesDrawn(const PictureBox* box) {
    // This is the drawing area in twips: the box's pixels times 15, less 30 for the one-pixel
    // border on each side. 145 pixels gives 2145 twips, which is 143 × 15.
    const QSizeF s(box->width() * 15 - 30, box->height() * 15 - 30);
    int drawn = 0;
    // A whole circle yields all 360; the cut figures fall short.
    for (int degree = 0; degree < 360; ++degree)
        if (colourNear(box->image(), degreePoint(s, degree)) != Qt::white) ++drawn;
    return drawn;
}

// A fixture that drives the Form9 window through its controls and reads back the fake message list
// and the pupil record.
class Form9Figures : public Form9Bench {
protected:
    // The record's count of stat for the skill at list position k.
    int count(int k, Stat stat) const { return record().stat(k, stat); }
    template <class W = QWidget>
    W* control(const QString& name) const {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void press(const char* button) { control<QPushButton>(QLatin1String(button))->click(); }
    // Visibility is taken relative to the window, so it works while the window itself is not
    // shown.
    bool visible(const QString& name) const { return control(name)->isVisibleTo(window.get()); }

    // The picture whose figure is a whole circle, seen from the drawings alone.
    int wholeCircle() const {
        // This returns the first of Pic_0 to Pic_3 drawn all the way round, or −1 if none is.
        for (int i = 0; i < 4; ++i)
            if (degreesDrawn(control<PictureBox>(named("Pic", i))) == 360) return i;
        return -1;
    }
    // The element names, in list order, for what the coloured circle shows in each swatch's
    // colour.
    QStringList elementsBySwatch() const {
        const auto* pic = control<PictureBox>(QStringLiteral("Pic_4"));
        const QImage& image = pic->image();
        const QSizeF s(pic->width() * 15 - 30, pic->height() * 15 - 30);
        const QPointF centre(s.width() / 2, s.height() / 2);
        const auto at = [&](double degree) { return degreePoint(s, degree); };
        // Each element is sampled at a point that, as in DrawCi's test, only that element covers,
        // so its colour is read from the pixels.
        const std::pair<const char*, QColor> seen[5] = {
            {"نصف قطر", colourNear(image, along(centre, at(20), 0.5))},
            {"قطر", colourNear(image, along(at(70), at(250), 0.25))},
            {"قوس صغير", colourNear(image, at(135))},
            {"وتر", colourNear(image, along(at(91), at(180), 0.5))},
            {"قوس كبير", colourNear(image, at(300))},
        };
        QStringList names;
        for (int r = 0; r < 5; ++r) {
            const QColor swatch = swatchShown(r);
            QString name;
            // A swatch whose colour no element shows leaves its name empty, which the test then
            // rejects.
            for (auto [element, colour] : seen)
                if (colour == swatch) name = QString::fromUtf8(element);
            names << name;
        }
        return names;
    }
    // The colour a swatch shows in its middle.
    QColor swatchShown(int row) const {
        QLabel* swatch = control<QLabel>(named("Pic1", row));
        return swatch->grab().toImage().pixelColor(swatch->rect().center());
    }
    void choose(const QStringList& names) {
        for (int r = 0; r < 5; ++r) {
            auto* list = control<QComboBox>(named("Coo", r));
            // findText gives −1 for a name the list lacks.
            chooseEntry(list, int(list->findText(names[r])));
        }
    }

    // Presses, as an assistive tool would, the answer buttons of the steps not shown, while the
    // step shown would pass: nothing is said, judged or recorded, and the step stays.
    void pressHiddenStepButtons(std::initializer_list<const char*> buttons, const char* stepFrame) {
        // The message count and both stats are taken before the presses so that any change they
        // cause shows.
        const qsizetype told = env.fake.messages.size();
        const int right = count(9, Stat::Right), wrong = count(9, Stat::Wrong);
        for (const char* name : buttons) {
            // Each button must be hidden first; otherwise the press would be an ordinary answer.
            ASSERT_FALSE(visible(QLatin1String(name))) << name;
            pressThroughAccessibility(control<QPushButton>(QLatin1String(name)));
        }
        EXPECT_EQ(env.fake.messages.size(), told);
        EXPECT_EQ(count(9, Stat::Right), right);
        EXPECT_EQ(count(9, Stat::Wrong), wrong);
        EXPECT_TRUE(visible(QLatin1String(stepFrame)));
    }
};

}  // namespace

TEST_F(Form9Figures, TheCircleQuestionGoesThroughItsThreeSteps) {
    // List position 9 is the circle skill, frame f10; steps 2 and 3 (fd1, fd2) start hidden.
    chooseEntry(skills_, 9);
    auto* frame = qobject_cast<CircleQuestionFrame*>(window->questionFrame(9));
    ASSERT_TRUE(frame && !frame->isHidden());
    EXPECT_EQ(frame->objectName(), QStringLiteral("f10"));
    EXPECT_EQ(labelText(frame, QStringLiteral("Lab_0")),
              QStringLiteral("اي من الاشكال التاليه يسمى دائره"));
    EXPECT_FALSE(visible(QStringLiteral("fd1")));
    EXPECT_FALSE(visible(QStringLiteral("fd2")));

    // Step 1: a figure with a cut is wrong, the whole circle passes the step and records nothing.
    const int circle = wholeCircle();
    ASSERT_GE(circle, 0);
    for (int i = 0; i < 4; ++i)
        if (i != circle) {
            EXPECT_LT(degreesDrawn(control<PictureBox>(named("Pic", i))), 340) << i;
        }
    // The next picture round is never the whole circle; the wrong choice is told and counted as
    // Wrong.
    control<QRadioButton>(named("od", (circle + 1) % 4))->click();
    press("cv");
    EXPECT_EQ(env.fake.messages.last(), kWrong);
    EXPECT_EQ(count(9, Stat::Wrong), 1);
    control<QRadioButton>(named("od", circle))->click();
    pressHiddenStepButtons({"cv1", "cv2"}, "Pic_0");
    press("cv");
    // A passed step is told but records no Right, and the earlier Wrong stays.
    EXPECT_EQ(env.fake.messages.last(), kStepPassed);
    EXPECT_EQ(count(9, Stat::Right), 0);
    EXPECT_EQ(count(9, Stat::Wrong), 1);

    // Step 2: the diameter follows the circle's place: 6, 8, 10 or 12 from the right.
    EXPECT_TRUE(visible(QStringLiteral("fd1")) && visible(QStringLiteral("cv1")));
    EXPECT_FALSE(visible(QStringLiteral("cv")) || visible(QStringLiteral("Pic_0")));
    const int diameter = labelText(frame, QStringLiteral("df")).toInt();
    // This matches compassDiameter: the circle's picture index k gives 6 + 2k.
    EXPECT_EQ(diameter, 6 + 2 * circle);
    EXPECT_TRUE(control<QLineEdit>(QStringLiteral("dt"))->text().isEmpty());
    keepScreenshot(window.get(), QStringLiteral("Form9-9-compass.png"));

    // Choosing the skill again keeps the step and its diameter, with new figures behind it.
    chooseEntry(skills_, 9);
    EXPECT_TRUE(visible(QStringLiteral("fd1")));
    EXPECT_EQ(labelText(frame, QStringLiteral("df")).toInt(), diameter);

    // The empty box gets its own message, and the Wrong count does not move.
    press("cv1");  // the opening left empty
    EXPECT_EQ(env.fake.messages.last(), QStringLiteral("لاتترك سؤال"));
    EXPECT_EQ(count(9, Stat::Wrong), 1);
    typeInto(frame, QStringLiteral("dt"), QString::number(diameter));
    press("cv1");
    // Typing the diameter instead of the opening is told and counted as a second Wrong.
    EXPECT_EQ(env.fake.messages.last(), kWrong);
    EXPECT_EQ(count(9, Stat::Wrong), 2);
    typeInto(frame, QStringLiteral("dt"), QString::number(diameter / 2));
    pressHiddenStepButtons({"cv", "cv2"}, "fd1");
    press("cv1");
    EXPECT_EQ(env.fake.messages.last(), kStepPassed);
    EXPECT_EQ(count(9, Stat::Right), 0);

    // Step 3: five rows, red, green, blue, magenta, cyan, each offering the five names.
    EXPECT_TRUE(visible(QStringLiteral("fd2")) && visible(QStringLiteral("cv2")));
    EXPECT_FALSE(visible(QStringLiteral("fd1")));
    const quint32 swatches[5] = {kRed, kGreen, kBlue, kMagenta, kCyan};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(swatchShown(r), shown(swatches[r]));
        auto* list = control<QComboBox>(named("Coo", r));
        QStringList offered;
        for (int i = 0; i < list->count(); ++i) offered << list->itemText(i);
        EXPECT_EQ(offered, texts({"نصف قطر", "قطر", "قوس كبير", "قوس صغير", "وتر"}));
        // −1 means no name is preselected in any list.
        EXPECT_EQ(list->currentIndex(), -1);
    }
    // The right names come from the pixels of Pic_4 and the swatch colours, not from the
    // question's plan.
    const QStringList right = elementsBySwatch();
    keepScreenshot(window.get(), QStringLiteral("Form9-9-elements.png"));
    for (const QString& name : right) ASSERT_FALSE(name.isEmpty());
    // Pressing with nothing chosen counts a third Wrong, and the swapped rows below a fourth.
    press("cv2");  // nothing chosen
    EXPECT_EQ(env.fake.messages.last(), kWrong);
    QStringList swapped = right;
    swapped.swapItemsAt(0, 1);
    choose(swapped);
    press("cv2");
    EXPECT_EQ(env.fake.messages.last(), kWrong);
    EXPECT_TRUE(visible(QStringLiteral("fd2")));
    choose(right);
    pressHiddenStepButtons({"cv", "cv1"}, "fd2");
    press("cv2");
    EXPECT_EQ(env.fake.messages.last(), kRight);
    // Only the last step records a Right. The Wrong count of 4 is the sum of step 1's wrong
    // figure, step 2's diameter and step 3's two wrong tries.
    EXPECT_EQ(count(9, Stat::Right), 1);
    EXPECT_EQ(count(9, Stat::Wrong), 4);
    // The ls and lk labels show the Right and Wrong counts.
    EXPECT_EQ(labelText(window.get(), QStringLiteral("ls")), QStringLiteral("1"));
    EXPECT_EQ(labelText(window.get(), QStringLiteral("lk")), QStringLiteral("4"));

    // Back to step 1 with a new question and no option chosen.
    EXPECT_FALSE(visible(QStringLiteral("fd2")) || visible(QStringLiteral("cv2")));
    EXPECT_TRUE(visible(QStringLiteral("cv")) && visible(QStringLiteral("Pic_3")));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(control<QRadioButton>(named("od", i))->isChecked());
    // The new question again has a whole circle among its four pictures.
    EXPECT_GE(wholeCircle(), 0);
}

TEST(SymmetryKinds, OnlyTheFixedKeysAreRight) {
    // The loops include −1 (nothing chosen) and run past the right option, so exactly one pair is
    // right for each judge: (2, 2) for the lines and (1, 2) for the figures.
    for (int line = -1; line < 3; ++line)
        for (int points = -1; points < 4; ++points)
            EXPECT_EQ(judgeSymmetryLines(line, points), line == 2 && points == 2)
                << line << " " << points;
    for (int axis = -1; axis < 3; ++axis)
        for (int centre = -1; centre < 3; ++centre)
            EXPECT_EQ(judgeSymmetryFigures(axis, centre), axis == 1 && centre == 2)
                << axis << " " << centre;
}

TEST_F(Form9Figures, TheSymmetryQuestionsJudgeBothPartsAndStartEachQuestionEmpty) {
    struct Row {
        int position;
        const char* frame;
        const char* button;
        // upperRight and lowerRight are the indexes of the right option in each group.
        const char* upper;  // option names of the two groups, and the right one of each
        int upperRight;
        const char* lower;
        int lowerRight;
        int wrongUpper;  // a tempting wrong option of each group
        int wrongLower;
    };
    // Each row's tries add up to 2 Rights and 4 Wrongs, which the counts at the end check.
    const Row rows[] = {
        {10, "F11", "Command15", "ot1", 2, "ot2", 2, 1, 3},
        {11, "F12", "Command16", "om1", 1, "om2", 2, 0, 0},
    };
    for (const Row& row : rows) {
        chooseEntry(skills_, row.position);
        QuestionFrame* frame = window->questionFrame(row.position);
        ASSERT_TRUE(frame && !frame->isHidden());
        EXPECT_EQ(frame->objectName(), QLatin1String(row.frame));
        const auto option = [&](const char* group, int i) {
            return control<QRadioButton>(named(group, i));
        };
        // With nothing selected the press is Wrong, not refused.
        press(row.button);  // nothing selected
        EXPECT_EQ(env.fake.messages.last(), kWrong);
        option(row.upper, row.upperRight)->click();
        option(row.lower, row.wrongLower)->click();
        press(row.button);  // one part right, one wrong
        EXPECT_EQ(env.fake.messages.last(), kWrong);
        option(row.upper, row.wrongUpper)->click();
        option(row.lower, row.lowerRight)->click();
        press(row.button);
        EXPECT_EQ(env.fake.messages.last(), kWrong);
        option(row.upper, row.upperRight)->click();
        // Checking an upper option leaves the lower choice alone, so the two groups are separate.
        EXPECT_TRUE(option(row.lower, row.lowerRight)->isChecked()) << "the groups are apart";
        press(row.button);
        EXPECT_EQ(env.fake.messages.last(), kRight);
        // The same question again, but every question starts with nothing selected: pressing
        // again without choosing is no second right answer.
        EXPECT_FALSE(option(row.upper, row.upperRight)->isChecked());
        EXPECT_FALSE(option(row.lower, row.lowerRight)->isChecked());
        press(row.button);
        EXPECT_EQ(env.fake.messages.last(), kWrong);
        // Chosen again, right again; a visit to another skill clears the choices as well.
        option(row.upper, row.upperRight)->click();
        option(row.lower, row.lowerRight)->click();
        press(row.button);
        EXPECT_EQ(env.fake.messages.last(), kRight);
        option(row.lower, row.lowerRight)->click();
        // Visiting skill 0 and coming back must clear a choice made since the last answer.
        chooseEntry(skills_, 0);
        chooseEntry(skills_, row.position);
        EXPECT_FALSE(option(row.lower, row.lowerRight)->isChecked());
        EXPECT_EQ(count(row.position, Stat::Right), 2);
        EXPECT_EQ(count(row.position, Stat::Wrong), 4);
    }
}

TEST_F(Form9Figures, TheSymmetryLinesStandWhereTheQuestionSaysAndOptionsUnderTheirFigures) {
    chooseEntry(skills_, 10);
    const auto box = [&](const QString& name) { return control(name)->geometry(); };
    // Options are mapped into the frame's coordinates, while figures are compared by their
    // geometry in their parent.
    const auto inFrame = [&](const QString& name) {
        QWidget* w = control(name);
        return QRect(w->mapTo(window->questionFrame(10), QPoint(0, 0)), w->size());
    };
    // The left oval's line is upright through its centre, the middle one's left of it, the
    // right one's slanted.
    for (int i = 0; i < 2; ++i) {
        // The first two lines are at most 6 pixels wide, so upright, and reach past their ovals at
        // both ends.
        EXPECT_LE(box(named("Line7", i)).width(), 6) << i;
        EXPECT_LT(box(named("Line7", i)).top(), box(named("Shape3", i)).top());
        EXPECT_GT(box(named("Line7", i)).bottom(), box(named("Shape3", i)).bottom());
    }
    EXPECT_LE(std::abs(box(QStringLiteral("Line7_0")).center().x() -
                       box(QStringLiteral("Shape3_0")).center().x()),
              1);
    EXPECT_LT(box(QStringLiteral("Line7_1")).center().x(),
              box(QStringLiteral("Shape3_1")).center().x() - 20);
    EXPECT_GT(box(QStringLiteral("Line7_2")).width(), 100);
    // ot1(0) under the right oval, ot1(2) under the left one.
    for (int i = 0; i < 3; ++i) {
        const QRect option = inFrame(named("ot1", i));
        // The options run the other way from the ovals: option i sits under oval 2 − i.
        const QRect oval = box(named("Shape3", 2 - i));
        EXPECT_GT(option.top(), oval.bottom()) << i;
        EXPECT_LE(std::abs(option.center().x() - oval.center().x()), 2) << i;
    }
    // ot2(i) beside row i, from the top, left of the figures.
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(inFrame(named("ot2", i)).top(), inFrame(named("ot2", i - 1)).bottom());
    EXPECT_LT(inFrame(QStringLiteral("ot2_0")).right(), box(QStringLiteral("Line9_1")).left());
    // Each picture of F12 has its option under it.
    chooseEntry(skills_, 11);
    for (int p = 0; p < 2; ++p) {
        for (int i = 0; i < 3; ++i) {
            // Pictures Image1_0 to Image1_2 carry om1's options and Image1_3 to Image1_5 carry
            // om2's, each option centred under its picture to within 2 pixels.
            const QWidget* image = control(named("Image1", 3 * p + i));
            const QWidget* option = control(named(p == 0 ? "om1" : "om2", i));
            const QRect o(option->mapTo(window->questionFrame(11), QPoint(0, 0)), option->size());
            EXPECT_GT(o.top(), image->geometry().bottom());
            EXPECT_LE(std::abs(o.center().x() - image->geometry().center().x()), 2);
        }
    }
}

TEST_F(Form9Figures, EveryFigureFrameIsLaidOutInTheQuestionArea) {
    // The window is shown so that the frames get their real geometry before the layout check.
    window->show();
    const std::pair<int, const char*> kinds[] = {{9, "f10"}, {10, "F11"}, {11, "F12"}};
    for (auto [position, name] : kinds) {
        chooseEntry(skills_, position);
        expectFrameLaidOut(*window, position, QLatin1String(name), {QStringLiteral("Line")});
    }
    window->hide();
}

namespace {

// How far a picture is from its mirror image (or its half turn): the share of pixels whose
// colour differs clearly.
double differenceFrom(const QImage& image, const QImage& other) {
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor a = image.pixelColor(x, y), b = other.pixelColor(x, y);
            // A pixel counts as differing when its three channel differences add to more than 90.
            // White against black differs by 765; a shade 30 lighter in every channel does not
            // count.
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                    std::abs(a.blue() - b.blue()) >
                90)
                ++differing;
        }
    // The share runs from 0 to 1, over all pixels of the image.
    return double(differing) / (image.width() * image.height());
}

}  // namespace

TEST(SymmetryPictures, EachPictureHasTheSymmetryItIsChosenFor) {
    struct Row {
        const char* name;
        void (*paint)(QPainter&, const QRectF&);
        bool axis;    // unchanged by a mirror about the upright middle line
        bool centre;  // unchanged by a half turn
    };
    const Row rows[] = {
        {"beach", paintBeach, false, false},
        {"garden gate", paintGardenGate, true, false},
        {"lilies", paintLilies, false, false},
        {"mirrored landscape", paintMirroredLandscape, true, false},
        {"boat", paintBoat, false, false},
        {"half-turn pattern", paintHalfTurnPattern, false, true},
    };
    for (const Row& row : rows) {
        QImage image(145, 105, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter is closed at the end of this scope, before the image is read.
            QPainter painter(&image);
            row.paint(painter, QRectF(image.rect()));
        }
        // mirrored(true, false) reflects about the upright middle line, (false, true) turns the
        // picture upside down, and (true, true) is the half turn.
        const QImage mirror = image.mirrored(true, false);
        const QImage flipped = image.mirrored(false, true);
        const QImage turned = image.mirrored(true, true);
        // Under 1% counts as unchanged and over 5% as clearly changed; results in between pass
        // only the first check.
        EXPECT_EQ(differenceFrom(image, mirror) < 0.01, row.axis) << row.name;
        EXPECT_EQ(differenceFrom(image, turned) < 0.01, row.centre) << row.name;
        // None is the same upside down: a level axis would be a second right answer.
        EXPECT_GT(differenceFrom(image, flipped), 0.05) << row.name;
        if (!row.axis) {
            EXPECT_GT(differenceFrom(image, mirror), 0.05) << row.name;
        }
        if (!row.centre) {
            EXPECT_GT(differenceFrom(image, turned), 0.05) << row.name;
        }
    }
}
