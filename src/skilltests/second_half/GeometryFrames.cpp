/*
 * Builds the geometry frames of the second-half test. Most are ChoiceListsFrame instances
 * described by a ChoicesShape. A shape holds the frame name, instruction labels, painted pictures
 * with their places, and drop-down lists, each with its items, the index of the right item and a
 * place, plus the answer button. The painter helpers wrap the GeometryPictures paint functions in
 * lambdas that capture their parameters. PerimeterProblemsFrame instead builds rows of words,
 * number labels and answer boxes, and its judge never returns Right.
 */
#include "skilltests/second_half/GeometryFrames.h"

#include <QLabel>
#include <QLineEdit>

#include "skilltests/second_half/ChoiceLists.h"
#include "skilltests/second_half/GeometryPictures.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

constexpr int kListHeight = 375;

QString coz(const char* base, int i) {
    return arrayName(QLatin1String(base), i);
}

// A list centred under a picture.
QRect under(const QRect& picture, int width = 2400, int gap = 120) {
    // The list is centred on the picture's centre x and starts gap twips below its bottom. For the
    // picture at (7920, 600, 3600, 3600), the list spans x 8519..10918 from y 4319.
    return QRect(picture.center().x() - width / 2, picture.bottom() + gap, width, kListHeight);
}

// The list that takes the answer cell of `row` and `column` of a table picture at `table`
// (twips), a little inside the cell's lines.
QRect inCell(const QRect& table, const TableShape& shape, int row, int column) {
    const QRectF cell = tableCell(QRectF(table), shape, row, column);
    // The list is inset 60 twips on each side and is at most 375 high; a cell under 435 twips high
    // shrinks it to the cell height less 60.
    const int height = std::min(kListHeight, int(cell.height()) - 60);
    return QRect(int(cell.left()) + 60, int(cell.center().y()) - height / 2,
                 int(cell.width()) - 120, height);
}

// A list's key is an index into its items: the list under the 90-degree picture takes item 0, the
// one under the 50-degree picture item 1, and the one under the 130-degree picture item 2.
const QStringList kAngleNames = {QStringLiteral("قايمه"), QStringLiteral("حاده"),
                                 QStringLiteral("منفرجه")};
const QStringList kTriangleAngles = {QStringLiteral("قائم"), QStringLiteral("حاد"),
                                     QStringLiteral("منفرج")};
const QStringList kTriangleSides = {QStringLiteral("مختلف الاضلاع"),
                                    QStringLiteral("متطابق الضلعين"),
                                    QStringLiteral("متطابق الاضلاع")};
const QStringList kParallel = {QStringLiteral("متوازي"), QStringLiteral("غير متوازي")};
const QStringList kQuadrilateralParts = {
    QStringLiteral("[ع ط] , [ط س]"),  QStringLiteral("س^ , ص^ , ع^ , ط^  ـ"),
    QStringLiteral("س ص ع ط"),        QStringLiteral("س , ص , ع , ط"),
    QStringLiteral("[س ص] , [ع ط] "), QStringLiteral("[س ص] , [ص ع] , [ع ط] , [ط س]"),
    QStringLiteral("[س ع] , [ص ط] "),
};

// Each painter copies its parameter into the lambda, so the painter stays valid after the call
// that made it returns.
PaintedPicture::Painter angle(int degrees) {
    return [degrees](QPainter& p, const QRectF& area) { paintAngleKind(p, area, degrees); };
}

PaintedPicture::Painter triangle(TriangleShape shape) {
    return [shape](QPainter& p, const QRectF& area) { paintTriangle(p, area, shape); };
}

PaintedPicture::Painter table(const TableShape& shape) {
    return [shape](QPainter& p, const QRectF& area) { paintTable(p, area, shape); };
}

}  // namespace

QuestionFrame* makeAngleKinds(QWidget* parent) {
    // From the right: an acute, a right and an obtuse angle.
    const QRect right(7920, 600, 3600, 3600);
    const QRect middle(4200, 600, 3600, 3600);
    const QRect left(480, 600, 3600, 3600);
    // Static, so the shape is built on the first call and every later frame shares it.
    static const ChoicesShape shape{QStringLiteral("f4"),
                                    {},
                                    {{coz("zi", 0), angle(50), right},
                                     {coz("zi", 3), angle(90), middle},
                                     {coz("zi", 1), angle(130), left}},
                                    {{coz("coz", 0), kAngleNames, 0, under(middle)},
                                     {coz("coz", 1), kAngleNames, 1, under(right)},
                                     {coz("coz", 2), kAngleNames, 2, under(left)}},
                                    QStringLiteral("Command4"),
                                    QPoint(kAnswerButtonLeft, kAnswerButtonTop)};
    return new ChoiceListsFrame(parent, shape);
}

