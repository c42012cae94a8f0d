#include "skilltests/first_half/AnswerKeys.h"

#include "data/NumericText.h"

namespace melvarin {

int firstDifferingAnswer(const QStringList& typed, const QStringList& keys) {
    for (int i = 0; i < keys.size(); ++i) {
        // A number too large for a double reads as infinity and so equals no key.
        if (numericValue(typed.value(i)) != numericValue(keys[i])) return i;
    }
    return -1;
}

}  // namespace melvarin
