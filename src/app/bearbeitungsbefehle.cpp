#include "app/bearbeitungsbefehle.h"

#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugereignisse.h"
#include "edit/TDuplikate.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/duplikatsuche.h"
#include "edit/duplizieren.h"
#include "edit/ebenenduplizieren.h"
#include "edit/nachbarzustand.h"
#include "edit/rahmenausschnitt.h"
#include "edit/waehlbarkeit.h"
#include "layers/ebenen.h"
#include "platform/dialoge.h"
#include "styles/TEigenschaftendialog.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

TFenster *fenster = nullptr;

QAction *eintrag(const char *name) { return fenster ? fenster->aktion(QString::fromLatin1(name)) : nullptr; }

bool hilfe(int thema) { return fenster && fenster->hilfeimmenue(thema); }

void neuzeichnen()
{
    if (fenster)
        fenster->Figurzeichnen();
}

void ebenenboxen()
{
    planteilauswahlaktualisieren();
    folienauswahlaktualisieren();
}

// The refresh frame: the selection's extents, the dragged frame and the partly framed
// objects, each in pixels widened by 10; only that area is copied to the screen.
void rahmenauffrischen(bool vonteilobjekten)
{
    const double z = zoomfaktor;
    auto px = [z](double v) { return zd::roundToInt(v / z); };
    int l, o, r, u;
    if (vonteilobjekten) {
        l = px(rahmengrenzexmin) - 10;
        o = px(rahmengrenzeymin) - 10;
        r = px(rahmengrenzexmax) + 10;
        u = px(rahmengrenzeymax) + 10;
    } else {
        l = px(bereichxmin) - 10;
        o = px(bereichymin) - 10;
        r = px(bereichxmax) + 10;
        u = px(bereichymax) + 10;
    }
    l = std::min(l, px(auswahlrahmenxmin) - 10);
    o = std::min(o, px(auswahlrahmenymin) - 10);
    r = std::max(r, px(auswahlrahmenxmax) + 10);
    u = std::max(u, px(auswahlrahmenymax) + 10);
    rahmenlinks = l;
    rahmenoben = o;
    rahmenrechts = r;
    rahmenunten = u;
    bereichsrefresh = 1;
    neuzeichnen();
}

void heraustrennenfreigeben()
{
    if (QAction *a = eintrag("Rahmenheraustrennen1"))
        a->setEnabled(auswahlvorhanden == 1 && rahmenanzeige == 1);
}

void pfeilbild()
{
    if (!fenster)
        return;
    if (auto *b = zd::kind<QToolButton>(fenster, QStringLiteral("Toolbutton9")))
        b->setProperty("bild", planteilverschieben == 1 ? 1 : 0);
    if (QAction *a = eintrag("Verschiebenteilmarkierter1"))
        a->setChecked(planteilverschieben == 1);
}

void teilverschiebenaus()
{
    planteilverschieben = 0;
    rahmenanzeige = 0;
    pfeilbild();
    if (QAction *a = eintrag("AufgezogenenRahmenanzeigen1"))
        a->setChecked(false);
}

// ausdemmenue: the hidden sub-menu's items, which act only while it would be enabled.
void rahmenbefehl(bool ausschneiden, bool ausdemmenue)
{
    if (auswahlvorhanden != 1 || (ausdemmenue && rahmenanzeige != 1))
        return;
    const bool rahmen = rahmenanzeige == 1;
    undoschritt();
    const double x0 = rahmen ? auswahlrahmenxmin : bereichxmin, y0 = rahmen ? auswahlrahmenymin : bereichymin;
    const double x1 = rahmen ? auswahlrahmenxmax : bereichxmax, y1 = rahmen ? auswahlrahmenymax : bereichymax;
    if (ausschneiden)
        rahmenausschneiden(x0, y0, x1, y1);
    else
        rahmenkopieren(x0, y0, x1, y1);
    bereichberechnen();
    teilverschiebenaus();
    rahmenauffrischen(rahmen);
    heraustrennenfreigeben();
}

QAction *befehl(QMenu *m, const char *name, const char *titel, std::function<void()> tun,
                const QKeySequence &kurz = {})
{
    auto *a = new QAction(QString::fromUtf8(titel), m);
    a->setObjectName(QString::fromLatin1(name));
    if (!kurz.isEmpty())
        a->setShortcut(kurz);
    m->addAction(a);
    QObject::connect(a, &QAction::triggered, fenster, std::move(tun));
    return a;
}

QMenu *untermenue(QMenu *m, const char *name, const char *titel)
{
    QMenu *u = m->addMenu(QString::fromUtf8(titel));
    u->setObjectName(QString::fromLatin1(name));
    u->menuAction()->setObjectName(QString::fromLatin1(name));
    return u;
}

} // namespace

void Duplizieren1Click()
{
    if (hilfe(10208))
        return;
    if (griffpunktduplizieren())
        return;
    if (auswahlvorhanden != 1)
        return;
    undoschritt();
    markierteduplizieren();
    bereichberechnen();
    neuzeichnen();
}

