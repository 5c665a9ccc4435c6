#include "interaction/schnittroutinen.h"

#include "core/attributzugriff.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/hilfslinien.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "interaction/schnittfangen.h"
#include "render/kurven.h"

#include <QString>
#include <algorithm>
#include <cmath>

std::int32_t schnittpunktanzahl = 0;

namespace {

// Keeps at most two points that differ in their rounded x or y.
void punktbehalten(double x, double y)
{
    if (schnittpunktanzahl == 0) {
        grenzwert3 = x;
        grenzwert4 = y;
        schnittpunktanzahl = 1;
    } else if (schnittpunktanzahl == 1) {
        if (zd::roundHalfEven(x) != zd::roundHalfEven(grenzwert3) ||
            zd::roundHalfEven(y) != zd::roundHalfEven(grenzwert4)) {
            grenzwert1 = x;
            grenzwert2 = y;
            schnittpunktanzahl = 2;
        }
    }
}

void linielesen(std::int32_t p, double &x1, double &y1, double &x2, double &y2)
{
    getlinie(p, x1, y1, x2, y2);
    hilfslinieausdehnen(p, x1, y1, x2, y2);
}

// The curve routines compute their polyline while drawing; they draw here, off screen.
Leinwand &rechenleinwand()
{
    static Leinwand c(QSize(1, 1));
    return c;
}

bool zwischen(double v, double a, double b, double rand = 0)
{
    return v >= std::min(a, b) - rand && v <= std::max(a, b) + rand;
}

} // namespace

void schnittlinieellipse(std::int32_t linie, std::int32_t bogen)
{
    schnittpunktanzahl = 0;
    double x1, y1, x2, y2;
    linielesen(linie, x1, y1, x2, y2);
    double cx, cy;
    getbogen(bogen, cx, cy, radiusx, radiusy, startwinkel, endwinkel, achsenwinkel);
    if (werkzeug == wzKreisanlinietrimmen || werkzeug == wzTangentezweikreise) {
        startwinkel = 0;
        endwinkel = 360;
    }
    const double schritt = std::fabs(endwinkel - startwinkel) >= 10 ? 1.0 : 0.1;
    const int n = bogenabtasten(cx, cy, radiusx, radiusy, startwinkel, endwinkel, achsenwinkel,
                                schritt, kurvenpunktex, kurvenpunktey);
    for (int j = 1; j < n; ++j) {
        const double ax = kurvenpunktex[j], ay = kurvenpunktey[j];
        const double bx = kurvenpunktex[j + 1], by = kurvenpunktey[j + 1];
        const double c = std::hypot(bx - ax, by - ay);
        double px, py;
        if (!schnittpunkt(x1, y1, x2, y2, ax, ay, bx, by, px, py))
            continue;
        schnittpunktx = px;
        schnittpunkty = py;
        if (zwischen(px, ax, bx, c) && zwischen(py, ay, by, c))
            punktbehalten(px, py);
    }
}

void schnittliniepolygon(std::int32_t linie, std::int32_t kurve)
{
    schnittpunktanzahl = 0;
    double x1, y1, x2, y2;
    linielesen(linie, x1, y1, x2, y2);
    const std::uint8_t typ = getobjekttyp(kurve);
    // Last point of the curve's open chain in punktexkopie/punkteykopie.
    int letzter = 0;
    if (typ == otSpline) {
        const std::uint16_t n = polygonpunkteholen(kurve);
        getsplineart(kurve, polygonmerkmal);
        if (n < 2)
            return;
        splinezeichnen(rechenleinwand(), n, 3, 0, 1, 0, QString(), 0, 0, 0, polygonmerkmal);
        letzter = polygonpunktanzahl;
    } else if (typ == otPolygon) {
        const int n = std::min<int>(polygonholen(kurve), 2048);
        for (int j = 1; j <= n; ++j) {
            punktexkopie[j] = punktex[j];
            punkteykopie[j] = punktey[j];
        }
        polygonpunktanzahl = n + 1;
        letzter = n;
    } else {
        getbezier(kurve, punktex[1], punktey[1], punktex[2], punktey[2], punktex[3], punktey[3],
                  punktex[4], punktey[4]);
        kurvezeichnen(rechenleinwand(), 4, 3, 0, 1, 0, QString(), 0, 0, 0, 0);
        letzter = polygonpunktanzahl;
    }
    letzter = std::min(letzter, 2048);
    for (int j = 1; j < letzter; ++j) {
        const double ax = punktexkopie[j], ay = punkteykopie[j];
        const double bx = punktexkopie[j + 1], by = punkteykopie[j + 1];
        double px, py;
        if (!schnittpunkt(x1, y1, x2, y2, ax, ay, bx, by, px, py))
            continue;
        schnittpunktx = px;
        schnittpunkty = py;
        if (zwischen(px, ax, bx) && zwischen(py, ay, by))
            punktbehalten(px, py);
    }
}

void schnittellipseellipse(std::int32_t bogena, std::int32_t bogenb)
{
    schnittpunktanzahl = 0;
    double ax, ay, bx, by;
    getbogen(bogena, ax, ay, radiusx, radiusy, startwinkel, endwinkel, achsenwinkel);
    const double ga = std::max(radiusx, radiusy);
    const int n = bogenabtasten(ax, ay, radiusx, radiusy, startwinkel, endwinkel, achsenwinkel,
                                1.0, kurvenpunktex, kurvenpunktey);
    getbogen(bogenb, bx, by, radiusx, radiusy, startwinkel, endwinkel, achsenwinkel);
    const double gb = std::max(radiusx, radiusy);
    if (ax + ga < bx - gb || ax - ga > bx + gb || ay + ga < by - gb || ay - ga > by + gb)
        return;
    const int m = bogenabtasten(bx, by, radiusx, radiusy, startwinkel, endwinkel, achsenwinkel,
                                1.0, partnerpunktex, partnerpunktey);
    for (int j = 1; j < n; ++j) {
        const double x1 = kurvenpunktex[j], y1 = kurvenpunktey[j];
        const double x2 = kurvenpunktex[j + 1], y2 = kurvenpunktey[j + 1];
        for (int h = 1; h < m; ++h) {
            const double x3 = partnerpunktex[h], y3 = partnerpunktey[h];
            const double x4 = partnerpunktex[h + 1], y4 = partnerpunktey[h + 1];
            double px, py;
            if (!schnittpunkt(x1, y1, x2, y2, x3, y3, x4, y4, px, py))
                continue;
            schnittpunktx = px;
            schnittpunkty = py;
            if (!(zwischen(px, x1, x2) && zwischen(py, y1, y2) && zwischen(px, x3, x4) &&
                  zwischen(py, y3, y4)))
                continue;
            ++schnittpunktanzahl;
            if (schnittpunktanzahl == 1) {
                grenzwert3 = px;
                grenzwert4 = py;
            } else if (schnittpunktanzahl == 2) {
                grenzwert1 = px;
                grenzwert2 = py;
            }
        }
    }
}
