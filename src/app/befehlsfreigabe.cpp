#include "app/befehlsfreigabe.h"

#include "annotation/masstexte.h"
#include "app/farbpalette.h"
#include "app/fenster.h"
#include "app/namensliste.h"
#include "app/zwischenablage.h"
#include "core/attributzugriff.h"
#include "core/filtermerker.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/grossspeicher.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/raumindex.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/werkzeugzustand.h"
#include "edit/auswahlzustand.h"
#include "files/einstellungsgruppen.h"
#include "edit/nachbarzustand.h"
#include "edit/waehlbarkeit.h"
#include "layers/ebenen.h"
#include "render/darstellfilter.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"
#include "render/zeichenflaeche.h"

#include <QLineEdit>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <QApplication>

#include <array>
#include <bit>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

QPointer<TFenster> fenster;

bool makrolaeuft() { return panelmodushaken.makrolaeuft(); }

// A command is an action or a button of that name; both are switched where both exist.
void freigeben(const char *name, bool an)
{
    if (!fenster)
        return;
    const QString n = QString::fromLatin1(name);
    if (QAction *a = fenster->aktion(n); a && a->isEnabled() != an)
        a->setEnabled(an);
    // A submenu is switched on its own widget: enabling the window again (as saving does)
    // switches the action of every submenu not disabled itself back on.
    if (auto *m = zd::kind<QMenu>(fenster, n)) {
        if (m->testAttribute(Qt::WA_ForceDisabled) == an)
            m->setEnabled(an);
        if (m->menuAction()->isEnabled() != an)
            m->menuAction()->setEnabled(an);
    }
    // a button's own state: inside a closed panel it reads disabled whatever was set
    if (auto *w = zd::kind<QAbstractButton>(fenster, n); w && w->testAttribute(Qt::WA_ForceDisabled) == an)
        w->setEnabled(an);
}

void freigeben(std::initializer_list<const char *> namen, bool an)
{
    for (const char *n : namen)
        freigeben(n, an);
}

