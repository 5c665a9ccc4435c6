#pragma once
// The benchmarks' drawings. Each bench names its seed, area and sizes here, so a figure taken
// before a change and one taken after it come from the same drawing.
#include "core/elemente.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"

#include <cstdint>
#include <random>

// A linear congruential sequence: numbers in [0, max), the same for a seed on every build.
struct Streuung {
    unsigned z;
    double operator()(double max)
    {
        z = z * 1103515245u + 12345u;
        return (z >> 8) % 100000 / 100000.0 * max;
    }
};

inline void leerezeichnung()
{
    zeichnungloeschen();
    kerninitialisieren();
}

// Layer 1, line style 1, pen 1 at 0.35 mm shown, undo step 1.
inline void linienzustand()
{
    leerezeichnung();
    aktuellerundoschritt = 1;
    aktivesplanteil = aktivefolie = 1;
    planteilfolien[1] = 1;
    aktuellerlinienstil = 1;
    aktuellerstift = 1;
    stiftbreiten[1] = 0.35;
    liniensichtbar = 1;
    stiftbreitenanzeigen = 1;
}

// One A1 sheet at 1:100.
inline void a1blatt()
{
    blattbreite = 841;
    blatthoehe = 594;
    blattlinks = 1000;
    blattoben = 1000;
    blattanzahl = 1;
    blattrand = 1;
    layoutmodus = 1;
    massstab = 100;
}

// Short segments from a point in the rectangle, up to `laenge` right and down; `anlegen` creates
// each one from its two ends. The offsets are drawn y first: the order the benches always had.
template <class Anlegen>
inline void streuen(Streuung &zufall, int anzahl, double links, double oben, double breite,
                    double hoehe, double laenge, Anlegen anlegen)
{
    for (int i = 0; i < anzahl; ++i) {
        const double x = links + zufall(breite), y = oben + zufall(hoehe);
        const double dy = zufall(laenge);
        const double dx = zufall(laenge);
        anlegen(x, y, x + dx, y + dy);
    }
}

// The same as lines in stored coordinates, present at undo step 1.
inline void streulinien(Streuung &zufall, int anzahl, double links, double oben, double breite,
                        double hoehe, double laenge)
{
    streuen(zufall, anzahl, links, oben, breite, hoehe, laenge, [](double x1, double y1, double x2, double y2) {
        seterzeugungsschritt(linieerzeugen(inzeichnung, 0, 0, x1, y1, x2, y2, 0), 1);
    });
}

// Circles and ellipses with radii of 5 to 35 about points in [0, breite) × [0, hoehe), present at
// undo step 1.
inline void streuboegen(Streuung &zufall, int anzahl, double breite, double hoehe)
{
    for (int i = 0; i < anzahl; ++i) {
        const double ry = 5 + zufall(30);
        const double rx = 5 + zufall(30);
        const double my = zufall(hoehe);
        const double mx = zufall(breite);
        bogenerzeugen(inzeichnung, 0, 0, mx, my, rx, ry, 0, 360, 0, 0);
        seterzeugungsschritt(objektanzahl, 1);
    }
}

// The PDF benches' drawing: an A1 sheet at 1:100 with short lines scattered over it.
inline void blattlinien(int linien)
{
    linienzustand();
    a1blatt();
    Streuung zufall{12345};
    streulinien(zufall, linien, blattlinks, blattoben, blattbreite, blatthoehe, 20);
}

// Short lines scattered over a square of the plane of side seite straight into the store, on
// layer 1, present at undo step 1.
inline void zufallslinien(int anzahl, unsigned saat, std::uint8_t markiert = 0, double seite = 10000)
{
    leerezeichnung();
    std::mt19937 zufall(saat);
    std::uniform_real_distribution<double> ort(0, seite), richtung(-20, 20);
    for (int i = 0; i < anzahl; ++i) {
        liniereservieren();
        tliniendaten &d = linienpool[poolindizes[objektanzahl]];
        d.x1 = ort(zufall);
        d.y1 = ort(zufall);
        d.x2 = d.x1 + richtung(zufall);
        d.y2 = d.y1 + richtung(zufall);
        d.linienstil = 1;
        d.planteil = 1;
        d.folie = 1;
        erzeugungsschritte[objektanzahl] = 1;
        markierungen[objektanzahl] = markiert;
    }
    aktuellerundoschritt = 1;
    aktivesplanteil = 1;
    aktivefolie = 1;
    planteilfolien[1] = 1;
    liniensichtbar = 1;
}

// The same kept between runs: built again only for another size, seed or square; true when
// built.
inline bool zufallslinienbehalten(int anzahl, unsigned saat, double seite = 10000)
{
    static int gebaut = -1;
    static unsigned gesaet = 0;
    static double gebautseite = 0;
    if (gebaut == anzahl && gesaet == saat && gebautseite == seite)
        return false;
    zufallslinien(anzahl, saat, 0, seite);
    gebaut = anzahl;
    gesaet = saat;
    gebautseite = seite;
    return true;
}
