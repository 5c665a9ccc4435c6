// The File menu's print, PDF and picture commands, the print settings of the options menu, the
// picture import, and the services of the output module (help, cursor, status, gauge).
#include "app/ausgabeanbindung.h"

#include "app/fenster.h"
#include "app/dauerformen.h"
#include "app/formverwaltung.h"
#include "core/integritaet.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "files/TSpeicherung.h"
#include "files/einstellungsgruppen.h"
#include "interaction/werkzeugstart.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "output/TAnsichtendrucken.h"
#include "output/TBilddialog.h"
#include "output/TDruckeinstellungen.h"
#include "output/Tpdfexport.h"
#include "output/ausgabedienste.h"
#include "output/bildimport.h"
#include "output/druckauftrag.h"
#include "output/druckzustand.h"
#include "platform/dialoge.h"
#include "render/renderzustand.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr int kThemaDrucken = 10112;
constexpr int kThemaAngepasst = 10115;
constexpr int kThemaEinrichten = 10113;
constexpr int kThemaAnsichten = 10125;
constexpr int kThemaPdf = 10125;
constexpr int kThemaBild = 502;
constexpr int kThemaEinstellungen = 545;

bool hilfe(TFenster *f, int thema)
{
    if (!f->kontexthilfeaktiv())
        return false;
    f->hilfezeigen(thema);
    f->kontexthilfebeenden();
    return true;
}

// A form of the main block; a window made without the main block (tests) gets its own.
template <typename T> T *dauer(TFenster *f, const char *klasse)
{
    if (auto *w = qobject_cast<T *>(dauerform(QString::fromLatin1(klasse))))
        return w;
    if (auto *w = f->findChild<T *>())
        return w;
    return new T(f);
}

void DruckerInstallation1Click(TFenster *f)
{
    if (hilfe(f, kThemaEinrichten))
        return;
    druckereinrichten();
}

void statusleiste(TFenster *f)
{
    auto *balken = new QProgressBar(f);
    balken->setObjectName(QStringLiteral("Fortschrittsanzeige"));
    balken->setRange(0, 100);
    balken->setMaximumWidth(200);
    balken->hide();
    auto *text = new QLabel(f);
    text->setObjectName(QStringLiteral("Label16"));
    text->hide();
    f->statusBar()->addPermanentWidget(text);
    f->statusBar()->addPermanentWidget(balken);
}

// The tool bars and menus stay shut while a long raster operation runs.
void menuefreigabe(TFenster *f, bool an)
{
    for (const char *n : {"ToolBar1", "ToolBar3_Linien"})
        if (QWidget *w = zd::kind<QWidget>(f, QString::fromLatin1(n)))
            w->setEnabled(an);
    for (const char *n : {"Datei1", "Bearbeiten1", "Ansicht1", "Ebenen1", "Unterebenen1", "Symbole1", "Bitmaps1", "Optionen1"})
        if (QMenu *m = f->hauptmenue(QString::fromLatin1(n)))
            m->menuAction()->setEnabled(an);
}

} // namespace

void Drucken1Click(TFenster *f, bool angepasst)
{
    if (hilfe(f, angepasst ? kThemaAngepasst : kThemaDrucken))
        return;
    toolboxcursor();
    druckerbereitmachen();
    QPrinter &p = drucker();
    druckdateivorschlagen(p, speicherdateiname);
    zd::Druckangebot angebot;
    angebot.auswahl = auswahlvorhanden == 1;
    if (!angebot.auswahl && blattanzahl > 1) {
        angebot.minseite = 1;
        angebot.maxseite = blattanzahl;
        p.setFromTo(aktuellesblatt, aktuellesblatt);
    }
    p.setPrintRange(QPrinter::AllPages);
    if (!zd::dialoge().drucker(p, angebot)) {
        f->Figurzeichnen();
        return;
    }
    druckernamespeichern();
    schnittmarken = 1;
    angepasstdrucken = angepasst ? 1 : 0;
    const bool auswahl = p.printRange() == QPrinter::Selection;
    auswahldruck = auswahlbereichdruck = auswahl ? 1 : 0;
    ansichtendruck = 1;
    ansichtendruckaktiv = 0;
    const int blatt = aktuellesblatt;
    if (blattanzahl <= 1 || auswahl) {
        blaetterdrucken(1, 1);
    } else if (p.printRange() == QPrinter::PageRange) {
        const int von = std::clamp(p.fromPage(), 1, blattanzahl), bis = std::clamp(p.toPage(), von, blattanzahl);
        blaetterdrucken(von, bis);
        blattaktivierenClick(blatt);
    } else {
        blaetterdrucken(1, blattanzahl);
        blattaktivierenClick(blatt);
    }
    ansichtendruck = 0;
    f->Figurzeichnen();
}

