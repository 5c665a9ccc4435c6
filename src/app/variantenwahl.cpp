#include "app/variantenwahl.h"

#include "app/fenster.h"
#include "app/palettenwahl.h"
#include "core/eingabezustand.h"
#include "core/globals.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "render/renderzustand.h"
#include "interaction/varianten.h"
#include "tools/linienwerkzeuge.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Gruppe {
    const char *name;
    const char *titel;
    std::vector<const char *> eintraege;
    const char *knopf;          // family button, or null
    std::vector<int> bilder;    // picture of the family button per item
    std::vector<int> codes;     // codes under which the group's click leaves the button pressed
};

const std::vector<Gruppe> &gruppen()
{
    static const std::vector<Gruppe> g = {
        {"RadioGroup12", "Definition über", {"Endpunkte", "Achsen", "Mittelpunkt"}, "ToolButton119", {0, 21, 28}, {1, 7, 42}},
        {"RadioGroup3", "Definition über", {"Außenkreis", "Innenkreis", "Höhe"}, "ToolButton48", {13, 22, 23}, {36}},
        {"RadioGroup5", "Definition über", {"Mittelpunkt", "Durchmesser", "3 Punkte", "Radius"}, "ToolButton28", {3, 4, 5, 40}, {2, 26, 15, 55}},
        {"RadioGroup6", "Definition", {"Gegenuhrzei.", "Uhrzeigersinn", "3 Punkte"}, "ToolButton33", {8, 9, 10}, {5, 11, 14}},
        {"RadioGroup7", "Definition im", {"Gegenuhrzeigersinn", "Uhrzeigersinn"}, "ToolButton81", {11, 12}, {6, 12}},
        {"RadioGroup8", "Definition über", {"Mittelpunkt", "Rechteck"}, "ToolButton52", {6, 7}, {4, 28}},
        {"RadioGroup9", "Definition über", {"Kontrollpunkte", "durchlaufene Punkte"}, "ToolButton85", {14, 19}, {25}},
        {"RadioGroup10", "Mehrfachpolygonzug", {"offen", "geschlossen"}, "ToolButton49", {17, 18}, {8}},
        {"RadioGroup11", "Definition über", {"Eckpunkte", "Mittelpunkt"}, "ToolButton125", {2, 29}, {3, 47}},
        {"RadioGroup19", "Definition über", {"Mittelpunkt", "Diagonale"}, "ToolButton204", {24, 30}, {43, 53}},
        {"RadioGroup4", "Definition über", {"Außenkreis", "Innenkreis", "Höhe"}, "ToolButton112", {2, 15, 16}, {37}},
        {"RadioGroup13", "Definition über", {"Eckpunkte", "Mittelpunkt"}, "ToolButton63", {1, 20}, {16, 51}},
        {"RadioGroup14", "Definition über", {"Mittelpunkt", "Durchmesser", "3 Punkte", "Radius"}, "ToolButton64", {3, 21, 4, 25}, {17, 52, 30, 56}},
        {"RadioGroup15", "Definition", {"Gegenuhrzei.", "Uhrzeigersinn", "3 Punkte"}, "ToolButton65", {5, 22, 6}, {19, 20, 31}},
        {"RadioGroup16", "Definition über", {"Mittelpunkt", "Rechteck"}, "ToolButton68", {8, 23}, {18, 32}},
        {"RadioGroup17", "Definition im", {"Gegenuhrzeigersinn", "Uhrzeigersinn"}, "ToolButton79", {9, 24}, {21, 22}},
        {"RadioGroup18", "Definition über", {"Kontrollpunkte", "durchlaufene Punkte"}, "ToolButton127", {13, 14}, {35}},
        {"RadioGroup20", "Definition über", {"Mittelpunkt", "Durchmesser", "3 Punkte"}, "ToolButton180", {}, {}},
        {"RadioGroup21", "Definition über", {"Mittelpunkt", "Diagonale"}, "ToolButton66", {}, {815, 816}},
    };
    return g;
}

