/*
 * Builds a column of buttons from a table of names, captions, tops and targets. A click makes the
 * target window for the button's kind and grade, then shows it modally. The window is destroyed
 * when `showModal` returns and the lambda's pointer goes out of scope. When the factory returns
 * null, the click shows nothing.
 */
#include "login/TeacherMenu.h"

#include <QFont>
#include <QPushButton>

#include "login/PupilImportWindow.h"
#include "login/SkillCatalogWindow.h"
#include "platform/Platform.h"
#include "results/ResultsWindows.h"
#include "ui/Widgets.h"

namespace melvarin {

namespace {
// Chooses the factory `windowFor` calls; the Import entry's grade is 0 and is never used.
enum class Opens { Import, Catalog, Results };

struct MenuButton {
    const char* name;
    const char* caption;  // UTF-8; some captions have two spaces between words
    int top;
    Opens opens;
    int grade;
};
// Every button stands at x 6720; the tops set the order in the column.
constexpr MenuButton kButtons[] = {
    {"Command5", "نقل البيانات", 600, Opens::Import, 0},
    {"Command8", "مهارات Qorvane ثاني", 1200, Opens::Catalog, 2},
    {"Command10", "مهارات Qorvane ثالث", 1800, Opens::Catalog, 3},
    {"Command2", "مهارات  Qorvane رابع", 2520, Opens::Catalog, 4},
    {"Command1", "مهارات  Qorvane خامس", 3240, Opens::Catalog, 5},
    {"Command6", "مهارات Qorvane سادس", 3960, Opens::Catalog, 6},
    {"Command9", "نتائج الطلاب  ثاني", 4680, Opens::Results, 2},
    {"Command11", "نتائج الطلاب ثالث", 5400, Opens::Results, 3},
    {"Command3", "نتائج الطلاب  رابع", 6120, Opens::Results, 4},
    {"Command4", "نتائج الطلاب  خامس", 6840, Opens::Results, 5},
    {"Command7", "نتائج طلاب سادس", 7560, Opens::Results, 6},
};

std::unique_ptr<QDialog> windowFor(const MenuButton& b) {
    switch (b.opens) {
        case Opens::Import:
            return std::make_unique<PupilImportWindow>();
        case Opens::Catalog:
            return makeSkillCatalogWindow(b.grade);
        case Opens::Results:
            return makeClassResultsWindow(b.grade);
    }
    // Reached only if `opens` holds a value outside the three enumerators.
    return nullptr;
}
}  // namespace

TeacherMenu::TeacherMenu(QWidget* parent) : QDialog(parent) {
    setupWindow(this, QStringLiteral("Form4"), QStringLiteral("Form4"), 9150, 8580);
    move(twips(2745), twips(375));
    // The captions must fit the column's narrow buttons.
    QFont small = font();
    // For example, a 9-point font becomes 7.5 points.
    small.setPointSizeF(small.pointSizeF() - 1.5);
    for (const MenuButton& b : kButtons) {
        QPushButton* button = makeButton(this, QString::fromLatin1(b.name),
                                         QString::fromUtf8(b.caption), 6720, b.top, 1695, 495);
        // The lambda keeps a reference into `kButtons`, a namespace-scope array that lives as long
        // as the program.
        onClickWhileShown(button, this, [&b] {
            if (auto window = windowFor(b)) platform().showModal(window.get());
        });
        button->setFont(small);
        // The import is reached only through a button that stays hidden.
        button->setVisible(b.opens != Opens::Import);
    }
}

}  // namespace melvarin
