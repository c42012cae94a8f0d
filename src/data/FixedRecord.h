#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>

#include "data/Cp1256.h"

namespace melvarin {

// A record kept as its raw bytes. Fields are read and written at fixed offsets,
// so bytes that nothing assigned stay exactly as they were read (zero in a new record).
template <int N>
class FixedRecord {
public:
    static constexpr int Size = N;

    FixedRecord() { bytes_.fill(0); }

    // Shorter input (a read at the end of a file) leaves the rest zero.
    void setBytes(const QByteArray& raw) {
        bytes_.fill(0);
        std::memcpy(bytes_.data(), raw.constData(), std::min<qsizetype>(raw.size(), N));
    }
    QByteArray bytes() const { return QByteArray(reinterpret_cast<const char*>(bytes_.data()), N); }

    qint16 i16(int offset) const { return qFromLittleEndian<qint16>(bytes_.data() + offset); }
    // 16-bit fields hold their value at the range's edge rather than wrap round.
    void setI16(int offset, int value) {
        const qint16 v = qint16(std::clamp(value, -32768, 32767));
        qToLittleEndian<qint16>(v, bytes_.data() + offset);
    }
    qint32 i32(int offset) const { return qFromLittleEndian<qint32>(bytes_.data() + offset); }
    void setI32(int offset, qint32 value) {
        qToLittleEndian<qint32>(value, bytes_.data() + offset);
    }

    // A zero byte ends the text: a field of zero bytes reads as empty.
    QString textAt(int offset, int length) const {
        const char* p = reinterpret_cast<const char*>(bytes_.data()) + offset;
        const int used = int(std::find(p, p + length, '\0') - p);
        return decodeCp1256(QByteArray(p, used));
    }
    // Stores the first `length` characters, padded with spaces.
    void setTextAt(int offset, int length, const QString& text) {
        QByteArray b = encodeCp1256(text).left(length);
        b.append(QByteArray(length - b.size(), ' '));
        std::memcpy(bytes_.data() + offset, b.constData(), length);
    }
    QByteArray rawAt(int offset, int length) const {
        return QByteArray(reinterpret_cast<const char*>(bytes_.data()) + offset, length);
    }
    void setRawAt(int offset, const QByteArray& raw) {
        std::memcpy(bytes_.data() + offset, raw.constData(),
                    std::min<qsizetype>(raw.size(), N - offset));
    }

    bool operator==(const FixedRecord&) const = default;

private:
    std::array<uchar, N> bytes_;
};

}  // namespace melvarin
