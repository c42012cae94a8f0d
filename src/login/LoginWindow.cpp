/*
 * Runs the start-up login dialog; load must be called after construction to claim the single
 * instance and open the data files before the lists are filled. Choosing a grade and class fills
 * the name list and recordNumbers_, a parallel list whose entry at each index holds that name's
 * record number. chosenPupil, handTo and the name editor read the pair by the name list's current
 * index. A login reads the pupil's record, compares the typed password in stored form, and hands
 * the chosen names to a grade window before closing.
 */
#include "login/LoginWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "data/DataFiles.h"
#include "data/NumericText.h"
#include "data/PasswordText.h"
#include "data/TextUtil.h"
#include "login/ClassNames.h"
#include "login/ClassRosterWindow.h"
#include "login/Maintenance.h"
#include "login/Messages.h"
#include "login/PupilImportWindow.h"
#include "login/Windows.h"
#include "platform/Platform.h"
#include "platform/SingleInstance.h"
#include "results/ResultsWindows.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {
const QString kWrongPassword = QStringLiteral("كلمة السر غير صحيحه");
}

LoginWindow::LoginWindow(QWidget* parent) : QDialog(parent) {
    setupWindow(this, QStringLiteral("Form1"), QStringLiteral("برنامج Melvarin"), 7965, 6840);
    move(twips(3150), twips(1185));

    const QString enterHint = QStringLiteral("ادخل كلمة السر واضغط انتر");
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("الصف"), 6360, 1080, 495, 255);
    auto* hintGrade =
        makeLabel(this, QStringLiteral("Label6_0"), QStringLiteral("اختر الصف"), 5040, 720);
    hintGrade->setAlignment(Qt::AlignCenter);
    grade_ = makeDropDown(this, QStringLiteral("c"), 4800, 960, 1335, 315);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("الفصل"), 3000, 1080, 495, 255);
    makeLabel(this, QStringLiteral("Label6_1"), QStringLiteral("اختر الفصل"), 1890, 720);
    class_ = makeDropDown(this, QStringLiteral("c1"), 1560, 960, 1335, 315);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("اسم الطالب"), 6840, 3120, 975, 255);
    makeLabel(this, QStringLiteral("Label6_2"), QStringLiteral("اختر اسم الطالب"), 4920, 2640);
    names_ = makeDropDown(this, QStringLiteral("Co"), 4080, 3120, 2535, 315);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("كلمة السر"), 3000, 3120, 855, 255);
    makeLabel(this, QStringLiteral("Label6_3"), enterHint, 840, 2640);
    password_ = makeTextBox(this, QStringLiteral("te"), 1320, 3000, 1215, 375, true);
    firstHalf_ = makeButton(this, QStringLiteral("Command6"), QStringLiteral("النصف الاول"), 5160,
                            3720, 975, 615);
    secondHalf_ = makeButton(this, QStringLiteral("Command7"), QStringLiteral("النصف الثاني"), 2280,
                             3720, 1095, 615);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("المعلم"), 4320, 5520, 855, 255);
    makeLabel(this, QStringLiteral("Label6_4"), enterHint, 1800, 5040);
    teacher_ = makeTextBox(this, QStringLiteral("tm"), 1800, 5400, 2175, 375, true);
    for (QLineEdit* box : {password_, teacher_}) {
        box->setAlignment(Qt::AlignRight);
        // Typed characters show as "*", not as the style's dots.
        box->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    }

    // Its timeout ends the program; load sets its interval when another copy is found.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &QTimer::timeout, this, [] { platform().endProgram(); });

    // activated comes only from the user, so the filling in load lists nothing.
    connect(grade_, &QComboBox::activated, this, &LoginWindow::listClass);
    connect(class_, &QComboBox::activated, this, &LoginWindow::listClass);
    connect(firstHalf_, &QPushButton::clicked, this, &LoginWindow::loginFirstHalf);
    connect(secondHalf_, &QPushButton::clicked, this, &LoginWindow::loginSecondHalf);
    connect(teacher_, &QLineEdit::returnPressed, this, &LoginWindow::teacherEnter);

    buildNameEditor();
    buildMaintenanceButtons();
}

bool LoginWindow::load(SingleInstance& instance) {
    if (!instance.acquire()) {
        // Another copy runs: end silently, touching no file.
        timer1_->setInterval(10000);
        return false;
    }
    DataFiles& data = dataFiles();
    // Only now, once this is known to be the only copy, is anything read.
    data.loadAccessCodes();
    data.setToday(platform().today());
    // A file name comes back only on failure, and it names the file in the message.
    if (auto failed = data.openDataFiles()) {
        platform().message(this, Messages::fileUnavailable(*failed));
        return false;
    }
    // The lists get choices only once the files are open, so nothing can be listed before the
    // files are.
    fillOneToSix(grade_);
    fillOneToSix(class_);
    return true;
}

void LoginWindow::listClass() {
    const ChosenClass chosen = chosenClass(grade_, class_);
    if (!chosen.chosen()) return;
    const int fileNo = FileNo::classFile(chosen.grade, chosen.cls);
    // Both lists are cleared together, so each index of names_ keeps matching the same index of
    // recordNumbers_.
    names_->clear();
    recordNumbers_.clear();
    DataFiles& data = dataFiles();
    // Whole records only: a damaged file's trailing part is no pupil.
    const std::optional<int> count = data.wholeRecordCount(fileNo);
    if (!count) {
        // Not an empty class: a class whose length cannot be had.
        platform().message(this, Messages::readFailed());
        return;
    }
    for (int r = 1; r <= *count; ++r) {
        // The check runs before each add, so at most 51 entries are listed: with 51 added, size 51
        // > 50 breaks before a 52nd, and 51 is shown.
        if (recordNumbers_.size() > 50) {
            platform().message(this, QString::number(recordNumbers_.size()));
            break;
        }
        names_->addItem(data.pupilName(fileNo, r));
        // Record numbers are kept as padded text, e.g. record 7 as "7" followed by 39 spaces;
        // chosenPupil reads them back as numbers.
        recordNumbers_.append(paddedRecordNumber(r));
    }
    // No name is left chosen, so a login needs an explicit pick; with index -1, chosenPupil fails.
    names_->setCurrentIndex(-1);
}

