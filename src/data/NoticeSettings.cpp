/*
 * Reads the address afresh from the settings file at each call; an absent file, group or key gives
 * empty text.
 */
#include "data/NoticeSettings.h"

#include "data/MachineSettings.h"

namespace melvarin {

QString letterWebAddress(const QString& settingsPath) {
    return MachineSettings(settingsPath)
        .value(QStringLiteral("notices"), QStringLiteral("webAddress"))
        .value_or(QString());
}

}  // namespace melvarin
