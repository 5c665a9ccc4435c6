// The view menu, the visibility tool bar and the zoom buttons of the main window: each switch
// flips its display flag, keeps the check mark and the button in step and redraws.
#include "app/fenster.h"

#include "interaction/werkzeugstart.h"

#include "app/blattpanel.h"

#include "app/fensterdienste.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "files/einstellungsgruppen.h"
#include "layers/blaetter.h"
#include "edit/auswahlattribute.h"
#include "edit/auswahlhaken.h"
#include "edit/bereich.h"
#include "edit/duplizieren.h"
#include "edit/waehlbarkeit.h"
#include "render/ansicht.h"
#include "render/ansichtzustand.h"
#include "render/figurzeichnen.h"
#include "render/zeichenflaeche.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>


namespace {

struct Schalter {
    const char *aktion;     // menu item
    const char *titel;
    const char *knopf;      // tool button, or nullptr
    const char *knopftext;  // hint of the button
    int knopftag;
    std::uint8_t *flag;
    int hilfe;              // help topic of the menu command; -1 none
    bool neuzeichnen;
    bool sichtbar;          // the menu item is shown
    int menue;              // 0 "Sichtbare Elemente", 1 the view menu, 2 "Zeichenhilfen"
};

// The visibility toggles in menu order ("Sichtbare Elemente" and the display items).
const Schalter kSchalter[] = {
    {"Vermaung1", "&Bemaßungen", "ToolButton17", "Bemaßung sichtbar", 10708, &bemassungensichtbar, 14, true, true, 0},
    {"Bitmaps1", "B&itmaps", "ToolButton18", "Grafiken sichtbar", 10708, &bitmapssichtbar, 12, true, true, 0},
    {"Flchen1", "&Flächen", "ToolButton14", "Flächen sichtbar", 10708, &flaechensichtbar, 17, true, true, 0},
    {"Hilfslinien2", "&Hilfslinien\tF7", "ToolButton12", "Hilfslinien sichtbar", 10708, &hilfsliniensichtbar, -1, true, true, 0},
    {"Linien1", "&Linien", nullptr, nullptr, 0, &liniensichtbar, 16, true, false, 0},
    {"Schraffuren1", "&Schraffuren", "ToolButton15", "Schraffuren sichtbar", 10708, &schraffurensichtbar, 18, true, true, 0},
    {"Details1", "S&ymbole ", "ToolButton84", "Symbole sichtbar", 10708, &gruppenmodus, 5008, true, true, 0},
    {"Beschriftungen1", "&Texte", "ToolButton16", "Text sichtbar", 10708, &beschriftungensichtbar, 13, true, true, 0},
    {"Texturen5", "T&exturen", "ToolButton178", "Texturen sichtbar", 10708, &texturensichtbar, 0, true, true, 0},
    {"Farbverlufe1", "&Verläufe", "ToolButton152", "Verläufe sichtbar", 10708, &farbverlaeufesichtbar, 5007, true, true, 0},
    {"Linienstile1", "Linienstile", "ToolButton209", "Linienstile sichtbar", 10722, &linienstilesichtbar, 10722, true, true, 1},
    {"StiftbreitenFarben1", "Stiftbrei&ten && Farben", "ToolButton19", "Stifteigenschaften sichtbar", 10709,
     &stiftbreitenanzeigen, 10709, true, true, 1},
    {"Transparenz1", "Transparen&z", nullptr, nullptr, 0, &transparenzanzeigen, 10714, true, true, 1},
    {"EditierteVermaung1", "&Editierte Bemaßung", "ToolButton34", "Editierte Bemaßung", 0, &editiertevermassung, 10710, true, true, 1},
    {"Projektdaten1", "&Platzhalter", nullptr, nullptr, 0, &projektdatenanzeigen, 10711, true, true, 1},
    {"Nullpunkt1", "&Nullpunkt", nullptr, nullptr, 0, &nullpunktsichtbar, 14100, true, true, 1},
    {"Grenangaben1", "&Größenangaben", nullptr, nullptr, 0, &groessenangaben, 13900, false, true, 2},
    {"Fadenkreuz1", "&Fadenkreuz\tF6", nullptr, nullptr, 0, &fadenkreuz, 14000, false, true, 2},
};

// The fifteen visibility buttons in the order of their settings keys.
const char *const kSichtbarKnoepfe[15] = {"ToolButton10", "ToolButton11", "ToolButton12", "ToolButton14",
                                          "ToolButton15", "ToolButton16", "ToolButton17", "ToolButton18",
                                          "ToolButton19", "ToolButton152", "ToolButton178", "ToolButton84",
                                          "ToolButton34", "ToolButton73", "ToolButton209"};
const char *const kFangenKnoepfe[9] = {"ToolButton24", "ToolButton25", "ToolButton26", "ToolButton44", "ToolButton45",
                                       "ToolButton46", "ToolButton47", "ToolButton194", "ToolButton195"};

} // namespace

