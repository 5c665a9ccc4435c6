#pragma once
// Sampling of arcs, circles and ellipses shared by the hit tests and the extents passes.
#include "core/geometrie.h"
#include "core/geometriezugriff.h"

#include <cmath>

struct Bogenpunkt {
    double x, y;
};

// The point at parameter angle a (degrees) of the arc about (cx, cy) with radii rx, ry and the
// axis rotation r, in stored coordinates.
inline Bogenpunkt bogenpunkt(double cx, double cy, double rx, double ry, double a, double r)
{
    const double u = rx * cosinusgrad(static_cast<float>(a));
    const double v = -ry * sinusgrad(static_cast<float>(a));
    const double cr = cosinusgrad(static_cast<float>(r));
    const double sr = sinusgrad(static_cast<float>(r));
    return {cx + u * cr + v * sr, cy + v * cr - u * sr};
}

// Step in degrees that gives chords of about 5 drawing units, between 1 and 18.
inline double bogenschritt(double rx, double ry)
{
    const double f = M_PI * (std::fabs(rx) + std::fabs(ry));
    double schritt = f < 1 ? 18.0 : 360.0 / (f / 5.0);
    if (schritt < 1)
        schritt = 1;
    if (schritt > 18)
        schritt = 18;
    return schritt;
}

// Outline samples of the arc at p: start, the adaptive steps (only for a span above 1°), end.
// f(x, y) returns true to stop.
template <typename F>
void bogenproben(std::int32_t p, F f)
{
    double cx, cy, rx, ry;
    float a0, a1, r;
    getbogen(p, cx, cy, rx, ry, a0, a1, r);
    auto punkt = [&](double a) {
        const Bogenpunkt q = bogenpunkt(cx, cy, rx, ry, a, r);
        return f(q.x, q.y);
    };
    if (punkt(a0))
        return;
    if (std::fabs(double(a1) - a0) > 1) {
        const double schritt = bogenschritt(rx, ry);
        double a = a0;
        do {
            a += schritt;
            if (punkt(a))
                return;
        } while (a1 - schritt > a);
    }
    punkt(a1);
}
