/*
 * Supplies random fractions from a generator seeded by clock and system randomness, or replays a
 * given list in a loop for predictable draws.
 */
#include "shell/random_source.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <chrono>

ClockRandom::ClockRandom()
    : generator_(static_cast<quint64>(QDateTime::currentMSecsSinceEpoch())
                 ^ QRandomGenerator::system()->generate64())
{
}

void ClockRandom::reseed()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const quint64 now = static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()) * 1000003u
                        ^ static_cast<quint64>(ticks);
    // Mixing in a draw from the old state carries earlier randomness over, instead of relying on
    // the clocks alone.
    generator_.seed(generator_() ^ now);
}

double ClockRandom::next()
{
    // 53 random bits: uniform on [0, 1), never 1.
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

double ScriptedRandom::next()
{
    ++drawn;
    if (values_.isEmpty())
        return 0.0;
    const double value = values_.at(position_);
    // Wraps at the end: with three values, position 2 is followed by 0.
    position_ = (position_ + 1) % values_.size();
    return value;
}
