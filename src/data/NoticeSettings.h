#pragma once

#include <QString>

namespace melvarin {

// The web address the guardian letter recommends, from the program's settings (group
// "notices", key "webAddress"), read beside the access codes. Empty until a school sets it:
// the letter then names no address rather than one that is not the school's.
QString letterWebAddress(const QString& dataFolder);

}  // namespace melvarin