const Gruppe *gruppe(const QString &name)
{
    for (const Gruppe &g : gruppen())
        if (name == QString::fromLatin1(g.name))
            return &g;
    return nullptr;
}

const char *leistevon(const QString &palette)
{
    if (palette == QStringLiteral("Flaechen1panel"))
        return "ToolBar7_flaechen";
    if (palette == QStringLiteral("Hilfslinienpanel"))
        return "ToolBar6_Hilfslinien";
    return "ToolBar3_Linien";
}

template <typename T> T *kind(TFenster *f, const QString &name)
{
    return zd::kind<T>(f, name);
}
template <typename T> T *kind(TFenster *f, const char *name)
{
    return kind<T>(f, QString::fromLatin1(name));
}

// A control on a tool bar shows and hides through its action.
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
void zeigen(TFenster *f, const char *name, bool an)
{
    zeigen(kind<QWidget>(f, name), an);
}
void freigeben(TFenster *f, const char *name, bool an)
{
    if (QWidget *w = kind<QWidget>(f, name))
        w->setEnabled(an);
}


// Whether the area n-gon group showed after the last button, for the tools that keep it.
bool vieleckgruppevorher = false;

// Radio buttons, pictures and visibility follow the groups' state.
void anzeigen(TFenster *f)
{
    for (const Variantengruppe &v : variantengruppen()) {
        auto *box = kind<QGroupBox>(f, v.name);
        if (!box)
            continue;
        const QList<QRadioButton *> eintraege = box->findChildren<QRadioButton *>();
        for (int i = 0; i < eintraege.size(); ++i) {
            const QSignalBlocker sperre(eintraege[i]);
            eintraege[i]->setChecked(i == v.index);
        }
        zeigen(box, v.sichtbar);
        if (const Gruppe *g = gruppe(v.name); g && g->knopf && !g->bilder.empty())
            if (auto *b = kind<QToolButton>(f, g->knopf))
                b->setProperty("bild", g->bilder[std::size_t(std::clamp(v.index, 0, int(g->bilder.size()) - 1))]);
    }
    if (const Variantengruppe *v = variantengruppe(QStringLiteral("RadioGroup4")))
        vieleckgruppevorher = v->sichtbar;
    if (auto *b = kind<QToolButton>(f, "ToolButton37"))
        b->setProperty("bild", markersymbol);
    if (auto *b = kind<QToolButton>(f, "ToolButton67"))
        b->setProperty("bild", hilfsmarkersymbol);
}

bool imcode(const Gruppe &g)
{
    if (std::string_view(g.name) == "RadioGroup10")
        return werkzeug == wzPolygonzug && mehrfachpolygon == 1;
    return std::find(g.codes.begin(), g.codes.end(), int(werkzeug)) != g.codes.end();
}

// A click on a group (or a right-button step through it).
void gruppeklick(TFenster *f, const QString &name)
{
    Variantengruppe *v = variantengruppe(name);
    const Gruppe *g = gruppe(name);
    if (!v || !g)
        return;
    auto *knopf = kind<QToolButton>(f, g->knopf);
    if (name == QStringLiteral("RadioGroup20") || name == QStringLiteral("RadioGroup21")) {
        if (v->sichtbar && sichtbarepalette == QStringLiteral("Hilfslinienpanel"))
            v->klick();
        if (name == QStringLiteral("RadioGroup21"))
            knopfgedrueckt(knopf, imcode(*g));
        anzeigen(f);
        return;
    }
    if (name == QStringLiteral("RadioGroup3") && (eingabeschritt2 || eingabeschritt3)) {
        // The pending rubber band goes with a full redraw.
        bereichsrefresh = 0;
        f->Figurzeichnen();
    }
    if (name == QStringLiteral("RadioGroup5") || name == QStringLiteral("RadioGroup14")) {
        const bool linie = name == QStringLiteral("RadioGroup5");
        zeigen(f, linie ? "Radiuspanel" : "fradiuspanel", v->index == 3);
        if (auto *l = kind<QLabel>(f, linie ? "Label83" : "Label85"); l && v->index == 3)
            l->setText(einheitenname);
    }
    const bool ohnewiederholung = name == QStringLiteral("RadioGroup3") || name == QStringLiteral("RadioGroup4");
    if (v->sichtbar && !ohnewiederholung)
        v->klick();
    knopfgedrueckt(knopf, imcode(*g));
    anzeigen(f);
}

