#include "macro/makrodienste.h"

#include "core/undo.h"
#include "macro/makroworte.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

Makrodienste neutral()
{
    Makrodienste d;
    d.makropanel = [](bool) {};
    d.hinweiszeigen = [](const QString &) {};
    d.hinweispanelverbergen = [] {};
    d.panelmodusein = [] {};
    d.panelmodusaus = [] {};
    d.figurzeichnen = [] {};
    d.pause = [](int ms) {
        QElapsedTimer t;
        t.start();
        do
            QCoreApplication::processEvents();
        while (t.elapsed() < ms);
    };
    d.ereignisse = [] { QCoreApplication::processEvents(); };
    d.objektzeichnen = [](std::int32_t) {};
    d.flaechenfarbezeigen = [] {};
    d.farbenzeigen = [] {};
    d.stiftundstilzeigen = [] {};
    d.markersymbol = [] { return 0; };
    d.markergroesse = [] { return 0; };
    d.editorausblenden = [] {};
    d.editoreinblenden = [] {};
    d.editorschliessen = [] {};
    d.hilfezeigen = [](int) {};
    d.rueckgaengig = [] { ::rueckgaengig(); };
    d.laufzeitdialogvorhanden = [] { return makrodialogvorhanden(); };
    d.laufzeitdialogfreigeben = [] { makrodialogfreigeben(); };
    return d;
}

} // namespace

Makrodienste &makrodienste()
{
    static Makrodienste d = neutral();
    return d;
}

void makrodienstezuruecksetzen() { makrodienste() = neutral(); }
