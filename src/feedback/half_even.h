#pragma once
// Rounding to the nearest integer with halves going to the even neighbour
// (12.5 -> 12, 37.5 -> 38), whatever the floating-point rounding mode is.

#include <cmath>

inline double roundHalfEven(double value)
{
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5)
        return down + 1;
    if (rest < 0.5)
        return down;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}
