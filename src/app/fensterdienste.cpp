#include "app/fensterdienste.h"

#include "app/formverwaltung.h"
#include "app/meldung.h"
#include "core/integritaet.h"
#include "files/dateibefehle.h"

Fensterdienste &fensterdienste()
{
    static Fensterdienste d;
    return d;
}

void fensterdiensteanbinden(TFenster *)
{
    Fensterdienste &s = fensterdienste();
    s.neuezeichnung = [] { neuezeichnung(); };
    s.zeichnungladen = [](const QString &pfad) { return zeichnungladen(pfad); };
    s.sichern = [] { return sichernbefehl(); };
    s.sichernunter = [] { return sichernunterbefehl(); };
    s.sicherneingeschaltet = [] { return sichernaktiv != 0; };
    s.notsicherung = [] { notsicherung(); };
    s.autosavedateien = [] { return QStringList{autosavedatei, autosavedatei2}; };
    s.setautosavemodus = [](bool an) { autosavemodus = an ? 1 : 0; };
}

void formhakenanbinden(TFenster *)
{
    formfehlermelden = [](const QString &text) { meldung::information(text); };
    formnotsicherung = [] { fensterdienste().notsicherung(); };
}
