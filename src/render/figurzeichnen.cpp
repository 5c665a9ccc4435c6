#include "render/figurzeichnen.h"

#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "core/zeichenhilfen.h"
#include "platform/uhr.h"
#include "render/ansichtzustand.h"
#include "render/leinwand.h"
#include "render/objektrenderer.h"
#include "render/renderzustand.h"
#include "render/zeichenflaeche.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr zd::Farbe kSchwarz = 0x000000;
constexpr zd::Farbe kWeiss = 0xFFFFFF;
constexpr zd::Farbe kGrau = 0xE8E8E8; // RGB(232, 232, 232)

double px(double x) { return (x - bildversatzx) / zoomfaktor; }
double py(double y) { return (y - bildversatzy) / zoomfaktor; }
int r(double v) { return zd::roundToInt(v); }

void stift(zd::Leinwand &c, zd::Farbe farbe, int breite, zd::StiftStil stil = zd::StiftStil::Solid)
{
    zd::zeichnen::stiftsetzen(c, farbe, zd::StiftModus::Copy, breite, stil);
}

void pinsel(zd::Leinwand &c, zd::Farbe farbe, zd::PinselStil stil = zd::PinselStil::Solid)
{
    zd::zeichnen::pinselsetzen(c, farbe, stil);
}

void hintergrundzeichnen(zd::Leinwand &c, int W, int H)
{
    if (!layoutmodus) {
        stift(c, kSchwarz, 1);
        pinsel(c, kWeiss);
        c.rectangle(0, 0, W, H);
        return;
    }
    const double L = px(blattlinks), T = py(blattoben);
    const double R = px(double(blattlinks) + blattbreite), B = py(double(blattoben) + blatthoehe);
    stift(c, kGrau, 1);
    pinsel(c, kGrau);
    // The plane above, below, left and right of the sheet in strips that do not overlap, so
    // each pixel of the surface is filled once.
    const auto auf = [](double v, int grenze) { return std::max(0, std::min(r(v), grenze)); };
    const int oben = T > 0 ? auf(T, H) : 0;
    const int unten = std::max(oben, H > B ? auf(B, H) : H);
    const int links = L > 0 ? auf(L, W) : 0;
    const int rechts = std::max(links, W > R ? auf(R, W) : W);
    if (oben > 0)
        c.rectangle(0, 0, W, oben);
    if (unten < H)
        c.rectangle(0, unten, W, H);
    if (unten > oben && links > 0)
        c.rectangle(0, oben, links, unten);
    if (unten > oben && rechts < W)
        c.rectangle(rechts, oben, W, unten);
    pinsel(c, kWeiss);
    stift(c, kSchwarz, 1);
    if (L < 0 && R > W && T < 0 && B > H) {
        c.rectangle(0, 0, W, H);
    } else {
        c.rectangle(r(L), r(T), r(R), r(B));
        c.moveTo(r(L), r(B));
        c.lineTo(r(R), r(B));
        c.lineTo(r(R), r(T));
        c.moveTo(r(L + 1), r(B + 1));
        c.lineTo(r(R + 1), r(B + 1));
        c.lineTo(r(R + 1), r(T + 1));
        c.moveTo(r(L), r(T));
        c.lineTo(r(L), r(B));
        c.moveTo(r(L), r(T));
        c.lineTo(r(R), r(T));
        if (druckrandoben == 0 && druckrandunten == 0 && druckrandlinks == 0 && druckrandrechts == 0) {
            blattdruckbar = 1;
        } else {
            stift(c, kGrau, 1, zd::StiftStil::Clear);
            pinsel(c, kGrau);
            c.rectangle(r(L + 1), r(T + 1), r(R), r(py(double(blattoben) + druckrandoben)));
            c.rectangle(r(L + 1), r(T + 1), r(px(double(blattlinks) + druckrandlinks)), r(B));
            c.rectangle(r(L + 1), r(py(double(blattoben) + blatthoehe - druckrandunten)), r(R), r(B));
            c.rectangle(r(px(double(blattlinks) + blattbreite - druckrandrechts)), r(py(double(blattoben) + 1)), r(R), r(B));
        }
    }
    stift(c, kSchwarz, 1);
    pinsel(c, kWeiss, zd::PinselStil::Clear);
    c.rectangle(0, 0, W, H);
}

