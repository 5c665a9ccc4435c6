#include "render/linienstile.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "core/geometrie.h"
#include "core/globals.h"
#include "core/rounding.h"
#include "render/freihand.h"
#include "render/linienstiltabelle.h"
#include "render/renderzustand.h"

using zd::roundToInt;
namespace ls = zd::linienstil;

int stiftbreitepixel(std::uint8_t stift, std::int16_t stil)
{
    int k;
    if (stift == 99)
        k = (ls::istbenutzersymbol(stil) || (stil >= 95 && stil <= 124)) ? 1 : 2;
    else if (stift == 98)
        k = 3;
    else if (ls::isthilfsstil(stil))
        k = 1;
    else {
        k = (stiftbreitenanzeigen == 1 && stift < 200) ? stiftpixelbreiten[stift] : 1;
        if (k < 1)
            k = 1;
    }
    if (pixelfuellungaktiv == 1 && k < 2)
        k = 2;
    return k;
}

namespace {

// Direction of a segment as drawn on the canvas, degrees counter-clockwise with y up.
float canvaswinkel(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0)
        return 0;
    if (dx == 0)
        return y2 < y1 ? 90.0f : 270.0f;
    const double a = std::atan(std::fabs(dy) / std::fabs(dx)) * 180.0 / M_PI;
    double w;
    if (dy == 0)
        w = dx > 0 ? 0 : 180;
    else if (dx > 0 && dy < 0)
        w = a;
    else if (dx < 0 && dy < 0)
        w = 180 - a;
    else if (dx < 0)
        w = 180 + a;
    else
        w = 360 - a;
    return static_cast<float>(w);
}