// The right button on a family button steps its group; on the marker buttons it steps the kind.
class Rechtsklick : public QObject {
public:
    Rechtsklick(TFenster *f, QString gruppe) : QObject(f), m_f(f), m_gruppe(std::move(gruppe)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonPress)
            return false;
        const bool rechts = static_cast<QMouseEvent *>(e)->button() == Qt::RightButton;
        auto *b = static_cast<QToolButton *>(o);
        if (m_gruppe == QStringLiteral("marker") || m_gruppe == QStringLiteral("hilfsmarker")) {
            const bool m = m_gruppe == QStringLiteral("marker");
            int &symbol = m ? markersymbol : hilfsmarkersymbol;
            if (rechts)
                symbol = m ? (symbol >= 39 ? 31 : symbol + 1) : (symbol >= 21 ? 13 : symbol + 1);
            const int code = m ? 54 : 817;
            if (werkzeug == code)
                knopfgedrueckt(b, true);
            zeigen(m_f, m ? "TrackBar7" : "TrackBar8", werkzeug == code && (m ? symbol >= 32 : symbol > 13));
            anzeigen(m_f);
            return false;
        }
        if (!rechts)
            return false;
        if (Variantengruppe *v = variantengruppe(m_gruppe)) {
            v->index = v->index + 1 >= v->eintraege ? 0 : v->index + 1;
            gruppeklick(m_f, m_gruppe);
        }
        return true;
    }

private:
    TFenster *m_f;
    QString m_gruppe;
};

// The two area-measuring buttons: each keeps its own picture pair; the second picture stands
// for rectangles (`flaechenbemassung` 1). Which of the two is down follows the result panel.
struct Flaechenknopf { const char *name; int bild[2]; };
constexpr Flaechenknopf kFlaechenknoepfe[2] = {{"ToolButton156", {1, 24}}, {"ToolButton190", {23, 25}}};

bool zweitesbild(QToolButton *b, const Flaechenknopf &k)
{
    return b->property("bild").toInt() == k.bild[1];
}

bool gezeigt(TFenster *f, const char *name)
{
    QWidget *w = kind<QWidget>(f, name);
    if (!w)
        return false;
    if (auto *t = qobject_cast<QToolBar *>(w->parentWidget()))
        for (QAction *a : t->actions())
            if (t->widgetForAction(a) == w)
                return a->isVisible();
    return !w->isHidden();
}

void flaechenknoepfedruecken(TFenster *f)
{
    const bool panel = gezeigt(f, "Panel30");
    if (auto *b = kind<QToolButton>(f, "ToolButton156"))
        knopfgedrueckt(b, werkzeug == wzFlaechenbemassung && !panel);
    if (auto *b = kind<QToolButton>(f, "ToolButton190"))
        knopfgedrueckt(b, werkzeug == wzFlaechenbemassung && panel);
}

class Flaechenbild : public QObject {
public:
    Flaechenbild(TFenster *f, const Flaechenknopf &k) : QObject(f), m_f(f), m_k(k) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonPress)
            return false;
        auto *b = static_cast<QToolButton *>(o);
        if (static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
            const bool zweites = !zweitesbild(b, m_k);
            b->setProperty("bild", m_k.bild[zweites ? 1 : 0]);
            flaechenbemassung = zweites ? 1 : 0;
        }
        flaechenknoepfedruecken(m_f);
        return false;
    }

private:
    TFenster *m_f;
    Flaechenknopf m_k;
};

