// The File menu's drawing commands, the recent-file items and the tool buttons "Neue
// Zeichnung", "Laden" and "Speichern"; the commands themselves live in files/dateibefehle.
#include "app/farbpalette.h"
#include "styles/linienmuster.h"
#include "app/fenster.h"
#include "app/dateimenue.h"
#include "app/stiftdialog.h"
#include "app/symbolanbindung.h"
#include "files/TSpeicherung.h"
#include "exchange/austausch.h"
#include "macro/makrointerpreter.h"
#include "output/druckauftrag.h"
#include "output/druckzustand.h"
#include "render/Tschraffurfehler.h"
#include <QPrinter>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <QLabel>
#include <QKeyEvent>
#include "core/meldungen.h"
#include "app/TLadenabbruch.h"
#include "app/makroanbindung.h"

#include "core/globals.h"
#include "core/integritaet.h"
#include "core/objektliste.h"
#include "files/TOpenPLADialog.h"
#include "files/dateibefehle.h"
#include "files/einstellungsgruppen.h"
#include "files/zdzdatei.h"
#include "render/zeichenflaeche.h"
#include "core/zeichenhilfen.h"
#include "render/objektrenderer.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <memory>

// Filled by the start-up from the settings: the stored entries whose files exist.
extern QString letztedateienstart[kLetztedateienanzahl];

namespace {

constexpr int kThemaNeu = 10101;
constexpr int kThemaOeffnen = 10102;
constexpr int kThemaSchliessen = 10103;
constexpr int kThemaSichern = 10104;
constexpr int kThemaSichernunter = 10105;
constexpr int kThemaBeenden = 10114;
constexpr int kThemaLetztedatei = 18000;

QString eintragname(int i) { return QStringLiteral("Datei") + QString::number(i + 1) + QLatin1Char('1'); }

// Notes an Esc key pressed while a drawing is read; the reader asks at its next percentage.
class Escwaechter : public QObject {
public:
    using QObject::QObject;
    bool gedrueckt = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape && mbaimportaktiv)
            gedrueckt = true;
        return false;
    }
};

} // namespace

void TFenster::dateimenueerstellen()
{
    QMenu *m = hauptmenue(QStringLiteral("Datei1"));
    QAction *vor = m->actions().value(0);
    auto eintrag = [&](const char *name, const QString &titel, const QKeySequence &taste, auto slot) {
        auto *a = new QAction(titel, m);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(taste);
        connect(a, &QAction::triggered, this, slot);
        m->insertAction(vor, a);
        return a;
    };
    auto trenner = [&](const char *name) {
        QAction *t = m->insertSeparator(vor);
        t->setObjectName(QString::fromLatin1(name));
        return t;
    };
    eintrag("Neu1", QStringLiteral("&Neue Zeichnung "), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { Neu1Click(); });
    eintrag("ffnen1", QString::fromUtf8("Zeichnung &öffnen..."), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { ffnen1Click(); });
    eintrag("PlanSchlieen1", QString::fromUtf8("Zeichnung sch&ließen"), {}, [this] { PlanSchlieen1Click(); })->setVisible(false);
    eintrag("Sichern1", QStringLiteral("Zeichnung &speichern"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Sichern1Click(); })
        ->setEnabled(false);
    eintrag("Sichernunter1", QStringLiteral("Zeichnung speichern &unter..."), {}, [this] { Sichernunter1Click(); });
    trenner("N2")->setVisible(false);
    for (int i = 0; i < kLetztedateienanzahl; ++i)
        eintrag(eintragname(i).toLatin1().constData(), QStringLiteral("Datei%1").arg(i + 1), {}, [this, i] { DateiClick(i); })
            ->setVisible(false);
    trenner("N14")->setVisible(false);
    eintrag("Beenden1", QStringLiteral("&Beenden"), QKeySequence(Qt::ALT | Qt::Key_F4), [this] { Beenden1Click(); });

    if (auto *leiste = findChild<QToolBar *>(QStringLiteral("ToolBar1"))) {
        QAction *hilfe = leiste->actions().value(0);
        auto knopf = [&](const char *name, const char *hinweis, int thema, auto slot) {
            auto *k = new QToolButton(leiste);
            k->setObjectName(QString::fromLatin1(name));
            k->setText(QString::fromUtf8(hinweis));
            k->setToolTip(QString::fromUtf8(hinweis));
            connect(k, &QToolButton::clicked, this, [this, k, thema, slot] {
                // In help mode the button shows its topic and help mode stays on.
                if (kontexthilfeaktiv()) {
                    hilfezeigen(thema);
                    return;
                }
                (this->*slot)();
                Q_UNUSED(k);
            });
            leiste->insertWidget(hilfe, k);
        };
        knopf("ToolButton1", "Neue Zeichnung", kThemaNeu, &TFenster::Neu1Click);
        knopf("ToolButton2", "Laden", kThemaOeffnen, &TFenster::ffnen1Click);
        knopf("ToolButton3", "Speichern", kThemaSichern, &TFenster::toolbutton3Click);
    }

    // The stored list comes back in its stored order: oldest first, each put on top.
    QString gespeichert[kLetztedateienanzahl];
    for (int i = 0; i < kLetztedateienanzahl; ++i) {
        gespeichert[i] = letztedateienstart[i];
        letztedateien[i].clear();
    }
    for (int i = kLetztedateienanzahl - 1; i >= 0; --i)
        if (!gespeichert[i].isEmpty())
            ringspeicher(gespeichert[i]);
}

