#include "data/PasswordText.h"

#include "data/Cp1256.h"
#include "data/Records.h"

namespace melvarin {

std::optional<QString> passwordAsStored(const QString& typed) {
    // The whole text is judged, not only the part the field keeps: a character past the 40th
    // still makes it something other than the stored password.
    const std::optional<QString> text = storableText(typed);
    if (!text) return std::nullopt;
    return text->left(PupilRecord::TextLength);
}

}  // namespace melvarin
