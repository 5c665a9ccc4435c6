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
    // Below 2^51 adding and taking away 1.5 * 2^52 rounds as nearbyint does, without its call:
    // the sum has no fraction bits left (strict floating point keeps the two steps). A redraw
    // rounds four times per line.
    constexpr double kMagisch = 6755399441055744.0;
    if (v > -2251799813685248.0 && v < 2251799813685248.0) {
        const double r = (v + kMagisch) - kMagisch;
        if (r >= 2147483647.0)
            return INT32_MAX;
        if (r <= -2147483648.0)
            return INT32_MIN;
        return static_cast<int>(r);
    }
    const double r = std::nearbyint(v);
    if (!(r == r))
        return 0;
    if (r >= 2147483647.0)
        return INT32_MAX;
    if (r <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int>(r);
}

// Clamps into the int range: a pixel position near its edge plus an offset stays at the edge.
inline int clampToInt(std::int64_t v)
{
    return v >= INT32_MAX ? INT32_MAX : v <= INT32_MIN ? INT32_MIN : static_cast<int>(v);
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
