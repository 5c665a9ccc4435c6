#include "render/boegen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "render/flaechen.h"
#include "render/freihand.h"
#include "render/linienstile.h"
#include "render/linienstiltabelle.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"

using zd::roundToInt;
namespace ls = zd::linienstil;

namespace {

struct Ellipse {
    double cx, cy, rx, ry, ca, sa;
    void punkt(double t, double &x, double &y) const
    {
        double c, s;
        winkelwerte(static_cast<float>(t), c, s);
        punktbei(c, s, x, y);
    }
    // The point at the angle of this cosine and sine.
    void punktbei(double c, double s, double &x, double &y) const
    {
        const double u = rx * c;
        const double v = -ry * s;
        x = cx + u * ca + v * sa;
        y = cy - u * sa + v * ca;
    }
    QPoint pixelbei(const std::pair<double, double> &w) const
    {
        double x, y;
        punktbei(w.first, w.second, x, y);
        return QPoint(roundToInt(x), roundToInt(y));
    }
    QPoint pixel(double t) const
    {
        double x, y;
        punkt(t, x, y);
        return QPoint(roundToInt(x), roundToInt(y));
    }
};

// Angular step for chords of length c on a curve of approximate length l.
double winkelschritt(double l, double c) { return l < 1 ? 360.0 : 360.0 / (l / c); }

void mittelpunktmarke(Leinwand &c, double cx, double cy, std::int32_t farbe)
{
    if (abbruchflag != 0 || kreismittelpunkte < 1 || kreismittelpunkte > 3)
        return;
    zd::zeichnen::stiftfarbe(c, farbe);
    c.setPinselStil(zd::PinselStil::Clear);
    c.setStiftBreite(1);
    c.setStiftStil(zd::StiftStil::Solid);
    const auto s = [&](double ax, double ay, double bx, double by) {
        c.moveTo(roundToInt(cx + ax), roundToInt(cy + ay));
        c.lineTo(roundToInt(cx + bx), roundToInt(cy + by));
    };
    switch (kreismittelpunkte) {
    case 1: s(0, 0, 1, 1); break;
    case 2: s(-3, 0, 4, 0); s(0, 3, 0, -4); break;
    default: s(-3, -3, 4, 4); s(-3, 3, 4, -4); break;
    }
}

// The cosines and sines of the angles a chord walk from start to ende in steps of d visits: a
// run of arcs of one span and step, as a view of many circles has, shares them. Each thread
// keeps its own: the render's helpers find small arcs' chords too.
const std::vector<std::pair<double, double>> &sehnenwinkel(double start, double ende, double d)
{
    thread_local std::vector<std::pair<double, double>> werte;
    thread_local double wstart = 0, wende = 0, wd = 0;
    if (!werte.empty() && start == wstart && ende == wende && d == wd)
        return werte;
    werte.clear();
    const auto dazu = [](double t) {
        double c, s;
        winkelwerte(static_cast<float>(t), c, s);
        werte.emplace_back(c, s);
    };
    dazu(start);
    if (std::fabs(start - ende) > 1) {
        double t = start;
        do {
            t += d;
            dazu(t);
        } while (ende - d > t);
    }
    dazu(ende);
    wstart = start;
    wende = ende;
    wd = d;
    return werte;
}

// The angles of solid chords of 3 pixels.
const std::vector<std::pair<double, double>> &sehnenschritte(double start, double ende, double l,
                                                             bool makro = makrozeichnen != 0)
{
    double d = winkelschritt(l, 3.0);
    d = std::max(d, makro ? 1.0 : 0.1);
    d = std::min(d, 20.0);
    return sehnenwinkel(start, ende, d);
}

// A small arc well inside the int range rounds each point as roundToInt does, without its
// range checks, and finds where the pixel changes without a branch per point.
bool kleinsehnen(const Ellipse &e, const std::vector<std::pair<double, double>> &w, Bogensehnen &s)
{
    const double reichweite = std::fabs(e.rx) + std::fabs(e.ry);
    if (w.size() > std::size_t(Bogensehnen::kHoechstens) || !(std::fabs(e.cx) + reichweite < 1e9)
        || !(std::fabs(e.cy) + reichweite < 1e9))
        return false;
    constexpr double kMagisch = 6755399441055744.0;
    const int n = static_cast<int>(w.size());
    if (e.ca == 1.0 && e.sa == 0.0) {
        // Unturned, as most are: the turn multiplies by one and adds zeros, which changes
        // nothing a pixel shows.
        for (int k = 0; k < n; ++k) {
            const double x = e.cx + e.rx * w[std::size_t(k)].first;
            const double y = e.cy + -e.ry * w[std::size_t(k)].second;
            s.x[k] = static_cast<int>((x + kMagisch) - kMagisch);
            s.y[k] = static_cast<int>((y + kMagisch) - kMagisch);
        }
    } else {
        for (int k = 0; k < n; ++k) {
            const double u = e.rx * w[std::size_t(k)].first;
            const double v = -e.ry * w[std::size_t(k)].second;
            const double x = e.cx + u * e.ca + v * e.sa;
            const double y = e.cy - u * e.sa + v * e.ca;
            s.x[k] = static_cast<int>((x + kMagisch) - kMagisch);
            s.y[k] = static_cast<int>((y + kMagisch) - kMagisch);
        }
    }
    // Each point kept in place past those that repeat the one before.
    int m = 0, vx = s.x[0], vy = s.y[0];
    bool gleich = true;
    for (int k = 1; k < n; ++k) {
        const int x = s.x[k], y = s.y[k];
        gleich = (x == vx) & (y == vy);
        vx = x;
        vy = y;
        s.x[m + 1] = x;
        s.y[m + 1] = y;
        m += !gleich;
    }
    s.n = m + 1;
    s.wiederholt = gleich;
    return true;
}

// The ends of solid chords of 3 pixels, chords that reach no new pixel left out.
const QPolygon &sehnenpunkte(const Ellipse &e, double start, double ende, double l)
{
    const std::vector<std::pair<double, double>> &w = sehnenschritte(start, ende, l);
    static QPolygon zug;
    zug.clear();
    static Bogensehnen s;
    if (kleinsehnen(e, w, s)) {
        for (int k = 0; k < s.n; ++k)
            zug << QPoint(s.x[k], s.y[k]);
        // The last point comes whether it changes or not.
        if (s.wiederholt)
            zug << zug.back();
        return zug;
    }
    QPoint letzt = e.pixelbei(w.front());
    zug << letzt;
    for (std::size_t k = 1; k + 1 < w.size(); ++k) {
        const QPoint p = e.pixelbei(w[k]);
        if (p != letzt && zug.size() < 3699) {
            zug << p;
            letzt = p;
        }
    }
    zug << e.pixelbei(w.back());
    return zug;
}

// The chords go to the canvas as one polyline, which draws what the chain of single chords
// would.
void sehnenzug(Leinwand &c, const Ellipse &e, double start, double ende, double l)
{
    const QPolygon &zug = sehnenpunkte(e, start, ende, l);
    const QPoint zuletzt = zug.back();
    if (zug.size() > 2 || zug[0] != zug[1])
        c.polyline(zug);
    c.moveTo(zuletzt.x(), zuletzt.y());
}

// More than one turn (a damaged file) is drawn as its normalised arc, never turn by turn.
void winkelzeichnen(float &start, float &ende)
{
    if (double(ende) - start > 360.0 || std::fabs(start) >= 1e6)
        bogenwinkelnormalisieren(start, ende);
}

void strichbogen(Leinwand &c, const Ellipse &e, double start, double ende, double l, int w,
                 std::int16_t stil, std::int32_t farbe)
{
    const int r = ls::dashzeile(stil);
    double chord = w == 0 ? 1 : w;
    if (objektzweifarbig == 1) {
        zd::zeichnen::stiftfarbe(c, objektzweitfarbe);
        sehnenzug(c, e, start, ende, l);
        zd::zeichnen::stiftfarbe(c, farbe);
        objektzweifarbig = 0;
        chord = 3;
    }
    const double d = std::max(winkelschritt(l, chord), 0.01);
    const int n = ls::dashanzahl(r);
    const auto elementlaenge = [&](int k) {
        const double v = ls::dashlaenge(r, k);
        return stil <= 9 ? w * v : v / (bildaufbauzoom != 0 ? bildaufbauzoom : zoomfaktor);
    };
    bool unten = true;
    int index = 1;
    double laenge = 0;
    double vx, vy;
    e.punkt(start, vx, vy);
    c.moveTo(roundToInt(vx), roundToInt(vy));
    double t = start;
    int schritte = 0;
    do {
        t += d;
        double x, y;
        e.punkt(t, x, y);
        laenge += std::hypot(x - vx, y - vy);
        if (unten)
            c.lineTo(roundToInt(x), roundToInt(y));
        else
            c.moveTo(roundToInt(x), roundToInt(y));
        if (laenge > elementlaenge(index)) {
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
    } while (ende - d > t && ++schritte < zd::symbol::kSchrittgrenze * 4);
    const QPoint p = e.pixel(ende);
    c.lineTo(p.x(), p.y());
}

// Whether a station of a symbol arc lies wholly beside a canvas of its own. A far zoom or a
// damaged file makes arcs of millions of pixels of which the picture shows a few stations or
// none; those beside it are walked past without being worked out. From a station found
// beside the picture, the stations at angles close enough that the arc cannot have come
// within reach are passed without a point: the arc moves at most rx + ry pixels a radian, and
// each angle is rounded to a float as the station's point takes it.
class Abseits {
public:
    Abseits(const Leinwand &c, const Ellipse &e, double s)
        : m_e(e), m_an(c.hatBild() && c.breite() > 0 && c.hoehe() > 0), m_breite(c.breite()), m_hoehe(c.hoehe())
    {
        // The farthest a station's figure sets a pixel from its point: its shift along and
        // beside the arc and its widest element, each a few sizes; the pen; and the rounding
        // of large coordinates.
        const double gross = std::fabs(e.cx) + std::fabs(e.cy) + std::fabs(e.rx) + std::fabs(e.ry);
        m_reichweite = 6 * std::fabs(s) + c.stift().breite + 16 + gross * 1e-9;
        m_tempo = (std::fabs(e.rx) + std::fabs(e.ry)) * (M_PI / 180.0);
    }
    // False with the station's point in x and y, where it must be drawn.
    bool bei(double t, double &x, double &y)
    {
        if (m_an) {
            const double rundung = (std::fabs(t) + std::fabs(m_t0)) * 6e-8;
            if (m_frei > 0 && std::fabs(t - m_t0) + rundung < m_frei && std::fabs(t) < 1e38)
                return true;
        }
        m_e.punkt(t, x, y);
        if (!m_an || !std::isfinite(x) || !std::isfinite(y))
            return false;
        const double aussen = std::max(std::max(-x, x - m_breite), std::max(-y, y - m_hoehe)) - m_reichweite;
        if (!(aussen > 0))
            return false;
        m_t0 = t;
        m_frei = aussen / m_tempo;
        return true;
    }

private:
    const Ellipse &m_e;
    bool m_an;
    double m_breite, m_hoehe, m_reichweite, m_tempo;
    double m_t0 = 0, m_frei = 0;
};

void symbolbogen(Leinwand &c, const Ellipse &e, double start, double ende, double l, int w,
                 std::int16_t stil, std::int32_t farbe)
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
    const double d = l < 1 ? 360.0 : 360.0 / ((l / s) * 0.5);
    const QPoint p0 = e.pixel(start);
    c.moveTo(p0.x(), p0.y());
    zd::symbol::Versaetze v;
    const auto station = [&](double t, double px, double py, std::uint16_t code, std::uint16_t vorher,
                             std::uint16_t nachher) {
        double qx, qy;
        e.punkt(t + d, qx, qy);
        float a = 0;
        winkelberechnen(px, py, qx, qy, a);
        const double fx = cosinusgrad(a), fy = -sinusgrad(a);
        zd::symbol::versaetzeberechnen(a, s, stil, v);
        int x = roundToInt(px + s * fx), y = roundToInt(py + s * fy);
        zd::symbol::stationsversatz(stil, v, x, y);
        zd::symbol::elementzeichnen(c, x, y, v, s, code, vorher, nachher, farbe);
    };
    Abseits abseits(c, e, s);
    // A station passed still sets the brush its figure would. The stations passed since the
    // last one drawn are drawn at the end, up to a pattern's twelve: the last that moves the
    // position is among them, so the canvas ends as after the whole walk.
    struct Station {
        double t;
        std::uint16_t code, vorher, nachher;
    };
    std::array<Station, 12> vorbei;
    std::size_t nvorbei = 0;
    int wi = 1;
    std::uint16_t vorher = 0;
    double t = start;
    // The walk stops at a step limit: a station size of a few millionths of a pixel from a
    // file, or a far zoom, would otherwise never reach the end of the arc.
    for (int schritt = 0; schritt < zd::symbol::kSchrittgrenze; ++schritt) {
        const std::uint16_t code = ls::elementcode(stil, wi);
        if (code & 0x8000) {
            wi = 1;
        } else {
            const std::uint16_t nachher = zd::symbol::naechstercode(stil, wi);
            double px, py;
            if (abseits.bei(t, px, py)) {
                zd::symbol::elementpinsel(c, code, farbe);
                vorbei[nvorbei++ % vorbei.size()] = Station{t, code, vorher, nachher};
            } else {
                station(t, px, py, code, vorher, nachher);
                nvorbei = 0;
            }
            vorher = code;
            t += d;
            wi = wi % 12 + 1;
        }
        if (!(t < ende))
            break;
    }
    for (std::size_t k = nvorbei > vorbei.size() ? nvorbei - vorbei.size() : 0; k < nvorbei; ++k) {
        const Station &n = vorbei[k % vorbei.size()];
        double px, py;
        e.punkt(n.t, px, py);
        station(n.t, px, py, n.code, n.vorher, n.nachher);
    }
}

// Outline of a filled arc into the point buffers; returns the point count.
int fuellumriss(const Ellipse &e, double start, double ende, double l)
{
    int n = 0;
    const bool voll = ende - start == 360.0;
    const auto setze = [&](double x, double y) {
        if (n + 1 < punktpuffergroesse) {
            ++n;
            punktex[n] = x;
            punktey[n] = y;
        }
    };
    if (!voll)
        setze(e.cx, e.cy);
    double x, y;
    e.punkt(start, x, y);
    setze(x, y);
    const double d = std::clamp(winkelschritt(l, 1.0), 1.0, 20.0);
    if (std::fabs(start - ende) > 1) {
        double t = start;
        do {
            t += d;
            e.punkt(t, x, y);
            setze(x, y);
        } while (ende - d > t);
    }
    e.punkt(ende, x, y);
    setze(x, y);
    if (voll)
        setze(punktex[1], punktey[1]);
    else
        setze(e.cx, e.cy);
    return n;
}

} // namespace