void strich(Leinwand &c, int x1, int y1, int x2, int y2)
{
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

void wandband(Leinwand &c, int k, double x1, double y1, double x2, double y2)
{
    const int h = roundToInt(k * 0.5);
    const float a = canvaswinkel(x1, y1, x2, y2);
    startwinkel = a;
    const double s = sinusgrad(a), co = cosinusgrad(a);
    const double sb = sinusgrad(a + 180.0f), cb = cosinusgrad(a + 180.0f);
    const int a1x = roundToInt(x1 + h * s), a1y = roundToInt(y1 + h * co);
    const int a2x = roundToInt(x2 + h * s), a2y = roundToInt(y2 + h * co);
    const int b1x = roundToInt(x1 + h * sb), b1y = roundToInt(y1 + h * cb);
    const int b2x = roundToInt(x2 + h * sb), b2y = roundToInt(y2 + h * cb);
    c.setStiftBreite(1);
    c.moveTo(a1x, a1y);
    c.lineTo(a2x, a2y);
    c.lineTo(b2x, b2y);
    c.lineTo(b1x, b1y);
    c.lineTo(a1x, a1y);
}

// A cross stroke; with a 1-pixel pen drawn from both ends so that both end pixels are set.
void kreuzstrich(Leinwand &c, int k, int x1, int y1, int x2, int y2)
{
    strich(c, x1, y1, x2, y2);
    if (k == 1)
        strich(c, x2, y2, x1, y1);
}

void quadrat(Leinwand &c, int x, int y, int s)
{
    c.moveTo(x - s, y - s);
    c.lineTo(x + s, y - s);
    c.lineTo(x + s, y + s);
    c.lineTo(x - s, y + s);
    c.lineTo(x - s, y - s);
}

void kreis(Leinwand &c, int x, int y, int s) { c.ellipse(x - s, y - s, x + s + 1, y + s + 1); }

void diagonalkreuz(Leinwand &c, int k, int x, int y, int s)
{
    kreuzstrich(c, k, x - s, y - s, x + s, y + s);
    kreuzstrich(c, k, x - s, y + s, x + s, y - s);
}

void aufrechteskreuz(Leinwand &c, int k, int x, int y, int s)
{
    kreuzstrich(c, k, x, y - s, x, y + s);
    kreuzstrich(c, k, x - s, y, x + s, y);
}

void auflager(Leinwand &c, int x, int y, int s, int code)
{
    c.ellipse(roundToInt(x - s / 4.0), roundToInt(y - s / 4.0), roundToInt(x + s / 4.0 + 1),
              roundToInt(y + s / 4.0 + 1));
    const int t = 2 * s;
    const int g = roundToInt(t / 4.0);
    const int h = roundToInt(t / 3.0);
    const auto xi = [&](int i) { return roundToInt(x - t + i * t / 4.0); };
    const auto yi = [&](int i) { return roundToInt(y + t - i * t / 4.0); };
    switch (code) {
    case 30:
    case 31: {
        strich(c, x, y, x - t, y + t);
        strich(c, x, y, x + t, y + t);
        strich(c, x - t, y + t, x + t, y + t);
        int b = y + t;
        if (code == 31) {
            b += g;
            strich(c, x - t, b, x + t, b);
        }
        for (int i = 0; i <= 8; ++i)
            strich(c, xi(i), b, xi(i) - h, b + h);
        break;
    }
    case 32:
        strich(c, x, y, x + t, y - t);
        strich(c, x, y, x + t, y + t);
        strich(c, x + t, y - t, x + t, y + t);
        strich(c, x + t + g, y - t, x + t + g, y + t);
        for (int i = 0; i <= 8; ++i)
            strich(c, x + t + g, yi(i), x + t + g + h, yi(i) + h);
        break;
    case 33:
    case 34: {
        strich(c, x - t, y, x + t, y);
        int b = y;
        if (code == 34) {
            b += g;
            strich(c, x - t, b, x + t, b);
        }
        for (int i = 0; i <= 8; ++i)
            strich(c, xi(i), b, xi(i) - h, b + h);
        break;
    }
    case 35:
        strich(c, x, y - t, x, y + t);
        strich(c, x + g, y - t, x + g, y + t);
        for (int i = 0; i <= 8; ++i)
            strich(c, x + g, yi(i), x + g + h, yi(i) + h);
        break;
    default:
        break;
    }
}

void markerpunkt(Leinwand &c, int k, std::int16_t stil, int x, int y)
{
    if (ls::isthilfsstil(stil)) {
        k = 1;
        c.setStiftBreite(1);
    }
    int s = std::max(2, 2 * k);
    switch (objektlinienanfang) {
    case 22: s = roundToInt(1.5 * s); break;
    case 23: s = 2 * s; break;
    case 24: s = 3 * s; break;
    case 25: s = 4 * s; break;
    default: break;
    }
    switch (objektlinienende) {
    case 21: {
        // A zero-length stroke of a wide pen is its round cap: a dot of the pen's width.
        const int w = std::max(2, c.stift().breite);
        const zd::Pinsel alt = c.pinsel();
        const zd::Stift altstift = c.stift();
        c.setPinsel(zd::Pinsel{altstift.farbe, zd::PinselStil::Solid, QImage()});
        c.setStiftBreite(1);
        c.ellipse(x - w / 2, y - w / 2, x - w / 2 + w, y - w / 2 + w);
        c.setPinsel(alt);
        c.setStift(altstift);
        c.setStiftBreite(w);
        break;
    }
    case 22: quadrat(c, x, y, s); break;
    case 23: kreis(c, x, y, s); break;
    case 24: diagonalkreuz(c, k, x, y, s); break;
    case 25: aufrechteskreuz(c, k, x, y, s); break;
    case 26: quadrat(c, x, y, s); diagonalkreuz(c, k, x, y, roundToInt(1.5 * s)); break;
    case 27: quadrat(c, x, y, s); aufrechteskreuz(c, k, x, y, 2 * s); break;
    case 28: kreis(c, x, y, s); diagonalkreuz(c, k, x, y, roundToInt(1.5 * s)); break;
    case 29: kreis(c, x, y, s); aufrechteskreuz(c, k, x, y, 2 * s); break;
    case 30: case 31: case 32: case 33: case 34: case 35: auflager(c, x, y, s, objektlinienende); break;
    default: break;
    }
}

void symbolstationen(Leinwand &c, std::uint8_t stift, int k, double x1, double y1, double x2,
                     double y2, int X1, int Y1, int X2, int Y2, std::int16_t stil,
                     std::int32_t farbe)
{
    float q;
    if (ls::istbenutzersymbol(stil) && ls::benutzermuster(stil) != 0) {
        const double z = zeichenzoom != 0 ? zeichenzoom : zoomfaktor;
        q = static_cast<float>(ls::benutzerabstand(stil) * 0.5 / z);
    } else if (stift == 99) {
        q = static_cast<float>((stil >= 91 && stil <= 94) ? 2 * k : 5 * k);
    } else {
        q = static_cast<float>(2 * k);
    }
    if (!(q != 0.0f) || !std::isfinite(q))
        q = 1.0f;
    float a = 0;
    winkelberechnen(x1, y1, x2, y2, a);
    const double fx = cosinusgrad(a), fy = -sinusgrad(a);
    const double dx = (double(X1) - X2) / 100.0, dy = (double(Y1) - Y2) / 100.0;
    const int s = roundToInt(100 * std::sqrt(dx * dx + dy * dy));
    zd::symbol::Versaetze v;
    zd::symbol::versaetzeberechnen(a, q, stil, v);
    double vpos = q;
    int w = 1;
    std::uint16_t vorher = 0;
    for (int schritt = 0; vpos < s && schritt < zd::symbol::kSchrittgrenze; ++schritt) {
        int px = roundToInt(X1 + vpos * fx), py = roundToInt(Y1 + vpos * fy);
        if (stift != 99)
            zd::symbol::stationsversatz(stil, v, px, py);
        const std::uint16_t code = ls::elementcode(stil, w);
        if (code & 0x8000) {
            w = 1;
            continue;
        }
        zd::symbol::elementzeichnen(c, px, py, v, q, code, vorher, zd::symbol::naechstercode(stil, w),
                                    farbe);
        vorher = code;
        vpos += 2 * q;
        w = w % 12 + 1;
    }
}

void dashlinie(Leinwand &c, std::uint8_t stift, double x1, double y1, double x2, double y2,
               int X1, int Y1, int X2, int Y2, std::int16_t stil, std::int32_t farbe)
{
    double w = stiftbreiten[stift];
    if (w < 0.15)
        w = 0.1;
    if (bildaufbauzoom == 0)
        bildaufbauzoom = zoomfaktor;
    const double z = bildaufbauzoom;
    double d = stil <= 9 ? z / w : z;
    if (stift == 98 || stift == 99)
        d = 0.33;
    if (listenmusteraktiv == 1)
        d = 1.0;
    const int r = ls::dashzeile(stil);
    const int n = ls::dashanzahl(r);
    double l[12];
    double groesste = 0;
    for (int i = 0; i < n; ++i) {
        l[i] = ls::dashlaenge(r, i + 1) / d;
        groesste = std::max(groesste, l[i]);
    }
    if (objektzweifarbig == 1) {
        zd::zeichnen::stiftfarbe(c, objektzweitfarbe);
        strich(c, X1, Y1, X2, Y2);
        zd::zeichnen::stiftfarbe(c, farbe);
        objektzweifarbig = 0;
    }
    if (!(groesste >= 1.5)) {
        strich(c, X1, Y1, X2, Y2);
        return;
    }
    float a = 0;
    winkelberechnen(x1, y1, x2, y2, a);
    const double fx = cosinusgrad(a), fy = -sinusgrad(a);
    const double ddx = (double(X1) - X2) / 100.0, ddy = (double(Y1) - Y2) / 100.0;
    const int s = roundToInt(100 * std::sqrt(ddx * ddx + ddy * ddy));

    // One PolyPolyline: two points per dash, at most 32000 points.
    static QPoint punkte[32000];
    int anzahl = 0;
    const auto setze = [&](double v) {
        QPoint p(roundToInt(X1 + v * fx), roundToInt(Y1 + v * fy));
        if (anzahl >= 2 && p == punkte[anzahl - 1])
            p = QPoint(roundToInt(X1 + (v + 1) * fx), roundToInt(Y1 + (v + 1) * fy));
        punkte[anzahl++] = p;
    };
    double vpos = 0;
    bool zeichnet = true;
    bool fertig = false;
    for (int schritt = 0; !fertig && vpos < s && schritt < zd::symbol::kSchrittgrenze;) {
        for (int i = 0; i < n && !fertig; ++i, ++schritt) {
            if (zeichnet) {
                if (anzahl + 2 > 32000) {
                    fertig = true;
                    break;
                }
                setze(vpos);
                vpos += l[i];
                if (vpos > s) {
                    punkte[anzahl++] = QPoint(X2, Y2);
                    fertig = true;
                } else {
                    setze(vpos);
                    zeichnet = false;
                }
            } else {
                vpos += l[i];
                if (vpos > s)
                    fertig = true;
                else
                    zeichnet = true;
            }
        }
    }
    if (anzahl >= 2)
        zd::zeichnen::striche(c, punkte, anzahl / 2);
}

} // namespace

