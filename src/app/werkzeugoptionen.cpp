#include "app/werkzeugoptionen.h"

#include "app/fenster.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/palettenwerte.h"
#include "core/werkzeugcodes.h"
#include "files/einstellungsgruppen.h"
#include "interaction/oberflaechendienste.h"
#include "render/fspin.h"
#include "render/renderzustand.h"

#include <QAbstractSlider>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>

namespace {

QWidget *kind(TFenster *f, const char *name)
{
    return zd::kind<QWidget>(f, QString::fromLatin1(name));
}

// A control placed on a tool bar shows and hides through its action, else the bar keeps its room.
void zeigen(QWidget *w, bool an)
{
    if (!w)
        return;
    if (auto *t = qobject_cast<QToolBar *>(w->parentWidget()))
        for (QAction *a : t->actions())
            if (t->widgetForAction(a) == w) {
                a->setVisible(an);
                return;
            }
    w->setVisible(an);
}

void zeigen(TFenster *f, std::initializer_list<const char *> namen, bool an)
{
    for (const char *n : namen)
        zeigen(kind(f, n), an);
}

bool einer(std::uint16_t code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), int(code)) != codes.end();
}

void linienendensetzen(TFenster *f, std::uint16_t code)
{
    const bool mitenden = einer(code, {wzLinie, wzLinieachsen, wzLiniemittelpunkt, wzPolygonzug, wzLinienkreuz,
                                       wzLinienkreuzdiagonale}) &&
                          !mehrfachpolygon;
    zeigen(f, {"ComboBox27", "ComboBox28", "TrackBar5"}, mitenden);
    if (!mitenden) {
        linienanfang = 0;
        linienende = 0;
        return;
    }
    auto *anfang = qobject_cast<QComboBox *>(kind(f, "ComboBox27"));
    auto *ende = qobject_cast<QComboBox *>(kind(f, "ComboBox28"));
    auto *groesse = qobject_cast<QAbstractSlider *>(kind(f, "TrackBar5"));
    const int versatz = groesse ? linienendenversatz(groesse->value()) : 0;
    linienanfang = std::uint8_t(std::max(0, anfang ? anfang->currentIndex() : 0) + versatz);
    linienende = std::uint8_t(std::max(0, ende ? ende->currentIndex() : 0) + versatz);
}

// Shown with its tool's options: a control on a tool bar by its action.
bool zeigt(QWidget *w)
{
    if (!w)
        return false;
    if (auto *t = qobject_cast<QToolBar *>(w->parentWidget()))
        for (QAction *a : t->actions())
            if (t->widgetForAction(a) == w)
                return a->isVisible() && !t->isHidden();
    return !w->isHidden();
}

} // namespace

Laengenfeldinit &laengenfeldinit()
{
    static Laengenfeldinit i;
    return i;
}

void laengenfeldersichtbarinit(TFenster *f, bool alle)
{
    if (!f)
        return;
    const Laengenfeldinit &init = laengenfeldinit();
    if (zeigt(kind(f, "Abstandpanel")))
        init.abstandpanel();
    if (zeigt(kind(f, "Abstandpanel2")))
        init.abstandpanel2();
    if (!alle)
        return;
    if (zeigt(kind(f, "fasenpanel")))
        init.fasenpanel();
    if (zeigt(kind(f, "Abrundenpanel")))
        init.abrundenpanel();
}

