#include "app/makroanbindung.h"

#include "app/farbpalette.h"
#include "app/fenster.h"
#include "app/dauerformen.h"
#include "app/panelmodus.h"
#include "core/benutzerdaten.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/palettenwerte.h"
#include "files/einstellungsgruppen.h"
#include "files/zdzdatei.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/varianten.h"
#include "interaction/werkzeugstart.h"
#include "macro/TMakroeditor.h"
#include "macro/benutzermenues.h"
#include "macro/makroabfragen.h"
#include "macro/makrodienste.h"
#include "macro/makrointerpreter.h"
#include "macro/makrolauf.h"
#include "macro/makroworte.h"
#include "macro/makrozustand.h"
#include "platform/dialoge.h"

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr int kThemaEditor = 19999;
constexpr int kThemaAusfuehren = 19995;

TMakroeditor *editor() { return dynamic_cast<TMakroeditor *>(dauerform(QStringLiteral("TMakroeditor"))); }
constexpr int kThemaAutostart = 19996;
constexpr int kThemaAutostartEntfernen = 19993;

// The macro file dialog of the macro commands.
std::optional<QString> makrodateiwaehlen(const QString &vorschlag = {})
{
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("Makro einbinden");
    a.filter = QStringLiteral("Makros (*.mak)|*.mak");
    a.standardEndung = QStringLiteral("mak");
    a.ordner = makroquellpfad.isEmpty() ? programmpfad : makroquellpfad;
    a.dateiname = vorschlag;
    const auto antwort = zd::dialoge().dateiOeffnen(a);
    if (!antwort || !QFileInfo(antwort->datei()).isFile())
        return std::nullopt;
    return antwort->datei();
}

void makropanelerstellen(TFenster *f)
{
    auto *leiste = new QToolBar(QStringLiteral("Makro"), f);
    leiste->setObjectName(QStringLiteral("Makroleiste"));
    leiste->setMovable(false);
    // Made without an owner: the bar's action takes it out of its owner first, which for one
    // inside the window walks the window's whole focus chain.
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("Makro1panel"));
    auto *zeile = new QHBoxLayout(panel);
    zeile->setContentsMargins(4, 0, 4, 0);
    zeile->addWidget(new QLabel(QString::fromUtf8("Makro läuft..."), panel));
    auto *abbruch = new QPushButton(QStringLiteral("Abbrechen"), panel);
    abbruch->setObjectName(QStringLiteral("MakroAbbruchbutton"));
    abbruch->setToolTip(QString::fromUtf8("Makro ausführung abbrechen"));
    zeile->addWidget(abbruch);
    QObject::connect(abbruch, &QPushButton::clicked, f, [] { MakroAbbruchbuttonClick(); });
    leiste->addWidget(panel);
    f->addToolBar(Qt::TopToolBarArea, leiste);
    leiste->setVisible(false);
}

QString eingabe(const char *titel, const char *frage)
{
    return zd::dialoge().eingabe(QString::fromUtf8(titel), QString::fromUtf8(frage), QString()).value_or(QString());
}

QString zdmdatei() { return datenordner() + QStringLiteral("standard.zdm"); }

