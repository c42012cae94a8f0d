#include "results/ResultsEditorWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <functional>

#include "data/DataFiles.h"
#include "data/GradeTable.h"
#include "platform/Platform.h"
#include "ui/RecordMessages.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

constexpr ResultsEditorCopy kCopies[] = {
    {5, "Form11", "نتائج خامس", true, 7200, 240},
    {4, "Form8", "نتائج رابع", false, 7320, 480},
};

// A box that reports a mouse button released over it, after the release has set its state.
// It takes no keyboard focus: a box changed by a key would show a state that no record holds.
// It hands over the state the box had when the button went down, so that a release that
// must change nothing can put the box back.
class ReleaseBox : public QCheckBox {
public:
    ReleaseBox(QWidget* parent, std::function<void(bool checkedBefore)> onRelease)
        : QCheckBox(parent), onRelease_(std::move(onRelease)) {
        setFocusPolicy(Qt::NoFocus);
        // The indicator at the box's left edge, clear of the right-answer count beside it.
        setLayoutDirection(Qt::LeftToRight);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        checkedBefore_ = isChecked();
        QCheckBox::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QCheckBox::mouseReleaseEvent(e);
        if (rect().contains(e->position().toPoint())) onRelease_(checkedBefore_);
    }

private:
    std::function<void(bool)> onRelease_;
    bool checkedBefore_ = false;
};

}  // namespace

const ResultsEditorCopy* ResultsEditorWindow::copyOf(int grade) {
    return entryForGrade(kCopies, grade);
}

ResultsEditorWindow::ResultsEditorWindow(const ResultsEditorCopy& copy, QWidget* parent)
    : QDialog(parent) {
    setupWindow(this, QLatin1String(copy.name), QString::fromUtf8(copy.caption), 15360, 9360);

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("الصف"), copy.gradeLeft + 1440,
              copy.gradeTop, 615, 315);
    a_ = grid::makeChoiceBox(this, QStringLiteral("a"), copy.gradeLeft, copy.gradeTop, true);
    makeLabel(this, QStringLiteral("Label2_1"), QStringLiteral("الفصل"), 5640, 360, 615, 315);
    a1_ = grid::makeChoiceBox(this, QStringLiteral("a1"), 4200, 360, true);
    v_ = makeRecordScroll(this, 14760, 1800, 255, 7095, 0);
    makeBoxLabel(this, arrayName(QStringLiteral("Label2"), 0), QStringLiteral("اسم الطالب"), 12600,
                 1080, 2175, 975, kSilver);
    const auto heads = grid::makeSkillHeads(this);
    l1_ = grid::makeNameCells(this, 2175);
    counts_ = grid::makeCountCells(this);
    for (int j = 0; j < grid::kColumns; ++j) {
        const QString name = QStringLiteral("c%1").arg(j + 1);
        for (int r = 0; r < grid::kRows; ++r) {
            auto* box = new ReleaseBox(this, [this, j, r](bool checkedBefore) {
                toggleSkillMastery(j, r, checkedBefore);
            });
            box->setObjectName(arrayName(name, r));
            box->setGeometry(
                twipsRect(grid::kMarkLeft - grid::columnShift(j), grid::rowTop(r), 375, 375));
            boxes_[j][r] = box;
        }
    }

    // The heads are the first eight records of the window's own catalog, whatever its count
    // and whatever grade is loaded; a record past its end reads as an empty text.
    const int catalog = DataFiles::catalogFileNumber(copy.grade);
    for (int i = 1; i <= grid::kColumns; ++i)
        heads[i - 1]->setText(dataFiles().skillText(catalog, i));

    connect(a_, &QComboBox::activated, this, &ResultsEditorWindow::loadClassResults);
    connect(a1_, &QComboBox::activated, this, &ResultsEditorWindow::loadClassResults);
    connect(v_, &QScrollBar::valueChanged, this, &ResultsEditorWindow::showResultsGrid);

    if (!copy.gradeFree) {
        a_->setCurrentIndex(copy.grade - 1);
        a_->setEnabled(false);
        loadClassResults();
    }
}

void ResultsEditorWindow::loadClassResults() {
    const ClassLoad result = shown_.load(a_->currentText(), a1_->currentText());
    if (result == ClassLoad::NoClass) return;
    if (result == ClassLoad::Unreadable) platform().message(this, Messages::readFailed());
    // Every load shows the class from its first pupil.
    if (v_->value() != 0)
        v_->setValue(0);
    else
        showResultsGrid();
}

void ResultsEditorWindow::showResultsGrid() {
    if (!shown_.loaded()) return;
    const ClassSlots& t = shown_.tables;
    const int first = v_->value();
    for (int r = 0; r < grid::kRows; ++r) {
        l1_[r]->clear();
        grid::setTag(l1_[r], 0);
        grid::setTag(boxes_[0][r], 0);
        for (int j = 0; j < grid::kColumns; ++j) boxes_[j][r]->setChecked(false);
        counts_.clearRow(r);
    }
    // A class not yet read shows no rows at all.
    const bool read = shown_.rows() != ShownClass::Rows::Unread;
    for (int r = 0; read && r < grid::kRows && first + r < ClassSlots::Slots; ++r) {
        const int s = first + r;
        l1_[r]->setText(t.pupilNames[s]);
        grid::setTag(l1_[r], t.pupilRecordNumbers[s]);
        grid::setTag(boxes_[0][r], s);
        for (int j = 0; j < grid::kColumns; ++j) {
            boxes_[j][r]->setChecked(t.correctFlags[s][j] == 1);
            counts_.show(r, j, t.correctCounts[s][j], t.wrongCounts[s][j]);
        }
    }
}

void ResultsEditorWindow::toggleSkillMastery(int column, int row, bool checkedBefore) {
    QCheckBox* box = boxes_[column][row];
    const int record = grid::tagNumber(l1_[row]);
    if (record < 1 || !shown_.loaded()) {
        // No pupil of a loaded class on this row: nothing changes, on screen either.
        box->setChecked(checkedBefore);
        return;
    }
    const int k = column;
    const int fileNo = shown_.fileNo();
    const bool ticked = box->isChecked();
    std::optional<PupilRecord> held;
    const RecordStatus status = dataFiles().changePupil(
        fileNo, record,
        [&](PupilRecord& rec) {
            // A count already at the 16-bit limit stays there.
            rec.setStat(k, Stat::Right, ticked ? rec.stat(k, Stat::Right) + 1 : 0);
        },
        &held);
    // The box shows what the file holds: the change, the old count put back, or, when
    // neither could be made sure of, the record as it was read back.
    const bool holds = recordSaved(this, status)
                           ? ticked
                           : (held ? held->stat(k, Stat::Right) > 0 : checkedBefore);
    box->setChecked(holds);
    shown_.tables.correctFlags[grid::tagNumber(boxes_[0][row])][k] = holds ? 1 : 0;
}

}  // namespace melvarin
