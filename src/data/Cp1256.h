#pragma once

#include <QByteArray>
#include <QString>

namespace melvarin {

// Text in the record files is Windows-1256, one byte per character.
// A character the code page cannot hold is stored as '?'.
QByteArray encodeCp1256(const QString& text);
QString decodeCp1256(const QByteArray& bytes);
// Whether the code page holds every character of the text.
bool cp1256Holds(const QString& text);

}  // namespace melvarin
