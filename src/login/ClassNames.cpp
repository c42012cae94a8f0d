/*
 * Turns the texts of the two lists into a grade and a class number. It then fills a list widget
 * with the pupil names of that class file, read record by record from the shared data files. A
 * file whose record count cannot be read is reported, not shown as an empty class.
 */
#include "login/ClassNames.h"

#include <QComboBox>
#include <QListWidget>

#include "data/DataFiles.h"
#include "data/NumericText.h"
#include "platform/Platform.h"
#include "ui/RecordMessages.h"

namespace melvarin {

ChosenClass chosenClass(const QComboBox* grade, const QComboBox* cls) {
    return {roundHalfEven(numericValue(grade->currentText())),
            roundHalfEven(numericValue(cls->currentText()))};
}

void showClassNames(const QComboBox* grade, const QComboBox* cls, QListWidget* names) {
    const ChosenClass chosen = chosenClass(grade, cls);
    if (!chosen.chosen()) return;
    DataFiles& data = dataFiles();
    const int fileNo = FileNo::classFile(chosen.grade, chosen.cls);
    const std::optional<int> count = data.recordCount(fileNo);
    // Cleared before the count is checked, so a failed read leaves the list empty instead of
    // showing the class listed before.
    names->clear();
    if (!count) {
        // Not an empty class: a class whose length cannot be had.
        platform().message(names->window(), Messages::readFailed());
        return;
    }
    // Uses recordCount, not the wholeRecordCount that the login list uses, and sets no 51-entry
    // cap.
    for (int r = 1; r <= *count; ++r) names->addItem(data.pupilName(fileNo, r));
}

}  // namespace melvarin
