#pragma once
// The points the selection extents take, for the store's passes that hand points on to them.
#include <algorithm>

// A point the selection extents take: both coordinates within ±1e10 (no infinities, no NaN).
inline bool bereichspunkt(double x, double y)
{
    return x > -1e10 && x < 1e10 && y > -1e10 && y < 1e10;
}

// Widens the box by one point the selection extents take (see bereichspunkt).
inline void bereichspunktnehmen(double x, double y, double &xmin, double &ymin, double &xmax, double &ymax)
{
    if (!bereichspunkt(x, y))
        return;
    xmin = std::min(xmin, x);
    ymin = std::min(ymin, y);
    xmax = std::max(xmax, x);
    ymax = std::max(ymax, y);
}
