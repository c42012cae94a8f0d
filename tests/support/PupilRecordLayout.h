#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include "support/TestData.h"

namespace melvarin::testing {

// What a test window says of an answer.
inline const QString kRight = QStringLiteral("الاجابه صحيحه");
inline const QString kWrong = QStringLiteral("الاجابه خطأ");

// The pupil record, counted here from the file format rather than taken from the code:
// 1072 bytes; 16-bit right, wrong and seconds tables of 41 skill indexes from byte 404;
// day, month and year tables from 650, 732 and 814; the in-test marker at skill index 40
// of the right table; the password is text 7 of ten 40-byte texts from byte 4.
constexpr int kRecord = 1072;
constexpr int statOffset(int k, int j) {
    return 404 + 2 * (k + 41 * j);
}
constexpr int kDate[3] = {650, 732, 814};
constexpr int dateOffset(int part, int k) {
    return kDate[part] + 2 * k;
}
constexpr int kMarker = 404 + 2 * 40;
constexpr int kPassword = 4 + 40 * 7;

// The bytes of record `rec` of a data file, straight from the file.
inline QByteArray recordBytes(const TestEnvironment& env, const QString& file, int rec) {
    return env.fileBytes(file).mid(kRecord * (rec - 1), kRecord);
}
// The 16-bit field at `offset` of a record's bytes.
inline qint16 fieldOf(const QByteArray& record, int offset) {
    return qFromLittleEndian<qint16>(record.constData() + offset);
}

// Writes into a record's expected bytes what one wrong and then one right answer to skill
// index k leave, `seconds` after the question appeared, on the fake platform's day
// (14/3/1438), the in-test marker standing on the skill.
inline void putOneWrongOneRight(QByteArray& record, int k, qint16 seconds) {
    const auto put = [&record](int offset, qint16 value) {
        qToLittleEndian(value, record.data() + offset);
    };
    put(statOffset(k, 0), 1);
    put(statOffset(k, 1), 1);
    put(statOffset(k, 2), seconds);
    put(dateOffset(0, k), 14);
    put(dateOffset(1, k), 3);
    put(dateOffset(2, k), 1438);
    put(kMarker, qint16(k + 1));
}

}  // namespace melvarin::testing