// A control on a tool bar shows and hides through its action.
void zeigen(const char *name, bool an)
{
    if (!fenster)
        return;
    QWidget *w = zd::kind<QWidget>(fenster, QString::fromLatin1(name));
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

void zeigen(std::initializer_list<const char *> namen, bool an)
{
    for (const char *n : namen)
        zeigen(n, an);
}

constexpr std::initializer_list<const char *> kAbwahl = {"Auswahlaufheben1", "Auswahlaufhebenfralle1",
                                                          "Auswahlaufhebenauerfralle1"};
constexpr std::initializer_list<const char *> kSchneiden = {"Ausschneiden1", "Kopieren1", "KnopfAusschneiden1",
                                                             "KnopfKopieren1"};
constexpr std::initializer_list<const char *> kBearbeiten = {
    "Ausschneiden1", "Kopieren1", "KnopfAusschneiden1", "KnopfKopieren1", "Duplizieren1", "MarkiertenBereich1",
    "Mehrfachkopie1", "Definieren1", "Fixieren1", "Ausrichten1", "Ordnen1"};
constexpr std::initializer_list<const char *> kZeigerknoepfe = {
    "Toolbutton36", "Toolbutton72", "Toolbutton77", "Toolbutton146", "SpeedButton61",
    "Toolbutton144", "toolbutton124", "Toolbutton134", "Toolbutton136", "Toolbutton137"};
constexpr std::initializer_list<const char *> kDrehknoepfe = {"SpeedButton40", "SpeedButton41", "SpeedButton42",
                                                               "SpeedButton43"};
constexpr std::initializer_list<const char *> kEinfuegepunkte = {"SpeedButton52", "SpeedButton53", "SpeedButton54",
                                                                  "SpeedButton55", "SpeedButton56"};

void drehfeldlesbar(bool nurlesen)
{
    if (auto *feld = fenster ? zd::kind<QLineEdit>(fenster, QStringLiteral("FSpinEdit11")) : nullptr)
        feld->setReadOnly(nurlesen);
}

void symbolknoepfe(bool auswahl)
{
    zeigen(kDrehknoepfe, auswahl);
    zeigen(kEinfuegepunkte, !auswahl);
}

// ---------------------------------------------------------------- the kinds of the visible drawing

enum Art : int {
    aLinien, aMarkerpunkte, aHilfslinien, aKreise, aPolygone, aKurven, aVerlaeufe, aBemassungen, aHoehenkoten,
    aFenster, aDaemmungen, aTueren, aWaende, aSymbole, aBitmaps, aTexte, aKommentare, aMetafiles, aFuellungen,
    aSchraffuren, aFreihand, aFlaechen, aTexturen, aTransparenzen, kArten
};

// The items each kind switches: the stem of "Alle…", "Loeschen…", "Ohne…" and "Nur…", and any
// item of its own.
struct Artzeile {
    const char *stamm;
    bool vierMenues;              // false: only select and delete (symbols)
    std::initializer_list<const char *> weitere;
};

const std::array<Artzeile, kArten> kArtzeilen = {{
    {"Linien", true, {"Linien2"}},
    {"Markerpunkte", true, {}},
    {"Hilfslinien", true, {}},
    {"Kreise", true, {"KreiseEllipsen1"}},
    {"Polygone", true, {"Polygone2"}},
    {"Kurven", true, {}},
    {"Verlaeufe", true, {}},
    {"Bemassungen", true, {}},
    {"Hoehenkoten", true, {}},
    {"Fenster", true, {}},
    {"Daemmungen", true, {}},
    {"Tueren", true, {}},
    {"Waende", true, {}},
    {"Symbole", false, {"Symbole2"}},
    {"Bitmaps", true, {}},
    {"Texte", true, {}},
    {"Kommentare", true, {}},
    {"Metafiles", true, {}},
    {"Fuellungen", true, {}},
    {"Schraffuren", true, {}},
    {"Freihandobjekte", true, {}},
    {"Flaechen", true, {}},
    {"Texturen", true, {}},
    {"Transparenzen", true, {}},
}};

bool hilfsstil(std::int16_t s) { return s >= 50 && s <= 70; }

// Sets the kind flags of one object the surface would draw.
void artenvon(std::int32_t p, std::array<bool, kArten> &da)
{
    const std::uint8_t t = getobjekttyp(p);
    const std::int16_t stil = getlinienstil(p);
    const bool flaechenart = t == otBogen || t == otPolygon || t == otBezier || t == otSpline;
    switch (t) {
    case otLinie:
        if (hilfsstil(stil))
            da[aHilfslinien] = true;
        else
            da[istmarkerpunkt(p) ? aMarkerpunkte : aLinien] = true;
        break;
    case otBogen: da[hilfsstil(stil) ? aHilfslinien : aKreise] = true; break;
    case otPolygon: da[aPolygone] = true; break;
    case otBezier:
    case otSpline: da[aKurven] = true; break;
    case otVerlauf: da[aVerlaeufe] = true; break;
    case otBemassung: {
        da[aBemassungen] = true;
        // level marks are the kinds 12 and 13
        const std::uint8_t art = bemassungspool[poolindizes[p]].art;
        if (art == 12 || art == 13)
            da[aHoehenkoten] = true;
        break;
    }
    case otGruppenanfang: {
        const QString n = getgruppenname(p);
        if (n == QLatin1String("Fenster"))
            da[aFenster] = true;
        else if (n == QString::fromUtf8("Wärmedämmung"))
            da[aDaemmungen] = true;
        else if (n == QString::fromUtf8("Tür"))
            da[aTueren] = true;
        else if (n == QLatin1String("Mauerlinien"))
            da[aWaende] = true;
        const QString g = n.toUpper();
        if (g.contains(QLatin1String(".SYM")) || g.contains(QLatin1String(".SY2")) || g.contains(QLatin1String(".ZDS"))
            || g.contains(QLatin1String(".DET")))
            da[aSymbole] = true;
        break;
    }
    case otBitmap: da[aBitmaps] = true; break;
    case otText: da[aTexte] = true; break;
    case otKommentar: da[aKommentare] = true; break;
    case otMetafile: da[aMetafiles] = true; break;
    case otPixelflaeche: da[aFuellungen] = true; break;
    default: break;
    }
    if (flaechenart && stil < 0) {
        QString schraffur;
        getschraffur(p, schraffur);
        da[schraffur.isEmpty() ? aFlaechen : aSchraffuren] = true;
        std::int16_t nummer = 0, drehung = 0;
        std::uint8_t massstab = 0;
        gettextur(p, nummer, massstab, drehung);
        if (nummer > 0)
            da[aTexturen] = true;
    }
    if (t == otPolygon || t == otSpline) {
        const Tpolygondaten &d = polygonpool[poolindizes[p]];
        if (d.hintergrund == 0 && d.hintergrundfarbe == 555999)
            da[aFreihand] = true;
    }
}

// What a walk leaves behind: the kinds found and the renderer's values the filter sets.
struct Artenergebnis {
    std::array<bool, kArten> da{};
    std::uint8_t transparenz = 0;
    std::uint8_t folie = 0;
    std::int16_t linienstil = 0;
    float schraffurdrehung = 0;
};

Artenergebnis artenlaufen()
{
    Artenergebnis e;
    // The filter keeps its group walk in the renderer's state: give it back as found.
    const std::int32_t tiefe = gruppentiefe;
    const std::uint8_t sichtbar = gruppesichtbar;
    gruppentiefe = 0;
    zd::Leinwand *puffer = &zeichenpufferleinwand();
    Filtermerker merker;
    const auto filter = [puffer](std::int32_t p) {
        std::uint8_t planteil = 0;
        return objektdarstellbar(p, puffer, planteil);
    };
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        const bool darstellbar = merker.frage(p, filter);
        if (merker.wiederholt())
            continue;
        if (darstellbar || (getobjekttyp(p) == otKommentar && geterzeugungsschritt(p) >= 1
                            && geterzeugungsschritt(p) <= aktuellerundoschritt))
            artenvon(p, e.da);
    }
    // The transparency search passes group ends over (they have no record), so it too starts
    // at depth 0 and gives the depth back: the depth it left grew with every tick until the
    // next redraw, and the next tick's search started from it.
    gruppentiefe = 0;
    gruppesichtbar = sichtbar;
    transparenzpruefen(puffer);
    gruppentiefe = tiefe;
    gruppesichtbar = sichtbar;
    e.da[aTransparenzen] = transparenzvorhanden != 0;
    e.transparenz = transparenzvorhanden;
    e.folie = objektfolie;
    e.linienstil = objektlinienstil;
    e.schraffurdrehung = objektschraffurdrehung;
    return e;
}

