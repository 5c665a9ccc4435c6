#include "app/fensterdienste.h"

#include "app/formverwaltung.h"
#include "app/meldung.h"
#include "core/globals.h"
#include "core/integritaet.h"
#include "core/zeichenhilfen.h"
#include "files/dateibefehle.h"
#include "files/einstellungsgruppen.h"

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
    // The exit's guide-line and tool groups, read back at the next start.
    s.einstellungenspeichern = [] {
        hilfslinienspeichern({hilfslinienart, hilfslinienverschiebbar != 0, hilfslinienfarbe, hilfslinienteilung,
                              hilfslinienwinkel});
        werkzeugeinstellungenspeichern({abrundungsradius, fasenlaenge, blinkmodus != 0, blinkfarbe, false});
    };
}

void formhakenanbinden(TFenster *)
{
    formfehlermelden = [](const QString &text) { meldung::information(text); };
    formnotsicherung = [] { fensterdienste().notsicherung(); };
}
