#include "architecture/architekturpanel.h"

#include "architecture/architekturvorgaben.h"
#include "architecture/wandwerkzeug.h"

#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "files/einstellungsgruppen.h"
#include "interaction/fangen.h"
#include "macro/makrolauf.h"
#include "macro/makrozustand.h"
#include "platform/dialoge.h"
#include "render/renderzustand.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

#include <vector>

const char *const kIngmakros[9] = {
    "Positionssymbole/positionssymbol-1.mak", "Positionssymbole/positionssymbol-2.mak",
    "Positionssymbole/positionssymbol-3.mak", "Positionssymbole/positionssymbol-4.mak",
    "Werkzeuge/Schnittpfeile.mak",           "Werkzeuge/Hoehenkote.mak",
    "Werkzeuge/Bauteilbezeichnung.mak",      "Werkzeuge/Daemmung.mak",
    "Werkzeuge/Achssystem.mak",
};

namespace {

struct Steuerungen {
    QPointer<QToolBar> leiste;
    QPointer<QComboBox> dicke, stift, tuer, fenster, stil, bruestung, faktor;
    QPointer<QRadioButton> gefuellt, schraffiert;
    QPointer<QGroupBox> bezug, nennmass;
    QPointer<QButtonGroup> bezuggruppe, nennmassgruppe;
    QPointer<QCheckBox> hintergrundbox;
    QPointer<QPushButton> hfpanel;
};
Steuerungen g;

Architekturpaneldienste &dienste()
{
    static Architekturpaneldienste d;
    return d;
}

void sichtbar(QWidget *w, bool an)
{
    if (!w)
        return;
    if (g.leiste)
        for (QAction *a : g.leiste->actions())
            if (g.leiste->widgetForAction(a) == w) {
                a->setVisible(an);
                return;
            }
    w->setVisible(an);
}

QString text(double v) { return zd::allgemeinformat(v, zd::systemdezimaltrennzeichen()); }

QComboBox *box(Archfeld f)
{
    switch (f) {
    case Archfeld::wanddicke: return g.dicke;
    case Archfeld::tuerbreite: return g.tuer;
    case Archfeld::fensterbreite: return g.fenster;
    }
    return nullptr;
}

// A length box's change: millimetres from the display unit, the default when unreadable.
void laengegeaendert(const QString &t, double &ziel, double vorgabe)
{
    if (t.trimmed().isEmpty())
        return;
    try {
        ziel = textalszahl(t) / einheitenfaktor;
    } catch (const Konvertierungsfehler &) {
        ziel = vorgabe;
    }
}

void hintergrundfarbezeigen()
{
    if (!g.hfpanel)
        return;
    const auto u = std::uint32_t(hintergrundfarbe);
    g.hfpanel->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3)")
                                 .arg(u & 0xFF)
                                 .arg((u >> 8) & 0xFF)
                                 .arg((u >> 16) & 0xFF));
}

void stiftboxfuellen(QComboBox *c)
{
    for (int i = 0; i <= 24; ++i)
        c->addItem(stifttext(i));
}

void stiftgewaehlt(int i)
{
    if (i < 0)
        return;
    const auto s = std::uint8_t(i);
    switch (werkzeug) {
    case wzWand: case wzWandzug: wandstift = s; break;
    case wzWandnische: nischenstift = s; break;
    case wzTuer: tuerstift = s; break;
    case wzFenster: fensterstift = s; break;
    case wzDaemmung: tuerstift2 = s; break;
    default: break;
    }
}

void stilgewaehlt(int i)
{
    if (i < 0)
        return;
    const auto s = std::uint8_t(archstilcode(i));
    switch (werkzeug) {
    case wzWand: case wzWandzug: wandstil = s; break;
    case wzWandnische: nischenstil = s; break;
    case wzTuer: tuerstil = s; break;
    case wzFenster: fensterstil = s; break;
    default: break;
    }
}