// ---------------------------------------------------------------- when the walk can be skipped

// User input and the program's own timers, queued calls and sockets: whatever can change the
// drawing in place (a layer, a mark, a pool record) arrives as one of these.
std::uint64_t eingaben = 0;

class Eingabezaehler : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseMove:
            // Hovering changes nothing the walk reads: over the surface a tool draws its rubber
            // band on top, and one that moves objects with the mouse draws the drawing again,
            // which the drawing runs among the values count. A walk per move would cost a core
            // at a million lines.
            if (static_cast<QMouseEvent *>(e)->buttons() != Qt::NoButton)
                ++eingaben;
            break;
        case QEvent::MetaCall:
            // the style's own hover animations; the program animates nothing
            if (!o->inherits("QAnimationTimer"))
                ++eingaben;
            break;
        case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: case QEvent::KeyPress: case QEvent::KeyRelease:
        case QEvent::Shortcut: case QEvent::ContextMenu: case QEvent::Drop: case QEvent::DragMove:
        case QEvent::InputMethod: case QEvent::TabletPress: case QEvent::TabletRelease: case QEvent::TabletMove:
        case QEvent::TouchBegin: case QEvent::TouchUpdate: case QEvent::TouchEnd: case QEvent::NativeGesture:
        case QEvent::SockAct: case QEvent::WindowActivate: case QEvent::Close:
            ++eingaben;
            break;
        case QEvent::Timer:
            // Qt's own timers (the cursor's blink, tool tips) run no code of ours; Timer6 is
            // this refresh and Timer1 only frees the mouse moves.
            if (auto *t = qobject_cast<QTimer *>(o)) {
                if (t->objectName() != QLatin1String("Timer6") && t->objectName() != QLatin1String("Timer1"))
                    ++eingaben;
            } else if (o->inherits("QSingleShotTimer")) {
                ++eingaben;
            }
            break;
        default: break;
        }
        return false;
    }
};

