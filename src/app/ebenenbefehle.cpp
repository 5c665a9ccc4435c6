#include "app/ebenenbefehle.h"

#include "app/fenster.h"
#include "app/hauptbefehle.h"
#include "app/TEbenenmanager.h"
#include "app/auswahlleisten.h"
#include "app/ebenendialoge.h"
#include "app/werkzeugoptionen.h"
#include "app/namensliste.h"
#include "architecture/wandverschneidung.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlhaken.h"
#include "edit/bereich.h"
#include "edit/nachbarzustand.h"
#include "edit/waehlbarkeit.h"
#include "files/dateibefehle.h"
#include "layers/ebenen.h"
#include "layers/ebenenoperationen.h"
#include "platform/dialoge.h"
#include "render/ansicht.h"
#include "render/ansichtzustand.h"
#include "render/overlays.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace {

template <typename T>
T *kind(TFenster *f, const char *name)
{
    return zd::kind<T>(f, QString::fromLatin1(name));
}

// A command in help mode shows its topic instead of acting.
std::function<void()> mithilfe(TFenster *f, int thema, std::function<void()> tun)
{
    return [f, thema, tun = std::move(tun)] {
        if (thema != 0 && f->hilfeimmenue(thema))
            return;
        tun();
    };
}

struct Eintrag {
    const char *name;
    const char *titel;
    int thema;
    std::function<void()> tun;
};

QAction *eintrag(TFenster *f, QMenu *m, const Eintrag &e, QAction *vor = nullptr)
{
    auto *a = new QAction(QString::fromUtf8(e.titel), m);
    a->setObjectName(QString::fromLatin1(e.name));
    if (vor)
        m->insertAction(vor, a);
    else
        m->addAction(a);
    QObject::connect(a, &QAction::triggered, f, mithilfe(f, e.thema, e.tun));
    return a;
}

// Selects every live object of the active layer (sub-layer) and frames the selection.
void aktivemarkieren(TFenster *f, bool nurfolie)
{
    auswahlaufheben();
    if (nurfolie)
        unterebenemarkieren(aktivefolie);
    else
        ebenemarkieren(aktivesplanteil, false);
    bereichberechnen();
    f->Figurzeichnen();
    if (auswahlvorhanden)
        auswahlhaken.rahmenzeichnen();
}

void menues(TFenster *f)
{
    QMenu *ebenen = f->hauptmenue(QStringLiteral("Ebenen1"));
    QMenu *folien = f->hauptmenue(QStringLiteral("Unterebenen1"));
    if (!ebenen || !folien)
        return;
    // The protection switches are built with the selection bars; the commands go before them.
    QAction *schutz = ebenen->actions().value(0);
    const Eintrag e[] = {
        {"NeuerPlanteil1", "&Neue Ebene...", 521, [] { NeuerPlanteil1Click(); }},
        {"AktuellenPlanteilbearbeiten1", "Aktuelle Ebene &bearbeiten...", 519,
         [] { hauptbefehlsdienste().ebenebearbeiten(); }},
        {"AktuellenPlanteillschen1", "Aktuelle Ebene &löschen", 10302, [] { AktuellenPlanteillschen1Click(true); }},
        {"AktuellenPlanteilverschieben1", "Aktuelle Ebene &verschieben", 10303, [] { AktuellenPlanteilverschieben1Click(); }},
        {"SichtbarePlanteile1", "&Sichtbare Ebenen...", 520, [] { hauptbefehlsdienste().sichtbareebenen(); }},
        {"Sichtbarkeitwechseln2", "Sichtbarkeit wechseln", 1, [] { Sichtbarkeitwechseln2Click(); }},
        {"NchsterPlanteil1", "Nächster Ebene", 1, [] { NchsterPlanteil1Click(); }},
        {"VorherigerPlanteil1", "Vorherige Ebene", 1, [] { VorherigerPlanteil1Click(); }},
    };
    for (const Eintrag &x : e)
        eintrag(f, ebenen, x, schutz);
    ebenen->insertSeparator(schutz);

    QAction *folienschutz = folien->actions().value(0);
    const Eintrag u[] = {
        {"NeueFolie1", "&Neue Unterebene...", 510, [] { NeueFolie1Click(); }},
        {"AktuelleFoliebearbeiten1", "Aktuelle Unterebene &bearbeiten...", 508,
         [] { hauptbefehlsdienste().unterebenebearbeiten(); }},
        {"AktuelleFolielschen1", "Aktuelle Unterebene &löschen", 10402, [] { AktuelleFolielschen1Click(true); }},
        {"N52", "Aktuelle Unterebene &verschieben", 10403, [] { N52Click(); }},
        {"SichtbareFolien1", "&Sichtbare Unterebenen...", 509, [] { hauptbefehlsdienste().sichtbareunterebenen(); }},
        {"Sichtbarkeitwechseln1", "Sichtbarkeit wechseln ", 1, [] { Sichtbarkeitwechseln1Click(); }},
    };
    for (const Eintrag &x : u)
        eintrag(f, folien, x, folienschutz);
    folien->insertSeparator(folienschutz);

    // The view menu: "Aktuelle Ebene zeigen" after the zoom steps, the show-all override after
    // the visible elements.
    if (QMenu *ansicht = f->hauptmenue(QStringLiteral("Ansicht1"))) {
        QAction *blatt = f->aktion(QStringLiteral("GesamtesBlatt1"));
        QAction *zeigen = eintrag(f, ansicht, {"AllesZeigen1", "Aktuelle &Ebene zeigen", 10705, [] { AllesZeigen1Click(); }}, blatt);
        zeigen->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
        QAction *nachelementen = nullptr;
        const QList<QAction *> alle = ansicht->actions();
        for (int i = 0; i + 1 < alle.size(); ++i)
            if (alle[i]->menu() && alle[i]->menu()->title() == QStringLiteral("Sichtbare &Elemente"))
                nachelementen = alle[i + 1];
        QAction *ueberschreiben = eintrag(f, ansicht, {"Allesichtbar", "Alle Ebenen und Unterebenen sichtbar", 10716, [f] {
                                                         AllesichtbarClick();
                                                         if (QAction *a = f->aktion(QStringLiteral("Allesichtbar")))
                                                             a->setChecked(allesichtbar != 0);
                                                         for (const char *n : {"SichtbarePlanteile1", "SichtbareFolien1"})
                                                             if (QAction *a = f->aktion(QString::fromLatin1(n)))
                                                                 a->setEnabled(sichtbareebenenbefehleaktiv);
                                                     }},
                                        nachelementen);
        ueberschreiben->setCheckable(true);
    }
}