// What a text tool shows of the annotation options and the insertion-point choice.
void nachtextknopf(TFenster *f, const QString &knopf)
{
    const bool fliesstext = knopf == QStringLiteral("ToolButton192") || knopf == QStringLiteral("ToolButton193")
                            || knopf == QStringLiteral("ToolButton123");
    const bool wiederholen = knopf == QStringLiteral("textwiederholen");
    const bool hinweis = knopf == QStringLiteral("ToolButton199") || knopf == QStringLiteral("ToolButton208");
    if (!fliesstext && !wiederholen && !hinweis)
        return;
    zeigen(f, "Panel25", hinweis);
    zeigen(f, "RadioButton9", wiederholen);
    zeigen(f, "RadioButton10", wiederholen);
    // The zoom palette starts again from its window zoom.
    if (auto *b = kind<QToolButton>(f, "ToolButton7"))
        knopfgedrueckt(b, true);
}

// The dimension buttons show only their own extra controls.
void nachmassknopf(TFenster *f, const QString &knopf, bool editiertvorher)
{
    const bool addieren = knopf == QStringLiteral("ToolButton198");
    const bool kette = knopf == QStringLiteral("ToolButton201");
    zeigen(f, "CheckBox27", kette);
    zeigen(f, "CheckBox28", kette);
    zeigen(f, "maslabel", addieren);
    zeigen(f, "Masanzeige", addieren);
    zeigen(f, "Panel30", knopf == QStringLiteral("ToolButton190"));
    for (const Flaechenknopf &k : kFlaechenknoepfe)
        if (knopf == QString::fromLatin1(k.name))
            if (auto *b = kind<QToolButton>(f, k.name))
                flaechenbemassung = zweitesbild(b, k) ? 1 : 0;
    flaechenknoepfedruecken(f);
    // Typed heights are shown only while edited dimensions are.
    if (knopf == QStringLiteral("ToolButton186") && !editiertvorher)
        if (QAction *a = f->aktion(QStringLiteral("EditierteVermaung1")))
            a->trigger();
}

// What a tool button of a palette shows and hides besides its own group, after the start.
void nachknopf(TFenster *f, const QString &palette)
{
    const int c = werkzeug;
    if (palette == QStringLiteral("Linienpanel")) {
        const bool ecken = c == wzVieleck || c == wzStern;
        zeigen(f, "Eckenpanel1", ecken);
        if (auto *l = kind<QLabel>(f, "Eckenpanel1label"))
            l->setText(c == wzStern ? QStringLiteral("Zacken:") : QStringLiteral("Ecken:"));
        zeigen(f, "RadioGroup2", ecken || c == wzParallelogramm || c == wzKonus);
        if (c != wzKreisradius)
            zeigen(f, "Radiuspanel", false);
        zeigen(f, "CheckBox32", c == wzFreihandlinie);
        // The tool start shows the line-style combo for every code but the marker's.
        if (c == wzFreihandlinie)
            zeigen(f, "ComboBox6", false);
        zeigen(f, "TrackBar7", c == wzMarkerpunkt && markersymbol >= 32);
    } else if (palette == QStringLiteral("Verlaufpanel")) {
        zeigen(f, "Eckenpanel3", c == wzVieleckverlauf);
    } else if (palette == QStringLiteral("Flaechen1panel")) {
        zeigen(f, "Eckenpanel2", c == wzFlaechenvieleck || c == wzFlaechenstern);
        if (auto *l = kind<QLabel>(f, "Eckenpanel2label"))
            l->setText(c == wzFlaechenstern ? QStringLiteral("Zacken:") : QStringLiteral("Ecken:"));
        if (c != wzVollkreisradius)
            zeigen(f, "fradiuspanel", false);
        zeigen(f, "CheckBox33", c == wzFreihandflaeche);
        auto *rand = kind<QCheckBox>(f, "Randcheckbox");
        zeigen(f, "ComboBox20", rand && rand->isChecked() && c != wzFreihandflaeche);
        // Ring and three-point segment leave the n-gon group as it was.
        if (c == wzRing || c == wzKreissegment)
            if (Variantengruppe *v = variantengruppe(QStringLiteral("RadioGroup4")))
                v->sichtbar = vieleckgruppevorher;
        if (c == wzFlaechenvieleck || c == wzFlaechenstern)
            setflaechenschalterpos(f);
    } else if (palette == QStringLiteral("Hilfslinienpanel")) {
        const bool rund = c == wzHilfskreis || c == wzHilfskreisdurchmesser || c == wzHilfskreisdreipunkte;
        const bool kreuz = c == wzHilfslinienkreuz || c == wzHilfslinienkreuzdiagonale;
        const bool radios = kreuz || c == wzHilfsliniewinkelhalbierende || !(rund || c == wzHilfsmarker ||
                                                                             c == wzHilfsliniekonzentrisch || c == wzHilfsliniekonzentrischabstand);
        freigeben(f, "RadioButton1", radios);
        freigeben(f, "RadioButton2", radios);
        freigeben(f, "ComboBox2", c != wzHilfsmarker);
        zeigen(f, "TrackBar8", c == wzHilfsmarker && hilfsmarkersymbol > 13);
    }
}

