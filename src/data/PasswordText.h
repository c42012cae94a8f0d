#pragma once

#include <QString>

namespace melvarin {

// Passwords and codes are kept in a 40-character Windows-1256 field. Typed text is brought
// into that form before it is stored or compared, so that what the pupil types at login is
// judged exactly as what the record holds.

// Arabic-Indic digits (both the Arabic and the extended Persian forms) as the digits 0-9: an
// Arabic keyboard types them, and a record stores either as the same password.
QString withLatinDigits(const QString& text);

// The text as a password field would give it back: Latin digits, at most 40 characters, each
// character the code page cannot hold as "?".
QString passwordAsStored(const QString& typed);

// Whether a new password can be stored as typed (digits of either kind allowed).
bool storablePassword(const QString& typed);

}  // namespace melvarin