namespace zd::symbol {

void versaetzeberechnen(float a, float q, int stil, Versaetze &v)
{
    const double fx = cosinusgrad(a), fy = -sinusgrad(a);
    const double lx = cosinusgrad(a + 90.0f), ly = -sinusgrad(a + 90.0f);
    for (int k = 1; k <= 8; ++k) {
        const double len = (k % 2) ? q : q * std::sqrt(2.0);
        const float w = a + (k - 1) * 45.0f;
        v.x[k] = roundToInt(len * cosinusgrad(w));
        v.y[k] = roundToInt(-len * sinusgrad(w));
    }
    const double h = q / 2.0;
    const auto setze = [&](int i, double x, double y) {
        v.x[i] = roundToInt(x);
        v.y[i] = roundToInt(y);
    };
    setze(9, h * fx, h * fy);
    setze(10, -h * fx, -h * fy);
    setze(11, v.x[3] + h * fx, v.y[3] + h * fy);
    setze(12, v.x[3] - h * fx, v.y[3] - h * fy);
    setze(13, v.x[7] - h * fx, v.y[7] - h * fy);
    setze(14, v.x[7] + h * fx, v.y[7] + h * fy);
    setze(15, h * lx, h * ly);
    setze(16, -h * lx, -h * ly);
    if (stil == 120 || stil == 121) {
        setze(17, v.x[16] + h * fx, v.y[16] + h * fy);
        setze(18, v.x[16] - q * fx, v.y[16] - q * fy);
        setze(19, v.x[15] - q / 5.0 * fx + q * lx, v.y[15] - q / 5.0 * fy + q * ly);
        for (int j = 0; j <= 17; ++j) {
            const float w = a + 20.0f * j;
            setze(20 + j, v.x[19] + 0.5 * q * cosinusgrad(w), v.y[19] + 0.6 * q * -sinusgrad(w));
        }
    } else {
        for (int i = 17; i <= 37; ++i)
            v.x[i] = v.y[i] = 0;
    }
}

void stationsversatz(int stil, const Versaetze &v, int &x, int &y)
{
    int k = 0;
    if (stil == 100 || stil == 102 || stil == 122 || stil == 124)
        k = 7;
    else if (stil == 120 || stil == 121 || stil == 123)
        k = 3;
    if (k == 0)
        return;
    // A station beyond the canvas may lie at the edge of the int range.
    x = zd::clampToInt(std::int64_t{x} + v.x[k]);
    y = zd::clampToInt(std::int64_t{y} + v.y[k]);
}

std::uint16_t naechstercode(int stil, int w)
{
    if (!ls::istsymbolmuster(stil))
        return 0;
    return ls::elementcode(stil, w % 12 + 1);
}

namespace {

void fuellpinsel(Leinwand &c, std::uint16_t code, std::int32_t farbe)
{
    if (code & 1) {
        zd::zeichnen::pinselfarbe(c, farbe);
        c.setPinselStil(zd::PinselStil::Solid);
    } else {
        c.setPinselStil(zd::PinselStil::Clear);
    }
}

} // namespace

void elementpinsel(Leinwand &c, std::uint16_t code, std::int32_t farbe)
{
    // Bits 5 and 6 fill a square, bit 7 a circle.
    if (code & 0xE0)
        fuellpinsel(c, code, farbe);
}

void elementzeichnen(Leinwand &c, int px, int py, const Versaetze &v, float q, std::uint16_t code,
                     std::uint16_t vorher, std::uint16_t nachher, std::int32_t farbe)
{
    // Index 0 stands for pos itself; a station at the edge of the int range keeps its
    // points there.
    const auto punkt = [&](int i) {
        return i ? QPoint(zd::clampToInt(std::int64_t{px} + v.x[i]), zd::clampToInt(std::int64_t{py} + v.y[i]))
                 : QPoint(px, py);
    };
    const auto s = [&](int a, int b) {
        const QPoint p = punkt(a), q = punkt(b);
        c.moveTo(p.x(), p.y());
        c.lineTo(q.x(), q.y());
    };
    const auto zug = [&](std::initializer_list<int> idx) {
        QPoint pts[16];
        int n = 0;
        for (int i : idx)
            pts[n++] = punkt(i);
        zd::zeichnen::zug(c, pts, n);
    };
    const auto bereich = [&](int a, int b) {
        QPoint pts[16];
        int n = 0;
        for (int i = a; i <= b; ++i)
            pts[n++] = punkt(i);
        zd::zeichnen::zug(c, pts, n);
    };
    const auto pinsel = [&]() { fuellpinsel(c, code, farbe); };
    const auto flaeche = [&](std::initializer_list<int> idx) {
        QPoint pts[4];
        int n = 0;
        for (int i : idx)
            pts[n++] = punkt(i);
        pinsel();
        zd::zeichnen::flaeche(c, pts, n);
    };
    const auto bit = [&](int b) { return (code >> b) & 1; };

    if (code == 1) {
        c.moveTo(px, py);
        c.lineTo(zd::clampToInt(std::int64_t{px} + 1), py);
    }
    if (bit(1)) {
        if (bit(0))
            s(9, 10);
        else if (vorher & 0x4000)
            s(10, 1);
        else if (nachher & 0x4000)
            s(5, 9);
        else
            s(5, 1);
    }
    if (bit(2))
        s(3, 7);
    if (bit(3))
        s(2, 6);
    if (bit(4))
        s(4, 8);
    if (bit(5))
        flaeche({4, 2, 8, 6});
    if (bit(6))
        flaeche({3, 1, 7, 5});
    if (bit(7)) {
        pinsel();
        c.ellipse(roundToInt(px - q), roundToInt(py - q), roundToInt(px + q), roundToInt(py + q));
    }
    if (!bit(14)) {
        if (bit(8))
            s(4, 2);
        if (bit(9))
            s(6, 8);
        if (bit(10))
            s(3, 0);
        if (bit(11)) {
            if (bit(0))
                s(12, 13);
            else
                s(11, 14);
        }
        if (bit(12))
            zug({15, 9, 16});
        if (bit(13))
            s(13, 11);
        return;
    }
    if (!bit(12) && !bit(13)) {
        if (bit(8)) {
            zug({11, 12, 13, 14});
            s(10, 9);
        }
        if (bit(9)) {
            s(3, 7);
            s(12, 11);
        }
        if (bit(10))
            zug({11, 12, 13, 14, 9, 0});
        if (bit(11)) {
            s(6, 8);
            s(7, 5);
            s(7, 12);
            s(7, 9);
        }
    } else if (bit(12) && !bit(13)) {
        if (bit(8)) {
            s(6, 8);
            s(13, 5);
            s(7, 11);
        }
        if (bit(9)) {
            s(6, 8);
            s(13, 5);
            s(14, 2);
            bereich(20, 31);
        }
        if (bit(10)) {
            s(6, 8);
            s(13, 4);
            s(14, 0);
            bereich(22, 29);
        }
        if (bit(11)) {
            s(6, 8);
            s(7, 18);
            zug({7, 10, 7, 17});
        }
    } else if (bit(13) && !bit(12)) {
        if (bit(8)) {
            s(6, 8);
            s(13, 18);
            s(7, 9);
        }
        if (bit(9)) {
            s(6, 8);
            s(13, 1);
        }
        if (bit(10)) {
            s(6, 8);
            s(7, 10);
            s(14, 16);
        }
    }
}

} // namespace zd::symbol

