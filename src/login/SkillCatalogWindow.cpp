#include "login/SkillCatalogWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "data/DataFiles.h"
#include "data/GradeTable.h"
#include "data/NumericText.h"
#include "data/TextUtil.h"
#include "login/DoubleClick.h"
#include "login/Messages.h"
#include "platform/Platform.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {
struct CatalogCopy {
    int grade;
    const char* name;
    const char* caption;  // UTF-8
};
constexpr CatalogCopy kCatalogWindows[] = {
    {2, "Form32", "مهارات ثاني"}, {3, "Form36", "مهارات ثالث"}, {4, "Form5", "مهارات رابع"},
    {5, "Form10", "مهارات خامس"}, {6, "Form25", "مهارات سادس"},
};
const CatalogCopy* copyOf(int grade) {
    return entryForGrade(kCatalogWindows, grade);
}

const char* const kTagProperty = "tag";

// Page geometry in twips: columns from the left (status, skill, code), the scroll bar
// beside the page.
constexpr int kRowTop = 480, kRowHeight = 300;
constexpr int kStatusLeft = 480, kStatusWidth = 1140;
constexpr int kSkillLeft = 1680, kSkillWidth = 5880;
constexpr int kCodeLeft = 7620, kCodeWidth = 1200;

QLabel* makeCell(QWidget* parent, const QString& name, int left, int top, int width) {
    return makeBoxLabel(parent, name, QString(), left, top, width, kRowHeight, Qt::white);
}

QString codeRefused() {
    return QStringLiteral("رمز المهاره عدد صحيح من -32768 الى 32767، ولم يتم الحفظ");
}
QString catalogFull() {
    return QStringLiteral("لا يتسع دليل المهارات لاكثر من 40 مهاره");
}
}  // namespace

SkillCatalogWindow::SkillCatalogWindow(int grade, QWidget* parent)
    : QDialog(parent), grade_(grade), fileNo_(DataFiles::catalogFileNumber(grade)) {
    const CatalogCopy* copy = copyOf(grade);
    Q_ASSERT(copy);
    setupWindow(this, QString::fromLatin1(copy->name), QString::fromUtf8(copy->caption), 9330,
                7005);

    const QString codeHeading = QStringLiteral("الرمز");
    const QString skillHeading = QStringLiteral("المهاره");
    makeLabel(this, arrayName("Label2", 0), codeHeading, kCodeLeft, 120, kCodeWidth, 300)
        ->setAlignment(Qt::AlignCenter);
    makeLabel(this, arrayName("Label2", 1), skillHeading, kSkillLeft, 120, kSkillWidth, 300)
        ->setAlignment(Qt::AlignCenter);
    makeLabel(this, arrayName("Label2", 2), QStringLiteral("الحاله"), kStatusLeft, 120,
              kStatusWidth, 300)
        ->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < Rows; ++i) {
        const int top = kRowTop + i * kRowHeight;
        codeCells_[i] = makeCell(this, arrayName("l1", i), kCodeLeft, top, kCodeWidth);
        skillCells_[i] = makePaddedTextCell(this, arrayName("l2", i), kSkillLeft, top, kSkillWidth,
                                            kRowHeight, Qt::white);
        statusCells_[i] = makeCell(this, arrayName("l3", i), kStatusLeft, top, kStatusWidth);
        onDoubleClick(skillCells_[i], [this, i] { editSkill(i); });
    }

    // The page opens on the first skill: a catalog shown from its second skill on, or not at
    // all until the bar moves, looks to the teacher as if a skill were missing.
    page_ = makeRecordScroll(this, 120, kRowTop, 255, Rows * kRowHeight, 0);
    connect(page_, &QScrollBar::valueChanged, this, &SkillCatalogWindow::showCatalogPage);

    const int headTop = 4320, boxTop = 4620;
    makeLabel(this, arrayName("Label1", 0), codeHeading, kCodeLeft, headTop, kCodeWidth, 255)
        ->setAlignment(Qt::AlignCenter);
    // The code reads right to left: its first number stands rightmost.
    for (int k = 0; k < 3; ++k)
        code_[k] =
            makeTextBox(this, arrayName("nx", k), kCodeLeft + 840 - 420 * k, boxTop, 360, 375);
    makeLabel(this, arrayName("Label1", 1), skillHeading, kSkillLeft, headTop, kSkillWidth, 255)
        ->setAlignment(Qt::AlignCenter);
    wording_ = makeTextBox(this, QStringLiteral("tx"), kSkillLeft, boxTop, kSkillWidth, 375);
    makeLabel(this, arrayName("Label1", 2), QStringLiteral("اساسيه"), kStatusLeft, headTop,
              kStatusWidth, 255)
        ->setAlignment(Qt::AlignCenter);
    auto* basic = new QCheckBox(this);
    basic->setObjectName(QStringLiteral("ch"));
    basic->setGeometry(twipsRect(kStatusLeft + 420, boxTop, 300, 375));
    makeLabel(this, arrayName("Label1", 3), QStringLiteral("مطلوبه حاليا"), kStatusLeft, 5100,
              kStatusWidth, 255)
        ->setAlignment(Qt::AlignCenter);
    auto* required = new QCheckBox(this);
    required->setObjectName(QStringLiteral("Check1"));
    required->setGeometry(twipsRect(kStatusLeft + 420, 5400, 300, 375));

    target_ = makeLabel(this, QStringLiteral("lf"), QStringLiteral("0"), kCodeLeft, 5400,
                        kCodeWidth, 375);
    target_->setAlignment(Qt::AlignCenter);
    save_ = makeButton(this, QStringLiteral("Command1"), QStringLiteral("Command1"), 5880, 5340,
                       1695, 495);
    connect(save_, &QPushButton::clicked, this, &SkillCatalogWindow::saveSkill);

    target_->setText(QString::number(dataFiles().skillCount(grade_) + 1));
    showCatalogPage();
}

