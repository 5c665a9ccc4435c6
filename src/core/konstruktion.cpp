#include "core/konstruktion.h"

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::uint8_t flaecheungerundet = 0;
Konstruktionshaken konstruktionshaken;

void lotfusspunkt(double x1, double y1, double x2, double y2, double px, double py, double &fx,
                  double &fy)
{
    lotfussberechnen(x1, y1, x2, y2, px, py, fx, fy);
}

void tangentenpunkt(double cx, double cy, double r, double px, double py, double &tx, double &ty)
{
    const double d = std::hypot(px - cx, py - cy);
    if (d <= r)
        return;
    winkelansicht(px, py, cx, cy, achsenwinkel);
    const double phi = achsenwinkel;
    const double t = std::sqrt(d * d - r * r);
    const float alpha = static_cast<float>(std::acos((d * d + r * r - t * t) / (2 * d * r)) * 180 / std::numbers::pi);
    const float beta = 180 - (alpha + 90);
    const double s1 = (phi + beta - 90) * std::numbers::pi / 180;
    startwinkel = static_cast<float>(s1);
    punkt3x = px - t * std::sin(s1);
    punkt3y = py - t * std::cos(s1);
    const double s2 = (phi - beta + 90) * std::numbers::pi / 180;
    endwinkel = static_cast<float>(s2);
    punkt4x = px + t * std::sin(s2);
    punkt4y = py + t * std::cos(s2);
    const double d1 = std::hypot(punkt3x - hilfspunkt1x, punkt3y - hilfspunkt1y);
    const double d2 = std::hypot(punkt4x - hilfspunkt1x, punkt4y - hilfspunkt1y);
    if (d1 < d2) {
        tx = punkt3x;
        ty = punkt3y;
    } else {
        tx = punkt4x;
        ty = punkt4y;
    }
}

void dreipunktbogenwinkel(double x1, double y1, double x2, double y2, double x3, double y3)
{
    winkelberechnen(ergebnispunktx, ergebnispunkty, x1, y1, startwinkel);
    winkelberechnen(ergebnispunktx, ergebnispunkty, x2, y2, endwinkel);
    winkelberechnen(ergebnispunktx, ergebnispunkty, x3, y3, achsenwinkel);
    float &a = startwinkel;
    float &b = endwinkel;
    float &c = achsenwinkel;
    if (a < b && b < c) {
        // already in order
    } else if (a < b && c < a) {
        c += 360;
    } else if (b < c && a > c) {
        b += 360;
        c += 360;
    } else {
        std::swap(a, c);
    }
}

bool dreipunktbogenmittelpunkt(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if ((x1 == x2 && x2 == x3) || (y1 == y2 && y2 == y3))
        return false;
    punkt4x = (x1 + x2) / 2;
    punkt4y = (y1 + y2) / 2;
    // The exact circumcentre, relative to P1 for accuracy.
    const double bx = x2 - x1, by = y2 - y1;
    const double cx = x3 - x1, cy = y3 - y1;
    const double d = 2 * (bx * cy - by * cx);
    if (d != 0) {
        const double b2 = bx * bx + by * by;
        const double c2 = cx * cx + cy * cy;
        ergebnispunktx = x1 + (cy * b2 - by * c2) / d;
        ergebnispunkty = y1 + (bx * c2 - cx * b2) / d;
        return true;
    }
    // On one oblique line: the bisectors are parallel; nudging one slope gives a distant centre.
    auto mittelsenkrechte = [](double ax, double ay, double bx_, double by_, double &m, double &mx, double &my) {
        double dy = by_ - ay;
        if (dy == 0)
            dy = 0.1;
        m = -(bx_ - ax) / dy;
        mx = (ax + bx_) / 2;
        my = (ay + by_) / 2;
    };
    double m1, m1x, m1y, m2, m2x, m2y;
    mittelsenkrechte(x1, y1, x2, y2, m1, m1x, m1y);
    mittelsenkrechte(x2, y2, x3, y3, m2, m2x, m2y);
    if (m1 == m2)
        m1 += 0.1;
    const double b1 = m1y - m1 * m1x;
    const double b2 = m2y - m2 * m2x;
    ergebnispunktx = (b2 - b1) / (m1 - m2);
    ergebnispunkty = m1 * ergebnispunktx + b1;
    return true;
}

namespace {

double planteilmassstab(std::int32_t pos)
{
    const std::uint8_t planteil = pos == 0 ? aktivesplanteil : getplanteil(pos);
    const double s = planteilmassstaebe[planteil];
    return s != 0 ? s : massstab;
}

// Closes the polygon in the buffers when its last point is not its first; returns the count.
std::int32_t schliessen(std::int32_t n)
{
    if (n < 1 || n >= punktpuffergroesse)
        return n;
    if (punktex[n] != punktex[1] || punktey[n] != punktey[1]) {
        ++n;
        punktex[n] = punktex[1];
        punktey[n] = punktey[1];
    }
    return n;
}

} // namespace