// Offsets of the fold ticks for a sheet side of the given size.
void faltabstaende(double groesse, bool nurmittlere, std::vector<double> &ab)
{
    ab.clear();
    if (!nurmittlere && groesse >= 950 && groesse <= 1329) {
        ab = {210, 400, 590, 780, groesse - 190, (780 + groesse - 190) / 2};
    } else if (groesse >= 610 && groesse <= 949) {
        ab = {210, 400, groesse - 190, (400 + groesse - 190) / 2};
    } else if (groesse >= 431 && groesse <= 609) {
        ab = {210, 402};
    } else if (groesse >= 320 && groesse <= 429) {
        ab = {125, 230};
    }
}

void blattrahmenundfalten(zd::Leinwand &c)
{
    const int breite = r(0.25 / zoomfaktor);
    stift(c, kSchwarz, breite);
    double ecken[5][2];
    blattrahmenpunkte(blattlinks, blattoben, blattbreite, blatthoehe, heftrandlinks != 0, ecken);
    QPolygon zug;
    for (auto &e : ecken)
        zug << QPoint(r(px(e[0])), r(py(e[1])));
    c.polyline(zug);
    std::vector<Faltmarke> marken;
    faltmarken(blattlinks, blattoben, blattbreite, blatthoehe, heftrandlinks != 0, marken);
    for (const Faltmarke &m : marken) {
        c.moveTo(r(px(m.x1)), r(py(m.y1)));
        c.lineTo(r(px(m.x2)), r(py(m.y2)));
    }
}

} // namespace

void blattrahmenpunkte(double links, double oben, double breite, double hoehe, bool heftrand, double rahmen[5][2])
{
    const bool quer = breite > hoehe;
    const bool klein = breite < 300 && hoehe < 300;
    double l = 5, o = 5;
    if (quer != klein || heftrand)
        l = 20;
    else
        o = 20;
    const double x1 = links + l, x2 = links + breite - 5;
    const double y1 = oben + o, y2 = oben + hoehe - 5;
    const double punkte[5][2] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
    std::memcpy(rahmen, punkte, sizeof(punkte));
}

void faltmarken(double links, double oben, double w, double h, bool heftrand, std::vector<Faltmarke> &marken)
{
    marken.clear();
    std::vector<double> ab;
    auto beix = [&](double dx) {
        const double x = links + dx;
        marken.push_back({x, oben, x, oben + 5});
        marken.push_back({x, oben + h, x, oben + h - 5});
    };
    auto beiy = [&](double dy) {
        const double y = oben + dy;
        marken.push_back({links, y, links + 5, y});
        marken.push_back({links + w, y, links + w - 5, y});
    };
    auto querstriche_y = [&] {
        if (h <= 300)
            return;
        for (double y = (oben + h) - 297; y > oben; y -= 297) {
            marken.push_back({links, y, links + 20, y});
            marken.push_back({links + w, y, links + w - 5, y});
        }
    };
    if (w > h) {
        faltabstaende(w, false, ab);
        for (double d : ab)
            beix(d);
        querstriche_y();
    } else if (w < h && !heftrand) {
        faltabstaende(h, false, ab);
        for (double d : ab)
            beiy(d);
        if (w > 300)
            for (double x = links + 297; x < links + w; x += 297) {
                marken.push_back({x, oben, x, oben + 20});
                marken.push_back({x, oben + h, x, oben + h - 5});
            }
    } else if (w < h) {
        // Portrait with the binding margin left: folded like the landscape sheet turned; widths
        // that no row takes get no ticks.
        faltabstaende(w, true, ab);
        for (double d : ab)
            beix(d);
        querstriche_y();
    }
}

