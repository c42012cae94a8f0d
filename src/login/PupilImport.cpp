#include "login/PupilImport.h"

#include "data/DataFiles.h"
#include "data/NumericText.h"
#include "data/TextUtil.h"

namespace melvarin {

Distribution distributeStaging(DataFiles& data, int count) {
    int placed[6][6] = {};
    Distribution d;
    for (int r = 1; r <= count; ++r) {
        const std::optional<PupilRecord> read = data.readPupil(FileNo::Staging, r);
        if (!read) {
            d.status = RecordStatus::ReadFailed;
            return d;
        }
        const PupilRecord& pupil = *read;
        const int g = wholeOneToSix(pupil.text(5));
        const int c = wholeOneToSix(pupil.text(6));
        if (g == 0 || c == 0) continue;
        int& n = placed[g - 1][c - 1];
        if (n >= kPupilSlots) {
            ++d.leftOut;
            continue;
        }
        if (!data.writePupil(FileNo::classFile(g, c), n + 1, pupil)) {
            d.status = RecordStatus::WriteFailed;
            return d;
        }
        ++n;
        ++d.placed;
    }
    return d;
}

RecordStatus stageOutsidePupils(DataFiles& data, int& count) {
    const int n = data.recordCount(FileNo::OutsideList);
    const QString password = data.codes().defaultPassword;
    count = 0;
    for (int i = 1; i <= n; ++i) {
        const auto read = data.read<OutsidePupilRecord>(FileNo::OutsideList, i);
        if (!read) return RecordStatus::ReadFailed;
        const OutsidePupilRecord& outside = *read;
        PupilRecord pupil;
        // The outside name is taken whole, byte for byte, as the other system wrote it.
        pupil.setRawAt(PupilRecord::textOffset(0), outside.rawOutsideName());
        pupil.setText(5, QString::number(outside.grade()));
        pupil.setText(6, QString::number(outside.classNumber()));
        pupil.setPassword(password);
        pupil.setRecNumber(i);
        if (!data.writePupil(FileNo::Staging, i, pupil)) return RecordStatus::WriteFailed;
        count = i;
    }
    return RecordStatus::Done;
}

PupilRecord stagingRecordFromRow(const QStringList& fields, int row,
                                 const QString& defaultPassword) {
    auto field = [&](int i) { return trimSpaces(fields.value(i)).left(20); };
    PupilRecord pupil;
    for (int k = 0; k < 4; ++k) pupil.setText(k, field(3 + k));
    pupil.setText(4, field(0));
    pupil.setText(5, field(12));
    pupil.setText(6, field(14));
    pupil.setPassword(defaultPassword);
    pupil.setRecNumber(row);
    return pupil;
}

}  // namespace melvarin
