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
        s.toolboxcursor = [] {};
        s.clr = [] {};
        s.einstellungenladen = [] {};
        s.einstellungenspeichern = [] {};
        s.notsicherung = [] {};
        s.ersterpunkt = [] { return true; };
        s.speicheroptionprogrammende = [] { return 1; };
        s.autosaveloeschen = [] { return false; };
        s.autosavedateien = [] { return QStringList(); };
        s.automatischspeichern = [] { return true; };
        s.autosaveintervall = [] { return qint64(600000); };
        s.setautosavemodus = [](bool) {};
        s.updatesautomatisch = [] { return true; };
        return s;
    }();
    return d;
}
