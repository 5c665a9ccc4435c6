#include "app/palettenoptionen.h"

#include "app/farbpalette.h"
#include "app/texturanbindung.h"
#include "app/werkzeugoptionen.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "core/benutzerdaten.h"
#include "core/eingabezustand.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/palettenwerte.h"
#include "core/werkzeugereignisse.h"
#include "files/einstellungsgruppen.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/varianten.h"
#include "interaction/werkzeugtabelle.h"
#include "layers/ebenen.h"
#include "render/eingabewidgets.h"
#include "render/fspin.h"
#include "render/linienenden.h"
#include "render/renderzustand.h"
#include "render/statusanzeige.h"
#include "tools/linienwerkzeuge.h"
#include "tools/trimmwerkzeuge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QToolBar>

#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

namespace {

template <typename T> T *kind(TFenster *f, const char *name)
{
    return zd::kind<T>(f, QString::fromLatin1(name));
}

double ebenenmassstab()
{
    return planteilmassstab(aktivesplanteil);
}

struct Feld {
    const char *name;
    const char *leiste;
    const char *panel;
    const char *label;
    int slot;            // of eingangswerte, -1 none
    float min, max;      // the field's own range (equal: none)
    float start;
    int dezimalen;
};

// The field that has the focus now, and the handler Esc uses.
QPointer<TFSpinEdit> fokusfeld;

std::optional<double> zahl(const TFSpinEdit *s)
{
    bool ok = false;
    const double v = QString(s->text()).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Focus in and out of an option field: the saved entry value, the Del shortcut, the flag, and
// the field's own exit check.
class Feldfokus : public QObject {
public:
    Feldfokus(TFenster *f, int slot, std::function<void()> verlassen, bool eintritt = true)
        : QObject(f), m_f(f), m_slot(slot), m_eintritt(eintritt), m_verlassen(std::move(verlassen)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // A closing window sends its fields' last focus events from its base destructors:
        // neither the window nor the field is then of its own class any more.
        auto *s = qobject_cast<TFSpinEdit *>(o);
        if (!s || !qobject_cast<TFenster *>(parent()))
            return false;
        if (e->type() == QEvent::FocusIn && m_eintritt) {
            winkelfeldsperre = 0;
            if (m_slot >= 0)
                eingangswerte[m_slot] = s->GetValue();
            m_f->shortcutsaus();
            feldeingabeaktiv = 1;
            fokusfeld = s;
            s->setProperty("slot", m_slot);
        } else if (e->type() == QEvent::FocusOut) {
            if (m_eintritt)
                m_f->shortcutsein();
            if (m_verlassen)
                m_verlassen();
        }
        return false;
    }

private:
    TFenster *m_f;
    int m_slot;
    bool m_eintritt;
    std::function<void()> m_verlassen;
};

TFSpinEdit *feld(TFenster *f, const Feld &d)
{
    QToolBar *t = kind<QToolBar>(f, d.leiste);
    if (!t)
        return nullptr;
    // The panel holds label and field, so that the tool start shows or hides both at once.
    auto *panel = new QWidget(t);
    panel->setObjectName(QString::fromLatin1(d.panel));
    auto *reihe = new QHBoxLayout(panel);
    reihe->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(QString::fromUtf8(d.label), panel);
    label->setObjectName(QString::fromLatin1(d.panel) + QStringLiteral("label"));
    auto *s = new TFSpinEdit(panel);
    s->setObjectName(QString::fromLatin1(d.name));
    s->setMinValue(d.min);
    s->setMaxValue(d.max);
    s->setPrecision(d.dezimalen);
    s->setValue(d.start);
    reihe->addWidget(label);
    reihe->addWidget(s);
    t->addWidget(panel);
    return s;
}

void fokus(TFenster *f, TFSpinEdit *s, int slot, std::function<void()> verlassen)
{
    if (s)
        s->installEventFilter(new Feldfokus(f, slot, std::move(verlassen)));
}

// A change of the corner field erases the rubber band of the pending phase; the next move
// draws it with the new count.
void eckenfeldanbinden(TFenster *f, const char *name, Modul modul)
{
    TFSpinEdit *s = kind<TFSpinEdit>(f, name);
    if (!s)
        return;
    QObject::connect(s, &QLineEdit::textChanged, f, [s, modul] {
        const std::optional<double> v = zahl(s);
        if (!v)
            return;
        if (eingabeschritt2 == 1 || eingabeschritt3 == 1) {
            if (auto &loeschen = werkzeugmodul(modul).gummibandloeschen)
                loeschen();
            altepositionx = -1.0;
            altepositiony = -1.0;
        }
        // Held to 3..99 while typing: the engines divide by it and keep it in a byte.
        eckenanzahl = eckenanzahlbegrenzt(*v);
        ::eckenfeld = eckenanzahl;
    });
    // The text itself is limited when the field is left.
    fokus(f, s, std::strcmp(name, "FSpinEdit16") == 0 ? 15 : 16, [s] { s->setValue(s->GetValue()); });
}

// Where a control goes: a tool bar, or a panel on one (the panel's row).
QWidget *ort(TFenster *f, const char *name)
{
    return kind<QWidget>(f, name);
}
void einsetzen(QWidget *ort, QWidget *w)
{
    if (auto *t = qobject_cast<QToolBar *>(ort))
        t->addWidget(w);
    else if (ort->layout())
        ort->layout()->addWidget(w);
}

QSlider *groessenleiste(TFenster *f, const char *leiste, const char *name, const char *hinweis)
{
    QWidget *t = ort(f, leiste);
    if (!t)
        return nullptr;
    auto *b = new QSlider(Qt::Horizontal, t);
    b->setObjectName(QString::fromLatin1(name));
    b->setRange(-2, 2);
    b->setValue(0);
    const QString text = QString::fromUtf8(hinweis);
    b->setToolTip(text + QStringLiteral(" 100%"));
    einsetzen(t, b);
    QObject::connect(b, &QSlider::valueChanged, f, [f, b, text](int p) {
        b->setToolTip(text + QLatin1Char(' ') + QString::number(groessenprozent(p)) + QLatin1Char('%'));
        f->pause(1);
    });
    return b;
}

QComboBox *combo(TFenster *f, const char *leiste, const char *name, const char *hinweis, int eintraege)
{
    QWidget *t = ort(f, leiste);
    if (!t)
        return nullptr;
    auto *c = new QComboBox(t);
    c->setObjectName(QString::fromLatin1(name));
    c->setToolTip(QString::fromUtf8(hinweis));
    for (int i = 0; i < eintraege; ++i)
        c->addItem(QString::number(i));
    einsetzen(t, c);
    return c;
}

// The annotation options of the text palette sit on one panel that the text tools show or hide,
// beside the two insertion-point choices of the repeated text.
void hinweispanel(TFenster *f)
{
    QToolBar *t = kind<QToolBar>(f, "ToolBar4_text");
    if (!t)
        return;
    auto *panel = new QWidget(t);
    panel->setObjectName(QStringLiteral("Panel25"));
    auto *reihe = new QHBoxLayout(panel);
    reihe->setContentsMargins(0, 0, 0, 0);
    t->addWidget(panel);
    auto *oben = new QRadioButton(QString::fromUtf8("Einfügepunkt oben"), t);
    oben->setObjectName(QStringLiteral("RadioButton9"));
    oben->setChecked(true);
    auto *unten = new QRadioButton(QString::fromUtf8("Einfügepunkt unten"), t);
    unten->setObjectName(QStringLiteral("RadioButton10"));
    for (QRadioButton *r : {oben, unten})
        for (QAction *a : {t->addWidget(r)})
            a->setVisible(false);
}

// The 20 line-end symbols as pictures, at the start or at the end of a short line.
void linienendenbilder(QComboBox *c, bool amende)
{
    if (!c)
        return;
    const QSignalBlocker still(c);
    c->clear();
    c->setIconSize(QSize(48, 16));
    for (int i = 0; i < 20; ++i)
        c->addItem(QIcon(QPixmap::fromImage(linienendenbild(std::uint8_t(i), amende))), QString());
    c->setCurrentIndex(0);
}

// A marker kind's size, its picture in the settings and the picture its button shows.
struct Markerwerte {
    std::int32_t &groesse, &typ;
    int &symbol;
    int erstes, letztes; // the pictures the button steps through
};

// The slider writes its position into the size the marker tool reads; a reading of the settings
// puts their size on the slider and their picture on the button.
void markerbinden(TFenster *f, QSlider *leiste, const char *knopf, Markerwerte w, std::function<void()> &geaendert)
{
    if (!leiste)
        return;
    QObject::connect(leiste, &QSlider::valueChanged, f, [w](int p) { w.groesse = p; });
    geaendert = [f, leiste = QPointer<QSlider>(leiste), knopf, w] {
        if (w.typ >= w.erstes && w.typ <= w.letztes)
            w.symbol = w.typ;
        else
            w.typ = w.symbol;
        if (auto *b = kind<QToolButton>(f, knopf))
            b->setProperty("bild", w.symbol);
        if (leiste) {
            w.groesse = std::clamp(w.groesse, leiste->minimum(), leiste->maximum());
            leiste->setValue(w.groesse);
        }
    };
    geaendert(); // the settings were read before the palettes were built
}

void linienenden(TFenster *f)
{
    QComboBox *anfang = combo(f, "ToolBar3_Linien", "ComboBox27", "Aktueller Linienanfang", 0);
    QComboBox *ende = combo(f, "ToolBar3_Linien", "ComboBox28", "Aktuelles Linienende", 0);
    linienendenbilder(anfang, false);
    linienendenbilder(ende, true);
    QSlider *groesse = groessenleiste(f, "ToolBar3_Linien", "TrackBar5", "Größe der Linienenden");
    if (anfang && ende && groesse) {
        auto neu = [anfang, ende, groesse] {
            const int v = linienendenversatz(groesse->value());
            linienanfang = std::uint8_t(std::max(0, anfang->currentIndex()) + v);
            linienende = std::uint8_t(std::max(0, ende->currentIndex()) + v);
            resetstifte();
        };
        QObject::connect(anfang, &QComboBox::currentIndexChanged, f, neu);
        QObject::connect(ende, &QComboBox::currentIndexChanged, f, neu);
        QObject::connect(groesse, &QSlider::valueChanged, f, neu);
    }

    hinweispanel(f);
    QComboBox *stift = combo(f, "Panel25", "ComboBox29", "Aktueller Zeichenstift", 256);
    QComboBox *stil = combo(f, "Panel25", "ComboBox30", "Aktueller Linienstil", 100);
    QComboBox *pfeil = combo(f, "Panel25", "ComboBox31", "Aktueller Linienanfang", 0);
    linienendenbilder(pfeil, true);
    QSlider *pfeilgroesse = groessenleiste(f, "Panel25", "TrackBar6", "Größe des Endsymbols");
    if (stift && stil && pfeil && pfeilgroesse) {
        for (int i = 0; i < stil->count(); ++i)
            stil->setItemText(i, QString::number(linienstilvonindex(i)));
        QObject::connect(stift, &QComboBox::currentIndexChanged, f, [](int i) {
            if (i >= 0)
                hinweisstift = std::uint8_t(i);
        });
        // The annotation style follows the item alone, as the line-style combos do without list.
        QObject::connect(stil, &QComboBox::currentIndexChanged, f, [](int i) {
            if (i >= 0)
                hinweisstil = std::uint8_t(linienstilvonindex(i));
        });
        auto neu = [pfeil, pfeilgroesse] {
            hinweispfeil = std::uint8_t(std::max(0, pfeil->currentIndex()) + linienendenversatz(pfeilgroesse->value()));
        };
        QObject::connect(pfeil, &QComboBox::currentIndexChanged, f, neu);
        QObject::connect(pfeilgroesse, &QSlider::valueChanged, f, neu);
    }
    Einstellungsdienste &e = einstellungsdienste();
    markerbinden(f, groessenleiste(f, "ToolBar3_Linien", "TrackBar7", "Größe der Marker"), "ToolButton37",
                 {markergroesse, markertyp, markersymbol, 31, 39}, e.markergroessegeaendert);
    markerbinden(f, groessenleiste(f, "ToolBar6_Hilfslinien", "TrackBar8", "Größe der Hilfsmarker"), "ToolButton67",
                 {hilfsmarkergroesse, hilfsmarkertyp, hilfsmarkersymbol, 13, 21}, e.hilfsmarkergroessegeaendert);

    // "glätten" of the freehand line and area tick each other.
    QCheckBox *glatt[2] = {};
    const char *glattnamen[2][2] = {{"ToolBar3_Linien", "CheckBox32"}, {"ToolBar7_flaechen", "CheckBox33"}};
    for (int i = 0; i < 2; ++i)
        if (QToolBar *t = kind<QToolBar>(f, glattnamen[i][0])) {
            glatt[i] = new QCheckBox(QString::fromUtf8("glätten"), t);
            glatt[i]->setObjectName(QString::fromLatin1(glattnamen[i][1]));
            t->addWidget(glatt[i]);
        }
    if (glatt[0] && glatt[1])
        for (int i = 0; i < 2; ++i) {
            QCheckBox *andere = glatt[1 - i];
            QObject::connect(glatt[i], &QCheckBox::toggled, f, [andere](bool an) { andere->setChecked(an); });
        }
}

void felder(TFenster *f)
{
    const Feld felder[] = {
        {"FSpinEdit1", "ToolBar6_Hilfslinien", "winkelpanel", "Winkel zur Referenzlinie:", 0, -360, 360, float(hilfslinienwinkel), 2},
        {"FSpinEdit2", "ToolBar6_Hilfslinien", "Teilerpanel", "Teilungsverhältnis:", 1, 0, 0, float(hilfslinienteilung), 2},
        {"FSpinEdit3", "ToolBar6_Hilfslinien", "Abstandpanel", "Abstand zur Referenzlinie:", 2, 0, 0, 0, 2},
        {"FSpinEdit5", "ToolBar8_konstruieren", "Abstandpanel2", "Abstand zur Referenzlinie:", 4, 0, 0, 0, 2},
        {"FSpinEdit6", "ToolBar8_konstruieren", "Winkelpanel2", "Winkel zur Referenzlinie:", 5, -360, 360, 45, 2},
        {"FSpinEdit7", "ToolBar8_konstruieren", "Teilerpanel2", "Teilungsverhältnis:", 6, 0, 0, 50, 2},
        {"FSpinEdit8", "ToolBar9_werkzeug", "fasenpanel", "", 7, 0.01f, 1000, 1, 2},
        {"FSpinEdit9", "ToolBar9_werkzeug", "Abrundenpanel", "Radius:", 8, 0.01f, 1000, 1, 2},
        {"FSpinEdit10", "ToolBar9_werkzeug", "teilerpanel3", "Teilstücke:", 9, 2, 100, 2, 0},
        {"FSpinEdit16", "ToolBar3_Linien", "Eckenpanel1", "Ecken:", 15, 3, 99, 6, 0},
        {"FSpinEdit17", "ToolBar7_flaechen", "Eckenpanel2", "Ecken:", 16, 3, 99, 6, 0},
        {"FSpinEdit22", "ToolBar3_Linien", "Radiuspanel", "Radius:", -1, 0.0000001f, 1000000000, 1, 2},
        {"FSpinEdit23", "ToolBar7_flaechen", "fradiuspanel", "Radius:", -1, 0.0000001f, 1000000000, 1, 2},
        {"FSpinEdit18", "Texturpanel", "Texturdrehpanel", "Drehen:", -1, -270, 270, float(texturdrehwinkel), 0},
    };
    for (const Feld &d : felder)
        feld(f, d);
    // The unit labels of the radius and length fields.
    const char *const einheiten[6][2] = {{"Radiuspanel", "Label83"}, {"fradiuspanel", "Label85"},
                                         {"Abstandpanel", "Label26"}, {"Abstandpanel2", "Label28"},
                                         {"fasenpanel", "Label36"}, {"Abrundenpanel", "Label38"}};
    for (const auto &n : einheiten)
        if (QWidget *panel = kind<QWidget>(f, n[0])) {
            auto *einheit = new QLabel(einheitenname, panel);
            einheit->setObjectName(QString::fromLatin1(n[1]));
            panel->layout()->addWidget(einheit);
        }

    // The chamfer label switches between length and distance; the engine reads the caption.
    // It is the chamfer panel's caption, so it shows only with the chamfer tool.
    if (QWidget *panel = kind<QWidget>(f, "fasenpanel")) {
        auto *l = new QLabel(QStringLiteral("Fasenlänge: "), panel);
        l->setObjectName(QStringLiteral("Label35"));
        l->setToolTip(QStringLiteral("Umschaltung Länge/Abstand"));
        static_cast<QBoxLayout *>(panel->layout())->insertWidget(0, l);
        struct Klick : QObject {
            using QObject::QObject;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::MouseButtonPress) {
                    auto *l = static_cast<QLabel *>(o);
                    l->setText(l->text() == QStringLiteral("Fasenlänge: ") ? QStringLiteral("Abstand: ")
                                                                             : QStringLiteral("Fasenlänge: "));
                    fasenlaengeangabe = l->text() == QStringLiteral("Fasenlänge: ");
                }
                return false;
            }
        };
        l->installEventFilter(new Klick(l));
    }

