#include "support/Jet4Writer.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <algorithm>
#include <array>

namespace melvarin::testing {

namespace {

// Every page is 4096 bytes; integers are little-endian. The pages this writer lays out:
constexpr int kPageSize = 4096;
enum Page : int {
    kDefinitionPage = 0,  // database definition
    kMapPage = 1,         // data page whose rows are the tables' page maps
    kCatalogTdef = 2,     // the catalog's table definition: readers always start here
    kCatalogData = 3,     // the catalog's rows
    kTableTdef = 4,       // the user table's definition
    kTableData = 5,       // the user table's rows
};
// Rows of the map page: the pages each table uses, and its pages with free space (none).
enum MapRow : int { kCatalogUsed, kCatalogFree, kTableUsed, kTableFree };

// A page row is addressed as (page << 8) | row.
constexpr quint32 rowPointer(int page, int row) {
    return quint32(page) << 8 | quint32(row);
}

void put16(QByteArray& b, int offset, int value) {
    qToLittleEndian<quint16>(quint16(value), b.data() + offset);
}
void put32(QByteArray& b, int offset, qint64 value) {
    qToLittleEndian<quint32>(quint32(value), b.data() + offset);
}
QByteArray le16(int value) {
    QByteArray b(2, '\0');
    put16(b, 0, value);
    return b;
}

QByteArray ucs2(const QString& s) {
    QByteArray b;
    for (QChar c : s) b += le16(c.unicode());
    return b;
}

// Text is UCS-2LE, or "compressed" (FF FE, then one byte per character) when every character
// is U+0001 to U+00FF, as the database engine itself stores such text.
QByteArray textValue(const QString& s) {
    const bool oneByte = std::all_of(
        s.begin(), s.end(), [](QChar c) { return c.unicode() >= 1 && c.unicode() <= 0xFF; });
    return oneByte ? QByteArray("\xFF\xFE") + s.toLatin1() : ucs2(s);
}

// An OLE value small enough is kept in the row itself: its length with the "inline" bit
// 0x80000000, eight bytes that would otherwise point to the pages holding it, then the bytes.
QByteArray oleValue(const QByteArray& bytes) {
    QByteArray header(12, '\0');
    put32(header, 0, 0x80000000 | bytes.size());
    return header + bytes;
}

int fixedSize(JetType type) {
    return type == JetType::Integer ? 2 : type == JetType::Long ? 4 : 0;
}

// RC4, with which the definition page's header region is stored.
QByteArray rc4(QByteArray data, const QByteArray& key) {
    std::array<quint8, 256> s;
    for (int i = 0; i < 256; ++i) s[i] = quint8(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + quint8(key[i % key.size()])) & 0xFF;
        std::swap(s[i], s[j]);
    }
    for (int n = 0, i = 0, j = 0; n < data.size(); ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        data[n] = char(quint8(data[n]) ^ s[(s[i] + s[j]) & 0xFF]);
    }
    return data;
}

QByteArray definitionPage() {
    QByteArray page(kPageSize, '\0');
    put32(page, 0x00, 0x100);
    page.replace(0x04, 16, QByteArray("Standard Jet DB", 16));
    page[0x14] = 1;  // JET 4
    // Header region 0x18..0x97. Its database key (0x3E) stays 0, so no other page is
    // encrypted; the sort order at 0x6E is "general".
    QByteArray header(128, '\0');
    put16(header, 0x6E - 0x18, 0x409);
    page.replace(0x18, header.size(), rc4(header, QByteArray("\xC7\xDA\x39\x6B", 4)));
    return page;
}

// Rows are packed from the page's end downwards; row i ends where row i - 1 begins.
QByteArray dataPage(int ownerTdef, const QList<QByteArray>& rows) {
    QByteArray page(kPageSize, '\0');
    page[0] = 0x01;
    page[1] = 0x01;
    put32(page, 0x04, ownerTdef);
    put16(page, 0x0C, int(rows.size()));
    int start = kPageSize;
    int used = 0x0E + 2 * int(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        start -= int(rows[i].size());
        used += int(rows[i].size());
        page.replace(start, rows[i].size(), rows[i]);
        put16(page, 0x0E + 2 * i, start);
    }
    EXPECT_LE(used, kPageSize) << "the rows do not fit one data page";
    put16(page, 0x02, kPageSize - used);
    return page;
}

// A page map of type 0: the map type, a first page of 0, then one bit per page.
QByteArray pageMap(std::initializer_list<int> pages) {
    QByteArray map(1 + 4 + 64, '\0');
    for (int p : pages) map[5 + p / 8] = char(map[5 + p / 8] | (1 << (p % 8)));
    return map;
}

// A row: column count; the fixed columns' bytes in column order (a null one still takes its
// bytes); the variable columns' data; the offset of the end of that data; one offset per
// variable column in reverse column order; the variable column count; the null mask, one bit
// per column, 1 for a value. A null variable column starts where the next one does.
QByteArray rowBytes(const QList<JetColumn>& columns, const QVariantList& cells) {
    QByteArray fixed, variable, nullMask((columns.size() + 7) / 8, '\0');
    int fixedLength = 0;
    for (const JetColumn& c : columns) fixedLength += fixedSize(c.type);
    QList<int> starts;
    for (int i = 0; i < columns.size(); ++i) {
        const QVariant cell = cells.value(i);
        if (cell.isValid()) nullMask[i / 8] = char(nullMask[i / 8] | (1 << (i % 8)));
        if (const int size = fixedSize(columns[i].type)) {
            QByteArray bytes(size, '\0');
            if (cell.isValid()) {
                if (size == 2)
                    put16(bytes, 0, cell.toInt());
                else
                    put32(bytes, 0, cell.toLongLong());
            }
            fixed += bytes;
        } else {
            starts.append(2 + fixedLength + int(variable.size()));
            if (cell.isValid())
                variable += columns[i].type == JetType::Text ? textValue(cell.toString())
                                                             : oleValue(cell.toByteArray());
        }
    }
    EXPECT_FALSE(starts.isEmpty()) << "the writer lays out tables with a variable column only";
    QByteArray row = le16(int(columns.size())) + fixed + variable;
    row += le16(2 + fixedLength + int(variable.size()));
    for (auto s = starts.crbegin(); s != starts.crend(); ++s) row += le16(*s);
    return row + le16(int(starts.size())) + nullMask;
}

// A table definition page, with no indexes.
QByteArray tdefPage(quint8 tableType, const QList<JetColumn>& columns, int rowCount,
                    quint32 usedMap, quint32 freeMap) {
    int varCount = 0;
    for (const JetColumn& c : columns) varCount += fixedSize(c.type) == 0;
    QByteArray def(0x3F, '\0');
    def[0] = 0x02;
    def[1] = 0x01;
    put32(def, 0x10, rowCount);
    def[0x28] = char(tableType);
    put16(def, 0x29, int(columns.size()));  // highest column number in use
    put16(def, 0x2B, varCount);
    put16(def, 0x2D, int(columns.size()));
    put32(def, 0x37, usedMap);
    put32(def, 0x3B, freeMap);
    // One 25-byte entry per column.
    int fixedOffset = 0, varSlot = 0;
    for (int i = 0; i < columns.size(); ++i) {
        QByteArray entry(25, '\0');
        const int size = fixedSize(columns[i].type);
        const bool text = columns[i].type == JetType::Text;
        entry[0] = char(columns[i].type);
        put16(entry, 5, i);                     // column number
        put16(entry, 7, size ? 0 : varSlot++);  // slot among the variable columns
        put16(entry, 9, i);                     // column index within a row
        entry[15] = size ? 0x03 : 0x02;         // fixed and nullable, or variable
        if (text) {
            put16(entry, 11, 0x409);  // sort order of a text
            entry[16] = 0x01;         // text may be stored compressed
        }
        put16(entry, 21, fixedOffset);
        put16(entry, 23, text ? 510 : size);  // a text of up to 255 characters
        fixedOffset += size;
        def += entry;
    }
    for (const JetColumn& c : columns) def += le16(int(ucs2(c.name).size())) + ucs2(c.name);
    def += QByteArray("\xFF\xFF", 2);
    put32(def, 0x08, def.size() - 8);
    EXPECT_LE(def.size() + 8, kPageSize) << "the table definition does not fit one page";
    put16(def, 0x02, kPageSize - int(def.size()) - 8);
    return def + QByteArray(kPageSize - def.size(), '\0');
}

}  // namespace

