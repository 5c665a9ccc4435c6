#include "render/verlaufrender.h"

#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "render/flaechen.h"
#include "render/kurven.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"

using zd::roundToInt;

// ---- colour models ----

void rgbnachhls(std::uint8_t rot, std::uint8_t gruen, std::uint8_t blau, std::uint16_t &farbton,
                std::uint8_t &helligkeit, std::uint8_t &saettigung)
{
    const double r = rot / 255.0, g = gruen / 255.0, b = blau / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double L = (mx + mn) / 2.0, d = mx - mn;
    double S = 0, hue = 0;
    if (d != 0) {
        S = L > 0.5 ? d / (2.0 - mx - mn) : d / (mx + mn);
        const double rc = (mx - r) / d, gc = (mx - g) / d, bc = (mx - b) / d;
        double H;
        if (r == mx)
            H = g == mn ? 1 + bc : 3 - gc;
        else if (g == mx)
            H = b == mn ? 3 + rc : 5 - bc;
        else
            H = r == mn ? 5 + gc : 1 - rc;
        hue = H >= 6 ? 0 : 60.0 * H;
        if (!std::isfinite(hue))
            hue = 0;
    }
    farbton = static_cast<std::uint16_t>(std::clamp(roundToInt(hue), 0, 65535));
    helligkeit = static_cast<std::uint8_t>(std::clamp(roundToInt(255.0 * L), 0, 255));
    saettigung = static_cast<std::uint8_t>(std::clamp(roundToInt(255.0 * S), 0, 255));
}

void hlsnachrgb(std::uint16_t farbton, std::uint8_t helligkeit, std::uint8_t saettigung, std::uint8_t &rot,
                std::uint8_t &gruen, std::uint8_t &blau)
{
    const double l = helligkeit / 255.0, s = saettigung / 255.0, h = farbton;
    const double m2 = l > 0.5 ? l + s - l * s : l * (1 + s);
    const double m1 = 2 * l - m2;
    const auto kanal = [&](double x) {
        if (x > 360)
            x -= 360;
        if (x < 60)
            return m1 + (m2 - m1) * x / 60.0;
        if (x < 180)
            return m2;
        if (x < 240)
            return m1 + (m2 - m1) * (240 - x) / 60.0;
        return m1;
    };
    const auto byte = [](double v) { return static_cast<std::uint8_t>(std::clamp(roundToInt(255.0 * v), 0, 255)); };
    if (s <= 0) {
        rot = gruen = blau = byte(l);
        return;
    }
    rot = byte(kanal(h));
    gruen = byte(kanal(h + 240));
    blau = byte(kanal(h + 120));
}

// ---- colour sequence ----

Verlaufsfarben::Verlaufsfarben(std::int32_t farbe1, std::int32_t farbe2)
    : m_hls(objektzusatzflag == 1)
{
    const zd::Farbe f1 = static_cast<zd::Farbe>(attributhaken.systemfarbe(farbe1)) & 0xFFFFFF;
    const zd::Farbe f2 = static_cast<zd::Farbe>(attributhaken.systemfarbe(farbe2)) & 0xFFFFFF;
    const int r1 = zd::rotAnteil(f1), g1 = zd::gruenAnteil(f1), b1 = zd::blauAnteil(f1);
    const int r2 = zd::rotAnteil(f2), g2 = zd::gruenAnteil(f2), b2 = zd::blauAnteil(f2);
    m_rgbanzahl = std::max({2, std::abs(r2 - r1), std::abs(g2 - g1), std::abs(b2 - b1)});
    if (!m_hls) {
        m_a[0] = float(r1), m_a[1] = float(g1), m_a[2] = float(b1);
        m_b[0] = float(r2), m_b[1] = float(g2), m_b[2] = float(b2);
        m_farbanzahl = m_rgbanzahl;
        return;
    }
    std::uint16_t h1 = 0, h2 = 0;
    std::uint8_t l1 = 0, s1 = 0, l2 = 0, s2 = 0;
    rgbnachhls(std::uint8_t(r1), std::uint8_t(g1), std::uint8_t(b1), h1, l1, s1);
    rgbnachhls(std::uint8_t(r2), std::uint8_t(g2), std::uint8_t(b2), h2, l2, s2);
    int ha = h1, hb = h2;
    if (objektzusatzwert == 1) {
        if (hb < ha)
            hb += 360;
        else
            ha += 360;
    }
    m_farbanzahl = std::max({2, std::abs(hb - ha), std::abs(int(l2) - int(l1)), std::abs(int(s2) - int(s1))});
    // The running hue starts at the unraised first hue; the increments use the raised ones.
    m_a[0] = float(h1), m_a[1] = float(l1), m_a[2] = float(s1);
    m_b[0] = float(h1 + (hb - ha)), m_b[1] = float(l2), m_b[2] = float(s2);
}

