/*
 * Runs both pupil imports in two steps: the entries are first written to the staging file, and
 * `distribute` then places them into the class files. Both imports start from the record count of
 * their staging step. `stopped` is checked after each step: when a step ends with anything other
 * than Done, it shows one message and ends the import. The constructor binds the administration
 * database in the data folder, sets today's date and loads the teacher name.
 */
#include "login/PupilImportWindow.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "data/DataFiles.h"
#include "login/ClassNames.h"
#include "login/Messages.h"
#include "login/PupilImport.h"
#include "login/SchoolAdminDatabase.h"
#include "platform/Platform.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {
// Caps the rows read from the administration table and the records staged from them.
constexpr int kMaxAdminRows = 1000;
}

PupilImportWindow::PupilImportWindow(QWidget* parent) : QDialog(parent) {
    setupWindow(this, QStringLiteral("Form2"), QStringLiteral("Form2"), 7365, 6300);
    grade_ = makeDropDown(this, QStringLiteral("c"), 5400, 480, 1335, 315);
    class_ = makeDropDown(this, QStringLiteral("c1"), 3840, 480, 1335, 315);
    names_ = new QListWidget(this);
    names_->setObjectName(QStringLiteral("lu"));
    names_->setGeometry(twipsRect(600, 1080, 6135, 3975));
    import_ = makeButton(this, QStringLiteral("Cand6"), QStringLiteral("نقل البيانات"), 2835, 5400,
                         1695, 495);

    // Activating either drop-down lists the names for the grade and class now chosen in both.
    connect(grade_, &QComboBox::activated, this, &PupilImportWindow::showClassNames);
    connect(class_, &QComboBox::activated, this, &PupilImportWindow::showClassNames);
    connect(import_, &QPushButton::clicked, this, &PupilImportWindow::importOutsidePupils);

    DataFiles& data = dataFiles();
    // As a child of the window, the database binding is deleted together with it.
    database_ = new SchoolAdminDatabase(data.folder(), this);
    data.setToday(platform().today());
    fillOneToSix(grade_);
    fillOneToSix(class_);
    data.loadTeacherName();
}

void PupilImportWindow::setDatabase(SchoolAdminDatabase* database) {
    // The new binding is parented before the old one is deleted, so the window owns exactly one.
    database->setParent(this);
    delete database_;
    database_ = database;
}

void PupilImportWindow::showClassNames() {
    melvarin::showClassNames(grade_, class_, names_);
}

void PupilImportWindow::importOutsidePupils() {
    const ImportStep staged = stageOutsidePupils(dataFiles());
    // A staging failure has placed nobody, so `placing` is false and the message reports no pupils
    // placed.
    if (stopped(staged, false)) return;
    distribute(staged.count);
}

void PupilImportWindow::importFromAccess() {
    const auto rows = database_->rows(kMaxAdminRows);
    // A missing file, a file that is no database, or a missing table all end here with the file's
    // name.
    if (!rows) {
        platform().message(
            this, QStringLiteral("تعذر قراءة قاعدة البيانات %1").arg(database_->databaseName()));
        return;
    }
    DataFiles& data = dataFiles();
    const int count = int(std::min<qsizetype>(rows->size(), kMaxAdminRows));
    // Staging numbers records from 1 and rows from 0: staging record 1 is `rows->at(0)`. Every row
    // yields a record, so only a failed write stops this step.
    const ImportStep staged = stageRecords(data, count, database_->databaseName(), [&](int row) {
        return std::optional<PupilRecord>(
            stagingRecordFromRow(rows->at(row - 1), row, data.codes().defaultPassword));
    });
    if (stopped(staged, false)) return;
    distribute(count);
}

void PupilImportWindow::distribute(int count) {
    DataFiles& data = dataFiles();
    // The distribution covers exactly this import's records, not what earlier imports left
    // in the staging file beyond them.
    data.setStagingCount(count);
    const ImportStep placed = distributeStaging(data, data.stagingCount());
    if (stopped(placed, true)) return;
    // The left-out count is reported first, then the success message.
    if (placed.leftOut > 0) platform().message(this, Messages::leftOut(placed.leftOut));
    platform().message(this, QStringLiteral("تم جلب الاسماء"));
}

bool PupilImportWindow::stopped(const ImportStep& step, bool placing) {
    if (step.status == RecordStatus::Done) return false;
    // Pupils already placed are in their class files: the message says so, never that
    // nothing changed.
    platform().message(this, Messages::importStopped(step.status, step.fileName,
                                                     placing ? step.count : 0, placing));
    return true;
}

}  // namespace melvarin