void gruppebauen(TFenster *f, const Variantengruppe &v, const Gruppe &g)
{
    QToolBar *t = kind<QToolBar>(f, leistevon(v.palette));
    if (!t)
        return;
    // Made without an owner: the bar's action takes it out of its owner first, which for one
    // inside the window walks the window's whole focus chain.
    auto *box = new QGroupBox(QString::fromUtf8(g.titel));
    box->setObjectName(v.name);
    auto *reihe = new QHBoxLayout(box);
    reihe->setContentsMargins(2, 0, 2, 0);
    auto *auswahl = new QButtonGroup(box);
    for (std::size_t i = 0; i < g.eintraege.size(); ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(g.eintraege[i]), box);
        r->setObjectName(v.name + QLatin1Char('_') + QString::number(i));
        r->setChecked(int(i) == v.index);
        reihe->addWidget(r);
        auswahl->addButton(r, int(i));
    }
    t->addWidget(box);
    zeigen(box, false);
    const QString name = v.name;
    QObject::connect(auswahl, &QButtonGroup::idClicked, f, [f, name](int i) {
        if (Variantengruppe *w = variantengruppe(name)) {
            w->index = i;
            gruppeklick(f, name);
        }
    });
    if (auto *b = kind<QToolButton>(f, g.knopf))
        b->installEventFilter(new Rechtsklick(f, name));
}

} // namespace

// An exclusive button is released by lifting the exclusivity for a moment.
void knopfgedrueckt(QToolButton *b, bool unten)
{
    if (!b || b->isChecked() == unten)
        return;
    const bool exklusiv = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(unten);
    b->setAutoExclusive(exklusiv);
}

void variantenklickanbinden(TFenster *f)
{
    // The tool takes the new variant's code first, then the controls show it.
    for (Variantengruppe &v : variantengruppen())
        v.klick = [f, name = v.name] {
            f->variantenknopf(name);
            anzeigen(f);
        };
}

