#include "notices/ParentNoticeWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "data/DataFiles.h"
#include "data/GradeTable.h"
#include "data/NoticeSettings.h"
#include "data/NumericText.h"
#include "data/TextUtil.h"
#include "notices/NoticePrintouts.h"
#include "platform/Platform.h"
#include "platform/PrintSurface.h"
#include "ui/RecordMessages.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

constexpr NoticeCopy kCopies[] = {
    {5, "Form23", 17, false, 840, 240, 1680},
    {4, "Form24", 18, true, 4920, 720, 2640},
    {6, "Form30", 0, false, 840, 240, 1680},
};

const QString kNotLoggedIn = QStringLiteral("لم يسجل دخول");
const QString kNothingPrinted = QStringLiteral("تعذرت الطباعة، فلم يطبع شيء");
const char* const kTag = "Tag";

constexpr int rowTop(int row) {
    return 1800 + 480 * row;
}

}  // namespace

const NoticeCopy* ParentNoticeWindow::copyOf(int grade) {
    return entryForGrade(kCopies, grade);
}

ParentNoticeWindow::ParentNoticeWindow(const NoticeCopy& copy, QWidget* parent)
    : QDialog(parent), copy_(copy) {
    setupWindow(this, QLatin1String(copy.name), QStringLiteral("طباعة اشعار"), 13845, 8670);
    buildControls();

    if (copy.dates) {
        const HijriParts today = splitTodayText(dataFiles().todayText());
        const std::pair<const char*, int> boxes[] = {
            {"td", today.day}, {"tm", today.month}, {"ty", today.year}};
        for (const auto& [name, value] : boxes)
            findChild<QLineEdit*>(QLatin1String(name))->setText(QString::number(value));
    }
    readSkillTexts();
    a_->setCurrentIndex(copy.grade - 1);

    // The preset range is chosen as the teacher would choose it; a catalog too short for it
    // leaves both ends unchosen and the labels at "0".
    if (copy.preset < b1_->count()) {
        for (QComboBox* box : {b1_, b2_}) {
            box->setCurrentIndex(copy.preset);
            emit box->activated(copy.preset);
        }
    }
}

