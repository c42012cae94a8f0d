/*
 * Judges typed answer texts against key texts: fraction pairs by value, with the denominator
 * refusal tested first, and plain boxes by the index of the first mismatch.
 */
#include "skilltests/second_half/FractionAnswers.h"

#include "data/NumericText.h"
#include "skilltests/frame/FractionValue.h"
#include "skilltests/frame/QuestionControls.h"

namespace melvarin {

AnswerCheck checkFractionAnswers(const QStringList& typed, const QStringList& keys) {
    // The bound n + 1 < size skips a trailing unpaired box, so with three texts only the pair at 0
    // and 1 is judged.
    for (int n = 0; n + 1 < typed.size(); n += 2) {
        if (numericValue(typed[n + 1]) < 1)
            return {Verdict::Refused, n + 1, zeroDenominatorMessage()};
        if (!typedFractionIs(typed[n], typed[n + 1], keys.value(n), keys.value(n + 1)))
            return {Verdict::Wrong, n, {}};
    }
    return {};
}

AnswerCheck checkBoxValues(const QStringList& typed, const QStringList& keys) {
    const int box = firstDifference(typed, keys);
    if (box >= 0) return {Verdict::Wrong, box, {}};
    return {};
}

QString zeroDenominatorMessage() {
    return QStringLiteral("لايمكن ان يكون المقام صفر");
}

}  // namespace melvarin