void Verlaufsfarben::beginnen(int stufen)
{
    const float n = float(std::max(1, stufen));
    for (int k = 0; k < 3; ++k) {
        m_w[k] = m_a[k];
        m_d[k] = (m_b[k] - m_a[k]) / n;
    }
}

std::int32_t Verlaufsfarben::naechste()
{
    std::int32_t f;
    if (!m_hls) {
        const auto kanal = [](float v) { return std::clamp(roundToInt(v), 0, 255); };
        f = kanal(m_w[0]) + 256 * kanal(m_w[1]) + 65536 * kanal(m_w[2]);
        for (int k = 0; k < 3; ++k)
            m_w[k] += m_d[k];
        return f;
    }
    std::uint8_t r = 0, g = 0, b = 0;
    hlsnachrgb(static_cast<std::uint16_t>(std::clamp(roundToInt(m_w[0]), 0, 65535)),
               static_cast<std::uint8_t>(std::clamp(roundToInt(m_w[1]), 0, 255)),
               static_cast<std::uint8_t>(std::clamp(roundToInt(m_w[2]), 0, 255)), r, g, b);
    f = r + 256 * g + 65536 * b;
    for (int k = 0; k < 3; ++k)
        m_w[k] += m_d[k];
    if (m_w[0] < 0)
        m_w[0] = 360;
    else if (m_w[0] > 360)
        m_w[0] = 0;
    return f;
}

// ---- the seven kinds ----

namespace {

struct Pkt {
    double x, y;
};

inline Pkt p(int i) { return {punktex[i], punktey[i]}; }
inline double abstand(Pkt a, Pkt b) { return std::hypot(b.x - a.x, b.y - a.y); }

void rahmen(Leinwand &c)
{
    c.setPinselStil(zd::PinselStil::Solid);
    if (c.stift().breite != 0)
        c.setStiftBreite(0);
}

// One level: pen and brush in the level colour, vertices rounded.
void stufe(Leinwand &c, std::int32_t farbe, QPolygon &poly)
{
    const zd::Farbe f = static_cast<zd::Farbe>(farbe);
    c.setStiftFarbe(f);
    c.setPinselFarbe(f);
    c.polygon(poly);
}

inline QPoint rund(double x, double y) { return QPoint(roundToInt(x), roundToInt(y)); }

// Outline vertices 1..n-1 moved towards the centre n (kinds 3 and 5) or drawn as curves (4).
int polygonstufen(int n)
{
    double minx = 1000000, miny = 100000, maxx = 0, maxy = 0;
    for (int j = 1; j < n; ++j) {
        minx = std::min(minx, punktex[j]);
        maxx = std::max(maxx, punktex[j]);
        miny = std::min(miny, punktey[j]);
        maxy = std::max(maxy, punktey[j]);
    }
    return std::clamp(roundToInt(std::max(maxx - minx, maxy - miny)), 2, 255);
}

bool anzahlgueltig(int n, int mindestens) { return n >= mindestens && n <= punktpuffergroesse; }

std::vector<Pkt> &arbeitspunkte()
{
    static std::vector<Pkt> v;
    return v;
}

} // namespace

