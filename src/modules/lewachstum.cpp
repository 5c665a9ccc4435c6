#include "modules/lewachstum.h"

#include <QString>
#include <cmath>

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/zahlformat.h"
#include "platform/farbe.h"

namespace {

struct Box {
    double x0, y0, x1, y1;
    bool schneidet(const Box &b, double rand = 0) const
    {
        return x0 - rand <= b.x1 && b.x0 <= x1 + rand && y0 - rand <= b.y1 && b.y0 <= y1 + rand;
    }
    bool enthaelt(double x, double y, double rand) const
    {
        return x >= x0 - rand && x <= x1 + rand && y >= y0 - rand && y <= y1 + rand;
    }
};

Box box(const Lastflaeche &f)
{
    if (f.lager.art == 0)
        return {f.lager.anfang.x() - f.r, f.lager.anfang.y() - f.r, f.lager.anfang.x() + f.r, f.lager.anfang.y() + f.r};
    Box b{1e300, 1e300, -1e300, -1e300};
    for (int p = 0; p < f.m; ++p) {
        b.x0 = std::min(b.x0, f.randx[p]), b.x1 = std::max(b.x1, f.randx[p]);
        b.y0 = std::min(b.y0, f.randy[p]), b.y1 = std::max(b.y1, f.randy[p]);
    }
    return b;
}

// One-based vertex tables for the crossing test.
struct Tabelle {
    std::vector<double> x{0}, y{0};
    int n = 0;
    explicit Tabelle(const std::vector<QPointF> &p)
    {
        for (const QPointF &q : p)
            x.push_back(q.x()), y.push_back(q.y());
        n = int(p.size());
    }
    bool innen(double px, double py) const { return PointInPolygon(n, x.data(), y.data(), px, py); }
};

// The slab's and an opening's point tests: the one crossing test over their outlines.
bool PointInplatte(const Tabelle &platte, double x, double y) { return platte.innen(x, y); }
// a: the opening, 1 to the number of openings
bool PointInaussparung(const std::vector<Tabelle> &loecher, std::size_t a, double x, double y)
{
    return loecher[a - 1].innen(x, y);
}

double winkel(double x1, double y1, double x2, double y2)
{
    float w = 0;
    winkelberechnen(x1, y1, x2, y2, w);
    return w;
}

} // namespace

Wachstumseinstellung genauigkeit(int stufe)
{
    switch (stufe) {
    case 0: return {360, 1.0, 1.0, 3.0};
    case 2: return {1080, 0.5, 0.5, 1.5};
    case 3: return {1440, 0.5, 0.5, 1.0};
    default: return {720, 1.0, 1.0, 2.0};
    }
}

