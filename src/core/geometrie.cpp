#include "core/geometrie.h"

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

std::int32_t splineknotenvektor[splinetabellengroesse];
long double splinebasiswerte[splinetabellengroesse];

double sinusgrad(float a) { return std::sin(static_cast<double>(a) * std::numbers::pi / 180.0); }
double cosinusgrad(float a) { return std::cos(static_cast<double>(a) * std::numbers::pi / 180.0); }

void winkelwerte(float a, double &c, double &s)
{
    struct Eintrag {
        std::uint32_t bits;
        bool gueltig;
        double c, s;
    };
    thread_local std::array<Eintrag, 1024> tafel{};
    std::uint32_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    Eintrag &e = tafel[(bits * 2654435761u) >> 22];
    if (!e.gueltig || e.bits != bits)
        e = Eintrag{bits, true, cosinusgrad(a), sinusgrad(a)};
    c = e.c;
    s = e.s;
}

namespace {

// Steps 1 to 6 of the direction angle; `dehnen` says whether the ellipse stretch applies.
float richtungswinkel(double x1, double y1, double x2, double y2, bool dehnen)
{
    if (x1 == x2 && y1 == y2)
        return 0;
    const float dx = static_cast<float>(std::fabs(x2 - x1));
    float dy = static_cast<float>(std::fabs(y2 - y1));
    if (dehnen && radiusy != 0 && radiusx != 0)
        dy = static_cast<float>(dy * radiusx / radiusy);
    float a;
    // atan(+0) is +0: a level direction needs no arctangent.
    if (dx != 0)
        a = dy == 0 ? 0.0f : static_cast<float>(std::atan(static_cast<double>(dy) / dx) * 180.0 / std::numbers::pi);
    else
        a = y1 <= y2 ? 270.0f : 90.0f;
    if (x2 < x1 && y2 < y1)
        a = 180 - a;
    else if (x2 < x1 && y2 > y1)
        a = a + 180;
    else if (x2 > x1 && y2 > y1)
        a = 360 - a;
    if (dy == 0 && x2 < x1)
        a = 180;
    return a;
}

bool ellipsenwerkzeug(bool auchAnsicht)
{
    switch (werkzeug) {
    case wzEllipsenbogen: case wzEllipsenbogenuhrzeigersinn:
    case wzFlaechenellipsenbogen: case wzFlaechenellipsenbogenuhrzeigersinn:
        return true;
    case wzKreisetrimmen: case wzKreisanlinietrimmen: return auchAnsicht;
    default: return false;
    }
}

} // namespace

void winkelberechnen(double x1, double y1, double x2, double y2, float &winkel)
{
    const float a = richtungswinkel(x1, y1, x2, y2, ellipsenwerkzeug(false));
    winkel = std::isfinite(a) ? a : 0.0f;
}

void winkelansicht(double x1, double y1, double x2, double y2, float &winkel)
{
    if (drehwinkel != 0) {
        const double cx = nullpunktx / zoomfaktor;
        const double cy = nullpunkty / zoomfaktor;
        const double c = cosinusgrad(drehwinkel);
        const double s = sinusgrad(drehwinkel);
        auto drehen = [&](double &x, double &y) {
            const double nx = cx + (x - cx) * c - (y - cy) * s;
            const double ny = cy + (x - cx) * s + (y - cy) * c;
            x = nx;
            y = ny;
        };
        drehen(x1, y1);
        drehen(x2, y2);
    }
    winkel = richtungswinkel(x1, y1, x2, y2, ellipsenwerkzeug(true));
}

