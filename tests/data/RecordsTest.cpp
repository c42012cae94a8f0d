/*
 * Pins the byte layouts of the pupil, skill, old pupil and outside pupil records, and the rules
 * for turning typed text into their Windows-1256 fields. Each test builds a record through its
 * setters and checks raw bytes at fixed offsets, so any shifted offset or field width fails here.
 * The text tests cover Arabic-Indic digits becoming Latin digits, unstorable characters written as
 * '?', the refusal of typed text and passwords the code page cannot hold, and full-name joining.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "data/Cp1256.h"
#include "data/PasswordText.h"
#include "data/Records.h"
#include "support/Fixtures.h"

using namespace melvarin;
using melvarin::testing::i16At;

// Stats take two bytes per slot from 404, with 41 slots per kind: Right of skill 2 is at 408,
// Wrong at 404+2*43=490, and Seconds of skill 39 at 404+2*121=646. Answer days, months and years
// start at 650, 732 and 814, 82 bytes apart.
TEST(PupilRecordLayout, FieldsLieAtTheirOffsets) {
    PupilRecord r;
    r.setRecNumber(0x01020304);
    r.setText(0, QStringLiteral("احمد"));
    r.setText(7, QStringLiteral("3857"));
    r.setStat(2, Stat::Right, 3);
    r.setStat(2, Stat::Wrong, 5);
    r.setStat(39, Stat::Seconds, 77);
    r.setCurrentSkill(12);
    r.setAnswerDate(1, 14, 3, 1438);
    const QByteArray b = r.bytes();
    ASSERT_EQ(b.size(), 1072);
    // The record number is little-endian: 0x01020304 is stored as 04 03 02 01.
    EXPECT_EQ(b.mid(0, 4), QByteArray("\x04\x03\x02\x01", 4));
    // "احمد" in Windows-1256, then spaces to 40.
    EXPECT_EQ(b.mid(4, 4), QByteArray("\xC7\xCD\xE3\xCF"));
    EXPECT_EQ(b.mid(8, 36), QByteArray(36, ' '));
    EXPECT_EQ(b.mid(4 + 40 * 7, 40), QByteArray("3857").append(QByteArray(36, ' ')));
    EXPECT_EQ(i16At(b, 404 + 2 * 2), 3);
    EXPECT_EQ(i16At(b, 404 + 2 * (2 + 41)), 5);
    EXPECT_EQ(i16At(b, 404 + 2 * (39 + 82)), 77);
    EXPECT_EQ(i16At(b, 484), 12);
    EXPECT_EQ(i16At(b, 650 + 2), 14);
    EXPECT_EQ(i16At(b, 732 + 2), 3);
    EXPECT_EQ(i16At(b, 814 + 2), 1438);
    // Text fields nobody assigned stay zero bytes.
    EXPECT_EQ(b.mid(4 + 40 * 4, 40), QByteArray(40, '\0'));
    // Bytes from 896 to the 1072-byte end stay zero after all these setters.
    EXPECT_EQ(b.mid(896, 1072 - 896), QByteArray(1072 - 896, '\0'));
}

// setBytes keeps the whole buffer, so a setter changes only its own field. Raising Right of skill
// 0 from 0 sets byte 404 to 1 and leaves the spare text at 364 and byte 1000 as they were.
TEST(PupilRecordLayout, ReadModifyWriteKeepsUntouchedBytes) {
    QByteArray fixture(1072, '\0');
    fixture[4 + 40 * 9] = 'x';  // a spare text someone else wrote
    fixture[1000] = '\x7F';     // a spare grid value
    PupilRecord r;
    r.setBytes(fixture);
    r.setStat(0, Stat::Right, r.stat(0, Stat::Right) + 1);
    QByteArray expected = fixture;
    expected[404] = 1;
    EXPECT_EQ(r.bytes(), expected);
}

// Sixteen-bit fields saturate instead of wrapping: 32767+1 stays 32767, and 100000 is held as
// 32767.
TEST(PupilRecordLayout, SixteenBitValuesHoldAtTheirLimit) {
    PupilRecord r;
    r.setStat(0, Stat::Right, 32767);
    r.setStat(0, Stat::Right, r.stat(0, Stat::Right) + 1);
    EXPECT_EQ(r.stat(0, Stat::Right), 32767);
    r.setStat(1, Stat::Seconds, 100000);
    EXPECT_EQ(r.stat(1, Stat::Seconds), 32767);
}

// A skill text is 100 bytes at offset 16, so 120 letters are cut to 100 and the 20 bytes after
// stay zero. A pupil text is blank-padded to 40, and text() returns that padding.
TEST(TextFields, CutPadAndReplaceUnstorableCharacters) {
    SkillRecord s;
    s.setText(QString(120, QLatin1Char('a')));
    EXPECT_EQ(s.bytes().mid(16, 100), QByteArray(100, 'a'));
    EXPECT_EQ(s.bytes().mid(116, 20), QByteArray(20, '\0'));
    PupilRecord p;
    p.setText(1, QStringLiteral("abc"));
    EXPECT_EQ(p.rawText(1), QByteArray("abc").append(QByteArray(37, ' ')));
    p.setText(2, QStringLiteral("a\u4E2Db"));  // a character Windows-1256 cannot hold
    // When writing, an unstorable character becomes '?' instead of refusing the whole text.
    EXPECT_EQ(p.rawText(2).left(3), QByteArray("a?b"));
    EXPECT_EQ(p.text(2), QStringLiteral("a?b") + QString(37, QLatin1Char(' ')));
}

// Both Arabic-Indic digit ranges are written as ASCII digits in skill and pupil texts alike, while
// other characters keep their code-page bytes.
TEST(TextFields, ArabicIndicDigitsAreStoredAsTheDigitsTheyAre) {
    struct Row {
        const char* name;
        QString text;
        QByteArray bytes;  // Windows-1256, as the field holds it before its padding
    };
    const Row rows[] = {
        {"Arabic-Indic digits in a wording", QStringLiteral("جمع الاعداد ضمن ٩٩"),
         QByteArray("\xCC\xE3\xDA \xC7\xE1\xC7\xDA\xCF\xC7\xCF \xD6\xE3\xE4 99")},
        {"extended Arabic-Indic digits", QStringLiteral("۰۱۲۳۴۵۶۷۸۹"), QByteArray("0123456789")},
        {"all of one kind", QStringLiteral("٠١٢٣٤٥٦٧٨٩"), QByteArray("0123456789")},
        {"Latin digits stay", QStringLiteral("12"), QByteArray("12")},
    };
    for (const Row& row : rows) {
        SkillRecord s;
        s.setText(row.text);
        EXPECT_EQ(s.bytes().mid(16, 100), row.bytes + QByteArray(100 - row.bytes.size(), ' '))
            << row.name;
        PupilRecord p;
        p.setText(0, row.text);
        EXPECT_EQ(p.rawText(0), row.bytes + QByteArray(40 - row.bytes.size(), ' ')) << row.name;
    }
}

// storableText and cp1256Holds must agree. A text is refused whole (nullopt) if any character, a
// lone surrogate included, has no Windows-1256 byte. Digits come back as Latin digits, and an
// empty text stays empty.
TEST(TypedText, IsRefusedWhenTheRecordCannotHoldACharacterOfIt) {
    struct Row {
        const char* name;
        QString typed;
        std::optional<QString> stored;  // nothing: refused
    };
    const Row rows[] = {
        {"Arabic letters", QStringLiteral("سالم"), QStringLiteral("سالم")},
        {"Arabic-Indic digits", QStringLiteral("ضمن ٩٩"), QStringLiteral("ضمن 99")},
        {"extended Arabic-Indic digits", QStringLiteral("۴۵"), QStringLiteral("45")},
        {"punctuation the code page has", QStringLiteral("3 × 4 ÷ 2، ؟"),
         QStringLiteral("3 × 4 ÷ 2، ؟")},
        {"empty", QString(), QString()},
        {"an emoji", QStringLiteral("سالم😀"), std::nullopt},
        {"a snowman", QStringLiteral("☃"), std::nullopt},
        {"a Chinese character", QStringLiteral("a\u4E2Db"), std::nullopt},
        {"a minus sign that is not the hyphen", QStringLiteral("٥ − ٣"), std::nullopt},
        {"a lone half of a surrogate pair", QString(QChar(0xD83D)), std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(storableText(row.typed), row.stored) << row.name;
        EXPECT_EQ(cp1256Holds(row.typed), row.stored.has_value()) << row.name;
    }
}

// The password is cut to the 40-character field, but every typed character is checked, so a
// snowman past the cut still refuses it. A typed '?' is kept, and an unstorable character is never
// turned into '?'.
TEST(TypedText, APasswordTheRecordCannotHoldMatchesNothing) {
    const QString forty = QStringLiteral("abcdefghij").repeated(4);
    struct Row {
        const char* name;
        QString typed;
        std::optional<QString> asStored;
    };
    const Row rows[] = {
        {"digits of either kind", QStringLiteral("١٢۳۴"), QStringLiteral("1234")},
        {"cut to the field", forty + QStringLiteral("xyz"), forty},
        // The question mark is a character the record holds; it stands for nothing else.
        {"a question mark", QStringLiteral("?"), QStringLiteral("?")},
        {"a snowman is no question mark", QStringLiteral("☃"), std::nullopt},
        {"past the field's end still counts", forty + QStringLiteral("☃"), std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(passwordAsStored(row.typed), row.asStored) << row.name;
}

// fullName drops empty, blank-only and never-written parts and joins the rest with one space each.
TEST(FullName, JoinsNonBlankPartsWithSingleSpaces) {
    struct Row {
        const char* name;
        QStringList parts;  // a null entry is a part never written (zero bytes)
        QString expected;
    };
    const Row rows[] = {
        {"blank second, two words third", {"احمد", "", "محمد علي", "سالم"}, "احمد محمد علي سالم"},
        {"all blank", {"", "", "", ""}, ""},
        {"never written parts", {"سعيد", QString(), QString(), QString()}, "سعيد"},
        {"blank-only part", {"علي", "   ", "حسن", QString()}, "علي حسن"},
    };
    for (const Row& row : rows) {
        PupilRecord r;
        for (int i = 0; i < 4; ++i)
            if (!row.parts[i].isNull()) r.setText(i, row.parts[i]);
        EXPECT_EQ(r.fullName(), row.expected) << row.name;
    }
}

// The old format is 776 bytes with 31 slots per stat kind, so Seconds of skill 29 sits at
// 404+2*91=586. Its date arrays start at 590, 652 and 714, skill 29 being 58 bytes in. Skill 30 is
// not copied and reads 0.
TEST(OldPupilRecord, CopiesIdentityTextsAndFirstThirtySkills) {
    PupilRecord p;
    p.setRecNumber(7);
    p.setText(0, QStringLiteral("x"));
    p.setStat(29, Stat::Right, 4);
    p.setStat(29, Stat::Seconds, 9);
    p.setStat(30, Stat::Right, 8);  // past the old format's copied range
    p.setAnswerDate(29, 1, 2, 1440);
    const QByteArray b = OldPupilRecord::fromPupil(p).bytes();
    ASSERT_EQ(b.size(), 776);
    EXPECT_EQ(i16At(b, 0), 7);
    EXPECT_EQ(b.mid(4, 40), p.rawText(0));
    EXPECT_EQ(b.mid(44, 40), QByteArray(40, '\0'));
    EXPECT_EQ(i16At(b, 404 + 2 * 29), 4);
    EXPECT_EQ(i16At(b, 404 + 2 * (29 + 62)), 9);
    EXPECT_EQ(i16At(b, 404 + 2 * 30), 0);
    EXPECT_EQ(i16At(b, 590 + 58), 1);
    EXPECT_EQ(i16At(b, 652 + 58), 2);
    EXPECT_EQ(i16At(b, 714 + 58), 1440);
}

// An outside record is 502 bytes: a Windows-1256 name from byte 4, the grade read at 44 and the
// class number at 46.
TEST(OutsidePupilRecord, ReadsNameGradeAndClass) {
    QByteArray b(502, '\0');
    b.replace(4, 4, QByteArray("\xD3\xC7\xE1\xE3"));
    b[44] = 5;
    b[46] = 2;
    OutsidePupilRecord o;
    o.setBytes(b);
    EXPECT_EQ(o.outsideName(), QStringLiteral("سالم"));
    EXPECT_EQ(o.grade(), 5);
    EXPECT_EQ(o.classNumber(), 2);
}