// The five user menus after "&Makros", built from the model after every change.
void benutzermenuesaufbauen(TFenster *f)
{
    Benutzermenuestruktur &s = benutzermenues();
    QMenu *makros = f->hauptmenue(QStringLiteral("Makros1"));
    if (!makros)
        return;
    // The command that changed the structure may sit in one of the old menus: they go later.
    for (int k = 1; k <= kBenutzermenues; ++k)
        if (QMenu *alt = f->menuBar()->findChild<QMenu *>(QStringLiteral("M%1").arg(k) + QLatin1Char('1'))) {
            alt->setObjectName(QString());
            f->menuBar()->removeAction(alt->menuAction());
            alt->deleteLater();
        }
    QAction *vor = f->hauptmenue(QStringLiteral("Optionen1")) ? f->hauptmenue(QStringLiteral("Optionen1"))->menuAction()
                                                               : nullptr;
    for (int m = 0; m < s.menues.size(); ++m) {
        auto *menue = new QMenu(s.menues[m].titel, f->menuBar());
        menue->setObjectName(QStringLiteral("M%1").arg(m + 1) + QLatin1Char('1'));
        f->menuBar()->insertMenu(vor, menue);
        QAction *entfernen = menue->addAction(s.menues[m].markiert ? QStringLiteral("Dieses Menü nicht entfernen")
                                                                   : QStringLiteral("Dieses Menü entfernen"));
        entfernen->setObjectName(QStringLiteral("DiesesMenentfernen%1").arg(m + 1));
        QObject::connect(entfernen, &QAction::triggered, f, [f, m] {
            if (f->hilfeimmenue(19992))
                return;
            Benutzermenue &b = benutzermenues().menues[m];
            if (!b.markiert) {
                zd::meldung(QString::fromUtf8("Dieses Menü ist zum Löschen markiert und wird beim nächsten Neustart entfernt."));
                benutzermenues().geaendert = true;
            }
            b.markiert = !b.markiert;
            benutzermenuesaufbauen(f);
        });
        QAction *gruppeneu = menue->addAction(QString::fromUtf8("Neues Untermenü erstellen..."));
        gruppeneu->setObjectName(QStringLiteral("NeueGruppeerstellen%1").arg(m + 1));
        QObject::connect(gruppeneu, &QAction::triggered, f, [f, m] {
            if (f->hilfeimmenue(19998))
                return;
            const QString name = eingabe("Neues Untermenü erstellen", "Bitte geben Sie den Namen für das neue Untermenü ein");
            if (name.isEmpty())
                return;
            benutzermenues().geaendert = true;
            benutzermenues().menues[m].gruppen.push_back({name, {}});
            benutzermenuesaufbauen(f);
        });
        if (!s.menues[m].gruppen.isEmpty())
            menue->addSeparator();
        for (int g = 0; g < s.menues[m].gruppen.size(); ++g) {
            const Benutzergruppe &gr = s.menues[m].gruppen[g];
            QMenu *gruppe = menue->addMenu(gr.titel);
            QAction *neu = gruppe->addAction(QString::fromUtf8("Makro hinzufügen..."));
            QObject::connect(neu, &QAction::triggered, f, [f, m, g] {
                if (f->hilfeimmenue(19998))
                    return;
                const QString name = eingabe("Neues Makro einbinden", "Bitte geben Sie den Namen für das Makro ein");
                if (name.isEmpty())
                    return;
                benutzermenues().geaendert = true;
                const auto datei = makrodateiwaehlen();
                if (!datei)
                    return;
                benutzermenues().menues[m].gruppen[g].makros.push_back({name, *datei});
                benutzermenuesaufbauen(f);
            });
            if (!gr.makros.isEmpty())
                gruppe->addSeparator();
            for (const Benutzermakro &k : gr.makros) {
                QAction *a = gruppe->addAction(k.titel);
                const QString pfad = k.pfad;
                QObject::connect(a, &QAction::triggered, f, [f, pfad] {
                    if (f->hilfeimmenue(19997))
                        return;
                    makrodateistarten(pfad);
                });
            }
        }
    }
    if (QAction *a = f->aktion(QStringLiteral("NeuesMenerstellen1")))
        a->setEnabled(s.menues.size() < kBenutzermenues);
}

