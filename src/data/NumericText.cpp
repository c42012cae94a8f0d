#include "data/NumericText.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace melvarin {

int digitOf(QChar ch) {
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= 0x0660 && c <= 0x0669) return c - 0x0660;
    if (c >= 0x06F0 && c <= 0x06F9) return c - 0x06F0;
    return -1;
}

namespace {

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

ExactNumber exactNumber(const QString& text) {
    const QString number = leadingNumber(text);
    ExactNumber exact;
    if (number.isEmpty()) return exact;
    qsizetype start = 0;
    const bool negative = number.startsWith(QLatin1Char('-'));
    if (negative || number.startsWith(QLatin1Char('+'))) start = 1;
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    QString whole = number.mid(start, point < 0 ? -1 : point - start);
    QString decimals = point < 0 ? QString() : number.mid(point + 1);
    while (decimals.endsWith(QLatin1Char('0'))) decimals.chop(1);
    QString digits = whole + decimals;
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == QLatin1Char('0')) ++first;
    digits.remove(0, first);
    if (digits.isEmpty()) return exact;
    exact.negative = negative;
    exact.digits = digits;
    exact.decimals = int(decimals.size());
    return exact;
}

bool sameNumber(const QString& typed, const QString& key) {
    return exactNumber(typed) == exactNumber(key);
}

bool sameNumber(const QString& typed, double key) {
    return sameNumber(typed, numberText(key));
}

bool holdsNumber(const QString& text) {
    return !leadingNumber(text).isEmpty();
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