struct Knopf {
    const char *name;
    const char *hinweis;
    int thema;
    std::function<void()> tun;
    int gruppe; // 0 none, 1 layer display, 2 sub-layer display
};

void knoepfe(TFenster *f)
{
    QToolBar *leiste = kind<QToolBar>(f, "Panel3");
    if (!leiste)
        return;
    QWidget *folienbox = kind<QWidget>(f, "ComboBox8");
    QAction *vorfolien = nullptr;
    for (QAction *a : leiste->actions())
        if (leiste->widgetForAction(a) == folienbox)
            vorfolien = a;
    const Knopf ebenen[] = {
        {"SpeedButton74", "Nur aktive Ebene sichtbar", 520, [] { planteilanzeigesetzen(0); }, 1},
        {"SpeedButton75", "Alle Ebenen sichtbar", 520, [] { planteilanzeigesetzen(1); }, 1},
        {"SpeedButton76", "Ausgewählte Ebenen sichtbar", 520, [] { planteilanzeigesetzen(2); }, 1},
        {"SpeedButton46", "Aktuelle Ebene markieren", 0, [f] { aktivemarkieren(f, false); }, 0},
        {"SpeedButton47", "Aktuelle Ebene verschieben", 10303, [] { AktuellenPlanteilverschieben1Click(); }, 0},
        {"SpeedButton48", "Aktuelle Ebene löschen", 10302, [] { AktuellenPlanteillschen1Click(true); }, 0},
    };
    const Knopf folien[] = {
        {"SpeedButton77", "Aktuelle Unterebene sichtbar", 509, [] { folienanzeigesetzen(0); }, 2},
        {"SpeedButton78", "Alle Unterebenen sichtbar", 509, [] { folienanzeigesetzen(1); }, 2},
        {"SpeedButton79", "Ausgewählte Unterebenen sichtbar", 509, [] { folienanzeigesetzen(2); }, 2},
        {"SpeedButton49", "Aktuelle Unterebene markieren", 0, [f] { aktivemarkieren(f, true); }, 0},
        {"SpeedButton50", "Aktuelle Unterebene verschieben", 10403, [] { N52Click(); }, 0},
        {"SpeedButton51", "Aktuelle Unterebene löschen", 10402, [] { AktuelleFolielschen1Click(true); }, 0},
    };
    auto bauen = [&](const Knopf &k, QAction *vor) {
        auto *b = new QToolButton(leiste);
        b->setObjectName(QString::fromLatin1(k.name));
        b->setToolTip(QString::fromUtf8(k.hinweis));
        b->setText(QString::fromUtf8(k.hinweis).left(1));
        b->setAutoRaise(true);
        b->setCheckable(k.gruppe != 0);
        if (vor)
            leiste->insertWidget(vor, b);
        else
            leiste->addWidget(b);
        auto tun = mithilfe(f, k.thema, k.tun);
        QObject::connect(b, &QToolButton::clicked, f, [tun] { tun(); });
    };
    for (const Knopf &k : ebenen)
        bauen(k, vorfolien);
    for (const Knopf &k : folien)
        bauen(k, nullptr);
}

