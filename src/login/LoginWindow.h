#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTimer;

namespace melvarin {

class SingleInstance;

// The start-up window: a pupil chooses grade, class and name and logs in to a half-year's
// test; the teacher types the teacher code to reach the teacher menu. With the master code
// the teacher corrects and adds pupils' names in the name editor, a frame at the window's
// right that is seen only while the window is widened.
class LoginWindow : public QDialog {
    Q_OBJECT
public:
    explicit LoginWindow(QWidget* parent = nullptr);

    // The start-up duties, in order. False when the program must end (another copy runs,
    // or a data file cannot be had); the window is then not to be shown.
    bool load(SingleInstance& instance);

    // Lists the pupils of the chosen grade and class (51 at most).
    void listClass();
    // Pupil record numbers of the name list's entries, as 40-character texts.
    const QStringList& recordNumbers() const { return recordNumbers_; }

private:
    void loginFirstHalf();
    void loginSecondHalf();
    // Checks the typed password against the chosen pupil's (the second half also takes the
    // master code) and hands the pupil to the grade's window.
    void logIn(bool masterCodeOpens, std::unique_ptr<QDialog> (*makeWindow)(int grade));
    void teacherEnter();
    // Reads the chosen pupil's record; false when no pupil is chosen.
    bool chosenPupil(int& grade, int& cls, int& record) const;
    void handTo(std::unique_ptr<QDialog> window, int record);

    // The name editor.
    void buildNameEditor();
    void openEditorFromHeading();
    void openEditorByButton();
    // Puts the chosen pupil's name parts into the boxes and locks the lists; false (the user
    // told) when the record cannot be read.
    bool fillEditor(int grade, int cls, int record);
    void closeEditor(const QString& message);
    // The grade, class and name lists are locked while the editor is open.
    void setListsEnabled(bool enabled);
    void saveNames();
    void appendPupil();
    // The window's outer width in twips, as the editor widens and narrows it.
    void setOuterWidth(int width);

    // The maintenance buttons, which are never shown.
    void buildMaintenanceButtons();
    void markNameParts();
    void exportOldFormat();

    QComboBox* grade_;
    QComboBox* class_;
    QComboBox* names_;
    QLineEdit* password_;
    QLineEdit* teacher_;
    QPushButton* firstHalf_;
    QPushButton* secondHalf_;
    QTimer* timer1_;
    QGroupBox* editor_;
    std::array<QLineEdit*, 4> nameParts_{};
    QStringList recordNumbers_;
};

}  // namespace melvarin
