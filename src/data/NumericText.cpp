#include "data/NumericText.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace melvarin {

double numericValue(const QString& text) {
    QString compact;
    compact.reserve(text.size());
    for (QChar ch : text)
        if (ch != QLatin1Char(' ') && ch != QLatin1Char('\t') && ch != QLatin1Char('\r') &&
            ch != QLatin1Char('\n'))
            compact.append(ch);

    int i = 0;
    QString number;
    if (i < compact.size() && (compact[i] == QLatin1Char('-') || compact[i] == QLatin1Char('+')))
        number.append(compact[i++]);
    bool point = false;
    bool digits = false;
    for (; i < compact.size(); ++i) {
        const QChar ch = compact[i];
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            number.append(ch);
            digits = true;
        } else if (ch == QLatin1Char('.') && !point) {
            number.append(ch);
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    bool ok = false;
    const double v = QLocale::c().toDouble(number, &ok);
    if (ok) return v;
    // A run of digits is unreadable only when it lies beyond a double: too small, it is 0;
    // too large, infinity.
    const double sign = number.startsWith(QLatin1Char('-')) ? -1.0 : 1.0;
    return v == 0 ? 0.0 : sign * std::numeric_limits<double>::infinity();
}

QString numberText(double value) {
    if (value == 0.0) return QStringLiteral("0");
    // Whole numbers are written in plain digits however large, never in exponent form,
    // so that a key or caption reads back as the same number.
    if (std::isfinite(value) && value == std::floor(value)) return QString::number(value, 'f', 0);
    // Plain forms lose trailing zeros.
    return QString::number(value, 'g', 15);
}

int wholeOneToSix(const QString& text) {
    const double v = numericValue(text);
    return (v >= 1 && v <= 6 && v == std::floor(v)) ? int(v) : 0;
}

int roundHalfEven(double value) {
    if (!std::isfinite(value))
        return value > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    const double r = std::nearbyint(std::clamp(value, -2147483648.0, 2147483647.0));
    return int(r);
}

int toInt16(double value) {
    return std::clamp(roundHalfEven(value), -32768, 32767);
}

}  // namespace melvarin
