#include "progress/ClassMasteryWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <functional>

#include "data/DataFiles.h"
#include "platform/Platform.h"
#include "ui/RecordMessages.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

const QColor kUntried(0, 0, 192);
const QColor kMastered(0, 255, 0);
const QColor kWrongOnly(255, 0, 0);

constexpr int kClientWidth = 14955, kClientHeight = 8745;
constexpr int kListLefts[] = {12360, 8640, 4920, 1200};
constexpr int kListTop = 3360;
constexpr int kListHeight = 4545;

QColor standingColour(SkillStanding standing) {
    switch (standing) {
        case SkillStanding::Mastered:
            return kMastered;
        case SkillStanding::WrongOnly:
            return kWrongOnly;
        case SkillStanding::Untried:
            break;
    }
    return kUntried;
}

// An invisible strip round a list: the mouse passing over it hides that list's pop-up.
class HoverArea : public QWidget {
public:
    HoverArea(QWidget* parent, const QString& name, const QRect& place,
              std::function<void()> onMove)
        : QWidget(parent), onMove_(std::move(onMove)) {
        setObjectName(name);
        setGeometry(place);
        setMouseTracking(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent*) override { onMove_(); }

private:
    std::function<void()> onMove_;
};

// Every list shows its rows one list wide and at one height, so that a pupil's row and the
// row beside it line up; a text wider than its list is cut at its end, as a list box does.
// The font is small enough for the remarks and a half-year's missed numbers to fit.
QListWidget* makeList(QWidget* parent, const QString& name, int left, int width) {
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setGeometry(twipsRect(left, kListTop, width, kListHeight));
    l->setFont(smallFont(parent, 7));
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setTextElideMode(Qt::ElideNone);
    l->setGridSize(QSize(l->width() - 2 * l->frameWidth() - 4, l->fontMetrics().height() + 2));
    return l;
}

// A row fills its place in the list's grid: a text that wraps is drawn on all its lines.
void addRow(QListWidget* list, const QString& text) {
    auto* item = new QListWidgetItem(text, list);
    item->setSizeHint(list->gridSize());
}

// A remark column moves with the pupil list beside it, row for row, and has no scroll bar
// of its own to take the room its remarks need.
void scrollTogether(QListWidget* pupils, QListWidget* remarks) {
    remarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* names = pupils->verticalScrollBar();
    QScrollBar* beside = remarks->verticalScrollBar();
    QObject::connect(names, &QScrollBar::valueChanged, beside, &QScrollBar::setValue);
    QObject::connect(beside, &QScrollBar::valueChanged, names, &QScrollBar::setValue);
}

}  // namespace

ClassMasteryWindow::ClassMasteryWindow(const MasteryCopy& copy, QWidget* parent)
    : QDialog(parent), copy_(copy) {
    setupWindow(this, QString::fromLatin1(copy.name), QStringLiteral("Form17"), kClientWidth,
                kClientHeight);
    if (copy.left >= 0) move(twips(copy.left), twips(copy.top));

    grade_ = makeDropDown(this, QStringLiteral("a"), 8160, 240, 1335, 315);
    grade_->setEnabled(false);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("الصف"), 9720, 240, 495, 255);
    class_ = makeDropDown(this, QStringLiteral("a1"), 5160, 240, 1335, 315);
    makeLabel(this, QStringLiteral("Label2_1"), QStringLiteral("الفصل"), 6720, 240, 495, 255);

    const QColor samples[] = {kUntried, kMastered, kWrongOnly};
    const int sampleLefts[] = {13080, 11760, 10800};
    for (int i = 0; i < 3; ++i) {
        auto* sample = makeLabel(this, arrayName("lo", i), QString(), sampleLefts[i], 0, 855, 615);
        styleBoxLabel(sample, samples[i]);
        sample->hide();
    }

    const int columnLefts[] = {12360, 9840, 7320, 4800, 2280, 0};
    const QFont skillFont = smallFont(this, 7);
    for (int i = 0; i < SkillLabels; ++i) {
        const int column = i % 6;
        skills_[i] = makeLabel(this, arrayName("ml", i), QString(), columnLefts[column],
                               600 + 600 * (i / 6), column == 5 ? 2295 : 2535, 615);
        styleBoxLabel(skills_[i], kUntried, kSilver);
        makeWordingCell(skills_[i], 7);
    }

    const char* headings[] = {"4", "3", "2", "1"};
    const int headingLefts[] = {13080, 9360, 5640, 1800};
    for (int k = 0; k < kMasteryLists; ++k)
        makeBoxLabel(this, arrayName("ll", k), QString::fromLatin1(headings[k]), headingLefts[k],
                     2880, 1095, 495, kSilver);

    // Made before the lists so that the lists lie over them: only the strips that the
    // lists leave free report the mouse.
    new HoverArea(this, QStringLiteral("Ima"), twipsRect(8400, 3120, 2895, 5055),
                  [this] { hideMissedSkills(1); });
    new HoverArea(this, QStringLiteral("Ima1"), twipsRect(4680, 3120, 2895, 4935),
                  [this] { hideMissedSkills(2); });

    for (int k = 0; k < kMasteryLists; ++k) {
        lists_[k] = makeList(this, arrayName("li", k), kListLefts[k], 2415);
        connect(lists_[k], &QListWidget::itemClicked, this, [this, k] { showPupilSkills(k); });
    }
    beside_[0] = makeList(this, QStringLiteral("li1_0"), 11280, 1095);
    beside_[3] = makeList(this, QStringLiteral("li1_3"), 120, 1095);
    for (int k : {0, 3}) scrollTogether(lists_[k], beside_[k]);
    const int popUpLefts[] = {4680, 960};
    for (int k = 1; k <= 2; ++k) {
        auto* popUp = makeList(this, arrayName("li1", k), popUpLefts[k - 1], 3975);
        // The missed numbers run down a column and on into further columns, reached by the
        // list's scroll bar. A row too long for one line wraps onto the next.
        popUp->setFlow(QListView::TopToBottom);
        popUp->setWrapping(true);
        popUp->setWordWrap(true);
        popUp->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        popUp->setAutoFillBackground(true);
        QPalette pal = popUp->palette();
        pal.setColor(QPalette::Base, kSilver);
        popUp->setPalette(pal);
        popUp->hide();
        beside_[k] = popUp;
    }

    const int remarkLefts[] = {11280, 7560, 3840, 120};
    // The footers end at the window's lower edge, where a line drawn 30 twips lower would
    // be cut off.
    constexpr int kFooterHeight = 495;
    constexpr int kFooterTop = kClientHeight - kFooterHeight;
    for (int k = 0; k < kMasteryLists; ++k) {
        QLabel* footer = makeBoxLabel(this, arrayName("la", k), QString(), kListLefts[k],
                                      kFooterTop, 2535, kFooterHeight, kSilver);
        footer->setWordWrap(true);
        footer->setFont(skillFont);
        // A long range names more counts than one line holds: the line may then break after
        // any "-", which it otherwise never does before a digit.
        QString counts = masteryFooter(k, copy.counted.size());
        if (footer->fontMetrics().horizontalAdvance(counts) > footer->contentsRect().width())
            counts.replace(QLatin1Char('-'), QStringLiteral("-\u200B"));
        footer->setText(counts);
        makeBoxLabel(this, arrayName("la1", k), QString(), remarkLefts[k], kFooterTop,
                     k == 0 ? 1215 : 1095, kFooterHeight, kSilver);
    }

    fitRowsToLongestPopUpRow();
    connect(class_, &QComboBox::activated, this, &ClassMasteryWindow::loadLists);
    loadSkillTexts();
}