QByteArray jet4Database(const JetTable& table) {
    // The catalog lists every table: itself (a hidden system table) and the user table, whose
    // id is the page of its definition.
    const QList<JetColumn> catalog = {{"Id", JetType::Long},    {"ParentId", JetType::Long},
                                      {"Name", JetType::Text},  {"Type", JetType::Integer},
                                      {"Flags", JetType::Long}, {"LvProp", JetType::Ole}};
    constexpr int kTableObject = 1;
    constexpr qint64 kSystemObject = 0x80000000;
    const QList<QByteArray> catalogRows = {
        rowBytes(catalog, {kCatalogTdef, 0, "MSysObjects", kTableObject, kSystemObject, {}}),
        rowBytes(catalog, {kTableTdef, 0, table.name, kTableObject, 0, {}}),
    };
    QList<QByteArray> tableRows;
    for (const QVariantList& cells : table.rows) tableRows.append(rowBytes(table.columns, cells));

    QByteArray file = definitionPage();
    file += dataPage(0, {pageMap({kCatalogData}), pageMap({}), pageMap({kTableData}), pageMap({})});
    file += tdefPage(0x53, catalog, int(catalogRows.size()), rowPointer(kMapPage, kCatalogUsed),
                     rowPointer(kMapPage, kCatalogFree));
    file += dataPage(kCatalogTdef, catalogRows);
    file += tdefPage(0x4E, table.columns, int(table.rows.size()), rowPointer(kMapPage, kTableUsed),
                     rowPointer(kMapPage, kTableFree));
    file += dataPage(kTableTdef, tableRows);
    return file;
}

}  // namespace melvarin::testing