void dateibefehlsdiensteanbinden(TFenster *f)
{
    Dateibefehlsdienste &d = dateibefehlsdienste();
    d.titel = [f](const QString &t) { f->setWindowTitle(t); };
    d.letztedateienanzeigen = [f] { f->letztedateienanzeigen(); };
    d.ringspeichergesperrt = [f] { return f->ringspeichergesperrt(); };
    d.figurzeichnen = [f] { f->Figurzeichnen(); };
    d.pfeilaktiv = [f] { f->pfeilaktiv(); };
    d.clr = [f] { f->clr(); };
    d.toolboxcursor = [f] { f->toolboxcursor(); };
    d.wartecursor = [f](bool an) { f->wartecursor(an ? 1 : 0); };
    d.zustandaktualisieren = [f] {
        if (QAction *a = f->aktion(QStringLiteral("Sichern1")))
            a->setEnabled(sichernaktiv != 0);
        f->undoschalteraktualisieren();
        fixstatus();
        planteilauswahlaktualisieren();
        folienauswahlaktualisieren();
    };
    d.oeffnendialog = [f](const QString &ordner) -> std::optional<zd::DateiAntwort> {
        TOpenPLADialog dialog(f);
        dialog.setDirectory(ordner);
        return dialog.ausfuehren(oeffnenfilterindex);
    };
    d.austauschlesen = [](const QString &pfad) { return austauschdateilesen(pfad); };
}