void rasterpunktezeichnen(zd::Leinwand &c, int W, int H)
{
    const double cx = rasterabstand / zoomfaktor, cy = yrasterabstand / zoomfaktor;
    const double rx = (referenzpunktx - bildversatzx) / zoomfaktor;
    const double ry = (referenzpunkty - bildversatzy) / zoomfaktor;
    double a = rasterwinkel;
    while (a > 90)
        a -= 90;
    while (a < -90)
        a += 90;
    if (!(cx > 5 && cy > 5))
        return;
    if (a == 0) {
        double y = ry;
        while (y >= 0)
            y -= cy;
        while (y + cy <= H) {
            y += cy;
            if (y > 0 && y < H) {
                double x = rx;
                while (x >= 0)
                    x -= cx;
                while (x + cx <= W) {
                    x += cx;
                    if (x > 0 && x < W)
                        c.setPixel(r(x), r(y), kSchwarz);
                }
            }
        }
        return;
    }
    const double s = sinusgrad(a), co = cosinusgrad(a);
    double A = ry;
    while (!(A < -H))
        A -= cy;
    double N0 = rx;
    while (!(N0 < -W))
        N0 -= cx;
    while (A + cy <= 2.0 * H) {
        A += cy;
        double N = N0;
        for (;;) {
            N += cx;
            const double X = rx + (A - ry) * s + (N - rx) * co;
            const double Y = ry + (A - ry) * co - (N - rx) * s;
            const int xi = r(X), yi = r(Y);
            if (N > 2.0 * W || xi > W)
                break;
            if (xi >= 0 && yi >= 0 && xi < W && yi < H)
                c.setPixel(xi, yi, kSchwarz);
        }
    }
}