void bogenzeichnen(Leinwand &c, std::int16_t stift, double cx, double cy, double rx, double ry,
                   float start, float ende, float achse, std::int16_t stil, std::int32_t farbe,
                   const QString &schraffur, std::uint8_t rand, std::int32_t randfarbe,
                   std::uint8_t transparenz)
{
    mittelpunktmarke(c, cx, cy, farbe);
    winkelzeichnen(start, ende);
    int w = 1;
    if (abbruchflag == 1) {
        stil = 1;
    } else {
        if (stift < 0 || stift > 33)
            stift = 0;
        w = (stiftbreitenanzeigen == 1 && !ls::isthilfsstil(stil)) ? stiftpixelbreiten[stift] : 1;
        if (w < 1)
            w = 1;
        zd::zeichnen::stiftfarbe(c, farbe);
        c.setPinselStil(zd::PinselStil::Clear);
        c.setStiftBreite(w);
    }
    const Ellipse e{cx, cy, rx, ry, cosinusgrad(achse), sinusgrad(achse)};
    const double l = (std::fabs(rx) + std::fabs(ry)) * M_PI;

    if (stil == 1 || ls::isthilfsstil(stil)) {
        const bool hilf = ls::isthilfsstil(stil);
        if (hilf) {
            if (const auto ps = zd::zeichnen::hilfslinienstil(stil))
                c.setStiftStil(*ps);
            c.setPinselStil(zd::PinselStil::Clear);
            c.setStiftModus(zd::StiftModus::Copy);
        }
        if (makrozeichnen && achse == 0 && stil == 1 && start == 0 && ende == 360
            && renderkontext().flaechenbreite() < 16384) {
            zd::zeichnen::stiftfarbe(c, farbe);
            c.setPinselStil(zd::PinselStil::Clear);
            c.setStiftModus(zd::StiftModus::Copy);
            c.setStiftStil(zd::StiftStil::Solid);
            c.ellipse(roundToInt(cx - rx + 0.5), roundToInt(cy - ry + 0.5), roundToInt(cx + rx + 0.5),
                      roundToInt(cy + ry + 0.5));
        } else {
            sehnenzug(c, e, start, ende, l);
        }
        if (hilf) {
            c.setPinselStil(zd::PinselStil::Solid);
            c.setStiftStil(zd::StiftStil::Solid);
        }
    } else if (ls::istdashstil(stil)) {
        strichbogen(c, e, start, ende, l, w, stil, farbe);
    } else if (ls::istfreihandstil(stil)) {
        freihandbogenzeichnen(c, static_cast<std::uint8_t>(stift), farbe, static_cast<std::uint8_t>(stil),
                              cx, cy, rx, ry, start, ende, achse);
    } else if (stil == 11) {
        bogenkreiskettezeichnen(c, w, cx, cy, rx, ry, start, ende, achse);
    } else if (ls::istsymbolstil(stil)) {
        symbolbogen(c, e, start, ende, l, w, stil, farbe);
    } else if (stil < 0) {
        if (!schraffur.isEmpty() || rand == 1 || transparenz != 0 || objekttextur > 0) {
            const int n = fuellumriss(e, start, ende, l);
            flaechefuellen(c, static_cast<std::uint16_t>(n), stift, stil, farbe, schraffur, rand,
                           randfarbe, transparenz);
        } else {
            zd::zeichnen::stiftfarbe(c, farbe);
            zd::zeichnen::pinselfarbe(c, farbe);
            c.setPinselStil(zd::PinselStil::Solid);
            c.setStiftBreite(1);
            if (achse == 0 && start == 0 && ende == 360) {
                c.ellipse(roundToInt(cx - rx), roundToInt(cy - ry), roundToInt(cx + rx), roundToInt(cy + ry));
            } else {
                const int n = fuellumriss(e, start, ende, l);
                static QPoint pts[punktpuffergroesse];
                for (int i = 1; i <= n; ++i)
                    pts[i - 1] = QPoint(roundToInt(punktex[i]), roundToInt(punktey[i]));
                zd::zeichnen::flaeche(c, pts, n);
            }
        }
    }
}

namespace {

Ellipse zeichenellipse(double cx, double cy, double rx, double ry, float &start, float &ende, float achse)
{
    winkelzeichnen(start, ende);
    double ca, sa;
    winkelwerte(achse, ca, sa);
    return Ellipse{cx, cy, rx, ry, ca, sa};
}

} // namespace

const QPolygon &bogensehnen(double cx, double cy, double rx, double ry, float start, float ende, float achse)
{
    const Ellipse e = zeichenellipse(cx, cy, rx, ry, start, ende, achse);
    return sehnenpunkte(e, start, ende, (std::fabs(rx) + std::fabs(ry)) * M_PI);
}

bool kleinebogensehnen(double cx, double cy, double rx, double ry, float start, float ende, float achse,
                       Bogensehnen &s)
{
    const Ellipse e = zeichenellipse(cx, cy, rx, ry, start, ende, achse);
    return kleinsehnen(e, sehnenschritte(start, ende, (std::fabs(rx) + std::fabs(ry)) * M_PI, false), s);
}
