#include "render/overlays.h"

#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugzustand.h"
#include "core/zeichenhilfen.h"
#include "render/ansichtzustand.h"
#include "render/leinwand.h"
#include "render/zeichenflaeche.h"

#include <cmath>

std::uint8_t makrolinienvorschau = 0;
std::uint8_t makrorechteckvorschau = 0;
std::uint8_t makrokastenvorschau = 0;
double makrokastenx1 = 0, makrokastenx2 = 0, makrokasteny1 = 0, makrokasteny2 = 0;
std::int16_t makrowerkzeug = 0;
double makroankerx = 0, makroankery = 0;
void keineauswahlumrisse(zd::Leinwand &, double, double) {}
bool keinetransparenz() { return false; }
std::function<void(zd::Leinwand &, double, double)> auswahlumrissezeichnenhook = keineauswahlumrisse;
std::function<bool()> transparenzpruefenhook = keinetransparenz;

namespace {

int r(double v) { return zd::roundToInt(v); }
// Stored coordinate to surface pixel.
int sx(double v) { return r(v / zoomfaktor - bildversatzx / zoomfaktor); }
int sy(double v) { return r(v / zoomfaktor - bildversatzy / zoomfaktor); }
// Plane pixel (already divided by the zoom) to surface pixel.
int ex(double w) { return r(w - bildversatzx / zoomfaktor); }
int ey(double w) { return r(w - bildversatzy / zoomfaktor); }

zd::Leinwand *flaeche() { return hauptzeichenflaeche ? &hauptzeichenflaeche->leinwand() : nullptr; }

void zeigen()
{
    if (hauptzeichenflaeche)
        hauptzeichenflaeche->zeigen();
}

void stift(zd::Leinwand &c, zd::Farbe f, zd::StiftModus m, int breite = 1, zd::StiftStil stil = zd::StiftStil::Solid)
{
    zd::zeichnen::stiftsetzen(c, f, m, breite, stil);
    zd::zeichnen::pinselsetzen(c, c.pinsel().farbe, zd::PinselStil::Clear);
}

void quadrat(zd::Leinwand &c, int x, int y) { c.rectangle(x - 3, y - 3, x + 4, y + 4); }

void linie(zd::Leinwand &c, int x1, int y1, int x2, int y2)
{
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

// The frame figure; drawn once more with the same pen it cancels itself.
void rahmenfigur(zd::Leinwand &c)
{
    stift(c, 0, zd::StiftModus::Not);
    if (rahmenanzeige == 1) {
        stift(c, 0, zd::StiftModus::Not, 1, zd::StiftStil::Dot);
        c.rectangle(sx(auswahlrahmenxmin) - 1, sy(auswahlrahmenymin) - 1, sx(auswahlrahmenxmax) + 2,
                    sy(auswahlrahmenymax) + 2);
        return;
    }
    const int L = sx(bereichxmin), T = sy(bereichymin), R = sx(bereichxmax), B = sy(bereichymax);
    const int cx = r((L + R) / 2.0), cy = r((T + B) / 2.0);
    if (bearbeitungsmodus) {
        stift(c, 0, zd::StiftModus::Not, 3);
        c.rectangle(L - 1, T - 1, R + 2, B + 2);
        return;
    }
    const bool inx = bereichxmin != bereichxmax, iny = bereichymin != bereichymax;
    if (inx && iny) {
        quadrat(c, L, T);
        quadrat(c, R, T);
        quadrat(c, L, B);
        quadrat(c, R, B);
        stift(c, 0, zd::StiftModus::Not, 1, zd::StiftStil::Dot);
        for (int y : {T, B}) {
            linie(c, L + 4, y, cx - 3, y);
            linie(c, cx + 4, y, R - 3, y);
        }
        for (int x : {L, R}) {
            linie(c, x, T + 4, x, cy - 3);
            linie(c, x, cy + 4, x, B - 3);
        }
        stift(c, 0, zd::StiftModus::Not);
        linie(c, cx - 5, cy, cx + 6, cy);
        linie(c, cx, cy - 5, cx, cy + 6);
        c.ellipse(cx - 2, cy - 2, cx + 3, cy + 3);
    }
    if (!gruppeninfoaktiv) {
        if (inx) {
            quadrat(c, L, cy);
            quadrat(c, R, cy);
        }
        if (iny) {
            quadrat(c, cx, T);
            quadrat(c, cx, B);
        }
    }
}

bool gesetzt()
{
    const double kGrenze = 1e7;
    const double x1 = rahmenanzeige == 1 ? auswahlrahmenxmin : bereichxmin;
    const double y1 = rahmenanzeige == 1 ? auswahlrahmenymin : bereichymin;
    const double x2 = rahmenanzeige == 1 ? auswahlrahmenxmax : bereichxmax;
    const double y2 = rahmenanzeige == 1 ? auswahlrahmenymax : bereichymax;
    return x1 < kGrenze && y1 < kGrenze && x2 > -kGrenze && y2 > -kGrenze;
}

void punktquadrate(zd::Leinwand &c)
{
    stift(c, 0, zd::StiftModus::Not);
    const int n = std::min<int>(markierteanzahl, 32768);
    for (int i = 1; i <= n; ++i) {
        if (i == n && n > 1 && kopiepunktex[i] == kopiepunktex[1] && kopiepunktey[i] == kopiepunktey[1])
            break; // a closed outline shows its first point once
        quadrat(c, ex(kopiepunktex[i]), ey(kopiepunktey[i]));
    }
}

void endstift(zd::Leinwand &c) { stift(c, c.stift().farbe, zd::StiftModus::Xor); }

} // namespace

zd::Farbe overlayfarbe(std::uint8_t schema)
{
    switch (schema) {
    case 0: return 0xFFFF00; // aqua (RGB 0, 255, 255)
    case 1: return 0xFF00FF; // fuchsia
    case 2: return 0x00FFFF; // yellow (RGB 255, 255, 0)
    default: return 0xFFFFFF;
    }
}

void auswahlrahmenzeichnen()
{
    if (makroeingabe)
        return;
    zd::Leinwand *c = flaeche();
    if (!c)
        return;
    if (!rahmengezeichnet) {
        if (gesetzt())
            rahmenfigur(*c);
        rahmengezeichnet = 1;
    }
    endstift(*c);
    zeigen();
}

void auswahlrahmenloeschen()
{
    zd::Leinwand *c = flaeche();
    if (!c)
        return;
    if (schnellerrefresh == 1) {
        if (transparenzpruefenhook()) {
            bereichsrefresh = 0;
            figurdienste().vollbild();
        } else {
            c->bitBlt(0, 0, c->breite(), c->hoehe(), zeichenpufferleinwand(), 0, 0);
        }
        rahmengezeichnet = 0;
    } else if (rahmengezeichnet) {
        if (gesetzt())
            rahmenfigur(*c);
        rahmengezeichnet = 0;
    }
    c->setStiftBreite(1);
    zeigen();
}

void objektpunktezeigen()
{
    zd::Leinwand *c = flaeche();
    if (!c)
        return;
    if (kopierenaktiv == 0 || schnellerrefresh == 1)
        punktquadrate(*c);
    kopierenaktiv = 1;
    endstift(*c);
    zeigen();
}

void objektpunkteloeschen()
{
    zd::Leinwand *c = flaeche();
    if (!c || schnellerrefresh == 1 || kopierenaktiv == 0)
        return;
    punktquadrate(*c);
    kopierenaktiv = 0;
    endstift(*c);
    zeigen();
}

void fadenkreuzzeichnen(double x, double y)
{
    zd::Leinwand *c = flaeche();
    if (!c)
        return;
    if (mausbewegungsperre) {
        altepositionx = -1;
        altepositiony = -1;
        stift(*c, c->stift().farbe, zd::StiftModus::Xor);
        return;
    }
    stift(*c, overlayfarbe(fadenkreuzfarbe), zd::StiftModus::Xor);
    const int W = c->breite(), H = c->hoehe();
    const int xi = r(x), yi = r(y);
    auto gedreht = [&](double laenge) {
        for (double phi : {double(drehwinkel) + 90.0, double(drehwinkel)}) {
            const double co = cosinusgrad(phi), si = sinusgrad(phi);
            linie(*c, r(x - co * laenge), r(y + si * laenge), r(x + co * laenge), r(y - si * laenge));
        }
    };
    if (fadenkreuz == 1) {
        if (drehwinkel == 0) {
            linie(*c, 0, yi, W, yi);
            linie(*c, xi, 0, xi, H);
        } else {
            gedreht(2.0 * W);
        }
    } else if (drehwinkel == 0) {
        linie(*c, xi - 5, yi, xi + 6, yi);
        linie(*c, xi, yi - 5, xi, yi + 6);
    } else {
        gedreht(6);
    }
    stift(*c, overlayfarbe(zeichenfarbmodus), zd::StiftModus::Xor);
    if (werkzeug == wzMakropunkt) {
        const int px = ex(drehpunktx), py = ey(drehpunkty);
        if (makrolinienvorschau)
            linie(*c, xi, yi, px, py);
        if (makrorechteckvorschau) {
            QPolygon p;
            p << QPoint(xi, yi) << QPoint(px, yi) << QPoint(px, py) << QPoint(xi, py) << QPoint(xi, yi);
            c->polyline(p);
        }
        if (makrokastenvorschau) {
            const double z = zoomfaktor;
            QPolygon p;
            p << QPoint(r(x + makrokastenx1 / z), r(y + makrokasteny1 / z)) << QPoint(r(x + makrokastenx2 / z), r(y + makrokasteny1 / z))
              << QPoint(r(x + makrokastenx2 / z), r(y + makrokasteny2 / z)) << QPoint(r(x + makrokastenx1 / z), r(y + makrokasteny2 / z))
              << QPoint(r(x + makrokastenx1 / z), r(y + makrokasteny1 / z));
            c->polyline(p);
        }
        if (makroeingabe) {
            double ax = 0, ay = 0;
            bool anker = true;
            switch (makrowerkzeug) {
            case 0: ax = std::trunc((sx(bereichxmin) + sx(bereichxmax)) / 2.0); ay = std::trunc((sy(bereichymin) + sy(bereichymax)) / 2.0); break;
            case 1: ax = sx(bereichxmin); ay = sy(bereichymin); break;
            case 2: ax = sx(bereichxmax); ay = sy(bereichymin); break;
            case 3: ax = sx(bereichxmin); ay = sy(bereichymax); break;
            case 4: ax = sx(bereichxmax); ay = sy(bereichymax); break;
            case 5: ax = sx(makroankerx); ay = sy(makroankery); break;
            default: anker = false;
            }
            if (anker)
                auswahlumrissezeichnenhook(*c, x - ax, y - ay);
        }
    }
    zeigen();
}

void referenzpunktzeichnen()
{
    if (referenzpunktsichtbar != 1)
        return;
    zd::Leinwand *f = flaeche();
    if (!f)
        return;
    zd::Leinwand &c = schnellerrefresh == 1 ? zeichenpufferleinwand() : *f;
    stift(c, overlayfarbe(referenzpunktfarbe), zd::StiftModus::Xor);
    stift(*f, overlayfarbe(referenzpunktfarbe), zd::StiftModus::Xor);
    const int px = ex(drehpunktx), py = ey(drehpunkty);
    linie(c, px - 4, py - 4, px + 5, py + 5);
    linie(c, px + 5, py - 4, px - 4, py + 5);
    c.setStiftFarbe(overlayfarbe(zeichenfarbmodus));
    if (schnellerrefresh == 1) {
        f->bitBlt(0, 0, f->breite(), f->hoehe(), zeichenpufferleinwand(), 0, 0);
        altepositionx = -1;
        altepositiony = -1;
    }
    zeigen();
}
