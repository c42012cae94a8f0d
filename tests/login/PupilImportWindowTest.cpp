/*
 * Tests both import paths of PupilImportWindow: a fixed-layout outside list file (tlab.mdb) and
 * the school administration's database, either a real maaref.mdb file or an injected
 * SchoolAdminDatabase. Each import first stages every pupil as a 1072-byte record in msand.mdb. It
 * then copies each staged record into the class file named by its grade and class, such as
 * sf52.mdb for 5/2. ImportFixture writes the outside list, opens the data files and shows the
 * window. A test then triggers an import and compares file bytes with records built by the
 * helpers, and the fake's messages with the expected texts. InjectedFault makes reads or syncs
 * fail so the tests can check what a stopped transfer reports and leaves behind.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QtEndian>

#include "data/Cp1256.h"
#include "data/DataFiles.h"
#include "login/PupilImportWindow.h"
#include "login/SchoolAdminDatabase.h"
#include "login/StudentTable.h"
#include "support/FaultInjection.h"
#include "support/TestData.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {
// Every import that succeeds in these tests ends with this message; the failing imports expect
// other messages in its place.
const QString kFetched = QStringLiteral("تم جلب الاسماء");

// Grade and cls are written as little-endian 16-bit values, so they must fit in a qint16.
struct Outside {
    QString name;
    int grade, cls;
};

// One 502-byte record of the outside list as the other system lays it out; the fields the
// import does not read hold filler, so a copy of them would show.
QByteArray outsideRecord(const Outside& o) {
    // Layout: name in bytes 4–43, grade in 44–45, class in 46–47; bytes 0–3 and 48–501 keep the
    // filler.
    QByteArray r(502, '\x55');
    QByteArray name = encodeCp1256(o.name);
    // The test names encode to fewer than 40 bytes, so the blanks fill the rest of the name field.
    name.append(QByteArray(40 - name.size(), ' '));
    r.replace(4, 40, name);
    qToLittleEndian<qint16>(qint16(o.grade), r.data() + 44);
    qToLittleEndian<qint16>(qint16(o.cls), r.data() + 46);
    return r;
}

// Record n starts at byte (n-1)*502; an empty list gives an empty file, which
// AnEmptyOutsideListImportsNothingAndStillReports relies on.
QByteArray outsideList(const QList<Outside>& pupils) {
    QByteArray bytes;
    for (const Outside& o : pupils) bytes += outsideRecord(o);
    return bytes;
}

// Text i of a pupil record, blank-padded to its 40 bytes.
void putText(QByteArray& record, int i, const QByteArray& text) {
    // Text i starts at byte 4+40*i: text 0 at 4, text 5 (grade) at 204, text 7 (password) at 284.
    record.replace(4 + 40 * i, 40, text + QByteArray(40 - text.size(), ' '));
}

// The class (and staging) record an imported pupil becomes, laid out by offset: its staging
// number, the outside name whole, grade and class texts, the default password; zero bytes
// everywhere else.
QByteArray importedRecord(int stagingNumber, const Outside& o) {
    QByteArray r(1072, '\0');
    qToLittleEndian<qint32>(stagingNumber, r.data());
    // The name is copied byte for byte, blank padding included, while text 4 stays zero for
    // outside-list pupils, unlike adminRecord.
    r.replace(4, 40, outsideRecord(o).mid(4, 40));
    putText(r, 5, QByteArray::number(o.grade));
    putText(r, 6, QByteArray::number(o.cls));
    putText(r, 7, "3857");
    return r;
}

// The record made from a row of the school administration's pupil table: the row number, then
// name parts 0 to 3, the outside id, grade and class as `texts` gives them, the default
// password; zero bytes everywhere else.
QByteArray adminRecord(int row, const QStringList& texts) {
    QByteArray r(1072, '\0');
    qToLittleEndian<qint32>(row, r.data());
    // texts.value(i) yields an empty string past the list's end, so missing fields become 40
    // blanks rather than zero bytes.
    for (int i = 0; i < 7; ++i) putText(r, i, encodeCp1256(texts.value(i)));
    putText(r, 7, "3857");
    return r;
}

// Records are numbered from 1: n = 3 gives bytes 2144 to 3215.
QByteArray recordOf(const QByteArray& file, int n) {
    return file.mid((n - 1) * 1072, 1072);
}

// How many class files hold a pupil.
int classesWithPupils(DataFiles& data) {
    // Counts files, not pupils, over the 36 classes of grades 1–6 and classes 1–6.
    int n = 0;
    for (int g = 1; g <= 6; ++g)
        for (int c = 1; c <= 6; ++c) n += data.recordCount(FileNo::classFile(g, c)) > 0;
    return n;
}

// Every file of the data folder with its bytes.
QMap<QString, QByteArray> folderBytes(const TestEnvironment& env) {
    // Keyed by file name, so comparing two snapshots catches files that were added or removed as
    // well as changed.
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(env.dir.path()).entryList(QDir::Files))
        files.insert(name, env.fileBytes(name));
    return files;
}

struct ImportFixture {
    // The outside list is in place before the data files are opened, as at start-up.
    explicit ImportFixture(const QList<Outside>& pupils) : env(false) {
        env.writeFileBytes("tlab.mdb", outsideList(pupils));
        // An empty optional means the files opened; EXPECT rather than ASSERT lets the fixture go
        // on either way.
        EXPECT_FALSE(env.data->openDataFiles().has_value());
        window = std::make_unique<PupilImportWindow>();
        window->show();
    }
    // A zero argument leaves that combo as it is, so a test can choose the grade and the class in
    // separate steps.
    void list(int grade, int cls) {
        if (grade) chooseEntry(window->findChild<QComboBox*>("c"), grade - 1);
        if (cls) chooseEntry(window->findChild<QComboBox*>("c1"), cls - 1);
    }
    QStringList listed() {
        QStringList names;
        auto* lu = window->findChild<QListWidget*>("lu");
        // Names come back in the order the list widget shows them.
        for (int i = 0; i < lu->count(); ++i) names.append(lu->item(i)->text());
        return names;
    }

    TestEnvironment env;
    std::unique_ptr<PupilImportWindow> window;
};

// Three pupils belong to 5/2 and one to 4/1; grade 7 and class 0 match no class file, yet all six
// are still staged.
const QList<Outside> kSmallList = {
    {"احمد سعد", 5, 2}, {"فهد علي", 5, 2}, {"خالد", 4, 1},
    {"ريم", 5, 2},      {"سابع", 7, 1},    {"صفر", 5, 0},
};

// Stands in for the database query: every call to rows returns the same rows and records the limit
// it was asked for.
class RowsDatabase : public SchoolAdminDatabase {
public:
    explicit RowsDatabase(QList<QStringList> rows)
        : SchoolAdminDatabase(QString()), rows_(std::move(rows)) {}
    std::optional<QList<QStringList>> rows(int limit) override {
        limits.append(limit);
        return rows_;
    }
    QList<int> limits;

private:
    QList<QStringList> rows_;
};
}  // namespace

TEST(PupilImport, FirstImportPlacesEveryPupilInTheClassOfItsGradeAndClass) {
    ImportFixture f(kSmallList);
    f.window->findChild<QPushButton*>("Cand6")->click();
    EXPECT_EQ(f.env.fake.messages, QStringList({kFetched}));

    const QByteArray staging = f.env.fileBytes("msand.mdb");
    ASSERT_EQ(staging.size(), 6 * 1072);
    // Staging follows outside-list order, so pupil i is staging record i+1.
    for (int i = 0; i < kSmallList.size(); ++i)
        EXPECT_EQ(recordOf(staging, i + 1), importedRecord(i + 1, kSmallList[i]))
            << "staging " << i + 1;
    EXPECT_EQ(f.env.data->stagingCount(), 6);

    const QByteArray class52 = f.env.fileBytes("sf52.mdb");
    ASSERT_EQ(class52.size(), 3 * 1072);
    EXPECT_EQ(recordOf(class52, 1), importedRecord(1, kSmallList[0]));
    EXPECT_EQ(recordOf(class52, 2), importedRecord(2, kSmallList[1]));
    // Class records keep their staging numbers: the third pupil of 5/2 carries staging number 4,
    // because staging record 3 went to 4/1.
    EXPECT_EQ(recordOf(class52, 3), importedRecord(4, kSmallList[3]));
    EXPECT_EQ(f.env.fileBytes("sf41.mdb"), importedRecord(3, kSmallList[2]));
    // Grade 7 and class 0 are nobody's class.
    EXPECT_EQ(classesWithPupils(*f.env.data), 2);

    f.list(5, 2);
    EXPECT_EQ(f.listed(), QStringList({"احمد سعد", "فهد علي", "ريم"}));
}

TEST(PupilImport, AListOrStagingFileThatCannotBeReadPlacesNobody) {
    struct Row {
        const char* name;
        const char* file;
    };
    const Row rows[] = {{"outside list", "tlab.mdb"}, {"staging file", "msand.mdb"}};
    for (const Row& row : rows) {
        ImportFixture f(kSmallList);
        {
            // The fault lives only inside this block, so it covers the click and nothing after it.
            InjectedFault fault(QLatin1String(row.file), "read");
            f.window->findChild<QPushButton*>("Cand6")->click();
        }
        EXPECT_EQ(f.env.fake.messages,
                  QStringList({QStringLiteral("تعذر القراءة من الملف \"%1\"، وتوقف النقل ولم "
                                              "يتغير اي ملف من ملفات الفصول")
                                   .arg(QLatin1String(row.file))}))
            << row.name;
        // Both class files are empty, so the failing read stopped the import before any pupil was
        // placed.
        EXPECT_TRUE(f.env.fileBytes("sf52.mdb").isEmpty()) << row.name;
        EXPECT_TRUE(f.env.fileBytes("sf41.mdb").isEmpty()) << row.name;
    }
}

TEST(PupilImport, AnImportStoppedMidwaySaysWhatItHadPlaced) {
    ImportFixture f(kSmallList);
    // The old pupil fills record 1 of 5/2 before the import, to show that imported pupils
    // overwrite class records from record 1 on.
    f.env.addPupils(5, 2, {TestEnvironment::pupil({"قديم"}, "1")});
    const QByteArray old52 = f.env.fileBytes("sf52.mdb");
    {
        // The staging records of the first three pupils are read, the fourth's is not.
        InjectedFault fault("msand.mdb", "read", 3);
        f.window->importOutsidePupils();
    }
    EXPECT_EQ(f.env.fake.messages,
              QStringList({"تعذر القراءة من الملف \"msand.mdb\"، وتوقف النقل بعد نقل 3 من "
                           "الطلاب الى ملفات الفصول"}));
    // Those three are in their classes: two replaced the old pupil of 5/2 and followed it.
    const QByteArray class52 = f.env.fileBytes("sf52.mdb");
    // The old record was replaced by the first pupil and the second was appended; kSmallList[3],
    // the fourth staged, was never read and so never placed.
    ASSERT_EQ(class52.size(), 2 * 1072);
    EXPECT_NE(recordOf(class52, 1), recordOf(old52, 1));
    EXPECT_EQ(recordOf(class52, 1), importedRecord(1, kSmallList[0]));
    EXPECT_EQ(recordOf(class52, 2), importedRecord(2, kSmallList[1]));
    EXPECT_EQ(f.env.fileBytes("sf41.mdb"), importedRecord(3, kSmallList[2]));

    // A class file whose write fails: the pupils placed before it are said, and the record
    // that failed holds what it held.
    f.env.fake.messages.clear();
    // Filling sf41 with 'q' bytes shows that the record whose sync failed keeps its earlier bytes.
    const QByteArray other41(1072, 'q');
    f.env.writeFileBytes("sf41.mdb", other41);
    {
        InjectedFault fault("sf41.mdb", "sync", 0, "eio", 1);
        f.window->importOutsidePupils();
    }
    // The count is 2 because the two 5/2 pupils come before the 4/1 pupil in staging order.
    EXPECT_EQ(f.env.fake.messages,
              QStringList({"تعذر الحفظ في الملف \"sf41.mdb\"، وتوقف النقل بعد نقل 2 من الطلاب "
                           "الى ملفات الفصول"}));
    EXPECT_EQ(f.env.fileBytes("sf41.mdb"), other41);
}

TEST(PupilImport, KeepsClassRecordsPastTheLastOnePlaced) {
    ImportFixture f({{"جديد", 3, 3}});
    f.env.addPupils(3, 3,
                    {TestEnvironment::pupil({"قديم"}, "1"), TestEnvironment::pupil({"ثان"}, "2")});
    const QByteArray before = f.env.fileBytes("sf33.mdb");
    f.window->importOutsidePupils();
    const QByteArray after = f.env.fileBytes("sf33.mdb");
    // The single new pupil overwrites record 1 while record 2 keeps its old bytes, so the file
    // keeps its length.
    EXPECT_EQ(recordOf(after, 1), importedRecord(1, {"جديد", 3, 3}));
    EXPECT_EQ(recordOf(after, 2), recordOf(before, 2));
}

TEST(PupilImport, ASecondSmallerImportDistributesOnlyItsOwnPupils) {
    ImportFixture f({{"a", 5, 2}, {"b", 5, 2}, {"c", 5, 2}, {"d", 5, 2}});
    f.window->importOutsidePupils();
    const QByteArray class52 = f.env.fileBytes("sf52.mdb");
    f.env.writeFileBytes("tlab.mdb", outsideList({{"e", 5, 1}, {"f", 5, 1}}));
    f.window->importOutsidePupils();

    EXPECT_EQ(f.env.fake.messages, QStringList({kFetched, kFetched}));
    // The staging count follows the latest list even though the file still holds four records.
    EXPECT_EQ(f.env.data->stagingCount(), 2);
    // The earlier import's staging records 3 and 4 stay in the file but are not placed again.
    EXPECT_EQ(f.env.fileBytes("msand.mdb").size(), 4 * 1072);
    // The new pupils belong to 5/1, so 5/2 keeps the four pupils of the first import unchanged.
    EXPECT_EQ(f.env.fileBytes("sf52.mdb"), class52);
    f.list(5, 1);
    EXPECT_EQ(f.listed(), QStringList({"e", "f"}));
}

TEST(PupilImport, PlacesNoPupilPastRecord51OfAClassAndSaysHowManyItLeftOut) {
    QList<Outside> many;
    // Pupil "other" goes in at index 30, so 6/6 receives pupils "1" to "54" in order, and the
    // 51-record limit drops "52" to "54".
    for (int i = 1; i <= 54; ++i) many.append({QString::number(i), 6, 6});
    many.insert(30, {"other", 6, 5});
    ImportFixture f(many);
    f.window->importOutsidePupils();
    // The message about pupils left out comes before the closing message.
    EXPECT_EQ(f.env.fake.messages,
              QStringList({"لم ينقل 3 من الطلاب لان الفصل لا يتسع لاكثر من 51 طالبا", kFetched}));
    // Class files are numbered by their grade and class digits here, so 66 is 6/6 and 65 is 6/5.
    EXPECT_EQ(f.env.data->recordCount(66), 51);
    EXPECT_EQ(f.env.data->readPupil(66, 51)->text(0).trimmed(), "51");
    EXPECT_EQ(f.env.data->recordCount(65), 1);
}

TEST(PupilImport, AnEmptyOutsideListImportsNothingAndStillReports) {
    ImportFixture f({});
    f.window->importOutsidePupils();
    EXPECT_EQ(f.env.fake.messages, QStringList({kFetched}));
    // With no pupils the staging file stays empty, yet the closing message is still shown.
    EXPECT_EQ(f.env.fileBytes("msand.mdb").size(), 0);
}

TEST(PupilImport, ListsOnlyOnceGradeAndClassAreChosen) {
    ImportFixture f({});
    f.env.addPupils(3, 4, {TestEnvironment::pupil({"سعد", "", "علي"}, "1")});
    // With only the grade chosen nothing is listed; once the class is chosen too, the blank middle
    // name part is skipped when the parts are joined.
    f.list(3, 0);
    EXPECT_TRUE(f.listed().isEmpty());
    f.list(0, 4);
    EXPECT_EQ(f.listed(), QStringList({"سعد علي"}));
    // Class 3/5 holds no pupil, so choosing it clears the list.
    f.list(3, 5);
    EXPECT_TRUE(f.listed().isEmpty());
}

TEST(PupilImport, LoadTakesTodayAndTheTeachersName) {
    // No fixture here: the window is built straight on a data folder to check what its constructor
    // loads.
    TestEnvironment env;
    env.writeFileBytes("ktp.mdb", "\"Nadia\",3\r\n");
    env.fake.todayDate = QDate(2017, 1, 1);
    PupilImportWindow window;
    EXPECT_EQ(env.data->todayText(), QStringLiteral("1438/04/02    "));
    EXPECT_EQ(env.data->teacherName(), QStringLiteral("Nadia"));
    EXPECT_EQ(window.windowTitle(), "Form2");
    // The grade combo offers six entries and the class combo starts with nothing chosen.
    EXPECT_EQ(window.findChild<QComboBox*>("c")->count(), 6);
    EXPECT_EQ(window.findChild<QComboBox*>("c1")->currentIndex(), -1);
}

TEST(ImportFromAccess, ReportsThatTheOutsideDatabaseCannotBeReadAndChangesNoFile) {
    for (const UnreadableDatabase& c : unreadableDatabases()) {
        // An earlier import left pupils in the staging and class files.
        ImportFixture f({{"احمد", 5, 2}, {"خالد", 4, 1}});
        f.window->importOutsidePupils();
        f.env.fake.messages.clear();
        // A case with no file leaves maaref.mdb absent.
        if (c.file) f.env.writeFileBytes("maaref.mdb", *c.file);
        // Child "d" is the database object the window reads from; its name and record source are
        // checked before the import.
        auto* d = f.window->findChild<SchoolAdminDatabase*>("d");
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->databaseName(), "maaref.mdb");
        EXPECT_EQ(d->recordSource(), "st_student");
        const QMap<QString, QByteArray> before = folderBytes(f.env);

        f.window->importFromAccess();
        EXPECT_EQ(f.env.fake.messages, QStringList({"تعذر قراءة قاعدة البيانات maaref.mdb"}))
            << c.name;
        EXPECT_EQ(folderBytes(f.env), before) << c.name;
        EXPECT_EQ(f.env.data->stagingCount(), 2) << c.name;
    }
}

TEST(ImportFromAccess, StagesTheAdministrationsPupilTableAndDistributesIt) {
    ImportFixture f({});
    const QString longName = QStringLiteral("عبدالله بن عبدالرحمن بن سعد");
    // These rows cover trimming, a long name part, a null name part, grades 7 and 0, class 7 and a
    // null id.
    const QByteArray database = jet4Database(studentTable({
        studentRow(
            1001,
            {QStringLiteral("  سعد "), QStringLiteral("محمد"), longName, QStringLiteral("العتيبي")},
            5, QStringLiteral(" 2 ")),
        studentRow(1002,
                   {QStringLiteral("فهد"), QVariant(), QStringLiteral("علي"),
                    QStringLiteral("  القحطاني  ")},
                   5, QStringLiteral("2")),
        studentRow(1003, {QStringLiteral("ريم"), QStringLiteral("سعد")}, 7, QStringLiteral("1")),
        studentRow(1004, {QStringLiteral("نورة")}, 0, QStringLiteral("3")),
        studentRow(1005, {QStringLiteral("خالد"), QStringLiteral("ناصر")}, 4, QStringLiteral("1 ")),
        studentRow(QVariant(), {QStringLiteral("سارة")}, 5, QStringLiteral("7")),
    }));
    f.env.writeFileBytes("maaref.mdb", database);

    f.window->importFromAccess();
    EXPECT_EQ(f.env.fake.messages, QStringList({kFetched}));

    // Every row is staged under its row number, stripped, cut to 20 characters, nulls blank.
    const QList<QByteArray> staged = {
        adminRecord(1, {"سعد", "محمد", "عبدالله بن عبدالرحمن", "العتيبي", "1001", "5", "2"}),
        adminRecord(2, {"فهد", "", "علي", "القحطاني", "1002", "5", "2"}),
        adminRecord(3, {"ريم", "سعد", "", "", "1003", "7", "1"}),
        adminRecord(4, {"نورة", "", "", "", "1004", "0", "3"}),
        adminRecord(5, {"خالد", "ناصر", "", "", "1005", "4", "1"}),
        adminRecord(6, {"سارة", "", "", "", "", "5", "7"}),
    };
    const QByteArray staging = f.env.fileBytes("msand.mdb");
    ASSERT_EQ(staging.size(), 6 * 1072);
    for (int i = 0; i < staged.size(); ++i)
        EXPECT_EQ(recordOf(staging, i + 1), staged[i]) << "staging " << i + 1;
    EXPECT_EQ(f.env.data->stagingCount(), 6);

    // Grade 7, grade 0 and class 7 are nobody's class.
    EXPECT_EQ(f.env.fileBytes("sf52.mdb"), staged[0] + staged[1]);
    EXPECT_EQ(f.env.fileBytes("sf41.mdb"), staged[4]);
    EXPECT_EQ(classesWithPupils(*f.env.data), 2);

    // The outside system's file is only read.
    EXPECT_EQ(f.env.fileBytes("maaref.mdb"), database);

    f.list(5, 2);
    EXPECT_EQ(f.listed(),
              QStringList({"سعد محمد عبدالله بن عبدالرحمن العتيبي", "فهد علي القحطاني"}));
}

TEST(ImportFromAccess, StagesTheTablesRowsAndDistributesThem) {
    ImportFixture f({});
    // From the expected record: field 0 is the id, fields 3 to 6 the name parts, field 12 the
    // grade and field 14 the class; the others are ignored.
    QStringList first(15);
    first[0] = "  1001 ";
    first[3] = " سعد";
    first[4] = "";
    first[5] = QString(25, QChar(0x0628));
    first[6] = "علي";
    first[12] = "5";
    first[14] = " 2 ";
    // This row has only 13 fields, so its class is blank: it is staged as record 2 but placed in
    // no class.
    const QStringList second = {"1002", "", "", "فهد", "", "", "",
                                "",     "", "", "",    "", "4"};  // no class field
    // setDatabase takes the raw pointer; the test keeps it only to read the limits afterwards.
    auto* db = new RowsDatabase({first, second});
    f.window->setDatabase(db);
    f.window->importFromAccess();

    // The rows are asked for once, with a limit of 1000.
    EXPECT_EQ(db->limits, QList<int>({1000}));
    EXPECT_EQ(f.env.fake.messages, QStringList({kFetched}));
    const PupilRecord staged = f.env.data->readPupil(FileNo::Staging, 1).value();
    EXPECT_EQ(staged.recNumber(), 1);
    EXPECT_EQ(staged.text(0), QStringLiteral("سعد").leftJustified(40));
    EXPECT_EQ(staged.text(1), QString(40, ' '));
    // The 25 characters are cut to 20 and padded with blanks to 40.
    EXPECT_EQ(staged.text(2), QString(20, QChar(0x0628)) + QString(20, ' '));
    EXPECT_EQ(staged.text(4), QStringLiteral("1001").leftJustified(40));
    EXPECT_EQ(staged.text(6), QStringLiteral("2").leftJustified(40));
    EXPECT_EQ(staged.password().trimmed(), "3857");
    EXPECT_EQ(f.env.data->readPupil(52, 1), staged);
    EXPECT_EQ(f.env.data->readPupil(FileNo::Staging, 2)->recNumber(), 2);
    EXPECT_EQ(f.env.data->recordCount(52), 1);
    EXPECT_EQ(f.env.data->recordCount(FileNo::Staging), 2);
}
