#include "render/kurven.h"

#include <algorithm>
#include <cmath>

#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "render/flaechen.h"
#include "render/linienstile.h"
#include "render/linienstiltabelle.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"

using zd::roundToInt;
namespace ls = zd::linienstil;

namespace {

constexpr int kKopiegroesse = 2048;

struct Sammler {
    int n = 0;
    void neu(double x, double y)
    {
        if (n > 0 && punktexkopie[n] == x && punkteykopie[n] == y)
            return;
        if (n >= kKopiegroesse)
            return;
        ++n;
        punktexkopie[n] = x;
        punkteykopie[n] = y;
    }
};

void strichwalk(Leinwand &c, int von, int bis, int w, std::int16_t stil)
{
    const int r = ls::dashzeile(stil);
    const int n = ls::dashanzahl(r);
    const double zoom = bildaufbauzoom != 0 ? bildaufbauzoom : zoomfaktor;
    const auto elementlaenge = [&](int k) {
        const double v = ls::dashlaenge(r, k);
        return stil < 10 ? w * v : v / zoom;
    };
    bool unten = true;
    int index = 1;
    double laenge = 0;
    double vx = punktexkopie[von], vy = punkteykopie[von];
    for (int i = von; i <= bis; ++i) {
        const double x = punktexkopie[i], y = punkteykopie[i];
        if (x == 0 && y == 0)
            continue;
        if (i > von)
            laenge += std::hypot(x - vx, y - vy);
        if (unten)
            c.lineTo(roundToInt(x), roundToInt(y));
        else
            c.moveTo(roundToInt(x), roundToInt(y));
        if (n > 0 && laenge > elementlaenge(index)) {
            ++index;
            laenge = 0;
            unten = !unten;
            if (index > n) {
                index = 1;
                unten = true;
            }
        }
        vx = x;
        vy = y;
    }
}

void symbolwalk(Leinwand &c, int anzahl, int w, std::int16_t stift, std::int16_t stil,
                std::int32_t farbe)
{
    float s;
    if (ls::istbenutzersymbol(stil) && ls::benutzermuster(stil) != 0) {
        const double z = zeichenzoom != 0 ? zeichenzoom : zoomfaktor;
        s = static_cast<float>(ls::benutzerabstand(stil) * 0.5 / z);
    } else {
        s = static_cast<float>(2 * w);
    }
    if (!(s != 0.0f) || !std::isfinite(s))
        s = 1.0f;
    int wi = 1;
    std::uint16_t vorher = 0;
    double laenge = 0;
    bool erster = true;
    double rx = 0, ry = 0, vx = 0, vy = 0;
    zd::symbol::Versaetze v;
    for (int i = 1; i < anzahl; ++i) {
        const double x = punktexkopie[i], y = punkteykopie[i];
        if (x == 0 && y == 0)
            continue;
        if (erster) {
            rx = x;
            ry = y;
            erster = false;
        } else {
            laenge += std::hypot(x - vx, y - vy);
        }
        vx = x;
        vy = y;
        if (laenge > 2 * s) {
            laenge = 0;
            float a = 0;
            winkelberechnen(rx, ry, x, y, a);
            const double fx = cosinusgrad(a), fy = -sinusgrad(a);
            zd::symbol::versaetzeberechnen(a, s, stil, v);
            int px = roundToInt(rx + s * fx), py = roundToInt(ry + s * fy);
            if (stift != 99)
                zd::symbol::stationsversatz(stil, v, px, py);
            const std::uint16_t code = ls::elementcode(stil, wi);
            const std::uint16_t nach = zd::symbol::naechstercode(stil, wi);
            if (!(code & 0x8000))
                zd::symbol::elementzeichnen(c, px, py, v, s, code, vorher, nach, farbe);
            vorher = code;
            ++wi;
            if (wi >= 13 || nach == 0x8000)
                wi = 1;
            rx = x;
            ry = y;
        }
    }
}

} // namespace

