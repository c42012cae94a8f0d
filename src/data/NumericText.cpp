#include "data/NumericText.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace melvarin {

namespace {

// The value of a digit as pupils type it: the Latin digits and both Arabic-Indic sets
// (U+0660..U+0669 and the extended U+06F0..U+06F9); -1 for any other character.
int digitOf(QChar ch) {
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= 0x0660 && c <= 0x0669) return c - 0x0660;
    if (c >= 0x06F0 && c <= 0x06F9) return c - 0x06F0;
    return -1;
}

// The longest leading number of a text with its blanks skipped, written with Latin digits
// (empty when the text holds no digit before the first character that cannot continue it).
QString leadingNumber(const QString& text) {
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
        if (const int digit = digitOf(ch); digit >= 0) {
            number.append(QChar(u'0' + digit));
            digits = true;
        } else if (ch == QLatin1Char('.') && !point) {
            number.append(ch);
            point = true;
        } else {
            break;
        }
    }
    return digits ? number : QString();
}

}  // namespace

double numericValue(const QString& text) {
    const QString number = leadingNumber(text);
    if (number.isEmpty()) return 0.0;
    bool ok = false;
    const double v = QLocale::c().toDouble(number, &ok);
    if (ok) return v;
    // A run of digits is unreadable only when it lies beyond a double: too small, it is 0;
    // too large, infinity.
    const double sign = number.startsWith(QLatin1Char('-')) ? -1.0 : 1.0;
    return v == 0 ? 0.0 : sign * std::numeric_limits<double>::infinity();
}

bool holdsNumber(const QString& text) {
    return !leadingNumber(text).isEmpty();
}

QString numberText(double value) {
    if (value == 0.0) return QStringLiteral("0");
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    // Exponent forms are kept as the platform writes them; plain forms lose trailing zeros.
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
