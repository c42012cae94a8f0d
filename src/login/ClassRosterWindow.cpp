/*
 * Builds a dialog laid out in twips, with two one-to-six drop-downs and a name list. Whenever the
 * user activates either drop-down, showClassNames fills the list. The window keeps no state beyond
 * its three widget pointers, and each listing reads the class file afresh.
 */
#include "login/ClassRosterWindow.h"

#include <QComboBox>
#include <QListWidget>

#include "login/ClassNames.h"
#include "ui/Widgets.h"

namespace melvarin {

ClassRosterWindow::ClassRosterWindow(QWidget* parent) : QDialog(parent) {
    setupWindow(this, QStringLiteral("Form15"), QStringLiteral("Form15"), 13785, 8625);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("الصف"), 12600, 1080, 495, 255);
    makeLabel(this, QStringLiteral("Label6_0"), QStringLiteral("اختر الصف"), 11280, 720);
    grade_ = makeDropDown(this, QStringLiteral("c"), 11040, 960, 1335, 315);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("الفصل"), 12600, 2160, 495, 255);
    makeLabel(this, QStringLiteral("Label6_1"), QStringLiteral("اختر الفصل"), 11280, 1800);
    class_ = makeDropDown(this, QStringLiteral("c1"), 11040, 2040, 1335, 315);
    names_ = new QListWidget(this);
    names_->setObjectName(QStringLiteral("lu"));
    names_->setGeometry(twipsRect(600, 600, 5295, 7275));

    // One lambda serves both lists; showClassNames ignores an activation until both lists hold a
    // choice.
    auto list = [this] { showClassNames(grade_, class_, names_); };
    connect(grade_, &QComboBox::activated, this, list);
    connect(class_, &QComboBox::activated, this, list);
    // activated is emitted only on a user's choice, so filling the lists here lists no names.
    fillOneToSix(grade_);
    fillOneToSix(class_);
}

}  // namespace melvarin
