/*
 * Tests a drawing window and the free drawing helpers it uses. It covers the chordAngles
 * calculation, the startup numbers and their chord, redrawing after a scroll bar or button changes
 * a number, the other buttons, mouse moves and resizing, and the scratch figures drawn onto a
 * BackingImage. Every drawing check goes through the window's image: the helpers below turn
 * ellipse angles and twip positions into window pixels and probe colours within one pixel. Tests
 * that need random draws or recorded messages install a KindBench's random source with setRandom
 * and set it back to nullptr before the bench goes away.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "FirstHalfKindsTestSupport.h"
#include "skilltests/first_half/CircleFigures.h"
#include "skilltests/first_half/DrawingTestWindow.h"
#include "support/FrameLayoutCheck.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

const QColor kBlack(0, 0, 0);

// Whether a pixel within one of `at` (window pixels) has the colour.
bool near(const QImage& image, QPointF at, const QColor& colour) {
    // Rounds to the nearest pixel, then accepts any of the nine pixels around it that fall inside
    // the image, so a one-pixel line that lands a rounding step away still counts.
    const int x = int(std::lround(at.x())), y = int(std::lround(at.y()));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.rect().contains(x + dx, y + dy) && image.pixelColor(x + dx, y + dy) == colour)
                return true;
    return false;
}

// The point of an ellipse inscribed in `bounds` at an angle counter-clockwise from three
// o'clock, measured on the ellipse (y grows downwards on screen).
QPointF onEllipse(const QRectF& bounds, double degrees) {
    // With bounds (0, 0, 100, 100) and 90 degrees, x is 50 and y is 50 - 50 = 0, the top of the
    // circle, because y is subtracted.
    const double a = degrees * M_PI / 180;
    return {bounds.center().x() + bounds.width() / 2 * std::cos(a),
            bounds.center().y() - bounds.height() / 2 * std::sin(a)};
}

// The angle of a ray point as the ellipse sees it, worked out here from the unit circle the
// ellipse is a stretch of.
double rayAngle(const QRectF& bounds, QPointF p) {
    // Maps the point onto the unit circle before taking atan2. For the wide ellipse (0, 0, 200,
    // 100) and corner (200, 0), x = 100 / 100 = 1 and y = 50 / 50 = 1, giving 45 degrees. The
    // result lies in (-180, 180].
    const double x = (p.x() - bounds.center().x()) / (bounds.width() / 2);
    const double y = (bounds.center().y() - p.y()) / (bounds.height() / 2);
    return std::atan2(y, x) * 180 / M_PI;
}

QColor colourOf(quint32 bgr) {
    // Red is in the low byte, green in the next and blue in the third, so colourOf(110) is (110,
    // 0, 0) and 0xFF0000 is blue.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int(bgr >> 16));
}

// Scans every pixel, so a false result proves the colour appears nowhere in the image.
bool holds(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

}  // namespace

TEST(DrawingTestWindow, ChordAnglesComeFromTheTwoRayPoints) {
    struct Row {
        const char* name;
        QRectF bounds;
        QPointF first;
        QPointF second;
        int start;
        int span;
    };
    // Start and span are in sixteenths of a degree. The span runs counter-clockwise from the first
    // ray to the second, so swapping the rays of the first row turns 90 into 270. A repeated point
    // gives a full 360 * 16, and only a point's direction from the centre matters, not its
    // distance.
    const Row rows[] = {
        {"a quarter of a circle", {0, 0, 100, 100}, {100, 50}, {50, 0}, 0, 90 * 16},
        {"the other three quarters", {0, 0, 100, 100}, {50, 0}, {100, 50}, 90 * 16, 270 * 16},
        {"the same ray twice: the whole ellipse",
         {0, 0, 100, 100},
         {0, 50},
         {0, 50},
         180 * 16,
         360 * 16},
        {"a corner of a wide ellipse meets it at 45 degrees",
         {0, 0, 200, 100},
         {200, 0},
         {0, 50},
         45 * 16,
         135 * 16},
        {"a point far out on the ray counts as its direction",
         {0, 0, 100, 100},
         {50, -900},
         {-300, 50},
         90 * 16,
         90 * 16},
    };
    for (const Row& row : rows) {
        const ChordAngles a = chordAngles(row.bounds, row.first, row.second);
        EXPECT_EQ(a.start, row.start) << row.name;
        EXPECT_EQ(a.span, row.span) << row.name;
    }
}

TEST(DrawingTestWindow, OpensWithItsNumbersAndTheirChord) {
    DrawingTestWindow w;
    EXPECT_EQ(w.objectName(), QStringLiteral("Form16"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Form16"));
    EXPECT_EQ(w.size(), QSize(576, 551));
    // The eight numbers are the box corners followed by the two ray points, and each scroll bar
    // starts at its box's value, within 0 to 32767.
    const int start[8] = {100, 20, 210, 120, 210, 70, 110, 20};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(w.findChild<QLineEdit*>(named("t", i))->text(), QString::number(start[i]));
        auto* bar = w.findChild<QScrollBar*>(named("v", i));
        EXPECT_EQ(bar->value(), start[i]);
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 32767);
    }
    for (int k = 1; k <= 5; ++k) {
        const QString name = QStringLiteral("Command%1").arg(k);
        EXPECT_EQ(w.findChild<QPushButton*>(name)->text(), name);
    }

    // The ellipse in (100, 20)-(210, 120), cut by the line from (210, 70) to (110, 20): its arc
    // runs counter-clockwise from the first ray to the second.
    const QRectF bounds(QPointF(100, 20), QPointF(210, 120));
    // Centre (155, 70), half sizes 55 and 50: (210, 70) maps to (1, 0), which is 0 degrees, and
    // (110, 20) maps to (-0.818, 1), which is about 129.3 degrees.
    const double from = rayAngle(bounds, {210, 70});
    const double to = rayAngle(bounds, {110, 20});
    EXPECT_NEAR(to - from, 129.3, 0.1);
    const QImage& image = w.drawing();
    // Points a fifth, a half and four fifths of the way along the arc must be black, as must the
    // midpoint of the chord between the arc's ends. Angles from 200 to 300 lie on the part that
    // was cut away.
    for (double f : {0.2, 0.5, 0.8})
        EXPECT_TRUE(near(image, onEllipse(bounds, from + f * (to - from)), kBlack)) << f;
    const QPointF a = onEllipse(bounds, from), b = onEllipse(bounds, to);
    EXPECT_TRUE(near(image, (a + b) / 2, kBlack)) << "the chord's straight side";
    for (double outside : {200.0, 250.0, 300.0})
        EXPECT_FALSE(near(image, onEllipse(bounds, outside), kBlack)) << outside;
    // The small circle at (110, 210) twips, radius 210, in colour 110.
    EXPECT_TRUE(near(image, QPointF(110.0 + 210, 210) / 15, colourOf(110)));
    keepScreenshot(&w, QStringLiteral("Form16.png"));
}

TEST(DrawingTestWindow, AScrollBarSetsItsNumberAndRedrawsTheChord) {
    DrawingTestWindow w;
    const QRectF before(QPointF(100, 20), QPointF(210, 120));
    const QPointF oldArc = onEllipse(before, 60);
    ASSERT_TRUE(near(w.drawing(), oldArc, kBlack));

    // v_3 holds the fourth number, the box's bottom edge, so the box becomes (100, 20)-(210, 300).
    // The matching line edit follows, and the old arc point at 60 degrees must disappear.
    w.findChild<QScrollBar*>(QStringLiteral("v_3"))->setValue(300);
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("t_3"))->text(), QStringLiteral("300"));
    const QRectF after(QPointF(100, 20), QPointF(210, 300));
    const double from = rayAngle(after, {210, 70});
    const double to = rayAngle(after, {110, 20});
    EXPECT_TRUE(near(w.drawing(), onEllipse(after, (from + to) / 2), kBlack));
    EXPECT_FALSE(near(w.drawing(), oldArc, kBlack)) << "the window was cleared first";
    EXPECT_TRUE(near(w.drawing(), QPointF(110.0 + 210, 210) / 15, colourOf(110)));

    // A number that is not a number counts as 0: the box's left edge moves to x = 0.
    typeInto(&w, QStringLiteral("t_0"), QStringLiteral("abc"));
    // Command3 makes the window read the typed boxes and redraw from them.
    w.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    const QRectF moved(QPointF(0, 20), QPointF(210, 300));
    const double middle = (rayAngle(moved, {210, 70}) + rayAngle(moved, {110, 20})) / 2;
    EXPECT_TRUE(near(w.drawing(), onEllipse(moved, middle), kBlack)) << "the new arc";
    EXPECT_FALSE(near(w.drawing(), onEllipse(after, (from + to) / 2), kBlack)) << "the old arc";

    // After Command1 no black pixel is left anywhere.
    w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_FALSE(holds(w.drawing(), kBlack)) << "cleared";
}

TEST(DrawingTestWindow, TheOtherButtonsAndTheMouse) {
    KindBench bench;  // the fake platform and scripted draws
    // The window's random draws come from the bench's script. The matching setRandom(nullptr) at
    // the end keeps later tests away from this bench once it is destroyed.
    setRandom(&bench.random);
    DrawingTestWindow w;
    w.resize(w.size());

    // Command5 reports "False" through the platform. isEven is checked directly for zero and for
    // negative numbers.
    w.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    EXPECT_EQ(bench.platform.messages, QStringList{QStringLiteral("False")});
    EXPECT_FALSE(isEven(5));
    EXPECT_TRUE(isEven(0));
    EXPECT_TRUE(isEven(-4));
    EXPECT_FALSE(isEven(-3));

    // Command4: the elements circle in the middle, red minor arc, all else magenta, no green.
    w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    w.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    // Positions on an 800-twip circle: x uses sin and y uses cos, so 0 degrees points straight
    // down. Dividing by 15 gives window pixels, about 53.3.
    const QPointF middle(w.width() / 2.0, w.height() / 2.0);
    const auto degree = [&](double d) {
        return middle +
               QPointF(800 * std::sin(d * M_PI / 180), 800 * std::cos(d * M_PI / 180)) / 15;
    };
    EXPECT_TRUE(near(w.drawing(), degree(135), QColor(255, 0, 0)));
    EXPECT_TRUE(near(w.drawing(), degree(300), QColor(255, 0, 255)));
    // The midpoint between the points at 91 and 180 degrees lies on the red chord that closes the
    // minor arc.
    EXPECT_TRUE(near(w.drawing(), (degree(91) + degree(180)) / 2, QColor(255, 0, 0))) << "chord";
    EXPECT_TRUE(near(w.drawing(), (middle + degree(20)) / 2, QColor(255, 0, 255))) << "radius";
    EXPECT_FALSE(holds(w.drawing(), QColor(0, 255, 0))) << "the colour passed is never drawn";
    keepScreenshot(&w, QStringLiteral("Form16-elements.png"));

    // Command2: rings of circles of radius 555 in colour 44; the first about
    // (6000 + 1400 cos 1, 2500 + 500 sin 1) and its three copies.
    w.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    // Each centre is checked one radius (555 twips) to its right. The copies swap x and y and
    // shift by 3000 or 3500 twips.
    const double x = 6000 + 1400 * std::cos(1.0), y = 2500 + 500 * std::sin(1.0);
    for (QPointF c :
         {QPointF(x, y), QPointF(y + 3000, x), QPointF(x, y + 3000), QPointF(y + 3500, x - 3500)})
        EXPECT_TRUE(near(w.drawing(), (c + QPointF(555, 0)) / 15, colourOf(44))) << c.x();
    keepScreenshot(&w, QStringLiteral("Form16-rings.png"));

    // Every move draws a colour; a move with the left button held draws a circle in it.
    bench.random.queue({0.5, 0.5});
    QMouseEvent plain(QEvent::MouseMove, QPointF(100, 400), QPointF(100, 400), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &plain);
    // Without a held button no circle appears: the point 200 twips right of the cursor lacks the
    // colour.
    EXPECT_FALSE(near(w.drawing(), QPointF(100 + 200.0 / 15, 400), colourOf(classicColour(8))));
    QMouseEvent held(QEvent::MouseMove, QPointF(100, 400), QPointF(100, 400), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &held);
    // 0.5 x 15 = 7.5 goes to the even 8: grey.
    EXPECT_TRUE(near(w.drawing(), QPointF(100 + 200.0 / 15, 400), QColor(128, 128, 128)));
    EXPECT_EQ(bench.random.remaining(), 0u);

    // The drawing outlives a resize.
    w.resize(w.size() + QSize(60, 60));
    w.resize(w.size() - QSize(120, 120));
    w.resize(w.size() + QSize(60, 60));
    EXPECT_TRUE(near(w.drawing(), degree(135), QColor(255, 0, 0)));
    setRandom(nullptr);
}

TEST(DrawingTestWindow, TheScratchFiguresColourAsTheyGo) {
    QWidget owner;
    owner.resize(300, 300);
    // The owner is 300 pixels square, so the ellipse centred at 2250 twips sits at pixel 150.
    BackingImage surface(&owner, [&owner] { return owner.rect(); });
    const Ellipse e{2250, 2250, 800, 600};
    const auto at = [&](int d) {
        return QPointF(e.cx + e.xRadius * std::sin(d * M_PI / 180),
                       e.cy + e.yRadius * std::cos(d * M_PI / 180)) /
               15;
    };
    // The colours here use Qt's red, green, blue order, not colourOf's byte order.
    const QColor red(255, 0, 0), blue(0, 0, 255), cyan(0, 255, 255), magenta(255, 0, 255);
    // Each row holds a figure, the colour word the figure leaves in the caller's variable, and the
    // angles that must carry a given colour. The missing angles must have no blue, which shows
    // where scratchNoCircle leaves its gap.
    struct Row {
        const char* name;
        void (*draw)(DrawingSurface&, const Ellipse&, quint32&);
        quint32 ends;  // the caller's colour afterwards
        std::vector<std::pair<int, QColor>> points;
        std::vector<int> missing;
    };
    const Row rows[] = {
        {"noCircle: blue whatever it is given",
         scratchNoCircle,
         0xFF0000,
         {{0, blue}, {90, blue}, {180, blue}, {300, blue}},
         {200, 230, 260}},
        {"DrawCircle: red, then blue from 280",
         scratchDrawCircle,
         0xFF0000,
         {{0, red}, {150, red}, {270, red}, {290, blue}, {350, blue}},
         {}},
        {"DrawCircle2: the colour given",
         scratchDrawCircle2,
         0x00FF00,
         {{0, QColor(0, 255, 0)}, {200, QColor(0, 255, 0)}},
         {}},
        {"DrawCircle1: red minor arc, magenta else",
         scratchDrawCircle1,
         0xFF00FF,
         {{100, red}, {170, red}, {10, magenta}, {250, magenta}},
         {}},
    };
    for (const Row& row : rows) {
        // Clearing before each row stops an earlier figure from satisfying a later row's checks.
        surface.clear();
        // 0x00FF00 is green in either byte order, so scratchDrawCircle2 drawing "the colour given"
        // shows as (0, 255, 0).
        quint32 colour = 0x00FF00;
        row.draw(surface, e, colour);
        EXPECT_EQ(colour, row.ends) << row.name;
        for (auto [d, c] : row.points)
            EXPECT_TRUE(near(surface.image(), at(d), c)) << row.name << d;
        for (int d : row.missing) EXPECT_FALSE(near(surface.image(), at(d), blue)) << row.name << d;
    }
    // DrawCircle's cyan line runs from degree 359 to that point less both radii.
    surface.clear();
    quint32 colour = 0;
    scratchDrawCircle(surface, e, colour);
    const QPointF last = at(359);
    // The cyan line ends where the xRadius and yRadius twips are subtracted from the degree-359
    // point, converted to pixels. Its midpoint must be cyan.
    const QPointF end = last - QPointF(e.xRadius, e.yRadius) / 15;
    EXPECT_TRUE(near(surface.image(), (last + end) / 2, cyan));
}