    TFSpinEdit *s1 = kind<TFSpinEdit>(f, "FSpinEdit1");
    fokus(f, s1, 0, [s1] {
        spineingabepruefen(s1, -360, 360);
        hilfslinienwinkel = s1->GetValue();
    });
    TFSpinEdit *s2 = kind<TFSpinEdit>(f, "FSpinEdit2");
    if (s2)
        QObject::connect(s2, &QLineEdit::textChanged, f, [s2] {
            if (auto v = zahl(s2))
                hilfslinienteilung = *v;
        });
    fokus(f, s2, 1, [s2] {
        spineingabepruefen(s2, 0, 100000);
        hilfslinienteilung = s2->GetValue();
    });
    // The counts beside the division ratios leave through the guide-line ratio's check.
    const char *const anzahlen[2][3] = {{"ToolBar6_Hilfslinien", "Anzahlpanel", "hlanzahl"},
                                        {"ToolBar8_konstruieren", "Anzahlpanel2", "lanzahl"}};
    TFSpinEdit *verhaeltnis = kind<TFSpinEdit>(f, "FSpinEdit2");
    for (const auto &a : anzahlen) {
        const Feld d{a[2], a[0], a[1], "Anzahl:", -1, 1, 1000, 1, 0};
        fokus(f, feld(f, d), -1, [verhaeltnis] {
            if (!verhaeltnis)
                return;
            spineingabepruefen(verhaeltnis, 0, 100000);
            hilfslinienteilung = verhaeltnis->GetValue();
        });
    }
    TFSpinEdit *s3 = kind<TFSpinEdit>(f, "FSpinEdit3");
    fokus(f, s3, 2, nullptr);
    TFSpinEdit *s5 = kind<TFSpinEdit>(f, "FSpinEdit5");
    if (s5)
        QObject::connect(s5, &QLineEdit::textChanged, f, [s5] {
            if (auto v = zahl(s5)) {
                eingabewert = *v;
                massstabsfaktor = *v / einheitenfaktor / ebenenmassstab();
            }
        });
    fokus(f, s5, 4, nullptr);
    TFSpinEdit *s6 = kind<TFSpinEdit>(f, "FSpinEdit6");
    fokus(f, s6, 5, [s6] {
        spineingabepruefen(s6, -360, 360);
        winkelvorgabe = s6->GetValue();
    });
    TFSpinEdit *s7 = kind<TFSpinEdit>(f, "FSpinEdit7");
    if (s7)
        QObject::connect(s7, &QLineEdit::textChanged, f, [s7] {
            if (auto v = zahl(s7))
                teilungsvorgabe = *v;
        });
    fokus(f, s7, 6, [s7] {
        spineingabepruefen(s7, 0, 100);
        teilungsvorgabe = s7->GetValue();
    });
    TFSpinEdit *s8 = kind<TFSpinEdit>(f, "FSpinEdit8");
    fokus(f, s8, 7, [s8] {
        spineingabepruefen(s8, 0.01, 10000 * einheitenfaktor * massstab);
        fasenlaenge = s8->GetValue() / ebenenmassstab() / einheitenfaktor;
    });
    TFSpinEdit *s9 = kind<TFSpinEdit>(f, "FSpinEdit9");
    fokus(f, s9, 8, [s9] {
        spineingabepruefen(s9, 0.01, 10000 * einheitenfaktor * massstab);
        abrundungsradius = s9->GetValue() / ebenenmassstab() / einheitenfaktor;
    });
    // The arrows: the distances are only brought into number form, chamfer and fillet checked
    // against their bounds when left.
    for (TFSpinEdit *s : {s3, s5})
        if (s)
            s->OnUpDownClick = [s](QObject *) { spineingabepruefen(s, 0, 0); };
    for (TFSpinEdit *s : {s8, s9})
        if (s)
            s->OnUpDownClick = [s](QObject *) { spineingabepruefen(s, 0.01, 10000 * einheitenfaktor * massstab); };
    TFSpinEdit *s10 = kind<TFSpinEdit>(f, "FSpinEdit10");
    fokus(f, s10, 9, [s10] {
        spineingabepruefen(s10, 2, 100);
        s10->setValue(float(std::lround(s10->GetValue())));
    });
    // The typed radius of the circle tools; the line engine reads it in drawing units.
    for (const char *name : {"FSpinEdit22", "FSpinEdit23"}) {
        TFSpinEdit *r = kind<TFSpinEdit>(f, name);
        if (!r)
            continue;
        const bool linie = std::strcmp(name, "FSpinEdit22") == 0;
        if (linie)
            QObject::connect(r, &QLineEdit::textChanged, f, [r] {
                if (auto v = zahl(r))
                    kreisradiusfeld = *v / einheitenfaktor / ebenenmassstab();
            });
        r->installEventFilter(new Feldfokus(f, -1, [r, linie] {
            const double grenze = 1000000 * einheitenfaktor * massstab;
            spineingabepruefen(r, -grenze, grenze);
            if (linie)
                kreisradiusfeld = r->GetValue() / einheitenfaktor / ebenenmassstab();
        }, false));
    }
    eckenfeldanbinden(f, "FSpinEdit16", Modul::linien);
    eckenfeldanbinden(f, "FSpinEdit17", Modul::flaechen);
    if (TFSpinEdit *s18 = kind<TFSpinEdit>(f, "FSpinEdit18")) {
        s18->setIncrement(90);
        QObject::connect(s18, &QLineEdit::textChanged, f, [s18] {
            if (auto v = zahl(s18))
                texturdrehwinkel = texturwinkel(*v);
        });
        s18->installEventFilter(new Feldfokus(f, -1, [s18] { s18->setValue(texturdrehwinkel); }, false));
    }
}

