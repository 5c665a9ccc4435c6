// The last step of every snap: the angle grid, length snapping and masonry lengths.
#include "core/eingabezustand.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugzustand.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "files/einstellungsgruppen.h"
#include "interaction/fangen.h"

#include <cmath>

namespace {

// The angle rounding, halves away from zero; a step of 0 leaves the angle as it is.
float winkelrunden(float a, double schritt)
{
    if (!(schritt != 0))
        return a;
    return static_cast<float>(aufschrittrunden(a, schritt));
}

double referenzx() { return drehpunktx - bildversatzx / zoomfaktor; }
double referenzy() { return drehpunkty - bildversatzy / zoomfaktor; }

bool kantenpunkt(double x, double y)
{
    return fangkanten == 1 && x == fangkantefussx && y == fangkantefussy;
}

// Moves (x, y) along the line from the centre onto the remembered edge; a direction parallel to
// the edge leaves it where it is.
void aufkanteschieben(double cx, double cy, double &x, double &y)
{
    double sx = 0, sy = 0;
    if (schnittpunkt(cx, cy, x, y, fangkantex1, fangkantey1, fangkantex2, fangkantey2, sx, sy)) {
        x = sx;
        y = sy;
    }
}

// Turns the direction from the centre to the point to the angle grid, measured in the user's
// axes; with laengenschritt > 0 the distance is rounded to that step too.
void umzentrumrunden(double cx, double cy, double &x, double &y, double laengenschritt)
{
    const double d = std::hypot(x - cx, y - cy);
    double dneu = d;
    if (laengenschritt > 0)
        dneu = std::trunc((laengenschritt / 2 + d) / laengenschritt) * laengenschritt;
    if (!(schrittweite != 0)) {
        // No angle step: only the distance changes, along the exact direction.
        if (dneu != d && d > 0) {
            x = cx + (x - cx) * dneu / d;
            y = cy + (y - cy) * dneu / d;
        }
        return;
    }
    float a = 0;
    winkelberechnen(cx, cy, x, y, a);
    a = winkelrunden(a - drehwinkel, schrittweite) + drehwinkel;
    x = cx + dneu * cosinusgrad(a);
    y = cy - dneu * sinusgrad(a);
}

} // namespace

void fangbeschraenken(double &x, double &y)
{
    const bool ausgenommen = (werkzeug >= wzMessenvon && werkzeug <= wzMessenbis &&
                              !(werkzeug == wzMasskettenautomatik && eingabeschritt2 == 1)) ||
                             werkzeug == wzPfeil || werkzeug == wzZoom || werkzeug == wzAuswahlverschieben ||
                             werkzeug == wzLot || werkzeug == wzWinkel;
    if (!ausgenommen) {
        const bool bogenwerkzeug = werkzeug == wzKreisbogen || werkzeug == wzEllipsenbogen || werkzeug == wzFlaechenkreisbogen ||
                                   werkzeug == wzFlaechenellipsenbogen;
        if (bogenwerkzeug && (eingabeschritt3 == 1 || eingabeschritt4 == 1) && winkelraster == 1) {
            const bool kante = kantenpunkt(x, y);
            umzentrumrunden(erstpunktx, erstpunkty, x, y, 0);
            if (kante)
                aufkanteschieben(erstpunktx, erstpunkty, x, y);
        } else if (winkelraster == 1 && eingabeschritt1 == 0 &&
                   (fangabstand == 1e7 || fangabstand == 0 || immerbenutzen == 1) &&
                   (rastersichtbar == 0 || immerbenutzen == 1 || orthogonal == 1)) {
            const bool kante = kantenpunkt(x, y);
            const double rx = referenzx(), ry = referenzy();
            double u = 0;
            if (laengenraster == 1 && orthogonal == 0)
                u = rasterabstand / zoomfaktor;
            umzentrumrunden(rx, ry, x, y, std::isfinite(u) ? u : 0);
            if (kante)
                aufkanteschieben(rx, ry, x, y);
        }
    }

    if (werkzeug == wzWand && eingabeschritt2 == 1 && richtmas >= 0 && richtmas < 3) {
        double s = planteilmassstaebe[aktivesplanteil];
        if (s == 0)
            s = massstab;
        const double m = 125 / zoomfaktor / s;
        // A scale or zoom of 0 gives no module: the length stays unconstrained.
        if (!(std::isfinite(m) && m > 0))
            return;
        const double rx = referenzx(), ry = referenzy();
        float a = 0;
        winkelberechnen(rx, ry, x, y, a);
        a = static_cast<float>(aufschrittrunden(a, 5));
        double d = std::hypot(x - rx, y - ry);
        d = std::trunc(d / m) * m;
        const double fuge = 10 / zoomfaktor / s;
        if (richtmas == 0)
            d -= fuge;
        else if (richtmas == 1)
            d += fuge;
        x = rx + d * cosinusgrad(a);
        y = ry - d * sinusgrad(a);
    }
}
