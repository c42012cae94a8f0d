#include "progress/ProgressWindows.h"

#include "data/DataFiles.h"
#include "progress/ClassMasteryWindow.h"
#include "progress/PupilLevelWindow.h"

namespace melvarin {

namespace {

struct LevelCopy {
    const char* name;
    int catalogFileNo;
};

constexpr LevelCopy kLevelCopies[] = {
    {"Form14", FileNo::CatalogGrade5},
    {"Form13", FileNo::CatalogGrade4},
    {"Form27", FileNo::CatalogGrade6},
    {"Form34", FileNo::CatalogGrade2},
    // The grade-3 pupil's level is read beside the grade-3 wordings: beside another
    // grade's, every count would stand next to the wrong skill.
    {"Form38", FileNo::CatalogGrade3},
};

// The second-half copies count from their first skill to the last one a record holds,
// past the skills their labels show. Form18 counts the 18 skills it shows.
constexpr MasteryCopy kMasteryCopies[] = {
    {"Form17", 5, FileNo::CatalogGrade5, 0, 17, {0, 16}},
    {"Form28", 6, FileNo::CatalogGrade6, 0, 17, {0, 16}},
    {"Form18", 4, FileNo::CatalogGrade4, 0, 18, {0, 17}, 390, 945},
    {"Form22", 5, FileNo::CatalogGrade5, 17, 18, {17, kSkillSlots - 1}, 555, 1020},
    {"Form20", 4, FileNo::CatalogGrade4, 18, 18, {18, kSkillSlots - 1}, 555, 1185},
};

template <class Copy, size_t N>
const Copy* findCopy(const Copy (&copies)[N], const QString& name) {
    for (const Copy& c : copies)
        if (name == QLatin1String(c.name)) return &c;
    return nullptr;
}

}  // namespace

std::unique_ptr<QDialog> makePupilLevelWindow(const QString& name, const QString& grade,
                                              const QString& cls, const QString& recordText,
                                              int pupil) {
    const LevelCopy* copy = findCopy(kLevelCopies, name);
    if (!copy) return nullptr;
    auto w = std::make_unique<PupilLevelWindow>(name, copy->catalogFileNo);
    w->setGradeText(grade);
    w->setClassText(cls);
    w->setRecordText(recordText);
    w->showRecord(pupil);
    return w;
}

std::unique_ptr<QDialog> makeClassMasteryWindow(const QString& name) {
    const MasteryCopy* copy = findCopy(kMasteryCopies, name);
    if (!copy) return nullptr;
    return std::make_unique<ClassMasteryWindow>(*copy);
}

}  // namespace melvarin
