#include "login/ClassNames.h"

#include <QComboBox>
#include <QListWidget>

#include "data/DataFiles.h"
#include "data/NumericText.h"

namespace melvarin {

void showClassNames(const QComboBox* grade, const QComboBox* cls, QListWidget* names) {
    const int g = roundHalfEven(numericValue(grade->currentText()));
    const int c = roundHalfEven(numericValue(cls->currentText()));
    if (g < 1 || c < 1) return;
    DataFiles& data = dataFiles();
    const int fileNo = FileNo::classFile(g, c);
    const int count = data.recordCount(fileNo);
    names->clear();
    for (int r = 1; r <= count; ++r) names->addItem(data.readPupil(fileNo, r).fullName());
}

}  // namespace melvarin