void linearverlaufzeichnen(Leinwand &c, int n, std::int32_t farbe1, std::int32_t farbe2)
{
    if (!anzahlgueltig(n, 3))
        return;
    rahmen(c);
    Verlaufsfarben farben(farbe1, farbe2);
    const Pkt p1 = p(1), p2 = p(2), p3 = p(3);
    const int stufen = std::max(2, std::min(farben.farbanzahl(), roundToInt(abstand(p1, p2))));
    farben.beginnen(stufen);
    const double sx = (p2.x - p1.x) / stufen, sy = (p2.y - p1.y) / stufen;
    const double wx = p3.x - p2.x, wy = p3.y - p2.y;
    QPolygon q(4);
    for (int i = 0; i < stufen; ++i) {
        const double cx = p1.x + i * sx, cy = p1.y + i * sy;
        q[0] = rund(cx, cy);
        q[1] = rund(cx + sx, cy + sy);
        q[2] = rund(cx + sx + wx, cy + sy + wy);
        q[3] = rund(cx + wx, cy + wy);
        stufe(c, farben.naechste(), q);
    }
}

void rechteckverlaufzeichnen(Leinwand &c, int n, std::int32_t farbe1, std::int32_t farbe2)
{
    if (!anzahlgueltig(n, 8))
        return;
    rahmen(c);
    Verlaufsfarben farben(farbe1, farbe2);
    int weg = 0;
    for (int j = 1; j <= 4; ++j)
        weg = std::max(weg, roundToInt(abstand(p(j), p(j + 4))));
    const int stufen = std::max(2, std::min(farben.farbanzahl(), weg));
    farben.beginnen(stufen);
    QPolygon q(4);
    for (int i = 0; i < stufen; ++i) {
        for (int j = 1; j <= 4; ++j)
            q[j - 1] = rund(punktex[j] + i * (punktex[j + 4] - punktex[j]) / stufen,
                            punktey[j] + i * (punktey[j + 4] - punktey[j]) / stufen);
        stufe(c, farben.naechste(), q);
    }
}

void polygonverlaufzeichnen(Leinwand &c, int n, std::int32_t farbe1, std::int32_t farbe2)
{
    if (!anzahlgueltig(n, 3))
        return;
    rahmen(c);
    Verlaufsfarben farben(farbe1, farbe2);
    const int stufen = polygonstufen(n);
    farben.beginnen(stufen);
    const Pkt m = p(n);
    QPolygon q(n - 1);
    for (int i = 0; i < stufen; ++i) {
        for (int j = 1; j < n; ++j)
            q[j - 1] = rund(punktex[j] + i * (m.x - punktex[j]) / stufen, punktey[j] + i * (m.y - punktey[j]) / stufen);
        stufe(c, farben.naechste(), q);
    }
}

void splineverlaufzeichnen(Leinwand &c, int n, std::int32_t farbe1, std::int32_t farbe2)
{
    if (!anzahlgueltig(n, 3))
        return;
    c.setPinselStil(zd::PinselStil::Clear);
    if (c.stift().breite != 0)
        c.setStiftBreite(0);
    Verlaufsfarben farben(farbe1, farbe2);
    const int stufen = polygonstufen(n);
    farben.beginnen(stufen);
    // The curve routine overwrites the buffers: keep the outline and the centre.
    std::vector<Pkt> &v = arbeitspunkte();
    v.assign(static_cast<std::size_t>(n), Pkt{0, 0});
    for (int j = 1; j <= n; ++j)
        v[static_cast<std::size_t>(j - 1)] = p(j);
    const Pkt m = v.back();
    for (int i = 0; i < stufen; ++i) {
        for (int j = 1; j < n; ++j) {
            const Pkt a = v[static_cast<std::size_t>(j - 1)];
            punktex[j] = a.x + i * (m.x - a.x) / stufen;
            punktey[j] = a.y + i * (m.y - a.y) / stufen;
        }
        markierungsrahmenaktiv = 0;
        const std::int32_t f = farben.naechste();
        kurvezeichnen(c, n - 1, 3, 0, -1, f, QString(), 0, f, 0, 0);
    }
}

