#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <optional>

namespace melvarin {

// The school administration's pupil table (table "st_student" of "maaref.mdb" in the data
// folder, an Access database that the outside system keeps) as the import window binds it.
class SchoolAdminDatabase : public QObject {
    Q_OBJECT
public:
    explicit SchoolAdminDatabase(QString folder, QObject* parent = nullptr);

    QString databaseName() const { return QStringLiteral("maaref.mdb"); }
    QString recordSource() const { return QStringLiteral("st_student"); }

    // The first rows of the table in stored order, at most `limit`, each a list of its fields
    // by column position as texts: a null as an empty text, a number as its digits, a text as
    // stored. Nullopt when the file is missing, is no database, or has no such table. The
    // file is only ever read.
    virtual std::optional<QList<QStringList>> rows(int limit);

private:
    QString folder_;
};

}  // namespace melvarin