std::vector<Lastflaeche> lasteinzugwachsen(Lastsystem &s, const Wachstumseinstellung &e,
                                           const std::function<bool()> &pausiert,
                                           const std::function<bool()> &abbrechen,
                                           const std::function<void()> &yield,
                                           const Wachstumsanzeige &anzeige)
{
    const int N = e.punkteprokreis, q = zd::roundToInt(N / 4.0);
    const double delta = 360.0 / N;
    const Tabelle platte(s.platte);
    std::vector<Tabelle> loecher;
    std::vector<Box> lochboxen;
    for (const auto &l : s.loecher) {
        loecher.emplace_back(l);
        Box b{1e300, 1e300, -1e300, -1e300};
        for (const QPointF &p : l)
            b.x0 = std::min(b.x0, p.x()), b.x1 = std::max(b.x1, p.x()), b.y0 = std::min(b.y0, p.y()),
            b.y1 = std::max(b.y1, p.y());
        lochboxen.push_back(b);
    }
    std::vector<std::uint8_t> erreicht(s.ecken.size(), 0);
    std::vector<Lastflaeche> f;
    const int reale = int(std::min<std::size_t>(s.lager.size(), 45));
    auto punktflaeche = [](const Lastlager &l, int punkte) {
        Lastflaeche a;
        a.lager = l;
        a.frontx.assign(punkte, l.anfang.x());
        a.fronty.assign(punkte, l.anfang.y());
        a.randx = a.frontx;
        a.randy = a.fronty;
        a.aktiv.assign(punkte, 1);
        return a;
    };
    for (int i = 0; i < reale; ++i) {
        Lastlager l = s.lager[i];
        l.rate *= e.wachstumsschritt;
        if (l.anfang == l.ende) {
            l.art = 0;
            f.push_back(punktflaeche(l, 4444));
            continue;
        }
        const double L = std::hypot(l.ende.x() - l.anfang.x(), l.ende.y() - l.anfang.y());
        Lastflaeche a = punktflaeche(l, 4444);
        // A part shorter than half a spacing keeps one step along it (no division by zero).
        a.s = std::clamp(zd::roundToInt(L / e.punktabstand), 1, 1500);
        f.push_back(a);
    }

    // The fronts of one area at its radius; with legen, the accepted outline too.
    auto front = [&](Lastflaeche &a, bool legen, const std::function<void(int, double, double, double, double)> &punkt) {
        auto setzen = [&](int p, double bx, double by, double phi) {
            const double fx = bx + a.r * cosinusgrad(float(phi)), fy = by - a.r * sinusgrad(float(phi));
            if (legen) {
                a.randx[p] = a.frontx[p] = fx;
                a.randy[p] = a.fronty[p] = fy;
            } else if (a.aktiv[p]) {
                a.frontx[p] = fx;
                a.fronty[p] = fy;
                punkt(p, bx, by, fx, fy);
            }
        };
        const Lastlager &l = a.lager;
        if (l.art == 0) {
            a.m = N;
            for (int p = 0; p < N; ++p)
                setzen(p, l.anfang.x(), l.anfang.y(), l.richtung + p * delta);
            return;
        }
        const double th = l.richtung;
        const QPointF dd = (l.ende - l.anfang) / a.s;
        int p = 0;
        for (int k = 0; k <= q; ++k)
            setzen(p++, l.ende.x(), l.ende.y(), th + k * delta);
        for (int k = 1; k <= a.s; ++k) {
            const QPointF b = l.ende - dd * k;
            setzen(p++, b.x(), b.y(), th + 90);
        }
        for (int k = q; k <= 3 * q; ++k)
            setzen(p++, l.anfang.x(), l.anfang.y(), th + k * delta);
        for (int k = 1; k <= a.s; ++k) {
            const QPointF b = l.anfang + dd * k;
            setzen(p++, b.x(), b.y(), th + 270);
        }
        for (int k = 3 * q; k <= 4 * q; ++k)
            setzen(p++, l.ende.x(), l.ende.y(), th + k * delta);
        a.m = p;
    };
    for (Lastflaeche &a : f)
        if (a.lager.art == 1)
            front(a, true, {});

    std::vector<Lastflaeche> wartend;
    long zyklus = 0;
    while (true) {
        ++zyklus;
        bool fertig = true;
        for (Lastflaeche &w : wartend)
            f.push_back(std::move(w));
        wartend.clear();
        const bool pause = pausiert();
        // b. growth and the slab test
        if (!pause)
            for (Lastflaeche &a : f) {
                a.r += a.lager.rate;
                if (a.fertig) {
                    a.m = a.lager.art == 0 ? N : N + 2 * a.s;
                    continue;
                }
                front(a, false, [&](int p, double bx, double by, double fx, double fy) {
                    if (a.r <= 1.0 || PointInplatte(platte, fx, fy) || PointInplatte(platte, fx - 0.001, fy - 0.001))
                        return;
                    a.aktiv[p] = 0;
                    double best = 10000, sx = 0, sy = 0;
                    bool gefunden = false;
                    for (int i = 1; i + 1 <= platte.n; ++i) {
                        double x = 0, y = 0;
                        if (!schnittpunkt(platte.x[i], platte.y[i], platte.x[i + 1], platte.y[i + 1], bx, by, fx, fy, x, y))
                            continue;
                        if (x < std::min(platte.x[i], platte.x[i + 1]) || x > std::max(platte.x[i], platte.x[i + 1]) ||
                            y < std::min(platte.y[i], platte.y[i + 1]) || y > std::max(platte.y[i], platte.y[i + 1]))
                            continue;
                        const double d = std::hypot(x - fx, y - fy);
                        if (d < best) {
                            best = d, sx = x, sy = y;
                            gefunden = true;
                        }
                    }
                    if (gefunden && sx != 0 && sy != 0) {
                        a.randx[p] = sx;
                        a.randy[p] = sy;
                    }
                });
            }
        // c. openings
        if (!loecher.empty() && !pause)
            for (Lastflaeche &a : f) {
                if (a.fertig || a.r <= 1.0)
                    continue;
                for (std::size_t o = 0; o < loecher.size(); ++o)
                    for (int p = 0; p < a.m; ++p)
                        if (a.aktiv[p] && lochboxen[o].enthaelt(a.frontx[p], a.fronty[p], 1.0) &&
                            PointInaussparung(loecher, o + 1, a.frontx[p], a.fronty[p]))
                            a.aktiv[p] = 0;
            }
        // d. corners
        if (!s.ecken.empty() && !pause)
            for (std::size_t j = 0; j < f.size(); ++j) {
                Lastflaeche &a = f[j];
                if (a.fertig || a.r <= 1.0)
                    continue;
                const Box b = box(a);
                for (std::size_t c = 0; c < s.ecken.size(); ++c) {
                    if (erreicht[c])
                        continue;
                    const QPointF ecke = s.ecken[c];
                    const Box quadrat{ecke.x() - e.eckenradius, ecke.y() - e.eckenradius, ecke.x() + e.eckenradius,
                                      ecke.y() + e.eckenradius};
                    if (!b.schneidet(quadrat))
                        continue;
                    for (int p = 0; p < a.m && !erreicht[c]; ++p) {
                        if (!a.aktiv[p] || a.m < 3)
                            continue;
                        auto abstand = [&](int u, int v) { return std::hypot(a.randx[u] - a.randx[v], a.randy[u] - a.randy[v]); };
                        double d;
                        if (p == 0)
                            d = std::min(abstand(0, 1), abstand(1, 2));
                        else if (p == a.m - 1)
                            d = std::min(abstand(p, p - 1), abstand(p - 1, p - 2));
                        else
                            d = std::min(abstand(p, p - 1), abstand(p, p + 1));
                        if (std::hypot(ecke.x() - a.frontx[p], ecke.y() - a.fronty[p]) >= d + 1.0)
                            continue;
                        erreicht[c] = 1;
                        const double phi = a.randx[p] == a.frontx[p] && a.randy[p] == a.fronty[p]
                                               ? 0
                                               : winkel(a.randx[p], a.randy[p], a.frontx[p], a.fronty[p]);
                        const double h = 5 * a.lager.rate;
                        const QPointF u(cosinusgrad(float(phi)), -sinusgrad(float(phi)));
                        const QPointF w(sinusgrad(float(phi)), cosinusgrad(float(phi)));
                        const QPointF P1 = ecke - h * u + h * w, P2 = ecke - h * u - h * w;
                        const QPointF Q1 = ecke + 4 * h * u + h / 2 * w, Q2 = ecke + 4 * h * u - h / 2 * w;
                        int c1 = 0, c2 = 0;
                        const int o = s.eckenloch[c];
                        auto zaehlt = [&](QPointF t) {
                            return o == 0 ? PointInplatte(platte, t.x(), t.y())
                                          : !PointInaussparung(loecher, std::size_t(o), t.x(), t.y());
                        };
                        c1 = zaehlt(P1) + zaehlt(P2);
                        c2 = zaehlt(Q1) + zaehlt(Q2);
                        const bool startet = (c2 > c1 || c2 == 2) && f.size() + wartend.size() < 100;
                        if (anzeige.ecke)
                            anzeige.ecke(ecke.x(), ecke.y(), startet);
                        if (startet) {
                            Lastlager v;
                            v.anfang = v.ende = ecke;
                            v.art = 0;
                            v.rate = a.lager.rate;
                            v.kennung = a.lager.kennung;
                            Lastflaeche neu = punktflaeche(v, 2440);
                            neu.stamm = a.stamm ? a.stamm : int(j) + 1;
                            neu.r = 0.5 * v.rate;
                            wartend.push_back(std::move(neu));
                        }
                    }
                }
            }
        // e. collisions, lone points, acceptance
        if (!pause) {
            std::vector<Box> boxen;
            for (const Lastflaeche &a : f)
                boxen.push_back(box(a));
            for (std::size_t j = 0; j < f.size(); ++j) {
                Lastflaeche &a = f[j];
                if (a.fertig)
                    continue;
                for (std::size_t o = 0; o < f.size(); ++o) {
                    if (o == j || !boxen[j].schneidet(boxen[o]))
                        continue;
                    const Lastflaeche &b = f[o];
                    std::vector<double> bx(b.frontx.begin(), b.frontx.begin() + b.m), by(b.fronty.begin(), b.fronty.begin() + b.m);
                    bx.insert(bx.begin(), 0);
                    by.insert(by.begin(), 0);
                    for (int p = 0; p < a.m; ++p)
                        if (a.aktiv[p] && a.r > 1.0 && boxen[o].enthaelt(a.frontx[p], a.fronty[p], 1.0) &&
                            PointInPolygon(b.m, bx.data(), by.data(), a.frontx[p], a.fronty[p]))
                            a.aktiv[p] = 0;
                }
                const int m = a.m;
                for (int p = 0; p < m && m >= 5; ++p) {
                    if (!a.aktiv[p])
                        continue;
                    auto an = [&](int k) { return a.aktiv[((k % m) + m) % m] != 0; };
                    if (!an(p - 2) && !an(p - 1) && !an(p + 1) && !an(p + 2))
                        a.aktiv[p] = 0;
                }
                a.fertig = true;
                for (int p = 0; p < m; ++p)
                    if (a.aktiv[p]) {
                        a.randx[p] = a.frontx[p];
                        a.randy[p] = a.fronty[p];
                        a.fertig = false;
                        fertig = false;
                    }
                if (m > 0) {
                    a.randx[m - 1] = a.randx[0];
                    a.randy[m - 1] = a.randy[0];
                }
            }
        }
        if (pause || !wartend.empty())
            fertig = false;
        if (anzeige.zyklus)
            anzeige.zyklus(f);
        if (zyklus % 21 == 0 || pause)
            yield();
        if ((fertig && !pausiert()) || abbrechen())
            break;
    }
    return f;
}

