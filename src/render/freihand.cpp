#include "render/freihand.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "render/kurven.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"

using zd::roundToInt;

namespace {
std::mt19937 &generator()
{
    static std::mt19937 g;
    return g;
}
bool festgelegt = false;

void saeen()
{
    if (!festgelegt)
        generator().seed(static_cast<unsigned>(
            std::chrono::steady_clock::now().time_since_epoch().count()));
}

double passzoom()
{
    if (bildaufbauzoom == 0)
        bildaufbauzoom = zoomfaktor;
    return bildaufbauzoom;
}
} // namespace

int freihandzufall(int n)
{
    if (n <= 1)
        return 0;
    return static_cast<int>(generator()() % static_cast<unsigned>(n));
}

void freihandzufallfestlegen(bool fest, unsigned saat)
{
    festgelegt = fest;
    generator().seed(saat);
}

void freihandliniezeichnen(Leinwand &c, std::uint8_t stift, double x1, double y1, double x2,
                           double y2, std::uint8_t stil, std::int32_t farbe)
{
    saeen();
    double altx[34], alty[34];
    const std::uint16_t altanzahl = punktanzahl;
    for (int i = 1; i <= 33; ++i) {
        altx[i] = punktex[i];
        alty[i] = punktey[i];
    }
    const int X1 = roundToInt(x1), Y1 = roundToInt(y1), X2 = roundToInt(x2), Y2 = roundToInt(y2);
    float a = 0;
    winkelberechnen(X1, Y1, X2, Y2, a);
    const double fx = cosinusgrad(a), fy = -sinusgrad(a);
    const int laenge = roundToInt(std::hypot(x2 - x1, y2 - y1));
    const Renderkontext &k = renderkontext();
    int r;
    if (stil == 41)
        r = roundToInt(laenge / 100.0 * 3);
    else if (stil == 42)
        r = roundToInt(laenge / 100.0 * 7);
    else
        r = roundToInt(k.auslenkungsfaktor() * laenge / 100.0);
    if (r <= 0)
        r = 1;
    // Bounded so that a dialog value cannot overrun the point buffers.
    const int m = std::clamp(stil == 10 ? roundToInt(k.auslenkungen()) : 10, 0, 996);
    const double d = laenge / static_cast<double>(m + 1);
    double o;
    if (stil == 41)
        o = 5 / passzoom();
    else if (stil == 42)
        o = 10 / passzoom();
    else if (k.ueberstandrelativ())
        o = laenge / k.ueberstand();
    else
        o = k.ueberstand() / passzoom();
    const int n = m + 4;
    int e = freihandzufall(r);
    // In double: a hatch line far outside the sheet sits at the ends of the int range.
    punktex[1] = double(X1) - roundToInt(o * fx) + e;
    punktey[1] = double(Y1) - roundToInt(o * fy) - e;
    for (int q = 0; q <= m + 1; ++q) {
        const int ex = roundToInt(r * 0.5 - freihandzufall(r));
        const int ey = roundToInt(r * 0.5 - freihandzufall(r));
        punktex[q + 2] = double(roundToInt(X1 + q * d * fx)) + ex;
        punktey[q + 2] = double(roundToInt(Y1 + q * d * fy)) + ey;
    }
    e = freihandzufall(r);
    punktex[n] = double(X2) + roundToInt(o * fx) + e;
    punktey[n] = double(Y2) + roundToInt(o * fy) - e;
    kurvenaufloesung = beschleunigteanzeige == 1 ? 0 : 1;
    kurvezeichnen(c, n, n, stift, 0, farbe, QString(), 0, 0, 0, 0);
    kurvenaufloesung = 1;
    punktanzahl = altanzahl;
    for (int i = 1; i <= 33; ++i) {
        punktex[i] = altx[i];
        punktey[i] = alty[i];
    }
}

void freihandbogenzeichnen(Leinwand &c, std::uint8_t stift, std::int32_t farbe, std::uint8_t stil,
                           double cx, double cy, double rx, double ry, float start, float ende,
                           float achse)
{
    saeen();
    const double mx = roundToInt(cx), my = roundToInt(cy);
    const double ax = roundToInt(rx), ay = roundToInt(ry);
    const double ca = cosinusgrad(achse), sa = sinusgrad(achse);
    const auto punkt = [&](double t, int &x, int &y) {
        const double u = ax * cosinusgrad(static_cast<float>(t));
        const double v = -ay * sinusgrad(static_cast<float>(t));
        x = roundToInt(mx + u * ca + v * sa);
        y = roundToInt(my - u * sa + v * ca);
    };
    const double kk = ((rx + ry) / 2) / 100;
    int r;
    if (stil == 41)
        r = roundToInt(kk * 3);
    else if (stil == 42)
        r = roundToInt(kk * 7);
    else
        r = roundToInt(kk * renderkontext().auslenkungsfaktor());
    r = std::max(r, 1);
    int n = 0;
    int lx, ly;
    punkt(start, lx, ly);
    const auto nimm = [&](int x, int y) {
        if (x == lx && y == ly)
            return;
        if (n + 2 >= punktpuffergroesse)
            return;
        const int e = freihandzufall(r);
        ++n;
        punktex[n] = double(x) + e;
        punktey[n] = double(y) - e;
        lx = x;
        ly = y;
    };
    double t = start;
    do {
        t += 9;
        int x, y;
        punkt(t, x, y);
        nimm(x, y);
    } while (t < ende - 9);
    int x, y;
    punkt(ende, x, y);
    nimm(x, y);
    punktanzahl = static_cast<std::uint16_t>(n);
    kurvenaufloesung = beschleunigteanzeige == 1 ? 0 : 1;
    kurvezeichnen(c, n, n - 1, stift, 0, farbe, QString(), 0, 0, 0, 0);
    kurvenaufloesung = 1;
}