// The texture library and the hatch list stand at the window's right edge, beside the surface.
void seitenpanels(TFenster *f)
{
    for (const char *n : {"Texturpanel", "Schraffurpanel"}) {
        auto *t = new QToolBar(QString::fromLatin1(n), f);
        t->setObjectName(QString::fromLatin1(n));
        t->setOrientation(Qt::Vertical);
        f->addToolBar(Qt::RightToolBarArea, t);
        t->setVisible(false);
    }
}

void texturbibliotheken(TFenster *f)
{
    QToolBar *t = kind<QToolBar>(f, "Texturpanel");
    if (!t)
        return;
    const struct { const char *name, *hinweis, *text; QString *ordner; } knoepfe[] = {
        {"SpeedButton67", "Vierte Texturbibliothek", "4", &texturen4},
        {"SpeedButton68", "Fünfte Texturbibliothek", "5", &texturen5},
    };
    for (const auto &k : knoepfe) {
        auto *b = new QToolButton(t);
        b->setObjectName(QString::fromLatin1(k.name));
        b->setToolTip(QString::fromUtf8(k.hinweis));
        b->setText(QString::fromLatin1(k.text));
        t->addWidget(b);
        QString *ordner = k.ordner;
        // The right button keeps the folder shown now as this library.
        struct Rechts : QObject {
            QString *ordner;
            Rechts(QObject *e, QString *o) : QObject(e), ordner(o) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
                    *ordner = texturenpfad;
                    return true;
                }
                return false;
            }
        };
        b->installEventFilter(new Rechts(b, ordner));
        QObject::connect(b, &QToolButton::clicked, f, [b, ordner] {
            if (ordner->isEmpty())
                return;
            texturenpfad = *ordner;
            b->setToolTip(texturenpfad);
            refreshtexturen();
        });
    }
}

