#include "skilltests/second_half/FractionAnswers.h"

#include <algorithm>
#include <cmath>

#include "data/NumericText.h"
#include "skilltests/frame/QuestionControls.h"

namespace melvarin {

bool fractionValueMatches(double numerator, double denominator, const QString& key) {
    const double value = numerator / denominator;
    const double expected = numericValue(key);
    if (numberText(value) == numberText(expected)) return true;
    if (!std::isfinite(value) || !std::isfinite(expected)) return false;
    return std::fabs(value - expected) <= 1e-12 * std::max(std::fabs(value), std::fabs(expected));
}

AnswerCheck checkFractionAnswers(const QStringList& typed, const QStringList& keys) {
    for (int n = 0; n + 1 < typed.size(); n += 2) {
        const double denominator = numericValue(typed[n + 1]);
        if (denominator < 1) return {Verdict::Refused, n + 1, zeroDenominatorMessage()};
        if (!fractionValueMatches(numericValue(typed[n]), denominator, keys.value(n)))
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
