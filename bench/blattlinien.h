#pragma once
// The drawing of the PDF benches: an A1 sheet at 1:100 with short lines scattered over it, on
// layer 1 with pen 1 (0.35 mm), all present at undo step 1.
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"

inline void blattlinien(int linien)
{
    zeichnungloeschen();
    kerninitialisieren();
    aktuellerundoschritt = 1;
    aktivesplanteil = aktivefolie = 1;
    planteilfolien[1] = 1;
    aktuellerlinienstil = 1;
    aktuellerstift = 1;
    stiftbreiten[1] = 0.35;
    liniensichtbar = 1;
    stiftbreitenanzeigen = 1;
    blattbreite = 841;
    blatthoehe = 594;
    blattlinks = 1000;
    blattoben = 1000;
    blattanzahl = 1;
    blattrand = 1;
    layoutmodus = 1;
    massstab = 100;
    unsigned z = 12345;
    const auto zufall = [&z](double max) {
        z = z * 1103515245u + 12345u;
        return (z >> 8) % 100000 / 100000.0 * max;
    };
    for (int i = 0; i < linien; ++i) {
        const double x = blattlinks + zufall(blattbreite), y = blattoben + zufall(blatthoehe);
        linieerzeugen(inzeichnung, 0, 0, x, y, x + zufall(20), y + zufall(20), 0);
        seterzeugungsschritt(objektanzahl, 1);
    }
}