template <typename T>
std::int64_t wert(T v)
{
    if constexpr (std::is_floating_point_v<T>)
        return std::bit_cast<std::int64_t>(static_cast<double>(v));
    else if constexpr (std::is_pointer_v<T>)
        return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(v));
    else
        return static_cast<std::int64_t>(v);
}

// Everything besides the objects that the walk reads: the list's counters, the view (groups
// off the surface are not drawn), the display switches, the modules, the layer tables.
std::vector<std::int64_t> anzeigewerte()
{
    const Renderkontext &k = renderkontext();
    return {wert(eingaben), wert(zeichnungslaeufe), wert(objektanzahl), wert(listenende), wert(geometriestand),
            wert(aktuellerundoschritt), wert(undohoechsterschritt), wert(auswahlvorhanden), wert(makroeingabe), wert(exportvorbereitet),
            wert(auswahldrucken), wert(metafileexport), wert(folienexport), wert(systemexport), wert(aktivesplanteil),
            wert(aktivefolie), wert(gruppentiefe), wert(gruppesichtbar), wert(bildaufbauzoom), wert(bildaufbaubreite),
            wert(bildaufbauhoehe), wert(bildversatzx), wert(bildversatzy), wert(gruppenmodus), wert(feplanteil),
            wert(fedialogsichtbar), wert(allesichtbar), wert(hlplanteil), wert(hlmodulaktiv), wert(dsmodulaktiv),
            wert(akplanteil), wert(akmodulaktiv), wert(dqplanteil), wert(dqmodulaktiv), wert(swplanteil),
            wert(swmodulaktiv), wert(fkplanteil), wert(fkmodulaktiv), wert(bqplanteil), wert(bqmodulaktiv),
            wert(leplanteil), wert(lemodulaktiv), wert(planteilanzeige), wert(bemassungensichtbar),
            wert(polygonewaehlbar), wert(bitmapssichtbar), wert(farbverlaeufesichtbar), wert(flaechensichtbar),
            wert(kommentaresichtbar), wert(beschriftungensichtbar), wert(hilfsliniensichtbar), wert(ansichtendruck),
            wert(hilfsliniendruck), wert(liniensichtbar), wert(markerpunktesichtbar), wert(druckoption3),
            wert(randsichtbar), wert(schraffurensichtbar), wert(transparenzanzeigen), wert(k.zeichenpuffer),
            wert(k.drucker), wert(k.symbolimage), wert(k.pmultiimage1), wert(&zeichenpufferleinwand()),
            wert(k.hilfslinienaufebenen()), wert(k.fedickenbereiche()), wert(k.febettungsbereiche())};
}

constexpr std::size_t kEbenen = 251;

struct Artenstand {
    std::vector<std::int64_t> werte;
    std::vector<std::uint8_t> tabellen;
    std::vector<QString> namen;
};

std::vector<std::uint8_t> ebenentabellen()
{
    std::vector<std::uint8_t> t;
    t.reserve(3 * kEbenen + kEbenen * kEbenen);
    t.insert(t.end(), folienanzeige, folienanzeige + kEbenen);
    t.insert(t.end(), planteilfolien, planteilfolien + kEbenen);
    t.insert(t.end(), planteilsichtbar, planteilsichtbar + kEbenen);
    for (const auto &zeile : foliensichtbar)
        t.insert(t.end(), zeile, zeile + kEbenen);
    return t;
}

bool gleichenamen(const std::vector<QString> &namen)
{
    std::size_t i = 0;
    for (const auto &zeile : foliennamen)
        for (const QString &n : zeile) {
            const QString &alt = namen[i++];
            // an unchanged name still shares its text
            if (n.constData() != alt.constData() && n != alt)
                return false;
        }
    return true;
}

std::optional<Artenstand> letzterstand;
Artenergebnis letztesergebnis;
std::uint64_t artendurchlaeufe = 0;