std::int32_t rangfarbe(int j, int n, std::int32_t a, std::int32_t b)
{
    const float d = n > 1 ? float(n - 1) : 1.0f;
    const zd::Farbe fa = zd::Farbe(a), fb = zd::Farbe(b);
    const float dr = (zd::rotAnteil(fb) - zd::rotAnteil(fa)) / d, dg = (zd::gruenAnteil(fb) - zd::gruenAnteil(fa)) / d,
                db = (zd::blauAnteil(fb) - zd::blauAnteil(fa)) / d;
    return std::int32_t(zd::rgbFarbe(zd::roundToInt(zd::rotAnteil(fa) + (j - 1) * dr),
                                     zd::roundToInt(zd::gruenAnteil(fa) + (j - 1) * dg),
                                     zd::roundToInt(zd::blauAnteil(fa) + (j - 1) * db)));
}

bool abweichung(double deckenflaeche, double summe, QString &text, std::int32_t &farbe)
{
    if (deckenflaeche == 0)
        return false;
    const double p = std::abs(deckenflaeche - summe) * 100 / deckenflaeche;
    farbe = p < 0.45 ? std::int32_t(zd::rgbFarbe(0, 128, 0))
            : p < 0.7 ? std::int32_t(zd::rgbFarbe(255, 128, 0))
                      : std::int32_t(zd::rgbFarbe(255, 0, 0));
    text = QStringLiteral("Abweichnung: ") +
           zd::allgemeinformat(zd::roundHalfEven(p * 100) / 100, zd::systemdezimaltrennzeichen()) + QStringLiteral(" %");
    return true;
}