// The result panel of the area measuring tool and its two switches.
void flaechenmessen(TFenster *f)
{
    QToolBar *t = kind<QToolBar>(f, "ToolBar10_messen");
    if (!t)
        return;
    auto *panel = new QWidget(t);
    panel->setObjectName(QStringLiteral("Panel30"));
    auto *reihe = new QHBoxLayout(panel);
    reihe->setContentsMargins(0, 0, 0, 0);
    auto *flaeche = new QLabel(QStringLiteral("Fläche:"), panel);
    flaeche->setObjectName(QStringLiteral("Label76"));
    auto *flaechenwert = new QLineEdit(panel);
    flaechenwert->setObjectName(QStringLiteral("Edit3"));
    flaechenwert->setReadOnly(true);
    auto *umfang = new QLabel(QStringLiteral("Umfang:"), panel);
    umfang->setObjectName(QStringLiteral("Label77"));
    auto *umfangwert = new QLineEdit(panel);
    umfangwert->setObjectName(QStringLiteral("Edit4"));
    umfangwert->setReadOnly(true);
    for (QWidget *w : std::initializer_list<QWidget *>{flaeche, flaechenwert, umfang, umfangwert})
        reihe->addWidget(w);
    // The two switches serve both area tools; the panel only the measuring one.
    auto *mitumfang = new QCheckBox(QStringLiteral("Umfang angeben"), t);
    mitumfang->setObjectName(QStringLiteral("CheckBox17"));
    auto *putz = new QCheckBox(QStringLiteral("Mit Putzabzug "), t);
    putz->setObjectName(QStringLiteral("CheckBox26"));
    t->addWidget(mitumfang)->setVisible(false);
    t->addWidget(putz)->setVisible(false);
    t->addWidget(panel);
    auto umfangzeigen = [mitumfang, umfang, umfangwert] {
        umfang->setVisible(mitumfang->isChecked());
        umfangwert->setVisible(mitumfang->isChecked());
    };
    umfangzeigen();
    QObject::connect(mitumfang, &QCheckBox::toggled, f, umfangzeigen);
    QObject::connect(putz, &QCheckBox::toggled, f, [flaeche](bool an) {
        flaeche->setText(an ? QStringLiteral("WFl.:") : QStringLiteral("Fläche:"));
    });
    QAction *a = nullptr;
    for (QAction *x : t->actions())
        if (t->widgetForAction(x) == panel)
            a = x;
    if (a)
        a->setVisible(false);
}

