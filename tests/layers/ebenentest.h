#pragma once
// Shared set-up of the layer tests: an empty drawing with layer 1 and sub-layer 1, and lines
// placed straight into the store.
#include "core/elemente.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "edit/auswahlhaken.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "layers/ebenenoperationen.h"

#include <QStringList>
#include <cstdint>

namespace ebenentest {

inline void zeichnungneu()
{
    systemtexteladen();
    zeichnungloeschen();
    kerninitialisieren();
    undoruecksetzen();
    auswahlvorhanden = 0;
    verschiebenaktiv = 0;
    massstab = 100;
    ebenenneuanlegen();
    for (int l = 1; l <= kMaxPlanteile; ++l) {
        planteilmassstaebe[l] = 0;
        planteilsichtbar[l] = 0;
        folienanzeige[l] = 0;
        for (int s = 1; s <= kMaxFolien; ++s)
            foliensichtbar[l][s] = 0;
    }
    planteilanzeige = 0;
    allesichtbar = 0;
    for (int n = 0; n <= kMaxAnsichten; ++n) {
        ansichten[n] = tansichtdaten{};
        ansichtsnamen[n].clear();
    }
    ansichtsreiter = {};
    ansichtenanzeige = {};
    bildausschnittbeibehalten = 0;
    ebenenanzeige = {};
    ebenenbefehlsanzeige = {};
    auswahlhaken = {};
    blattanzeige = {};
    flaechenbreite = 10000;
    flaechenhoehe = 10000;
    blattbreite = 210;
    blatthoehe = 297;
    blattlinks = blattzentriertlinks(blattbreite);
    blattoben = blattzentriertoben(blatthoehe);
    for (QString &n : blattnamen)
        n.clear();
    blaetterzuruecksetzen();
    setblatt();
    nullpunktx = blattlinks + 20;
    nullpunkty = blattoben + blatthoehe - 20;
    referenzpunktx = nullpunktx;
    referenzpunkty = nullpunkty;
    aktuellerundoschritt = 1;
    undohoechsterschritt = 1;
    geaendert = 0;
}

// Adds a layer (with its first sub-layer) in the next free slot, as the new-layer dialog does.
inline int planteilanlegen(const QString &name, double massstab = 0)
{
    const int l = freierplanteil();
    planteilnamen[l] = name;
    foliennamen[l][1] = name + QStringLiteral("/1");
    planteilmassstaebe[l] = massstab;
    planteilfolien[l] = 1;
    return l;
}

inline int folieanlegen(int l, const QString &name)
{
    const int s = freiefolie(l);
    foliennamen[l][s] = name;
    return s;
}

// A line from (x, 0) to (x + 10, 0) on layer l and sub-layer s, created in the given step.
inline std::int32_t linie(int l, int s, double x, std::int8_t schritt = 1)
{
    listeneinfuegen(false);
    const std::int32_t p = objektanzahl;
    const std::int32_t slot = linienslotsuchen();
    tliniendaten &r = linienpool.anlegen(slot);
    r.x1 = x;
    r.x2 = x + 10;
    r.linienstil = 1;
    r.planteil = static_cast<std::uint8_t>(l);
    r.folie = static_cast<std::uint8_t>(s);
    objekttypen[static_cast<std::size_t>(p)] = 1;
    poolindizes[static_cast<std::size_t>(p)] = slot;
    seterzeugungsschritt(p, schritt);
    setloeschschritt(p, 0);
    markierungen[static_cast<std::size_t>(p)] = 0;
    return p;
}

inline tliniendaten &liniendaten(std::int32_t p) { return linienpool[poolindizes[static_cast<std::size_t>(p)]]; }

// The x of every line in list order (or of the present ones), with its layer and sub-layer ("x@l.s").
inline QStringList linien(bool nurlebende = false)
{
    QStringList l;
    for (std::int32_t p = 1; p <= listenende; ++p) {
        if (objekttypen[static_cast<std::size_t>(p)] != otLinie)
            continue;
        const int schritt = erzeugungsschritte[static_cast<std::size_t>(p)];
        if (nurlebende && !(schritt >= 1 && schritt <= aktuellerundoschritt))
            continue;
        const tliniendaten &r = liniendaten(p);
        l << QStringLiteral("%1@%2.%3").arg(r.x1).arg(r.planteil).arg(r.folie);
    }
    return l;
}

} // namespace ebenentest
