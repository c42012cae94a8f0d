/*
 * Joins a pupil's name parts, and turns a current record into the older export layout by copying
 * raw text bytes and per-skill values one field at a time.
 */
#include "data/Records.h"

namespace melvarin {

QString PupilRecord::fullName() const {
    QString name;
    for (int i = 0; i < 4; ++i) {
        name += QLatin1Char(' ') + text(i);
        // Only spaces are stripped: the joined name keeps other blanks as stored.
        while (name.startsWith(QLatin1Char(' '))) name.remove(0, 1);
        while (name.endsWith(QLatin1Char(' '))) name.chop(1);
    }
    return name;
}

OldPupilRecord OldPupilRecord::fromPupil(const PupilRecord& p) {
    OldPupilRecord o;
    o.setRecNumber(p.recNumber());
    for (int i = 0; i < PupilRecord::TextCount; ++i) o.setRawText(i, p.rawText(i));
    // Only skills 0..29 are copied: slot 30 of the older layout stays zero, and skills 30..39 and
    // the in-test marker are dropped.
    for (int k = 0; k < 30; ++k) {
        for (int j = 0; j < 3; ++j) o.setStat(k, j, p.stat(k, j));
        o.setAnswerDate(k, p.answerDay(k), p.answerMonth(k), p.answerYear(k));
    }
    return o;
}

}  // namespace melvarin
