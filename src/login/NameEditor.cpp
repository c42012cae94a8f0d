// The name editor of the login window: the master code opens it on the chosen class, with
// the chosen pupil's names or, when no pupil is chosen, with four empty boxes; it corrects
// that pupil's four name parts or appends a new pupil to the chosen class.

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "data/Cp1256.h"
#include "data/DataFiles.h"
#include "data/NumericText.h"
#include "data/PasswordText.h"
#include "data/TextUtil.h"
#include "login/ClassNames.h"
#include "login/DoubleClick.h"
#include "login/LoginWindow.h"
#include "login/Messages.h"
#include "platform/Platform.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {
// Outer widths in twips. The frame lies past the normal client area; the open width shows
// all of it, both buttons included.
constexpr int kClosedWidth = 8190;
constexpr int kOpenWidth = 11820;
// Outer width minus client width: the window's borders.
constexpr int kBorderWidth = 8190 - 7965;

// The four name parts, trimmed and as the record will hold them; nothing, after saying which
// part holds a character the record could not hold.
std::optional<std::array<QString, 4>> storableParts(QWidget* window,
                                                    const std::array<QLineEdit*, 4>& boxes) {
    static const char* const kPartNames[4] = {"الجزء الاول من الاسم", "الجزء الثاني من الاسم",
                                              "الجزء الثالث من الاسم", "الجزء الرابع من الاسم"};
    std::array<QString, 4> parts;
    for (int i = 0; i < 4; ++i) {
        const std::optional<QString> part =
            storableTyped(window, trimSpaces(boxes[i]->text()), QString::fromUtf8(kPartNames[i]));
        if (!part) return std::nullopt;
        parts[i] = *part;
    }
    return parts;
}
}  // namespace

void LoginWindow::buildNameEditor() {
    editor_ = makeFrame(this, QStringLiteral("F"), QStringLiteral("Frame1"), 8280, 480, 3255, 3975);
    for (int i = 0; i < 4; ++i)
        nameParts_[i] =
            makeTextBox(editor_, QStringLiteral("nam_%1").arg(i), 120, 360 + 720 * i, 1335, 495);
    auto* save = makeButton(editor_, QStringLiteral("Command9"), QStringLiteral("حفظ"), 240, 3240,
                            1215, 495);
    auto* append = makeButton(editor_, QStringLiteral("Command10"), QStringLiteral("جديد"), 1680,
                              3240, 1215, 495);
    editor_->setVisible(false);
    auto* byButton = makeButton(this, QStringLiteral("Command8"), QStringLiteral("الاسم"), 5640,
                                4800, 1215, 495);
    byButton->setVisible(false);

    onDoubleClick(findChild<QWidget*>(QStringLiteral("Label4")),
                  [this] { openEditorFromHeading(); });
    // Nothing shows this button; pressed all the same, it would open the editor without the
    // heading's input box.
    onClickWhileShown(byButton, this, [this] { openEditorByButton(); });
    connect(save, &QPushButton::clicked, this, &LoginWindow::saveNames);
    connect(append, &QPushButton::clicked, this, &LoginWindow::appendPupil);
}

void LoginWindow::setOuterWidth(int width) {
    setFixedWidth(twips(width - kBorderWidth));
}

void LoginWindow::openEditorFromHeading() {
    const std::optional<QString> code =
        platform().input(this, QStringLiteral("ادخل كلمة سر"), true);
    if (passwordAsStored(code.value_or(QString())) != dataFiles().codes().masterCode) {
        platform().message(this, QStringLiteral("كلمة السر غير صحيحة"));
        return;
    }
    // An empty class has no pupil to choose: the editor then opens empty, so the first
    // pupils of a class can be added at all.
    if (!chosenClass(grade_, class_).chosen()) return;
    int g = 0, c = 0, r = 0;
    if (chosenPupil(g, c, r)) {
        if (!fillEditor(g, c, r)) return;
    } else {
        for (QLineEdit* part : nameParts_) part->clear();
        setListsEnabled(false);
    }
    editor_->setVisible(true);
    setOuterWidth(kOpenWidth);
}

