/*
 * Fills a window's copy of one class from its class file with a single whole-file read. For each
 * record it keeps the name, the right and wrong counts per skill with their nonzero flags, and the
 * in-test skill, and it stores the record number to mark the slot as filled. Every load clears
 * first, so a refused or failed load leaves all slots empty.
 */
#include "data/ClassSlots.h"

#include "data/DataFiles.h"
#include "data/NumericText.h"

namespace melvarin {

QString slotName(const PupilRecord& record) {
    // Longer names are cut and shorter ones padded with blanks, so each filled slot's name is
    // exactly 40 characters.
    return record.fullName().left(40).leftJustified(40, QLatin1Char(' '));
}

void ClassSlots::clear() {
    pupilNames.fill(QString());
    for (auto* table : {&correctFlags, &wrongFlags, &correctCounts, &wrongCounts})
        for (auto& row : *table) row.fill(0);
    pupilRecordNumbers.fill(0);
}

ClassLoad ClassSlots::load(DataFiles& data, const QString& gradeText, const QString& classText) {
    return load(data, wholeOneToSix(gradeText), wholeOneToSix(classText));
}

ClassLoad ClassSlots::load(DataFiles& data, int grade, int cls) {
    clear();
    if (grade < 1 || grade > 6 || cls < 1 || cls > 6) return ClassLoad::NoClass;
    // Whole records only: a trailing partial record is not read.
    const std::optional<QByteArray> file =
        data.readWholeRecords(FileNo::classFile(grade, cls), Slots);
    if (!file) return ClassLoad::Unreadable;
    const int fileRecords = int(file->size() / PupilRecord::Size);
    // Stops at the file's last whole record or at Slots, whichever comes first. Slots after it
    // keep record number 0 and count as empty.
    for (int r = 1; r <= fileRecords && r <= Slots; ++r) {
        const int s = r - 1;
        PupilRecord rec;
        rec.setBytes(file->mid(qsizetype(s) * PupilRecord::Size, PupilRecord::Size));
        pupilNames[s] = slotName(rec);
        for (int k = 0; k < kSkillSlots; ++k) {
            const int right = rec.stat(k, Stat::Right);
            const int wrong = rec.stat(k, Stat::Wrong);
            correctCounts[s][k] = qint16(right);
            wrongCounts[s][k] = qint16(wrong);
            correctFlags[s][k] = right > 0 ? 1 : 0;
            wrongFlags[s][k] = wrong > 0 ? 1 : 0;
        }
        correctFlags[s][kSkillSlots] = qint16(rec.currentSkill());
        pupilRecordNumbers[s] = r;
    }
    return ClassLoad::Loaded;
}

int ClassSlots::count() const {
    int n = 0;
    while (n < Slots && pupilRecordNumbers[n] != 0) ++n;
    return n;
}

}  // namespace melvarin
