#include "output/drucklayout.h"

#include "core/rounding.h"

#include <algorithm>
#include <cmath>

namespace {

int r(double v) { return zd::roundToInt(v); }

int seitenzahl(int t, int u, const Druckerwerte &w)
{
    if (w.seitenbreite <= 0 || w.seitenhoehe <= 0)
        return 0;
    return (t / w.seitenbreite + 1) * (u / w.seitenhoehe + 1);
}

} // namespace

bool druckbereichpasst(int t, int u, const Druckerwerte &w)
{
    const double toleranz = w.dpi / 25.0;
    return t <= w.papierbreite + toleranz && u <= w.papierhoehe + toleranz;
}

Drucklayout drucklayoutberechnen(bool angepasst, double W, double H, bool blattquer,
                                 const Druckerwerte &hoch, const Druckerwerte &quer,
                                 bool versatzignorieren)
{
    Drucklayout l;
    if (angepasst) {
        l.quer = H < W;
        const Druckerwerte &w = l.quer ? quer : hoch;
        if (w.seitenbreite > 0 && w.seitenhoehe > 0)
            l.zoom = std::max((H + 2) / w.seitenhoehe, (W + 2) / w.seitenbreite);
        return l;
    }
    l.quer = blattquer;
    const Druckerwerte &w = l.quer ? quer : hoch;
    if (w.dpi <= 0)
        return l;
    l.zoom = 1.0 / (w.dpi / 25.4);
    l.t = r(W / l.zoom);
    l.u = r(H / l.zoom);
    if (druckbereichpasst(l.t, l.u, w)) {
        l.passt = true;
        if (!versatzignorieren) {
            l.versatzx = w.versatzx * l.zoom;
            l.versatzy = w.versatzy * l.zoom;
        }
        return l;
    }
    const int L = seitenzahl(l.t, l.u, quer);
    const int P = seitenzahl(l.t, l.u, hoch);
    if (L < 2 || P < 2) {
        l.quer = H < W;
        return l;
    }
    l.quer = L < P;
    const Druckerwerte &g = l.quer ? quer : hoch;
    l.spalten = l.t / g.seitenbreite + 1;
    l.zeilen = l.u / g.seitenhoehe + 1;
    return l;
}

int druckbandhoehe(int stufe, int seitenbreite)
{
    static const double N[4] = {32000000, 8000000, 1000000, 125000};
    if (seitenbreite <= 0)
        return 0;
    const double n = N[std::clamp(stufe, 0, 3)];
    return r(std::trunc(n / seitenbreite / 3) * 8);
}

int bandhoeheganzemm(int b, double zoom)
{
    // A band below one millimetre would round to none and never reach the page's end.
    const double mm = std::max(1.0, double(r(b * zoom)));
    return std::max(1, r(mm / zoom));
}

int pdfdpi(int q, double W, double H)
{
    const int s = r(std::sqrt(W * H));
    switch (q) {
    case 0:
        return 300 - s > 150 ? 150 : 100;
    case 1:
        return 600 - s > 300 ? 300 : 150;
    case 2: {
        const int h = 1000 - s;
        return h > 600 ? 600 : h > 400 ? 400 : 300;
    }
    default: {
        const int h = 1600 - s;
        return h > 1200 ? 1200 : h > 1000 ? 1000 : h > 800 ? 800 : h > 600 ? 600 : 400;
    }
    }
}

double pdfstreifenpixel = 16000000;

int pdfstreifenhoehe(int w, int h)
{
    if (w <= 0)
        return h;
    return std::min(h, r(std::trunc(pdfstreifenpixel / w / 3) * 8));
}

Blattabgleich blattabgleichberechnen(bool druckerblatt, std::int32_t breite, std::int32_t hoehe,
                                     const Druckerwerte &w)
{
    Blattabgleich a;
    a.breite = breite;
    a.hoehe = hoehe;
    if (w.dpi <= 0)
        return a;
    if (druckerblatt) {
        a.breite = r(double(w.seitenbreite) / w.dpi * 25.4) - 2;
        a.hoehe = r(double(w.seitenhoehe) / w.dpi * 25.4) - 2;
    }
    const double x = w.dpi / 25.4;
    if (r(w.papierbreite / x) < a.breite || r(w.papierhoehe / x) < a.hoehe)
        return a;
    const int d = r(w.seitenbreite / x), e = r(w.seitenhoehe / x);
    if (d == a.breite + 2 && e == a.hoehe + 2)
        return a;
    a.versatzignorieren = 0;
    if (d < a.breite) {
        a.links = r(w.versatzx / x);
        a.rechts = a.breite - d - a.links;
    } else {
        a.versatzignorieren = 1;
    }
    if (e < a.hoehe) {
        a.oben = r(w.versatzy / x);
        a.unten = a.hoehe - e - a.oben;
    } else {
        a.versatzignorieren = 1;
    }
    return a;
}

std::vector<double> faltpositionen(double A)
{
    if (A >= 320 && A <= 429)
        return {125, 230};
    if (A >= 431 && A <= 609)
        return {210, 402};
    if (A >= 610 && A <= 949)
        return {210, 400, A - 190, (A - 190 + 400) / 2};
    if (A >= 950 && A <= 1329)
        return {210, 400, 590, 780, A - 190, (A - 190 + 780) / 2};
    return {};
}

Blattrahmengeometrie blattrahmenberechnen(double W, double H, bool heftrandlinks, double querlaenge,
                                          double x0, double einzug)
{
    Blattrahmengeometrie g;
    const double e = einzug;
    auto rechteck = [&](double l, double o, double rr, double u) {
        g.rand.push_back({l + e, o + e, rr - e, o + e});
        g.rand.push_back({rr - e, o + e, rr - e, u - e});
        g.rand.push_back({rr - e, u - e, l + e, u - e});
        g.rand.push_back({l + e, u - e, l + e, o + e});
    };
    rechteck(0, 0, W, H);

    const bool klein = W < 300 && H < 300;
    bool links;
    if (klein)
        links = H < W ? heftrandlinks : H == W ? !heftrandlinks : true;
    else
        links = H < W;
    g.heftrandoben = !links;
    const double a = links ? 20 : 5, b = links ? 5 : 20;
    rechteck(a, b, W - 5, H - 5);

    if (H < W) {
        for (double p : faltpositionen(W)) {
            g.marken.push_back({p, 0, p, 5});
            g.marken.push_back({p, H, p, H - 5});
        }
        if (H >= 301)
            for (double y = H - 297; y > 0; y -= 297) {
                g.marken.push_back({0, y, querlaenge, y});
                g.marken.push_back({W, y, W - 5, y});
            }
    } else if (W < H) {
        for (double p : faltpositionen(H)) {
            g.marken.push_back({0, p, 5, p});
            g.marken.push_back({W, p, W - 5, p});
        }
        if (W >= 301)
            for (double x = x0 - 297; x > 0; x -= 297) {
                g.marken.push_back({x, 0, x, querlaenge});
                g.marken.push_back({x, H, x, H - 5});
            }
    }
    return g;
}
