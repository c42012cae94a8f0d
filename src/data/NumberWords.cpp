#include "data/NumberWords.h"

#include <QStringList>
#include <cmath>

namespace melvarin {

namespace {

const char* const kUnitsWords[10] = {"",     "واحد", "اثنان", "ثلاثة",  "اربعة",
                                     "خمسة", "ستة",  "سبعة",  "ثمانية", "تسعة"};
const char* const kTensWords[10] = {"",      "عشر",  "عشرون", "ثلاثون", "اربعون",
                                    "خمسون", "ستون", "سبعون", "ثمانون", "تسعون"};

const char kJoint[] = " و";
const char kHundred[] = "مائة";

// The words of a group value depend on it: 1 and 2 have their own word, 3 to 10 take the
// plural after the value's words and larger values the singular.
struct GroupWords {
    qint64 scale;
    const char* one;
    const char* two;
    const char* few;
    const char* many;
};

// Lowest group first: each group is joined in front of the words of the digits below it.
const GroupWords kGroups[] = {
    {1'000, "الف", "الفان", " آلاف", " الف"},
    {1'000'000, "مليون", "مليونان", " ملايين", " مليون"},
    {1'000'000'000, "مليار", "ملياران", " مليار", " مليار"},
};

QString words(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Joins a higher part to a lower one; an empty part leaves no joint behind.
QString joinParts(const QString& higher, const QString& lower) {
    if (higher.isEmpty()) return lower;
    if (lower.isEmpty()) return higher;
    return higher + words(kJoint) + lower;
}

QString tensAndUnits(int t, int u) {
    const QString unitsWord = words(kUnitsWords[u]);
    if (t == 1) {
        switch (u) {
            case 0:
                return words(kTensWords[1]) + words("ة");
            case 1:
                return words("احدى عشر");
            case 2:
                return words("اثنى عشر");
            default:
                return unitsWord + QLatin1Char(' ') + words(kTensWords[1]);
        }
    }
    // The units come before the tens: واحد وعشرون.
    return joinParts(unitsWord, words(kTensWords[t]));
}

QString hundreds(int h) {
    switch (h) {
        case 0:
            return {};
        case 1:
            return words(kHundred);
        case 2:
            return words("مئتان");
        default:
            // ثلاثة + مائة is written as one word without the final letter: ثلاثمائة.
            return IntegerToArabicWords(h).chopped(1) + words(kHundred);
    }
}

QString groupPart(const GroupWords& group, qint64 value) {
    if (value == 0) return {};
    if (value == 1) return words(group.one);
    if (value == 2) return words(group.two);
    return IntegerToArabicWords(value) + words(value <= 10 ? group.few : group.many);
}

}  // namespace

QString IntegerToArabicWords(qint64 n) {
    if (n <= 0 || n > kLargestSpelledNumber) return {};
    const int lastThree = int(n % 1000);
    QString result =
        joinParts(hundreds(lastThree / 100), tensAndUnits(lastThree / 10 % 10, lastThree % 10));
    for (const GroupWords& group : kGroups)
        result = joinParts(groupPart(group, n / group.scale % 1000), result);
    return result;
}

QString NumberToArabicWords(double n) {
    if (!(n >= 0 && n < 1e12)) return {};
    // The words and the hundredths are read apart: the words from the whole part as it
    // stands, the hundredths from the two-decimal text. So 2.999 reads "اثنان" with no
    // hundredths, its two-decimal text being 3.00. That text rounds the exact binary value,
    // so 0.29 gives 29 hundredths where a product n * 100 would fall just short of it.
    const qint64 whole = qint64(std::floor(n));
    const QString twoDecimals = QString::number(n, 'f', 2);
    const int hundredths = twoDecimals.right(2).toInt();

    const QString wordsOfWhole = IntegerToArabicWords(whole);
    if (hundredths == 0)
        return wordsOfWhole.isEmpty() ? QString() : wordsOfWhole + QLatin1Char(' ');
    const QString digits = QString::number(hundredths) + QLatin1Char(' ');
    if (wordsOfWhole.isEmpty()) return digits;
    return wordsOfWhole + QStringLiteral("  و ") + digits;
}

}  // namespace melvarin