void LoginWindow::openEditorByButton() {
    // The box is read as a number, as the code is; a character no record could hold still
    // makes it no code at all.
    if (!cp1256Holds(teacher_->text()) ||
        numericValue(teacher_->text()) != numericValue(dataFiles().codes().masterCode))
        return;
    setOuterWidth(kOpenWidth);
    editor_->setVisible(true);
    int g = 0, c = 0, r = 0;
    if (chosenPupil(g, c, r)) fillEditor(g, c, r);
}

bool LoginWindow::fillEditor(int grade, int cls, int record) {
    const std::optional<PupilRecord> pupil =
        dataFiles().readPupil(FileNo::classFile(grade, cls), record);
    if (!pupil) {
        platform().message(this, Messages::readFailed());
        return false;
    }
    for (int i = 0; i < 4; ++i) nameParts_[i]->setText(trimSpaces(pupil->text(i)));
    setListsEnabled(false);
    return true;
}

void LoginWindow::setListsEnabled(bool enabled) {
    for (QComboBox* list : {grade_, class_, names_}) list->setEnabled(enabled);
}

void LoginWindow::closeEditor(const QString& message) {
    setListsEnabled(true);
    if (!message.isEmpty()) platform().message(this, message);
    editor_->setVisible(false);
    listClass();
    setOuterWidth(kClosedWidth);
}

void LoginWindow::saveNames() {
    // The editor's buttons act only while the master code has it open: a hidden button can
    // still be pressed through the accessibility tree, and its boxes may hold the names of an
    // earlier opening.
    if (!editor_->isVisibleTo(this)) return;
    int g = 0, c = 0, r = 0;
    // With no pupil there is nothing to save into. The editor has no cancel, so "حفظ" is
    // the way out of one opened on an empty class by mistake: it closes without a word.
    if (!chosenPupil(g, c, r)) {
        closeEditor({});
        return;
    }
    const auto parts = storableParts(this, nameParts_);
    if (!parts) return;
    const RecordStatus status =
        dataFiles().changePupil(FileNo::classFile(g, c), r, [&parts](PupilRecord& pupil) {
            for (int i = 0; i < 4; ++i) pupil.setText(i, (*parts)[i]);
        });
    if (!recordSaved(this, status)) return;
    closeEditor(QStringLiteral("تم التغيير"));
}

void LoginWindow::appendPupil() {
    if (!editor_->isVisibleTo(this)) return;
    const ChosenClass chosen = chosenClass(grade_, class_);
    if (!chosen.chosen()) return;
    const auto parts = storableParts(this, nameParts_);
    if (!parts) return;
    DataFiles& data = dataFiles();
    // The count is taken and the pupil written with the class file locked, so a second
    // teacher adding a pupil at the same time gets the next place, not this one. A pupil is
    // appended whether or not a name is chosen: the editor opens without one, has no cancel
    // and keeps the lists disabled, so refusing here would leave it open for good.
    QString refusal;
    const RecordStatus status = data.append<PupilRecord>(
        FileNo::classFile(chosen.grade, chosen.cls), [&](int n) -> std::optional<PupilRecord> {
            if (n >= kPupilSlots) {
                refusal = Messages::classFull();
                return std::nullopt;
            }
            PupilRecord pupil;
            pupil.setRecNumber(n + 1);
            for (int i = 0; i < 4; ++i) {
                const QString& part = (*parts)[i];
                if (part.isEmpty()) {
                    refusal = QStringLiteral("خطاء");
                    return std::nullopt;
                }
                pupil.setText(i, part);
            }
            pupil.setPassword(data.codes().defaultPassword);
            return pupil;
        });
    if (!recordSaved(this, status)) {
        if (!refusal.isEmpty()) platform().message(this, refusal);
        return;
    }
    closeEditor(QStringLiteral("تمت الاضافه"));
}

}  // namespace melvarin