void SkillCatalogWindow::showPageHolding(int skill) {
    // The page moves no further than it must for the skill to stand on it.
    const int first = page_->value() + 1;
    int position = page_->value();
    if (skill < first)
        position = skill - 1;
    else if (skill >= first + Rows)
        position = skill - Rows;
    if (position != page_->value())
        page_->setValue(position);
    else
        showCatalogPage();
}

void SkillCatalogWindow::showCatalogPage() {
    const int first = page_->value() + 1;
    for (int i = 0; i < Rows; ++i) {
        codeCells_[i]->clear();
        skillCells_[i]->clear();
        statusCells_[i]->clear();
        skillCells_[i]->setProperty(kTagProperty, QString());
    }
    DataFiles& data = dataFiles();
    const int count = data.skillCount(grade_);
    for (int i = 0; i < Rows && first + i <= count; ++i) {
        const int r = first + i;
        skillCells_[i]->setText(data.skillText(fileNo_, r));
        skillCells_[i]->setProperty(kTagProperty, QString::number(r));
    }
}

void SkillCatalogWindow::editSkill(int row) {
    const int r = roundHalfEven(numericValue(skillCells_[row]->property(kTagProperty).toString()));
    if (r < 1) return;
    const std::optional<SkillRecord> skill = dataFiles().readSkill(fileNo_, r);
    if (!skill) {
        platform().message(this, Messages::readFailed());
        return;
    }
    target_->setText(QString::number(r));
    wording_->setText(trimSpaces(skill->text()));
}

void SkillCatalogWindow::saveSkill() {
    // Codes and wording are checked first, so a refused save leaves the catalog and its count
    // as they were, and the boxes as typed.
    std::array<int, 3> codes{};
    for (int k = 0; k < 3; ++k) {
        const double value = std::nearbyint(numericValue(code_[k]->text()));
        if (!(value >= -32768 && value <= 32767)) {
            platform().message(this, codeRefused());
            return;
        }
        codes[k] = int(value);
    }

    const std::optional<QString> typed =
        storableTyped(this, trimSpaces(wording_->text()), QStringLiteral("نص المهاره"));
    if (!typed) return;
    const QString& wording = *typed;

    DataFiles& data = dataFiles();
    int r = roundHalfEven(numericValue(target_->text()));
    const bool appending = r > data.skillCount(grade_);
    const auto fill = [&](SkillRecord& skill) {
        for (int k = 0; k < 3; ++k) skill.setCodePart(k, codes[k]);
        skill.setText(wording);
        skill.setSubject(QStringLiteral("Qorvane"));
    };
    if (!appending) {
        if (!recordSaved(this, data.change<SkillRecord>(fileNo_, r, fill))) return;
    } else {
        // The new skill's place is counted and written with the catalog locked, so a teacher
        // adding a skill on another machine at the same time gets the next place, not this one.
        bool full = false;
        int added = 0;
        const RecordStatus status =
            data.append<SkillRecord>(fileNo_, [&](int n) -> std::optional<SkillRecord> {
                if (n >= MaxSkills) {
                    full = true;
                    return std::nullopt;
                }
                added = n + 1;
                SkillRecord skill;
                skill.setRecNumber(added);
                fill(skill);
                return skill;
            });
        if (full) {
            platform().message(this, catalogFull());
            return;
        }
        if (!recordSaved(this, status)) return;
        data.setSkillCount(grade_, added);
        // Another copy may have added skills since the window counted: the skill takes the
        // place the locked count gave it.
        r = added;
    }

    target_->setText(QString::number(data.skillCount(grade_) + 1));
    for (QLineEdit* box : code_) box->clear();
    wording_->clear();
    // The saved skill is shown, so the teacher sees that it was kept.
    showPageHolding(r);
}

std::unique_ptr<QDialog> makeSkillCatalogWindow(int grade) {
    if (!copyOf(grade)) return nullptr;
    return std::make_unique<SkillCatalogWindow>(grade);
}

}  // namespace melvarin
