#include "app/kernanbindung.h"

#include "app/fenster.h"
#include "app/meldung.h"
#include "app/panelmodus.h"
#include "app/schraffuranbindung.h"
#include "app/trimmoptionen.h"
#include "core/attributzugriff.h"
#include "core/hilfslinien.h"
#include "core/integritaet.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/zahlentext.h"
#include "edit/drehen.h"
#include "files/zdzdatei.h"
#include "layers/ansichten.h"
#include "layers/projektdaten.h"
#include "macro/makrozustand.h"
#include "modules/FKUnit.h"
#include "modules/moduldialog.h"
#include "platform/systemfarben.h"
#include "render/darstellfilter.h"
#include "render/overlays.h"

#include <QDir>
#include <QTimer>

void objektlistenhakenanbinden(TFenster *)
{
    Objektlistenhaken &h = objektlistenhaken;
    h.notsicherung = [] { notsicherung(); };
    h.ansichtenzuruecksetzen = [] { ansichtenzuruecksetzen(); };
    h.kernfehlermeldung = [](const QString &text) { meldung::fehler(text); };
}

void integritaetsdiensteanbinden(TFenster *f)
{
    Integritaetsdienste &d = integritaetsdienste();
    d.zeichnungschreiben = [](const QString &pfad) { return zeichnungsdateischreiben(pfad); };
    d.eckpanel = [f](bool rot, const QString &hinweis) { f->eckpanelsetzen(rot, hinweis); };
    d.hauptfensterschliessen = [f] { QTimer::singleShot(0, f, [f] { f->close(); }); };
    d.heimordner = [] { return QDir::homePath(); };
}

void undohakenanbinden(TFenster *f)
{
    undohaken.undoschalter = [f] { f->undoschalteraktualisieren(); };
    undohaken.wartecursor = [f](bool an) { f->wartecursor(an ? 1 : 0); };
    // the builders may have switched undo before the window could show it
    f->undoschalteraktualisieren();
}

void attributhakenanbinden(TFenster *f)
{
    Attributhaken &a = attributhaken;
    a.fadenkreuzzeichnen = [](double x, double y) { fadenkreuzzeichnen(x, y); };
    a.figurzeichnen = [f] { f->Figurzeichnen(); };
    a.objektdarstellbar = [](std::int32_t p, zd::Leinwand *canvas, std::uint8_t &planteil) {
        return objektdarstellbar(p, canvas, planteil);
    };
    a.schraffurdialog = [] { return schraffurdialogzustand(); };
    a.systemfarbe = [](std::int32_t farbe) { return zd::systemfarbe(farbe); };
}

void konstruktionshakenanbinden(TFenster *)
{
    Konstruktionshaken &k = konstruktionshaken;
    k.negativabrunden = [] { return negativabrunden(); };
    k.markiertespiegeln = [](double x1, double y1, double x2, double y2) { markiertespiegeln(x1, y1, x2, y2); };
}

void projektdatenanbinden(TFenster *)
{
    // The variable names must be there before the information form is first opened: every
    // text "$Blattname" or "$ProjDatum" drawn until then is looked up in this table.
    projektdateninit();
    projektdatenhook = [](int zeile, int spalte) {
        return (zeile >= 0 && zeile < kProjektdatenzeilen && spalte >= 0 && spalte <= 2)
            ? projektdaten[zeile][spalte]
            : QString();
    };
}

void modulzeichenflaecheanbinden(TFenster *)
{
    modulzeichenflaeche = [](Modulfenster m, std::int32_t &b, std::int32_t &h) {
        return modulzeichenflaechegezeigt(m, b, h);
    };
}

void fkeinheitenwahlanbinden(TFenster *) { fkeinheitenwahl = [] { return fkdialogeinheit(); }; }

void panelmodushakenanbinden(TFenster *f)
{
    Panelmodushaken &p = panelmodushaken;
    p.ein = [f] { panelmodusein(f); };
    p.aus = [f] { panelmodusaus(f); };
    // The macro panel shows while a run goes, unless its caller (the engineering panel) said no.
    p.makrolaeuft = [] { return makrobeendet == 0 && makrolaeuft == 0; };
}