void zeichnungsdateidiensteanbinden(TFenster *f)
{
    // The reader's progress: status line, gauge and object count; Esc asks whether to go on.
    Zeichnungsdateidienste &z = zeichnungsdateidienste();
    auto *esc = new Escwaechter(f);
    qApp->installEventFilter(esc);
    // The gauge takes every percent of a read, but the screen and the waiting messages (Esc
    // among them) follow at its first and then at most every kLadetakt ms: painting the gauge
    // and taking the messages at every percent cost more than reading a big drawing. The gauge
    // and the count are looked up as a read starts and ends, not at every percent.
    constexpr qint64 kLadetakt = 40;
    struct Ladeanzeige {
        QElapsedTimer takt;
        QPointer<QProgressBar> balken;
        QPointer<QLabel> zahl;
    };
    auto anzeige = std::make_shared<Ladeanzeige>();
    auto gauge = [](QProgressBar *b, bool sichtbar, int wert, bool zeigen) {
        if (!b)
            return;
        // setValue would repaint at once; enabled again, the gauge waits for the next paint
        if (!zeigen)
            b->setUpdatesEnabled(false);
        b->setValue(wert);
        b->setVisible(sichtbar);
        if (!zeigen)
            b->setUpdatesEnabled(true);
    };
    z.fortschritt = [f, gauge, anzeige](const QString &text, int wert) {
        anzeige->takt.invalidate();
        anzeige->balken = f->findChild<QProgressBar *>(QStringLiteral("Fortschrittsanzeige"));
        anzeige->zahl = f->findChild<QLabel *>(QStringLiteral("Label16"));
        f->statusanzeige()->setText(text);
        gauge(anzeige->balken, !text.isEmpty(), wert, true);
        if (QLabel *l = anzeige->zahl) {
            l->setText(QStringLiteral("0") + textobjekte);
            l->setVisible(!text.isEmpty());
        }
    };
    z.ladefortschritt = [gauge, esc, anzeige](int prozent) {
        const bool zeigen = !anzeige->takt.isValid() || anzeige->takt.elapsed() >= kLadetakt;
        gauge(anzeige->balken, true, prozent, zeigen);
        if (QLabel *l = anzeige->zahl)
            l->setText(QString::number(objektanzahl) + textobjekte);
        if (zeigen) {
            QCoreApplication::processEvents();
            anzeige->takt.start();
        }
        if (!esc->gedrueckt)
            return 0;
        esc->gedrueckt = false;
        return ladenabbruchfragen();
    };
    z.tabellengeaendert = [] {
        ebenenanzeigeaktualisieren();
        palettezeichnen();
        linienmusterhaken.linienbilderneuzeichnen();
    };
    // The preview stored with a saved drawing: the sheet on white at its own proportions, the
    // drawing only (no crosshair, reference cross or selection).
    z.vorschau = []() -> QImage {
        constexpr int seite = 168;
        zd::Leinwand c(QSize(seite, seite));
        c.fuellen(QRect(0, 0, seite, seite), zd::rgbFarbe(255, 255, 255));
        const double zoom = std::max(blattbreite, blatthoehe) / double(seite);
        if (objektanzahl > 0 && zoom > 0)
            zeichnungzeichnen(c, 1, objektanzahl, blattlinks, blattoben, seite, seite, 0, 0, seite, seite, zoom,
                              massstab);
        return c.bild().convertToFormat(QImage::Format_RGB888);
    };
    // The file keeps the selected printer; reading selects it again when the system has it.
    z.druckername = [] { return drucker().printerName(); };
    z.druckerwaehlen = [](const QString &name) {
        if (!einstellungsdienste().installiertedrucker().contains(name))
            return;
        drucker().setPrinterName(name);
        aktuellerdrucker = name;
    };
    // The printer turns to the read sheet; the sheet follows the printer only where it already is
    // its page, so the drawing keeps the size it was saved with.
    z.blattgeaendert = [f] {
        f->druckerblattabgleichen();
        ::druckerblattabgleichen();
    };
    z.stiftbreitengelesen = [f] {
        stiftlistenerneuern(f);
        stiftfarbenverwenden = 0;
    };
    z.schraffurenfehlen = [](const QStringList &namen) { schraffurfehlerzeigen(namen); };
    z.makrovariablen = [] { return makrodateivariablen(); };
    z.makrovariablensetzen = [](const QStringList &v) { makrodateivariablensetzen(v); };
}

void einstellungsdiensteanbinden(TFenster *f)
{
    Einstellungsdienste &e = einstellungsdienste();
    e.katalogbefehl = [] { katalogumschalten(); };
    // the start-up's own failure ends the program once the window is built, as a command's does
    e.programmbeenden = [f] { f->beenden(); };
    hilfethemaoeffnen = [f](int t) { f->hilfezeigen(t); };
}

void TFenster::letztedateienanzeigen()
{
    // Items of empty entries keep their state: an entry never empties once filled.
    if (!letztedateien[0].isEmpty())
        for (const char *n : {"N2", "N14"})
            if (QAction *t = aktion(QString::fromLatin1(n)))
                t->setVisible(true);
    for (int i = 0; i < kLetztedateienanzahl; ++i) {
        if (letztedateien[i].isEmpty())
            continue;
        if (QAction *a = aktion(eintragname(i))) {
            a->setText(letztedateien[i]);
            a->setVisible(true);
        }
    }
}

void TFenster::ringspeicher(const QString &pfad) { ::ringspeicher(pfad); }

void TFenster::Neu1Click()
{
    if (hilfeimmenue(kThemaNeu))
        return;
    neubefehl();
    autostartmakrostarten();
}

void TFenster::ffnen1Click()
{
    if (hilfeimmenue(kThemaOeffnen))
        return;
    oeffnenbefehl();
}

void TFenster::PlanSchlieen1Click()
{
    if (hilfeimmenue(kThemaSchliessen))
        return;
    zeichnungschliessen();
}

void TFenster::Sichern1Click()
{
    if (hilfeimmenue(kThemaSichern))
        return;
    sichernbefehl();
}

void TFenster::Sichernunter1Click()
{
    if (hilfeimmenue(kThemaSichernunter))
        return;
    sichernunterbefehl();
}

void TFenster::toolbutton3Click() { sichernimauftrag(); }

void TFenster::Beenden1Click()
{
    if (hilfeimmenue(kThemaBeenden))
        return;
    close();
}

void TFenster::DateiClick(int eintrag)
{
    if (hilfeimmenue(kThemaLetztedatei))
        return;
    letztedateibefehl(eintrag);
}
