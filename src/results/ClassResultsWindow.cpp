#include "results/ClassResultsWindow.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "data/DataFiles.h"
#include "data/GradeTable.h"
#include "data/NumericText.h"
#include "data/TextUtil.h"
#include "notices/NoticeWindows.h"
#include "platform/Platform.h"
#include "results/ClassResultsPage.h"
#include "results/ResultMarks.h"
#include "ui/RecordMessages.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {

constexpr ClassResultsCopy kCopies[] = {
    {2, "Form33", "عرض نتائج ثاني", false, 6, 19}, {3, "Form37", "عرض نتائج ثالث", false, 6, 19},
    {4, "Form7", "عرض نتائج رابع", false, 4, 20},  {5, "Form12", "عرض نتائج خامس", true, 5, 19},
    {6, "Form29", "عرض نتائج سادس", false, 6, 19},
};

const QString kNotLoggedIn = QStringLiteral("لم يسجل دخول");
const QString kPageFailed = QStringLiteral("تعذر انشاء صفحة النتائج");

// The path reads left to right on a line of its own, inside the right-to-left message.
QString pageNotOpened(const QString& page) {
    return QStringLiteral("تعذر فتح صفحة النتائج في المتصفح، وقد حفظت في:\n") + QChar(0x2066) +
           QDir::toNativeSeparators(page) + QChar(0x2069);
}

// The last column may reach skill index 39: index 40 holds the in-test marker, no skill.
constexpr int kLastFirstColumn = kSkillSlots - grid::kColumns;

QLabel* storedPicture(QWidget* parent, const QString& name, ResultMark mark, int size) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(resultMarkPicture(mark, size));
    l->hide();
    return l;
}

}  // namespace

const ClassResultsCopy* ClassResultsWindow::copyOf(int grade) {
    return entryForGrade(kCopies, grade);
}

ClassResultsWindow::ClassResultsWindow(const ClassResultsCopy& copy, QWidget* parent)
    : QDialog(parent), copy_(copy) {
    setupWindow(this, QLatin1String(copy.name), QString::fromUtf8(copy.caption), 15360, 9360);
    buildControls();

    readSkillTexts();
    showSkillHeads();
    a_->setCurrentIndex(copy.grade - 1);
    // Choosing the preset is a choice like any other: the load runs, and is refused for want
    // of a class.
    loadClassResults(true);

    // The teacher's first choice is the class; a grade box with the focus would blink its
    // cursor all the while the window stands open.
    a1_->setFocus();
    t_->start();
}

