/*
 * Holds two maintenance routines over the shared DataFiles. markNameParts rewrites two name parts
 * of each whole record of a class through changePupil and stops at the first status other than
 * Done. exportOldFormat first opens all four old-format files under their own file numbers. It
 * then copies each class, record by record, into its file in the old layout, and its first failure
 * ends it in an ExportFailure.
 */
#include "login/Maintenance.h"

#include "data/DataFiles.h"

namespace melvarin {

namespace {
struct OldFormatExport {
    int grade, cls, fileNo;
    const char* fileName;
};
// Each file number is the old file's own; grade and class name the class file it is copied from.
constexpr OldFormatExport kExports[] = {
    {4, 1, 141, "asf41.mdb"},
    {4, 2, 142, "asf42.mdb"},
    {5, 1, 151, "asf51.mdb"},
    {5, 2, 152, "asf52.mdb"},
};
}  // namespace

RecordStatus markNameParts(DataFiles& data, int grade, int cls) {
    const int fileNo = FileNo::classFile(grade, cls);
    // Whole records only, so a damaged file's trailing part is left as it is.
    const std::optional<int> count = data.wholeRecordCount(fileNo);
    if (!count) return RecordStatus::ReadFailed;
    for (int r = 1; r <= *count; ++r) {
        // For record 3 the mark is "= 3 =", written into text parts 1 and 3.
        const QString mark = QStringLiteral("= %1 =").arg(r);
        const RecordStatus status = data.changePupil(fileNo, r, [&mark](PupilRecord& pupil) {
            pupil.setText(1, mark);
            pupil.setText(3, mark);
        });
        // Records before the failing one stay marked; nothing is undone.
        if (status != RecordStatus::Done) return status;
    }
    return RecordStatus::Done;
}

std::optional<ExportFailure> exportOldFormat(DataFiles& data) {
    // A second export in the same run finds the files still open and reuses them.
    for (const auto& e : kExports) {
        const QString name = QString::fromLatin1(e.fileName);
        // All four files are opened before any copying, so a failure to open one leaves every old
        // file unwritten by this export.
        if (!data.openFile(e.fileNo, name, OldPupilRecord::Size)) return ExportFailure{name, true};
    }
    for (const auto& e : kExports) {
        const int classFile = FileNo::classFile(e.grade, e.cls);
        // The bound is classCount, not the class file's record count.
        for (int r = 1; r <= data.classCount(e.grade, e.cls); ++r) {
            const std::optional<PupilRecord> pupil = data.readPupil(classFile, r);
            // The fields here read opening false, reading true.
            if (!pupil) return ExportFailure{DataFiles::classFileName(e.grade, e.cls), false, true};
            if (data.write(e.fileNo, r, OldPupilRecord::fromPupil(*pupil)) != RecordStatus::Done)
                return ExportFailure{QString::fromLatin1(e.fileName), false};
        }
    }
    return std::nullopt;
}

}  // namespace melvarin