void radialverlaufzeichnen(Leinwand &c, int n, std::int32_t farbe1, std::int32_t farbe2)
{
    if (n != 72 && n != 242)
        return;
    rahmen(c);
    Verlaufsfarben farben(farbe1, farbe2);
    const int m = n / 2;
    int stufen;
    if (m == 121) {
        double weg = 0;
        for (int j : {1, 30, 60, 90})
            weg = std::max(weg, abstand(p(j), p(j + 121)));
        stufen = std::max(2, std::min(farben.rgbfarbanzahl(), roundToInt(weg)));
    } else {
        double weg = 0;
        for (int j : {1, 10, 19, 28})
            weg = std::max(weg, abstand(p(j), p(j + 36)));
        stufen = std::clamp(roundToInt(weg), 2, 255);
    }
    farben.beginnen(stufen);
    QPolygon q(m);
    for (int i = 0; i < stufen; ++i) {
        for (int j = 1; j <= m; ++j)
            q[j - 1] = rund(punktex[j] + i * (punktex[j + m] - punktex[j]) / stufen,
                            punktey[j] + i * (punktey[j + m] - punktey[j]) / stufen);
        stufe(c, farben.naechste(), q);
    }
}

void zweipolygonverlaufzeichnen(Leinwand &c, int n, int b, std::int32_t farbe1, std::int32_t farbe2)
{
    const int h = n - b - 1;
    // Both outlines need an edge; both resampled lists must fit the point buffers.
    if (b < 2 || h < 2 || n > punktpuffergroesse)
        return;
    const long long pz = static_cast<long long>(b) * h + 1;
    if (2 * pz > punktpuffergroesse)
        return;
    const int anzahl = static_cast<int>(pz);
    std::vector<Pkt> &v = arbeitspunkte();
    v.clear();
    v.reserve(static_cast<std::size_t>(2 * anzahl));
    const auto teilen = [&](int erster, int letzter, int teile) {
        for (int j = erster; j < letzter; ++j) {
            const Pkt a = p(j), e = p(j + 1);
            for (int r = 0; r < teile; ++r)
                v.push_back({a.x + (e.x - a.x) * r / teile, a.y + (e.y - a.y) * r / teile});
        }
        const Pkt a = p(letzter), e = p(erster);
        for (int r = 0; r <= teile; ++r)
            v.push_back({a.x + (e.x - a.x) * r / teile, a.y + (e.y - a.y) * r / teile});
    };
    teilen(1, b, h);
    teilen(b + 1, b + h, b);
    for (int k = 0; k < 2 * anzahl; ++k) {
        punktex[k + 1] = v[static_cast<std::size_t>(k)].x;
        punktey[k + 1] = v[static_cast<std::size_t>(k)].y;
    }
    rahmen(c);
    c.setStiftStil(zd::StiftStil::Solid);
    c.setStiftModus(zd::StiftModus::Copy);
    Verlaufsfarben farben(farbe1, farbe2);
    double weg = 0;
    for (int k = 0; k < anzahl; ++k)
        weg = std::max(weg, abstand(v[static_cast<std::size_t>(k)], v[static_cast<std::size_t>(k + anzahl)]));
    const int stufen = std::clamp(roundToInt(weg), 2, 512);
    farben.beginnen(stufen);
    QPolygon q(anzahl);
    for (int i = 0; i <= stufen; ++i) {
        for (int k = 0; k < anzahl; ++k) {
            const Pkt a = v[static_cast<std::size_t>(k)], e = v[static_cast<std::size_t>(k + anzahl)];
            q[k] = rund(a.x + i * (e.x - a.x) / stufen, a.y + i * (e.y - a.y) / stufen);
        }
        stufe(c, farben.naechste(), q);
    }
}

// ---- transparent variant ----

namespace {

inline int durch256(int n)
{
    int q = n >> 8;
    const int rest = n & 255;
    if (rest > 128 || (rest == 128 && (q & 1)))
        ++q;
    return q;
}
inline int mischen(int t, int neu, int alt) { return durch256(t * neu + (255 - t) * alt); }

void opak(Leinwand &c, std::uint8_t art, int n, int n2, std::int32_t f1, std::int32_t f2)
{
    switch (art) {
    case 1: linearverlaufzeichnen(c, n, f1, f2); break;
    case 2: rechteckverlaufzeichnen(c, n, f1, f2); break;
    case 3: case 5: polygonverlaufzeichnen(c, n, f1, f2); break;
    case 4: splineverlaufzeichnen(c, n, f1, f2); break;
    case 6: radialverlaufzeichnen(c, n, f1, f2); break;
    case 7: zweipolygonverlaufzeichnen(c, n, n2, f1, f2); break;
    default: break;
    }
}

} // namespace

