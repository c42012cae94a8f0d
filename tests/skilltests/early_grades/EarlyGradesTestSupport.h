#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <cmath>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "platform/Random.h"
#include "skilltests/frame/QuestionFrame.h"
#include "skilltests/frame/ShufflePool.h"
#include "support/FakePlatform.h"
#include "support/TestData.h"

namespace melvarin::testing {

// Draws for shuffles in turn, each leaving the wanted numbers at their pool places and
// every other number where it started; a plain draw can be queued between them. The draws
// are worked out as they are asked for, so a pool of millions needs no queue of millions.
class PlacingRandom : public Random {
public:
    // The next shuffle of lo..hi brings each (place, value) of `wanted` to its place.
    void place(int lo, int hi, std::vector<std::pair<int, int>> wanted) {
        steps_.push_back({lo, hi, std::move(wanted), 0, -1, {}});
    }
    // A plain draw r.
    void draw(double r) { steps_.push_back({0, 0, {}, 0, r, {}}); }

    double next() override {
        if (steps_.empty()) {
            ADD_FAILURE() << "no draw left";
            return 0.0;
        }
        Step& s = steps_.front();
        if (s.plain >= 0) {
            const double r = s.plain;
            steps_.pop_front();
            return r;
        }
        const int q = s.step++;
        int j = q;
        for (auto [place, value] : s.wanted)
            if (place == q) j = s.placeOf(value);
        s.exchange(q, j);
        const double r = s.hi == s.lo ? 0.0 : double(j) / double(s.hi - s.lo);
        if (s.step > s.hi - s.lo) steps_.pop_front();
        return r;
    }
    void reseed() override { ++reseeds; }
    bool done() const { return steps_.empty(); }
    int reseeds = 0;

private:
    struct Step {
        int lo, hi;
        std::vector<std::pair<int, int>> wanted;
        int step;
        double plain;              // a plain draw when not negative
        std::map<int, int> moved;  // place -> number, for the places that changed

        int at(int place) const {
            auto it = moved.find(place);
            return it == moved.end() ? lo + place : it->second;
        }
        int placeOf(int value) const {
            for (auto [place, number] : moved)
                if (number == value) return place;
            return value - lo;
        }
        void exchange(int a, int b) {
            if (a == b) return;
            const int x = at(a), y = at(b);
            moved[a] = y;
            moved[b] = x;
        }
    };
    std::deque<Step> steps_;
};

// The draw that gives r × scale + offset = value (before any rounding), as the generator's
// numbers come: a multiple of 2^-24 below 1.
inline double drawGiving(double value, double scale, double offset) {
    const double r = std::round((value - offset) / scale * 16777216.0) / 16777216.0;
    return std::min(r, 1.0 - 1.0 / 16777216.0);
}

// A kind's frame standing alone, with draws from the test and its own pool.
struct Bench {
    explicit Bench(ShuffleBounds bounds = ShuffleBounds::Long) : pool(bounds) {}
    FakePlatform platform;
    QWidget top;
    PlacingRandom random;
    ShufflePool pool;
    QuestionContext context{random, pool, &top};

    QString caption(const QString& name) const { return labelText(&top, name); }
    void type(const QString& box, const QString& text) { typeInto(&top, box, text); }
};

}  // namespace melvarin::testing
