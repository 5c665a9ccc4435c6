#include "layers/ebenendienste.h"

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "layers/ebenenoperationen.h"
#include "layers/projektdaten.h"
#include "render/ansichtzustand.h"

void ebenendiensteanbinden()
{
    ansichtenzuruecksetzenhook = [] { ansichtenzuruecksetzen(); };
    projektdatenhook = [](int zeile, int spalte) {
        return (zeile >= 0 && zeile < kProjektdatenzeilen && spalte >= 0 && spalte <= 2)
            ? projektdaten[zeile][spalte]
            : QString();
    };
}
