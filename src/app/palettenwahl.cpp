#include "app/palettenwahl.h"

#include "app/auswahlleisten.h"
#include "app/dauerformen.h"
#include "app/farbpalette.h"
#include "app/fenster.h"
#include "architecture/architekturpanel.h"
#include "architecture/architekturvorgaben.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "files/einstellungsgruppen.h"
#include "interaction/varianten.h"
#include "interaction/werkzeugstart.h"
#include "render/renderzustand.h"
#include "app/schraffuranbindung.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <typename T> T *kind(TFenster *f, const char *name)
{
    return zd::kind<T>(f, QString::fromLatin1(name));
}

// A control on a tool bar shows and hides through its action.
QAction *aktionvon(QWidget *w)
{
    if (auto *t = w ? qobject_cast<QToolBar *>(w->parentWidget()) : nullptr)
        for (QAction *a : t->actions())
            if (t->widgetForAction(a) == w)
                return a;
    return nullptr;
}
void zeigen(QWidget *w, bool an)
{
    if (!w)
        return;
    if (QAction *a = aktionvon(w))
        a->setVisible(an);
    else
        w->setVisible(an);
}
void zeigen(TFenster *f, const char *name, bool an)
{
    zeigen(kind<QWidget>(f, name), an);
}
bool gezeigt(TFenster *f, const char *name)
{
    QWidget *w = kind<QWidget>(f, name);
    if (!w)
        return false;
    if (QAction *a = aktionvon(w))
        return a->isVisible();
    return !w->isHidden();
}

void schalten(TFenster *f, const char *aktion)
{
    if (QAction *a = f->aktion(QString::fromLatin1(aktion)))
        a->trigger();
}

// Step 3 of a switch: the line and area colours into the two colour panels; the guide-line
// palette shows its own line colour.
void farbensetzen(TFenster *f, bool hilfslinien = false)
{
    if (QWidget *p = kind<QWidget>(f, "Primaerfarbe")) {
        QWidget *hl = kind<QWidget>(f, "hlfarbenpanel");
        farbpanelsetzen(p, hilfslinien && hl ? farbpanelfarbe(hl) : primaerfarbe);
    }
    if (QWidget *s = kind<QWidget>(f, "Sekundaerfarbe"))
        farbpanelsetzen(s, sekundaerfarbe);
}

// Hides a side panel that shows, and lays the window out again for it.
void seitenpanelschliessen(TFenster *f, const char *name)
{
    if (gezeigt(f, name)) {
        zeigen(f, name, false);
        f->FormResize();
    }
}

// Step 6 with the differences of the area, gradient, bitmap and architecture palettes.
void seitenpanels(TFenster *f, const QString &panel)
{
    if (panel == QStringLiteral("Flaechen1panel")) {
        if (flaechenfuellart == 2) {
            zeigen(f, "Texturpanel", true);
            f->FormResize();
        } else if (flaechenfuellart == 1 && !gezeigt(f, "Schraffurpanel")) {
            zeigen(f, "Schraffurpanel", true);
            schraffurlistefuellen(f);
            f->FormResize();
        }
        return;
    }
    seitenpanelschliessen(f, "Texturpanel");
    if (panel == QStringLiteral("Verlaufpanel") || panel == QStringLiteral("Bitmappanel"))
        return;
    if (panel == QStringLiteral("Architekturpanel")) {
        if (gezeigt(f, "Schraffurpanel"))
            return;
        auto *schraffiert = kind<QRadioButton>(f, "RadioButton6");
        if ((werkzeugvorspeicher5 == wzWand || werkzeugvorspeicher5 == wzWandzug) && schraffiert &&
            schraffiert->isChecked()) {
            zeigen(f, "Schraffurpanel", true);
            schraffurlistefuellen(f);
        }
        f->FormResize();
        return;
    }
    seitenpanelschliessen(f, "Schraffurpanel");
}

} // namespace

void pfeilpalettevorbereiten(TFenster *f)
{
    for (const char *n : {"Toolbutton9", "Toolbutton36", "Toolbutton72", "Toolbutton77", "Toolbutton146", "Toolbutton144",
                          "SpeedButton61", "toolbutton124", "Toolbutton134", "Toolbutton136", "Toolbutton137"})
        zeigen(f, n, true);
    auto *quelle = kind<QComboBox>(f, "ComboBox9");
    if (!quelle)
        return;
    QStringList stifte;
    for (int i = 0; i < quelle->count(); ++i)
        stifte << quelle->itemText(i);
    for (const char *n : {"ComboBox12", "ComboBox29"})
        if (auto *c = kind<QComboBox>(f, n)) {
            const QSignalBlocker sperre(c);
            const int vorher = c->currentIndex();
            c->clear();
            c->addItems(stifte);
            c->setCurrentIndex(qstrcmp(n, "ComboBox29") == 0 ? int(hinweisstift) : vorher);
        }
}

