#include "skilltests/first_half/Grade6Questions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/NumberWords.h"
#include "data/NumericText.h"
#include "platform/Random.h"
#include "skilltests/frame/ShufflePool.h"

namespace melvarin {

namespace {

// A box's value as the 16-bit whole number it is held as; none when it does not fit.
std::optional<int> boxValue(const QString& text) {
    const double whole = std::nearbyint(numericValue(text));
    if (!(whole >= -32768.0 && whole <= 32767.0)) return std::nullopt;
    return int(whole);
}

}  // namespace

NumberFromWordsQuestion generatePowerFromWords(Random& random) {
    random.reseed();
    const int base = drawWhole(random, 7, 1);
    const QString head = NumberToArabicWords(base) + QStringLiteral(" اس ");
    random.reseed();
    const int exponent = drawWhole(random, 3, 2);
    return {head + NumberToArabicWords(exponent), numberText(std::pow(double(base), exponent))};
}

DivisorsQuestion generateDivisors(Random& random) {
    DivisorsQuestion q;
    random.reseed();
    q.number = drawWhole(random, 100, 20);
    q.keys.push_back(q.number);
    for (int j = 1; j <= q.number / 2; ++j)
        if (q.number % j == 0) q.keys.push_back(j);
    return q;
}

Verdict judgeDivisors(const DivisorsQuestion& question, const QStringList& typed) {
    std::vector<std::optional<int>> entries;
    for (std::size_t i = 0; i < question.keys.size(); ++i)
        entries.push_back(boxValue(typed.value(int(i))));
    const auto typedHolds = [&](int key) {
        return std::find(entries.begin(), entries.end(), std::optional<int>(key)) != entries.end();
    };
    const auto isKey = [&](int value) {
        return std::find(question.keys.begin(), question.keys.end(), value) != question.keys.end();
    };

    // A value held against the answer is a typed value that is no divisor, or a divisor that
    // no box holds; an empty or negative entry is not itself held against it, but the divisor
    // it displaces is.
    for (const std::optional<int>& entry : entries)
        if (!entry || (!isKey(*entry) && *entry > 0)) return Verdict::Wrong;
    for (int key : question.keys)
        if (!typedHolds(key)) return Verdict::Wrong;
    return Verdict::Right;
}

}  // namespace melvarin
