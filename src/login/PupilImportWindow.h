#pragma once

#include <QDialog>
#include <memory>

class QComboBox;
class QListWidget;
class QPushButton;

namespace melvarin {

class SchoolAdminDatabase;
struct ImportStep;

// Fills the class files from the pupil list another school system writes (tlab.mdb): the
// entries go to the staging file first, then each to the class file of its grade and class.
// The window also lists the names of one class.
class PupilImportWindow : public QDialog {
    Q_OBJECT
public:
    explicit PupilImportWindow(QWidget* parent = nullptr);

    // Lists the chosen class.
    void showClassNames();
    // Stages the outside list and distributes it.
    void importOutsidePupils();
    // Stages the school administration's pupil table (at most 1000 rows) and distributes it.
    // Nothing in the program offers it.
    void importFromAccess();

    SchoolAdminDatabase* database() const { return database_; }
    // Replaces the database binding; the window takes ownership.
    void setDatabase(SchoolAdminDatabase* database);

private:
    // Places the `count` staging records just written and tells the outcome.
    void distribute(int count);
    // Tells what an import step that did not end as planned did to the files; true then.
    bool stopped(const ImportStep& step, bool placing);

    QComboBox* grade_;
    QComboBox* class_;
    QListWidget* names_;
    QPushButton* import_;
    SchoolAdminDatabase* database_;
};

}  // namespace melvarin