const QImage &kreiskettenpinsel()
{
    static const QImage bild = [] {
        static const std::uint32_t px[64] = {
            0xffffff, 0x202000, 0xffffff, 0x202000, 0xffffff, 0xffffff, 0x202000, 0xffffff,
            0xffffff, 0x6060ff, 0x202000, 0x202000, 0x202000, 0x202000, 0x202000, 0xffffff,
            0x202000, 0x202000, 0x6060ff, 0x202000, 0x202000, 0x202000, 0x202000, 0x202000,
            0x202000, 0x000000, 0x6060ff, 0x404000, 0x000000, 0x202000, 0x202000, 0xffffff,
            0xffffff, 0xffffff, 0x202000, 0x202000, 0x202000, 0x202000, 0x000000, 0x202000,
            0x202000, 0x202000, 0xffffff, 0x000000, 0x000000, 0xffffff, 0x202000, 0xffffff,
            0xffffff, 0x202000, 0x000000, 0xffffff, 0x202000, 0x202000, 0xffffff, 0xffffff,
            0xffffff, 0x202000, 0xffffff, 0x202000, 0xffffff, 0x202000, 0xffffff, 0x404000,
        };
        QImage b(8, 8, QImage::Format_RGB32);
        for (int i = 0; i < 64; ++i)
            b.setPixel(i % 8, i / 8, 0xff000000u | px[i]);
        return b;
    }();
    return bild;
}

