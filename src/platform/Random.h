#pragma once

#include <cstdint>

namespace melvarin {

// The random source of the question generators: numbers in [0, 1) that are multiples
// of 2^-24, as the generators' ranges expect.
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    // Stirs the time of day into the generator before a question.
    virtual void reseed() = 0;
};

// The program's generator. Reseeding mixes the clock into the running state rather
// than restarting from it, so two questions made in the same instant still differ.
class ClockRandom : public Random {
public:
    explicit ClockRandom(std::uint64_t seed = 0x9E3779B97F4A7C15ull);
    double next() override;
    void reseed() override;
    void mix(std::uint64_t value);

private:
    std::uint64_t state_;
};

Random& random();
void setRandom(Random* r);

}  // namespace melvarin
