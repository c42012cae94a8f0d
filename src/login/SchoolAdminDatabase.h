#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <optional>

namespace melvarin {

// The school administration's pupil table (table "st_student" of "maaref.mdb", a database
// of the outside system) as the import window binds it. No engine for that database format
// is at hand, so this binding reports that it cannot be read; a subclass can put rows
// behind it.
class SchoolAdminDatabase : public QObject {
    Q_OBJECT
public:
    explicit SchoolAdminDatabase(QObject* parent = nullptr);

    QString databaseName() const { return QStringLiteral("maaref.mdb"); }
    QString recordSource() const { return QStringLiteral("st_student"); }

    // The first rows of the table, at most `limit`, each a list of its fields by position
    // (a null field as an empty text); nullopt when the database cannot be read.
    virtual std::optional<QList<QStringList>> rows(int limit);
};

}  // namespace melvarin
