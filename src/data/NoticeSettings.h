#pragma once

#include <QString>

namespace melvarin {

// The web address the guardian letter recommends, from the machine's settings file (group
// "notices", key "webAddress"), the same file that holds the access codes. Empty until a school
// sets it: the letter then names no address rather than one that is not the school's.
QString letterWebAddress(const QString& settingsPath);

}  // namespace melvarin
