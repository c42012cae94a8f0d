/*
 * Reads a class into a scratch table and keeps it only when the read succeeds, so a failed read
 * cannot wipe out good rows.
 */
#include "results/ShownClass.h"

#include <utility>

#include "data/DataFiles.h"
#include "data/NumericText.h"

namespace melvarin {

ClassLoad ShownClass::load(const QString& gradeText, const QString& classText) {
    return load(wholeOneToSix(gradeText), wholeOneToSix(classText));
}

ClassLoad ShownClass::load(int grade, int cls) {
    ClassSlots read;
    const ClassLoad result = read.load(dataFiles(), grade, cls);
    switch (result) {
        case ClassLoad::Loaded:
            tables = std::move(read);
            rows_ = Rows::Current;
            break;
        case ClassLoad::NoClass:
            tables.clear();
            rows_ = Rows::Unread;
            // Returning early leaves the grade and class at 0, so loaded() reads false.
            grade_ = class_ = 0;
            return result;
        case ClassLoad::Unreadable:
            // Rows go stale only when the same class was already shown with rows. For example,
            // grade 4 class 3 is shown and its file then fails to read on reload: the rows are
            // kept, marked stale.
            if (grade == grade_ && cls == class_ && rows_ != Rows::Unread) {
                rows_ = Rows::Stale;
            } else {
                tables.clear();
                rows_ = Rows::Unread;
            }
            break;
    }
    grade_ = grade;
    class_ = cls;
    return result;
}

int ShownClass::fileNo() const {
    return FileNo::classFile(grade_, class_);
}

}  // namespace melvarin
