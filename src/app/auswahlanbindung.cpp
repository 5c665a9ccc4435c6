#include "app/auswahlanbindung.h"

#include "app/befehlsfreigabe.h"
#include "app/fenster.h"
#include "app/pfeilpalette.h"
#include "app/transformpanele.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "interaction/auswahlvorschau.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "layers/ebenenoperationen.h"
#include "render/overlays.h"

#include <QAction>

void auswahlhakenanbinden(TFenster *f)
{
    Auswahlhaken &h = auswahlhaken;
    h.clr = [] { ::clr(); };
    h.pfeilaktiv = [] { ::pfeilaktiv(); };
    // The selection commands redraw through these: without them a deletion or a pick left the
    // surface as it was.
    h.objektzeichnen = [](std::int32_t p, int modus) { ::objektzeichnen(p, modus != 0); };
    h.rahmenzeichnen = [] { ::rahmenzeichnen(); };
    h.rahmenloeschen = [] { ::rahmenloeschen(); };
    h.figurzeichnen = [f] { f->Figurzeichnen(); };
    h.pause = [f](int ms) { f->pause(ms); };
    h.objektpunkteloeschen = [] { ::objektpunkteloeschen(); };
    h.koordinatenpanelsichtbar = [] { return oberflaechendienste().koordinatenpanelsichtbar(); };
    h.koordinatenpanelinit = [] { oberflaechendienste().koordinatenpanelinit(); };
    h.planteilaktivieren = [](std::uint8_t l) { Planteilaktivierenklick(l); };
    h.folieaktivieren = [](std::uint8_t s) { folieaktivierenKlick(s); };
    // The edit palette's boxes and the transform panels' background controls both follow a
    // selection; only the edit palette hides anything when it goes.
    h.bereichsfunktionenaktiv = [] {
        bereichsfunktionen_aktiv();
        bereichsfunktionenaktiv();
        // "Mit Hintergrund" belongs to hatched polygons
        if (schraffurausgewaehlt == 1)
            hintergrundsteuerungenzeigen();
    };
    h.bereichsfunktioneninaktiv = [] {
        bereichsfunktionen_inaktiv();
        bereichsfunktioneninaktiv();
    };
    h.loeschenkurzbefehl = [f] {
        if (QAction *a = f->aktion(QStringLiteral("MarkiertenBereich1")))
            a->setShortcut(QKeySequence(Qt::Key_Delete));
    };
    h.auswahltransformvorschau = [] { return auswahlvorschaudauer(); };
}
