#include "edit/linienzug.h"

#include "core/elemente.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "edit/lebend.h"

#include <cstdlib>

namespace {

double pixelx(double x) { return (x - bildversatzx) / zoomfaktor; }
double pixely(double y) { return (y - bildversatzy) / zoomfaktor; }

bool linie(std::int32_t p) { return getobjekttyp(p) == otLinie; }

std::int16_t *stilfeld(std::int32_t p)
{
    const std::int32_t s = poolindizes[static_cast<std::size_t>(p)];
    switch (getobjekttyp(p)) {
    case otBogen: return &bogenpool[s].linienstil;
    case otBezier: return &bezierpool[s].linienstil;
    case otSpline: return &polygonpool[s].linienstil;
    default: return nullptr;
    }
}

} // namespace

void linienzugsuchen()
{
    punktanzahl = 0;
    const std::int32_t p = objektposition;
    if (p < 1 || p > objektanzahl || !linie(p))
        return;
    double sx, sy, ex, ey;
    getlinie(p, sx, sy, ex, ey);
    std::int32_t erste = p;
    for (std::int32_t i = p - 1; i >= 1; --i) {
        if (!lebt(i))
            continue;
        if (!linie(i))
            break;
        double ax, ay, bx, by;
        getlinie(i, ax, ay, bx, by);
        if (bx != sx || by != sy)
            break;
        sx = ax;
        sy = ay;
        erste = i;
    }
    getlinie(erste, sx, sy, ex, ey);
    punktex[1] = pixelx(sx);
    punktey[1] = pixely(sy);
    punktex[2] = pixelx(ex);
    punktey[2] = pixely(ey);
    setmarkiert(erste, 1);
    punktanzahl = 2;
    for (std::int32_t i = erste + 1; i <= objektanzahl && punktanzahl + 2 <= punktpuffergroesse; ++i) {
        if (!lebt(i))
            continue;
        if (!linie(i))
            break;
        double ax, ay, bx, by;
        getlinie(i, ax, ay, bx, by);
        if (ax != ex || ay != ey)
            break;
        punktex[punktanzahl + 1] = pixelx(ax);
        punktey[punktanzahl + 1] = pixely(ay);
        punktex[punktanzahl + 2] = pixelx(bx);
        punktey[punktanzahl + 2] = pixely(by);
        punktanzahl = static_cast<std::uint16_t>(punktanzahl + 2);
        ex = bx;
        ey = by;
        setmarkiert(i, 1);
    }
}

void objektfuellen(std::int32_t p)
{
    if (p < 1 || p > objektanzahl)
        return;
    if (std::int16_t *stil = stilfeld(p))
        *stil = static_cast<std::int16_t>(-std::abs(*stil));
}

void objektfuellungentfernen(std::int32_t p)
{
    if (p < 1 || p > objektanzahl)
        return;
    std::int16_t *stil = stilfeld(p);
    if (!stil)
        return;
    *stil = getobjekttyp(p) == otBezier ? std::int16_t(1) : static_cast<std::int16_t>(std::abs(*stil));
}

std::int32_t polygonzerlegen(std::int32_t p)
{
    if (p < 1 || p > objektanzahl || getobjekttyp(p) != otPolygon)
        return 0;
    const int n = polygonholen(p);
    std::int32_t gemacht = 0;
    for (int i = 1; i < n; ++i) {
        // stored coordinates go in unchanged, so the edges meet the polygon exactly
        const std::int32_t l =
            linieerzeugen(inzeichnung, primaerfarbe, 0, punktex[i], punktey[i], punktex[i + 1], punktey[i + 1], 0);
        if (l == 0)
            continue;
        seterzeugungsschritt(l, aktuellerundoschritt);
        setloeschschritt(l, 0);
        ++gemacht;
    }
    return gemacht;
}
