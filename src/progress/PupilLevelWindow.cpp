/*
 * Builds and fills the window that shows one pupil's standing in each of 40 skills. The
 * constructor lays out hidden grade, class and record labels, the pupil scroll bar, and a wording,
 * wrong count, mark and right count for every cell, then reads the catalog wordings once. Setting
 * the record text loads the class into slots_ from the grade and class texts, so those two must be
 * set first. showPupil then draws the pupil the scroll bar points at, copying pixmaps from three
 * hidden picture labels.
 */
#include "progress/PupilLevelWindow.h"

#include <QLabel>
#include <QScrollBar>

#include "data/DataFiles.h"
#include "data/NumericText.h"
#include "platform/Platform.h"
#include "progress/ProgressTables.h"
#include "ui/Marks.h"
#include "ui/RecordMessages.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

constexpr int kMarkPixels = 24;
// The tops of the four rows of ten cells, in the same units as the rest of the window's geometry.
constexpr int kRowTops[] = {1200, 3240, 5400, 7440};

QLabel* makePicture(QWidget* parent, const QString& name, const QPixmap& picture, int left, int top,
                    int width, int height) {
    auto* l = makeLabel(parent, name, QString(), left, top, width, height);
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(picture);
    return l;
}

}  // namespace

PupilLevelWindow::PupilLevelWindow(const QString& name, int catalogFileNo, QWidget* parent)
    : QDialog(parent), catalogFileNo_(catalogFileNo) {
    setupWindow(this, name, QStringLiteral("Form13"), 13215, 9195);

    grade_ = makeLabel(this, QStringLiteral("c"), QStringLiteral("0"), 1440, 240, 495, 495);
    class_ = makeLabel(this, QStringLiteral("c1"), QStringLiteral("Label6"), 2160, 360, 735, 375);
    record_ = makeLabel(this, QStringLiteral("cm"), QStringLiteral("0"), 3480, 360, 495, 495);
    // These labels are never seen: they hold the handed-over texts that loadClass and showPupil
    // read back.
    for (QLabel* hidden : {grade_, class_, record_}) hidden->hide();

    pupilBar_ = new QScrollBar(Qt::Horizontal, this);
    pupilBar_->setObjectName(QStringLiteral("v"));
    pupilBar_->setGeometry(twipsRect(8880, 240, 1695, 375));
    // A class holds 51 pupils, so the bar reaches the last of them.
    pupilBar_->setRange(1, ClassSlots::Slots);
    pupilBar_->setSingleStep(1);
    pupilBar_->setPageStep(1);
    // The bar is set before valueChanged is connected below, so this step draws no pupil before a
    // class is loaded.
    pupilBar_->setValue(1);
    // A dragged thumb shows its pupil when released, as arrows and page clicks do at once.
    pupilBar_->setTracking(false);

    name_ = makeLabel(this, QStringLiteral("l1"), QString(), 4800, 240, 3495, 495);
    styleBoxLabel(name_, Qt::white);

    for (int i = 0; i < Cells; ++i) {
        // Ten cells to a row, running right to left: cell 13 has left 11880 - 1320 * 3 = 7920 and
        // top kRowTops[1] = 3240. Its counts and mark sit 1080 below that top.
        const int left = 11880 - 1320 * (i % 10);
        const int top = kRowTops[i / 10];
        skillText_[i] = makeLabel(this, arrayName("m", i), QString(), left, top, 1335, 975);
        makeWordingCell(skillText_[i], 7);
        wrongCount_[i] =
            makeLabel(this, arrayName("ab1", i), QString(), left + 120, top + 1080, 375, 375);
        mark_[i] =
            makePicture(this, arrayName("p", i), QPixmap(), left + 480, top + 1080, 360, 360);
        rightCount_[i] =
            makeLabel(this, arrayName("aa1", i), QString(), left + 840, top + 1080, 375, 375);
        for (QLabel* l : {skillText_[i], wrongCount_[i], rightCount_[i]}) styleBoxLabel(l, kSilver);
    }

    correctPicture_ =
        makePicture(this, QStringLiteral("s1"), correctMark(kMarkPixels), 3000, 0, 480, 360);
    wrongPicture_ =
        makePicture(this, QStringLiteral("k1"), wrongMark(kMarkPixels), 2040, 0, 480, 360);
    blankPicture_ = makePicture(this, QStringLiteral("pp"), QPixmap(), 3720, 0, 360, 360);
    // These hidden labels are the sources of the mark pixmaps; the blank one holds an empty
    // pixmap, so an untried cell loses any earlier mark.
    for (QLabel* hidden : {correctPicture_, wrongPicture_, blankPicture_}) hidden->hide();

    connect(pupilBar_, &QScrollBar::valueChanged, this, &PupilLevelWindow::showPupil);
    loadSkillTexts();
}

void PupilLevelWindow::setGradeText(const QString& text) {
    grade_->setText(text);
}
void PupilLevelWindow::setClassText(const QString& text) {
    class_->setText(text);
}

void PupilLevelWindow::setRecordText(const QString& text) {
    // Handing over the same record number again reloads nothing.
    if (text == record_->text()) return;
    record_->setText(text);
    loadClass();
}

void PupilLevelWindow::showRecord(int recordNumber) {
    pupilBar_->setValue(recordNumber);
}

void PupilLevelWindow::loadSkillTexts() {
    // Always the first 40 records: a record past the catalog's end reads empty, and a longer
    // catalog has no cells for the rest.
    DataFiles& data = dataFiles();
    for (int i = 0; i < Cells; ++i)
        showWording(skillText_[i], data.skillText(catalogFileNo_, i + 1));
}

void PupilLevelWindow::loadClass() {
    const ClassLoad result = slots_.load(dataFiles(), grade_->text(), class_->text());
    if (result == ClassLoad::Unreadable) platform().message(this, Messages::readFailed());
    // Any result other than Loaded returns before drawing, so the cells keep what they showed;
    // only Unreadable also shows a message.
    if (result != ClassLoad::Loaded) return;
    showPupil();
}

void PupilLevelWindow::showPupil() {
    // Nothing is drawn until the grade and class texts both read as at least 1. The grade label
    // starts as "0".
    if (numericValue(grade_->text()) < 1 || numericValue(class_->text()) < 1) return;
    // Scroll bar values 1 to 51 map to slots 0 to 50.
    const int s = pupilBar_->value() - 1;
    name_->setText(slots_.pupilNames[s]);
    for (int i = 0; i < Cells; ++i) {
        switch (skillStanding(slots_, s, i)) {
            case SkillStanding::Mastered:
                mark_[i]->setPixmap(correctPicture_->pixmap());
                break;
            case SkillStanding::WrongOnly:
                mark_[i]->setPixmap(wrongPicture_->pixmap());
                break;
            case SkillStanding::Untried:
                mark_[i]->setPixmap(blankPicture_->pixmap());
                break;
        }
        rightCount_[i]->setText(QString::number(slots_.correctCounts[s][i]));
        wrongCount_[i]->setText(QString::number(slots_.wrongCounts[s][i]));
    }
}

}  // namespace melvarin
