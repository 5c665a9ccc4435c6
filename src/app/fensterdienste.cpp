#include "app/fensterdienste.h"

#include "core/objektliste.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"

Fensterdienste &fensterdienste()
{
    static Fensterdienste d = [] {
        Fensterdienste s;
        s.neuezeichnung = [] {
            // The empty drawing with its first layer, sub-layer and sheet.
            ebenenneuanlegen();
            blaetterzuruecksetzen();
            ansichtenzuruecksetzen();
            geaendert = 0;
        };
        s.zeichnungladen = [](const QString &) { return false; };
        s.sichern = [] { return false; };
        s.sichernunter = [] { return false; };
        s.sicherneingeschaltet = [] { return false; };
        s.einstellungenspeichern = [] {};
        s.notsicherung = [] {};
        s.autosavedateien = [] { return QStringList(); };
        s.setautosavemodus = [](bool) {};
        return s;
    }();
    return d;
}
