#pragma once
// Sampling of arcs, circles and ellipses shared by the hit tests and the extents passes.
#include "core/geometrie.h"
#include "core/geometriezugriff.h"

#include <cmath>

struct Bogenpunkt {
    double x, y;
};

// The arc about (cx, cy) with radii rx, ry and the axis rotation r (degrees), its rotation's
// cosine and sine taken once for all its points.
struct Bogenlage {
    double cx, cy, rx, ry, cr, sr;
    Bogenlage(double x, double y, double radiusx, double radiusy, double r)
        : cx(x), cy(y), rx(radiusx), ry(radiusy), cr(cosinusgrad(static_cast<float>(r))),
          sr(sinusgrad(static_cast<float>(r)))
    {
    }
    // The point at parameter angle a (degrees), in stored coordinates.
    Bogenpunkt operator()(double a) const
    {
        double c, s;
        winkelwerte(static_cast<float>(a), c, s);
        const double u = rx * c;
        const double v = -ry * s;
        return {cx + u * cr + v * sr, cy + v * cr - u * sr};
    }
};

inline Bogenpunkt bogenpunkt(double cx, double cy, double rx, double ry, double a, double r)
{
    return Bogenlage(cx, cy, rx, ry, r)(a);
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
    const Bogenlage lage(cx, cy, rx, ry, r);
    auto punkt = [&](double a) {
        const Bogenpunkt q = lage(a);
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