void ClassMasteryWindow::fitRowsToLongestPopUpRow() {
    // The longest row: a pupil who mastered one skill of the range misses all the others.
    QList<int> missed;
    for (int k = copy_.counted.first + 1; k <= copy_.counted.last; ++k) missed.append(k);
    const QListWidget* popUp = beside_[1];
    const int margin =
        popUp->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, popUp) + 1;
    const QRect text = popUp->fontMetrics().boundingRect(
        QRect(0, 0, popUp->gridSize().width() - 2 * margin, 10000), Qt::TextWordWrap,
        missedSkillsText(missed));
    // Every list takes that height, so that each row stays level with the pupil's name.
    for (auto* lists : {&lists_, &beside_})
        for (QListWidget* l : *lists)
            l->setGridSize(
                QSize(l->gridSize().width(), std::max(l->gridSize().height(), text.height() + 2)));
}

void ClassMasteryWindow::loadSkillTexts() {
    DataFiles& data = dataFiles();
    for (int i = 0; i < copy_.labelTexts; ++i)
        showWording(skills_[i], data.skillText(copy_.catalogFileNo, copy_.skillBase + i + 1));
    fillOneToSix(grade_);
    grade_->setCurrentIndex(copy_.grade - 1);
    fillOneToSix(class_);
}

void ClassMasteryWindow::loadLists() {
    members_ = {};
    const ClassLoad result = slots_.load(dataFiles(), grade_->currentText(), class_->currentText());
    if (result == ClassLoad::NoClass) return;
    // A class that cannot be read lists nobody: the lists of an earlier choice are not its own.
    if (result == ClassLoad::Loaded) members_ = buildMasteryLists(slots_, copy_.counted);
    for (int k = 0; k < kMasteryLists; ++k) {
        lists_[k]->clear();
        beside_[k]->clear();
        for (const MasteryRow& row : members_[k]) {
            addRow(lists_[k], row.name);
            addRow(beside_[k], row.beside);
        }
    }
    if (result == ClassLoad::Unreadable) platform().message(this, Messages::readFailed());
}

void ClassMasteryWindow::showPupilSkills(int list) {
    if (list == 3) return;
    const int r = lists_[list]->currentRow();
    if (r < 0 || r >= members_[list].size()) return;
    if (list != 0) {
        QListWidget* popUp = beside_[list];
        popUp->setCurrentRow(r);
        popUp->scrollToItem(popUp->item(r));
        popUp->show();
    }
    colourSkills(members_[list][r].slot);
}

void ClassMasteryWindow::hideMissedSkills(int list) {
    beside_[list]->hide();
}

void ClassMasteryWindow::colourSkills(int slot) {
    for (int i = 0; i < SkillLabels; ++i)
        setBackColour(skills_[i], standingColour(skillStanding(slots_, slot, copy_.skillBase + i)));
}

}  // namespace melvarin
