// The symbol library: each symbol drawn at real size (millimetres) on a layer of scale 1:100,
// stored with its preview, and its information file with the mask "Standard".
#include "standardinhalt.h"

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "edit/auswahlaufheben.h"
#include "layers/ebenen.h"
#include "symbols/symboldatei.h"
#include "symbols/symbolinformation.h"

#include <QDir>

#include <cmath>
#include <functional>
#include <vector>

namespace standardinhalt {

namespace {

constexpr double kMassstab = 100;

// Draws in real millimetres, y downwards as the drawing stores it.
class Zeichner {
public:
    void stift(int s) { aktuellerstift = std::uint8_t(s); }
    void linie(double x1, double y1, double x2, double y2)
    {
        aktuellerlinienstil = m_stil;
        neu(linieerzeugen(inzeichnung, 0, 0, p(x1), p(y1), p(x2), p(y2), 0));
    }
    void zug(std::initializer_list<std::pair<double, double>> punkte, bool geschlossen = false)
    {
        std::vector<std::pair<double, double>> v(punkte);
        for (std::size_t i = 0; i + 1 < v.size(); ++i)
            linie(v[i].first, v[i].second, v[i + 1].first, v[i + 1].second);
        if (geschlossen && v.size() > 2)
            linie(v.back().first, v.back().second, v.front().first, v.front().second);
    }
    void rechteck(double x, double y, double b, double h) { zug({{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}}, true); }
    void kreis(double mx, double my, double r) { bogen(mx, my, r, 0, 360); }
    void ellipse(double mx, double my, double rx, double ry)
    {
        aktuellerlinienstil = m_stil;
        neu(bogenerzeugen(inzeichnung, 0, 0, p(mx), p(my), p(rx), p(ry), 0, 360, 0, 0));
    }
    // Angles in degrees, counter-clockwise as seen on screen.
    void bogen(double mx, double my, double r, double von, double bis)
    {
        aktuellerlinienstil = m_stil;
        neu(bogenerzeugen(inzeichnung, 0, 0, p(mx), p(my), p(r), p(r), float(von), float(bis), 0, 0));
    }
    // A filled black area (arrow heads, filled marks).
    void flaeche(std::initializer_list<std::pair<double, double>> punkte)
    {
        int i = 0;
        for (const auto &[x, y] : punkte) {
            ++i;
            punktex[i] = p(x);
            punktey[i] = p(y);
        }
        punktanzahl = std::uint16_t(i);
        aktuellerlinienstil = -1; // negative: filled
        neu(polygonerzeugen(inzeichnung, 0, 0));
    }
    void vollkreis(double mx, double my, double r)
    {
        aktuellerlinienstil = -1; // negative: filled
        neu(bogenvollerzeugen(inzeichnung, 0, 1, p(mx), p(my), p(r), p(r), 0, 360, 0, 0, 0, 0, 0, QString(), 0, 0, 0));
    }
    void gestrichelt(bool an) { m_stil = an ? 3 : 1; }
    void strichpunkt(bool an) { m_stil = an ? 7 : 1; }
    // Arrow head at (x, y) pointing in direction w (degrees, screen counter-clockwise).
    void pfeilspitze(double x, double y, double w, double laenge, double breite)
    {
        const double r = w * M_PI / 180, c = std::cos(r), s = -std::sin(r);
        const double bx = x - laenge * c, by = y - laenge * s;
        flaeche({{x, y}, {bx - breite / 2 * s, by + breite / 2 * c}, {bx + breite / 2 * s, by - breite / 2 * c}});
    }

private:
    static double p(double mm) { return mm / kMassstab; }
    static void neu(std::int32_t pos)
    {
        if (pos <= 0)
            return;
        seterzeugungsschritt(pos, aktuellerundoschritt);
        setloeschschritt(pos, 0);
        setmarkiert(pos, 1);
    }
    int m_stil = 1;
};

struct Symbol {
    const char *ordner;
    const char *datei;          // file name without ".ZDS"
    const char *beschreibung;   // "Beschreibung" of its information
    const char *material;
    std::function<void(Zeichner &)> zeichnen;
};

void wc(Zeichner &z, double tiefe)
{
    z.rechteck(0, 0, 400, 180); // cistern or wall plate
    z.ellipse(200, 180 + (tiefe - 180) / 2, 180, (tiefe - 180) / 2);
    z.ellipse(200, 180 + (tiefe - 180) / 2 + 20, 120, (tiefe - 180) / 2 - 70);
}

void waschtisch(Zeichner &z, double breite, double tiefe)
{
    z.rechteck(0, 0, breite, tiefe);
    z.ellipse(breite / 2, tiefe / 2 + 20, breite / 2 - 80, tiefe / 2 - 80);
    z.kreis(breite / 2, 60, 20);
}

void spuelbecken(Zeichner &z, double x, double b, double t)
{
    z.rechteck(x + 40, 60, b - 80, t - 120);
    z.kreis(x + b / 2, t / 2, 25);
}

void bett(Zeichner &z, double breite)
{
    z.rechteck(0, 0, breite, 2000);
    const int kissen = breite > 1200 ? 2 : 1;
    const double kb = (breite - 100 * (kissen + 1)) / kissen;
    for (int k = 0; k < kissen; ++k)
        z.rechteck(100 + k * (kb + 100), 80, kb, 400);
    z.linie(0, 600, breite, 600);
    z.linie(0, 600, breite * 0.3, 750);
}

void stuhl(Zeichner &z, double x, double y, double w)
{
    // seat 450 × 450 with its back on the side away from the table (w: 0 up, 90 left ...)
    const double c = std::cos(w * M_PI / 180), s = std::sin(w * M_PI / 180);
    auto pt = [&](double u, double v) { return std::pair<double, double>(x + u * c - v * s, y + u * s + v * c); };
    const auto a = pt(-225, -225), b = pt(225, -225), cc = pt(225, 225), d = pt(-225, 225);
    z.zug({a, b, cc, d}, true);
    const auto e = pt(-225, 175), f = pt(225, 175);
    z.linie(e.first, e.second, f.first, f.second);
}

void tisch(Zeichner &z, double b, double t, bool stuehle)
{
    const double r = stuehle ? 500 : 0;
    z.rechteck(r, r, b, t);
    if (!stuehle)
        return;
    const int je = std::max(1, int(b / 700));
    for (int i = 0; i < je; ++i) {
        const double x = r + b / je * (i + 0.5);
        stuhl(z, x, r - 125, 180);
        stuhl(z, x, r + t + 125, 0);
    }
}

void sofa(Zeichner &z, int sitze)
{
    const double b = 200 + sitze * 600;
    z.rechteck(0, 0, b, 900);
    z.rechteck(0, 0, 100, 900);
    z.rechteck(b - 100, 0, 100, 900);
    z.linie(100, 250, b - 100, 250);
    for (int i = 1; i < sitze; ++i)
        z.linie(100 + i * 600, 250, 100 + i * 600, 900);
}

void schrank(Zeichner &z, double b)
{
    z.rechteck(0, 0, b, 600);
    z.linie(0, 600, b, 0);
    z.gestrichelt(true);
    z.linie(50, 300, b - 50, 300); // the rail
    z.gestrichelt(false);
}

void lauflinie(Zeichner &z, std::initializer_list<std::pair<double, double>> punkte)
{
    std::vector<std::pair<double, double>> v(punkte);
    z.kreis(v.front().first, v.front().second, 60);
    z.zug(punkte);
    const auto &a = v[v.size() - 2], &b = v.back();
    const double w = std::atan2(-(b.second - a.second), b.first - a.first) * 180 / M_PI;
    z.pfeilspitze(b.first, b.second, w, 250, 180);
}

void geradetreppe(Zeichner &z, int stufen)
{
    const double breite = 1000, auftritt = 280, laenge = stufen * auftritt;
    z.rechteck(0, 0, laenge, breite);
    for (int i = 1; i < stufen; ++i)
        z.linie(i * auftritt, 0, i * auftritt, breite);
    lauflinie(z, {{auftritt / 2, breite / 2}, {laenge - 60, breite / 2}});
}

// A quarter-turn flight: straight steps, three winders around the inner corner, straight steps.
void viertelgewendelt(Zeichner &z, bool links)
{
    const double b = 1000, a = 280;
    const int gerade = 5;
    const double l = gerade * a + b; // both arms
    const double s = links ? -1 : 1; // the second arm turns up (left) or down (right)
    const double y0 = links ? b : 0;
    auto y = [&](double v) { return y0 + s * v; };
    // outline: first arm along x, second arm along y
    z.zug({{0, y(0)}, {l, y(0)}, {l, y(l)}, {l - b, y(l)}, {l - b, y(b)}, {0, y(b)}}, true);
    for (int i = 1; i <= gerade; ++i)
        z.linie(i * a, y(0), i * a, y(b));
    for (int i = 1; i <= gerade; ++i)
        z.linie(l - b, y(b + (i - 1) * a + a), l, y(b + (i - 1) * a + a));
    // winders from the inner corner to the outer edges
    const double ix = l - b, iy = y(b);
    z.linie(ix, iy, l, y(0));
    z.linie(ix, iy, l - b / 2, y(0));
    z.linie(ix, iy, l, y(b / 2));
    lauflinie(z, {{a / 2, y(b / 2)}, {l - b / 2, y(b / 2)}, {l - b / 2, y(l - 60)}});
}

const std::vector<Symbol> &symbolliste()
{
    using Z = Zeichner;
    static const std::vector<Symbol> s = {
        // ---- bathroom
        {"Architektur/Bad", "WC stehend", "Stand-WC mit Spülkasten, 40 × 70 cm", "Sanitärkeramik", [](Z &z) { wc(z, 700); }},
        {"Architektur/Bad", "WC wandhängend", "Wand-WC mit Vorwandelement, 40 × 55 cm", "Sanitärkeramik", [](Z &z) { wc(z, 550); }},
        {"Architektur/Bad", "Waschtisch 60", "Waschtisch 60 × 45 cm", "Sanitärkeramik", [](Z &z) { waschtisch(z, 600, 450); }},
        {"Architektur/Bad", "Waschtisch 80", "Waschtisch 80 × 50 cm", "Sanitärkeramik", [](Z &z) { waschtisch(z, 800, 500); }},
        {"Architektur/Bad", "Doppelwaschtisch 120", "Doppelwaschtisch 120 × 50 cm", "Sanitärkeramik",
         [](Z &z) {
             z.rechteck(0, 0, 1200, 500);
             for (double m : {300.0, 900.0}) {
                 z.ellipse(m, 270, 200, 170);
                 z.kreis(m, 60, 20);
             }
         }},
        {"Architektur/Bad", "Handwaschbecken", "Handwaschbecken 45 × 35 cm", "Sanitärkeramik", [](Z &z) { waschtisch(z, 450, 350); }},
        {"Architektur/Bad", "Badewanne 170", "Badewanne 170 × 75 cm", "Acryl",
         [](Z &z) {
             z.rechteck(0, 0, 1700, 750);
             z.zug({{80, 80}, {1450, 80}, {1620, 200}, {1620, 550}, {1450, 670}, {80, 670}}, true);
             z.kreis(200, 375, 30);
         }},
        {"Architektur/Bad", "Duschwanne 90", "Duschwanne 90 × 90 cm", "Acryl",
         [](Z &z) {
             z.rechteck(0, 0, 900, 900);
             z.rechteck(60, 60, 780, 780);
             z.kreis(450, 450, 40);
             z.linie(60, 60, 840, 840);
             z.linie(840, 60, 60, 840);
         }},
        {"Architektur/Bad", "Dusche bodengleich 120", "Bodengleiche Dusche 120 × 90 cm", "Fliesen",
         [](Z &z) {
             z.rechteck(0, 0, 1200, 900);
             z.rechteck(100, 400, 1000, 100);
             z.linie(0, 0, 600, 450);
             z.linie(1200, 0, 600, 450);
             z.linie(0, 900, 600, 450);
             z.linie(1200, 900, 600, 450);
         }},
        {"Architektur/Bad", "Urinal", "Urinal 36 × 35 cm", "Sanitärkeramik",
         [](Z &z) {
             z.rechteck(0, 0, 360, 80);
             z.zug({{0, 80}, {0, 200}, {80, 330}, {280, 330}, {360, 200}, {360, 80}});
             z.kreis(180, 200, 25);
         }},
        {"Architektur/Bad", "Bidet", "Bidet 36 × 55 cm", "Sanitärkeramik",
         [](Z &z) {
             z.rechteck(0, 0, 360, 120);
             z.ellipse(180, 335, 180, 215);
             z.kreis(180, 200, 20);
         }},
        // ---- kitchen
        {"Architektur/Küche", "Spüle einfach", "Einbauspüle mit einem Becken, 60 × 60 cm", "Edelstahl",
         [](Z &z) {
             z.rechteck(0, 0, 600, 600);
             spuelbecken(z, 0, 600, 600);
         }},
        {"Architektur/Küche", "Spüle mit Abtropffläche", "Einbauspüle mit Abtropffläche, 100 × 60 cm", "Edelstahl",
         [](Z &z) {
             z.rechteck(0, 0, 1000, 600);
             spuelbecken(z, 0, 550, 600);
             for (int i = 1; i <= 5; ++i)
                 z.linie(600, 60 + i * 80, 940, 60 + i * 80);
         }},
        {"Architektur/Küche", "Kochfeld", "Kochfeld mit vier Kochstellen, 60 × 60 cm", "Glaskeramik",
         [](Z &z) {
             z.rechteck(0, 0, 600, 600);
             z.kreis(160, 160, 100);
             z.kreis(440, 160, 80);
             z.kreis(160, 440, 80);
             z.kreis(440, 440, 100);
         }},
        {"Architektur/Küche", "Herd mit Backofen", "Standherd, 60 × 60 cm", "Stahl emailliert",
         [](Z &z) {
             z.rechteck(0, 0, 600, 600);
             z.rechteck(0, 520, 600, 80);
             for (double x : {160.0, 440.0})
                 for (double y : {150.0, 370.0})
                     z.kreis(x, y, 90);
         }},
        {"Architektur/Küche", "Kühlschrank", "Kühlschrank, 60 × 60 cm", "",
         [](Z &z) {
             z.rechteck(0, 0, 600, 600);
             z.linie(0, 550, 600, 550);
             z.linie(0, 0, 600, 550);
             z.linie(600, 0, 0, 550);
         }},
        {"Architektur/Küche", "Geschirrspüler", "Geschirrspüler, 60 × 60 cm", "",
         [](Z &z) {
             z.rechteck(0, 0, 600, 600);
             z.linie(0, 550, 600, 550);
             z.kreis(300, 275, 200);
         }},
        {"Architektur/Küche", "Arbeitsplatte 60", "Arbeitsplatte mit Unterschrank, 60 × 60 cm", "",
         [](Z &z) {
             z.rechteck(0, 0, 600, 600);
             z.gestrichelt(true);
             z.linie(0, 550, 600, 550);
         }},
        {"Architektur/Küche", "Arbeitsplatte 120", "Arbeitsplatte mit Unterschränken, 120 × 60 cm", "",
         [](Z &z) {
             z.rechteck(0, 0, 1200, 600);
             z.linie(600, 0, 600, 600);
             z.gestrichelt(true);
             z.linie(0, 550, 1200, 550);
         }},
        {"Architektur/Küche", "Hängeschrank 60", "Hängeschrank, 60 × 35 cm", "",
         [](Z &z) {
             z.gestrichelt(true);
             z.rechteck(0, 0, 600, 350);
             z.linie(0, 0, 600, 350);
         }},
        // ---- furniture
        {"Architektur/Möbel", "Einzelbett 90", "Einzelbett 90 × 200 cm", "", [](Z &z) { bett(z, 900); }},
        {"Architektur/Möbel", "Einzelbett 100", "Einzelbett 100 × 200 cm", "", [](Z &z) { bett(z, 1000); }},
        {"Architektur/Möbel", "Doppelbett 160", "Doppelbett 160 × 200 cm", "", [](Z &z) { bett(z, 1600); }},
        {"Architektur/Möbel", "Doppelbett 180", "Doppelbett 180 × 200 cm", "", [](Z &z) { bett(z, 1800); }},
        {"Architektur/Möbel", "Nachttisch", "Nachttisch 45 × 40 cm", "", [](Z &z) { z.rechteck(0, 0, 450, 400); }},
        {"Architektur/Möbel", "Tisch 80", "Tisch 80 × 80 cm", "Holz", [](Z &z) { tisch(z, 800, 800, false); }},
        {"Architektur/Möbel", "Esstisch 160 mit 4 Stühlen", "Esstisch 160 × 90 cm mit vier Stühlen", "Holz",
         [](Z &z) { tisch(z, 1600, 900, true); }},
        {"Architektur/Möbel", "Esstisch 200 mit 6 Stühlen", "Esstisch 200 × 100 cm mit sechs Stühlen", "Holz",
         [](Z &z) { tisch(z, 2100, 1000, true); }},
        {"Architektur/Möbel", "Runder Tisch 100", "Runder Tisch Ø 100 cm", "Holz", [](Z &z) { z.kreis(500, 500, 500); }},
        {"Architektur/Möbel", "Stuhl", "Stuhl 45 × 45 cm", "Holz", [](Z &z) { stuhl(z, 225, 225, 0); }},
        {"Architektur/Möbel", "Sessel", "Sessel 80 × 90 cm", "",
         [](Z &z) {
             z.rechteck(0, 0, 800, 900);
             z.rechteck(0, 0, 120, 900);
             z.rechteck(680, 0, 120, 900);
             z.linie(120, 250, 680, 250);
         }},
        {"Architektur/Möbel", "Sofa 2-Sitzer", "Sofa mit zwei Sitzen, 140 × 90 cm", "", [](Z &z) { sofa(z, 2); }},
        {"Architektur/Möbel", "Sofa 3-Sitzer", "Sofa mit drei Sitzen, 200 × 90 cm", "", [](Z &z) { sofa(z, 3); }},
        {"Architektur/Möbel", "Kleiderschrank 100", "Kleiderschrank 100 × 60 cm", "", [](Z &z) { schrank(z, 1000); }},
        {"Architektur/Möbel", "Kleiderschrank 200", "Kleiderschrank 200 × 60 cm", "", [](Z &z) { schrank(z, 2000); }},
        {"Architektur/Möbel", "Schreibtisch 160", "Schreibtisch 160 × 80 cm mit Stuhl", "Holz",
         [](Z &z) {
             z.rechteck(0, 0, 1600, 800);
             stuhl(z, 800, 1000, 0);
         }},
        // ---- stairs
        {"Architektur/Treppen", "Treppe gerade 10 Stufen", "Gerade Treppe, 10 Steigungen, Lauf 100 cm, Auftritt 28 cm", "",
         [](Z &z) { geradetreppe(z, 10); }},
        {"Architektur/Treppen", "Treppe gerade 16 Stufen", "Gerade Treppe, 16 Steigungen, Lauf 100 cm, Auftritt 28 cm", "",
         [](Z &z) { geradetreppe(z, 16); }},
        {"Architektur/Treppen", "Treppe viertelgewendelt links", "Viertelgewendelte Treppe, Lauf 100 cm, links gewendelt", "",
         [](Z &z) { viertelgewendelt(z, true); }},
        {"Architektur/Treppen", "Treppe viertelgewendelt rechts", "Viertelgewendelte Treppe, Lauf 100 cm, rechts gewendelt", "",
         [](Z &z) { viertelgewendelt(z, false); }},
        // ---- plan marks (sized for the sheet at 1:100)
        {"Plan", "Nordpfeil", "Nordpfeil, Ø 15 mm auf dem Plan", "",
         [](Z &z) {
             z.kreis(750, 750, 750);
             z.flaeche({{750, 0}, {1000, 1250}, {750, 1000}});
             z.zug({{750, 0}, {500, 1250}, {750, 1000}});
         }},
        {"Plan", "Schnittmarke", "Schnittführung: Schnittlinie mit Blickrichtung", "",
         [](Z &z) {
             z.stift(5);
             z.linie(0, 0, 0, 1000);
             z.stift(1);
             z.linie(0, 500, 800, 500);
             z.pfeilspitze(1000, 500, 0, 400, 400);
         }},
        {"Plan", "Ansichtsmarke", "Blickrichtung einer Ansicht", "",
         [](Z &z) {
             z.kreis(500, 500, 500);
             z.flaeche({{500, 0}, {1000, 500}, {500, 1000}});
         }},
        {"Plan", "Höhenkote Grundriss", "Höhenangabe im Grundriss", "",
         [](Z &z) {
             z.kreis(250, 250, 250);
             z.linie(0, 250, 500, 250);
             z.linie(250, 0, 250, 500);
             z.flaeche({{250, 0}, {500, 250}, {250, 250}});
             z.flaeche({{250, 500}, {0, 250}, {250, 250}});
         }},
        {"Plan", "Höhenkote Schnitt", "Höhenangabe in Schnitt und Ansicht", "",
         [](Z &z) {
             z.flaeche({{0, 0}, {500, 0}, {250, 400}});
             z.linie(-500, 400, 1500, 400);
         }},
        {"Plan", "Achskopf rund", "Kopf einer Rasterachse (Beschriftung mit einem Text)", "",
         [](Z &z) {
             z.kreis(500, 500, 500);
             z.strichpunkt(true);
             z.linie(500, 1000, 500, 3000);
         }},
        {"Plan", "Achskopf eckig", "Kopf einer Rasterachse, quadratisch", "",
         [](Z &z) {
             z.rechteck(0, 0, 1000, 1000);
             z.strichpunkt(true);
             z.linie(500, 1000, 500, 3000);
         }},
        {"Plan", "Detailmarke", "Verweis auf ein Detail: Kreis mit Teilung für Nummer und Blatt", "",
         [](Z &z) {
             z.kreis(600, 600, 600);
             z.linie(0, 600, 1200, 600);
         }},
        // ---- structure
        {"Tragwerk", "Festlager", "Festes Auflager (zweiwertig)", "",
         [](Z &z) {
             z.zug({{500, 0}, {1000, 700}, {0, 700}}, true);
             z.linie(-100, 700, 1100, 700);
             for (int i = 0; i < 6; ++i)
                 z.linie(i * 200, 700, i * 200 - 150, 900);
         }},
        {"Tragwerk", "Loslager", "Verschiebliches Auflager (einwertig)", "",
         [](Z &z) {
             z.zug({{500, 0}, {1000, 700}, {0, 700}}, true);
             z.linie(-100, 850, 1100, 850);
             for (int i = 0; i < 6; ++i)
                 z.linie(i * 200, 850, i * 200 - 150, 1050);
         }},
        {"Tragwerk", "Einspannung", "Eingespanntes Auflager", "",
         [](Z &z) {
             z.stift(4);
             z.linie(0, 0, 0, 1200);
             z.stift(1);
             for (int i = 0; i < 7; ++i)
                 z.linie(0, i * 200, -200, i * 200 + 150);
         }},
        {"Tragwerk", "Gelenk", "Gelenk", "", [](Z &z) { z.kreis(150, 150, 150); }},
        {"Tragwerk", "Einzellast", "Einzellast F", "",
         [](Z &z) {
             z.stift(3);
             z.linie(0, 0, 0, 1100);
             z.pfeilspitze(0, 1500, -90, 400, 300);
         }},
        {"Tragwerk", "Streckenlast", "Gleichmäßig verteilte Streckenlast q", "",
         [](Z &z) {
             z.stift(3);
             z.rechteck(0, 0, 3000, 300);
             z.stift(1);
             for (int i = 0; i <= 6; ++i) {
                 z.linie(i * 500, 300, i * 500, 700);
                 z.pfeilspitze(i * 500, 1000, -90, 300, 200);
             }
         }},
        {"Tragwerk", "Moment", "Moment M (Drehsinn gegen den Uhrzeigersinn)", "",
         [](Z &z) {
             z.stift(3);
             z.bogen(600, 600, 600, 0, 270);
             z.pfeilspitze(600, 1200, 0, 350, 250);
         }},
        {"Tragwerk", "Bewehrungsposition", "Positionsmarke eines Bewehrungsstabs", "Betonstahl",
         [](Z &z) {
             z.kreis(400, 400, 400);
             z.linie(800, 400, 2500, 400);
             z.pfeilspitze(2800, 400, 0, 300, 200);
         }},
        {"Tragwerk", "Mattenposition", "Positionsmarke einer Bewehrungsmatte", "Betonstahlmatte",
         [](Z &z) {
             z.rechteck(0, 0, 1400, 700);
             z.linie(0, 0, 1400, 700);
             z.linie(1400, 0, 0, 700);
         }},
        {"Tragwerk", "Stütze 24", "Stütze im Grundriss, 24 × 24 cm", "Stahlbeton",
         [](Z &z) {
             z.stift(4);
             z.rechteck(0, 0, 240, 240);
             z.stift(1);
             z.linie(0, 0, 240, 240);
             z.linie(240, 0, 0, 240);
         }},
    };
    return s;
}

void neuezeichnung()
{
    zeichnungloeschen();
    kerninitialisieren();
    undoruecksetzen();
    auswahlvorhanden = 0;
    verschiebenaktiv = 0;
    massstab = kMassstab;
    ebenenneuanlegen();
    for (int l = 1; l <= kMaxPlanteile; ++l)
        planteilmassstaebe[l] = 0;
    planteilmassstaebe[aktivesplanteil] = kMassstab;
    primaerfarbe = 0;
    aktuellerstift = 1;
    aktuellerlinienstil = 1;
    // The preview draws what the window shows at its start.
    liniensichtbar = flaechensichtbar = schraffurensichtbar = texturensichtbar = beschriftungensichtbar = 1;
    linienstilesichtbar = 1;
    undoschritt();
}

} // namespace

QStringList symboleschreiben(const QString &daten)
{
    QStringList fehler;
    const QString altname = symbolname;
    symbolname = daten + QStringLiteral("/Symbolinformationen/");
    QDir().mkpath(symbolname);
    Zehnfelder standard;
    const char *const beschriftungen[] = {"Bezeichnung", "Beschreibung", "Material", "Gewicht", "Preis"};
    for (int k = 0; k < 5; ++k)
        standard[std::size_t(k)] = QString::fromUtf8(beschriftungen[k]);
    if (!maskeschreiben(QStringLiteral("Standard"), standard))
        fehler << QStringLiteral("Maske Standard");
    for (const Symbol &s : symbolliste()) {
        neuezeichnung();
        Zeichner z;
        s.zeichnen(z);
        auswahlvorhanden = 1;
        const QString ordner = daten + QStringLiteral("/Symbole/") + QString::fromUtf8(s.ordner);
        QDir().mkpath(ordner);
        const QString datei = QString::fromUtf8(s.datei) + QStringLiteral(".ZDS");
        if (!symbolspeichern(ordner + QLatin1Char('/') + datei)) {
            fehler << QStringLiteral("Symbol ") + datei;
            continue;
        }
        Symbolinfo info;
        info.beschriftungen = standard;
        info.werte[0] = QString::fromUtf8(s.datei);
        info.werte[1] = QString::fromUtf8(s.beschreibung);
        info.werte[2] = QString::fromUtf8(s.material);
        info.maske = QStringLiteral("Standard");
        if (!symbolinfoschreiben(symbolschluessel(datei), info, false))
            fehler << QStringLiteral("Symbolinformation ") + datei;
    }
    neuezeichnung();
    symbolname = altname;
    return fehler;
}

} // namespace standardinhalt
