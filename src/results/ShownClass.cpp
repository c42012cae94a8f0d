#include "results/ShownClass.h"

#include "data/DataFiles.h"
#include "data/NumericText.h"

namespace melvarin {

bool ShownClass::load(const QString& gradeText, const QString& classText) {
    grade_ = class_ = 0;
    if (!tables.load(dataFiles(), gradeText, classText)) return false;
    grade_ = wholeOneToSix(gradeText);
    class_ = wholeOneToSix(classText);
    return true;
}

int ShownClass::fileNo() const {
    return FileNo::classFile(grade_, class_);
}

}  // namespace melvarin
