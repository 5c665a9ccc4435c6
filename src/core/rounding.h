#pragma once
// The one rounding rule: halves go to the even neighbour. Truncation stays std::trunc.
#include <cmath>
#include <cstdint>

namespace zd {

inline double roundHalfEven(double v)
{
    // nearbyint honours the current rounding mode, which this program never changes.
    return std::nearbyint(v);
}

// Rounds and clamps into the int range (a Windows Round() on a huge value would raise).
inline int roundToInt(double v)
{
    const double r = std::nearbyint(v);
    if (!(r == r))
        return 0;
    if (r >= 2147483647.0)
        return INT32_MAX;
    if (r <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int>(r);
}

inline std::int64_t roundToInt64(double v)
{
    const double r = std::nearbyint(v);
    if (!(r == r))
        return 0;
    if (r >= 9.2233720368547758e18)
        return INT64_MAX;
    if (r <= -9.2233720368547758e18)
        return INT64_MIN;
    return static_cast<std::int64_t>(r);
}

} // namespace zd