// The display buttons follow the modes: one of each group is down.
void anzeigeknoepfe(TFenster *f)
{
    const int folie = aktivesplanteil >= 1 && aktivesplanteil <= kMaxPlanteile ? folienanzeige[aktivesplanteil] : 0;
    const char *const ebenen[3] = {"SpeedButton74", "SpeedButton75", "SpeedButton76"};
    const char *const folien[3] = {"SpeedButton77", "SpeedButton78", "SpeedButton79"};
    for (int i = 0; i < 3; ++i) {
        if (auto *b = kind<QToolButton>(f, ebenen[i]))
            b->setChecked(planteilanzeige == i);
        if (auto *b = kind<QToolButton>(f, folien[i]))
            b->setChecked(folie == i);
    }
}

// The protection-dependent commands; the delete commands only while there is something else
// to keep.
void befehlezustand(TFenster *f, const Ebenenbefehle &z)
{
    const zd::Namensliste namen(f);
    auto freigeben = [f](const char *n, bool frei) {
        if (QAction *a = f->aktion(QString::fromLatin1(n)))
            a->setEnabled(frei);
        if (auto *b = kind<QToolButton>(f, n))
            b->setEnabled(frei);
    };
    for (const char *n : {"AktuellenPlanteilverschieben1", "SpeedButton46", "SpeedButton47"})
        freigeben(n, z.planteilbefehle);
    for (const char *n : {"N52", "SpeedButton49", "SpeedButton50"})
        freigeben(n, z.folienbefehle);
    for (const char *n : {"AktuelleFolielschen1", "SpeedButton51"})
        freigeben(n, z.folienbefehle && folieloeschbar());
    for (const char *n : {"AktuellenPlanteillschen1", "SpeedButton48"})
        freigeben(n, planteilloeschbar());
}

// The sub-layer controls show only while the active layer has a second sub-layer; the new
// command, the display cycle and the protection switch stay.
void unterebenensteuerung(TFenster *f)
{
    const zd::Namensliste namen(f);
    const bool an = unterebenensteuerungsichtbar;
    if (QToolBar *leiste = kind<QToolBar>(f, "Panel3"))
        for (QAction *a : leiste->actions()) {
            const QString n = leiste->widgetForAction(a) ? leiste->widgetForAction(a)->objectName() : QString();
            if (n == QLatin1String("ComboBox8") || n == QLatin1String("SpeedButton49") || n == QLatin1String("SpeedButton50")
                || n == QLatin1String("SpeedButton51") || n == QLatin1String("SpeedButton77")
                || n == QLatin1String("SpeedButton78") || n == QLatin1String("SpeedButton79"))
                a->setVisible(an);
        }
    for (const char *n : {"SichtbareFolien1", "AktuelleFolielschen1", "N52", "AktuelleFoliebearbeiten1"})
        if (QAction *a = f->aktion(QString::fromLatin1(n)))
            a->setVisible(an);
    if (QMenu *m = f->hauptmenue(QStringLiteral("Unterebenen1")))
        for (QAction *a : m->actions())
            if (a->isSeparator())
                a->setVisible(an);
}

} // namespace

void ebenenbefehleerstellen(TFenster *f)
{
    menues(f);
    knoepfe(f);
    anzeigeknoepfe(f);
    unterebenensteuerung(f);
    fixstatus();
}

void ebenenbefehlsanzeigeanbinden(TFenster *f)
{
    Ebenenbefehlsanzeige &d = ebenenbefehlsanzeige;
    d.frage = [](const QString &text) {
        return zd::meldung(text, zd::Symbol::Frage, zd::Knoepfe::JaNein) == zd::Knopf::Ja;
    };
    d.aktivierungsdialog = [f] { return planteilaktivierungfragen(f); };
    d.neuerplanteildialog = [](int, const QString &name) { neuerplanteilzeigen(name); };
    d.neuefoliedialog = [](int, const QString &name) { neuefoliezeigen(name); };
    d.fadenkreuzzeichnen = [](int x, int y) { fadenkreuzzeichnen(x, y); };
    d.waendeverschneiden = [] { waendeverschneiden(); };
    // The tools' remembered distances keep their real size under the new scale.
    d.massstabgewechselt = [f](double s0, double s1) {
        massstabsfaktor *= s0 / s1;
        eingabewert *= s0 / s1;
        laengenfeldersichtbarinit(f, true);
    };
    d.anzeigeknoepfe = [f] { anzeigeknoepfe(f); };
    d.teilverschiebenaus = [] {
        planteilverschieben = 0;
        rahmenanzeige = 0;
    };
    d.blatteinpassen = [] { blatteinpassen(); };
    d.planteileinpassen = [f] { f->alleseinpassen(true); };
}

void ebenenanzeigeanbinden(TFenster *f)
{
    Ebenenanzeige &e = ebenenanzeige;
    e.planteilauswahlgeaendert = [f] { ebenenboxenfuellen(f); };
    e.folienauswahlgeaendert = [f] {
        ebenenboxenfuellen(f);
        unterebenensteuerung(f);
    };
    e.befehlezustand = [f](const Ebenenbefehle &z) { befehlezustand(f, z); };
    e.ebenenmanagerlesen = [] { ebenenmanagerlesen(); };
    e.oeffnendateiname = [] { return oeffnendateiname; };
}
