/*
 * Supplies random numbers from a xoshiro256** generator seeded by clock and system randomness, or
 * from a fixed list of values. ClockRandom's draws all step the same four state words, which seed
 * must fill first.
 */
#include "base/random_source.h"

#include <QRandomGenerator>
#include <chrono>

namespace {

std::uint64_t splitmix64(std::uint64_t &x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k)
{
    // k must be 1 to 63, since shifting by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

std::uint64_t clockTicks()
{
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(wall) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(steady);
}

} // namespace

ClockRandom::ClockRandom()
{
    seed(clockTicks() ^ QRandomGenerator::system()->generate64());
}

void ClockRandom::seed(std::uint64_t value)
{
    // Each call advances value, so the words differ and cannot all be zero, a state the generator
    // would never leave.
    for (std::uint64_t &word : state_)
        word = splitmix64(value);
}

std::uint64_t ClockRandom::nextBits()
{
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

void ClockRandom::reseed()
{
    // Mixing in the old state keeps the new seed from resting on the clock alone.
    seed(nextBits() ^ clockTicks());
}

double ClockRandom::next()
{
    // 53 random bits: uniform on [0, 1), never 1.
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

double ScriptedRandom::next()
{
    ++drawn;
    if (values_.isEmpty())
        return 0.0;
    // Values repeat in a cycle: with three, the fourth draw returns the first.
    const double value = values_.at(position_);
    position_ = (position_ + 1) % values_.size();
    return value;
}
