#pragma once

#include <QString>
#include <array>

#include "data/Records.h"

namespace melvarin {

class DataFiles;

// How a load of a class ended.
enum class ClassLoad {
    Loaded,
    // The grade or class names no class file: nothing was read, and the user chose nothing to
    // be told about.
    NoClass,
    // The class file could not be read.
    Unreadable,
};

// A window's copy of one whole class: 51 pupil slots (slot = record number - 1) by
// 41 skill indexes, index 40 of the right flags holding the pupil's in-test marker.
// Filled only by load(); nothing is written back from it.
struct ClassSlots {
    static constexpr int Slots = kPupilSlots;
    static constexpr int Skills = kSkillSlots + 1;

    std::array<QString, Slots> pupilNames;  // 40 characters, blank padded; empty in an empty slot
    std::array<std::array<qint16, Skills>, Slots> correctFlags{};
    std::array<std::array<qint16, Skills>, Slots> wrongFlags{};
    std::array<std::array<qint16, Skills>, Slots> correctCounts{};
    std::array<std::array<qint16, Skills>, Slots> wrongCounts{};
    std::array<qint32, Slots> pupilRecordNumbers{};

    void clear();
    // Loads the class of the grade and class texts (their leading numbers). Refuses, leaving
    // every slot empty, unless both are whole numbers from 1 to 6 and the class file could be
    // read. The file is read whole, at once.
    ClassLoad load(DataFiles& data, int grade, int cls);
    ClassLoad load(DataFiles& data, const QString& gradeText, const QString& classText);

    bool isEmpty(int slot) const { return pupilRecordNumbers[slot] == 0; }
    int inTestSkill(int slot) const { return correctFlags[slot][kSkillSlots]; }
    // Number of filled slots of the last load.
    int count() const;

    bool operator==(const ClassSlots&) const = default;
};

// A pupil's full name cut to the 40 characters a slot holds.
QString slotName(const PupilRecord& record);

}  // namespace melvarin