bool schnittpunkt(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4, double &X, double &Y)
{
    constexpr double eps = 1e-7;
    auto gleich = [](double ax, double ay, double bx, double by) {
        return std::fabs(ax - bx) < eps && std::fabs(ay - by) < eps;
    };
    auto keiner = [&X, &Y]() {
        X = 0;
        Y = 0;
        return false;
    };
    if (gleich(x2, y2, x3, y3)) { X = x2; Y = y2; return true; }
    if (gleich(x1, y1, x3, y3)) { X = x1; Y = y1; return true; }
    if (gleich(x1, y1, x4, y4)) { X = x1; Y = y1; return true; }
    if (gleich(x2, y2, x4, y4)) { X = x2; Y = y2; return true; }
    if (std::fabs(x1 - x2) < eps && std::fabs(y3 - y4) < eps) { X = x1; Y = y3; return true; }
    if (std::fabs(x3 - x4) < eps && std::fabs(y1 - y2) < eps) { X = x3; Y = y1; return true; }
    double mA = 0, bA = 0, mB = 0, bB = 0;
    if (std::fabs(x1 - x2) > eps) {
        mA = (y2 - y1) / (x2 - x1);
        bA = y1 - mA * x1;
    }
    if (std::fabs(x3 - x4) > eps) {
        mB = (y4 - y3) / (x4 - x3);
        bB = y3 - mB * x3;
    }
    if (mA == mB)
        return keiner();
    double sx, sy;
    if (std::fabs(x4 - x3) < eps || std::fabs(x2 - x1) < eps) {
        if (std::fabs(x2 - x1) < eps) {
            sx = x1;
            sy = mB * sx + bB;
        } else {
            sx = x3;
            sy = mA * sx + bA;
        }
    } else {
        sx = (bA - bB) / (mB - mA);
        sy = mA * sx + bA;
    }
    if (!std::isfinite(sx) || !std::isfinite(sy))
        return keiner();
    if (sx < -1e8 || sx > 1e8 || sy < -1e8 || sy > 1e8)
        return keiner();
    X = sx;
    Y = sy;
    return true;
}

namespace {

int ausgangscode(double x, double y, double xmin, double ymin, double xmax, double ymax)
{
    int c = 0;
    if (y > ymax)
        c = 8;
    else if (y < ymin)
        c = 4;
    if (x > xmax)
        c += 2;
    else if (x < xmin)
        c += 1;
    return c;
}

} // namespace

bool linieclippen(double xmin, double ymin, double xmax, double ymax, double &x1, double &y1,
                  double &x2, double &y2)
{
    int c1 = ausgangscode(x1, y1, xmin, ymin, xmax, ymax);
    int c2 = ausgangscode(x2, y2, xmin, ymin, xmax, ymax);
    for (;;) {
        if (c1 == 0 && c2 == 0)
            return true;
        if ((c1 & c2) != 0)
            return false;
        const int c = c1 != 0 ? c1 : c2;
        double x, y;
        if (c & 8) {
            y = ymax;
            x = x1 + (x2 - x1) * (ymax - y1) / (y2 - y1);
        } else if (c & 4) {
            y = ymin;
            x = x1 + (x2 - x1) * (ymin - y1) / (y2 - y1);
        } else if (c & 2) {
            x = xmax;
            y = y1 + (y2 - y1) * (xmax - x1) / (x2 - x1);
        } else {
            x = xmin;
            y = y1 + (y2 - y1) * (xmin - x1) / (x2 - x1);
        }
        if (c == c1) {
            x1 = x;
            y1 = y;
            c1 = ausgangscode(x1, y1, xmin, ymin, xmax, ymax);
        } else {
            x2 = x;
            y2 = y;
            c2 = ausgangscode(x2, y2, xmin, ymin, xmax, ymax);
        }
    }
}

void linieanrechteckschneiden(double xmin, double ymin, double xmax, double ymax, double &x1,
                              double &y1, double &x2, double &y2)
{
    struct Kante {
        double ax, ay, bx, by;
        bool waagerecht;
    };
    const Kante kanten[4] = {
        {xmin, ymin, xmax, ymin, true},
        {xmin, ymax, xmax, ymax, true},
        {xmin, ymin, xmin, ymax, false},
        {xmax, ymin, xmax, ymax, false},
    };
    bool erster = true;
    for (const Kante &k : kanten) {
        double X, Y;
        // A missing crossing never counts, also where (0, 0) lies inside the edge's span.
        if (!schnittpunkt(x1, y1, x2, y2, k.ax, k.ay, k.bx, k.by, X, Y))
            continue;
        const bool zaehlt = k.waagerecht ? (xmin < X && X < xmax) : (ymin < Y && Y < ymax);
        if (!zaehlt)
            continue;
        if (erster) {
            x1 = X;
            y1 = Y;
            erster = false;
        } else {
            x2 = X;
            y2 = Y;
        }
    }
}

