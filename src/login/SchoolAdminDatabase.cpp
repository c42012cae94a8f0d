#include "login/SchoolAdminDatabase.h"

namespace melvarin {

SchoolAdminDatabase::SchoolAdminDatabase(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("d"));
}

std::optional<QList<QStringList>> SchoolAdminDatabase::rows(int) {
    return std::nullopt;
}

}  // namespace melvarin
