#pragma once

#include <QString>
#include <optional>

namespace melvarin {

// Passwords and codes are kept in a 40-character Windows-1256 field. Typed text is brought
// into that form before it is stored or compared, so that what the pupil types at login is
// judged exactly as what the record holds: Arabic-Indic digits as 0-9, at most 40 characters.
// Nothing when the text holds a character the field cannot hold; such a text is never stored,
// and it matches no password and no code, not even one stored as "?".
std::optional<QString> passwordAsStored(const QString& typed);

}  // namespace melvarin