void ClassResultsWindow::buildControls() {
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("الصف"), 8640, 240, 615, 315);
    a_ = grid::makeChoiceBox(this, QStringLiteral("a"), 7200, 240, true);
    a_->setEnabled(copy_.gradeTyped);
    makeLabel(this, QStringLiteral("Label2_1"), QStringLiteral("الفصل"), 5640, 240, 615, 315);
    a1_ = grid::makeChoiceBox(this, QStringLiteral("a1"), 4200, 240, false);
    auto* command1 = makeButton(this, QStringLiteral("Command1"),
                                QStringLiteral("انشاء صفحة انترنت"), 1920, 180, 1935, 435);
    auto* command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("عرض الضعاف"), 240,
                                180, 1575, 435);

    t_ = new QTimer(this);
    t_->setObjectName(QStringLiteral("t"));
    t_->setInterval(10000);

    // The grid opens at the first pupil: row 0 shows record 1.
    v_ = makeRecordScroll(this, 14520, 2040, 135, 6855, 0);
    vl_ = new QScrollBar(Qt::Horizontal, this);
    vl_->setObjectName(QStringLiteral("vl"));
    vl_->setGeometry(twipsRect(12600, 1080, 2055, 495));
    vl_->setRange(0, kLastFirstColumn);
    vl_->setSingleStep(1);
    vl_->setPageStep(1);

    makeBoxLabel(this, arrayName(QStringLiteral("Label2"), 0), QStringLiteral("اسم الطالب"), 12600,
                 1560, 2055, 495, kSilver);
    m_ = grid::makeSkillHeads(this);
    l1_ = grid::makeNameCells(this, 1935);
    counts_ = grid::makeCountCells(this);
    for (int r = 0; r < grid::kRows; ++r) {
        l1_[r]->installEventFilter(this);
        pl_[r] = makeLabel(this, arrayName(QStringLiteral("pl"), r), QString(), 14640,
                           grid::rowTop(r), 480, 360);
        pl_[r]->setAlignment(Qt::AlignCenter);
        for (int j = 0; j < grid::kColumns; ++j) {
            const QString name = j == 0 ? QStringLiteral("p") : QStringLiteral("p%1").arg(j);
            marks_[j][r] =
                makeLabel(this, arrayName(name, r), QString(),
                          grid::kMarkLeft - grid::columnShift(j), grid::rowTop(r), 360, 360);
            marks_[j][r]->setScaledContents(true);
        }
    }

    s1_ = storedPicture(this, QStringLiteral("s1"), ResultMark::Correct, 32);
    k1_ = storedPicture(this, QStringLiteral("k1"), ResultMark::Wrong, 32);
    pp_ = new QLabel(this);
    pp_->setObjectName(QStringLiteral("pp"));
    pp_->hide();
    inTestIcon_ = storedPicture(this, arrayName(QStringLiteral("pl"), 14), ResultMark::InTest, 24);
    absentIcon_ = storedPicture(this, arrayName(QStringLiteral("pl"), 15), ResultMark::Absent, 24);
    s2_ = storedPicture(this, QStringLiteral("s2"), ResultMark::Correct, 32);
    k2_ = storedPicture(this, QStringLiteral("k2"), ResultMark::Wrong, 16);
    m1_ = storedPicture(this, QStringLiteral("m1"), ResultMark::Untried, 40);

    for (QComboBox* box : {a_, a1_})
        connect(box, &QComboBox::activated, this, [this] { loadClassResults(true); });
    connect(t_, &QTimer::timeout, this, &ClassResultsWindow::tick);
    connect(v_, &QScrollBar::valueChanged, this, &ClassResultsWindow::showResultsGrid);
    connect(vl_, &QScrollBar::valueChanged, this, &ClassResultsWindow::showSkillHeads);
    connect(command1, &QPushButton::clicked, this, &ClassResultsWindow::writeClassResultsPage);
    connect(command2, &QPushButton::clicked, this, &ClassResultsWindow::showNotices);
}

void ClassResultsWindow::readSkillTexts() {
    DataFiles& data = dataFiles();
    const int catalog = DataFiles::catalogFileNumber(copy_.grade);
    // A catalog longer than the skill indexes keeps its further skills out of the window.
    const int count = std::min(data.skillCount(copy_.grade), kSkillTexts);
    for (int i = 1; i <= count; ++i) skillTexts_[i - 1] = data.skillText(catalog, i);
}

void ClassResultsWindow::tick() {
    loadClassResults(false);
}

void ClassResultsWindow::loadClassResults(bool chosen) {
    loadClass(wholeOneToSix(a_->currentText()), wholeOneToSix(a1_->currentText()), chosen);
}

void ClassResultsWindow::loadClass(int grade, int cls, bool chosen) {
    // The window stays open all lesson and reloads every 10 seconds: a reload that finds the
    // class as the grid shows it has nothing to draw.
    const ShownClass before = shown_;
    const ClassLoad result = shown_.load(grade, cls);
    if (result == ClassLoad::NoClass) return;
    if (!(shown_ == before)) showResultsGrid();
    if (result == ClassLoad::Unreadable && chosen) platform().message(this, Messages::readFailed());
}

void ClassResultsWindow::showSkillHeads() {
    const int first = vl_->value();
    for (int j = 0; j < grid::kColumns; ++j) m_[j]->setText(skillTexts_[first + j]);
    showResultsGrid();
}