void kurvezeichnen(Leinwand &c, std::int32_t n, std::int32_t ordnung, std::int16_t stift,
                   std::int16_t stil, std::int32_t farbe, const QString &schraffur,
                   std::uint8_t rand, std::int32_t randfarbe, std::uint8_t transparenz,
                   std::uint8_t art)
{
    if (n > 1000)
        n = 1000;
    if (n < 1)
        return;
    try {
        int segmente;
        if (kurvenaufloesung == 0) {
            segmente = n;
        } else {
            double t = 0;
            for (int i = 2; i <= n; ++i)
                t += std::hypot(punktex[i] - punktex[i - 1], punktey[i] - punktey[i - 1]);
            if (t < 1 && markierungsrahmenaktiv == 0)
                return;
            segmente = roundToInt(t);
            if (kurvevollaufloesung != 1)
                segmente = segmente / 4 / 2;
            if (dwgexportaktiv || dwgexportflag)
                segmente += 5;
            segmente = std::min(segmente, 1000);
            if (abbruchflag == 1 && werkzeug == wzSpline)
                segmente = std::min(segmente, 100);
            segmente = std::max(segmente, 2 * n);
        }
        if (dwgexportaktiv || dwgexportflag)
            segmente = std::min(dxfsplinemodus == 1 ? n * 9 : n * 27, 1000);
        if (stil > 1)
            segmente = 1024;

        punktex[n + 1] = punktex[n];
        punktey[n + 1] = punktey[n];
        Sammler s;
        s.neu(punktex[1], punktey[1]);
        if (art == 0) {
            const double d = static_cast<double>(n - ordnung + 2) / segmente;
            double t = 0;
            bool erster = true;
            for (int i = 0; i <= segmente; ++i, t += d) {
                if (!(t < n - 1))
                    continue;
                double x = 0, y = 0;
                splineknoten(n, ordnung, t);
                splinebasis(n, ordnung, t);
                splinepunkt(n, ordnung, t, x, y);
                if (x == 0 && y == 0)
                    continue;
                if (erster) {
                    punktexkopie[1] = x;
                    punkteykopie[1] = y;
                    erster = false;
                    continue;
                }
                s.neu(x, y);
            }
        } else if (n > 2) {
            try {
                std::vector<long double> xs(n), ys(n);
                for (int i = 0; i < n; ++i) {
                    xs[i] = punktex[i + 1];
                    ys[i] = punktey[i + 1];
                }
                std::vector<Splinesegment> kx, ky;
                splinekoeffizienten(xs, kx);
                splinekoeffizienten(ys, ky);
                const long double h = static_cast<long double>(n - 1) / segmente;
                for (long double t = h; t < n - 1; t += h)
                    s.neu(static_cast<double>(splinewert(kx, t)), static_cast<double>(splinewert(ky, t)));
            } catch (...) {
            }
        }
        s.neu(punktex[n], punktey[n]);
        const int anzahl = s.n;

        int w = 1;
        if (abbruchflag == 1) {
            stil = 1;
        } else {
            w = (stiftbreitenanzeigen == 1 && stift >= 0 && stift < 200) ? stiftpixelbreiten[stift] : 1;
            if (w < 1)
                w = 1;
            zd::zeichnen::stiftfarbe(c, farbe);
            c.setStiftBreite(w);
        }
        const bool zeichnen = markierungsrahmenaktiv != 1;
        if (objektzweifarbig == 1 && zeichnen) {
            zd::zeichnen::stiftfarbe(c, objektzweitfarbe);
            c.moveTo(roundToInt(punktexkopie[1]), roundToInt(punkteykopie[1]));
            for (int i = 2; i <= anzahl; ++i)
                c.lineTo(roundToInt(punktexkopie[i]), roundToInt(punkteykopie[i]));
            zd::zeichnen::stiftfarbe(c, farbe);
            objektzweifarbig = 0;
        }
        c.moveTo(roundToInt(punktexkopie[1]), roundToInt(punkteykopie[1]));
        int gezaehlt = 1;
        for (int i = 1; i < anzahl; ++i)
            if (!(punktexkopie[i] == 0 && punkteykopie[i] == 0))
                ++gezaehlt;
        polygonpunktanzahl = gezaehlt;

        const bool einfach = stil == 0 || stil == 1 || ls::istfreihandstil(stil);
        if (stil < 0) {
            // drawn by the fill below
        } else if (einfach) {
            if (zeichnen)
                for (int i = 1; i < anzahl; ++i)
                    if (!(punktexkopie[i] == 0 && punkteykopie[i] == 0))
                        c.lineTo(roundToInt(punktexkopie[i]), roundToInt(punkteykopie[i]));
        } else if (ls::istsymbolstil(stil)) {
            if (zeichnen)
                symbolwalk(c, anzahl, w, stift, stil, farbe);
        } else if (zeichnen) {
            // A style without a dash row draws solid.
            if (ls::istdashstil(stil) || stil == 11)
                strichwalk(c, 1, anzahl - 1, w, stil);
            else
                for (int i = 1; i < anzahl; ++i)
                    c.lineTo(roundToInt(punktexkopie[i]), roundToInt(punkteykopie[i]));
        }
        if (stil >= 0 && !(stil >= 12 && stil <= 32) && zeichnen)
            c.lineTo(roundToInt(punktexkopie[anzahl]), roundToInt(punkteykopie[anzahl]));

        if (stil < 0) {
            int m = 0;
            for (int i = 1; i <= anzahl; ++i) {
                if (punktexkopie[i] == 0 && punkteykopie[i] == 0)
                    continue;
                ++m;
                punktex[m] = punktexkopie[i];
                punktey[m] = punkteykopie[i];
            }
            punktex[m + 1] = punktex[1];
            punktey[m + 1] = punktey[1];
            polygonpunktanzahl = m + 1;
            if (zeichnen)
                flaechefuellen(c, static_cast<std::uint16_t>(m + 1), stift, stil, farbe, schraffur,
                               rand, randfarbe, transparenz);
        }
    } catch (...) {
        renderkontext().pause(1);
    }
}

void splinezeichnen(Leinwand &c, std::int32_t n, std::int32_t ordnung, std::int16_t stift,
                    std::int16_t stil, std::int32_t farbe, const QString &schraffur,
                    std::uint8_t rand, std::int32_t randfarbe, std::uint8_t transparenz,
                    std::uint8_t art)
{
    kurvezeichnen(c, n, ordnung, stift, stil, farbe, schraffur, rand, randfarbe, transparenz, art);
}

void bezierzeichnen(Leinwand &c, std::int16_t stift, double x1, double y1, double x2, double y2,
                    double x3, double y3, double x4, double y4, std::int16_t stil,
                    std::int32_t farbe, const QString &schraffur, std::uint8_t rand,
                    std::int32_t randfarbe, std::uint8_t transparenz)
{
    punktex[1] = x1; punktey[1] = y1;
    punktex[2] = x2; punktey[2] = y2;
    punktex[3] = x3; punktey[3] = y3;
    punktex[4] = x4; punktey[4] = y4;
    kurvezeichnen(c, 4, 3, stift, stil, farbe, schraffur, rand, randfarbe, transparenz, 0);
}
