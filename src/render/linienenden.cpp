#include "render/linienenden.h"

#include <cmath>

#include "core/globals.h"
#include "core/rounding.h"
#include "render/renderzustand.h"

using zd::roundToInt;

namespace {

int pixelbreite(std::uint8_t stift)
{
    int w = stift < 200 ? stiftpixelbreiten[stift] : 1;
    return w < 1 ? 1 : w;
}

double richtung(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0)
        return 0;
    if (dx == 0)
        return y2 < y1 ? 90 : 270;
    const double a = std::atan(std::fabs(dy) / std::fabs(dx)) * 180.0 / M_PI;
    if (dy == 0)
        return dx > 0 ? 0 : 180;
    if (dx > 0 && dy < 0)
        return a;
    if (dx < 0 && dy < 0)
        return 180 - a;
    if (dx < 0)
        return 180 + a;
    return 360 - a;
}

void symbol(Leinwand &c, int form, double px, double py, double theta, float s, std::int32_t farbe)
{
    if (form < 1 || form > 19)
        return;
    const int x0 = roundToInt(px), y0 = roundToInt(py);
    const double ux = std::sin(theta), uy = std::cos(theta);
    const double vx = std::sin(theta + M_PI / 2), vy = std::cos(theta + M_PI / 2);
    const auto ecke = [&](int i, int j) {
        // a line end far off the canvas stays at its edge
        return QPoint(zd::clampToInt(std::int64_t(roundToInt(x0 + i * s * ux)) + roundToInt(j * s * vx)),
                      zd::clampToInt(std::int64_t(roundToInt(y0 + i * s * uy)) + roundToInt(j * s * vy)));
    };
    const auto zug = [&](std::initializer_list<std::pair<int, int>> e) {
        QPoint p[4];
        int n = 0;
        for (auto [i, j] : e)
            p[n++] = ecke(i, j);
        zd::zeichnen::zug(c, p, n);
    };
    const auto voll = [&](std::initializer_list<std::pair<int, int>> e) {
        QPoint p[4];
        int n = 0;
        for (auto [i, j] : e)
            p[n++] = ecke(i, j);
        zd::zeichnen::pinselfarbe(c, farbe);
        c.setPinselStil(zd::PinselStil::Solid);
        zd::zeichnen::flaeche(c, p, n);
    };
    switch (form) {
    case 1: zug({{1, 1}, {0, 0}, {1, -1}}); break;
    case 2: voll({{1, 1}, {0, 0}, {1, -1}}); break;
    case 3: zug({{2, 1}, {0, 0}, {2, -1}}); break;
    case 4: voll({{2, 1}, {0, 0}, {2, -1}}); break;
    case 5: voll({{2, 1}, {0, 0}, {2, -1}, {1, 0}}); break;
    case 6: zug({{-1, 1}, {0, 0}, {-1, -1}}); break;
    case 7: voll({{-1, 1}, {0, 0}, {-1, -1}}); break;
    case 8: zug({{-2, 1}, {0, 0}, {-2, -1}}); break;
    case 9: voll({{-2, 1}, {0, 0}, {-2, -1}}); break;
    case 10: voll({{-2, 1}, {0, 0}, {-2, -1}, {-1, 0}}); break;
    case 11: zug({{0, 1}, {0, -1}}); break;
    case 12: zug({{-1, -1}, {1, 1}}); break;
    case 13:
        zug({{-1, 1}, {1, -1}});
        zug({{1, 1}, {-1, -1}});
        break;
    case 14: voll({{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}); break;
    case 15: voll({{0, 1}, {-1, 0}, {0, -1}, {1, 0}}); break;
    case 16:
        zd::zeichnen::pinselfarbe(c, farbe);
        c.setPinselStil(zd::PinselStil::Solid);
        c.ellipse(roundToInt(x0 - s), roundToInt(y0 - s), roundToInt(x0 + s), roundToInt(y0 + s));
        break;
    case 17: zug({{4, 1}, {0, 0}, {4, -1}}); break;
    case 18: zug({{4, 1}, {0, 0}, {4, -1}, {4, 1}}); break;
    case 19: voll({{4, 1}, {0, 0}, {4, -1}}); break;
    default: break;
    }
}

} // namespace

Linienendmass linienendmass(std::uint8_t stift, std::uint8_t anfang, std::uint8_t ende)
{
    float s = 2.0f * pixelbreite(stift);
    const bool vomanfang = anfang != 0;
    const std::uint8_t code = vomanfang ? anfang : ende;
    float faktor = 1.0f;
    std::uint8_t stufe = 0;
    if (code >= 128) { faktor = 2.0f; stufe = 128; }
    else if (code >= 96) { faktor = 1.5f; stufe = 96; }
    else if (code >= 64) { faktor = 0.75f; stufe = 64; }
    else if (code >= 32) { faktor = 0.5f; stufe = 32; }
    s *= faktor;
    // The palette adds one step to both codes; taking it off both turns an end code without
    // it into a number above 19, which draws nothing.
    if (vomanfang) {
        anfang = static_cast<std::uint8_t>(anfang - stufe);
        ende = static_cast<std::uint8_t>(ende - stufe);
    } else {
        ende = static_cast<std::uint8_t>(ende - stufe);
    }
    return {s, anfang, ende};
}

void linienendenzeichnen(Leinwand &c, std::uint8_t stift, double x1, double y1, double x2,
                         double y2, std::uint8_t anfang, std::uint8_t ende, std::int32_t farbe)
{
    const Linienendmass m = linienendmass(stift, anfang, ende);
    const int w = stiftbreitenanzeigen == 1 ? pixelbreite(stift) : 1;
    if (c.stift().farbe != zd::zeichnen::farbe(farbe))
        zd::zeichnen::stiftfarbe(c, farbe);
    if (c.pinsel().farbe != zd::zeichnen::farbe(farbe))
        zd::zeichnen::pinselfarbe(c, farbe);
    if (c.stift().breite != w)
        c.setStiftBreite(w);
    c.setPinselStil(zd::PinselStil::Clear);
    const double alpha = richtung(x1, y1, x2, y2);
    symbol(c, m.anfangsform, x1, y1, (alpha + 90) * M_PI / 180.0, m.s, farbe);
    symbol(c, m.endform, x2, y2, (alpha - 90) * M_PI / 180.0, m.s, farbe);
}

QImage linienendenbild(std::uint8_t form, bool amende)
{
    constexpr int kBreite = 48, kHoehe = 16;
    Leinwand c(QSize(kBreite, kHoehe));
    c.setStiftFarbe(zd::Farbe(0));
    c.setStiftBreite(1);
    c.moveTo(6, kHoehe / 2);
    c.lineTo(kBreite - 6, kHoehe / 2);
    // The pen above 199 is one pixel wide at every zoom, the largest size step makes it readable.
    constexpr std::uint8_t kStift = 200, kGross = 96;
    const std::uint8_t code = std::uint8_t(form + kGross);
    if (form > 0)
        linienendenzeichnen(c, kStift, 6, kHoehe / 2, kBreite - 6, kHoehe / 2, amende ? 0 : code, amende ? code : 0, 0);
    return c.bild();
}