// The profile file of an item: beside the program, in whatever case the extension is written.
QString profildatei(const QString &name)
{
    const QString genau = datenordner() + name + QStringLiteral(".ZDB");
    if (QFileInfo::exists(genau))
        return genau;
    for (const QFileInfo &i : QDir(datenordner()).entryInfoList(QDir::Files))
        if (i.fileName().compare(name + QStringLiteral(".ZDB"), Qt::CaseInsensitive) == 0)
            return i.filePath();
    return {};
}

// The profile box fills itself from the profiles found beside the program when it opens.
class Profilbox : public QComboBox {
public:
    using QComboBox::QComboBox;
    void fuellen()
    {
        QStringList jetzt;
        for (int i = 0; i < count(); ++i)
            jetzt << itemText(i);
        if (jetzt == bemassungsprofile)
            return;
        const QSignalBlocker sperre(this);
        const QString gewaehlt = currentText();
        clear();
        addItems(bemassungsprofile);
        setCurrentIndex(findText(gewaehlt));
    }
    void showPopup() override
    {
        fuellen();
        QComboBox::showPopup();
    }
};

void bemassungsprofilwahl(TFenster *f)
{
    QToolBar *t = kind<QToolBar>(f, "ToolBar10_messen");
    if (!t)
        return;
    auto *box = new Profilbox(t);
    box->setObjectName(QStringLiteral("ComboBox21"));
    box->setToolTip(QString::fromUtf8("Bemaßungsprofile"));
    box->fuellen();
    t->addWidget(box);
    QObject::connect(box, &QComboBox::activated, f, [f, box](int i) {
        if (i < 0)
            return;
        const QString name = box->itemText(i);
        if (profildatei(name).isEmpty())
            return;
        // the profile goes through the settings model; no form is shown for it
        bemassungsprofilladen(nullptr, name);
        f->activateWindow();
    });
}

} // namespace

