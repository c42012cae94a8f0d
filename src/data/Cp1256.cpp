/*
 * Converts between QString and Windows-1256 bytes through one table built on first use from Qt's
 * decoder. The table holds a byte-to-character array and a character-to-byte hash. Encoding turns
 * Arabic-Indic digits into ASCII digits before looking up the hash and writes '?' for anything
 * else unmapped. storableText refuses such text, then passes the rest through encode and decode so
 * it matches what a record holds.
 */
#include "data/Cp1256.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <array>

#include "data/NumericText.h"

namespace melvarin {
namespace {

struct Table {
    std::array<char32_t, 256> toUnicode{};
    QHash<char32_t, uchar> fromUnicode;

    Table() {
        QStringDecoder decoder("windows-1256");
        for (int b = 0; b < 256; ++b) {
            const QByteArray one(1, char(b));
            const QString s = decoder.decode(one);
            char32_t cp = s.isEmpty() ? U'?' : s.toUcs4().value(0, U'?');
            toUnicode[b] = cp;
            // When two bytes decode to the same character, the lowest byte is kept, which gives
            // each character one fixed byte.
            if (!fromUnicode.contains(cp)) fromUnicode.insert(cp, uchar(b));
        }
    }
};

const Table& table() {
    // Function-local static: constructed once, on the first call.
    static const Table t;
    return t;
}

// The byte a character is written as; nothing when the code page has no place for it.
std::optional<uchar> byteOf(char32_t cp) {
    // Only BMP code points can be digits here; for example, U+0663 is written as the byte '3'.
    if (cp < 0x10000)
        if (const int digit = digitOf(QChar(char16_t(cp))); digit >= 0) return uchar('0' + digit);
    const Table& t = table();
    const auto it = t.fromUnicode.constFind(cp);
    if (it == t.fromUnicode.constEnd()) return std::nullopt;
    return *it;
}

}  // namespace

QByteArray encodeCp1256(const QString& text) {
    QByteArray out;
    const QList<uint> codePoints = text.toUcs4();
    out.reserve(codePoints.size());
    for (uint cp : codePoints) out.append(char(byteOf(char32_t(cp)).value_or('?')));
    return out;
}

bool cp1256Holds(const QString& text) {
    const QList<uint> codePoints = text.toUcs4();
    return std::all_of(codePoints.begin(), codePoints.end(),
                       [](uint cp) { return byteOf(char32_t(cp)).has_value(); });
}

std::optional<QString> storableText(const QString& typed) {
    if (!cp1256Holds(typed)) return std::nullopt;
    return decodeCp1256(encodeCp1256(typed));
}

QString decodeCp1256(const QByteArray& bytes) {
    const Table& t = table();
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const char32_t cp = t.toUnicode[uchar(b)];
        if (cp < 0x10000) {
            out.append(QChar(char16_t(cp)));
        } else {
            // A code point above U+FFFF needs a surrogate pair, which fromUcs4 builds.
            out.append(QString::fromUcs4(&cp, 1));
        }
    }
    return out;
}

}  // namespace melvarin