namespace {

// One circle of a chain; a circle beyond the canvas may start at the edge of the int range.
void kettenglied(Leinwand &c, int x, int y, int d)
{
    c.ellipse(x, y, zd::clampToInt(std::int64_t{x} + d), zd::clampToInt(std::int64_t{y} + d));
}

} // namespace

void kreiskettezeichnen(Leinwand &c, std::int32_t durchmesser, double x1, double y1, double x2,
                        double y2)
{
    const auto altstil = c.stift().stil;
    const auto altmodus = c.stift().modus;
    const zd::Pinsel altpinsel = c.pinsel();
    c.setPinsel(zd::Pinsel{altpinsel.farbe, zd::PinselStil::Bild, kreiskettenpinsel()});
    c.setStiftStil(zd::StiftStil::Clear);
    c.setStiftModus(zd::StiftModus::Copy);
    const int d = std::max(durchmesser, 2);
    const double r = d / 2.0;
    float a = 0;
    winkelberechnen(x1, y1, x2, y2, a);
    const double fx = cosinusgrad(a), fy = -sinusgrad(a);
    const int l = roundToInt(std::hypot(x2 - x1, y2 - y1));
    const int n = l / d;
    const int rx1 = roundToInt(x1), ry1 = roundToInt(y1);
    // Circle j lies at j * r along the line. On a canvas of its own only the circles that reach
    // it are drawn, on others at most as many as a dashed line has steps: a far zoom makes a
    // line of a billion circles for a few on the canvas.
    double von = 0, bis = 2.0 * n;
    if (c.hatBild() && c.breite() > 0 && c.hoehe() > 0) {
        const auto eingrenzen = [&](double start, double f, double ende) {
            if (std::fabs(f) < 1e-12) {
                if (start < -d || start > ende)
                    bis = -1;
                return;
            }
            double u = (-d - start) / (r * f), w = (ende - start) / (r * f);
            if (u > w)
                std::swap(u, w);
            von = std::max(von, std::floor(u));
            bis = std::min(bis, std::ceil(w));
        };
        eingrenzen(rx1 - r, fx, c.breite());
        eingrenzen(ry1 - r, fy, c.hoehe());
    }
    bis = std::min(bis, std::max(0.0, von) + zd::symbol::kSchrittgrenze);
    for (int j = int(std::max(0.0, von)); j <= bis; ++j) {
        const int x = roundToInt(j * r * fx + rx1 - r);
        const int y = roundToInt(j * r * fy + ry1 - r);
        kettenglied(c, x, y, d);
    }
    c.setStiftStil(altstil);
    c.setStiftModus(altmodus);
    c.setPinsel(altpinsel);
}

