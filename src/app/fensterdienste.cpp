#include "app/fensterdienste.h"

Fensterdienste &fensterdienste()
{
    static Fensterdienste d = [] {
        Fensterdienste s;
        s.neuezeichnung = [] {};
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