QuestionFrame* makeTriangleKinds(QWidget* parent) {
    // Columns step 3600 twips leftwards from x 8400, and rows step 3480 down from y 720, so
    // place(1, 2) is (1200, 4200).
    const auto place = [](int row, int fromRight) {
        return QRect(8400 - 3600 * fromRight, 720 + 3480 * row, 3000, 2295);
    };
    // List order does not follow picture order: coz1(0) sits under the right-angled triangle, and
    // coz2(0) under the scalene one at the left of the second row.
    static const ChoicesShape shape{
        QStringLiteral("F5"),
        {{QStringLiteral("Label21"), QStringLiteral("حدد نوع المثلث من حيث الزاوياء"),
          QRect(4800, 420, 6600, 375)},
         {QStringLiteral("Label22"), QStringLiteral("حدد نوع المثلث من حيث الاضلاع"),
          QRect(4800, 3780, 6600, 375)}},
        {{coz("zm", 0), triangle(TriangleShape::Acute), place(0, 0)},
         {coz("zm", 1), triangle(TriangleShape::Right), place(0, 1)},
         {coz("zm", 2), triangle(TriangleShape::Obtuse), place(0, 2)},
         {coz("zm", 3), triangle(TriangleShape::Equilateral), place(1, 0)},
         {coz("zm", 4), triangle(TriangleShape::Isosceles), place(1, 1)},
         {coz("zm", 5), triangle(TriangleShape::Scalene), place(1, 2)}},
        {{coz("coz1", 0), kTriangleAngles, 0, under(place(0, 1))},
         {coz("coz1", 1), kTriangleAngles, 1, under(place(0, 0))},
         {coz("coz1", 2), kTriangleAngles, 2, under(place(0, 2))},
         {coz("coz2", 0), kTriangleSides, 0, under(place(1, 2))},
         {coz("coz2", 1), kTriangleSides, 1, under(place(1, 1))},
         {coz("coz2", 2), kTriangleSides, 2, under(place(1, 0))}},
        QStringLiteral("Command5"),
        QPoint(kAnswerButtonLeft, kAnswerButtonTop)};
    return new ChoiceListsFrame(parent, shape);
}

QuestionFrame* makeParallelLines(QWidget* parent) {
    // Rows أب and زح against columns جد, طي and هو; the table picture and the cell lists both read
    // this one shape.
    static const TableShape pairs{
        {QStringLiteral("أب"), QStringLiteral("زح")},
        {QStringLiteral("جد"), QStringLiteral("طي"), QStringLiteral("هو")},
        0.16};
    const QRect tablePlace(1200, 4560, 10200, 1800);
    // Takes tablePlace by reference and is only called while the static shape below is built.
    const auto cell = [&](int row, int column) { return inCell(tablePlace, pairs, row, column); };
    // Only cells (0, 0) and (1, 1) take item 0; the other four take item 1.
    static const ChoicesShape shape{
        QStringLiteral("f8"),
        {{QStringLiteral("Label23"), QStringLiteral("أكتشف المستقيمات المتوازيه واملأ الجدول"),
          QRect(4800, 420, 6600, 375)}},
        {{coz("zm", 6), paintParallelLines, QRect(2400, 900, 7200, 3540)},
         {coz("zm", 7), table(pairs), tablePlace}},
        // Row أب, then row زح; columns جد, طي, هو from the right.
        {{coz("coz3", 0), kParallel, 0, cell(0, 0)},
         {coz("coz3", 1), kParallel, 0, cell(1, 1)},
         {coz("coz3", 2), kParallel, 1, cell(0, 2)},
         {coz("coz3", 3), kParallel, 1, cell(1, 0)},
         {coz("coz3", 4), kParallel, 1, cell(0, 1)},
         {coz("coz3", 5), kParallel, 1, cell(1, 2)}},
        QStringLiteral("Command6"),
        QPoint(kAnswerButtonLeft, kAnswerButtonTop)};
    return new ChoiceListsFrame(parent, shape);
}