std::vector<Flaechenergebnis> lasteinzugausgeben(const std::vector<Lastflaeche> &f, int reale, std::int32_t von,
                                                  std::int32_t bis, double &summe,
                                                  const std::function<void(const QString &)> &setlayer,
                                                  const std::function<void(const QString &)> &setsublayer)
{
    undoschritt();
    setlayer(QStringLiteral("LE-System"));
    setsublayer(QStringLiteral("LE-Lasteinzug"));
    aktuellerlinienstil = -1;
    randmodus = 1;
    const std::uint8_t altstift = aktuellerstift;
    std::vector<std::vector<std::int32_t>> polygone(reale);
    for (const Lastflaeche &a : f) {
        const int k = (a.stamm ? a.stamm : int(&a - f.data()) + 1) - 1;
        punktanzahl = 0;
        double lx = 0, ly = 0;
        for (int p = 0; p < a.m && punktanzahl < 32767; ++p) {
            const double x = a.randx[p] / 10 + bildversatzx, y = a.randy[p] / 10 + bildversatzy;
            const double rx = zd::roundHalfEven(x * 1000) / 1000, ry = zd::roundHalfEven(y * 1000) / 1000;
            if (p > 0 && rx == lx && ry == ly)
                continue;
            lx = rx, ly = ry;
            ++punktanzahl;
            punktex[punktanzahl] = x;
            punktey[punktanzahl] = y;
        }
        if (punktanzahl < 3 || k < 0 || k >= reale)
            continue;
        aktuellerstift = std::uint8_t(50 + k);
        const std::int32_t p = polygonerzeugen(inzeichnung, 0x808080, 0);
        if (p <= 0)
            continue;
        setmitrand(p, 0);
        settextur(p, 0, 0, 0);
        settransparenz(p, 0);
        setrandfarbe(p, 0x808080);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        polygone[k].push_back(p);
    }
    aktuellerstift = altstift;
    summe = 0;
    std::vector<Flaechenergebnis> rang;
    for (int k = 0; k < reale; ++k) {
        double flaeche = 0;
        for (std::int32_t p : polygone[k])
            flaeche += polygonflaeche(p, polygonholen(p));
        summe += flaeche;
        // Equal areas: the later support ranks first.
        std::size_t r = 0;
        while (r < rang.size() && flaeche < rang[r].flaeche)
            ++r;
        rang.insert(rang.begin() + std::ptrdiff_t(r), {flaeche, k, f[std::size_t(k)].lager.kennung});
    }
    const int n = int(rang.size());
    for (int j = 1; j <= n; ++j) {
        Flaechenergebnis &r = rang[std::size_t(j - 1)];
        lasteinzugsflaechegruppieren(j, std::uint8_t(r.k), rangfarbe(j, n, von, bis), r.mx, r.my);
    }
    return rang;
}