bool unveraendert()
{
    return letzterstand && letzterstand->werte == anzeigewerte() && letzterstand->tabellen == ebenentabellen()
           && gleichenamen(letzterstand->namen);
}

void artenschalten(const Artenergebnis &e)
{
    for (int k = 0; k < kArten; ++k) {
        const Artzeile &z = kArtzeilen[std::size_t(k)];
        for (const char *vor : {"Alle", "Loeschen", "Ohne", "Nur"}) {
            if (!z.vierMenues && (vor[0] == 'O' || vor[0] == 'N'))
                continue;
            freigeben((QByteArray(vor) + z.stamm).constData(), e.da[std::size_t(k)]);
        }
        for (const char *n : z.weitere)
            freigeben(n, e.da[std::size_t(k)]);
    }
}

// The renderer's values as the last walk left them.
void artenzurueckgeben()
{
    transparenzvorhanden = letztesergebnis.transparenz;
    objektfolie = letztesergebnis.folie;
    objektlinienstil = letztesergebnis.linienstil;
    objektschraffurdrehung = letztesergebnis.schraffurdrehung;
}

// With nothing changed since the last walk its result is put back as the walk would leave it.
void artenfreigeben(bool immer)
{
    if (!immer && unveraendert()) {
        artenzurueckgeben();
        artenschalten(letztesergebnis);
        return;
    }
    // taken before the walk: the walk itself moves the group state
    Artenstand stand{anzeigewerte(), ebenentabellen(), {}};
    stand.namen.reserve(kEbenen * kEbenen);
    for (const auto &zeile : foliennamen)
        stand.namen.insert(stand.namen.end(), std::begin(zeile), std::end(zeile));
    letztesergebnis = artenlaufen();
    letzterstand = std::move(stand);
    ++artendurchlaeufe;
    artenschalten(letztesergebnis);
}

// ---------------------------------------------------------------- undo counters

QLabel *zaehler(QToolBar *leiste, const char *name, const char *hinweis)
{
    auto *l = new QLabel(leiste);
    l->setObjectName(QString::fromLatin1(name));
    l->setToolTip(QString::fromUtf8(hinweis));
    l->setMinimumWidth(18);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void undoknoepfe(TFenster *f)
{
    auto *leiste = zd::kind<QToolBar>(f, QStringLiteral("ToolBar1"));
    if (!leiste || zd::kind<QToolButton>(f, QStringLiteral("ToolButton21")))
        return;
    QAction *vor = nullptr;
    for (QAction *a : leiste->actions())
        if (QWidget *w = leiste->widgetForAction(a); w && w->objectName() == QLatin1String("ToolButton50"))
            vor = a;
    auto knopf = [&](const char *name, const char *hinweis, int thema, bool vorwaerts) {
        auto *b = new QToolButton(leiste);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromUtf8(hinweis));
        b->setText(QString::fromUtf8(hinweis));
        b->setProperty("tag", thema);
        QObject::connect(b, &QToolButton::clicked, f, [f, b, vorwaerts] {
            vorwaerts ? f->ToolButton22Click(b) : f->ToolButton21Click(b);
        });
        leiste->insertWidget(vor, b);
    };
    knopf("ToolButton21", "Schritt zurück", 10201, false);
    leiste->insertWidget(vor, zaehler(leiste, "Undoanzeige", "Verfügbare Undoschritte"));
    knopf("ToolButton22", "Schritt vor", 10202, true);
    leiste->insertWidget(vor, zaehler(leiste, "Redoanzeige", "Verfügbare Redoschritte"));
}

void zaehlersetzen(const char *name, int wert)
{
    if (auto *l = fenster ? zd::kind<QLabel>(fenster, QString::fromLatin1(name)) : nullptr) {
        const QString t = QString::number(wert);
        if (l->text() != t)
            l->setText(t);
    }
}

} // namespace

