#include "data/PasswordText.h"

#include "data/Cp1256.h"
#include "data/Records.h"

namespace melvarin {

QString withLatinDigits(const QString& text) {
    QString out = text;
    for (QChar& ch : out) {
        const char16_t u = ch.unicode();
        if ((u >= 0x0660 && u <= 0x0669) || (u >= 0x06F0 && u <= 0x06F9))
            ch = QChar(u'0' + ch.digitValue());
    }
    return out;
}

QString passwordAsStored(const QString& typed) {
    return decodeCp1256(encodeCp1256(withLatinDigits(typed).left(PupilRecord::TextLength)));
}

bool storablePassword(const QString& typed) {
    return cp1256Holds(withLatinDigits(typed));
}

}  // namespace melvarin
