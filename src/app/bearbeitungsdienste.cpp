#include "app/bearbeitungsdienste.h"

#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "app/meldung.h"
#include "core/integritaet.h"
#include "core/konstruktion.h"
#include "edit/TGruppendialog.h"
#include "edit/bearbeitungshaken.h"
#include "edit/Tgruppenauswahl.h"
#include "edit/drehen.h"
#include "edit/reihenfolge.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

void bearbeitungsdiensteanbinden()
{
    formfabriksetzen(QStringLiteral("gruppendialog"), [] { return new TGruppendialog(Fenster); });
    formfabriksetzen(QStringLiteral("gruppenauswahl"), [] { return new Tgruppenauswahl(Fenster); });
    ordnungshaken.gruppendialog = [](bool leerername) {
        if (!formerzeugen(QStringLiteral("gruppendialog")))
            return;
        if (auto* d = erzeugteform<TGruppendialog>()) {
            if (leerername)
                d->Edit1->clear();
            d->exec();
        }
    };
    ordnungshaken.gruppenauswahldialog = [] {
        if (!formerzeugen(QStringLiteral("gruppenauswahl")))
            return;
        if (auto* d = erzeugteform<Tgruppenauswahl>())
            d->exec();
    };
    ordnungshaken.frage = [](const QString& text) {
        return meldung::frageJaNein(text) == meldung::Antwort::Ja;
    };
    ordnungshaken.hilfe = [](int thema) { meldung::hilfethema(thema); };
    markiertespiegelnhaken = &markiertespiegeln;
    bearbeitungshaken.statustext = [](const QString& text) {
        if (Fenster && Fenster->statusanzeige())
            Fenster->statusanzeige()->setText(text);
    };
    bearbeitungshaken.nachrichtenverarbeiten = [] { QCoreApplication::processEvents(); };
    // The multiple copies and the duplicate searches show their progress in the status bar's gauge.
    bearbeitungshaken.fortschrittsichtbar = [](bool an) {
        if (auto *g = Fenster ? Fenster->findChild<QProgressBar *>(QStringLiteral("Fortschrittsanzeige")) : nullptr)
            g->setVisible(an);
    };
    bearbeitungshaken.fortschrittsetzen = [](int wert) {
        if (auto *g = Fenster ? Fenster->findChild<QProgressBar *>(QStringLiteral("Fortschrittsanzeige")) : nullptr)
            g->setValue(wert);
    };
    bearbeitungshaken.datenstrukturpruefen = [] { datenstrukturpruefen(); };
    bearbeitungshaken.fehlermeldung = [](const QString& text) { meldung::information(text); };
}
