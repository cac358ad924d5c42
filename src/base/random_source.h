#pragma once
// The one source of randomness: uniform reals on [0, 1). The program uses a
// clock-seeded generator; tests script the sequence.

#include <QList>
#include <array>
#include <cstdint>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called where the program reseeds from the clock before a draw.
    virtual void reseed() = 0;
    virtual double next() = 0;

    // floor(r * count) + 1: a number 1..count.
    int draw(int count) { return static_cast<int>(next() * count) + 1; }
};

// xoshiro256** seeded through splitmix64. Reseeding mixes the clock into the
// generator's running state instead of replacing it, so two reseeds within
// one clock tick never repeat a sequence; it costs a few nanoseconds, which
// matters because every paradigm build reseeds five times.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    void reseed() override;
    double next() override;

private:
    void seed(std::uint64_t value);
    std::uint64_t nextBits();
    std::array<std::uint64_t, 4> state_{};
};

// Returns the scripted values in turn, starting again at the front when they
// run out. reseed() is counted and otherwise ignored.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QList<double> values = {0.0}) : values_(std::move(values)) {}
    void reseed() override { ++reseeds; }
    double next() override;

    // A value whose draw(count) gives index (1-based).
    static double forIndex(int index, int count) { return (index - 0.5) / count; }
    void setValues(QList<double> values)
    {
        values_ = std::move(values);
        position_ = 0;
    }

    int reseeds = 0;
    int drawn = 0;

private:
    QList<double> values_;
    qsizetype position_ = 0;
};