void bogenkreiskettezeichnen(Leinwand &c, std::int32_t durchmesser, double cx, double cy,
                             double rx, double ry, float start, float ende, float achse)
{
    const auto altstil = c.stift().stil;
    const auto altmodus = c.stift().modus;
    const zd::Pinsel altpinsel = c.pinsel();
    c.setPinsel(zd::Pinsel{altpinsel.farbe, zd::PinselStil::Bild, kreiskettenpinsel()});
    c.setStiftStil(zd::StiftStil::Clear);
    c.setStiftModus(zd::StiftModus::Copy);
    const int d = durchmesser;
    const double mx = roundToInt(cx), my = roundToInt(cy);
    const double ax = roundToInt(rx), ay = roundToInt(ry);
    const double ca = cosinusgrad(achse), sa = sinusgrad(achse);
    const auto punkt = [&](float t, int &x, int &y) {
        const double u = ax * cosinusgrad(t), v = -ay * sinusgrad(t);
        x = roundToInt(mx + u * ca + v * sa);
        y = roundToInt(my - u * sa + v * ca);
    };
    const double umfang = (std::fabs(rx) + std::fabs(ry)) * M_PI;
    double schritt = umfang >= 1 ? 360.0 / umfang : 360.0;
    schritt = std::clamp(schritt, 1.0, 20.0);
    int lx = 0, ly = 0;
    punkt(start, lx, ly);
    double t = start;
    do {
        t += schritt;
        int x, y;
        punkt(static_cast<float>(t), x, y);
        if (x != lx || y != ly) {
            kettenglied(c, x, y, d);
            lx = x;
            ly = y;
        }
    } while (t < ende - schritt);
    int x, y;
    punkt(ende, x, y);
    kettenglied(c, x, y, d);
    c.setStiftStil(altstil);
    c.setStiftModus(altmodus);
    c.setPinsel(altpinsel);
}