void makromenueerstellen(TFenster *f)
{
    auto *menue = new QMenu(QStringLiteral("&Makros"), f->menuBar());
    menue->setObjectName(QStringLiteral("Makros1"));
    QAction *vor = f->hauptmenue(QStringLiteral("Optionen1")) ? f->hauptmenue(QStringLiteral("Optionen1"))->menuAction()
                                                               : nullptr;
    f->menuBar()->insertMenu(vor, menue);
    auto eintrag = [&](const char *name, const char *titel, auto slot) {
        QAction *a = menue->addAction(QString::fromUtf8(titel));
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, f, slot);
        return a;
    };
    eintrag("Editor1", "&Editor...", [f] {
        if (f->hilfeimmenue(kThemaEditor))
            return;
        makrodateiname.clear();
        if (TMakroeditor *e = editor()) {
            e->show();
            e->raise();
            e->activateWindow();
        }
    });
    menue->addSeparator();
    eintrag("Makroausfhren1", "Makro ausführen...", [f] {
        if (f->hilfeimmenue(kThemaAusfuehren))
            return;
        if (const auto datei = makrodateiwaehlen())
            makrodateistarten(*datei, false);
    });
    eintrag("AutostartMakros1", "Autostart Makro...", [f] {
        if (f->hilfeimmenue(kThemaAutostart))
            return;
        const QString alt = makroquellpfad;
        QString vorschlag;
        if (!autostartmakro.isEmpty()) {
            makroquellpfad = QFileInfo(autostartmakro).absolutePath() + QLatin1Char('/');
            vorschlag = QFileInfo(autostartmakro).fileName();
        }
        const auto datei = makrodateiwaehlen(vorschlag);
        autostartmakro = datei.value_or(QString());
        autostartmakroentfernenaktiv = datei ? 1 : 0;
        if (QAction *a = f->aktion(QStringLiteral("Autostartmakroentfernen1")))
            a->setEnabled(autostartmakroentfernenaktiv != 0);
        makroquellpfad = alt;
    });
    QAction *entfernen = eintrag("Autostartmakroentfernen1", "Autostart Makro entfernen", [f] {
        if (f->hilfeimmenue(kThemaAutostartEntfernen))
            return;
        if (!zd::frage(QStringLiteral("Soll das Autostartmakro entfernt werden?")))
            return;
        if (QAction *a = f->aktion(QStringLiteral("Autostartmakroentfernen1")))
            a->setEnabled(false);
        autostartmakroentfernenaktiv = 0;
        autostartmakro.clear();
    });
    entfernen->setEnabled(!autostartmakro.isEmpty());
    menue->addSeparator();
    eintrag("NeuesMenerstellen1", "Neues Menü erstellen...", [f] {
        if (f->hilfeimmenue(19998))
            return;
        const QString name = eingabe("Neues Menü für Makros erstellen", "Bitte geben Sie den Namen für das neue Menü ein");
        if (name.isEmpty() || benutzermenues().menues.size() >= kBenutzermenues)
            return;
        benutzermenues().geaendert = true;
        benutzermenues().menues.push_back({name, false, {}});
        benutzermenuesaufbauen(f);
    });
}

} // namespace

namespace {

// The user menus' reader and the merge of the shipped additions, both at the first showing.
void Menstrukturladen1Click()
{
    benutzermenues() = {};
    benutzermenuesladen(benutzermenues(), zdmdatei(), programmpfad);
}

void menustrukturergaenzen()
{
    benutzermenuesergaenzen(benutzermenues(), datenordner() + QStringLiteral("standard.tme"), zdmdatei(), programmpfad,
                            QDateTime::currentDateTime());
}

} // namespace

void makroanbindungerstellen(TFenster *f)
{
    makroworteregistrieren();
    makrotastenverfolgen();
    makropanelerstellen(f);
    makromenueerstellen(f);
    try {
        Menstrukturladen1Click();
        menustrukturergaenzen();
    } catch (...) {
        zd::fehlermeldung(QString::fromUtf8("Fehler beim Laden der benutzerdefinierten Menüs"));
    }
    benutzermenuesaufbauen(f);


    QObject::connect(f, &QObject::destroyed, [] { benutzermenuesspeichern(benutzermenues(), zdmdatei()); });
}

