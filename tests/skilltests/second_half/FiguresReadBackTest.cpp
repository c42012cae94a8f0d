// The pictures read back from what they draw: where their lines run and what their letters
// and numbers say. Each answer below is worked out from the picture as a pupil would see
// it, and then must be the answer the question accepts: a picture drawn wrong, or placed
// over the wrong list or box, fails here.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "skilltests/second_half/AngleQuestions.h"
#include "skilltests/second_half/ChoiceLists.h"
#include "skilltests/second_half/DrawingSteps.h"
#include "skilltests/second_half/GeometryFrames.h"
#include "skilltests/second_half/GeometryPictures.h"
#include "skilltests/second_half/ScriptedDraws.h"
#include "support/RecordedDrawing.h"
#include "ui/PaintedPicture.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

double distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The direction from `from` to `to` in degrees, anticlockwise from the right as a pupil
// reads it (the screen's y grows downwards).
double direction(QPointF from, QPointF to) {
    return qRadiansToDegrees(std::atan2(from.y() - to.y(), to.x() - from.x()));
}

double angleBetween(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

// The angle at `vertex` of the corner vertex-a-b, in degrees.
double cornerAngle(QPointF vertex, QPointF a, QPointF b) {
    return angleBetween(direction(vertex, a), direction(vertex, b));
}

// The point two lines share (an end of each, within a few pixels).
std::optional<QPointF> sharedEnd(const QLineF& a, const QLineF& b) {
    for (QPointF p : {a.p1(), a.p2()})
        for (QPointF q : {b.p1(), b.p2()})
            if (distance(p, q) < 3) return p;
    return std::nullopt;
}

QPointF otherEnd(const QLineF& line, QPointF end) {
    return distance(line.p1(), end) < 3 ? line.p2() : line.p1();
}

RecordedDrawing recordPicture(const PaintedPicture* picture) {
    return recordDrawing(picture->size(), picture->painter());
}

// The frame's picture standing just above a list.
const PaintedPicture* pictureAbove(const QWidget* frame, const QWidget* list) {
    const PaintedPicture* best = nullptr;
    for (const PaintedPicture* p : frame->findChildren<PaintedPicture*>()) {
        const QRect g = p->geometry();
        if (g.left() > list->geometry().center().x() || g.right() < list->geometry().center().x())
            continue;
        if (g.top() > list->y()) continue;
        if (!best || g.bottom() > best->geometry().bottom()) best = p;
    }
    return best;
}

// Chooses the entry that reads `text`; a list without it fails the test.
void chooseText(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
}

struct FrameHarness : KindHarness {
    explicit FrameHarness(QuestionFrame* (*make)(QWidget*)) : frame(make(&top)) {
        top.show();
        frame->generate(context);
    }
    QuestionFrame* frame;
};

// ---- The protractor: the number that stands on the second arm is the reading.

TEST(FiguresReadBack, EachProtractorReadsItsMeasureFromZeroOnTheFirstArm) {
    for (int degrees : kProtractorReadings) {
        SCOPED_TRACE(degrees);
        const RecordedDrawing d = recordDrawing(
            QSize(400, 330),
            [degrees](QPainter& p, const QRectF& a) { paintAngleReading(p, a, degrees); });
        // The arms are the two longest lines; they meet at the protractor's centre.
        QList<QLineF> lines = d.linesLongerThan(0);
        std::sort(lines.begin(), lines.end(),
                  [](const QLineF& a, const QLineF& b) { return a.length() > b.length(); });
        ASSERT_GE(lines.size(), 2);
        const auto vertex = sharedEnd(lines[0], lines[1]);
        ASSERT_TRUE(vertex);
        // The scale's numbers, each with its direction from the centre.
        QList<std::pair<int, double>> numbers;
        for (const RecordedDrawing::Text& t : d.texts) {
            bool isNumber = false;
            const int n = t.text.toInt(&isNumber);
            if (isNumber) numbers.append({n, direction(*vertex, t.centre)});
        }
        ASSERT_GE(numbers.size(), 10);
        const auto numberOn = [&numbers](double armDirection) {
            return std::min_element(numbers.begin(), numbers.end(),
                                    [&](auto a, auto b) {
                                        return angleBetween(a.second, armDirection) <
                                               angleBetween(b.second, armDirection);
                                    })
                ->first;
        };
        const double arm1 = direction(*vertex, otherEnd(lines[0], *vertex));
        const double arm2 = direction(*vertex, otherEnd(lines[1], *vertex));
        // One arm lies on the zero of the scale; the other shows the reading.
        const bool firstOnZero = numberOn(arm1) == 0;
        ASSERT_TRUE(firstOnZero || numberOn(arm2) == 0);
        const int reading = numberOn(firstOnZero ? arm2 : arm1);
        EXPECT_EQ(reading, degrees);
        EXPECT_NEAR(angleBetween(arm1, arm2), degrees, 1.0);
    }
}

// ---- Angles and triangles: measured, then named by the list under each picture.

QString angleName(double degrees) {
    if (std::fabs(degrees - 90) < 1) return QStringLiteral("قايمه");
    return degrees < 90 ? QStringLiteral("حاده") : QStringLiteral("منفرجه");
}

TEST(FiguresReadBack, EachAngleIsNamedByTheListUnderIt) {
    FrameHarness h(makeAngleKinds);
    auto* frame = qobject_cast<ChoiceListsFrame*>(h.frame);
    ASSERT_TRUE(frame);
    QStringList fromTheRight;
    std::vector<QComboBox*> lists = frame->lists();
    std::sort(lists.begin(), lists.end(), [](auto a, auto b) { return a->x() > b->x(); });
    for (QComboBox* list : lists) {
        const PaintedPicture* picture = pictureAbove(frame, list);
        ASSERT_TRUE(picture) << list->objectName().toStdString();
        const QList<QLineF> arms = recordPicture(picture).linesLongerThan(picture->width() * 0.3);
        ASSERT_EQ(arms.size(), 2);
        const auto vertex = sharedEnd(arms[0], arms[1]);
        ASSERT_TRUE(vertex);
        const QString name =
            angleName(cornerAngle(*vertex, otherEnd(arms[0], *vertex), otherEnd(arms[1], *vertex)));
        chooseText(list, name);
        fromTheRight << name;
    }
    EXPECT_EQ(frame->judge(h.context), Verdict::Right);
    EXPECT_EQ(fromTheRight, (QStringList{QStringLiteral("حاده"), QStringLiteral("قايمه"),
                                         QStringLiteral("منفرجه")}))
        << "from the right: acute, right, obtuse";
}

// The corners of a triangle drawn as three long lines.
QList<QPointF> trianglePoints(const PaintedPicture* picture) {
    const QList<QLineF> sides = recordPicture(picture).linesLongerThan(picture->height() * 0.3);
    EXPECT_EQ(sides.size(), 3);
    QList<QPointF> points;
    for (const QLineF& s : sides)
        for (QPointF p : {s.p1(), s.p2()})
            if (std::none_of(points.begin(), points.end(),
                             [&](QPointF q) { return distance(p, q) < 3; }))
                points << p;
    EXPECT_EQ(points.size(), 3);
    return points;
}

TEST(FiguresReadBack, EachTriangleIsNamedByItsAnglesOrItsSides) {
    FrameHarness h(makeTriangleKinds);
    auto* frame = qobject_cast<ChoiceListsFrame*>(h.frame);
    ASSERT_TRUE(frame);
    for (QComboBox* list : frame->lists()) {
        SCOPED_TRACE(list->objectName().toStdString());
        const PaintedPicture* picture = pictureAbove(frame, list);
        ASSERT_TRUE(picture);
        const QList<QPointF> p = trianglePoints(picture);
        ASSERT_EQ(p.size(), 3);
        if (list->objectName().startsWith(QLatin1String("coz1"))) {
            double largest = 0;
            for (int i = 0; i < 3; ++i)
                largest = std::max(largest, cornerAngle(p[i], p[(i + 1) % 3], p[(i + 2) % 3]));
            chooseText(list, std::fabs(largest - 90) < 1 ? QStringLiteral("قائم")
                             : largest < 90              ? QStringLiteral("حاد")
                                                         : QStringLiteral("منفرج"));
        } else {
            int equalPairs = 0;
            for (int i = 0; i < 3; ++i) {
                const double a = distance(p[i], p[(i + 1) % 3]);
                const double b = distance(p[(i + 1) % 3], p[(i + 2) % 3]);
                if (std::fabs(a - b) < 0.02 * std::max(a, b)) ++equalPairs;
            }
            chooseText(list, equalPairs == 3   ? QStringLiteral("متطابق الاضلاع")
                             : equalPairs == 1 ? QStringLiteral("متطابق الضلعين")
                                               : QStringLiteral("مختلف الاضلاع"));
        }
    }
    EXPECT_EQ(frame->judge(h.context), Verdict::Right);
}

// ---- Tables: each list answers the row head at its height and the column head above it.

struct TableHeads {
    QList<RecordedDrawing::Text> heads;  // in the frame's pixels
};
TableHeads tableHeads(const QWidget* frame, const QString& pictureName) {
    auto* table = frame->findChild<PaintedPicture*>(pictureName);
    EXPECT_TRUE(table);
    TableHeads out;
    if (!table) return out;
    for (RecordedDrawing::Text t : recordPicture(table).texts) {
        t.centre += table->pos();
        out.heads << t;
    }
    return out;
}
// The head nearest the list's row (the heads at the right) or column (the heads above it).
QString rowHead(const TableHeads& t, const QWidget* list) {
    const QPointF c = list->geometry().center();
    const RecordedDrawing::Text* best = nullptr;
    for (const auto& h : t.heads)
        if (h.centre.x() > list->geometry().right() &&
            (!best || std::fabs(h.centre.y() - c.y()) < std::fabs(best->centre.y() - c.y())))
            best = &h;
    return best ? best->text : QString();
}
QString columnHead(const TableHeads& t, const QWidget* list) {
    const QPointF c = list->geometry().center();
    const RecordedDrawing::Text* best = nullptr;
    for (const auto& h : t.heads)
        if (h.centre.y() < list->y() && h.centre.x() < list->geometry().right() &&
            h.centre.x() > list->x() &&
            (!best || std::fabs(h.centre.x() - c.x()) < std::fabs(best->centre.x() - c.x())))
            best = &h;
    return best ? best->text : QString();
}

// Lines named by the letters at their ends, as drawn.
QHash<QString, QLineF> letteredLines(const PaintedPicture* picture) {
    const RecordedDrawing d = recordPicture(picture);
    QHash<QString, QLineF> named;
    const auto letterAt = [&d](QPointF end) {
        const RecordedDrawing::Text* best = nullptr;
        for (const auto& t : d.texts)
            if (!best || distance(t.centre, end) < distance(best->centre, end)) best = &t;
        return best ? best->text : QString();
    };
    for (const QLineF& l : d.linesLongerThan(picture->width() * 0.2)) {
        QString name = letterAt(l.p1()) + letterAt(l.p2());
        std::sort(name.begin(), name.end());
        named.insert(name, l);
    }
    return named;
}

QString sortedLetters(QString s) {
    s.remove(QLatin1Char(' '));
    std::sort(s.begin(), s.end());
    return s;
}

TEST(FiguresReadBack, EachPairOfLinesIsMarkedParallelOrNot) {
    FrameHarness h(makeParallelLines);
    auto* frame = qobject_cast<ChoiceListsFrame*>(h.frame);
    ASSERT_TRUE(frame);
    const QHash<QString, QLineF> lines =
        letteredLines(frame->findChild<PaintedPicture*>(QStringLiteral("zm_6")));
    ASSERT_EQ(lines.size(), 5);
    const TableHeads heads = tableHeads(frame, QStringLiteral("zm_7"));
    int parallelPairs = 0;
    for (QComboBox* list : frame->lists()) {
        SCOPED_TRACE(list->objectName().toStdString());
        const QString row = sortedLetters(rowHead(heads, list));
        const QString column = sortedLetters(columnHead(heads, list));
        ASSERT_TRUE(lines.contains(row)) << row.toStdString();
        ASSERT_TRUE(lines.contains(column)) << column.toStdString();
        const double a = lines[row].angle();
        const double b = lines[column].angle();
        const bool parallel = std::fmod(angleBetween(a, b), 180.0) < 1 || angleBetween(a, b) > 179;
        parallelPairs += parallel;
        chooseText(list, parallel ? QStringLiteral("متوازي") : QStringLiteral("غير متوازي"));
    }
    EXPECT_EQ(parallelPairs, 2);
    EXPECT_EQ(frame->judge(h.context), Verdict::Right);
}

// ---- The quadrilateral: its corners read from the picture, every row answered from them.

// The letters of the figure in order round it.
QStringList cornersInOrder(const PaintedPicture* picture) {
    const RecordedDrawing d = recordPicture(picture);
    const QList<QLineF> sides = d.linesLongerThan(picture->height() * 0.25);
    EXPECT_EQ(sides.size(), 4);
    const auto letterAt = [&d](QPointF corner) {
        const RecordedDrawing::Text* best = nullptr;
        for (const auto& t : d.texts)
            if (!best || distance(t.centre, corner) < distance(best->centre, corner)) best = &t;
        return best ? best->text : QString();
    };
    QStringList order;
    QLineF side = sides.value(0);
    QPointF at = side.p1();
    for (int i = 0; i < 4 && sides.size() == 4; ++i) {
        order << letterAt(at);
        at = otherEnd(side, at);
        for (const QLineF& next : sides)
            if (next != side && (distance(next.p1(), at) < 3 || distance(next.p2(), at) < 3)) {
                side = next;
                break;
            }
    }
    return order;
}

// The letter pairs in brackets of an entry: "[س ص] , [ع ط] " gives {"سص", "طع"} sorted.
QStringList bracketPairs(const QString& entry) {
    QStringList pairs;
    int open = entry.indexOf(QLatin1Char('['));
    while (open >= 0) {
        const int close = entry.indexOf(QLatin1Char(']'), open);
        pairs << sortedLetters(entry.mid(open + 1, close - open - 1));
        open = entry.indexOf(QLatin1Char('['), close);
    }
    pairs.sort();
    return pairs;
}

// The entry that answers a row head, chosen by what each entry says of the figure.
QString answerFor(const QString& head, const QStringList& corners, const QStringList& entries) {
    QStringList sides;
    QStringList others;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            ((j - i == 1 || j - i == 3) ? sides : others) << sortedLetters(corners[i] + corners[j]);
    sides.sort();
    others.sort();
    const auto share = [](const QString& a, const QString& b) {
        return a.contains(b[0]) || a.contains(b[1]);
    };
    for (const QString& e : entries) {
        const QStringList pairs = bracketPairs(e);
        const bool allSides = std::all_of(pairs.begin(), pairs.end(),
                                          [&](const QString& p) { return sides.contains(p); });
        if (head == QStringLiteral("اسم الشكل") && pairs.isEmpty() && !e.contains(u',')) {
            // The name goes round the figure, in either direction from any corner.
            const QStringList letters = e.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (int start = 0; start < 4; ++start)
                for (int step : {1, 3}) {
                    QStringList round;
                    for (int i = 0; i < 4; ++i) round << corners[(start + step * i) % 4];
                    if (round == letters) return e;
                }
        }
        if (head == QStringLiteral("رؤوسه") && pairs.isEmpty() && e.contains(u',') &&
            !e.contains(u'^'))
            return e;
        if (head == QStringLiteral("زواياه") && e.contains(u'^')) return e;
        if (head == QStringLiteral("أضلاعه") && pairs == sides) return e;
        if (head == QStringLiteral("قطراه") && pairs == others) return e;
        if (head == QStringLiteral("ضلعان متواجهان") && pairs.size() == 2 && allSides &&
            !share(pairs[0], pairs[1]))
            return e;
        if (head == QStringLiteral("ضلعان متتاليان") && pairs.size() == 2 && allSides &&
            share(pairs[0], pairs[1]))
            return e;
    }
    return {};
}

TEST(FiguresReadBack, EveryRowOfTheQuadrilateralTableIsJudged) {
    FrameHarness h(makeQuadrilateralParts);
    auto* frame = qobject_cast<ChoiceListsFrame*>(h.frame);
    ASSERT_TRUE(frame);
    const QStringList corners =
        cornersInOrder(frame->findChild<PaintedPicture*>(QStringLiteral("zm_8")));
    ASSERT_EQ(corners.size(), 4);
    const TableHeads heads = tableHeads(frame, QStringLiteral("zm_9"));
    QStringList entries;
    for (int i = 0; i < frame->lists()[0]->count(); ++i) entries << frame->lists()[0]->itemText(i);
    for (QComboBox* list : frame->lists()) {
        const QString answer = answerFor(rowHead(heads, list), corners, entries);
        ASSERT_FALSE(answer.isEmpty()) << rowHead(heads, list).toStdString();
        chooseText(list, answer);
    }
    EXPECT_EQ(frame->judge(h.context), Verdict::Right);

    // Every row counts: the name, the vertices and the adjacent sides as much as the rest.
    for (QComboBox* list : frame->lists()) {
        SCOPED_TRACE(list->objectName().toStdString());
        const int right = list->currentIndex();
        list->setCurrentIndex((right + 1) % list->count());
        EXPECT_EQ(frame->judge(h.context), Verdict::Wrong);
        list->setCurrentIndex(-1);
        EXPECT_EQ(frame->judge(h.context), Verdict::Wrong);
        list->setCurrentIndex(right);
    }
    EXPECT_EQ(frame->judge(h.context), Verdict::Right);
}

// ---- Construction steps: the picture under each numbered box must show that step.

struct StepPicture {
    // The long lines the construction has drawn so far, measured from the left end of the
    // base it starts from (the lowest level line), the base's length being 1: pictures of
    // different sizes and framings compare.
    QList<QLineF> construction;
    QList<QPointF> marks;  // marked points, measured as the lines are
    bool tool = false;     // a ruler, protractor or set square lies on it
};

StepPicture readStep(const PaintedPicture* picture) {
    const RecordedDrawing d = recordPicture(picture);
    const double size = std::min(picture->width(), picture->height());
    StepPicture s;
    s.construction = d.linesLongerThan(size * 0.12);
    int shortLines = 0;
    for (const auto& l : d.lines)
        if (l.line.length() < size * 0.06) ++shortLines;
    for (const auto& shape : d.shapes) {
        if (shape.ellipse && shape.outline.boundingRect().width() < size * 0.08)
            s.marks << shape.outline.boundingRect().center();
        // A set square: a three-cornered shape (closed, so four points).
        if (!shape.ellipse && shape.outline.size() <= 4 && shape.outline.size() >= 3) s.tool = true;
    }
    s.tool = s.tool || shortLines >= 10;

    const QLineF* base = nullptr;
    for (const QLineF& l : s.construction)
        if (std::fabs(l.dy()) < 0.5 && (!base || l.y1() > base->y1())) base = &l;
    EXPECT_TRUE(base) << "every step shows the base";
    if (!base) return s;
    const QPointF origin = base->x1() < base->x2() ? base->p1() : base->p2();
    const double unit = base->length();
    for (QLineF& l : s.construction) l = QLineF((l.p1() - origin) / unit, (l.p2() - origin) / unit);
    for (QPointF& m : s.marks) m = (m - origin) / unit;
    return s;
}

bool onSegment(QPointF p, const QLineF& l) {
    const QPointF d = l.p2() - l.p1();
    const double t = std::clamp(
        ((p - l.p1()).x() * d.x() + (p - l.p1()).y() * d.y()) / (d.x() * d.x() + d.y() * d.y()),
        0.0, 1.0);
    return distance(p, l.p1() + d * t) < 0.03;
}

// Whether `later` runs along most of `earlier`: the same line, drawn on or drawn out.
bool covers(const QLineF& later, const QLineF& earlier) {
    const double along = angleBetween(later.angle(), earlier.angle());
    if (std::min(along, 180 - along) > 2) return false;
    // Project the earlier line onto the later one.
    const QPointF d = later.p2() - later.p1();
    const double len2 = d.x() * d.x() + d.y() * d.y();
    const auto t = [&](QPointF p) {
        return ((p - later.p1()).x() * d.x() + (p - later.p1()).y() * d.y()) / len2;
    };
    const QPointF foot = later.p1() + d * t(earlier.p1());
    if (distance(foot, earlier.p1()) > 0.03) return false;
    const double lo = std::max(0.0, std::min(t(earlier.p1()), t(earlier.p2())));
    const double hi = std::min(1.0, std::max(t(earlier.p1()), t(earlier.p2())));
    return (hi - lo) * std::sqrt(len2) >= 0.8 * earlier.length();
}

// The picture a box stands on: the one under the box's middle whose top right corner is
// nearest the box's.
const PaintedPicture* pictureUnder(const QWidget* frame, const QLineEdit* box) {
    const PaintedPicture* best = nullptr;
    for (const PaintedPicture* p : frame->findChildren<PaintedPicture*>())
        if (p->geometry().contains(box->geometry().center()) &&
            (!best || distance(p->geometry().topRight(), box->geometry().topRight()) <
                          distance(best->geometry().topRight(), box->geometry().topRight())))
            best = p;
    return best;
}

struct StepsRowCase {
    const char* boxes;
    int first;
    int count;
    bool endsFinished;  // the last step shows the finished figure, no tool on it
};

void expectStepsInOrder(QWidget* frame, const StepsRowCase& row) {
    QList<StepPicture> steps;
    for (int i = 0; i < row.count; ++i) {
        auto* box =
            frame->findChild<QLineEdit*>(arrayName(QLatin1String(row.boxes), row.first + i));
        ASSERT_TRUE(box);
        const PaintedPicture* picture = pictureUnder(frame, box);
        ASSERT_TRUE(picture) << box->objectName().toStdString();
        steps << readStep(picture);
    }
    EXPECT_EQ(steps[0].construction.size(), 1) << "the first step draws one line";
    // A point is marked on a line already drawn.
    for (int i = 0; i < row.count; ++i)
        for (QPointF mark : steps[i].marks)
            EXPECT_TRUE(std::any_of(steps[i].construction.begin(), steps[i].construction.end(),
                                    [&](const QLineF& l) { return onSegment(mark, l); }))
                << "step " << i + 1;
    const int toolSteps = row.endsFinished ? row.count - 1 : row.count;
    for (int i = 0; i < toolSteps; ++i) EXPECT_TRUE(steps[i].tool) << "step " << i + 1;
    if (row.endsFinished) {
        EXPECT_FALSE(steps.last().tool) << "the finished figure";
    }
    // Each step keeps what the steps before it drew and adds to it.
    for (int i = 1; i < toolSteps; ++i) {
        SCOPED_TRACE(i + 1);
        for (const QLineF& earlier : steps[i - 1].construction)
            EXPECT_TRUE(std::any_of(steps[i].construction.begin(), steps[i].construction.end(),
                                    [&](const QLineF& l) { return covers(l, earlier); }));
        const auto drawn = [](const StepPicture& s) {
            double length = 0;
            for (const QLineF& l : s.construction) length += l.length();
            return length;
        };
        EXPECT_GE(steps[i].construction.size(), steps[i - 1].construction.size());
        EXPECT_TRUE(steps[i].construction.size() > steps[i - 1].construction.size() ||
                    drawn(steps[i]) > drawn(steps[i - 1]) + 0.01 ||
                    steps[i].marks.size() > steps[i - 1].marks.size())
            << "a new line, a line drawn on, or a point marked";
    }
}

TEST(FiguresReadBack, ConstructionStepsStandInTheOrderTheirBoxesAsk) {
    struct Case {
        const char* name;
        const StepsShape& shape;
        std::vector<StepsRowCase> rows;
    };
    const Case cases[] = {
        {"triangle", triangleSteps(), {{"tk6", 0, 5, true}}},
        {"square and rectangle",
         squareAndRectangleSteps(),
         {{"tk6", 1, 5, false}, {"tkk", 1, 6, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget top;
        DrawingStepsFrame frame(&top, c.shape);
        for (const StepsRowCase& row : c.rows) {
            SCOPED_TRACE(row.boxes);
            expectStepsInOrder(&frame, row);
        }
    }
}

// The finished figures: a closed triangle and a rectangle of 3 by 2.
TEST(FiguresReadBack, FinishedFiguresHaveTheirMeasures) {
    const RecordedDrawing rectangle = recordDrawing(
        QSize(240, 220), [](QPainter& p, const QRectF& a) { paintRectangleStep(p, a, 6); });
    QList<QLineF> sides = rectangle.linesLongerThan(30);
    ASSERT_EQ(sides.size(), 4);
    std::sort(sides.begin(), sides.end(),
              [](const QLineF& a, const QLineF& b) { return a.length() > b.length(); });
    EXPECT_NEAR(sides[0].length() / sides[3].length(), 1.5, 0.02);
    EXPECT_NEAR(sides[0].length(), sides[1].length(), 0.5);
    EXPECT_NEAR(angleBetween(sides[0].angle(), sides[2].angle()), 90, 0.5);

    QList<QLineF> square = recordDrawing(QSize(240, 220), [](QPainter& p, const QRectF& a) {
                               paintSquareStep(p, a, 5);
                           }).linesLongerThan(30);
    // The two sides standing up run past the top a little; the closing side meets both.
    ASSERT_EQ(square.size(), 4);
    std::sort(square.begin(), square.end(), [](const QLineF& a, const QLineF& b) {
        return std::fabs(a.dy()) < std::fabs(b.dy());
    });
    EXPECT_NEAR(square[0].length(), square[1].length(), 0.5) << "base and closing side";
    EXPECT_NEAR(std::fabs(square[0].y1() - square[1].y1()), square[0].length(), 0.5)
        << "as far apart as they are long";
}

}  // namespace