void liniezeichnen(Leinwand &c, std::uint8_t stift, double x1, double y1, double x2, double y2,
                   std::int16_t stil, std::int32_t farbe)
{
    const int k = stiftbreitepixel(stift, stil);
    if (c.stift().farbe != zd::zeichnen::farbe(farbe))
        zd::zeichnen::stiftfarbe(c, farbe);
    if (stift >= 101 && stift <= 199) {
        wandband(c, k, x1, y1, x2, y2);
        return;
    }
    c.setStiftBreite(k);
    const int X1 = roundToInt(x1), Y1 = roundToInt(y1);
    const int X2 = roundToInt(x2), Y2 = roundToInt(y2);
    if (X1 == X2 && Y1 == Y2) {
        if (stil != 1 && stil != 51)
            return;
        // Rounding pulls every point beyond the int range to its end: such a dot lies far off
        // any canvas, and a marker around it would wrap over to the other end.
        if (std::abs(x1) >= 1e9 || std::abs(y1) >= 1e9)
            return;
        if (objektlinienanfang >= 21 && objektlinienanfang <= 29) {
            markerpunkt(c, k, stil, X1, Y1);
            return;
        }
        // A 1-pixel stroke without length sets no pixel; far zooms meet many of them.
        if (k == 1)
            return;
    }
    if (stil == 1 || ls::isthilfsstil(stil)) {
        const bool hilf = ls::isthilfsstil(stil);
        if (hilf) {
            if (const auto ps = zd::zeichnen::hilfslinienstil(stil))
                c.setStiftStil(*ps);
            c.setPinselStil(zd::PinselStil::Clear);
            c.setStiftModus(zd::StiftModus::Copy);
        }
        const QPoint pts[2] = {QPoint(X1, Y1), QPoint(X2, Y2)};
        zd::zeichnen::zug(c, pts, 2);
        if (hilf) {
            c.setPinselStil(zd::PinselStil::Solid);
            c.setStiftStil(zd::StiftStil::Solid);
        }
    } else if (ls::istfreihandstil(stil)) {
        freihandliniezeichnen(c, stift, x1, y1, x2, y2, static_cast<std::uint8_t>(stil), farbe);
    } else if (stil == 11) {
        kreiskettezeichnen(c, k, x1, y1, x2, y2);
    } else if (ls::istsymbolstil(stil)) {
        symbolstationen(c, stift, k, x1, y1, x2, y2, X1, Y1, X2, Y2, stil, farbe);
    } else if (ls::istdashstil(stil)) {
        dashlinie(c, stift, x1, y1, x2, y2, X1, Y1, X2, Y2, stil, farbe);
    }
}
