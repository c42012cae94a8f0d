#pragma once

#include <QString>

namespace melvarin {

// Removes spaces (only spaces) at both ends.
inline QString trimSpaces(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == QLatin1Char(' ')) ++b;
    while (e > b && s[e - 1] == QLatin1Char(' ')) --e;
    return s.mid(b, e - b);
}

// A whole number padded with spaces to a 40-character field, as record numbers are kept
// in hidden labels and lists.
inline QString paddedRecordNumber(int n) {
    return QString::number(n).leftJustified(40, QLatin1Char(' '));
}

}  // namespace melvarin