bool palettenfeldzuruecksetzen()
{
    if (!fokusfeld)
        return false;
    const int slot = fokusfeld->property("slot").toInt();
    if (slot >= 0 && slot < 20)
        fokusfeld->setValue(float(eingangswerte[slot]));
    return true;
}

void bemassungsprofilladenvorgabe(QWidget *, const QString &) {}
std::function<void(QWidget *form, const QString &profil)> bemassungsprofilladen = bemassungsprofilladenvorgabe;

void laengenfeldinitanbinden(TFenster *f)
{
    // Range and unit label in the active layer's scale; chamfer and fillet show their kept
    // millimetre values there, the distances keep what was typed.
    const auto einrichten = [f](const char *feld, const char *label, double min, double max, const double *mm) {
        const double faktor = einheitenfaktor * ebenenmassstab();
        if (auto *l = kind<QLabel>(f, label))
            l->setText(einheitenname);
        if (auto *s = kind<TFSpinEdit>(f, feld)) {
            s->setMinValue(float(min));
            s->setMaxValue(float(max * faktor));
            if (mm)
                s->setValue(float(*mm * faktor));
        }
    };
    Laengenfeldinit &l = laengenfeldinit();
    l.abstandpanel = [einrichten] { einrichten("FSpinEdit3", "Label26", -100000, 100000, nullptr); };
    l.abstandpanel2 = [einrichten] { einrichten("FSpinEdit5", "Label28", -10000, 10000, nullptr); };
    l.fasenpanel = [einrichten] { einrichten("FSpinEdit8", "Label36", 0.01, 1000, &fasenlaenge); };
    l.abrundenpanel = [einrichten] { einrichten("FSpinEdit9", "Label38", 0.01, 1000, &abrundungsradius); };
}

void palettenoptionenerstellen(TFenster *f)
{
    seitenpanels(f);
    felder(f);
    linienenden(f);
    texturbibliotheken(f);
    flaechenmessen(f);
    bemassungsprofilwahl(f);
}
