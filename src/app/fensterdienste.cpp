#include "app/fensterdienste.h"

#include "files/dateibefehle.h"

Fensterdienste &fensterdienste()
{
    static Fensterdienste d = [] {
        Fensterdienste s;
        s.neuezeichnung = [] { neuezeichnung(); };
        s.zeichnungladen = [](const QString &pfad) { return zeichnungladen(pfad); };
        s.sichern = [] { return sichernbefehl(); };
        s.sichernunter = [] { return sichernunterbefehl(); };
        s.sicherneingeschaltet = [] { return sichernaktiv != 0; };
        s.einstellungenspeichern = [] {};
        s.notsicherung = [] {};
        s.autosavedateien = [] { return QStringList{autosavedatei, autosavedatei2}; };
        s.setautosavemodus = [](bool an) { autosavemodus = an ? 1 : 0; };
        return s;
    }();
    return d;
}