void transparenzverlaufzeichnen(Leinwand &c, std::uint8_t art, int n, int n2, std::int32_t farbe1,
                                std::int32_t farbe2, std::uint8_t transparenz)
{
    if (!anzahlgueltig(n, 1))
        return;
    // Outside a render there is no work bitmap: one of the target's size stands in.
    static std::unique_ptr<Leinwand> eigen;
    Leinwand *a = transparenzarbeitsbild();
    if (!a || !a->hatBild() || a == &c) {
        if (!eigen)
            eigen = std::make_unique<Leinwand>(QSize(1, 1), zd::Pixelformat::Bit24);
        if (eigen->groesse() != c.groesse())
            eigen->setGroesse(QSize(std::max(1, c.breite()), std::max(1, c.hoehe())));
        a = eigen.get();
    }
    Leinwand &arbeit = *a;
    arbeit.setFormat(zd::Pixelformat::Bit24);
    const zd::Farbe weiss = zd::rgbFarbe(255, 255, 255);
    arbeit.setPinsel(zd::Pinsel{weiss, zd::PinselStil::Solid, QImage()});
    arbeit.setStift(zd::Stift{weiss, 1, zd::StiftStil::Solid, zd::StiftModus::Copy});

    double maxx = -10000000, maxy = -10000000, miny = 100000000;
    for (int i = 1; i <= n; ++i) {
        if (punktex[i] > maxx) maxx = roundToInt(punktex[i]);
        if (punktey[i] > maxy) maxy = roundToInt(punktey[i]);
        if (punktey[i] < miny) miny = roundToInt(punktey[i]);
    }
    const int oben = std::max(0, static_cast<int>(miny));
    const int rechts = static_cast<int>(std::min<double>(maxx, arbeit.breite() - 1));
    const int unten = static_cast<int>(std::min<double>(maxy, arbeit.hoehe() - 1));
    const Renderkontext &k = renderkontext();
    if (&c == k.zeichenpuffer)
        arbeit.fuellen(QRect(QPoint(0, oben - 10), QPoint(rechts + 10, unten + 10)), weiss);
    else
        arbeit.fuellen(QRect(0, 0, arbeit.breite(), arbeit.hoehe()), weiss);
    arbeit.setStiftStil(zd::StiftStil::Clear);
    opak(arbeit, art, n, n2, farbe1, farbe2);
    arbeit.setStiftStil(zd::StiftStil::Solid);
    if (rechts <= 0 || unten <= 0)
        return;

    const int t = transparenz;
    const bool zeilen = (&c == k.zeichenpuffer || &c == k.zeichenflaeche || &c == k.pmultiimage1) && c.hatBild();
    const int bis_y = zeilen ? unten : arbeit.hoehe();
    const int bis_x = zeilen ? rechts : arbeit.breite();
    const int ab_y = zeilen ? oben : 0;
    for (int y = ab_y; y < bis_y; ++y) {
        const uchar *s = arbeit.scanLine(y);
        if (!s)
            continue;
        uchar *d = c.hatBild() && y < c.hoehe() ? c.scanLine(y) : nullptr;
        const int schritt = c.format() == zd::Pixelformat::Bit32 ? 4 : 3;
        for (int x = 0; x < bis_x; ++x) {
            const uchar *q = s + 3 * x;
            if (q[0] == 255 && q[1] == 255 && q[2] == 255)
                continue;
            if (d) {
                if (x >= c.breite())
                    break;
                uchar *z = d + schritt * x;
                for (int j = 0; j < 3; ++j)
                    z[j] = static_cast<uchar>(mischen(t, q[j], z[j]));
            } else {
                const zd::Farbe alt = c.pixel(x, y);
                if (alt == zd::kKeineFarbe)
                    continue;
                c.setPixel(x, y, zd::rgbFarbe(mischen(t, q[2], zd::rotAnteil(alt)), mischen(t, q[1], zd::gruenAnteil(alt)),
                                              mischen(t, q[0], zd::blauAnteil(alt))));
            }
        }
    }
}