void fuellwahl(bool schraffieren)
{
    wandschraffiert = schraffieren;
    if (g.hintergrundbox)
        g.hintergrundbox->setEnabled(schraffieren);
    dienste().schraffurpanel(schraffieren);
    if (schraffieren)
        dienste().pause(1);
    dienste().formresize();
}

// w is made without an owner: the bar's action takes it out of its owner first, which for one
// inside the window walks the window's whole focus chain.
template <typename W>
W *hinzu(QToolBar *t, W *w, const char *name, const char *hinweis)
{
    w->setObjectName(QString::fromLatin1(name));
    if (hinweis)
        w->setToolTip(QString::fromUtf8(hinweis));
    t->addWidget(w);
    return w;
}

QComboBox *laengenbox(QToolBar *t, const char *name, const char *hinweis, const char *vorgabe)
{
    auto *c = hinzu(t, new QComboBox, name, hinweis);
    c->setEditable(true);
    c->setEditText(QString::fromUtf8(vorgabe));
    return c;
}

QGroupBox *radiogruppe(QToolBar *t, const char *name, const char *titel, std::initializer_list<const char *> knoepfe,
                      QPointer<QButtonGroup> &gruppe)
{
    auto *box = hinzu(t, new QGroupBox(QString::fromUtf8(titel)), name, nullptr);
    auto *reihe = new QHBoxLayout(box);
    reihe->setContentsMargins(2, 0, 2, 0);
    gruppe = new QButtonGroup(box);
    gruppe->setObjectName(QString::fromLatin1(name));
    int id = 0;
    for (const char *k : knoepfe) {
        auto *b = new QRadioButton(QString::fromUtf8(k), box);
        reihe->addWidget(b);
        gruppe->addButton(b, id++);
    }
    return box;
}

} // namespace

Architekturpaneldienste &architekturpaneldienste() { return dienste(); }

QString archfeldtext(Archfeld f)
{
    if (QComboBox *c = box(f))
        return c->currentText();
    const double v = f == Archfeld::wanddicke ? wanddicke : f == Archfeld::tuerbreite ? tuerbreite : fensterbreite;
    return text(v * einheitenfaktor);
}

void archfeldsetzen(Archfeld f, double mm)
{
    if (QComboBox *c = box(f)) {
        const QSignalBlocker b(c);
        c->setEditText(text(mm * einheitenfaktor));
    }
}

QString archschraffurdrehung() { return dienste().schraffurdrehung(); }

int archstilcode(int i)
{
    if (i <= 30)
        return i + 1;
    if (i == 80)
        return 41;
    if (i == 81)
        return 42;
    if (i <= 79)
        return i + 40;
    return i + 38;
}

int archstilindex(int code)
{
    // The inverse of the entry mapping; a code the box does not list selects nothing.
    for (int i = 0; i <= 86; ++i)
        if (archstilcode(i) == code)
            return i;
    return -1;
}

void setarchstil(int code)
{
    if (g.stil) {
        const QSignalBlocker b(g.stil);
        g.stil->setCurrentIndex(archstilindex(code));
    }
}

void archi_init()
{
    if (wanddicke == 0)
        wanddicke = 365;
    const QString einheit = einheitenname;
    struct Vorgabe {
        QComboBox *box;
        std::vector<int> mm;
        const char *hinweis;
        double wert;
    };
    const Vorgabe vorgaben[] = {
        {g.dicke, {365, 300, 240, 200, 175, 115, 100}, "Wandstärke in ", wanddicke},
        {g.tuer, {1135, 1010, 885, 760, 635}, "Türbreite in ", tuerbreite},
        {g.fenster, {2010, 1885, 1760, 1635, 1510, 1385, 1260, 1135, 1010, 885, 760, 635, 510, 385}, "Femnsterbreite in ",
         fensterbreite},
    };
    for (const Vorgabe &v : vorgaben) {
        if (!v.box)
            continue;
        const QSignalBlocker b(v.box);
        v.box->clear();
        for (int mm : v.mm)
            v.box->addItem(text(mm * einheitenfaktor));
        v.box->setToolTip(QString::fromUtf8(v.hinweis) + einheit);
        v.box->setEditText(text(v.wert * einheitenfaktor));
    }
}

