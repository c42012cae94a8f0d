#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "login/SchoolAdminDatabase.h"
#include "login/StudentTable.h"
#include "support/TestData.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

const QList<QVariantList> kRows = {
    studentRow(1001, {QStringLiteral("  سعد "), QStringLiteral("محمد")}, 5, QStringLiteral(" 2 ")),
    studentRow(QVariant(), {QStringLiteral("فهد"), QVariant(), QStringLiteral("علي")}, 4,
               QStringLiteral("1")),
    studentRow(70000, {QStringLiteral("Reem")}, -3, QVariant()),
};

struct DatabaseFolder {
    void write(const QByteArray& bytes) const {
        QFile f(dir.filePath("maaref.mdb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString file() const { return dir.filePath("maaref.mdb"); }
    QTemporaryDir dir;
    SchoolAdminDatabase database{dir.path()};
};

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(10000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A cell as a CSV export writes it: a number bare, a text or the bytes of an object quoted, a
// null empty.
QString csvCell(const QVariant& cell) {
    if (!cell.isValid()) return {};
    if (cell.typeId() == QMetaType::QString) return '"' + cell.toString() + '"';
    if (cell.typeId() == QMetaType::QByteArray)
        return '"' + QString::fromLatin1(cell.toByteArray()) + '"';
    return cell.toString();
}

}  // namespace

// The fixture must be a database in its own right, as the Access tools of the same package
// read it, before it can stand for the school administration's file.
TEST(SchoolAdminFixture, ReadsBackCellForCellWithTheCommandLineTools) {
    DatabaseFolder f;
    const JetTable table = studentTable(kRows);
    f.write(jet4Database(table));

    EXPECT_EQ(run("mdb-ver", {f.file()}), "JET4\n");
    // The catalog lists itself as a hidden system table.
    EXPECT_EQ(run("mdb-tables", {"-1", f.file()}), "st_student\n");
    QStringList expected;
    QStringList header;
    for (const JetColumn& c : table.columns) header.append(c.name);
    expected.append(header.join(','));
    for (const QVariantList& row : kRows) {
        QStringList cells;
        for (const QVariant& cell : row) cells.append(csvCell(cell));
        expected.append(cells.join(','));
    }
    EXPECT_EQ(run("mdb-export", {f.file(), "st_student"}).split('\n', Qt::SkipEmptyParts),
              expected);
}

TEST(SchoolAdminDatabase, GivesEveryFieldByPositionAsStoredText) {
    DatabaseFolder f;
    f.write(jet4Database(studentTable(kRows)));
    const auto rows = f.database.rows(1000);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 3);
    for (const QStringList& row : *rows) EXPECT_EQ(row.size(), 17);

    // Blanks around a text are kept (the import strips them); a null reads as an empty text,
    // and so does a picture, which is no text.
    struct Case {
        int row, field;
        QString text;
    };
    const Case cases[] = {
        {0, 0, "1001"},  {0, 3, "  سعد "}, {0, 4, "محمد"}, {0, 5, ""},   {0, 7, "1428/05/01"},
        {0, 8, "سعودي"}, {0, 12, "5"},     {0, 14, " 2 "}, {0, 15, ""},  {1, 0, ""},
        {1, 3, "فهد"},   {1, 4, ""},       {1, 5, "علي"},  {1, 12, "4"}, {2, 0, "70000"},
        {2, 2, "17"},    {2, 3, "Reem"},   {2, 12, "-3"},  {2, 14, ""},  {0, 16, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows->at(c.row).at(c.field), c.text) << "row " << c.row << " field " << c.field;
}

TEST(SchoolAdminDatabase, GivesAtMostTheLimitOfRowsInStoredOrder) {
    const struct {
        QList<QVariantList> table;
        int limit;
        QStringList ids;
    } cases[] = {
        {kRows, 1000, {"1001", "", "70000"}},
        {kRows, 2, {"1001", ""}},
        {{}, 1000, {}},
    };
    for (const auto& c : cases) {
        DatabaseFolder f;
        f.write(jet4Database(studentTable(c.table)));
        const auto rows = f.database.rows(c.limit);
        ASSERT_TRUE(rows.has_value());
        QStringList ids;
        for (const QStringList& row : *rows) ids.append(row.value(0));
        EXPECT_EQ(ids, c.ids) << "limit " << c.limit;
    }
}

TEST(SchoolAdminDatabase, CannotReadAFileThatHoldsNoPupilTable) {
    for (const UnreadableDatabase& c : unreadableDatabases()) {
        DatabaseFolder f;
        if (c.file) f.write(*c.file);
        EXPECT_FALSE(f.database.rows(1000).has_value()) << c.name;
        EXPECT_EQ(QFileInfo::exists(f.file()), c.file.has_value()) << c.name;
    }
}
