#include "tools/kreistangenten.h"

#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "files/einstellungsgruppen.h"
#include "interaction/werkzeugstart.h"
#include "tools/linienwerkzeuge.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

struct Kreis {
    double x = 0, y = 0, r = 0;
};

bool kreislesen(std::int32_t p, Kreis &k)
{
    if (p < 1 || p > objektanzahl || getobjekttyp(p) != otBogen)
        return false;
    double rx, ry;
    float s, e, d;
    getbogen(p, k.x, k.y, rx, ry, s, e, d);
    k.r = rx;
    return rx == ry;
}

double winkel(double x1, double y1, double x2, double y2)
{
    float w = 0;
    winkelansicht(x1, y1, x2, y2, w);
    return w;
}

double px(double v) { return (v - bildversatzx) / zoomfaktor; }
double py(double v) { return (v - bildversatzy) / zoomfaktor; }

// The line between two points in drawing coordinates, stamped and drawn.
void tangentenlinie(double x1, double y1, double x2, double y2)
{
    undoschritt();
    const std::int32_t vorher = objektanzahl;
    linieerzeugen(primaerfarbe, sekundaerfarbe, px(x1), py(y1), px(x2), py(y2), stifttransparenz);
    if (objektanzahl == vorher)
        return;
    seterzeugungsschritt(objektanzahl, aktuellerundoschritt);
    setloeschschritt(objektanzahl, 0);
    objektzeichnen(objektanzahl, true);
}

// The tangent point from (x, y) nearer to hilfspunkt1; false when there is none.
bool beruehrpunkt(double x, double y, const Kreis &k, double &tx, double &ty)
{
    tx = ty = std::nan("");
    tangentenpunkt(k.x, k.y, k.r, x, y, tx, ty);
    return std::isfinite(tx) && std::isfinite(ty);
}

bool geradeaus(double a, double b)
{
    const double d = std::fabs(a - b);
    return d < 1 || (d > 179 && d < 181) || (d > 359 && d < 361);
}

} // namespace

void tangentezweikreise()
{
    Kreis k1, k2;
    if (!kreislesen(objektposition, k1) || !kreislesen(werkzeugobjekt1, k2))
        return;
    const double c = std::hypot(k2.x - k1.x, k2.y - k1.y);
    if (std::fabs(k1.r - k2.r) > c || c == 0)
        return;
    const double th = winkel(k1.x, k1.y, k2.x, k2.y);
    const double e1x = k1.x + k1.r * cosinusgrad(float(th)), e1y = k1.y - k1.r * sinusgrad(float(th));
    const double e2x = k2.x + k2.r * cosinusgrad(float(th + 180)), e2y = k2.y - k2.r * sinusgrad(float(th + 180));
    const double k = std::hypot(e2x - e1x, e2y - e1y) / (std::fabs(k1.r) + std::fabs(k2.r));
    const double xx = e1x + k * k1.r * cosinusgrad(float(th)), xy = e1y - k * k1.r * sinusgrad(float(th));

    double t1x, t1y, t2x, t2y;
    const bool t1 = beruehrpunkt(xx, xy, k1, t1x, t1y);
    hilfspunkt1x = hilfspunkt2x;
    hilfspunkt1y = hilfspunkt2y;
    const bool t2 = beruehrpunkt(xx, xy, k2, t2x, t2y);
    // Overlapping circles have no inner tangent: the points from X were not found.
    if (t1 && t2 && geradeaus(winkel(xx, xy, t1x, t1y), winkel(xx, xy, t2x, t2y))) {
        tangentenlinie(t1x, t1y, t2x, t2y);
        return;
    }

    Kreis klein = k1, gross = k2;
    if (k2.r < k1.r)
        std::swap(klein, gross);
    const double t = winkel(klein.x, klein.y, gross.x, gross.y);
    const double a = std::asin(std::fabs(gross.r - klein.r) / c) * 180 / std::numbers::pi;
    auto punkt = [](const Kreis &kr, double psi, double &x, double &y) {
        x = kr.x + kr.r * cosinusgrad(float(psi));
        y = kr.y - kr.r * sinusgrad(float(psi));
    };
    double up[2], vp[2], um[2], vm[2];
    punkt(klein, t + 90 + a, up[0], up[1]);
    punkt(gross, t + 90 + a, vp[0], vp[1]);
    punkt(klein, t - 90 - a, um[0], um[1]);
    punkt(gross, t - 90 - a, vm[0], vm[1]);
    // The side whose touching point on the first picked circle lies nearer to the second click.
    const bool ersterklein = !(k2.r < k1.r);
    const double *ep = ersterklein ? up : vp, *em = ersterklein ? um : vm;
    const double dp = std::hypot(ep[0] - hilfspunkt1x, ep[1] - hilfspunkt1y);
    const double dm = std::hypot(em[0] - hilfspunkt1x, em[1] - hilfspunkt1y);
    if (dp < dm)
        tangentenlinie(up[0], up[1], vp[0], vp[1]);
    else
        tangentenlinie(um[0], um[1], vm[0], vm[1]);
}

bool tangentialbogen()
{
    Kreis k1, k2;
    if (!kreislesen(objektposition, k1) || !kreislesen(werkzeugobjekt1, k2))
        return false;
    achsenwinkel = float(winkel(k1.x, k1.y, k2.x, k2.y));
    const double th = achsenwinkel;
    const double c = std::hypot(k2.x - k1.x, k2.y - k1.y);
    if (std::fabs(k1.r - k2.r) > c)
        return false;
    punkt1x = k1.x + k1.r * cosinusgrad(float(th));
    punkt1y = k1.y - k1.r * sinusgrad(float(th));
    punkt2x = k2.x + k2.r * cosinusgrad(float(th + 180));
    punkt2y = k2.y - k2.r * sinusgrad(float(th + 180));
    const double mx = (punkt1x + punkt2x) / 2, my = (punkt1y + punkt2y) / 2;
    laenge = std::hypot(punkt1x - mx, punkt1y - my);
    startwinkel = float(winkel(mx, my, punkt1x, punkt1y));
    endwinkel = float(winkel(mx, my, punkt2x, punkt2y));
    if (endwinkel < startwinkel)
        endwinkel += 360;
    const std::int32_t vorher = objektanzahl;
    bogenerzeugen(primaerfarbe, sekundaerfarbe, px(mx), py(my), laenge / zoomfaktor, laenge / zoomfaktor, startwinkel,
                  endwinkel, 0, stifttransparenz);
    return objektanzahl != vorher;
}
