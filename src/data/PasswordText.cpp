#include "data/PasswordText.h"

#include "data/Cp1256.h"
#include "data/NumericText.h"
#include "data/Records.h"

namespace melvarin {

QString withLatinDigits(const QString& text) {
    QString out = text;
    for (QChar& ch : out)
        if (const int digit = digitOf(ch); digit >= 0) ch = QChar(u'0' + digit);
    return out;
}

QString passwordAsStored(const QString& typed) {
    return decodeCp1256(encodeCp1256(withLatinDigits(typed).left(PupilRecord::TextLength)));
}

bool storablePassword(const QString& typed) {
    return cp1256Holds(withLatinDigits(typed));
}

}  // namespace melvarin