bool gdibereichpruefen(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
{
    auto ok = [](std::int32_t v) { return v > -32768 && v < 32767; };
    return ok(a) && ok(b) && ok(c) && ok(d);
}

void splineknoten(int n, int k, long double t)
{
    if (k < 1 || k > splinehoechstordnung)
        return;
    const int T = static_cast<int>(t);
    const int lim = std::min(2 * k, n - T);
    int v = t > k ? T - k + 1 : 1;
    for (int i = 0; i < 2 * k; ++i) {
        if (i < k - T) {
            splineknotenvektor[i] = 0;
        } else {
            splineknotenvektor[i] = v;
            if (i <= lim)
                ++v;
        }
    }
}

void splinebasis(int n, int k, double t)
{
    if (k < 1 || k > splinehoechstordnung)
        return;
    const std::int32_t *K = splineknotenvektor;
    long double *N = splinebasiswerte;
    const int T = static_cast<int>(t);
    for (int i = 0; i <= k; ++i)
        N[i] = 0;
    int j0 = std::min(k - 1, n - T);
    if (j0 < 0)
        return; // t lies beyond the last span: no basis function is non-zero
    N[j0] = 1;
    const long double tt = t;
    for (int d = 2; d <= k; ++d) {
        if (j0 > 0)
            --j0;
        for (int i = j0; i <= k - 2; ++i) {
            const std::int32_t links = K[i + d - 1] - K[i];
            N[i] = links != 0 ? (tt - K[i]) / links * N[i] : 0;
            const std::int32_t rechts = K[i + d] - K[i + 1];
            if (rechts != 0)
                N[i] += (K[i + d] - tt) / rechts * N[i + 1];
        }
        const std::int32_t letzte = K[k + d - 2] - K[k - 1];
        N[k - 1] = letzte != 0 ? (tt - K[k - 1]) / letzte * N[k - 1] : 0;
    }
}

void splinepunkt(int n, int k, double t, double &x, double &y)
{
    const int T = static_cast<int>(t);
    const int letzter = std::min(n, T + k - 1);
    long double sx = 0;
    long double sy = 0;
    for (int i = T; i <= letzter; ++i) {
        if (i - T < 0 || i - T >= splinetabellengroesse || i + 1 < 1 || i + 1 > punktpuffergroesse)
            continue;
        sx += splinebasiswerte[i - T] * punktex[i + 1];
        sy += splinebasiswerte[i - T] * punktey[i + 1];
    }
    x = static_cast<double>(sx);
    y = static_cast<double>(sy);
}

void splinekoeffizienten(const std::vector<long double> &y, std::vector<Splinesegment> &k)
{
    const int r = std::max<int>(static_cast<int>(y.size()) - 1, 2);
    k.assign(r, Splinesegment{0, 0, 0, 0});
    const auto Y = [&](int j) -> long double { return j < static_cast<int>(y.size()) ? y[j] : 0.0L; };
    if (r == 2) {
        k[0] = {Y(1), Y(1) - Y(0), 0, 0};
        // Two straight segments through the three values.
        k[1] = {Y(2), Y(2) - Y(1), 0, 0};
        return;
    }
    std::vector<long double> d(r - 1), cj(r - 1);
    long double den = 4;
    d[0] = 3 * (Y(0) - 2 * Y(1) + Y(2)) / den;
    for (int j = 1; j <= r - 2; ++j) {
        cj[j] = 1 / den;
        den = 4 - cj[j];
        d[j] = (3 * (Y(j) - 2 * Y(j + 1) + Y(j + 2)) - d[j - 1]) / den;
    }
    for (int j = r - 3; j >= 0; --j)
        d[j] = d[j] - cj[j + 1] * d[j + 1];
    for (int j = 0; j < r; ++j) {
        k[j].a = Y(j + 1);
        k[j].c = j <= r - 2 ? d[j] : 0;
    }
    k[0].d = k[0].c / 3;
    for (int j = 1; j < r; ++j)
        k[j].d = (k[j].c - k[j - 1].c) / 3;
    k[0].b = k[0].c * 2 / 3 + (Y(1) - Y(0));
    for (int j = 1; j < r; ++j)
        k[j].b = (2 * k[j].c + k[j - 1].c) / 3 + (Y(j + 1) - Y(j));
}

long double splinewert(const std::vector<Splinesegment> &k, long double x)
{
    if (k.empty())
        return 0;
    int j = static_cast<int>(std::trunc(x));
    j = std::clamp(j, 0, static_cast<int>(k.size()) - 1);
    const long double u = x - j - 1;
    const Splinesegment &s = k[j];
    return ((s.d * u + s.c) * u + s.b) * u + s.a;
}

int polygonclippen(int n, double xmin, double ymin, double xmax, double ymax)
{
    constexpr double unendlich = 17523.6;
    static double ausx[polygonclipgrenze];
    static double ausy[polygonclipgrenze];
    int m = 0;
    auto ausgeben = [&m](double x, double y) {
        if (m >= polygonclipgrenze)
            return; // the cap: further points are dropped
        ausx[m] = x;
        ausy[m] = y;
        ++m;
    };
    n = std::min(n, punktpuffergroesse);
    for (int i = 1; i < n; ++i) {
        const double xi = punktex[i];
        const double yi = punktey[i];
        const double dx = punktex[i + 1] - xi;
        const double dy = punktey[i + 1] - yi;
        double xIn, xOut, yIn, yOut;
        if (dx > 0 || (dx == 0 && xi > xmax)) { xIn = xmin; xOut = xmax; } else { xIn = xmax; xOut = xmin; }
        if (dy > 0 || (dy == 0 && yi > ymax)) { yIn = ymin; yOut = ymax; } else { yIn = ymax; yOut = ymin; }
        double tOutX, tOutY;
        if (dx != 0)
            tOutX = (xOut - xi) / dx;
        else
            tOutX = (xmin <= xi && xi <= xmax) ? unendlich : -unendlich;
        if (dy != 0)
            tOutY = (yOut - yi) / dy;
        else
            tOutY = (ymin <= yi && yi <= ymax) ? unendlich : -unendlich;
        double tOut1, tOut2;
        if (tOutX < tOutY) { tOut1 = tOutX; tOut2 = tOutY; } else { tOut1 = tOutY; tOut2 = tOutX; }
        if (!(tOut2 > 0))
            continue;
        const double tInX = dx != 0 ? (xIn - xi) / dx : -unendlich;
        const double tInY = dy != 0 ? (yIn - yi) / dy : -unendlich;
        const double tIn2 = tInX < tInY ? tInY : tInX;
        if (tOut1 < tIn2) {
            if (0 < tOut1 && tOut1 <= 1) {
                if (tInX < tInY)
                    ausgeben(xOut, yIn);
                else
                    ausgeben(xIn, yOut);
            }
        } else if (0 < tOut1 && tIn2 <= 1) {
            if (0 < tIn2) {
                if (tInX > tInY)
                    ausgeben(xIn, yi + tInX * dy);
                else
                    ausgeben(xi + tInY * dx, yIn);
            }
            if (tOut1 < 1) {
                if (tOutX < tOutY)
                    ausgeben(xOut, yi + tOutX * dy);
                else
                    ausgeben(xi + tOutY * dx, yOut);
            } else {
                ausgeben(punktex[i + 1], punktey[i + 1]);
            }
        }
        if (0 < tOut2 && tOut2 <= 1)
            ausgeben(xOut, yOut);
    }
    for (int j = 0; j < m; ++j) {
        punktex[j + 1] = ausx[j];
        punktey[j + 1] = ausy[j];
    }
    punktex[m + 1] = punktex[1];
    punktey[m + 1] = punktey[1];
    punktanzahl = static_cast<decltype(punktanzahl)>(m + 1);
    return m;
}

void punktspiegeln(double& x, double& y, double ax, double ay, double bx, double by)
{
    double fx, fy;
    if (ax != bx && ay != by) {
        const double k = (by - ay) / (bx - ax);
        const double b = ay - k * ax;
        const double m = -1 / k;
        const double t = y - m * x;
        fx = (b - t) / (m - k);
        fy = k * fx + b;
    } else if (ax == bx) {
        fx = ax;
        fy = y;
    } else {
        fx = x;
        fy = ay;
    }
    // F + (F - P) directly: laying the distance off along a single-precision direction angle
    // would move the point by up to a micrometre.
    x = 2 * fx - x;
    y = 2 * fy - y;
}
