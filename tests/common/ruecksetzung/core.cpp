// The store, the tools' step state and core's bundles back at their start before every test of
// a folder that links core.
#include "common/programmzustand.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/globals.h"
#include "core/hilfslinien.h"
#include "core/integritaet.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/werkzeugereignisse.h"
#include "core/zahlentext.h"
#include "core/zeichnungstabellen.h"

namespace {

void kernzuruecksetzen()
{
    objektlistenhaken = Objektlistenhaken{};
    integritaetsdienste() = Integritaetsdienste{};
    undohaken = Undohaken{};
    attributhaken = Attributhaken{};
    konstruktionshaken = Konstruktionshaken{};
    projektdatenhook = keineprojektdaten;
    modulzeichenflaeche = keinmodulfenster;
    fkeinheitenwahl = ersteeinheit;
    panelmodushaken = Panelmodushaken{};
    zeichnungloeschen();
    kerninitialisieren();
    // A test that emptied the list by hand left its records taken: the new drawing keeps the
    // pools' first blocks as they are, so the next test would find those slots taken.
    const auto leeren = [](auto &pool) {
        for (std::int32_t s = 1; s <= pool.kapazitaet(); ++s)
            pool.freigeben(s);
    };
    leeren(linienpool);
    leeren(bogenpool);
    leeren(bezierpool);
    leeren(polygonpool);
    leeren(bemassungspool);
    leeren(gruppenpool);
    leeren(bitmappool);
    leeren(textpool);
    leeren(metafilepool);
    undoruecksetzen();
    werkzeugzustandzuruecksetzen();
    // A right click on an object leaves the selection in copy and move mode, which the next
    // test's copy would take for a single object picked.
    verschiebenaktiv = kopierenaktiv = 0;
    duplizierenaktiv = 0;
    // A test that stubs the text editor leaves the edited text's mark, under which every clear
    // of a later test's tool would do nothing.
    textobjektposition = 0;
    modulstartwerte();
}

const bool eingetragen = zdtest::ruecksetzereintragen(kernzuruecksetzen);

} // namespace
