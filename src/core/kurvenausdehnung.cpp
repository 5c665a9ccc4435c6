#include "core/kurvenausdehnung.h"

#include "core/geometrie.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The least and greatest of ((d u + c) u + b) u + a for u in [-1, 0].
void segmentgrenzen(const Splinesegment &s, long double &lo, long double &hi)
{
    const auto wert = [&](long double u) { return ((s.d * u + s.c) * u + s.b) * u + s.a; };
    lo = hi = wert(0);
    const auto dazu = [&](long double u) {
        if (!(u >= -1 && u <= 0))
            return;
        const long double v = wert(u);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    };
    dazu(-1);
    // Where the derivative 3d u² + 2c u + b vanishes.
    const long double qa = 3 * s.d, qb = 2 * s.c, qc = s.b;
    if (qa == 0) {
        if (qb != 0)
            dazu(-qc / qb);
        return;
    }
    const long double disk = qb * qb - 4 * qa * qc;
    if (disk < 0)
        return;
    const long double w = std::sqrt(disk);
    dazu((-qb + w) / (2 * qa));
    dazu((-qb - w) / (2 * qa));
}

} // namespace

bool kurvenausdehnung(const double *x, const double *y, int n, std::uint8_t art, Objektbox &b)
{
    for (int i = 1; i <= n; ++i)
        b.punkt(x[i], y[i]);
    if (!b.gut)
        return false;
    const int m = std::min(n, kurvenhoechstpunkte);
    if (art == 0 || m <= 2)
        return true;
    std::vector<long double> xs(static_cast<std::size_t>(m)), ys(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        xs[static_cast<std::size_t>(i)] = x[i + 1];
        ys[static_cast<std::size_t>(i)] = y[i + 1];
    }
    std::vector<Splinesegment> kx, ky;
    splinekoeffizienten(xs, kx);
    splinekoeffizienten(ys, ky);
    long double x0 = b.xmin, x1 = b.xmax, y0 = b.ymin, y1 = b.ymax;
    for (std::size_t j = 0; j < kx.size(); ++j) {
        long double lo, hi;
        segmentgrenzen(kx[j], lo, hi);
        x0 = std::min(x0, lo);
        x1 = std::max(x1, hi);
        segmentgrenzen(ky[j], lo, hi);
        y0 = std::min(y0, lo);
        y1 = std::max(y1, hi);
    }
    // The drawing evaluates the same curve on the view's pixels, rounding differently.
    const long double rand = 1e-9L * (std::max({std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1)}) +
                                      std::max(x1 - x0, y1 - y0));
    b.punkt(static_cast<double>(x0 - rand), static_cast<double>(y0 - rand));
    b.punkt(static_cast<double>(x1 + rand), static_cast<double>(y1 + rand));
    return b.gut;
}
