#include "app/bearbeitungsdienste.h"

#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "app/meldung.h"
#include "core/integritaet.h"
#include "core/konstruktion.h"
#include "edit/TGruppendialog.h"
#include "edit/bearbeitungshaken.h"
#include "edit/TEbenendialog.h"
#include "edit/Tgruppenauswahl.h"
#include "edit/drehen.h"
#include "edit/reihenfolge.h"
#include "interaction/oberflaechendienste.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

void bearbeitungsdiensteanbinden()
{
    formfabriksetzen(QStringLiteral("gruppendialog"), [] { return new TGruppendialog(Fenster); });
    formfabriksetzen(QStringLiteral("gruppenauswahl"), [] { return new Tgruppenauswahl(Fenster); });
    formfabriksetzen(QStringLiteral("ebenendialog"), [] { return new TEbenendialog(Fenster); });
}

void ordnungshakenanbinden(TFenster *f)
{
    Ordnungshaken &o = ordnungshaken;
    o.werkzeugabbrechen = [f] { f->toolboxcursor(); };
    o.gruppendialog = [](bool leerername) {
        if (!formerzeugen(QStringLiteral("gruppendialog")))
            return;
        if (auto* d = erzeugteform<TGruppendialog>()) {
            if (leerername)
                d->Edit1->clear();
            d->exec();
        }
    };
    o.gruppenauswahldialog = [] {
        if (!formerzeugen(QStringLiteral("gruppenauswahl")))
            return;
        if (auto* d = erzeugteform<Tgruppenauswahl>())
            d->exec();
    };
    o.frage = [](const QString& text) {
        return meldung::frageJaNein(text) == meldung::Antwort::Ja;
    };
    o.hilfe = [](int thema) { meldung::hilfethema(thema); };
    o.transformabbrechen = [] { oberflaechendienste().transformabbrechen(); };
}

void bearbeitungshakenanbinden(TFenster *f)
{
    Bearbeitungshaken &b = bearbeitungshaken;
    b.statustext = [f](const QString& text) {
        if (f->statusanzeige())
            f->statusanzeige()->setText(text);
    };
    b.nachrichtenverarbeiten = [] { QCoreApplication::processEvents(); };
    // The multiple copies and the duplicate searches show their progress in the status bar's gauge.
    b.fortschrittsichtbar = [f](bool an) {
        if (auto *g = zd::kind<QProgressBar>(f, QStringLiteral("Fortschrittsanzeige")))
            g->setVisible(an);
    };
    b.fortschrittsetzen = [f](int wert) {
        if (auto *g = zd::kind<QProgressBar>(f, QStringLiteral("Fortschrittsanzeige")))
            g->setValue(wert);
    };
    b.datenstrukturpruefen = [] { datenstrukturpruefen(); };
    b.fehlermeldung = [](const QString& text) { meldung::information(text); };
}