void ParentNoticeWindow::buildControls() {
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("الصف"), 8880, 360, 495, 255);
    a_ = makeDropDown(this, QStringLiteral("a"), 7320, 360, 1335, 315);
    fillOneToSix(a_);
    a_->setEnabled(false);
    makeLabel(this, arrayName(QStringLiteral("Label2"), 1), QStringLiteral("الفصل"), 5880, 360, 495,
              255);
    a1_ = makeDropDown(this, QStringLiteral("a1"), 4320, 360, 1335, 315);
    fillOneToSix(a1_);

    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("من المهاره"), 12360, 1320, 975, 255);
    b1_ = makeDropDown(this, QStringLiteral("b1"), 8880, 1320, 3255, 315);
    b1_->setEditable(true);
    b1_->setInsertPolicy(QComboBox::NoInsert);
    // Typed text chooses no skill: only a choice from the list does. The box would otherwise
    // complete the text to a wording and, when the focus leaves it (a click on a print button),
    // choose that wording and build the list anew for a range the teacher never chose.
    b1_->setCompleter(nullptr);
    disconnect(b1_->lineEdit(), &QLineEdit::editingFinished, b1_, nullptr);
    la1_ = makeLabel(this, QStringLiteral("la1"), QStringLiteral("0"), 8280, 1320, 495, 255);
    makeLabel(this, arrayName(QStringLiteral("Label2"), 0), QStringLiteral("الى المهاره"), 6960,
              1320, 1095, 255);
    b2_ = makeDropDown(this, QStringLiteral("b2"), 3000, 1320, 3855, 315);
    la2_ = makeLabel(this, QStringLiteral("la2"), QStringLiteral("0"), 2400, 1320, 495, 255);
    mg_ = makeLabel(this, QStringLiteral("mg"), QStringLiteral("0"), copy_.mgLeft, copy_.mgTop, 495,
                    375);
    for (QLabel* l : {la1_, la2_, mg_}) l->setAlignment(Qt::AlignCenter);

    auto* command1 = makeButton(this, QStringLiteral("Command1"),
                                QStringLiteral("طباعة اسماء الضعاف"), 11280, 0, 1695, 495);
    auto* command4 = makeButton(this, QStringLiteral("Command4"),
                                QStringLiteral("طباعة خطاب لولي الامر"), 11280, 600, 1695, 495);
    // The two print captions are long for their buttons: a size smaller lets them show whole.
    for (QPushButton* b : {command1, command4}) b->setFont(smallFont(this, 8));
    auto* command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("تحديد الجميع"),
                                copy_.selectLeft, 120, 1455, 495);
    auto* command3 =
        makeButton(this, QStringLiteral("Command3"), QStringLiteral("الغاء تحديد الجميع"),
                   copy_.selectLeft, 720, 1455, 495);

    for (int i = 0; i < kRows; ++i) {
        l1_[i] = makeBoxLabel(this, arrayName(QStringLiteral("l1"), i), QString(), 11400, rowTop(i),
                              1935, 495, Qt::white);
        // Names are kept padded to 40 characters; wrapping lets the padding fall away, and a
        // name of 40 characters takes two lines clear of the border, in a size that holds them.
        l1_[i]->setWordWrap(true);
        l1_[i]->setMargin(2);
        l1_[i]->setFont(smallFont(this, 8));
        l1_[i]->setProperty(kTag, QStringLiteral("0"));
        l2_[i] = makeBoxLabel(this, arrayName(QStringLiteral("l2"), i), QString(), 960, rowTop(i),
                              10455, 495, QColor(224, 224, 224));
        // Forty weak skills run past one line: the rest goes onto a second.
        l2_[i]->setWordWrap(true);
        l2_[i]->setFont(smallFont(this, 8));
        cc_[i] = makeButton(this, arrayName(QStringLiteral("cc"), i), QString(), 240, rowTop(i),
                            615, 495);
        cc_[i]->setCheckable(true);
        cc_[i]->setEnabled(false);
        // A click and the space bar alike toggle the box; the entry takes its new state.
        connect(cc_[i], &QPushButton::clicked, this, [this, i](bool on) {
            const int e = int(numericValue(l1_[i]->property(kTag).toString()));
            if (e >= 0 && e < WeakList::Entries) list_.selected[e] = on ? 1 : 0;
        });
    }
    v_ = makeRecordScroll(this, 13320, 1680, 135, 6855, 1);

    if (copy_.dates) {
        makeTextBox(this, QStringLiteral("td"), 1440, 240, 495, 285);
        makeTextBox(this, QStringLiteral("tm"), 960, 240, 495, 285);
        makeTextBox(this, QStringLiteral("ty"), 240, 240, 735, 285);
        for (auto* box : findChildren<QLineEdit*>()) {
            if (box->parent() != this) continue;
            box->setAlignment(Qt::AlignRight);
            box->setReadOnly(true);
        }
    }

    connect(a1_, &QComboBox::activated, this, &ParentNoticeWindow::buildWeakList);
    connect(b1_, &QComboBox::activated, this, [this](int index) {
        b1Typed_ = false;
        buildWeakList();
        la1_->setText(QString::number(index + 1));
    });
    connect(b1_->lineEdit(), &QLineEdit::textEdited, this, [this] { b1Typed_ = true; });
    connect(b2_, &QComboBox::activated, this, [this](int index) {
        buildWeakList();
        la2_->setText(QString::number(index + 1));
    });
    connect(v_, &QScrollBar::valueChanged, this, &ParentNoticeWindow::showWeakGrid);
    connect(command1, &QPushButton::clicked, this, &ParentNoticeWindow::printList);
    connect(command2, &QPushButton::clicked, this, [this] { selectAll(true); });
    connect(command3, &QPushButton::clicked, this, [this] { selectAll(false); });
    connect(command4, &QPushButton::clicked, this, &ParentNoticeWindow::printLetters);
}

void ParentNoticeWindow::readSkillTexts() {
    DataFiles& data = dataFiles();
    const int catalog = DataFiles::catalogFileNumber(copy_.grade);
    // The range reaches skill 40 at most: no pupil record holds answers beyond it.
    const int count = std::min(data.skillCount(copy_.grade), kSkillSlots);
    for (int n = 1; n <= count; ++n) {
        const QString text = trimSpaces(data.skillText(catalog, n));
        b1_->addItem(text);
        b2_->addItem(text);
        skillTexts_[n] = text;
    }
    b1_->setCurrentIndex(-1);
    b2_->setCurrentIndex(-1);
}

