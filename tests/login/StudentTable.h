#pragma once

#include <QString>
#include <optional>
#include <random>

#include "support/Jet4Writer.h"

namespace melvarin::testing {

// A pupil table shaped like the school administration's: 17 columns, the outside id a number,
// name parts 3 to 6, the grade a number at 12, the class a text at 14 and a photo last.
inline JetTable studentTable(const QList<QVariantList>& rows,
                             const QString& name = QStringLiteral("st_student")) {
    const auto text = JetType::Text;
    return {name,
            {{"student_no", JetType::Long},
             {"civil_id", text},
             {"school_no", JetType::Integer},
             {"first_name", text},
             {"father_name", text},
             {"grandfather_name", text},
             {"family_name", text},
             {"birth_date", text},
             {"nationality", text},
             {"phone", text},
             {"address", text},
             {"stage", text},
             {"grade", JetType::Integer},
             {"section", text},
             {"class_no", text},
             {"notes", text},
             {"photo", JetType::Ole}},
            rows};
}

// A row of that table from the fields the import reads (a missing name part is null); the
// others hold typical values.
inline QVariantList studentRow(const QVariant& id, const QVariantList& nameParts,
                               const QVariant& grade, const QVariant& cls) {
    return {id,
            QStringLiteral("1098765432"),
            17,
            nameParts.value(0),
            nameParts.value(1),
            nameParts.value(2),
            nameParts.value(3),
            QStringLiteral("1428/05/01"),
            QStringLiteral("سعودي"),
            QVariant(),
            QStringLiteral("الرياض - حي النسيم"),
            QStringLiteral("ابتدائي"),
            grade,
            QStringLiteral("أ"),
            cls,
            QVariant(),
            QByteArray("GIF89a photo")};
}

// A maaref.mdb that holds no pupil table to read: no file at all, or a file of each kind.
struct UnreadableDatabase {
    const char* name;
    std::optional<QByteArray> file;
};
inline QList<UnreadableDatabase> unreadableDatabases() {
    std::mt19937 draw(1438);
    QByteArray noise(3 * 4096, '\0');
    for (char& b : noise) b = char(draw());
    const QVariantList pupil = studentRow(1, {QStringLiteral("سعد")}, 5, QStringLiteral("2"));
    return {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"random bytes", noise},
        {"no pupil table", jet4Database(studentTable({pupil}, QStringLiteral("st_teacher")))},
    };
}

}  // namespace melvarin::testing
