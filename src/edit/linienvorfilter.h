#pragma once
// A cheap test that lets the hit tests skip lines far from the pick point before asking the
// selectability test and the segment test, which would reject them anyway.
#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"

#include <algorithm>

// The box test of linieweitab for one pick point, its margin worked out once for a walk over
// many lines: true when the record's extent, widened by the margin, misses the point.
struct Linienvorfilter {
    double rand, sx, sy;

    Linienvorfilter(std::int32_t x, std::int32_t y, double radius)
        : rand((radius + 1) * zoomfaktor * (1 + 1e-9) + 1e-9), sx(x * zoomfaktor + bildversatzx),
          sy(y * zoomfaktor + bildversatzy)
    {
    }

    bool ausserhalb(const tliniendaten& d) const
    {
        return !(sx >= std::min(d.x1, d.x2) - rand && sx <= std::max(d.x1, d.x2) + rand &&
                 sy >= std::min(d.y1, d.y2) - rand && sy <= std::max(d.y1, d.y2) + rand);
    }
};

// True when the line or wall outline at p cannot come within the pick radius of the surface
// pixel (x, y): the segment test needs the foot of the perpendicular within one pixel of the
// segment's extent and the point within the radius of the foot. Infinite guide lines and the
// object being point-edited are stretched before they are measured, so they always pass.
inline bool linieweitab(std::int32_t p, std::int32_t x, std::int32_t y, double radius)
{
    if (p == objektposition)
        return false;
    const tliniendaten& d = linienpool[poolindizes[static_cast<std::size_t>(p)]];
    if (!Linienvorfilter(x, y, radius).ausserhalb(d))
        return false;
    // Only styles that read as 60..69 can be infinite; the cheap raw test spares the call.
    if (d.linienstil < 50 && zusatzinformationen == 0)
        return true;
    const std::int16_t stil = getlinienstil(p);
    return !(stil >= 60 && stil <= 69);
}