namespace {

// Fill mode or border changed: the border code, the side panels and the display switches.
void fuellmodus(TFenster *f)
{
    QComboBox *modus = kind<QComboBox>(f, "ComboBox1");
    QCheckBox *rand = kind<QCheckBox>(f, "Randcheckbox");
    if (!modus || !rand)
        return;
    flaechenfuellart = std::max(0, modus->currentIndex());
    randmodus = randmodusvon(flaechenfuellart, rand->isChecked());
    const bool textur = gezeigt(f, "Texturpanel"), schraffur = gezeigt(f, "Schraffurpanel");
    zeigen(f, "Texturpanel", flaechenfuellart == 2);
    zeigen(f, "Schraffurpanel", flaechenfuellart == 1);
    if (flaechenfuellart == 1) {
        if (!schraffurensichtbar)
            schalten(f, "Schraffuren1");
        schraffurlistefuellen(f);
    }
    if (flaechenfuellart == 2 && !texturensichtbar)
        schalten(f, "Texturen5");
    zeigen(f, "transparenzpanel", flaechenfuellart == 3);
    if (textur != gezeigt(f, "Texturpanel") || schraffur != gezeigt(f, "Schraffurpanel"))
        f->FormResize();
    if ((randmodus == 1 || randmodus >= 4) && !flaechensichtbar)
        schalten(f, "Flchen1");
    if ((randmodus == 2 || randmodus == 3) && !schraffurensichtbar)
        schalten(f, "Schraffuren1");
    setflaechenschalterpos(f);
}

// The left edge a control gets on its tool bar when the bar lays out every shown control in a
// row, and its width.
struct Lage { int links = 0, breite = 0; };
Lage lageimbalken(QToolBar *t, QWidget *ziel)
{
    const int abstand = t->layout() ? t->layout()->spacing() : 0;
    int x = t->contentsMargins().left() + (t->layout() ? t->layout()->contentsMargins().left() : 0);
    for (QAction *a : t->actions()) {
        QWidget *w = t->widgetForAction(a);
        if (!a->isVisible() || !w)
            continue;
        const int b = w->sizeHint().width();
        if (w == ziel)
            return {x, b};
        x += b + abstand;
    }
    return {x, 0};
}

class Rechtsknopf : public QObject {
public:
    Rechtsknopf(QObject *eltern, std::function<void()> tun) : QObject(eltern), m_tun(std::move(tun)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton)
            m_tun();
        return false;
    }

private:
    std::function<void()> m_tun;
};

} // namespace

void rechtsklick(QWidget *w, std::function<void()> tun) { w->installEventFilter(new Rechtsknopf(w, std::move(tun))); }

namespace {

QWidget *farbpanel(QWidget *eltern, const char *name, const char *hinweis)
{
    auto *p = new QLabel(eltern);
    p->setObjectName(QString::fromLatin1(name));
    p->setToolTip(QString::fromUtf8(hinweis));
    p->setFixedSize(24, 24);
    p->setFrameShape(QFrame::Box);
    p->setAutoFillBackground(true);
    return p;
}

} // namespace

std::int32_t farbpanelfarbe(const QWidget *panel)
{
    return panel ? panel->property("farbe").toInt() : 0;
}

void farbpanelsetzen(QWidget *panel, std::int32_t farbe)
{
    if (!panel)
        return;
    panel->setProperty("farbe", farbe);
    const auto u = std::uint32_t(farbe);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF)));
    p.setColor(QPalette::Button, p.color(QPalette::Window));
    panel->setPalette(p);
}

