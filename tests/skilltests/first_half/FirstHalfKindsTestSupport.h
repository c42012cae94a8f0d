#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <utility>
#include <vector>

#include "data/NumericText.h"
#include "data/TextUtil.h"
#include "skilltests/first_half/Form9.h"
#include "skilltests/frame/QuestionFrame.h"
#include "skilltests/frame/ShufflePool.h"
#include "support/FakePlatform.h"
#include "support/PoolDraws.h"
#include "support/TestData.h"
#include "ui/Widgets.h"

namespace melvarin::testing {

// A draw that lands in the middle of `value`'s interval for floor(r * scale + offset).
inline double drawFor(int value, double scale, double offset) {
    return (value - offset + 0.5) / scale;
}

// Pool places for `values`, from place 0 on.
inline std::vector<std::pair<int, int>> leading(const std::vector<int>& values) {
    std::vector<std::pair<int, int>> placed;
    for (int value : values) placed.emplace_back(int(placed.size()), value);
    return placed;
}

// A list of UTF-8 texts.
inline QStringList texts(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items) list << QString::fromUtf8(item);
    return list;
}

// The object name of element `index` of a control array.
inline QString named(const char* array, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
}

inline void queueDraws(ScriptedRandom& random, const std::vector<double>& draws) {
    for (double d : draws) random.queue(d);
}

// A kind standing alone: scripted draws, its own pool, messages caught by a fake platform.
struct KindBench {
    FakePlatform platform;
    ScriptedRandom random;
    ShufflePool pool;
    QuestionContext context{random, pool, nullptr};

    template <class T>
    T* child(QWidget* frame, const QString& name) {
        T* widget = frame->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    // Replaces what a box holds by `text`, typed key by key.
    void type(QWidget* frame, const QString& box, const QString& text) {
        typeInto(frame, box, text);
    }
    QString caption(QWidget* frame, const QString& label) {
        return child<QLabel>(frame, label)->text();
    }
};

// The grade-5 first-half window over a temporary folder, a pupil of class 5/2 handed over.
class Form9Bench : public ::testing::Test {
protected:
    void SetUp() override {
        env.addSkills(5, numberedTexts(QStringLiteral("مهارة %1"), 17));
        env.addPupils(5, 2,
                      {TestEnvironment::pupil({QStringLiteral("سعد")}, QStringLiteral("1111"))});
        window = std::make_unique<SkillTestWindow>(form9Config());
        handOver(window.get(), QStringLiteral("سعد"), QStringLiteral("5"), QStringLiteral("2"),
                 paddedRecordNumber(1));
        skills_ = window->findChild<QComboBox*>(QStringLiteral("Co"));
    }

    PupilRecord record() const { return env.data->readPupil(52, 1); }

    TestEnvironment env;
    std::unique_ptr<SkillTestWindow> window;
    QComboBox* skills_ = nullptr;
};

}  // namespace melvarin::testing