void bereichsfunktionen_aktiv()
{
    const zd::Namensliste namen(fenster);
    if (makrolaeuft())
        return;
    freigeben({"Marker1", "Texteigenschaften1", "Farben1", "Auswahlumkehren1"}, true);
    freigeben(kAbwahl, true);
    if (bearbeitungsmodus == 1) {
        bereichsfunktionen_inaktiv();
        freigeben(kSchneiden, true);
        freigeben("MarkiertenBereich1", true);
        freigeben("Toolbutton36", true);
        return;
    }
    freigeben("Rahmenheraustrennen1", rahmenanzeige == 1);
    const bool punkte = verschiebenaktiv == 1;
    if (planteilverschieben == 0 || punkte) {
        freigeben("Eigenschaftenersetzen1", true);
        freigeben(kBearbeiten, true);
        freigeben("Gruppieren2", auswahlelementanzahl > 1);
        freigeben("Gruppeauflsen2", auswahlgruppenanzahl == 1 && auswahlelementanzahl == 1);
    } else {
        freigeben(kBearbeiten, false);
        freigeben({"Gruppieren2", "Gruppeauflsen2"}, false);
    }
    symbolknoepfe(true);
    const bool frei = bereichsmodus == 0 && planteilverschieben == 0;
    const bool drehbar = metafileausgewaehlt == 0 && frei;
    freigeben("Drehen1", frei);
    freigeben({"SpeedButton16", "SpeedButton17", "SpeedButton18", "SpeedButton19"}, drehbar);
    drehfeldlesbar(!drehbar);
    freigeben("Spiegeln2", drehbar);
    if (!drehbar)
        freigeben({"KnopfAusschneiden1", "KnopfKopieren1"}, false);
    freigeben("Toolbutton36", true);
    if (planteilverschieben == 0) {
        for (const char *n : kZeigerknoepfe)
            if (QLatin1String(n) != QLatin1String("Toolbutton36"))
                freigeben(n, true);
        freigeben({"DuplizierenaufalleEbenen1", "DuplizierenaufalleUnterebenen1", "GruppeauflsenUntergruppen2"}, true);
    }
    freigeben({"Texturen1", "Farben1"}, true);
    zeigen("Panel28", true);
}

void bereichsfunktionen_inaktiv()
{
    const zd::Namensliste namen(fenster);
    if (makrolaeuft())
        return;
    freigeben({"Marker1", "Texteigenschaften1", "Drehen1", "Spiegeln2", "Rahmenheraustrennen1", "Eigenschaftenersetzen1",
               "Texturen1", "Gruppieren2", "Gruppeauflsen2", "Farben1", "DuplizierenaufalleEbenen1",
               "DuplizierenaufalleUnterebenen1", "GruppeauflsenUntergruppen2"},
              false);
    freigeben(kAbwahl, false);
    freigeben(kBearbeiten, false);
    freigeben(kZeigerknoepfe, false);
    symbolknoepfe(false);
    zeigen("Panel28", false);
}

void einzelelementfunktionen_aktiv()
{
    const zd::Namensliste namen(fenster);
    freigeben(kAbwahl, true);
    freigeben("Auswahlumkehren1", false);
    freigeben(kBearbeiten, true);
    freigeben("Ausrichten1", false);
    symbolknoepfe(true);
    const bool ohnemetafile = metafileausgewaehlt == 0;
    freigeben({"Drehen1", "Spiegeln2", "Ausschneiden1", "KnopfAusschneiden1", "KnopfKopieren1"}, ohnemetafile);
    freigeben({"Gruppieren2", "Gruppeauflsen2"}, false);
    freigeben(kZeigerknoepfe, true);
    zeigen("Panel28", true);
    freigeben("Texturen1", true);
}

void einzelelementfunktionen_inaktiv()
{
    const zd::Namensliste namen(fenster);
    freigeben(kAbwahl, false);
    freigeben(kBearbeiten, false);
    freigeben({"Drehen1", "Spiegeln2", "Gruppieren2", "Gruppeauflsen2", "Texturen1"}, false);
    freigeben(kZeigerknoepfe, false);
    symbolknoepfe(false);
    zeigen("Panel28", false);
}