bool LoginWindow::chosenPupil(int& grade, int& cls, int& record) const {
    const int index = names_->currentIndex();
    // The index is checked against recordNumbers_, since names_ and it are paired only up to its
    // size.
    if (index < 0 || index >= recordNumbers_.size()) return false;
    const ChosenClass chosen = chosenClass(grade_, class_);
    grade = chosen.grade;
    cls = chosen.cls;
    record = roundHalfEven(numericValue(recordNumbers_[index]));
    // The outputs are filled in even when this returns false.
    return chosen.chosen();
}

void LoginWindow::handTo(std::unique_ptr<QDialog> window, int record) {
    // With no window there is nothing to hand over, and the login window stays open.
    if (!window) return;
    handOver(window.get(), names_->currentText(), grade_->currentText(), class_->currentText(),
             recordNumbers_.value(names_->currentIndex(), paddedRecordNumber(record)));
    platform().showModal(window.get());
    close();
}

void LoginWindow::loginFirstHalf() {
    logIn(false, makeFirstHalfWindow);
}

void LoginWindow::loginSecondHalf() {
    logIn(true, makeSecondHalfWindow);
}

void LoginWindow::logIn(bool masterCodeOpens, std::unique_ptr<QDialog> (*makeWindow)(int grade)) {
    int g = 0, c = 0, r = 0;
    if (!chosenPupil(g, c, r)) return;
    const std::optional<PupilRecord> rec = dataFiles().readPupil(FileNo::classFile(g, c), r);
    if (!rec) {
        platform().message(this, Messages::readFailed());
        return;
    }
    // The typed password is judged as the record would hold it; one the record could not
    // hold matches nothing.
    std::optional<QString> typed = passwordAsStored(trimSpaces(password_->text()));
    // Trimmed again so both sides of the comparison are trimmed alike. An empty optional equals no
    // text, so an unstorable password fails both tests.
    if (typed) typed = trimSpaces(*typed);
    // Only the second half, where masterCodeOpens is true, also takes the master code.
    if (typed != trimSpaces(rec->password()) &&
        !(masterCodeOpens && typed == dataFiles().codes().masterCode)) {
        platform().message(this, kWrongPassword);
        return;
    }
    handTo(makeWindow(g), r);
}

void LoginWindow::teacherEnter() {
    const std::optional<QString> t = passwordAsStored(trimSpaces(teacher_->text()));
    const AccessCodes& codes = dataFiles().codes();
    // An empty optional matches no code.
    if (t == codes.teacherCode) {
        auto menu = makeTeacherMenu();
        platform().showModal(menu.get());
        close();
    } else if (t != codes.secondCode) {
        platform().message(this, kWrongPassword);
    }
}

void LoginWindow::buildMaintenanceButtons() {
    struct Hidden {
        const char* name;
        int left, top, width, height;
        void (*click)(LoginWindow*);
    };
    static const Hidden buttons[] = {
        {"Command1", 6000, 1800, 1575, 495, [](LoginWindow* w) { w->markNameParts(); }},
        {"Command2", 4560, 6000, 975, 615,
         [](LoginWindow*) {
             PupilImportWindow window;
             platform().showModal(&window);
         }},
        {"Command3", 1200, 1920, 975, 375, [](LoginWindow* w) { w->exportOldFormat(); }},
        {"Command4", 6000, 6000, 1215, 495,
         [](LoginWindow*) {
             ClassRosterWindow window;
             platform().showModal(&window);
         }},
        {"Command5", 360, 840, 615, 975,
         [](LoginWindow*) { platform().showModal(makeClassResultsWindow(5).get()); }},
    };
    // The table is static, so each entry h lives for the whole run.
    for (const Hidden& h : buttons) {
        const QString name = QString::fromLatin1(h.name);
        QPushButton* b = makeButton(this, name, name, h.left, h.top, h.width, h.height);
        b->setVisible(false);
        // Nothing shows these buttons, so no user is to reach them; pressed all the same, a
        // pupil would rewrite a class's names or open the teacher's windows without a code.
        onClickWhileShown(b, this, [this, &h] { h.click(this); });
    }
}

void LoginWindow::markNameParts() {
    const ChosenClass chosen = chosenClass(grade_, class_);
    if (!chosen.chosen()) return;
    // recordSaved reports a failure itself; the confirmation shows only when every record of the
    // class was marked.
    if (!recordSaved(this, melvarin::markNameParts(dataFiles(), chosen.grade, chosen.cls))) return;
    platform().message(this, QStringLiteral("تم الارسال"));
}

void LoginWindow::exportOldFormat() {
    const auto failed = melvarin::exportOldFormat(dataFiles());
    // No failure means every export finished, and nothing is said.
    if (!failed) return;
    // A read failure is checked first; its file name is the class file's, which this message does
    // not use.
    if (failed->reading) {
        platform().message(this, Messages::readFailed());
        return;
    }
    if (failed->opening) {
        platform().message(this, Messages::fileUnavailable(failed->fileName));
        // A file that can be neither opened nor created ends the program, as a data file does at
        // start-up.
        platform().endProgram();
        return;
    }
    platform().message(this, QStringLiteral("تعذر الحفظ في الملف \"%1\"").arg(failed->fileName));
}

}  // namespace melvarin
