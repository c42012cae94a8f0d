/*
 * Turns each key text into its number and leaves the comparison to the numeric firstDifference
 * overload.
 */
#include "skilltests/first_half/AnswerKeys.h"

#include "data/NumericText.h"

namespace melvarin {

int firstDifference(const QStringList& typed, const QStringList& keys) {
    std::vector<double> values;
    for (const QString& key : keys) values.push_back(numericValue(key));
    return firstDifference(typed, values);
}

}  // namespace melvarin