void makrodiensteanbinden(TFenster *f)
{
    Makrodienste &d = makrodienste();
    d.makropanel = [f](bool an) {
        if (QWidget *l = zd::kind<QToolBar>(f, QStringLiteral("Makroleiste")))
            l->setVisible(an);
        // The run's ticks ended early, so a move over the surface may have stopped the refresh:
        // the end of the run wants it again, and the counters show the macro's steps.
        if (!an) {
            if (auto *t = zd::kind<QTimer>(f, QStringLiteral("Timer6")))
                t->start();
            panelmauswarten = 1;
        }
    };
    d.panelmodusein = [f] { panelmodusein(f); };
    d.panelmodusaus = [f] { panelmodusaus(f); };
    d.figurzeichnen = [f] { f->Figurzeichnen(); };
    d.pause = [f](int ms) { f->pause(ms); };
    d.objektzeichnen = [](std::int32_t p) { objektzeichnen(p, false); };
    d.flaechenfarbezeigen = [] { refreshpalette(); };
    d.farbenzeigen = [] { refreshpalette(); };
    d.hinweiszeigen = [f](const QString &text) {
        auto *hinweis = zd::kind<QLabel>(f, QStringLiteral("Hintpanel"));
        if (!hinweis) {
            hinweis = new QLabel(f);
            hinweis->setObjectName(QStringLiteral("Hintpanel"));
            hinweis->setFrameShape(QFrame::Panel);
            hinweis->setAutoFillBackground(true);
        }
        hinweis->setText(text);
        hinweis->adjustSize();
        hinweis->resize(hinweis->width() + 16, hinweis->height() + 4);
        hinweis->move(8, f->menuBar()->height() + 8);
        hinweis->show();
        hinweis->raise();
    };
    d.hinweispanelverbergen = [f] {
        if (auto *hinweis = zd::kind<QLabel>(f, QStringLiteral("Hintpanel")))
            hinweis->hide();
    };
    d.rueckgaengig = [f] { f->ToolButton21Click(f); };
    // POINT and RPOINT draw the marker the marker button and its size bar show.
    d.markersymbol = [] { return markersymbol - 31; };
    d.markergroesse = [f] {
        auto *groesse = zd::kind<QSlider>(f, QStringLiteral("TrackBar7"));
        return groesse ? groesse->value() : 0;
    };
    d.hilfezeigen = [f](int kontext) { f->hilfezeigen(kontext); };
    // The editor is out of sight while its macro runs, and closed while a point is awaited.
    // Only an editor that was open comes back; the drawing window takes the click meanwhile.
    d.editorausblenden = [f] {
        if (TMakroeditor *e = editor(); e && e->isVisible()) {
            e->setProperty("ausgeblendet", true);
            e->hide();
            f->activateWindow();
        }
    };
    d.editorschliessen = d.editorausblenden;
    d.editoreinblenden = [] {
        if (TMakroeditor *e = editor(); e && e->property("ausgeblendet").toBool()) {
            e->setProperty("ausgeblendet", false);
            e->debuganzeigen();
            e->show();
        }
    };
    d.modellgeaendert = [] {
        if (TMakroeditor *e = editor())
            e->debuganzeigen();
    };
    // The boxes take the item without running their change handlers.
    d.stiftundstilzeigen = [f] {
        auto setzen = [f](const char *name, int index) {
            if (auto *c = zd::kind<QComboBox>(f, QString::fromLatin1(name))) {
                const QSignalBlocker sperre(c);
                c->setCurrentIndex(index < c->count() ? index : -1);
            }
        };
        for (const char *n : {"ComboBox3", "ComboBox4", "ComboBox9", "ComboBox10"})
            setzen(n, aktuellerstift);
        for (const char *n : {"ComboBox6", "ComboBox7", "ComboBox11", "ComboBox20"})
            setzen(n, aktuellerlinienstil - 1);
    };
}

void autostartmakrostarten()
{
    if (!autostartmakro.isEmpty())
        makrodateistarten(autostartmakro);
}