// Calls kante(xa, ya, xb, yb) for the edges 1 -> 2 .. n - 1 -> n, and for the closing edge
// n -> 1 when the full buffers leave no entry to repeat the first point in.
template <typename F>
void kantenablaufen(std::int32_t n, bool schliessen, F kante)
{
    for (std::int32_t i = 1; i < n; ++i)
        kante(punktex[i], punktey[i], punktex[i + 1], punktey[i + 1]);
    if (schliessen && n == punktpuffergroesse && (punktex[n] != punktex[1] || punktey[n] != punktey[1]))
        kante(punktex[n], punktey[n], punktex[1], punktey[1]);
}

double polygonflaeche(std::int32_t pos, std::int32_t n)
{
    n = std::min<std::int32_t>(n, punktpuffergroesse);
    n = schliessen(n);
    const double s = planteilmassstab(pos);
    // The load-catchment module measures in metres; the drawing's factor stays as it is.
    const double f = lemodulaktiv == 1 ? 0.001 : einheitenfaktor;
    double flaeche = 0;
    kantenablaufen(n, true, [&](double xa, double ya, double xb, double yb) {
        const double dx = xb - xa;
        const double term = std::fabs(dx) * s * f * ya * s * f + std::fabs(dx) * s * f * (yb - ya) * s * f / 2;
        if (xa > xb)
            flaeche += term;
        else if (xa < xb)
            flaeche -= term;
    });
    if (lemodulaktiv == 1)
        return std::fabs(zd::roundHalfEven(flaeche * 100) / 100);
    if (flaecheungerundet == 1)
        return flaeche;
    return std::fabs(zd::roundHalfEven(flaeche * 1000) / 1000);
}

double polygonumfang(std::int32_t pos, std::int32_t n, std::uint8_t schliessenflag)
{
    n = std::min<std::int32_t>(n, punktpuffergroesse);
    const double s = planteilmassstab(pos);
    if (schliessenflag == 1)
        n = schliessen(n);
    double l = 0;
    kantenablaufen(n, schliessenflag == 1, [&l](double xa, double ya, double xb, double yb) {
        l += std::hypot(xb - xa, yb - ya);
    });
    return std::fabs(zd::roundHalfEven(l * einheitenfaktor * s * 1000) / 1000);
}

void flaechenskalierungsfaktor(double flaeche, double &faktor)
{
    faktor = 1;
    flaecheungerundet = 1;
    const double a = std::fabs(polygonflaeche(objektposition, punktanzahl));
    flaecheungerundet = 0;
    if (a > 0 && flaeche >= 0) {
        const double f = std::sqrt(flaeche / a);
        if (std::isfinite(f))
            faktor = f;
    }
}

void stiftbreitezuordnen(double breite, std::uint8_t &stift)
{
    if (breite == 0) {
        stift = 0;
        return;
    }
    stift = 1;
    double beste = 10000;
    for (int i = 1; i <= 24; ++i) {
        const double abstand = std::fabs(stiftbreiten[i] - breite);
        if (abstand < beste) {
            stift = static_cast<std::uint8_t>(i);
            beste = abstand;
        }
    }
}

void dreipunktbogenerzeugen(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (!dreipunktbogenmittelpunkt(x1, y1, x2, y2, x3, y3))
        return;
    const double X = ergebnispunktx;
    const double Y = ergebnispunkty;
    laenge = werkzeug == wzAbrunden ? abrundungsradius : std::hypot(x1 - X, y1 - Y);
    dreipunktbogenwinkel(x1, y1, x2, y2, x3, y3);
    if (startwinkel > achsenwinkel)
        achsenwinkel += 360;
    const bool negativ = werkzeug == wzAbrunden && konstruktionshaken.negativabrunden();
    // Stored coordinates go straight into the record: no round trip through surface pixels.
    if (!negativ) {
        bogenerzeugen(Zeichnungskoordinaten{}, primaerfarbe, 0, X, Y, laenge, laenge, startwinkel, achsenwinkel, 0, 0);
        return;
    }
    bogenerzeugen(Zeichnungskoordinaten{}, primaerfarbe, 0, X, Y, laenge, laenge, achsenwinkel, startwinkel, 0, 0);
    setmarkiert(objektanzahl, 1);
    konstruktionshaken.markiertespiegeln(x1, y1, x3, y3);
    setmarkiert(objektanzahl, 0);
}