void architekturpanelerstellen(QToolBar *t, QToolBar *ing)
{
    g = Steuerungen{};
    if (t) {
        g.leiste = t;
        g.dicke = laengenbox(t, "ComboBox14", "Wandstärke in cm", "36,5 ");
        g.stift = hinzu(t, new QComboBox, "ComboBox15", "Aktueller Zeichenstift");
        stiftboxfuellen(g.stift);
        g.tuer = laengenbox(t, "ComboBox16", "Türbreite in cm", "101");
        g.fenster = laengenbox(t, "ComboBox17", "Fensterbreite in cm", "126");
        g.gefuellt = hinzu(t, new QRadioButton(QString::fromUtf8("gefüllt")), "RadioButton5", nullptr);
        g.schraffiert = hinzu(t, new QRadioButton(QStringLiteral("schraffiert")), "RadioButton6", nullptr);
        auto *fuellung = new QButtonGroup(t);
        fuellung->addButton(g.gefuellt);
        fuellung->addButton(g.schraffiert);
        (wandschraffiert ? g.schraffiert : g.gefuellt)->setChecked(true);
        g.bezug = radiogruppe(t, "RadioGroup1", "Bezugspunkt", {"Links", "Mitte", "Rechts"}, g.bezuggruppe);
        const int seite = wandbezugsseite == 1 ? 0 : wandbezugsseite == 2 ? 2 : 1;
        g.bezuggruppe->button(seite)->setChecked(true);
        g.stil = hinzu(t, new QComboBox, "ComboBox18", "Aktueller Linienstil");
        for (int i = 0; i <= 86; ++i)
            g.stil->addItem(QString::number(archstilcode(i)));
        g.bruestung = hinzu(t, new QComboBox, "ComboBox19", "Zeichenstift für Brüstungslinien");
        stiftboxfuellen(g.bruestung);
        g.nennmass = radiogruppe(t, "Richtmas", "Mauer-Nennmaß", {"Außen", "Innen", "Anbau", "ohne"}, g.nennmassgruppe);
        if (QAbstractButton *b = g.nennmassgruppe->button(richtmas >= 0 && richtmas <= 3 ? richtmas : 3))
            b->setChecked(true);
        g.hintergrundbox = hinzu(t, new QCheckBox(QStringLiteral("Hintergrund")), "CheckBox23", nullptr);
        g.hintergrundbox->setChecked(hintergrund != 0);
        g.hintergrundbox->setEnabled(wandschraffiert);
        // A colour swatch, not a tool button: it shows its colour instead of a picture.
        g.hfpanel = hinzu(t, new QPushButton, "HFpanel", "Hintergrundfarbe für Mauern");
        g.hfpanel->setFixedSize(24, 24);
        hintergrundfarbezeigen();
        g.faktor = laengenbox(t, "ComboBox22", "Breitenfaktor", "1,00");
        for (const char *f : {"0,25", "0,50", "0,75", "1,00", "1,25", "1,50", "1,75", "2,00"})
            g.faktor->addItem(QString::fromLatin1(f));
        g.faktor->setEditText(QStringLiteral("1,00"));

        QObject::connect(g.dicke, &QComboBox::currentTextChanged, t,
                         [](const QString &s) { laengegeaendert(s, wanddicke, 365); });
        QObject::connect(g.tuer, &QComboBox::currentTextChanged, t,
                         [](const QString &s) { laengegeaendert(s, tuerbreite, 1010); });
        QObject::connect(g.fenster, &QComboBox::currentTextChanged, t,
                         [](const QString &s) { laengegeaendert(s, fensterbreite, 1260); });
        QObject::connect(g.faktor, &QComboBox::currentTextChanged, t, [](const QString &s) {
            if (s.trimmed().isEmpty())
                return;
            try {
                daemmungsfaktor = textalszahl(s);
            } catch (const Konvertierungsfehler &) {
                daemmungsfaktor = 1;
            }
        });
        QObject::connect(g.stift, &QComboBox::activated, t, stiftgewaehlt);
        QObject::connect(g.stil, &QComboBox::activated, t, stilgewaehlt);
        QObject::connect(g.bruestung, &QComboBox::activated, t, [](int i) {
            if (i < 0)
                return;
            (werkzeug == wzFenster ? bruestungsstift : bruestungsstift2) = std::uint8_t(i);
        });
        QObject::connect(g.gefuellt, &QRadioButton::clicked, t, [] { fuellwahl(false); });
        QObject::connect(g.schraffiert, &QRadioButton::clicked, t, [] { fuellwahl(true); });
        QObject::connect(g.bezuggruppe, &QButtonGroup::idClicked, t, [](int id) {
            // "Links", "Mitte", "Rechts" are the sides 1, 0, 2.
            wandseitesetzen(std::uint8_t(id == 0 ? 1 : id == 1 ? 0 : 2));
        });
        QObject::connect(g.nennmassgruppe, &QButtonGroup::idClicked, t, [](int id) { richtmas = id; });
        QObject::connect(g.hintergrundbox, &QCheckBox::clicked, t,
                         [](bool an) { hintergrund = an ? 1 : 0; });
        QObject::connect(g.hfpanel, &QPushButton::clicked, t, [] {
            if (const auto farbe = zd::dialoge().farbe(zd::Farbe(hintergrundfarbe)))
                hintergrundfarbe = std::int32_t(*farbe);
            hintergrundfarbezeigen();
        });
        for (QWidget *w : std::initializer_list<QWidget *>{g.dicke, g.stift, g.tuer, g.fenster, g.gefuellt,
                                                           g.schraffiert, g.bezug, g.stil, g.bruestung, g.nennmass,
                                                           g.hintergrundbox, g.hfpanel, g.faktor})
            sichtbar(w, false);
    }
    if (ing) {
        const char *const hinweise[9] = {"Positionsbezeichnung 1", "Positionsbezeichnung 2", "Positionsbezeichnung 3",
                                         "Positionsbezeichnung 4", "Schnittbezeichnung", "Höhenkote",
                                         "Bauteilbezeichnung", "Dämmung", "Achssystem"};
        for (int i = 0; i < 9; ++i) {
            auto *b = new QToolButton(ing);
            b->setObjectName(QStringLiteral("SpeedButton%1").arg(97 + i));
            b->setToolTip(QString::fromUtf8(hinweise[i]));
            b->setText(QString::fromUtf8(hinweise[i]).left(3));
            ing->addWidget(b);
            const QString datei = QString::fromLatin1(kIngmakros[i]);
            QObject::connect(b, &QToolButton::clicked, ing, [datei] {
                if (makrolaeuftgerade())
                    return;
                ing_execute(ingmakropfad(datei));
            });
        }
        // Button6Click does nothing.
        auto *exportknopf = new QPushButton(QStringLiteral("ING-Funktionen nach Zendrix exportieren"), ing);
        exportknopf->setObjectName(QStringLiteral("Button6"));
        ing->addWidget(exportknopf);
    }
}

