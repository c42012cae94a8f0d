#pragma once

#include "data/FixedRecord.h"

namespace melvarin {

// Skill indexes 0..39 hold answers; index 40 of the statistics holds the in-test marker.
constexpr int kSkillSlots = 40;
constexpr int kPupilSlots = 51;

enum class Stat { Right = 0, Wrong = 1, Seconds = 2 };

// The record of every class file and of the import staging file.
class PupilRecord : public FixedRecord<1072> {
public:
    static constexpr int TextCount = 10;
    static constexpr int TextLength = 40;
    static constexpr int PasswordText = 7;

    qint32 recNumber() const { return i32(0); }
    void setRecNumber(qint32 n) { setI32(0, n); }

    QString text(int i) const { return textAt(textOffset(i), TextLength); }
    void setText(int i, const QString& t) { setTextAt(textOffset(i), TextLength, t); }
    QByteArray rawText(int i) const { return rawAt(textOffset(i), TextLength); }
    static constexpr int textOffset(int i) { return 4 + 40 * i; }

    QString password() const { return text(PasswordText); }
    void setPassword(const QString& p) { setText(PasswordText, p); }

    // k = skill index 0..40, j = 0 right, 1 wrong, 2 seconds.
    int stat(int k, int j) const { return i16(statOffset(k, j)); }
    void setStat(int k, int j, int v) { setI16(statOffset(k, j), v); }
    int stat(int k, Stat s) const { return stat(k, int(s)); }
    void setStat(int k, Stat s, int v) { setStat(k, int(s), v); }
    static constexpr int statOffset(int k, int j) { return 404 + 2 * (k + 41 * j); }

    int currentSkill() const { return stat(40, 0); }
    void setCurrentSkill(int n) { setStat(40, 0, n); }

    int answerDay(int k) const { return i16(650 + 2 * k); }
    int answerMonth(int k) const { return i16(732 + 2 * k); }
    int answerYear(int k) const { return i16(814 + 2 * k); }
    void setAnswerDate(int k, int day, int month, int year) {
        setI16(650 + 2 * k, day);
        setI16(732 + 2 * k, month);
        setI16(814 + 2 * k, year);
    }

    // The four name parts joined by single spaces; blank parts vanish.
    QString fullName() const;
};

// The record of every skills catalog.
class SkillRecord : public FixedRecord<136> {
public:
    static constexpr int TextLength = 100;
    static constexpr int SubjectLength = 20;

    qint32 recNumber() const { return i32(0); }
    void setRecNumber(qint32 n) { setI32(0, n); }
    int codePart(int i) const { return i16(4 + 2 * i); }
    void setCodePart(int i, int v) { setI16(4 + 2 * i, v); }
    QString text() const { return textAt(16, TextLength); }
    void setText(const QString& t) { setTextAt(16, TextLength, t); }
    QString subject() const { return textAt(116, SubjectLength); }
    void setSubject(const QString& s) { setTextAt(116, SubjectLength, s); }
};

// The record of the older export format: skills 0..30 only.
class OldPupilRecord : public FixedRecord<776> {
public:
    qint32 recNumber() const { return i32(0); }
    void setRecNumber(qint32 n) { setI32(0, n); }
    void setRawText(int i, const QByteArray& raw) { setRawAt(4 + 40 * i, raw.left(40)); }
    QByteArray rawText(int i) const { return rawAt(4 + 40 * i, 40); }
    int stat(int k, int j) const { return i16(404 + 2 * (k + 31 * j)); }
    void setStat(int k, int j, int v) { setI16(404 + 2 * (k + 31 * j), v); }
    int answerDay(int k) const { return i16(590 + 2 * k); }
    int answerMonth(int k) const { return i16(652 + 2 * k); }
    int answerYear(int k) const { return i16(714 + 2 * k); }
    void setAnswerDate(int k, int day, int month, int year) {
        setI16(590 + 2 * k, day);
        setI16(652 + 2 * k, month);
        setI16(714 + 2 * k, year);
    }

    // Copies identity, texts and skills 0..29 of a current record.
    static OldPupilRecord fromPupil(const PupilRecord& p);
};

// The record of the pupil list that another school system writes.
class OutsidePupilRecord : public FixedRecord<502> {
public:
    QString outsideName() const { return textAt(4, 40); }
    QByteArray rawOutsideName() const { return rawAt(4, 40); }
    int outsideNumber(int i) const { return i16(44 + 2 * i); }
    int grade() const { return outsideNumber(0); }
    int classNumber() const { return outsideNumber(1); }
};

}  // namespace melvarin