namespace {

// What sets a copy of the quadrilateral table apart: the names of its controls, the order
// its lists run in, and whether its button judges.
struct QuadrilateralTable {
    const char* frame;
    const char* instruction;
    int firstPicture;  // zm(firstPicture) the figure, the next the table
    int firstList;     // coz4(firstList) the first list
    bool listsFromTheBottom;
    const char* button;
    bool answers;
};

ChoiceListsFrame* makeQuadrilateralTable(QWidget* parent, const QuadrilateralTable& copy) {
    // Seven row headings and no column headings; one list per row goes into column 0.
    static const TableShape parts{
        {QStringLiteral("اسم الشكل"), QStringLiteral("رؤوسه"), QStringLiteral("أضلاعه"),
         QStringLiteral("زواياه"), QStringLiteral("قطراه"), QStringLiteral("ضلعان متواجهان"),
         QStringLiteral("ضلعان متتاليان")},
        {},
        0.32};
    // The item that answers each row: name, vertices, sides, angles, diagonals, two
    // opposite sides, two adjacent sides.
    constexpr int kRowKeys[] = {2, 3, 5, 1, 6, 4, 0};
    constexpr int kRows = int(std::size(kRowKeys));
    const QRect tablePlace(2400, 2880, 9000, 4440);
    // Not static, because the names and the answers flag come from copy; the lists start empty and
    // are filled below.
    ChoicesShape shape{
        QLatin1String(copy.frame),
        {{QLatin1String(copy.instruction), QStringLiteral("املاء الجدول بخصائص الرباعي"),
          QRect(4800, 420, 6600, 375)}},
        {{coz("zm", copy.firstPicture), paintQuadrilateral, QRect(4200, 660, 4800, 2100)},
         {coz("zm", copy.firstPicture + 1), table(parts), tablePlace}},
        {},
        QLatin1String(copy.button),
        QPoint(kAnswerButtonLeft, kAnswerButtonTop),
        copy.answers,
        true};
    // The lists in the order of their indexes, which is the order they are judged in.
    for (int i = 0; i < kRows; ++i) {
        // For the bottom-up copy, list i fills row 6 - i: coz4(7) goes to the bottom row with key
        // 0, and coz4(13) to the top row with key 2.
        const int row = copy.listsFromTheBottom ? kRows - 1 - i : i;
        shape.lists.push_back({coz("coz4", copy.firstList + i), kQuadrilateralParts, kRowKeys[row],
                               inCell(tablePlace, parts, row, 0)});
    }
    return new ChoiceListsFrame(parent, shape);
}

}  // namespace

QuestionFrame* makeQuadrilateralParts(QWidget* parent) {
    // Pictures zm(8) and zm(9), lists coz4(0)..coz4(6) from the top row down, and answers set to
    // true.
    return makeQuadrilateralTable(parent, {"f9", "Label24", 8, 0, false, "Command8", true});
}

QuestionFrame* makeSecondQuadrilateralTable(QWidget* parent) {
    // Pictures zm(10) and zm(11), lists coz4(7)..coz4(13) from the bottom row up, and answers set
    // to false.
    return makeQuadrilateralTable(parent, {"f10", "Label25", 10, 7, true, "Command12", false});
}

PerimeterProblemsFrame::PerimeterProblemsFrame(QWidget* parent) : QuestionFrame(parent) {
    setUpQuestionFrame(this, QStringLiteral("f11"));
    // Each problem: its line with two numbers, then the answer line.
    struct Word {
        const char16_t* text;  // null: the next number label
    };
    // Problem and answer lines alternate. A null word becomes a number label on a problem line and
    // an answer box on an answer line.
    const std::vector<std::vector<Word>> lines = {
        {{u"اوجد محيط ارض اذكان طولها "}, {nullptr}, {u"وعرضها"}, {nullptr}},
        {{u"محيط الارض  "}, {u"="}, {nullptr}, {u"م"}},
        {{u"حديقه مستطيلة الشكل  محيطها"},
         {nullptr},
         {u"اذكان طولها "},
         {nullptr},
         {u"اوجد عرضها"}},
        {{u"عرض الحديقه"}, {u"="}, {nullptr}, {u"م"}},
        {{u"سجاده مربعة الشكل محيطها "}, {nullptr}, {u"اوجد طول ضلعها"}, {nullptr}},
        {{u"طول ضلع السجاده"}, {u"="}, {nullptr}, {u"م"}},
    };
    // The counters run across all lines, so names continue from line to line:
    // Label30(0)..Label30(15), l7(0)..l7(5) and tae(0)..tae(2).
    int number = 0;
    int answer = 0;
    int word = 0;
    for (int l = 0; l < int(lines.size()); ++l) {
        const bool answerLine = l % 2 == 1;
        QList<QWidget*> row;
        for (const Word& w : lines[l]) {
            if (w.text)
                row << makeWord(this, arrayName(QStringLiteral("Label30"), word++),
                                QString::fromUtf16(w.text));
            else if (answerLine)
                row << makeAnswerBox(this, arrayName(QStringLiteral("tae"), answer++));
            else
                row << makeNumberLabel(this, arrayName(QStringLiteral("l7"), number++), 735, 375);
        }
        // Rows start at y 900 and step 1080 twips, reaching 6300 for the last answer line.
        placeRow(row, kQuestionRightEdge, 900 + 1080 * l);
    }
    // The problems are shown without an answer to them: the button judges nothing and records
    // nothing.
    makeIdleAnswerButton(this, QStringLiteral("Command14"), kAnswerButtonLeft, kAnswerButtonTop);
}

// Only shows the frame; nothing is written into the l7 labels here.
void PerimeterProblemsFrame::generate(QuestionContext&) {
    show();
}

// Returns Refused on every call without reading the boxes.
Verdict PerimeterProblemsFrame::judge(QuestionContext&) {
    return Verdict::Refused;
}

}  // namespace melvarin
