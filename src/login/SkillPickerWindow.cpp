/*
 * Builds a fixed window with an editable drop-down and two text boxes. The drop-down lists the
 * grade-5 catalog wordings from skill 1 to the stored skill count, in catalog order.
 */
#include "login/SkillPickerWindow.h"

#include <QComboBox>
#include <QLineEdit>

#include "data/DataFiles.h"
#include "ui/Widgets.h"

namespace melvarin {

SkillPickerWindow::SkillPickerWindow(QWidget* parent) : QDialog(parent) {
    setupWindow(this, QStringLiteral("Form6"), QStringLiteral("Form6"), 9210, 6630);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("المهاره"), 7920, 780, 855, 255);
    QComboBox* skills = makeDropDown(this, QStringLiteral("Co"), 480, 720, 7200, 315);
    skills->setEditable(true);
    makeTextBox(this, QStringLiteral("tx"), 480, 1560, 7200, 375);
    makeTextBox(this, QStringLiteral("Text1"), 480, 2280, 7200, 375);

    DataFiles& data = dataFiles();
    const int count = data.skillCount(5);
    // With a stored count of 0, the list stays empty.
    for (int i = 1; i <= count; ++i) skills->addItem(data.skillText(FileNo::CatalogGrade5, i));
    // The box keeps its own text; adding wordings chooses none of them.
    skills->setCurrentIndex(-1);
    skills->setEditText(QStringLiteral("Combo2"));
}

}  // namespace melvarin
