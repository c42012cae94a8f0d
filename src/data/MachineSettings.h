#pragma once

#include <QString>
#include <map>
#include <optional>

namespace melvarin {

// The machine's own settings file, /etc/xdg/melvarin.ini, which only the administrator can
// change. Nothing of it lies in the data folder, which every pupil's machine can write.
//
// Lines "key=value" under "[group]" headings; a value is the whole rest of its line, blanks
// at both ends removed, commas and semicolons included. Lines starting with ';' or '#' are
// remarks.
class MachineSettings {
public:
    // Where the machine's settings file lies, whatever the environment says.
    static QString systemPath();

    // Reads the file; a missing or unreadable file holds no setting.
    explicit MachineSettings(const QString& path);

    // The value of a key in a group; nothing when the key is absent.
    std::optional<QString> value(const QString& group, const QString& key) const;

private:
    std::map<QString, std::map<QString, QString>> groups_;
};

}  // namespace melvarin
