#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace melvarin {

// Text in the record files is Windows-1256, one byte per character. The code page has no
// Arabic-Indic digits (U+0660-U+0669, U+06F0-U+06F9), which an Arabic keyboard types: they are
// written as the digits 0-9, so a typed number keeps its value. Any other character the code
// page cannot hold is written as '?'.
QByteArray encodeCp1256(const QString& text);
QString decodeCp1256(const QByteArray& bytes);
// Whether the text can be written with no '?' standing in for one of its characters.
bool cp1256Holds(const QString& text);

// Typed text as a record field gives it back once written (Arabic-Indic digits as 0-9), or
// nothing when the field could not hold one of its characters. What a user types passes here
// before it is stored or compared with stored text: such a text is refused, and never stored
// or matched as the '?' it would have become.
std::optional<QString> storableText(const QString& typed);

}  // namespace melvarin