void variantenwahlerstellen(TFenster *f)
{
    for (const Variantengruppe &v : variantengruppen())
        if (const Gruppe *g = gruppe(v.name))
            gruppebauen(f, v, *g);

    // "Erzeugen als" of the n-gon, star, parallelogram and cone tools.
    if (QToolBar *t = kind<QToolBar>(f, "ToolBar3_Linien")) {
        auto *box = new QGroupBox(QStringLiteral("Erzeugen als"));
        box->setObjectName(QStringLiteral("RadioGroup2"));
        auto *reihe = new QHBoxLayout(box);
        reihe->setContentsMargins(2, 0, 2, 0);
        auto *auswahl = new QButtonGroup(box);
        const char *eintraege[] = {"Liniengruppe", "Polygonzug", "Linien"};
        for (int i = 0; i < 3; ++i) {
            auto *r = new QRadioButton(QString::fromLatin1(eintraege[i]), box);
            r->setObjectName(QStringLiteral("RadioGroup2_") + QString::number(i));
            r->setChecked(i == erzeugenals);
            reihe->addWidget(r);
            auswahl->addButton(r, i);
        }
        t->addWidget(box);
        zeigen(box, false);
        QObject::connect(auswahl, &QButtonGroup::idClicked, f, [](int i) { erzeugenals = std::uint8_t(i); });
    }

    if (auto *b = kind<QToolButton>(f, "ToolButton37"))
        b->installEventFilter(new Rechtsklick(f, QStringLiteral("marker")));
    if (auto *b = kind<QToolButton>(f, "ToolButton67"))
        b->installEventFilter(new Rechtsklick(f, QStringLiteral("hilfsmarker")));

    // Every tool button of the three palettes: its variant controls, after its own handler.
    for (const char *leiste : {"ToolBar3_Linien", "ToolBar7_flaechen", "ToolBar6_Hilfslinien"}) {
        QToolBar *t = kind<QToolBar>(f, leiste);
        if (!t)
            continue;
        const QString palette = std::string_view(leiste) == "ToolBar3_Linien" ? QStringLiteral("Linienpanel")
                                : std::string_view(leiste) == "ToolBar7_flaechen" ? QStringLiteral("Flaechen1panel")
                                                                                    : QStringLiteral("Hilfslinienpanel");
        for (QToolButton *b : t->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
            if (b->objectName().startsWith(QStringLiteral("ToolButton")))
                QObject::connect(b, &QToolButton::clicked, f, [f, palette] {
                    nachknopf(f, palette);
                    anzeigen(f);
                });
    }
    // Text, dimension and tool palettes: the extra controls of single buttons.
    if (QToolBar *t = kind<QToolBar>(f, "ToolBar4_text"))
        for (QToolButton *b : t->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
            QObject::connect(b, &QToolButton::clicked, f, [f, b] { nachtextknopf(f, b->objectName()); });
    if (QToolBar *t = kind<QToolBar>(f, "ToolBar10_messen")) {
        auto neu = [t](QWidget *w) { t->addWidget(w)->setVisible(false); };
        auto *summe = new QLabel(QString::fromUtf8("Gesamtmaß:"), t);
        summe->setObjectName(QStringLiteral("maslabel"));
        neu(summe);
        auto *anzeige = new QLineEdit(t);
        anzeige->setObjectName(QStringLiteral("Masanzeige"));
        anzeige->setReadOnly(true);
        neu(anzeige);
        auto *achsen = new QCheckBox(QStringLiteral("Achsenparallel"), t);
        achsen->setObjectName(QStringLiteral("CheckBox27"));
        neu(achsen);
        auto *splitt = new QCheckBox(QString::fromUtf8("Splittbemaßung"), t);
        splitt->setObjectName(QStringLiteral("CheckBox28"));
        neu(splitt);
        for (const Flaechenknopf &k : kFlaechenknoepfe)
            if (auto *b = kind<QToolButton>(f, k.name)) {
                b->setProperty("bild", k.bild[0]);
                b->installEventFilter(new Flaechenbild(f, k));
            }
        for (QToolButton *b : t->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
            if (!b->objectName().startsWith(QStringLiteral("ToolButton")))
                continue;
            auto vorher = std::make_shared<bool>(false);
            // The button's own handler runs first; what edited dimensions were before it counts.
            QObject::connect(b, &QToolButton::pressed, f, [vorher] { *vorher = editiertevermassung != 0; });
            QObject::connect(b, &QToolButton::clicked, f, [f, b, vorher] {
                nachmassknopf(f, b->objectName(), *vorher);
                *vorher = editiertevermassung != 0;
            });
        }
    }
    if (QToolBar *t = kind<QToolBar>(f, "ToolBar9_werkzeug"))
        for (QToolButton *b : t->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
            if (b->objectName().startsWith(QStringLiteral("ToolButton")))
                QObject::connect(b, &QToolButton::clicked, f,
                                 [f] { zeigen(f, "CheckBox29", werkzeug == wzLochschneiden); });
    zeigen(f, "CheckBox29", false);

    nachknopf(f, QStringLiteral("Linienpanel"));
    nachknopf(f, QStringLiteral("Flaechen1panel"));
    anzeigen(f);
}
