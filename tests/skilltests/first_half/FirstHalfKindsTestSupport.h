#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <vector>

#include "data/NumericText.h"
#include "skilltests/frame/QuestionFrame.h"
#include "skilltests/frame/ShufflePool.h"
#include "support/FakePlatform.h"
#include "support/TestData.h"

namespace melvarin::testing {

// The largest draw the generator can give.
constexpr double kTopDraw = 1.0 - 1.0 / (1 << 24);

// A draw that lands in the middle of `value`'s interval for floor(r * scale + offset).
inline double drawFor(int value, double scale, double offset) {
    return (value - offset + 0.5) / scale;
}

// The draws that make ShufflePool::shuffle(lo, hi) leave exactly `arrangement` (listed from
// position 0) in the pool: each step fetches the wanted number into place from the right.
inline std::vector<double> drawsForArrangement(int lo, int hi,
                                               const std::vector<int>& arrangement) {
    std::vector<int> pool;
    for (int v = lo; v <= hi; ++v) pool.push_back(v);
    std::vector<double> draws;
    for (int i = 0; i < int(pool.size()); ++i) {
        int j = i;
        while (pool[j] != arrangement[i]) ++j;
        std::swap(pool[i], pool[j]);
        draws.push_back(hi == lo ? 0.0 : double(j) / double(hi - lo));
    }
    return draws;
}

// An arrangement of lo..hi with the given numbers at the given positions and the other
// numbers in increasing order around them.
inline std::vector<int> arrangementWith(int lo, int hi, const std::map<int, int>& placed) {
    std::vector<int> rest;
    for (int v = lo; v <= hi; ++v) {
        bool taken = false;
        for (const auto& [position, value] : placed) taken = taken || value == v;
        if (!taken) rest.push_back(v);
    }
    std::vector<int> result;
    auto next = rest.begin();
    for (int position = 0; position <= hi - lo; ++position)
        result.push_back(placed.count(position) ? placed.at(position) : *next++);
    return result;
}

// An arrangement of lo..hi that begins with `front`.
inline std::vector<int> arrangementStarting(int lo, int hi, const std::vector<int>& front) {
    std::map<int, int> placed;
    for (int i = 0; i < int(front.size()); ++i) placed[i] = front[i];
    return arrangementWith(lo, hi, placed);
}

// Scripts the draws of one shuffle of lo..hi into `arrangement`.
inline void queueArrangement(ScriptedRandom& random, int lo, int hi,
                             const std::vector<int>& arrangement) {
    for (double d : drawsForArrangement(lo, hi, arrangement)) random.queue(d);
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
        QLineEdit* edit = child<QLineEdit>(frame, box);
        edit->clear();
        typeText(edit, text);
    }
    QString caption(QWidget* frame, const QString& label) {
        return child<QLabel>(frame, label)->text();
    }
};

}  // namespace melvarin::testing
