#include "render/fenstertests.h"

#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "core/geometrie.h"
#include "core/globals.h"
#include "core/rounding.h"

bool kreissichtbar(double l, double o, double r, double u, double cx, double cy, double rx,
                   double ry)
{
    const double rad = std::max(std::fabs(rx), std::fabs(ry));
    if (!std::isfinite(rad) || !std::isfinite(cx) || !std::isfinite(cy))
        return false;
    if (cy + rad < o || cy - rad > u || cx + rad < l || cx - rad > r)
        return false;
    return true;
}

// An edge drawn there and back needs two of the points at one x other than the two ends of
// an outline of four points or more (for edges j and k: points k and j + 1, or j and j + 2,
// or else 2 and n - 1). Without them no edge is one, which a small outline shows in a few
// comparisons without a branch.
bool ohneankerkanten(const double *punktex, int n)
{
    if (n < 4 || n > 48)
        return false;
    bool gleich = false;
    for (int b = 2; b < n; ++b)
        gleich |= punktex[1] == punktex[b];
    for (int a = 2; a < n; ++a)
        for (int b = a + 1; b <= n; ++b)
            gleich |= punktex[a] == punktex[b];
    return !gleich;
}

bool polygonsichtbar(double l, double o, double r, double u, const double *px, const double *py,
                     int n)
{
    bool ueber = false, unter = false, links = false, rechts = false;
    for (int i = 1; i <= n; ++i) {
        const double x = px[i], y = py[i];
        if (x >= l && x <= r && y >= o && y <= u)
            return true;
        ueber |= y < o;
        unter |= y > u;
        links |= x < l;
        rechts |= x > r;
    }
    if ((ueber && unter) || (links && rechts))
        return true;
    // An edge can still cut a corner of the window with every point beyond it, as from one
    // point left of the window to one above it.
    if (!(ueber || unter) || !(links || rechts))
        return false;
    for (int i = 1; i <= n; ++i) {
        const int k = i == n ? 1 : i + 1;
        double x1 = px[i], y1 = py[i], x2 = px[k], y2 = py[k];
        if (linieclippen(l, o, r, u, x1, y1, x2, y2))
            return true;
    }
    return false;
}

bool beziersichtbar(double l, double o, double r, double u, const double x[4], const double y[4])
{
    const auto alle = [&](auto pruef) {
        for (int i = 0; i < 4; ++i)
            if (!pruef(x[i], y[i]))
                return false;
        return true;
    };
    if (alle([&](double px, double) { return px < l; }) || alle([&](double px, double) { return px > r; })
        || alle([&](double, double py) { return py < o; }) || alle([&](double, double py) { return py > u; }))
        return false;
    return true;
}

bool viereckausserhalb(int modus, double l, double o, double r, double u, const double x[4],
                       const double y[4])
{
    if (modus == 1)
        return !beziersichtbar(l, o, r, u, x, y);
    const QRect fenster(QPoint(zd::roundToInt(l), zd::roundToInt(o)),
                        QPoint(zd::roundToInt(r), zd::roundToInt(u)));
    QPolygon ecken;
    for (int i = 0; i < 4; ++i)
        ecken << QPoint(zd::roundToInt(x[i]), zd::roundToInt(y[i]));
    return QRegion(fenster).intersected(QRegion(ecken)).isEmpty();
}

bool fuellungsichtbar(std::int16_t stil, const QString &schraffur)
{
    if (stil >= 0)
        return true;
    if (schraffur.isEmpty())
        return flaechensichtbar != 0;
    return schraffurensichtbar != 0;
}
