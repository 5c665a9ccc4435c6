#pragma once
// The benchmarks' drawing: short lines scattered over the plane, on layer 1, all present at
// undo step 1.
#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"

#include <random>

inline void zufallslinien(int anzahl, unsigned saat, std::uint8_t markiert = 0)
{
    zeichnungloeschen();
    kerninitialisieren();
    std::mt19937 zufall(saat);
    std::uniform_real_distribution<double> ort(0, 10000), richtung(-20, 20);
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
