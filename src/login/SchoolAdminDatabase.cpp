#include "login/SchoolAdminDatabase.h"

#include <mdbtools.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <vector>

namespace melvarin {

namespace {
struct CloseDatabase {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct FreeTable {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
}  // namespace

SchoolAdminDatabase::SchoolAdminDatabase(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {
    setObjectName(QStringLiteral("d"));
}

std::optional<QList<QStringList>> SchoolAdminDatabase::rows(int limit) {
    const QString path = QDir(folder_).filePath(databaseName());
    // Only this folder's file counts: libmdb would go on looking for a missing one along
    // MDBPATH.
    if (!QFileInfo(path).isFile()) return std::nullopt;
    const std::unique_ptr<MdbHandle, CloseDatabase> mdb(
        mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS));
    if (!mdb || !mdb_read_catalog(mdb.get(), MDB_TABLE)) return std::nullopt;
    QByteArray tableName = recordSource().toUtf8();
    const std::unique_ptr<MdbTableDef, FreeTable> table(
        mdb_read_table_by_name(mdb.get(), tableName.data(), MDB_TABLE));
    if (!table || !mdb_read_columns(table.get())) return std::nullopt;

    // libmdb writes each bound field as NUL-terminated UTF-8 text, numbers as their digits and
    // a null as an empty text. An OLE field (a picture, a document) would come as the raw
    // header of the object, no text: it is left unbound and reads as empty.
    const int columnCount = int(table->num_cols);
    std::vector<std::vector<char>> fields(columnCount);
    for (int c = 0; c < columnCount; ++c) {
        const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
        fields[c].assign(mdb->bind_size, '\0');
        if (column->col_type != MDB_OLE)
            mdb_bind_column(table.get(), c + 1, fields[c].data(), nullptr);
    }
    mdb_rewind_table(table.get());
    QList<QStringList> result;
    while (result.size() < limit && mdb_fetch_row(table.get())) {
        QStringList row;
        for (const std::vector<char>& field : fields) row.append(QString::fromUtf8(field.data()));
        result.append(row);
    }
    return result;
}

}  // namespace melvarin
