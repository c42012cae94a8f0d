#include "data/Cp1256.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <array>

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
            if (!fromUnicode.contains(cp)) fromUnicode.insert(cp, uchar(b));
        }
    }
};

const Table& table() {
    static const Table t;
    return t;
}

}  // namespace

QByteArray encodeCp1256(const QString& text) {
    const Table& t = table();
    QByteArray out;
    const QList<uint> codePoints = text.toUcs4();
    out.reserve(codePoints.size());
    for (uint cp : codePoints) {
        auto it = t.fromUnicode.constFind(char32_t(cp));
        out.append(it == t.fromUnicode.constEnd() ? '?' : char(*it));
    }
    return out;
}

bool cp1256Holds(const QString& text) {
    const Table& t = table();
    const QList<uint> codePoints = text.toUcs4();
    return std::all_of(codePoints.begin(), codePoints.end(),
                       [&t](uint cp) { return t.fromUnicode.contains(char32_t(cp)); });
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
            out.append(QString::fromUcs4(&cp, 1));
        }
    }
    return out;
}

}  // namespace melvarin
