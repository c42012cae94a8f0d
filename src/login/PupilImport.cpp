/*
 * Moves pupil records into the class files in two stages, through a staging file. stageRecords
 * writes records 1..count from a supplier into staging; stageOutsidePupils supplies them from the
 * outside list, and stagingRecordFromRow builds one from a row of text fields. distributeStaging
 * then reads staging back and writes each pupil to the next free place of its class file. Each
 * step returns an ImportStep with the count done, a status and, on failure, the name of the file
 * that failed.
 */
#include "login/PupilImport.h"

#include "data/DataFiles.h"
#include "data/NumericText.h"
#include "data/TextUtil.h"

namespace melvarin {

namespace {
const QString kStagingFile = QStringLiteral("msand.mdb");
const QString kOutsideList = QStringLiteral("tlab.mdb");

// An unconfirmed write still counts as in the file: the record was written, and only its arrival
// on disk is unconfirmed.
bool inFile(RecordStatus status) {
    return status == RecordStatus::Done || status == RecordStatus::Unconfirmed;
}
}  // namespace

ImportStep distributeStaging(DataFiles& data, int count) {
    // Places are counted from zero in this run, so each class file is written from record 1, over
    // what it held.
    int placed[6][6] = {};
    ImportStep step;
    for (int r = 1; r <= count; ++r) {
        const std::optional<PupilRecord> read = data.readPupil(FileNo::Staging, r);
        if (!read) {
            step.status = RecordStatus::ReadFailed;
            step.fileName = kStagingFile;
            return step;
        }
        const PupilRecord& pupil = *read;
        // Text parts 5 and 6 hold grade and class; a part giving 0 skips the pupil, who is not
        // counted at all.
        const int g = wholeOneToSix(pupil.text(5));
        const int c = wholeOneToSix(pupil.text(6));
        if (g == 0 || c == 0) continue;
        int& n = placed[g - 1][c - 1];
        // A class that already holds kPupilSlots pupils takes no more; the extras are only counted
        // in leftOut.
        if (n >= kPupilSlots) {
            ++step.leftOut;
            continue;
        }
        const RecordStatus written = data.writePupil(FileNo::classFile(g, c), n + 1, pupil);
        // An unconfirmed write still takes its place and is counted, and then it stops the import
        // below.
        if (inFile(written)) {
            ++n;
            ++step.count;
        }
        // Any status but Done stops the step, and the class file's name goes into the report.
        if (written != RecordStatus::Done) {
            step.status = written;
            step.fileName = DataFiles::classFileName(g, c);
            return step;
        }
    }
    return step;
}

ImportStep stageRecords(DataFiles& data, int count, const QString& source,
                        const std::function<std::optional<PupilRecord>(int i)>& record) {
    ImportStep step;
    for (int i = 1; i <= count; ++i) {
        const std::optional<PupilRecord> pupil = record(i);
        if (!pupil) {
            step.status = RecordStatus::ReadFailed;
            step.fileName = source;
            return step;
        }
        const RecordStatus written = data.writePupil(FileNo::Staging, i, *pupil);
        // count is set to i, not incremented, so it stays the number of leading records written. A
        // failure at record 5 leaves 4, or 5 when the write was unconfirmed.
        if (inFile(written)) step.count = i;
        if (written != RecordStatus::Done) {
            step.status = written;
            step.fileName = kStagingFile;
            return step;
        }
    }
    return step;
}

ImportStep stageOutsidePupils(DataFiles& data) {
    const std::optional<int> n = data.recordCount(FileNo::OutsideList);
    // A list whose length cannot be had stops the step before anything is staged.
    if (!n) return ImportStep{RecordStatus::ReadFailed, kOutsideList};
    const QString password = data.codes().defaultPassword;
    return stageRecords(data, *n, kOutsideList, [&](int i) -> std::optional<PupilRecord> {
        const auto read = data.read<OutsidePupilRecord>(FileNo::OutsideList, i);
        if (!read) return std::nullopt;
        const OutsidePupilRecord& outside = *read;
        PupilRecord pupil;
        // The outside name is taken whole, byte for byte, as the other system wrote it.
        pupil.setRawAt(PupilRecord::textOffset(0), outside.rawOutsideName());
        pupil.setText(5, QString::number(outside.grade()));
        pupil.setText(6, QString::number(outside.classNumber()));
        pupil.setPassword(password);
        // Record number i is the record's place in both the outside list and staging.
        pupil.setRecNumber(i);
        return pupil;
    });
}

PupilRecord stagingRecordFromRow(const QStringList& fields, int row,
                                 const QString& defaultPassword) {
    // A field past the row's end comes out empty; each field is trimmed and cut to 20 characters.
    auto field = [&](int i) { return trimSpaces(fields.value(i)).left(20); };
    PupilRecord pupil;
    // Fields 3 to 6 become the four name parts and field 0 text part 4. Fields 12 and 14 become
    // parts 5 and 6, which distributeStaging reads as grade and class.
    for (int k = 0; k < 4; ++k) pupil.setText(k, field(3 + k));
    pupil.setText(4, field(0));
    pupil.setText(5, field(12));
    pupil.setText(6, field(14));
    pupil.setPassword(defaultPassword);
    pupil.setRecNumber(row);
    return pupil;
}

}  // namespace melvarin