void werkzeugoptionensetzen(TFenster *f, std::uint16_t code)
{
    zeigen(f, {"CheckBox17", "CheckBox26", "FSpinEdit21", "Label72"}, code == wzFlaechenbemassung);
    zeigen(kind(f, "ComboBox6"), code != wzMarkerpunkt);
    linienendensetzen(f, code);

    const bool hoehe = code == wzHoehefertig || code == wzHoeherohbau;
    zeigen(f, {"CheckBox20", "CheckBox21", "CheckBox22", "FSpinEdit20", "Label68"}, hoehe);
    if (auto *l = qobject_cast<QLabel *>(kind(f, "Label68")); l && hoehe)
        l->setText(einheitenname);

    zeigen(kind(f, "winkelpanel"), code == wzHilfsliniewinklig);
    zeigen(kind(f, "Winkelpanel2"), code == wzWinkel);
    if (code == wzWinkel)
        if (auto *s = qobject_cast<TFSpinEdit *>(kind(f, "FSpinEdit6")))
            winkelvorgabe = s->GetValue();
    zeigen(f, {"Teilerpanel", "Anzahlpanel"}, code == wzHilfsliniemittig);
    zeigen(f, {"Teilerpanel2", "Anzahlpanel2"}, code == wzMittigelinie);
    const Laengenfeldinit &init = laengenfeldinit();
    if (code == wzHilfslinieparallelabstand || code == wzHilfsliniekonzentrischabstand)
        init.abstandpanel();
    zeigen(kind(f, "Abstandpanel"), code == wzHilfslinieparallelabstand || code == wzHilfsliniekonzentrischabstand);
    if (code == wzParalleleabstand || code == wzKonzentrischabstand)
        init.abstandpanel2();
    zeigen(kind(f, "Abstandpanel2"), code == wzParalleleabstand || code == wzKonzentrischabstand);

    zeigen(kind(f, "CheckBox15"), false);
    if (code == wzBefasen)
        init.fasenpanel();
    zeigen(kind(f, "fasenpanel"), code == wzBefasen);
    if (code == wzAbrunden)
        init.abrundenpanel();
    zeigen(kind(f, "Abrundenpanel"), code == wzAbrunden);
    zeigen(kind(f, "CheckBox30"), code == wzAbrunden);
    zeigen(kind(f, "CheckBox15"), code == wzAbrunden || code == wzBefasen);
    zeigen(kind(f, "teilerpanel3"), code == wzTeilen);

    const bool teilstueck = code == wzTeilstueck || code == wzKreisausschnitt;
    zeigen(f, {"RadioButton7", "RadioButton8"}, teilstueck);
    const bool stift = code == wzAbrunden || code == wzBefasen || teilstueck;
    zeigen(kind(f, "ComboBox10"), stift);

    zeigen(kind(f, "CheckBox16"), false);
    zeigen(kind(f, "ComboBox11"), stift);
    zeigen(kind(f, "Panel22"), code == wzPfeil);
    if (code != wzMarkerpunkt)
        zeigen(kind(f, "TrackBar7"), false);
    zeigen(f, {"CheckBox32", "CheckBox33"}, false);
}

void werkzeugklasseanzeigen(TFenster *f, std::uint16_t code)
{
    struct Klasse {
        const std::int32_t *speicher;
        std::uint8_t *sichtbar;
        const char *knopf;
        bool gilt;
    };
    const bool flaechen = randmodus == 1 || randmodus == 4;
    const bool schraffuren = randmodus == 2 || randmodus == 3;
    const Klasse klassen[] = {
        {&werkzeugvorspeicher7, &hilfsliniensichtbar, "ToolButton12", true},
        {&werkzeugvorspeicher, &farbverlaeufesichtbar, "ToolButton152", true},
        {&werkzeugvorspeicher3, &beschriftungensichtbar, "ToolButton16", true},
        {&vorigeswerkzeug, &bemassungensichtbar, "ToolButton17", true},
        {&werkzeugvorspeicher2, &bitmapssichtbar, "ToolButton18", true},
        {&werkzeugvorspeicher6, &flaechensichtbar, "ToolButton14", flaechen},
        {&werkzeugvorspeicher6, &schraffurensichtbar, "ToolButton15", schraffuren},
    };
    for (const Klasse &k : klassen) {
        if (!k.gilt || code != *k.speicher || *k.sichtbar)
            continue;
        // The visibility button's own handler keeps menu check, button and picture in step.
        if (auto *b = qobject_cast<QToolButton *>(kind(f, k.knopf)))
            b->click();
    }
}
