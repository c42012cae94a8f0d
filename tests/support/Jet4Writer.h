#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace melvarin::testing {

// Column types the writer can lay out (their JET type codes).
enum class JetType : quint8 { Integer = 0x03, Long = 0x04, Text = 0x0A, Ole = 0x0B };

struct JetColumn {
    QString name;
    JetType type;
};

// One user table: its columns in order and its rows, each a list of cells by column position.
// A cell is an int for a number column, a QString for a text column, a QByteArray of at most a
// few hundred bytes for an OLE column, or an invalid QVariant for a null.
struct JetTable {
    QString name;
    QList<JetColumn> columns;
    QList<QVariantList> rows;
};

// The bytes of a small JET 4 (.mdb) database holding the catalog and the one table, laid out
// in fixed pages: just enough of the format for an ordinary reader to list the table and read
// its rows back. The table's rows must fit one data page and its definition one page.
QByteArray jet4Database(const JetTable& table);

}  // namespace melvarin::testing