void palettenwechsel(TFenster *f, const QString &panel, std::int32_t code, const std::function<void()> &eigenezeigen)
{
    const bool ing = gezeigt(f, "Ing1panel");
    if (panel == QStringLiteral("Ing1panel")) {
        // The engineering palette keeps the macro panel and sets no colours.
        eigenezeigen();
        zeigen(f, "Ing1panel", true);
        f->FormResize();
        seitenpanelschliessen(f, "Texturpanel");
        seitenpanelschliessen(f, "Schraffurpanel");
        ::clr();
        werkzeug = wzKein;
        ::startparameter();
        return;
    }
    const bool pfeil = panel == QStringLiteral("pfeilpanel");
    const bool lupe = panel == QStringLiteral("Lupenpanel");
    const bool text = panel == QStringLiteral("Textpanel");
    const bool hilfslinien = panel == QStringLiteral("Hilfslinienpanel");
    if (panel == QStringLiteral("Messen1panel"))
        kotendarstellung = 0;
    if (panel == QStringLiteral("Architekturpanel"))
        archi_init();
    if (pfeil)
        pfeilpalettevorbereiten(f);
    if (!pfeil && !lupe && !text)
        farbensetzen(f, hilfslinien);
    eigenezeigen();
    zeigen(f, "Makro1panel", false);
    zeigen(f, "Ing1panel", false);
    if (ing)
        f->FormResize();
    seitenpanels(f, panel);
    if (panel == QStringLiteral("Nullpunktpanel"))
        farbensetzen(f);
    // While the selection's edit functions are active, the edit palette keeps the running state.
    const bool behalten = pfeil && bearbeitungsmodus;
    if (!behalten)
        ::clr();
    zeigen(f, "Panel28", panel == QStringLiteral("Linienpanel") || panel == QStringLiteral("Konstruieren1panel"));
    if (panel == QStringLiteral("Linienpanel")) {
        zeigen(f, "Radiuspanel", code == 55);
        if (code == 1 && mehrfachpolygon == 0) {
            if (Variantengruppe *g = variantengruppe(QStringLiteral("RadioGroup12")))
                g->sichtbar = true;
            zeigen(f, "RadioGroup12", true);
        }
    } else if (panel == QStringLiteral("Flaechen1panel")) {
        zeigen(f, "fradiuspanel", code == 56);
    } else if (panel == QStringLiteral("Messen1panel")) {
        refreshpalette();
    }
    werkzeug = static_cast<std::uint16_t>(code);
    if (!behalten)
        ::startparameter();
    if (panel == QStringLiteral("Architekturpanel"))
        architekturwerkzeugwahl(werkzeug);
    if (panel == QStringLiteral("Flaechen1panel"))
        punktanzahl = 0;
    if (pfeil || lupe || hilfslinien)
        farbensetzen(f, hilfslinien);
    if (pfeil) {
        if (auto *b = kind<QToolButton>(f, "Toolbutton9"))
            b->setChecked(true);
        zeigen(f, "CheckBox16", false);
    }
    // The text editor's colour panels take the text colours when that form exists.
    if (text)
        if (QWidget *editor = dauerform(QStringLiteral("TfTextEditor"))) {
            farbpanelsetzen(editor->findChild<QWidget *>(QStringLiteral("Primaerfarbe")), textfarbe);
            farbpanelsetzen(editor->findChild<QWidget *>(QStringLiteral("Sekundaerfarbe")), textzweitfarbe);
        }
}

void setflaechenschalterpos(TFenster *f)
{
    // The area palette shows at most one of the groups at a time; all share one place, after
    // the border controls (the tool bar keeps that order).
    if (auto *l = kind<QLabel>(f, "Label85"))
        l->setText(einheitenname);
    QToolBar *t = kind<QToolBar>(f, "ToolBar7_flaechen");
    QWidget *gruppe = kind<QWidget>(f, "RadioGroup4");
    QWidget *rechts = kind<QWidget>(f, "Panel26");
    if (!t || !gruppe || !rechts || !gezeigt(f, "RadioGroup4"))
        return;
    const Lage g = lageimbalken(t, gruppe);
    const int panellinks = t->contentsRect().right() - rechts->sizeHint().width();
    if (g.links + g.breite + 4 > panellinks) {
        zeigen(gruppe, false);
        if (Variantengruppe *v = variantengruppe(QStringLiteral("RadioGroup4")))
            v->sichtbar = false;
    }
}