void TFenster::ansichtsmenueerstellen()
{
    QMenu *ansicht = hauptmenue(QStringLiteral("Ansicht1"));
    auto neu = [this](QMenu *m, const char *name, const QString &titel, const std::function<void()> &f) {
        QAction *a = m->addAction(titel);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    QAction *normal = neu(ansicht, "Normalansicht1", QStringLiteral("&Normalansicht"), [this] { Normalansicht1Click(); });
    normal->setVisible(false);
    normal->setCheckable(true);
    QAction *layout = neu(ansicht, "Layoutansicht1", QStringLiteral("&Blatt darstellen"), [this] { Layoutansicht1Click(); });
    layout->setCheckable(true);
    layout->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B));
    QAction *rand = neu(ansicht, "Blattrand1", QStringLiteral("Blatt&rand"), [this] { Blattrand1Click(); });
    rand->setCheckable(true);
    rand->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R));
    ansicht->addSeparator();
    neu(ansicht, "Vergrern1", QString::fromUtf8("Vergr&ößern"), [this] {
        if (hilfeimmenue(10703)) return;
        ansichtvergroessern();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    neu(ansicht, "Verkleinern1", QStringLiteral("Ver&kleinern"), [this] {
        if (hilfeimmenue(10704)) return;
        ansichtverkleinern();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QAction *blatt = neu(ansicht, "GesamtesBlatt1", QStringLiteral("&Gesamtes Blatt"), [this] {
        if (hilfeimmenue(10706)) return;
        blatteinpassen();
    });
    blatt->setShortcut(QKeySequence(Qt::Key_Home));
    m_blattkurztaste = blatt->shortcut();
    QAction *alles = neu(ansicht, "GesamteZeichnung2", QStringLiteral("Gesamte Zeichnung"), [this] {
        if (hilfeimmenue(1)) return;
        if (objektanzahl <= 0) {
            blatteinpassen();
            Figurzeichnen();
            return;
        }
        alleseinpassen(false);
    });
    alles->setVisible(false);
    ansicht->addSeparator();
    QMenu *elemente = ansicht->addMenu(QStringLiteral("Sichtbare &Elemente"));
    ansicht->addSeparator();
    QMenu *hilfen = nullptr;
    for (const Schalter &s : kSchalter) {
        if (s.menue == 2 && !hilfen) {
            ansicht->addSeparator();
            hilfen = ansicht->addMenu(QStringLiteral("Zeichen&hilfen"));
        }
        QMenu *ziel = s.menue == 0 ? elemente : s.menue == 1 ? ansicht : hilfen;
        const Schalter *sp = &s;
        QAction *a = neu(ziel, s.aktion, QString::fromUtf8(s.titel), [this, sp] { sichtschalter(sp - kSchalter); });
        a->setCheckable(true);
        a->setVisible(s.sichtbar);
    }
    QMenu *koord = hilfen->addMenu(QStringLiteral("&Koordinaten"));
    const struct { const char *name, *titel; int wert, hilfe; } koordinaten[] = {
        {"kar1", "&Kartesisch", 1, 13650}, {"polar1", "&Polar", 2, 13700}, {"Keine1", "K&eine", 0, 13800}};
    for (const auto &k : koordinaten) {
        const int wert = k.wert, hilfe = k.hilfe;
        QAction *a = neu(koord, k.name, QString::fromUtf8(k.titel), [this, wert, hilfe] {
            if (hilfeimmenue(hilfe)) return;
            koordinatenin = std::uint8_t(wert);
            koordinatenhaken();
        });
        a->setCheckable(true);
    }
    QAction *raster = neu(hilfen, "Raster3", QStringLiteral("&Raster"), [this] { Raster3Click(); });
    raster->setCheckable(true);
    raster->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    QAction *lineal = neu(hilfen, "Lineal1", QStringLiteral("&Lineal"), [this] { Lineal1Click(); });
    lineal->setCheckable(true);
    lineal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    QAction *wr = new QAction(QStringLiteral("Winkelraster"), this);
    wr->setObjectName(QStringLiteral("Winkelraster1"));
    wr->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    addAction(wr);
    connect(wr, &QAction::triggered, this, [this] {
        winkelraster = 1 - winkelraster;
        knopfsetzen("ToolButton185", winkelraster);
    });

    // The visibility tool bar.
    QToolBar *leiste = addToolBar(QStringLiteral("Sichtbarkeit"));
    leiste->setObjectName(QStringLiteral("Sichtbarkeitsleiste"));
    auto knopf = [this, leiste](const char *name, const QString &text, const QString &hinweis, int tag,
                                const std::function<void()> &f) {
        auto *b = new QToolButton(leiste);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(hinweis);
        b->setCheckable(true);
        b->setProperty("tag", tag);
        leiste->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, b, tag, f] {
            hilfekontext = tag;
            if (kontexthilfeaktiv()) {
                b->setChecked(!b->isChecked()); // the button stays as it was
                hilfezeigen(hilfekontext);
                return;
            }
            f();
        });
        return b;
    };
    knopf("ToolButton10", QStringLiteral("Ln"), QStringLiteral("Randlineale"), 10712, [this] { Lineal1Click(true); });
    knopf("ToolButton11", QStringLiteral("Ra"), QStringLiteral("Raster"), 527, [this] { Raster3Click(true); });
    knopf("ToolButton185", QStringLiteral("Wr"), QStringLiteral("Winkelraster"), 527, [this] { ToolButton185Click(); });
    for (int i = 0; i < int(std::size(kSchalter)); ++i) {
        const Schalter &s = kSchalter[i];
        if (!s.knopf)
            continue;
        QString kurz = QString::fromUtf8(s.titel).remove(QLatin1Char('&')).left(2);
        knopf(s.knopf, kurz, QString::fromUtf8(s.knopftext), s.knopftag, [this, i] { sichtschalter(i, true); });
    }
    knopf("ToolButton73", QStringLiteral("Mp"), QStringLiteral("Markerpunkte sichtbar"), 10708, [this] {
        markerpunktesichtbar = 1 - markerpunktesichtbar;
        Figurzeichnen();
        knopfsetzen("ToolButton73", markerpunktesichtbar);
    });
    QAction *ganz = leiste->addAction(QStringLiteral("Bl"));
    ganz->setObjectName(QStringLiteral("ToolButton8"));
    ganz->setToolTip(QStringLiteral("Gesamtes Blatt zeigen"));
    connect(ganz, &QAction::triggered, this, [this] {
        hilfekontext = 10706;
        if (kontexthilfeaktiv()) {
            hilfezeigen(hilfekontext);
            return;
        }
        blatteinpassen();
    });

    m_repainttimer = new QTimer(this);
    m_repainttimer->setSingleShot(true);
    m_repainttimer->setInterval(1);
    connect(m_repainttimer, &QTimer::timeout, this, [this] { repainttimerTimer(); });
    auto *timer1 = new QTimer(this);
    timer1->setObjectName(QStringLiteral("Timer1"));
    timer1->setInterval(500);
    connect(timer1, &QTimer::timeout, this, [] { mausbewegungsperre = 0; });
    timer1->start();
}

bool TFenster::hilfeimmenue(int thema)
{
    if (!kontexthilfeaktiv())
        return false;
    hilfezeigen(thema);
    kontexthilfebeenden();
    return true;
}

void TFenster::knopfsetzen(const char *name, bool unten)
{
    if (auto *b = zd::kind<QToolButton>(this, QString::fromLatin1(name)))
        b->setChecked(unten);
}

void TFenster::hakensetzen(const char *name, bool haken)
{
    if (QAction *a = aktion(QString::fromLatin1(name)))
        a->setChecked(haken);
}

void TFenster::sichtschalter(int index, bool vomknopf)
{
    const Schalter &s = kSchalter[index];
    if (!vomknopf && s.hilfe >= 0 && hilfeimmenue(s.hilfe))
        return;
    if (std::string(s.aktion) == "Fadenkreuz1")
        ::clr();
    *s.flag = std::uint8_t(1 - *s.flag);
    if (std::string(s.aktion) == "Hilfslinien2") {
        if (auto *b = zd::kind<QToolButton>(this, QStringLiteral("Toolbutton160")); b && b->isChecked())
            hilfsliniensichtbar = 1;
    }
    if (std::string(s.aktion) == "Nullpunkt1")
        hakensetzen(s.aktion, *s.flag);
    if (s.neuzeichnen)
        Figurzeichnen();
    // "Platzhalter" is checked while the placeholders show as typed.
    hakensetzen(s.aktion, std::string(s.aktion) == "Projektdaten1" ? *s.flag == 0 : *s.flag != 0);
    if (s.knopf)
        knopfsetzen(s.knopf, *s.flag);
}

void TFenster::koordinatenhaken()
{
    hakensetzen("kar1", koordinatenin == 1);
    hakensetzen("polar1", koordinatenin == 2);
    hakensetzen("Keine1", koordinatenin != 1 && koordinatenin != 2);
}

void TFenster::Raster3Click(bool vomknopf)
{
    if (!vomknopf && hilfeimmenue(11))
        return;
    rastersichtbar = std::uint8_t(1 - rastersichtbar);
    knopfsetzen("ToolButton11", rastersichtbar);
    if (rastersichtbar == 1 && winkelraster == 1) {
        winkelraster = 0;
        knopfsetzen("ToolButton185", false);
    }
    hakensetzen("Raster3", rastersichtbar);
    if (rastersichtbar == 0) {
        Figurzeichnen();
        return;
    }
    // The grid goes over the present picture without a full redraw.
    zd::Leinwand &ziel = schnellerrefresh == 1 ? zeichenpufferleinwand() : zeichenflaeche()->leinwand();
    rasterpunktezeichnen(ziel, zeichenflaeche()->width(), zeichenflaeche()->height());
    if (schnellerrefresh == 1) {
        zeichenflaeche()->leinwand().bitBlt(0, 0, zeichenflaeche()->width(), zeichenflaeche()->height(),
                                           zeichenpufferleinwand(), 0, 0);
        rahmengezeichnet = 0;
        overlayswiederherstellen();
    }
    zeichenflaeche()->zeigen();
}

void TFenster::ToolButton185Click()
{
    winkelraster = std::uint8_t(1 - winkelraster);
    knopfsetzen("ToolButton185", winkelraster);
    if ((rastersichtbar == 1) == (winkelraster == 1)) {
        rastersichtbar = 0;
        hakensetzen("Raster3", false);
        knopfsetzen("ToolButton11", false);
        Figurzeichnen();
    }
}

void TFenster::Lineal1Click(bool vomknopf)
{
    if (!vomknopf && hilfeimmenue(10))
        return;
    linealsichtbar = std::uint8_t(1 - linealsichtbar);
    hakensetzen("Lineal1", linealsichtbar);
    knopfsetzen("ToolButton10", linealsichtbar);
    FormResize();
}

void TFenster::Layoutansicht1Click()
{
    if (hilfeimmenue(10702))
        return;
    layoutmodus = std::uint8_t(1 - layoutmodus);
    blattanzeigeumschalten();
}

void TFenster::Normalansicht1Click()
{
    if (hilfeimmenue(1))
        return;
    layoutmodus = 0;
    hakensetzen("Normalansicht1", true);
    blattanzeigeumschalten();
}

void TFenster::blattanzeigeumschalten()
{
    QAction *blatt = aktion(QStringLiteral("GesamtesBlatt1"));
    QAction *alles = aktion(QStringLiteral("GesamteZeichnung2"));
    QAction *knopf = aktion(QStringLiteral("ToolButton8"));
    hakensetzen("Layoutansicht1", layoutmodus == 1);
    blatt->setEnabled(layoutmodus == 1);
    alles->setEnabled(layoutmodus == 0);
    if (layoutmodus == 0) {
        blatt->setShortcut(QKeySequence());
        alles->setShortcut(m_blattkurztaste);
        Figurzeichnen();
        if (knopf)
            knopf->setEnabled(false);
    } else {
        if (knopf)
            knopf->setEnabled(true);
        Figurzeichnen();
        alles->setShortcut(QKeySequence());
        blatt->setShortcut(m_blattkurztaste);
    }
    blattsteuerungzeigen(this);
}

void TFenster::Blattrand1Click()
{
    if (hilfeimmenue(10717))
        return;
    blattrand = std::uint8_t(1 - blattrand);
    hakensetzen("Blattrand1", blattrand);
    blattlinks = zd::roundToInt(flaechenbreite / 2.0 - blattbreite / 2.0);
    blattoben = zd::roundToInt(flaechenhoehe / 2.0 - blatthoehe / 2.0);
    setblatt();
    if (layoutmodus == 1)
        Figurzeichnen();
}

void TFenster::InitFangenButtons()
{
    std::uint8_t unten[9] = {};
    texteinstellungenladen(QStringLiteral("FangenButtons"), unten, 9);
    for (int i = 0; i < 9; ++i)
        knopfsetzen(kFangenKnoepfe[i], unten[i]);
    fangendpunkte = unten[0];
    fangmittelpunkte = unten[1];
    fangquadrantenpunkte = unten[2];
    fangschnittll = unten[3];
    fangschnittlk = unten[4];
    fangschnittkk = unten[5];
    fangkanten = unten[6];
    fangschnittlp = unten[7];
    fangschnittpp = unten[8];
    const bool frei = fangaktiv != 0 && (fangenafap != 0 || fangensfap != 0 || fangensfsp != 0);
    for (const char *n : kFangenKnoepfe)
        if (auto *b = zd::kind<QToolButton>(this, QString::fromLatin1(n)))
            b->setEnabled(frei);
}

void TFenster::InitSichtbarButtons()
{
    std::uint8_t unten[15];
    std::fill(std::begin(unten), std::end(unten), 1);
    sichtbarbuttonsladen(QStringLiteral("SichtbarButtons"), unten, 15);
    for (int i = 0; i < 15; ++i)
        knopfsetzen(kSichtbarKnoepfe[i], unten[i]);
    liniensichtbar = 1;
    std::uint8_t *flags[15] = {&linealsichtbar, &rastersichtbar, &hilfsliniensichtbar, &flaechensichtbar,
                               &schraffurensichtbar, &beschriftungensichtbar, &bemassungensichtbar,
                               &bitmapssichtbar, &stiftbreitenanzeigen, &farbverlaeufesichtbar,
                               &texturensichtbar, nullptr, nullptr, &markerpunktesichtbar, &linienstilesichtbar};
    for (int i = 0; i < 15; ++i)
        if (flags[i])
            *flags[i] = unten[i];
}

void TFenster::sichtbarbuttonsspeichern()
{
    std::uint8_t unten[15];
    for (int i = 0; i < 15; ++i) {
        auto *b = zd::kind<QToolButton>(this, QString::fromLatin1(kSichtbarKnoepfe[i]));
        unten[i] = b && b->isChecked();
    }
    stiftespeichern(QStringLiteral("SichtbarButtons"), unten, 15);
    std::uint8_t fang[9];
    for (int i = 0; i < 9; ++i) {
        auto *b = zd::kind<QToolButton>(this, QString::fromLatin1(kFangenKnoepfe[i]));
        fang[i] = b && b->isChecked();
    }
    texteinstellungenspeichern(QStringLiteral("FangenButtons"), fang, 9);
}

void TFenster::menuehakensetzen()
{
    for (const Schalter &s : kSchalter)
        hakensetzen(s.aktion, std::string(s.aktion) == "Projektdaten1" ? *s.flag == 0 : *s.flag != 0);
    koordinatenhaken();
    hakensetzen("Raster3", rastersichtbar);
    hakensetzen("Lineal1", linealsichtbar);
    hakensetzen("Layoutansicht1", layoutmodus);
    hakensetzen("Blattrand1", blattrand);
    knopfsetzen("ToolButton185", winkelraster);
}

void TFenster::ZeichenflaechePaint()
{
    if (schnellerrefresh == 1) {
        m_repainttimer->start();
        altepositionx = -1;
        altepositiony = -1;
        return;
    }
    paintaufruf = 1;
    Figurzeichnen();
    paintaufruf = 0;
}

void TFenster::repainttimerTimer()
{
    m_repainttimer->stop();
    Zeichenflaeche *f = zeichenflaeche();
    if (!(letzteflaechenbreite >= f->width() && letzteflaechenhoehe >= f->height())) {
        Figurzeichnen();
        return;
    }
    f->leinwand().bitBlt(0, 0, f->width(), f->height(), zeichenpufferleinwand(), 0, 0);
    altepositionx = -1;
    altepositiony = -1;
    rahmengezeichnet = 0;
    overlayswiederherstellen();
    f->zeigen();
}

void TFenster::overlayswiederherstellen()
{
    Figurdienste &d = figurdienste();
    if (auswahlvorhanden == 1 && werkzeug != wzInformation && schnellanzeigeaktiv == 0 && panelmodus == 0 &&
        folienimportaktiv == 0)
        d.rahmenzeichnen();
    kopierenaktiv = 0;
    if (verschiebenaktiv == 1)
        d.objektpunktezeigen();
}

void TFenster::alleseinpassen(bool nuraktiveebene)
{
    zeichnungeinpassen([nuraktiveebene](double &x1, double &y1, double &x2, double &y2) {
        auswahlmerken();
        if (nuraktiveebene)
            ebenemarkieren(aktivesplanteil, true);
        else
            allesmarkieren();
        bereichberechnen();
        const bool etwas = auswahlvorhanden == 1;
        x1 = bereichxmin;
        y1 = bereichymin;
        x2 = bereichxmax;
        y2 = bereichymax;
        auswahlwiederherstellen();
        if (kopierenaktiv == 0) {
            bereichberechnen();
            // the layer was selected only to be measured: the selection's controls follow the
            // selection restored
            if (auswahlvorhanden == 1)
                auswahlhaken.bereichsfunktionenaktiv();
            else
                auswahlhaken.bereichsfunktioneninaktiv();
        }
        return etwas;
    });
}