void ClassResultsWindow::showRow(int row, int slot, int firstSkill) {
    // A row past the last slot shows no pupil: no name, no counts, no marks; nor does any row
    // of a class not yet read.
    const bool inTables = slot < ClassSlots::Slots && shown_.rows() != ShownClass::Rows::Unread;
    const ClassSlots& t = shown_.tables;
    l1_[row]->setText(inTables ? t.pupilNames[slot] : QString());
    grid::setTag(l1_[row], inTables ? t.pupilRecordNumbers[slot] : 0);
    if (!inTables) counts_.clearRow(row);
    for (int j = 0; j < grid::kColumns; ++j) {
        const QLabel* mark = pp_;
        if (inTables) {
            const int k = firstSkill + j;
            // A tick wins over a cross.
            if (t.correctFlags[slot][k] > 0)
                mark = s1_;
            else if (t.wrongFlags[slot][k] > 0)
                mark = k1_;
            counts_.show(row, j, t.correctCounts[slot][k], t.wrongCounts[slot][k]);
        }
        grid::showPicture(marks_[j][row], mark);
    }
    // Who is in a test is a fact of the moment: rows kept from an earlier read, when the
    // class could not be read again, claim nobody in a test and nobody out of one.
    if (!shown_.current()) {
        grid::showPicture(pl_[row], pp_);
        grid::setPlainToolTip(l1_[row], QString());
        return;
    }
    const int inTest = inTables ? t.inTestSkill(slot) : 0;
    grid::showPicture(pl_[row], inTest > 0 ? inTestIcon_ : absentIcon_);
    // A skill number the catalog never listed has no wording to show.
    QString toolTip = kNotLoggedIn;
    if (inTest > 0)
        toolTip = inTest <= kSkillTexts ? trimSpaces(skillTexts_[inTest - 1]) : QString();
    grid::setPlainToolTip(l1_[row], toolTip);
}

void ClassResultsWindow::showResultsGrid() {
    if (!shown_.loaded()) return;
    // Every control is set only where its content changes, so that a redraw of what already
    // stands paints nothing.
    const int first = v_->value();
    for (int r = 0; r < grid::kRows; ++r) showRow(r, first + r, vl_->value());
}

bool ClassResultsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int r = 0; r < grid::kRows; ++r) {
            if (watched == l1_[r]) {
                showPupilPassword(r);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ClassResultsWindow::showPupilPassword(int row) {
    const int record = grid::tagNumber(l1_[row]);
    if (record < 1 || !shown_.loaded()) return;
    // Read now, not from the tables: the pupil may have changed it since the last load.
    const std::optional<PupilRecord> rec = dataFiles().readPupil(shown_.fileNo(), record);
    platform().message(this, rec ? rec->password() : Messages::readFailed());
}

void ClassResultsWindow::writeClassResultsPage() {
    if (!shown_.loaded()) return;
    // The page is a record of the class as it stands: it is not written from rows the last
    // reload could not confirm. One more read of the shown class settles it.
    if (!shown_.current()) loadClass(shown_.grade(), shown_.cls(), false);
    if (!shown_.current()) {
        platform().message(this, Messages::readFailed());
        return;
    }
    ClassResultsPageContent content;
    content.grade = shown_.grade();
    content.cls = shown_.cls();
    const std::optional<int> rows = dataFiles().wholeRecordCount(shown_.fileNo());
    if (!rows) {
        // A class whose length cannot be had is not written as an empty one.
        platform().message(this, Messages::readFailed());
        return;
    }
    content.rows = *rows;
    content.tables = &shown_.tables;
    content.skillTexts = skillTexts_;
    content.lastColumn = copy_.lastPageColumn;
    const std::vector<PagePicture> pictures = {{QStringLiteral("k.bmp"), k2_->pixmap()},
                                               {QStringLiteral("s.bmp"), s2_->pixmap()},
                                               {QStringLiteral("m.bmp"), m1_->pixmap()}};
    const QString page = melvarin::writeClassResultsPage(dataFiles().folder(), content, pictures);
    if (page.isEmpty()) {
        platform().message(this, kPageFailed);
        return;
    }
    // Without a browser to take it (none installed, or one that will not run for this user)
    // the teacher is told where the page lies, to open it by hand. That is known only later,
    // and the window stays usable meanwhile; closed by then, the message stands on its own.
    platform().openDocument(page, [window = QPointer<QWidget>(this), page] {
        platform().message(window, pageNotOpened(page));
    });
}

void ClassResultsWindow::showNotices() {
    auto notices = makeParentNoticeWindow(copy_.noticeGrade);
    platform().showModal(notices.get());
}

}  // namespace melvarin