void palettenwahlerstellen(TFenster *f)
{
    // Help numbers of the selectors, shown instead of the palette in help mode.
    const struct { const char *name; int hilfe; } hilfen[] = {
        {"Toolbutton158", 1100}, {"Toolbutton23", 1150}, {"Toolbutton165", 1400}, {"Toolbutton166", 1450},
        {"Toolbutton161", 1300}, {"Toolbutton163", 1350}, {"Toolbutton159", 1200}, {"Toolbutton160", 1250},
        {"Toolbutton164", 1500}, {"Toolbutton35", 1550},  {"Toolbutton162", 1600}, {"Toolbutton167", 1650},
        {"Toolbutton76", 1700},
    };
    for (const auto &h : hilfen)
        if (auto *b = kind<QToolButton>(f, h.name))
            b->setProperty("tag", h.hilfe);

    // The right button on the palettes steps variants and opens settings; the window's own menu
    // of tool bars would swallow the next click.
    f->setContextMenuPolicy(Qt::NoContextMenu);
    if (auto *b = kind<QToolButton>(f, "Toolbutton167"))
        b->installEventFilter(new Rechtsknopf(b, [f] { f->Vermaung2Click(); }));
    for (const char *n : {"Toolbutton158", "Toolbutton9"})
        if (auto *b = kind<QToolButton>(f, n))
            b->installEventFilter(new Rechtsknopf(b, [f] { schalten(f, "Auswahl2"); }));

    // The colour column at the right edge: the colour panels at its head, the quick-access block
    // at its foot, the swatches between them (farbpaletteerstellen). At the end of the selector
    // row they ran off a window of ordinary width. Made before the engineering palette, whose
    // position button shares the quick-access button's name, so a search by name finds this one.
    {
        auto *spalte = new QToolBar(QStringLiteral("Farbpalette"), f);
        spalte->setObjectName(QStringLiteral("Farbpalettenleiste"));
        spalte->setMovable(false);
        f->addToolBar(Qt::RightToolBarArea, spalte);
        // The two panels side by side; whatever joins them goes below, so the column stays as
        // narrow as the swatches.
        auto *farben = new QWidget(spalte);
        auto *block = new QVBoxLayout(farben);
        block->setContentsMargins(0, 0, 0, 0);
        block->setSpacing(1);
        auto *paar = new QHBoxLayout;
        paar->setSpacing(1);
        paar->addWidget(farbpanel(farben, "Primaerfarbe", "Linienfarbe"));
        paar->addWidget(farbpanel(farben, "Sekundaerfarbe", "Flächenfarbe"));
        paar->addStretch();
        block->addLayout(paar);
        spalte->addWidget(farben);
        auto *schnell = new QWidget(spalte);
        schnell->setObjectName(QStringLiteral("Panel28"));
        // Button above check box: the column stays as narrow as "2farbig".
        auto *reihe = new QVBoxLayout(schnell);
        reihe->setContentsMargins(0, 0, 0, 0);
        auto *knopf = new QToolButton(schnell);
        knopf->setObjectName(QStringLiteral("SpeedButton92"));
        knopf->setToolTip(QStringLiteral("Schnellzugriff auf Stift- Stil & Farbkombinationen"));
        knopf->setText(QStringLiteral("S"));
        auto *zweifarbig = new QCheckBox(QStringLiteral("2farbig"), schnell);
        zweifarbig->setObjectName(QStringLiteral("CheckBox31"));
        reihe->addWidget(knopf);
        reihe->addWidget(zweifarbig);
        spalte->addWidget(schnell);
        zeigen(schnell, false);
        farbensetzen(f);
    }
    for (const char *n : {"ComboBox12", "ComboBox15", "ComboBox19", "ComboBox29"})
        stiftdialogtaste(kind<QWidget>(f, n));
    auto *ing = new QToolBar(QStringLiteral("Ingenieur-Funktionen"), f);
    ing->setObjectName(QStringLiteral("Ing1panel"));
    f->addToolBar(Qt::TopToolBarArea, ing);
    ing->setVisible(false);

    // Fill mode and border of the area palette.
    QToolBar *t = kind<QToolBar>(f, "ToolBar7_flaechen");
    if (!t)
        return;
    auto *modus = new QComboBox(t);
    modus->setObjectName(QStringLiteral("ComboBox1"));
    modus->setToolTip(QStringLiteral("Füllmodus"));
    modus->addItems({QStringLiteral("einfarbig gefüllt"), QStringLiteral("mit Schraffur"), QStringLiteral("mit Textur"),
                     QStringLiteral("transparent")});
    modus->setCurrentIndex(std::clamp(int(flaechenfuellart), 0, 3));
    auto *rand = new QCheckBox(QStringLiteral("Rand"), t);
    rand->setObjectName(QStringLiteral("Randcheckbox"));
    t->addWidget(modus);
    t->addWidget(rand);
    auto *transparenz = new QWidget(t);
    transparenz->setObjectName(QStringLiteral("transparenzpanel"));
    t->addWidget(transparenz);
    zeigen(transparenz, false);
    // Whatever stands at the right end of the area palette; the n-gon group must not run into it.
    auto *ende = new QWidget(t);
    ende->setObjectName(QStringLiteral("Panel26"));
    ende->setFixedWidth(8);
    t->addWidget(ende);
    if (auto *schraffur = kind<QToolBar>(f, "Schraffurpanel")) {
        schraffur->addWidget(schraffurlisteerzeugen(schraffur));
    }
    zeigen(f, "Schraffurpanel", false);
    zeigen(f, "Texturpanel", false);
    auto randzeigen = [f, rand] {
        zeigen(f, "ComboBox3", rand->isChecked());
        zeigen(f, "ComboBox20", rand->isChecked() && werkzeug != wzFreihandflaeche);
    };
    randzeigen();
    QObject::connect(modus, &QComboBox::currentIndexChanged, f, [f] { fuellmodus(f); });
    QObject::connect(rand, &QCheckBox::clicked, f, [f, randzeigen] {
        fuellmodus(f);
        randzeigen();
        if (gezeigt(f, "RadioGroup4"))
            setflaechenschalterpos(f);
    });
    randmodus = randmodusvon(flaechenfuellart, false);
}