void architekturpanelentfernen()
{
    g = Steuerungen{};
}

void architekturwerkzeugwahl(std::uint16_t code)
{
    if (!g.leiste)
        return;
    struct Anordnung {
        std::uint16_t code;
        std::initializer_list<QWidget *> zeigen;
        std::uint8_t *stift;
        const char *stifthinweis;
        std::uint8_t *bruestung;
        const char *bruestunghinweis;
        std::uint8_t *stil;
    };
    const bool wand = code == 701 || code == 702;
    QWidget *alle[] = {g.dicke, g.stift, g.tuer, g.fenster, g.gefuellt, g.schraffiert, g.bezug,
                       g.stil, g.bruestung, g.nennmass, g.hintergrundbox, g.hfpanel, g.faktor};
    std::vector<QWidget *> zeigen;
    std::uint8_t *stift = nullptr, *bruestung = nullptr, *stil = nullptr;
    const char *stifthinweis = nullptr, *bruestunghinweis = nullptr;
    switch (code) {
    case 701: case 702:
        zeigen = {g.dicke, g.stift, g.gefuellt, g.schraffiert, g.bezug, g.stil, g.hintergrundbox, g.hfpanel};
        if (code == 701)
            zeigen.push_back(g.nennmass);
        stift = &wandstift, stifthinweis = "Zeichenstift für Mauerlinien", stil = &wandstil;
        break;
    case 703:
        zeigen = {g.stil};
        stil = &nischenstil;
        if (nischenmodus == 1) {
            zeigen.push_back(g.stift);
            stift = &nischenstift, stifthinweis = "Zeichenstift für Nischenlinien";
        }
        break;
    case 704:
        zeigen = {g.stift, g.tuer, g.stil, g.bruestung};
        stift = &tuerstift, stifthinweis = "Zeichenstift für Türlinien";
        bruestung = &bruestungsstift2, bruestunghinweis = "Zeichenstift für Öffnungsbogen";
        stil = &tuerstil;
        break;
    case 705:
        zeigen = {g.stift, g.fenster, g.stil, g.bruestung};
        stift = &fensterstift, stifthinweis = "Zeichenstift für Fensterlinien";
        bruestung = &bruestungsstift, bruestunghinweis = "Zeichenstift für Brüstungslinien";
        stil = &fensterstil;
        break;
    case 706:
        nischenmodus = 0;
        zeigen = {g.stift, g.faktor};
        stift = &tuerstift2, stifthinweis = "Zeichenstift für Dämmung";
        break;
    default:
        return;
    }
    for (QWidget *w : alle)
        sichtbar(w, std::find(zeigen.begin(), zeigen.end(), w) != zeigen.end());
    if (stift && g.stift) {
        const QSignalBlocker b(g.stift);
        g.stift->setCurrentIndex(*stift);
        g.stift->setToolTip(QString::fromUtf8(stifthinweis));
    }
    if (bruestung && g.bruestung) {
        const QSignalBlocker b(g.bruestung);
        g.bruestung->setCurrentIndex(*bruestung);
        g.bruestung->setToolTip(QString::fromUtf8(bruestunghinweis));
    }
    if (stil)
        setarchstil(*stil);
    if (wand) {
        if (g.hintergrundbox) {
            g.hintergrundbox->setChecked(hintergrund != 0);
            g.hintergrundbox->setEnabled(!(g.gefuellt && g.gefuellt->isChecked()));
        }
        hintergrundfarbezeigen();
    }
    // The hatch panel belongs to the walls drawn hatched.
    const bool schraffur = wand && g.schraffiert && g.schraffiert->isChecked();
    Architekturpaneldienste &d = dienste();
    if (d.schraffurpanelsichtbar() != schraffur) {
        d.schraffurpanel(schraffur);
        d.formresize();
    }
}

QString ingmakropfad(const QString &datei)
{
    // The partner's tool folder wins; the macros shipped beside the program serve otherwise.
    const QString partner = werkzeugpfad.isEmpty() ? QString() : QDir(werkzeugpfad).filePath(datei);
    if (!partner.isEmpty() && QFileInfo::exists(partner))
        return partner;
    return QDir(programmpfad).filePath(datei);
}

void ing_execute(const QString &pfad)
{
    // The macro panel stays hidden for the engineering macros.
    makrolaeuft = 1;
    try {
        makrodateistarten(pfad);
    } catch (...) {
        // What a faulty macro file does is the macro run's business; nothing is shown here.
    }
    makrolaeuft = 0;
}