namespace {

// What the rest of the tick follows, read without looking up a control: the clipboard, the
// layer commands, the title block item and the palette's colours (the undo counters are among
// the kinds' values). The state of the controls themselves changes only by input.
std::vector<std::int64_t> taktwerte()
{
    const Ebenenbefehle ebenen = ebenenbefehlezustand();
    const bool planteil = aktivesplanteil >= 1 && aktivesplanteil <= 250;
    return {wert(einfuegenmoeglich()), wert(ebenen.planteilbefehle), wert(ebenen.folienbefehle),
            wert(folieloeschbar()), wert(planteilloeschbar()), wert(planteil ? planteilmerkmal[aktivesplanteil] : -1),
            wert(primaerfarbe), wert(sekundaerfarbe), wert(textfarbe), wert(textzweitfarbe), wert(textfarbe3),
            wert(masszweitfarbe), wert(hilfslinienfarbe)};
}

std::optional<std::vector<std::int64_t>> letztertakt;

// How often a tick gave way to a picture since the last tick.
int taktaufschuebe = 0;
// The tick was due when the surface painted and could give way no more.
bool beimbildfaellig = false;

void takt(bool immer)
{
    if (!fenster || gespeichertflag == 1 || makrolaeuft())
        return;
    // The cells a large read or paste left waiting are filled now that the picture is up, not
    // by the user's first pick or zoom; by the timer's next tick when this one runs right
    // behind a picture it could not wait for (binning 1M lines takes about as long as that
    // picture, and the user may be at the next command).
    if (immer || !beimbildfaellig)
        raumindexvollenden();
    beimbildfaellig = false;
    taktaufschuebe = 0;
    // Nothing happened since the last tick: every state it sets is as that tick left it.
    std::vector<std::int64_t> werte = taktwerte();
    if (!immer && werte == letztertakt && unveraendert()) {
        artenzurueckgeben();
        panelmauswarten = 1;
        return;
    }
    letztertakt = std::move(werte);
    const zd::Namensliste namen(fenster);
    auto *timer = zd::kind<QTimer>(fenster, QStringLiteral("Timer6"));
    if (timer)
        timer->stop();
    zaehlersetzen("Undoanzeige", undohoechsterschritt > 1 ? aktuellerundoschritt - 1 : aktuellerundoschritt);
    zaehlersetzen("Redoanzeige", undohoechsterschritt - aktuellerundoschritt);
    freigeben({"Einfgen1", "Einfgen3", "KnopfEinfgen1"}, einfuegenmoeglich());
    fixstatus();
    artenfreigeben(immer);
    if (aktivesplanteil >= 1 && aktivesplanteil <= 250)
        freigeben("Schriftfeld1", planteilmerkmal[aktivesplanteil] == 1);
    refreshpalette();
    // What a large edit freed goes back to the system while its picture is looked at.
    zd::freiesabgeben(std::size_t(32) << 20);
    if (timer)
        timer->start();
    // A completed tick wants the next one: only one that ended early lets a move over the
    // surface stop the timer, so the counters follow what keys and menus change there.
    panelmauswarten = 1;
}

} // namespace

void Timer6Timer() { takt(true); }

void Timer6Takt() { takt(false); }

void Timer6nachbild()
{
    if (!fenster)
        return;
    auto *timer = zd::kind<QTimer>(fenster, QStringLiteral("Timer6"));
    if (!timer || !timer->isActive() || timer->remainingTime() != 0)
        return;
    if (taktaufschuebe >= 2) {
        beimbildfaellig = true;
        return;
    }
    ++taktaufschuebe;
    timer->start();
}

std::uint64_t artendurchlaeufebisher() { return artendurchlaeufe; }

void befehlsfreigabeerstellen(TFenster *f)
{
    fenster = f;
    letzterstand.reset();
    letztertakt.reset();
    qApp->installEventFilter(new Eingabezaehler(f));
    undoknoepfe(f);
    f->undoschalteraktualisieren();
    // the window starts without a selection
    if (auswahlvorhanden == 0)
        bereichsfunktionen_inaktiv();
    if (auto *timer = zd::kind<QTimer>(f, QStringLiteral("Timer6")))
        timer->start();
    taktaufschuebe = 0;
    beimbildfaellig = false;
    if (hauptzeichenflaeche)
        hauptzeichenflaeche->gemalt = [] { Timer6nachbild(); };
}