void figurzeichnen(zd::Leinwand &flaeche, zd::Leinwand &puffer, int W, int H)
{
    Figurdienste &d = figurdienste();
    makrozeichnen = 0;
    if (darstellungoptimiert == 0)
        bereichsrefresh = 0;
    const std::int64_t t0 = std::abs(zd::uhr::jetztMs());

    d.blattanzeige(d.blatttext() + QStringLiteral("  ") + QString::number(blattbreite) + QLatin1Char('*')
                   + QString::number(blatthoehe) + QStringLiteral(" mm"));
    if (waendegeaendert == 1) {
        d.waendeverschneiden();
        bereichsrefresh = 0;
        waendegeaendert = 0;
    }
    druckgross = 0;
    const bool gepuffert = schnellerrefresh == 1 || werkzeug == wzMakropunkt;
    zd::Leinwand &c = gepuffert ? puffer : flaeche;
    d.refreshpanels();

    // A pending tool may keep its polygon in the shared point buffers.
    const std::uint16_t gemerkt = punktanzahl;
    const int kopie = std::min<int>(gemerkt + 1, punktpuffergroesse);
    std::memcpy(&hilfspunktex[1], &punktex[1], sizeof(double) * std::size_t(kopie));
    std::memcpy(&hilfspunktey[1], &punktey[1], sizeof(double) * std::size_t(kopie));
    const auto abbruchgemerkt = abbruchflag;
    objektgezeichnet = 1;

    bool bereichgeclippt = false;
    try {
        // The clip box widened by 40 pixels, as the renderer's callers expect.
        cliplinks = -40;
        clipoben = -40;
        cliprechts = W + 40;
        clipunten = H + 40;
        if (bereichsrefresh == 1) {
            const int sx = r(bildversatzx / zoomfaktor), sy = r(bildversatzy / zoomfaktor);
            rahmenlinks = rahmenlinks - 20 - sx;
            rahmenoben = rahmenoben - 20 - sy;
            rahmenrechts = rahmenrechts + 20 - sx;
            rahmenunten = rahmenunten + 20 - sy;
            if (gdibereichpruefen(rahmenlinks, rahmenoben, rahmenrechts, rahmenunten)) {
                c.setClipRect(QRect(QPoint(rahmenlinks, rahmenoben), QPoint(rahmenrechts - 1, rahmenunten - 1)));
                bereichgeclippt = true;
                clipoben = rahmenoben - 20;
                clipunten = rahmenunten + 20;
                cliplinks = rahmenlinks - 20;
                cliprechts = rahmenrechts + 20;
            } else {
                rahmenlinks = cliplinks;
                rahmenrechts = cliprechts;
                rahmenoben = clipoben;
                rahmenunten = clipunten;
            }
        }
        hintergrundzeichnen(c, W, H);
        stift(c, kSchwarz, 1);

        abbruchflag = 0;
        const std::int32_t n = folienimportaktiv == 1 ? zeichenobjektanzahl : objektanzahl;
        if (n > 0) {
            schraffurneuladen = 1;
            if (bereichsrefresh == 0) {
                // In one fill: a byte store per object reloads the vector each time, as the
                // byte may be its own pointer.
                std::fill(zeichenmarken.begin() + 1, zeichenmarken.begin() + n + 1, std::uint8_t(0));
                cliplinks = 0;
                clipoben = 0;
                cliprechts = W;
                clipunten = H;
            }
            einstellungenschreiben = 1;
            zeichnungzeichnen(c, 0, n, bildversatzx, bildversatzy, W, H, cliplinks, clipoben, cliprechts, clipunten,
                              zoomfaktor, massstab);
            raumindexerstesbild();
            objektlinienstil = 0;
        }
        if (layoutmodus == 1 && blattrand == 1)
            blattrahmenundfalten(c);
        if (rastersichtbar == 1)
            rasterpunktezeichnen(c, W, H);
        if (zeitmessungaktiv == 1) {
            const double s = double(std::abs(zd::uhr::jetztMs()) - t0) / 1000.0;
            d.statusanzeige(QString::number(s, 'g', 15) + QStringLiteral(" s"));
        }
        if (!gepuffert)
            d.rahmenzeichnen();
        zd::Stift xs = flaeche.stift();
        xs.modus = zd::StiftModus::Xor;
        xs.breite = 1;
        flaeche.setStift(xs);
        pinsel(flaeche, kSchwarz, zd::PinselStil::Clear);
        if (paintaufruf == 1 && schnellerrefresh == 0 && (altepositionx != -1 || altepositiony != -1)) {
            d.fadenkreuzzeichnen(altepositionx, altepositiony);
        } else {
            altepositionx = -1;
            altepositiony = -1;
        }
        if (linealsichtbar == 1)
            d.linealzeichnen();
        if (nullpunktsichtbar != 0)
            d.nullpunktzeichnen();
        d.referenzpunktzeichnen();
        mausbewegungsperre = 0;
    } catch (...) {
        // a failing drawing step leaves the rest of the picture undrawn
    }
    if (bereichgeclippt)
        c.resetClip(); // the next full redraw draws onto the whole surface
    objektgezeichnet = 0;

    if (gepuffert) {
        try {
            if (bereichsrefresh == 1)
                flaeche.bitBlt(rahmenlinks, rahmenoben, rahmenrechts - rahmenlinks, rahmenunten - rahmenoben, puffer,
                               rahmenlinks, rahmenoben);
            else
                flaeche.bitBlt(0, 0, W, H, puffer, 0, 0);
            rahmengezeichnet = 0;
            if (auswahlvorhanden == 1 && werkzeug != wzInformation && schnellanzeigeaktiv == 0 && panelmodus == 0
                && folienimportaktiv == 0)
                d.rahmenzeichnen();
            kopierenaktiv = 0;
            if (verschiebenaktiv == 1)
                d.objektpunktezeigen();
            zd::Stift xs = flaeche.stift();
            xs.modus = zd::StiftModus::Xor;
            xs.breite = 1;
            flaeche.setStift(xs);
            pinsel(flaeche, kSchwarz, zd::PinselStil::Clear);
        } catch (...) {
        }
    }
    letzteflaechenbreite = W;
    letzteflaechenhoehe = H;
    punktanzahl = gemerkt;
    std::memcpy(&punktex[1], &hilfspunktex[1], sizeof(double) * std::size_t(kopie));
    std::memcpy(&punktey[1], &hilfspunktey[1], sizeof(double) * std::size_t(kopie));
    abbruchflag = abbruchgemerkt;
    bereichsrefresh = 0;
    d.blattknoepfe(aktuellesblatt > 1, aktuellesblatt < blattanzahl);
}

void figurzeichnen()
{
    if (!hauptzeichenflaeche)
        return;
    Zeichenflaeche &f = *hauptzeichenflaeche;
    zd::Leinwand &puffer = zeichenpufferleinwand();
    const int W = f.width(), H = f.height();
    if (puffer.breite() < W || puffer.hoehe() < H)
        puffer.setGroesse(QSize(std::max(W, puffer.breite()), std::max(H, puffer.hoehe())));
    figurzeichnen(f.leinwand(), puffer, W, H);
    f.zeigen();
}