int ParentNoticeWindow::rangePosition(const QComboBox* box) const {
    if (box == b1_ && b1Typed_) return -1;
    return box->currentIndex();
}

void ParentNoticeWindow::buildWeakList() {
    list_.clear();
    const int first = rangePosition(b1_);
    const int last = rangePosition(b2_);
    if (first < 0 || last < 0) return;
    const int grade = wholeOneToSix(a_->currentText());
    const int cls = wholeOneToSix(a1_->currentText());
    if (grade < 1 || cls < 1) return;
    const int n = list_.build(dataFiles(), grade, cls, first, last);
    mg_->setText(QString::number(n));
    showFromStart();
    if (list_.classUnread) platform().message(this, Messages::readFailed());
}

void ParentNoticeWindow::showFromStart() {
    // Moving the scroll bar redraws the grid; at 0 already, it is drawn here.
    if (v_->value() != 0)
        v_->setValue(0);
    else
        showWeakGrid();
}

void ParentNoticeWindow::showWeakGrid() {
    if (numericValue(a1_->currentText()) < 1 || numericValue(a_->currentText()) < 1) return;
    const int top = v_->value();
    for (int i = 0; i < kRows; ++i) {
        l1_[i]->clear();
        l1_[i]->setProperty(kTag, QStringLiteral("0"));
        l1_[i]->setToolTip(kNotLoggedIn);
        l2_[i]->clear();
        cc_[i]->setChecked(false);
        cc_[i]->setEnabled(false);
    }
    for (int i = 0; i < kRows; ++i) {
        const int e = top + i;
        if (e >= WeakList::Entries || !list_.holdsPupil(e)) break;
        l1_[i]->setText(list_.nameOf(e));
        l1_[i]->setProperty(kTag, QString::number(e));
        l2_[i]->setText(list_.weakSkills[e]);
        cc_[i]->setEnabled(true);
        cc_[i]->setChecked(list_.selected[e] == 1);
    }
}

int ParentNoticeWindow::entryCount() const {
    const double n = numericValue(mg_->text());
    return n > 0 ? int(std::min<double>(n, WeakList::Entries)) : 0;
}

void ParentNoticeWindow::selectAll(bool on) {
    list_.selectAll(entryCount(), on);
    showFromStart();
}

// A list or letters of a class that could not be read would tell of pupils no one looked at.
bool ParentNoticeWindow::classRead() {
    if (list_.classUnread) platform().message(this, Messages::readFailed());
    return !list_.classUnread;
}

void ParentNoticeWindow::printList() {
    if (!classRead()) return;
    auto job = platform().startPrintJob(this, QStringLiteral("طباعة اسماء الضعاف"));
    const WeakListHeading heading{a_->currentText(), a1_->currentText(), la1_->text(),
                                  la2_->text()};
    if (!job || !printWeakPupilList(*job, heading, selectedRows(list_, entryCount())))
        platform().message(this, kNothingPrinted);
}

void ParentNoticeWindow::printLetters() {
    if (!classRead()) return;
    const QString web = letterWebAddress(dataFiles().settingsPath());
    int wanted = 0, printed = 0;
    const int count = entryCount();
    for (int e = 0; e < count; ++e) wanted += list_.selected[e] == 1 && list_.holdsPupil(e);
    for (int e = 0; e < count; ++e) {
        if (list_.selected[e] != 1 || !list_.holdsPupil(e)) continue;
        auto job = platform().startPrintJob(this, QStringLiteral("طباعة خطاب لولي الامر"));
        if (!job || !printGuardianLetter(*job, list_, e, skillTexts_, web)) {
            // The letters sent stand; the teacher learns which ones did not go.
            platform().message(this, printed == 0
                                         ? kNothingPrinted
                                         : QStringLiteral("تعذرت الطباعة: طبع %1 من %2 خطابات، ولم "
                                                          "يطبع الباقي")
                                               .arg(printed)
                                               .arg(wanted));
            return;
        }
        ++printed;
    }
}

}  // namespace melvarin