void ausgabediensteanbinden(TFenster *f)
{
    Ausgabedienste &d = ausgabedienste();
    d.kontexthilfeaktiv = [f] { return f->kontexthilfeaktiv(); };
    d.kontexthilfebeenden = [f] { f->kontexthilfebeenden(); };
    d.hilfezeigen = [f](int t) { f->hilfezeigen(t); };
    d.wartecursor = [f](bool an) { f->wartecursor(an ? 1 : 0); };
    d.statustext = [f](const QString &t) { f->statusanzeige()->setText(t); };
    d.fortschritt = [f](bool sichtbar, int wert) {
        if (auto *balken = zd::kind<QProgressBar>(f, QStringLiteral("Fortschrittsanzeige"))) {
            balken->setValue(wert);
            balken->setVisible(sichtbar);
        }
    };
    d.fortschrittstext = [f](bool sichtbar, const QString &t) {
        if (auto *text = zd::kind<QLabel>(f, QStringLiteral("Label16"))) {
            text->setText(t);
            text->setVisible(sichtbar);
        }
    };
    d.menuesfreigeben = [f](bool an) { menuefreigabe(f, an); };
    d.zeitgeber = [f](bool an) {
        for (const char *n : {"Timer1", "Timer2", "Timer6"})
            if (auto *t = zd::kind<QTimer>(f, QString::fromLatin1(n)))
                an ? t->start() : t->stop();
    };
}

void ausgabeerstellen(TFenster *f)
{
    if (!aktuellerdrucker.isEmpty())
        drucker().setPrinterName(aktuellerdrucker);

    statusleiste(f);

    formfabriksetzen(QStringLiteral("druckeinstellungen"), [f] { return new TDruckeinstellungen(f); });
    formfabriksetzen(QStringLiteral("bilddialog"), [f] { return new TBilddialog(f); });

    QMenu *datei = f->hauptmenue(QStringLiteral("Datei1"));
    QAction *beenden = f->aktion(QStringLiteral("Beenden1"));
    auto eintrag = [&](QMenu *m, QAction *vor, const char *name, const char *titel, auto slot) {
        auto *a = new QAction(QString::fromUtf8(titel), m);
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, f, slot);
        m->insertAction(vor, a);
        return a;
    };
    eintrag(datei, beenden, "AlsPDFspeichern1", "Als &PDF speichern...", [f] {
        if (hilfe(f, kThemaPdf))
            return;
        if (auto *form = dauer<Tpdfexport>(f, "Tpdfexport"))
            zd::formzeigen(*form);
    });
    eintrag(datei, beenden, "AlsBildSpeichern1", "&Als Bild oder für's Web speichern...", [f] {
        if (hilfe(f, kThemaBild))
            return;
        if (formerzeugen(QStringLiteral("bilddialog")))
            if (auto *form = erzeugteform<TBilddialog>())
                zd::formzeigen(*form);
    });
    // The exchange commands may have made the import submenu already.
    QMenu *importieren = datei->findChild<QMenu *>(QStringLiteral("Importieren1"));
    if (!importieren) {
        importieren = new QMenu(QStringLiteral("&Importieren"), datei);
        importieren->setObjectName(QStringLiteral("Importieren1"));
        datei->insertMenu(beenden, importieren);
    }
    eintrag(importieren, importieren->actions().value(0), "Grafiken1", "&Grafiken...", [] { Bitmap2Click(); });
    datei->insertSeparator(beenden);
    eintrag(datei, beenden, "Drucken1", "&Drucken...", [f] { Drucken1Click(f, false); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    eintrag(datei, beenden, "Angepasstdrucken1", "An&gepasst drucken...", [f] { Drucken1Click(f, true); });
    QAction *ansichten = eintrag(datei, beenden, "Ansichtendrucken1", "Ansichten dru&cken...", [f] {
        if (hilfe(f, kThemaAnsichten))
            return;
        if (auto *form = dauer<TAnsichtendrucken>(f, "TAnsichtendrucken"))
            zd::formzeigen(*form);
    });
    ansichten->setEnabled(false);
    QObject::connect(datei, &QMenu::aboutToShow, ansichten, [ansichten] {
        ansichten->setEnabled(ansichtsreiter.druckenaktiv);
    });
    eintrag(datei, beenden, "DruckerInstallation1", "Drucker &einrichten...", [f] { DruckerInstallation1Click(f); });
    datei->insertSeparator(beenden);

    QMenu *optionen = f->hauptmenue(QStringLiteral("Optionen1"));
    eintrag(optionen, nullptr, "Drucken2", "&Drucken...", [f] {
        if (hilfe(f, kThemaEinstellungen))
            return;
        if (formerzeugen(QStringLiteral("druckeinstellungen")))
            if (auto *form = erzeugteform<TDruckeinstellungen>())
                zd::formzeigen(*form);
    });
}