void DuplizierenaufalleEbenen1Click()
{
    if (hilfe(10220))
        return;
    if (auswahlvorhanden != 1)
        return;
    duplizierenaufalleebenen();
    ebenenboxen();
    bereichberechnen();
    neuzeichnen();
}

void DuplizierenaufalleUnterebenenClick(int ziel)
{
    if (hilfe(10221))
        return;
    if (auswahlvorhanden != 1)
        return;
    duplizierenaufalleunterebenen(static_cast<Unterebenenziel>(std::clamp(ziel, 0, 2)));
    ebenenboxen();
    bereichberechnen();
    neuzeichnen();
}

void Fixieren1Click()
{
    if (hilfe(10216))
        return;
    if (kopierenaktiv == 1) {
        einzelbereichberechnen();
        auswahlhaken.objektpunkteloeschen();
    }
    const double z = zoomfaktor;
    rahmenlinks = zd::roundToInt(bereichxmin / z) - 10;
    rahmenoben = zd::roundToInt(bereichymin / z) - 10;
    rahmenrechts = zd::roundToInt(bereichxmax / z) + 10;
    rahmenunten = zd::roundToInt(bereichymax / z) + 10;
    bereichsrefresh = 1;
    fixieren();
    auswahlaufheben();
    verschiebenaktiv = 0;
    kopierenaktiv = 0;
    neuzeichnen();
}

void Fixierungaufheben1Click()
{
    if (hilfe(10217))
        return;
    fixierungaufheben();
}

void Fixierungtemporaerdeaktivieren1Click()
{
    if (hilfe(10219))
        return;
    fixierungdeaktiviert = fixierungdeaktiviert == 1 ? 0 : 1;
    if (QAction *a = eintrag("Fixierungtemporrdeaktivieren1"))
        a->setChecked(fixierungdeaktiviert == 1);
}

void AusrichtenClick(int modus)
{
    if (auswahlvorhanden != 1)
        return;
    undosicherung();
    markierteausrichten(static_cast<std::uint8_t>(modus));
    bereichberechnen();
    neuzeichnen();
}

void DoppelteloeschenClick(int art)
{
    if (hilfe(art == 3 ? 10211 : 10210))
        return;
    if (art == 3) {
        identischeobjekteloeschen();
    } else {
        struct Titel { const char *form, *gruppe; };
        static const Titel titel[] = {{"Doppelte Linien löschen", "Doppelte Linien suchen"},
                                      {"Doppelte Kreise und Ellipsen löschen", "Doppelte Kreise und Ellipsen suchen"},
                                      {"Doppelte Polygone löschen", "Doppelte Polygone suchen"}};
        if (!formerzeugen(QStringLiteral("duplikate")))
            return;
        auto *d = erzeugteform<TDuplikate>();
        if (!d)
            return;
        d->setWindowTitle(QString::fromUtf8(titel[art].form));
        d->RadioGroup1->setTitle(QString::fromUtf8(titel[art].gruppe));
        duplikatbestaetigt = 0;
        zd::dialoge().form(*d);
        if (duplikatbestaetigt != 1)
            return;
        const std::uint8_t bereich = d->bereich();
        const bool identisch = d->CheckBox1->isChecked();
        if (art == 0)
            doppeltelinienloeschen(bereich, identisch);
        else if (art == 1)
            doppeltekreiseloeschen(bereich, identisch);
        else
            doppeltepolygoneloeschen(bereich, identisch);
    }
    if (auswahlvorhanden == 1)
        bereichberechnen();
    neuzeichnen();
}

void AufgezogenenRahmenanzeigen1Click()
{
    rahmenanzeige = rahmenanzeige == 1 ? 0 : 1;
    if (QAction *a = eintrag("AufgezogenenRahmenanzeigen1"))
        a->setChecked(rahmenanzeige == 1);
    rahmenauffrischen(false);
    heraustrennenfreigeben();
}

void Verschiebenteilmarkierter1Click()
{
    if (hilfe(10222))
        return;
    if (fenster)
        fenster->clr();
    planteilverschieben = planteilverschieben == 1 ? 0 : 1;
    rahmenanzeige = planteilverschieben;
    pfeilbild();
    if (QAction *a = eintrag("AufgezogenenRahmenanzeigen1"))
        a->setChecked(rahmenanzeige == 1);
    bereichberechnen();
    rahmenauffrischen(false);
    heraustrennenfreigeben();
    if (auswahlvorhanden == 1) {
        auswahlhaken.bereichsfunktionenaktiv();
    } else {
        auswahlhaken.bereichsfunktioneninaktiv();
    }
}

void RahmenAusschneiden1Click() { rahmenbefehl(true, true); }
void RahmenKopieren1Click() { rahmenbefehl(false, true); }

