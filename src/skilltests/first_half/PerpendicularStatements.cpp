#include "skilltests/first_half/PerpendicularStatements.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

#include "data/NumericText.h"
#include "skilltests/first_half/KindControls.h"
#include "ui/Marks.h"
#include "ui/PaintedPicture.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

const QString kTickTag = QStringLiteral("1");
const QString kCrossTag = QStringLiteral("2");
// Marks and the legend's pictures are 360 twips square.
constexpr int kMarkSide = 24;

struct Statement {
    const char16_t* text;
    const char* key;
    int left;
    int width;
};
// The statements and their keys: "1" a right statement, "2" a wrong one.
constexpr Statement kStatementTable[PerpendicularStatementsFrame::kStatements] = {
    {u"المستقيمان متعامدان", "2", 7320, 2235},
    {u"الحائط عمودي على الارض", "1", 6240, 3150},
    {u"عند رسم مستقيمان متعامدان نستخدم المثلث", "1", 5520, 4860},
    {u"المستقيمان متعامدان", "1", 7560, 2235},
    {u"المستقيمان المتعامدان تكون بينهما زاويه حاده", "2", 5640, 5085},
};

constexpr int rowTop(int i) {
    return 1320 + 840 * i;
}

QLabel* makePicture(QWidget* parent, const QString& name, const QPixmap& picture, int left, int top,
                    int width, int height) {
    QLabel* label = makeLabel(parent, name, QString(), left, top, width, height);
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

bool judgeStatementMarks(const QStringList& keys, const QStringList& marks) {
    for (int i = 0; i < keys.size(); ++i)
        if (numericValue(keys[i]) != numericValue(marks.value(i))) return false;
    return true;
}

PerpendicularStatementsFrame::PerpendicularStatementsFrame(QWidget* parent,
                                                           const StatementsFrameNames& names)
    : QuestionFrame(parent) {
    setupKindFrame(this, names.frame);
    const QPixmap tick = correctMark(kMarkSide);
    const QPixmap cross = wrongMark(kMarkSide);

    // The legend reads as one line from the right, each word as wide as it needs.
    placeRow({makeWord(this, QStringLiteral("Label24_0"), QStringLiteral("ضع علامة ")),
              makePicture(this, QStringLiteral("s1"), tick, 0, 0, 480, 360),
              makeWord(this, QStringLiteral("Label24_1"), QStringLiteral("عند الاجابه الصحيحه")),
              makeWord(this, QStringLiteral("Label24_2"), QStringLiteral("وعلامة")),
              makePicture(this, QStringLiteral("k1"), cross, 0, 0, 480, 360),
              makeWord(this, QStringLiteral("Label24_3"), QStringLiteral("عند الاجابه الخطاء"))},
             8775, 480);

    for (int i = 0; i < kStatements; ++i) {
        auto* rule = new QFrame(this);
        rule->setObjectName(arrayName(QStringLiteral("Line6"), i));
        rule->setFrameShape(QFrame::HLine);
        rule->setGeometry(twipsRect(2880, 1080 + 840 * i - 15, 7920, 30));
    }
    makeLinesFigure(this, QStringLiteral("Frame1"), {5400, 1200, 1815, 615},
                    {{{1440, 120}, {720, 480}}, {{1440, 360}, {720, 480}}});
    // Two lines crossing at a right angle, as the statement beside them says: both fall at
    // 45 degrees, one to each side, and cross at (900, 540); the second runs on past the
    // figure's lower edge.
    makeLinesFigure(this, QStringLiteral("Frame2"), {5520, 3720, 1815, 615},
                    {{{600, 240}, {960, 600}}, {{1200, 240}, {720, 720}}});

    for (int i = 0; i < kStatements; ++i) {
        const Statement& s = kStatementTable[i];
        const int t = rowTop(i);
        Row& row = rows_[i];
        row.statement = makeLabel(this, arrayName(QStringLiteral("La"), i),
                                  QString::fromUtf16(s.text), s.left, t, s.width, 435);
        row.statement->setProperty(kTag, QString::fromLatin1(s.key));
        // Below, the rings that hide a picture again; above them the pictures; on top the
        // areas a click marks with.
        row.tickRing = makeLabel(this, arrayName(QStringLiteral("Im4"), i), QString(), 4320,
                                 t - 240, 975, 855);
        row.crossRing = makeLabel(this, arrayName(QStringLiteral("Im7"), i), QString(), 3000,
                                  t - 240, 975, 855);
        row.tick = makePicture(this, arrayName(QStringLiteral("Im5"), i), tick, 4560, t,
                               i == 0 ? 480 : 465, 360);
        row.cross =
            makePicture(this, arrayName(QStringLiteral("Im6"), i), cross, 3240, t, 465, 360);
        row.tickArea = makeLabel(this, arrayName(QStringLiteral("Im3"), i), QString(), 4440,
                                 t - 120, 735, 615);
        row.crossArea = makeLabel(this, arrayName(QStringLiteral("Im8"), i), QString(), 3120,
                                  t - 120, 735, 615);
        row.mark =
            makeLabel(this, arrayName(QStringLiteral("pp"), i), QString(), 3960, t, 360, 360);
        setAnswerMark(row.mark);
        row.mark->setFrameShape(QFrame::Box);
        row.mark->setAlignment(Qt::AlignCenter);
        row.tick->hide();
        row.cross->hide();
        for (QLabel* area :
             {row.tickRing, row.crossRing, row.tick, row.cross, row.tickArea, row.crossArea}) {
            area->setMouseTracking(true);
            area->installEventFilter(this);
        }
    }
    if (names.buttonAnswers)
        addAnswerButton(names.button, 240, 1200, 2175, 855);
    else
        makeIdleAnswerButton(this, names.button, 240, 1200, 2175, 855);

    // The frame's caption takes its top edge: the whole layout stands a little below it.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() + QPoint(0, twips(240)));
}

void PerpendicularStatementsFrame::generate(QuestionContext&) {
    // Always the same five statements; the window has taken the last question's marks away.
    show();
}

QStringList PerpendicularStatementsFrame::marks() const {
    QStringList tags;
    for (const Row& row : rows_) tags << row.mark->property(kTag).toString();
    return tags;
}

Verdict PerpendicularStatementsFrame::judge(QuestionContext&) {
    QStringList keys;
    for (const Row& row : rows_) keys << row.statement->property(kTag).toString();
    return verdictOf(judgeStatementMarks(keys, marks()));
}

void PerpendicularStatementsFrame::mark(int i, bool right) {
    Row& row = rows_[i];
    // Inside its border the mark box has a little less room than the legend's pictures.
    const int side = kMarkSide - 4;
    row.mark->setPixmap(right ? correctMark(side) : wrongMark(side));
    row.mark->setProperty(kTag, right ? kTickTag : kCrossTag);
}

bool PerpendicularStatementsFrame::eventFilter(QObject* watched, QEvent* event) {
    const bool click = event->type() == QEvent::MouseButtonRelease;
    const bool move = event->type() == QEvent::MouseMove;
    if (!click && !move) return QuestionFrame::eventFilter(watched, event);
    for (int i = 0; i < kStatements; ++i) {
        Row& row = rows_[i];
        const bool onTick = watched == row.tickArea || watched == row.tick;
        const bool onCross = watched == row.crossArea || watched == row.cross;
        if (click && (onTick || onCross)) mark(i, onTick);
        if (move) {
            if (onTick) row.tick->show();
            if (watched == row.tickRing) row.tick->hide();
            if (onCross) row.cross->show();
            if (watched == row.crossRing) row.cross->hide();
        }
    }
    return QuestionFrame::eventFilter(watched, event);
}

}  // namespace melvarin