void bearbeitungsbefehleerstellen(TFenster *f)
{
    fenster = f;
    formfabriksetzen(QStringLiteral("duplikate"), [] { return new TDuplikate(Fenster); });
    formfabriksetzen(QStringLiteral("eigenschaftendialog"), [] { return new TEigenschaftendialog(Fenster); });
    QMenu *m = f->hauptmenue(QStringLiteral("Bearbeiten1"));
    if (!m)
        return;
    befehl(m, "Duplizieren1", "D&uplizieren", [] { Duplizieren1Click(); }, QKeySequence(Qt::CTRL | Qt::Key_D));
    befehl(m, "DuplizierenaufalleEbenen1", "Duplizieren auf alle Ebenen", [] { DuplizierenaufalleEbenen1Click(); });
    QMenu *unter = untermenue(m, "DuplizierenaufalleUnterebenen1", "Duplizieren auf alle Unterebenen");
    befehl(unter, "deraktivenEbene1", "der aktiven Ebene", [] { DuplizierenaufalleUnterebenenClick(0); });
    befehl(unter, "allersichtbarenEbenen1", "aller sichtbaren Ebenen", [] { DuplizierenaufalleUnterebenenClick(1); });
    befehl(unter, "allerEbenen1", "aller Ebenen", [] { DuplizierenaufalleUnterebenenClick(2); });
    m->addSeparator();
    befehl(m, "Fixieren1", "&Fixieren", [] { Fixieren1Click(); });
    befehl(m, "Fixierungaufheben1", "Fixierung auf&heben", [] { Fixierungaufheben1Click(); });
    QAction *temporaer = befehl(m, "Fixierungtemporrdeaktivieren1", "Fixierung temporär deaktivieren",
                                [] { Fixierungtemporaerdeaktivieren1Click(); }, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
    temporaer->setCheckable(true);
    temporaer->setChecked(fixierungdeaktiviert == 1);
    // the item keeps its own check mark in step with the flag
    QObject::connect(temporaer, &QAction::triggered, f, [temporaer] { temporaer->setChecked(fixierungdeaktiviert == 1); });
    QMenu *ausrichten = untermenue(m, "Ausrichten1", "Au&srichten");
    const struct { const char *name, *titel; int modus; } richtungen[] = {
        {"Links1", "&Links", 1}, {"Rechts1", "&Rechts", 3}, {"Oben1", "&Oben", 2},
        {"Unten1", "&Unten", 4}, {"horizontalzentriert1", "&Horizontal zentriert", 5},
        {"vertikalzentriert1", "&Vertikal zentriert", 6}};
    for (const auto &r : richtungen) {
        const int modus = r.modus;
        befehl(ausrichten, r.name, r.titel, [modus] { AusrichtenClick(modus); });
    }
    QMenu *doppelt = untermenue(m, "Lschenallerdoppelten1", "Löschen aller doppelten");
    befehl(doppelt, "Linien2", "&Linien...", [] { DoppelteloeschenClick(0); });
    befehl(doppelt, "KreiseEllipsen1", "&Kreise && Ellipsen...", [] { DoppelteloeschenClick(1); });
    befehl(doppelt, "Polygone2", "&Polygone...", [] { DoppelteloeschenClick(2); });
    befehl(doppelt, "Objekte1", "&Objekte", [] { DoppelteloeschenClick(3); })->setVisible(false);
    m->addSeparator();
    QAction *rahmen = befehl(m, "AufgezogenenRahmenanzeigen1", "Aufgezogenen Rahmen an&zeigen",
                             [] { AufgezogenenRahmenanzeigen1Click(); });
    rahmen->setCheckable(true);
    rahmen->setVisible(false);
    QAction *teil = befehl(m, "Verschiebenteilmarkierter1", "&Verschieben teilmarkierter Objekte",
                           [] { Verschiebenteilmarkierter1Click(); }, QKeySequence(Qt::CTRL | Qt::Key_F4));
    teil->setCheckable(true);
    QMenu *heraus = untermenue(m, "Rahmenheraustrennen1", "&Rahmen heraustrennen");
    heraus->menuAction()->setVisible(false);
    heraus->menuAction()->setEnabled(false);
    QAction *aus = befehl(heraus, "RahmenAusschneiden1", "&Ausschneiden", [] { RahmenAusschneiden1Click(); },
                          QKeySequence(Qt::CTRL | Qt::Key_F5));
    QAction *kop = befehl(heraus, "RahmenKopieren1", "&Kopieren", [] { RahmenKopieren1Click(); },
                          QKeySequence(Qt::CTRL | Qt::Key_F6));
    // A hidden menu's items take no shortcut: the window carries them. They stay enabled and
    // act only while the sub-menu would be (a selection and the frame shown), which a frame
    // dragged in partial moving brings about without passing these commands.
    for (QAction *a : {aus, kop})
        f->addAction(a);
    auto *popup = new QMenu(f);
    popup->setObjectName(QStringLiteral("bereichpopup"));
    befehl(popup, "Ausschneiden3", "&Ausschneiden", [] { rahmenbefehl(true, false); });
    befehl(popup, "Kopieren3", "&Kopieren", [] { rahmenbefehl(false, false); });

    if (QMenu *kontext = zd::kind<QMenu>(f, QStringLiteral("Kontextmenu")))
        befehl(kontext, "Duplizieren2", "Duplizieren", [] {
            duplizierenaktiv = 0;
            Duplizieren1Click();
        });
    QObject::connect(f, &QObject::destroyed, [f] {
        if (fenster == f)
            fenster = nullptr;
    });
}
