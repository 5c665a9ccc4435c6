// The tool buttons and tool commands of the main window, the palette selectors, the
// snap-mode buttons, and the wiring of the drawing surface's mouse events and the window's
// keys to the tool dispatch.
#include "app/fenster.h"
#include "app/palettenreihe.h"
#include "app/mehrfachkopie.h"
#include "platform/dialoge.h"

#include "architecture/architekturpanel.h"

#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlkategorien.h"
#include "edit/bereich.h"
#include "edit/reihenfolge.h"
#include "layers/ebenenoperationen.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/tastatur.h"
#include "interaction/varianten.h"
#include "app/formverwaltung.h"
#include "app/informationsdialoge.h"
#include "styles/informationsdialog.h"
#include "app/palettenwahl.h"
#include "app/transformpanele.h"
#include "app/werkzeugoptionen.h"
#include "interaction/pfeil.h"
#include "interaction/werkzeugstart.h"
#include "render/overlays.h"
#include <QDialog>
#include <QGridLayout>
#include "render/ansicht.h"
#include "render/lineal.h"
#include "render/zeichenflaeche.h"
#include "tools/flaechenwerkzeuge.h"
#include "tools/konstruktionswerkzeuge.h"
#include "tools/trimmwerkzeuge.h"
#include "tools/verlaufswerkzeuge.h"
#include "tools/linienwerkzeuge.h"

#include <QAction>
#include <tuple>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Palettes: panel name, tool bar name, the memory of its last tool.
struct Palette {
    const char *panel;
    const char *leiste;
    std::int32_t *speicher;
};

const Palette kPaletten[] = {
    {"Linienpanel", "ToolBar3_Linien", &gespeicherteswerkzeug},
    {"Flaechen1panel", "ToolBar7_flaechen", &werkzeugvorspeicher6},
    {"Hilfslinienpanel", "ToolBar6_Hilfslinien", &werkzeugvorspeicher7},
    {"Konstruieren1panel", "ToolBar8_konstruieren", &werkzeugvorspeicher4},
    {"werkzeug1panel", "ToolBar9_werkzeug", &letzteswerkzeug},
    {"Messen1panel", "ToolBar10_messen", &vorigeswerkzeug},
    {"Textpanel", "ToolBar4_text", &werkzeugvorspeicher3},
    {"Verlaufpanel", "ToolBar16_verlaeufe", &werkzeugvorspeicher},
    {"Bitmappanel", "ToolBar17_bitmap", &werkzeugvorspeicher2},
    {"Architekturpanel", "ToolBar3", &werkzeugvorspeicher5},
    {"Nullpunktpanel", "ToolBar11_nullpunkt", &nullpunktwerkzeug},
    {"Lupenpanel", "ToolBar19_lupenfunktion", nullptr},
    {"pfeilpanel", "ToolBar_pfeil", nullptr},
};

const Palette *palettevon(const char *panel)
{
    for (const Palette &p : kPaletten)
        if (qstrcmp(p.panel, panel) == 0)
            return &p;
    return nullptr;
}

// How a button runs.
enum Art : unsigned {
    ClrVorher = 1,      // clears while the previous code is current
    NurSelbst = 2,      // a variant change (sender not the button) sets the code without a start
    OhneStart = 4,      // sets the code without the start
    Transformende = 8,  // ends a pending rotate, move, scale or mirror first
    Punktleeren = 16,   // empties the point buffer
    VorherStarten = 32, // restarts the previous code first, then sets its own code without a start
    PunkteditBehalten = 64, // ... with the single-element point edit kept
};

struct Knopf {
    const char *name;
    const char *hinweis;
    const char *panel;
    int code;                        // the code, or the default of a variant group
    const char *gruppe;              // variant group that chooses the code, or null
    std::function<int(int)> varianten; // item index -> code; -1 keeps the current code
    unsigned art;
    std::function<void()> auch;      // the button's mode variables
};

std::function<int(int)> liste(std::initializer_list<int> codes, int sonst)
{
    std::vector<int> v(codes);
    return [v, sonst](int i) { return i >= 0 && i < int(v.size()) ? v[std::size_t(i)] : sonst; };
}

void dreivarianten0()
{
    messenzweipunkte = messenpunktgerade = messenhoehenangabe = 0;
    bemassungautomatik = 0;
}

std::vector<Knopf> knoepfe()
{
    const unsigned L = ClrVorher; // the line palette clears first
    std::vector<Knopf> k = {
        // line palette
        {"ToolButton119", "Linie ", "Linienpanel", wzLinie, "RadioGroup12",
         liste({wzLinie, wzLinieachsen}, wzLiniemittelpunkt), L | NurSelbst, [] { mehrfachpolygon = 0; }},
        {"ToolButton20", "Mehrfachlinie", "Linienpanel", wzLinie, nullptr, nullptr, L, [] { mehrfachpolygon = 1; }},
        {"ToolButton122", "Polygonzug ", "Linienpanel", wzPolygonzug, nullptr, nullptr, L,
         [] { mehrfachpolygon = 0; mehrfachpolygonaktiv = 0; }},
        {"ToolButton49", "Mehrfachpolygonzug ", "Linienpanel", wzPolygonzug, "RadioGroup10",
         liste({wzPolygonzug, wzPolygonzug}, wzPolygonzug), L | NurSelbst,
         [] { mehrfachpolygon = 1; mehrfachpolygonaktiv = std::uint8_t(variantenindex("RadioGroup10") == 1); }},
        {"ToolButton125", "Rechteck", "Linienpanel", wzRechteck, "RadioGroup11",
         liste({wzRechteck, wzRechteckmittelpunkt}, -1), L | NurSelbst, nullptr},
        {"ToolButton28", "Kreis ", "Linienpanel", wzKreis, "RadioGroup5",
         liste({wzKreis, wzKreisdurchmesser, wzKreisdreipunkte}, wzKreisradius), L | NurSelbst, nullptr},
        {"ToolButton33", "Kreisbogen ", "Linienpanel", wzKreisbogen, "RadioGroup6",
         liste({wzKreisbogen, wzKreisbogenuhrzeigersinn}, wzKreisbogendreipunkte), L | NurSelbst, nullptr},
        {"ToolButton52", "Ellipse ", "Linienpanel", wzEllipse, "RadioGroup8",
         liste({wzEllipse, wzEllipserechteck}, wzEllipserechteck), L | NurSelbst, nullptr},
        {"ToolButton81", "Ellipsenbogen ", "Linienpanel", wzEllipsenbogen, "RadioGroup7",
         liste({wzEllipsenbogen, wzEllipsenbogenuhrzeigersinn}, wzEllipsenbogenuhrzeigersinn), NurSelbst, nullptr},
        {"ToolButton82", "Bézierkurve", "Linienpanel", wzBezier, nullptr, nullptr, Punktleeren, nullptr},
        {"ToolButton85", "Spline", "Linienpanel", wzSpline, "RadioGroup9", liste({wzSpline, wzSpline}, wzSpline),
         NurSelbst | Punktleeren,
         [] { mehrfachpolygon = 0; linienspline = std::uint8_t(std::max(0, variantenindex("RadioGroup9"))); }},
        {"ToolButton48", "Vieleck mit n Ecken ", "Linienpanel", wzVieleck, "RadioGroup3",
         liste({wzVieleck, wzVieleck, wzVieleck}, wzVieleck), L | NurSelbst, nullptr},
        {"ToolButton204", "Linienkreuz", "Linienpanel", wzLinienkreuz, "RadioGroup19",
         liste({wzLinienkreuz}, wzLinienkreuzdiagonale), L | NurSelbst, [] { mehrfachpolygon = 0; }},
        {"ToolButton205", "Parallelogramm", "Linienpanel", wzParallelogramm, nullptr, nullptr, L, nullptr},
        {"ToolButton206", "Konus", "Linienpanel", wzKonus, nullptr, nullptr, L, nullptr},
        {"ToolButton207", "Stern", "Linienpanel", wzStern, nullptr, nullptr, L, nullptr},
        {"ToolButton37", "Markerpunkt", "Linienpanel", wzMarkerpunkt, nullptr, nullptr, L, nullptr},
        {"ToolButton184", "Freihandlinie", "Linienpanel", wzFreihandlinie, nullptr, nullptr, L, nullptr},
        // area palette
        {"ToolButton62", "Polygon", "Flaechen1panel", wzFlaechenpolygon, nullptr, nullptr, Punktleeren, nullptr},
        {"ToolButton63", "Rechteck", "Flaechen1panel", wzFlaechenrechteck, "RadioGroup13",
         liste({wzFlaechenrechteck, wzFlaechenrechteckmittelpunkt}, wzFlaechenrechteckmittelpunkt), NurSelbst, nullptr},
        {"ToolButton64", "Vollkreis", "Flaechen1panel", wzVollkreis, "RadioGroup14",
         liste({wzVollkreis, wzVollkreisdurchmesser, wzVollkreisdreipunkte}, wzVollkreisradius), NurSelbst, nullptr},
        {"ToolButton65", "Kreisbogen", "Flaechen1panel", wzFlaechenkreisbogen, "RadioGroup15",
         liste({wzFlaechenkreisbogen, wzFlaechenkreisbogenuhrzeigersinn},
               wzFlaechenkreisbogendreipunkte), NurSelbst, nullptr},
        {"ToolButton68", "Ellipse", "Flaechen1panel", wzFlaechenellipse, "RadioGroup16",
         liste({wzFlaechenellipse}, wzFlaechenellipserechteck), 0, nullptr},
        {"ToolButton79", "Ellipsenbogen", "Flaechen1panel", wzFlaechenellipsenbogen, "RadioGroup17",
         liste({wzFlaechenellipsenbogen, wzFlaechenellipsenbogenuhrzeigersinn},
               wzFlaechenellipsenbogen), NurSelbst, nullptr},
        {"ToolButton113", "Ring", "Flaechen1panel", wzRing, nullptr, nullptr, 0, nullptr},
        {"ToolButton115", "Ringsegment", "Flaechen1panel", wzRingsegment, nullptr, nullptr, 0, nullptr},
        {"ToolButton126", "Bézierkurve", "Flaechen1panel", wzFlaechenbezier, nullptr, nullptr, Punktleeren, nullptr},
        {"ToolButton127", "Spline ", "Flaechen1panel", wzFlaechenspline, "RadioGroup18",
         liste({wzFlaechenspline, wzFlaechenspline}, wzFlaechenspline), NurSelbst | Punktleeren,
         [] { flaechenspline = std::uint8_t(std::max(0, variantenindex("RadioGroup18"))); }},
        {"ToolButton112", "Vieleck", "Flaechen1panel", wzFlaechenvieleck, "RadioGroup4",
         liste({wzFlaechenvieleck, wzFlaechenvieleck, wzFlaechenvieleck}, wzFlaechenvieleck), 0, nullptr},
        {"ToolButton114", "Kreissegment durch drei Punkte", "Flaechen1panel", wzKreissegment, nullptr, nullptr, 0,
         nullptr},
        {"ToolButton31", "Stern", "Flaechen1panel", wzFlaechenstern, nullptr, nullptr, Punktleeren, nullptr},
        {"ToolButton29", "Parallelogramm", "Flaechen1panel", wzFlaechenparallelogramm, nullptr, nullptr, Punktleeren,
         nullptr},
        {"ToolButton30", "Konus", "Flaechen1panel", wzFlaechenkonus, nullptr, nullptr, Punktleeren, nullptr},
        {"ToolButton212", "Freihandfläche", "Flaechen1panel", wzFreihandflaeche, nullptr, nullptr, ClrVorher, nullptr},
        // guide-line palette
        {"ToolButton39", "Horizontale Hilfslinie ziehen", "Hilfslinienpanel", wzHilfsliniehorizontal, nullptr, nullptr,
         L, nullptr},
        {"ToolButton38", "Vertikale Hilfslinie ziehen", "Hilfslinienpanel", wzHilfslinievertikal, nullptr, nullptr, L,
         nullptr},
        {"ToolButton40", "Beliebige Hilfslinie ziehen", "Hilfslinienpanel", wzHilfslinie, nullptr, nullptr, L, nullptr},
        {"ToolButton43", "Senkrechte Hilfslinie ziehen", "Hilfslinienpanel", wzHilfsliniesenkrecht, nullptr, nullptr, L,
         nullptr},
        {"ToolButton51", "Winklige Hilfslinie ziehen", "Hilfslinienpanel", wzHilfsliniewinklig, nullptr, nullptr, L,
         nullptr},
        {"ToolButton41", "Parallele Hilfslinie ziehen", "Hilfslinienpanel", wzHilfslinieparallel, nullptr, nullptr, L,
         nullptr},
        {"ToolButton78", "Mittige Hilfslinie ziehen", "Hilfslinienpanel", wzHilfsliniemittig, nullptr, nullptr, L,
         nullptr},
        {"ToolButton42", "Parallele Hilfslinie ziehen (Abstand fest)", "Hilfslinienpanel", wzHilfslinieparallelabstand,
         nullptr, nullptr, L, nullptr},
        {"ToolButton179", "Winkelhalbierende Hilfslinie", "Hilfslinienpanel", wzHilfsliniewinkelhalbierende, nullptr,
         nullptr, L, nullptr},
        {"ToolButton180", "Runde Hilfslinie", "Hilfslinienpanel", wzHilfskreis, "RadioGroup20",
         liste({wzHilfskreis, wzHilfskreisdurchmesser, wzHilfskreisdreipunkte}, wzHilfskreisdreipunkte), L, nullptr},
        {"ToolButton181", "Konzentrische  Hilfslinie", "Hilfslinienpanel", wzHilfsliniekonzentrisch, nullptr, nullptr,
         L, nullptr},
        {"ToolButton182", "Konzentrische Hilfslinie (Abstand fest)", "Hilfslinienpanel",
         wzHilfsliniekonzentrischabstand, nullptr, nullptr, L, nullptr},
        {"ToolButton66", "Hilfslinienkreuz", "Hilfslinienpanel", wzHilfslinienkreuz, "RadioGroup21",
         liste({wzHilfslinienkreuz}, wzHilfslinienkreuzdiagonale), L, nullptr},
        {"ToolButton67", "Hilfsmarker", "Hilfslinienpanel", wzHilfsmarker, nullptr, nullptr, L, nullptr},
        // construction palette
        {"ToolButton53", "Lot fällen", "Konstruieren1panel", wzLot, nullptr, nullptr, 0, nullptr},
        {"ToolButton54", "Parallele zu einer Linie", "Konstruieren1panel", wzParallele, nullptr, nullptr, 0, nullptr},
        {"ToolButton57", "Tangente an einen Kreis", "Konstruieren1panel", wzTangentekreis, nullptr, nullptr, 0,
         nullptr},
        {"ToolButton58", "Tangente an zwei Kreise", "Konstruieren1panel", wzTangentezweikreise, nullptr, nullptr, 0,
         nullptr},
        {"ToolButton56", "Linie zum Parallelogramm erweitern", "Konstruieren1panel", wzParallelogrammerweitern, nullptr,
         nullptr, 0, nullptr},
        {"ToolButton59", "Tangentialer Bogen an zwei Kreise", "Konstruieren1panel", wzTangentialbogen, nullptr, nullptr,
         0, nullptr},
        {"ToolButton61", "Konzentrischer Kreis/Bogen", "Konstruieren1panel", wzKonzentrisch, nullptr, nullptr, 0,
         nullptr},
        {"ToolButton55", "Parallele zu einer Linie (Abstand fest)", "Konstruieren1panel", wzParalleleabstand, nullptr,
         nullptr, 0, nullptr},
        {"ToolButton121", "Winkel konstruieren", "Konstruieren1panel", wzWinkel, nullptr, nullptr, 0, nullptr},
        {"ToolButton120", "Mittige Linie konstruieren", "Konstruieren1panel", wzMittigelinie, nullptr, nullptr, 0,
         nullptr},
        {"ToolButton116", "Winkelhalbierende konstruieren", "Konstruieren1panel", wzWinkelhalbierende, nullptr, nullptr,
         0, nullptr},
        {"ToolButton183", "Konzentrischer Bogen (Abstand fest)", "Konstruieren1panel", wzKonzentrischabstand, nullptr,
         nullptr, 0, nullptr},
        {"ToolButton60", "Bogen zum Vollkreis erweitern", "Konstruieren1panel", wzVollkreiserweitern, nullptr, nullptr,
         0, nullptr},
        // tool palette
        {"ToolButton88", "Linien trimmen (erste)", "werkzeug1panel", wzTrimmen, nullptr, nullptr, 0,
         [] { trimmenmodus = 0; trimmenmehrfach = 0; }},
        {"ToolButton89", "Linien trimmen (beide)", "werkzeug1panel", wzTrimmen, nullptr, nullptr, 0,
         [] { trimmenmodus = 1; trimmenmehrfach = 0; }},
        {"ToolButton172", "Mehrere Linien trimmen", "werkzeug1panel", wzTrimmen, nullptr, nullptr, 0,
         [] { trimmenmodus = 0; trimmenmehrfach = 1; werkzeugzaehler = 0; }},
        {"ToolButton95", "Abrunden, keine Linie trimmen", "werkzeug1panel", wzAbrunden, nullptr, nullptr, 0,
         [] { eckenmodus = 0; }},
        {"ToolButton96", "Abrunden, erste Linie trimmen", "werkzeug1panel", wzAbrunden, nullptr, nullptr, 0,
         [] { eckenmodus = 1; }},
        {"ToolButton97", "Abrunden, beide Linien trimmen", "werkzeug1panel", wzAbrunden, nullptr, nullptr, 0,
         [] { eckenmodus = 2; }},
        {"ToolButton90", "Befasen, keine Linie trimmen", "werkzeug1panel", wzBefasen, nullptr, nullptr, 0,
         [] { bogenmodus = 0; }},
        {"ToolButton93", "Befasen, erste Linie trimmen", "werkzeug1panel", wzBefasen, nullptr, nullptr, 0,
         [] { bogenmodus = 1; }},
        {"ToolButton94", "Befasen, beide Linien trimmen", "werkzeug1panel", wzBefasen, nullptr, nullptr, 0,
         [] { bogenmodus = 2; }},
        {"ToolButton128", "Linie an Kreis/Ellipse trimmen", "werkzeug1panel", wzLinieankreistrimmen, nullptr, nullptr,
         0, nullptr},
        {"ToolButton129", "Kreise trimmen (ersten)", "werkzeug1panel", wzKreisetrimmen, nullptr, nullptr, 0,
         [] { kreisbogenmodus = 0; }},
        {"ToolButton130", "Kreise trimmen (beide)", "werkzeug1panel", wzKreisetrimmen, nullptr, nullptr, 0,
         [] { kreisbogenmodus = 1; }},
        {"ToolButton5", "Kreis / Ellipse / Bogen an Linie trimmen", "werkzeug1panel", wzKreisanlinietrimmen, nullptr,
         nullptr, 0, nullptr},
        {"ToolButton132", "Linie in gleiche Segmente teilen", "werkzeug1panel", wzTeilen, nullptr, nullptr, 0, nullptr},
        {"ToolButton131", "Teilstück aus einer Linie bearbeiten", "werkzeug1panel", wzTeilstueck, nullptr, nullptr, 0,
         nullptr},
        {"ToolButton133", "Kreisausschnitt bearbeiten", "werkzeug1panel", wzKreisausschnitt, nullptr, nullptr, 0,
         nullptr},
        {"ToolButton173", "Linie an Kurve trimmen", "werkzeug1panel", wzLinieankurvetrimmen, nullptr, nullptr, 0,
         nullptr},
        {"ToolButton211", "Loch in Polygon schneiden", "werkzeug1panel", wzLochschneiden, nullptr, nullptr, 0, nullptr},
        {"Flaechefuellen", "Fläche füllen", "werkzeug1panel", wzFuellen, nullptr, nullptr, 0, nullptr},
        {"Fuellungentfernen", "Füllung entfernen", "werkzeug1panel", wzFuellungentfernen, nullptr, nullptr, 0, nullptr},
        // dimension palette
        {"ToolButton92", "Strecken messen", "Messen1panel", wzStreckemessen, nullptr, nullptr, 0, dreivarianten0},
        {"ToolButton196", "Strecken messen ohne Maßlinie", "Messen1panel", wzStreckemessen, nullptr, nullptr, 0,
         [] { messenzweipunkte = messenpunktgerade = messenhoehenangabe = 0; bemassungautomatik = 1; }},
        {"ToolButton186", "Strecken messen mit manueller  Höhenangabe", "Messen1panel", wzStreckemessen, nullptr,
         nullptr, 0,
         [] { dreivarianten0(); messenhoehenangabe = 1; }},
        {"ToolButton187", "Abstand zwischen zwei Punkten messen", "Messen1panel", wzStreckemessen, nullptr, nullptr, 0,
         [] { messenpunktgerade = messenhoehenangabe = 0; messenzweipunkte = 1; }},
        {"ToolButton188", "Abstand zwischen einer Geraden und einem  Punkt messen", "Messen1panel", wzStreckemessen,
         nullptr, nullptr, 0,
         [] { messenzweipunkte = messenhoehenangabe = 0; messenpunktgerade = 1; }},
        {"ToolButton102", "Durchmesserbemaßung", "Messen1panel", wzDurchmesserbemassung, nullptr, nullptr, 0,
         [] { bemassungautomatik = 0; }},
        {"ToolButton101", "Radiusbemaßung", "Messen1panel", wzRadiusbemassung, nullptr, nullptr, 0,
         [] { bemassungautomatik = 0; }},
        {"ToolButton69", "Bogenlänge messen", "Messen1panel", wzBogenlaenge, nullptr, nullptr, 0, nullptr},
        {"ToolButton70", "Maßpfeil für Länge", "Messen1panel", wzMasspfeillaenge, nullptr, nullptr, 0, nullptr},
        {"ToolButton71", "Maßpfeil für Radius", "Messen1panel", wzMasspfeilradius, nullptr, nullptr, 0, nullptr},
        {"ToolButton80", "Maßpfeil für Durchmesser", "Messen1panel", wzMasspfeildurchmesser, nullptr, nullptr, 0,
         nullptr},
        {"ToolButton103", "Winkelbemaßung mit Symbol", "Messen1panel", wzWinkelbemassung, nullptr, nullptr, 0, nullptr},
        {"ToolButton98", "Maßkette horizontal", "Messen1panel", wzMasskette, nullptr, nullptr, 0,
         [] { masskettehorizontal = 1; masskettevertikal = 0; bemassungautomatik = 0; }},
        {"ToolButton99", "Maßkette vertikal", "Messen1panel", wzMasskette, nullptr, nullptr, 0,
         [] { masskettehorizontal = 0; masskettevertikal = 1; bemassungautomatik = 0; }},
        {"ToolButton100", "Maßkette diagonal", "Messen1panel", wzMasskette, nullptr, nullptr, 0,
         [] { masskettehorizontal = 0; masskettevertikal = 0; bemassungautomatik = 0; }},
        {"ToolButton32", "Mehrfachbemaßung", "Messen1panel", wzMehrfachbemassung, nullptr, nullptr, 0,
         [] { bemassungautomatik = 0; }},
        {"ToolButton156", "Flächenbemaßung", "Messen1panel", wzFlaechenbemassung, nullptr, nullptr, 0, nullptr},
        {"ToolButton190", "Flächen messen", "Messen1panel", wzFlaechenbemassung, nullptr, nullptr, 0, nullptr},
        {"ToolButton170", "Höhe bemaßen (Fertigkonstruktion)", "Messen1panel", wzHoehefertig, nullptr, nullptr, 0,
         nullptr},
        {"ToolButton171", "Höhe bemaßen (Rohbau)", "Messen1panel", wzHoeherohbau, nullptr, nullptr, 0, nullptr},
        {"ToolButton198", "Maße addieren", "Messen1panel", wzMasseaddieren, nullptr, nullptr, 0, dreivarianten0},
        {"ToolButton201", "Automatische Maßkette", "Messen1panel", wzMasskettenautomatik, nullptr, nullptr, 0,
         dreivarianten0},
        {"ToolButton202", "Maßkette senkrecht zur Referenzlinie", "Messen1panel", wzMasskettesenkrecht, nullptr,
         nullptr, 0,
         [] { messenzweipunkte = messenpunktgerade = messenhoehenangabe = 0; }},
        {"ToolButton203", "Winkelbemaßung mit Bogen", "Messen1panel", wzWinkelbogenbemassung, nullptr, nullptr, 0,
         nullptr},
        // text palette
        {"ToolButton27", "Fließtext", "Textpanel", wzFliesstext, nullptr, nullptr, ClrVorher, nullptr},
        {"ToolButton192", "Fliestext oben ausgerichtet", "Textpanel", wzFliesstextoben, nullptr, nullptr, ClrVorher,
         nullptr},
        {"ToolButton193", "Fliestext links ausgerichtet", "Textpanel", wzFliesstextlinks, nullptr, nullptr, ClrVorher,
         nullptr},
        {"ToolButton199", "Hinweistext", "Textpanel", wzHinweistext, nullptr, nullptr, ClrVorher, nullptr},
        {"ToolButton123", "Text mit Farbe hinterlegen", "Textpanel", wzTexthinterlegt, nullptr, nullptr, ClrVorher,
         nullptr},
        {"textwiederholen", "Text wiederholen", "Textpanel", wzTextwiederholen, nullptr, nullptr, ClrVorher, nullptr},
        {"ToolButton208", "Hinweistext mit Koordinaten", "Textpanel", wzHinweistextkoordinaten, nullptr, nullptr,
         ClrVorher, nullptr},
        {"Kommentar", "Kommentar einfügen", "Textpanel", wzKommentar, nullptr, nullptr, ClrVorher, nullptr},
    };
    const char *verlaeufe[][2] = {{"ToolButton86", "Linearer Farbverlauf"}, {"ToolButton117", "Rechteckiger Farbverlauf"},
                                  {"ToolButton141", "Polygonförmiger Farbverlauf"}, {"ToolButton151", "Splineförmiger Farbverlauf"},
                                  {"ToolButton149", "Kreisförmiger Farbverlauf"}, {"ToolButton150", "Radialer Farbverlauf"},
                                  {"ToolButton13", "Verlauf mit n Ecken"}, {"ToolButton197", "Farbverlauf über zwei Polygone"}};
    for (int i = 0; i < 8; ++i)
        k.push_back({verlaeufe[i][0], verlaeufe[i][1], "Verlaufpanel", wzLinearverlauf + i, nullptr, nullptr,
                     Punktleeren, nullptr});
    // the crop tools stand together, though two of them came later and have higher codes
    const struct {
        const char *name, *hinweis;
        int code;
    } bitmaps[] = {{"ToolButton154", "Bitmap einpassen", 0},          {"ToolButton155", "Bitmap beschneiden", 1},
                   {"ToolButton200", "Bitmap polygonal beschneiden", 6}, {"ToolButton191", "Bitmap rund beschneiden", 7},
                   {"ToolButton174", "Bitmapinhalt horizontal spiegeln", 2}, {"ToolButton175", "Bitmapinhalt vertikal spiegeln", 3},
                   {"ToolButton176", "Bitmapinhalt drehen", 4},        {"ToolButton177", "Bitmapinhalt maskieren", 5}};
    for (const auto &b : bitmaps)
        k.push_back({b.name, b.hinweis, "Bitmappanel", wzBitmapeinpassen + b.code, nullptr, nullptr, Punktleeren, nullptr});
    const std::vector<Knopf> weitere = {
        // architecture palette
        {"ToolButton135", "Einzelne Wand", "Architekturpanel", wzWand, nullptr, nullptr, ClrVorher,
         [] { mehrfachpolygon = 0; architekturwerkzeugwahl(wzWand); }},
        {"ToolButton145", "Wandzug", "Architekturpanel", wzWandzug, nullptr, nullptr, ClrVorher,
         [] { mehrfachpolygon = 0; architekturwerkzeugwahl(wzWandzug); }},
        {"ToolButton147", "Wandnische", "Architekturpanel", wzWandnische, nullptr, nullptr, ClrVorher,
         [] { mehrfachpolygon = 0; nischenmodus = 1; architekturwerkzeugwahl(wzWandnische); }},
        {"ToolButton148", "Wandschlitz", "Architekturpanel", wzWandnische, nullptr, nullptr, ClrVorher,
         [] { mehrfachpolygon = 0; nischenmodus = 0; architekturwerkzeugwahl(wzWandnische); }},
        {"ToolButton153", "Tür rechts angeschlagen", "Architekturpanel", wzTuer, nullptr, nullptr, ClrVorher,
         [] { tuerlinks = 0; architekturwerkzeugwahl(wzTuer); }},
        {"ToolButton157", "Tür links angeschlagen", "Architekturpanel", wzTuer, nullptr, nullptr, ClrVorher,
         [] { mehrfachpolygon = 0; tuerlinks = 1; architekturwerkzeugwahl(wzTuer); }},
        {"ToolButton168", "Fenster", "Architekturpanel", wzFenster, nullptr, nullptr, ClrVorher,
         [] { mehrfachpolygon = 0; architekturwerkzeugwahl(wzFenster); }},
        {"ToolButton210", "Dämmung", "Architekturpanel", wzDaemmung, nullptr, nullptr, ClrVorher,
         [] { mehrfachpolygon = 0; nischenmodus = 0; architekturwerkzeugwahl(wzDaemmung); }},
        // origin palette
        {"ToolButton105", "Ursprung setzen", "Nullpunktpanel", wzUrsprung, nullptr, nullptr, 0,
         [] { koordinateneingabeflag2 = 1; koordinateneingabeflag1 = 0; }},
        {"ToolButton106", "Rasterursprung setzen", "Nullpunktpanel", wzUrsprung, nullptr, nullptr,
         VorherStarten | PunkteditBehalten,
         [] { koordinateneingabeflag1 = 1; koordinateneingabeflag2 = 0; }},
        {"ToolButton108", "Koordinaten- und Rasterursprung setzen", "Nullpunktpanel", wzUrsprung, nullptr, nullptr,
         VorherStarten | PunkteditBehalten, [] { koordinateneingabeflag1 = 1; koordinateneingabeflag2 = 1; }},
        {"ToolButton109", "Referenzpunkt setzen", "Nullpunktpanel", wzReferenzpunkt, nullptr, nullptr,
         VorherStarten | PunkteditBehalten,
         [] { koordinateneingabeflag1 = 0; koordinateneingabeflag2 = 0; }},
        {"ToolButton107", "Koordinatensystem drehen", "Nullpunktpanel", wzKoordinatensystemdrehen, nullptr, nullptr, 0,
         [] { rasterwinkelmitdrehen = 0; }},
        {"ToolButton111", "Raster und Koordinatensystem drehen", "Nullpunktpanel", wzKoordinatensystemdrehen, nullptr,
         nullptr, VorherStarten,
         [] { rasterwinkelmitdrehen = 1; }},
        // zoom palette: the selection survives
        {"ToolButton7", "Auschnitt vergrößern", "Lupenpanel", wzZoom, nullptr, nullptr, ClrVorher,
         [] { koordinateneingabemodus = 0; }},
        {"ToolButton87", "Ausschnitt zentriert vergrößern", "Lupenpanel", wzZoom, nullptr, nullptr, ClrVorher,
         [] { koordinateneingabemodus = 1; }},
        {"ToolButton91", "Vergrößern", "Lupenpanel", wzZoom, nullptr, nullptr, ClrVorher,
         [] { koordinateneingabemodus = 2; }},
        {"ToolButton104", "Verkleinern", "Lupenpanel", wzZoom, nullptr, nullptr, ClrVorher,
         [] { koordinateneingabemodus = 3; }},
        {"ToolButton189", "Markieren", "Lupenpanel", wzPfeil, nullptr, nullptr, ClrVorher, nullptr},
        // editing palette
        {"Toolbutton9", "Markieren", "pfeilpanel", wzPfeil, nullptr, nullptr, ClrVorher | Transformende, nullptr},
        // The start ends the polygon selection, which would close the last polygon again: its
        // points go first.
        {"SpeedButton44", "Polygonförmig markieren", "pfeilpanel", wzPolygonauswahl, nullptr, nullptr,
         ClrVorher | Transformende | Punktleeren, [] { texturmodus = 0; }},
        {"SpeedButton57", "Auswahl polygonförmig erweitern", "pfeilpanel", wzPolygonauswahl, nullptr, nullptr,
         ClrVorher | Transformende | Punktleeren, [] { texturmodus = 1; }},
        {"SpeedButton45", "Eigenschaften übertragen", "pfeilpanel", wzEigenschaftenuebertragen, nullptr, nullptr,
         ClrVorher | Transformende, [] {
             auswahlaufheben();
             pfeildienste().pipettezeigen(false);
         }},
        {"SpeedButton58", "Flächen füllen (pixelbasiert)", "pfeilpanel", wzPixelfuellen, nullptr, nullptr,
         ClrVorher | Transformende, [] { auswahlaufheben(); }},
        {"SpeedButton61", "Paralleldrehen zu Referenzlinie", "pfeilpanel", wzParalleldrehen, nullptr, nullptr,
         OhneStart | Transformende,
         [] { bereichberechnen(); }},
        {"Toolbutton77", "Drehen", "pfeilpanel", wzDrehen, nullptr, nullptr, ClrVorher | OhneStart | Transformende,
         drehpaneloeffnen},
        {"Toolbutton36", "Verschieben", "pfeilpanel", wzVerschieben, nullptr, nullptr, OhneStart | Transformende,
         verschiebenpaneloeffnen},
        {"Toolbutton72", "Skalieren", "pfeilpanel", wzSkalieren, nullptr, nullptr, OhneStart | Transformende,
         skalierenpaneloeffnen},
        {"Toolbutton146", "Spiegeln", "pfeilpanel", wzSpiegeln, nullptr, nullptr, OhneStart | Transformende,
         spiegelnpaneloeffnen},
    };
    k.insert(k.end(), weitere.begin(), weitere.end());
    return k;
}

// A control placed on a tool bar shows and hides through its action.
void steuerungzeigen(QWidget *w, bool an)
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

void steuerungzeigen(TFenster *f, const char *name, bool an)
{
    steuerungzeigen(zd::kind<QWidget>(f, QString::fromLatin1(name)), an);
}

Mausereignis mausereignis(QObject *sender, QMouseEvent *e)
{
    Mausereignis m;
    m.sender = sender;
    m.knopf = e->button();
    m.knoepfe = e->buttons();
    m.tasten = e->modifiers();
    const QPoint p = e->position().toPoint();
    m.x = p.x();
    m.y = p.y();
    m.zeit = static_cast<std::int64_t>(e->timestamp());
    return m;
}

const std::vector<Knopf> &knopftabelle()
{
    static const std::vector<Knopf> alle = knoepfe();
    return alle;
}

} // namespace

// ---------------------------------------------------------------- the tool buttons

void TFenster::werkzeugknopf(int nummer, QObject *sender)
{
    const Knopf &k = knopftabelle()[std::size_t(nummer)];
    QToolButton *knopf = zd::kind<QToolButton>(this, QString::fromLatin1(k.name));
    if (kontexthilfeaktiv()) {
        hilfezeigen(knopf ? knopf->property("tag").toInt() : 0);
        return;
    }
    // A transform button as sender keeps the tool code: its own panel opens next.
    if (k.art & Transformende)
        ::transformabbrechen(knopf);
    if (k.art & ClrVorher)
        ::clr();
    if (k.art & VorherStarten) {
        // The previous code ends its pending input before the new code takes over.
        if (k.art & PunkteditBehalten)
            punkteditbehalten = 1;
        ::startparameter();
        punkteditbehalten = 0;
    }
    // an aborted zoom window returns to the tool it interrupted
    if (k.code == wzZoom && werkzeug != wzZoom)
        zoomvorwerkzeug = werkzeug;
    if (k.gruppe) {
        const int code = k.varianten(variantenindex(QString::fromLatin1(k.gruppe)));
        if (code >= 0)
            werkzeug = static_cast<std::uint16_t>(code);
    } else {
        werkzeug = static_cast<std::uint16_t>(k.code);
    }
    if (k.art & Punktleeren)
        punktanzahl = 0;
    if (k.auch)
        k.auch();
    const bool variantenwechsel = (k.art & NurSelbst) && sender != knopf;
    const bool lupe = qstrcmp(k.panel, "Lupenpanel") == 0 && k.code == wzZoom;
    if (!(k.art & (OhneStart | VorherStarten)) && !variantenwechsel) {
        if (lupe)
            auswahlbehalten = 1;
        ::startparameter();
        auswahlbehalten = 0;
    }
    if (qstrcmp(k.name, "SpeedButton58") == 0) {
        // The pixel fill works without a selection and shows its own option.
        auswahlhaken.bereichsfunktioneninaktiv();
        steuerungzeigen(this, "Parameterpanel", false);
        steuerungzeigen(this, "Pfeiltransparenzpanel", false);
        steuerungzeigen(this, "CheckBox16", true);
    }
    if (qstrcmp(k.panel, "Nullpunktpanel") == 0) {
        // Only the two rotation buttons show the angle field, each under its own hint.
        const bool drehen = k.code == wzKoordinatensystemdrehen;
        steuerungzeigen(this, "kdrehpanel", drehen);
        steuerungzeigen(this, "FSpinEdit4", drehen);
        if (QToolBar *t = zd::kind<QToolBar>(this, QStringLiteral("ToolBar11_nullpunkt")))
            for (QToolButton *b : t->findChildren<QToolButton *>())
                if (b->objectName().startsWith(QStringLiteral("kdreh")))
                    steuerungzeigen(b, drehen);
        if (QWidget *winkel = zd::kind<QWidget>(this, QStringLiteral("FSpinEdit4")); winkel && drehen)
            winkel->setToolTip(qstrcmp(k.name, "ToolButton107") == 0 ? QStringLiteral("Koordinatenwinkel")
                                                                     : QStringLiteral("Koordinaten- und Rasterwinkel"));
        if (oberflaechendienste().koordinatenpanelsichtbar())
            oberflaechendienste().koordinatenpanelinit();
    }
    if (const Palette *p = palettevon(k.panel); p && p->speicher)
        *p->speicher = werkzeug;
    // The button's own variant group shows, the other groups of its palette hide.
    for (Variantengruppe &g : variantengruppen())
        if (g.palette == QString::fromLatin1(k.panel))
            g.sichtbar = k.gruppe && g.name == QString::fromLatin1(k.gruppe);
    if (knopf && !variantenwechsel)
        knopf->setChecked(true);
}

void TFenster::palettewaehlen(const QString &panel, std::int32_t code)
{
    // an aborted zoom window returns to the tool it interrupted
    if (code == wzZoom && werkzeug != wzZoom)
        zoomvorwerkzeug = werkzeug;
    palettenwechsel(this, panel, code, [this, panel] { palettesichtbar(panel); });
}

void TFenster::variantenknopf(const QString &gruppe)
{
    // The window as sender tells the button a variant change from its own click.
    const std::vector<Knopf> &alle = knopftabelle();
    for (std::size_t i = alle.size(); i-- > 0;)
        if (alle[i].gruppe && gruppe == QString::fromLatin1(alle[i].gruppe)) {
            werkzeugknopf(int(i), this);
            return;
        }
}

QToolButton *TFenster::werkzeugknopf(const QString &name) const
{
    return zd::kind<QToolButton>(this, name);
}

void TFenster::werkzeugleistenerstellen()
{
    // Palette selectors: two columns of seven at the window's left edge, so the first row keeps
    // its file, view and visibility buttons whole in a 1280-pixel window.
    auto *auswahl = new QToolBar(QStringLiteral("Paletten"), this);
    auswahl->setObjectName(QStringLiteral("Panel21"));
    auswahl->setMovable(false);
    auswahl->setOrientation(Qt::Vertical);
    addToolBar(Qt::LeftToolBarArea, auswahl);
    // Widgets of the bars are made without an owner: the bar's action takes each out of its
    // owner first, which for one inside the window walks the window's whole focus chain.
    auto *spalten = new QWidget;
    auto *raster = new QGridLayout(spalten);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setSpacing(1);
    auswahl->addWidget(spalten);
    int stelle = 0;
    struct Waehler { const char *name, *hinweis, *text, *panel; std::int32_t *speicher; int fest; };
    const Waehler waehler[] = {
        {"Toolbutton161", "Zeichenfunktionen", "Lin", "Linienpanel", &gespeicherteswerkzeug, 0},
        {"Toolbutton163", "Flächenfunktionen", "Fl", "Flaechen1panel", &werkzeugvorspeicher6, 0},
        {"Toolbutton160", "Hilfslinienfunktionen", "Hl", "Hilfslinienpanel", &werkzeugvorspeicher7, 0},
        {"Toolbutton165", "Konstruktionsfunktionen", "Ko", "Konstruieren1panel", &werkzeugvorspeicher4, 0},
        {"Toolbutton166", "Werkzeugfunktionen", "Wz", "werkzeug1panel", &letzteswerkzeug, 0},
        {"Toolbutton167", "Bemaßungsfunktionen", "Bm", "Messen1panel", &vorigeswerkzeug, 0},
        {"Toolbutton162", "Textfunktionen", "Tx", "Textpanel", &werkzeugvorspeicher3, 0},
        {"Toolbutton164", "Farbverlaufsfunktionen", "Fv", "Verlaufpanel", &werkzeugvorspeicher, 0},
        {"Toolbutton35", "Bitmapfunktionen", "Bmp", "Bitmappanel", &werkzeugvorspeicher2, 0},
        {"Toolbutton76", "Architekturfunktionen", "Ar", "Architekturpanel", &werkzeugvorspeicher5, 0},
        {"Toolbutton159", "Nullpunktfunktionen", "Np", "Nullpunktpanel", &nullpunktwerkzeug, 0},
        {"Toolbutton23", "Zoomfunktionen", "Zm", "Lupenpanel", nullptr, 107},
        {"Toolbutton158", "Bearbeitungsfunktionen", "Pf", "pfeilpanel", nullptr, 100},
        {"SpeedButton96", "Ingenieur-Funktionen", "Ing", "Ing1panel", nullptr, 0},
    };
    for (const Waehler &w : waehler) {
        auto *b = new QToolButton(spalten);
        b->setObjectName(QString::fromLatin1(w.name));
        b->setToolTip(QString::fromUtf8(w.hinweis));
        b->setText(QString::fromLatin1(w.text));
        b->setCheckable(true);
        b->setAutoExclusive(true);
        raster->addWidget(b, stelle / 2, stelle % 2);
        ++stelle;
        const QString panel = QString::fromLatin1(w.panel);
        std::int32_t *speicher = w.speicher;
        const int fest = w.fest;
        connect(b, &QToolButton::clicked, this, [this, b, panel, speicher, fest] {
            // the engineering selector has no help topic
            if (kontexthilfeaktiv() && panel != QStringLiteral("Ing1panel")) {
                hilfezeigen(b->property("tag").toInt());
                return;
            }
            b->setChecked(true);
            palettewaehlen(panel, speicher ? *speicher : fest);
        });
    }

    // The palettes, one tool bar each; only the chosen one shows.
    addToolBarBreak();
    const std::vector<Knopf> alle = knoepfe();
    for (const Palette &p : kPaletten) {
        QToolBar *t = addToolBar(QString::fromLatin1(p.panel));
        t->setObjectName(QString::fromLatin1(p.leiste));
        t->setVisible(false);
    }
    for (std::size_t i = 0; i < alle.size(); ++i) {
        const Knopf &k = alle[i];
        const Palette *p = palettevon(k.panel);
        QToolBar *t = zd::kind<QToolBar>(this, QString::fromLatin1(p->leiste));
        auto *b = new QToolButton;
        b->setAutoRaise(true); // as one made on a bar is
        b->setObjectName(QString::fromLatin1(k.name));
        b->setToolTip(QString::fromUtf8(k.hinweis));
        b->setText(QString::fromUtf8(k.hinweis).trimmed().left(3));
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setProperty("tag", 2000 + k.code);
        t->addWidget(b);
        const int nummer = int(i);
        connect(b, &QToolButton::clicked, this, [this, nummer, b] { werkzeugknopf(nummer, b); });
    }

    // Snap-mode buttons: each toggles one flag of the snapping.
    QToolBar *fangen = addToolBar(QStringLiteral("Fangen"));
    fangen->setObjectName(QStringLiteral("ToolBar_fangen"));
    struct Fang { const char *name, *hinweis, *text; std::uint8_t *flag; };
    const Fang fang[] = {
        {"ToolButton24", "Fangen auf Endpunkten", "E", &fangendpunkte},
        {"ToolButton25", "Fangen auf Mittelpunkten", "M", &fangmittelpunkte},
        {"ToolButton26", "Fangen auf Quadrantenpunkten", "Q", &fangquadrantenpunkte},
        {"ToolButton44", "Fangen auf Schnittpunkten zwischen Linien", "LL", &fangschnittll},
        {"ToolButton45", "Fangen auf Schnittpunkten zwischen Linien und Kreisen", "LK", &fangschnittlk},
        {"ToolButton46", "Fangen auf Schnittpunkten zwischen Kreisen", "KK", &fangschnittkk},
        {"ToolButton47", "Fangen auf Kanten", "K", &fangkanten},
    };
    for (const Fang &f : fang) {
        auto *b = new QToolButton;
        b->setAutoRaise(true);
        b->setObjectName(QString::fromLatin1(f.name));
        b->setToolTip(QString::fromUtf8(f.hinweis));
        b->setText(QString::fromLatin1(f.text));
        b->setCheckable(true);
        b->setChecked(*f.flag != 0);
        fangen->addWidget(b);
        std::uint8_t *flag = f.flag;
        connect(b, &QToolButton::clicked, this, [this, b, flag] {
            if (kontexthilfeaktiv()) {
                hilfezeigen(b->property("tag").toInt());
                b->setChecked(*flag != 0);
                return;
            }
            *flag = *flag ? 0 : 1;
            b->setChecked(*flag != 0);
        });
    }

    // Drawing order of the selection, beside the editing tools.
    if (QToolBar *pfeil = zd::kind<QToolBar>(this, QStringLiteral("ToolBar_pfeil"))) {
        struct Ordnung { const char *name, *hinweis, *text; void (TFenster::*klick)(); };
        const Ordnung ordnung[] = {
            {"toolbutton124", "Nach vorne bringen", "Vo", &TFenster::ToolButton124Click},
            {"Toolbutton134", "Nach hinten bringen", "Hi", &TFenster::ToolButton134Click},
        };
        for (const Ordnung &o : ordnung) {
            auto *b = new QToolButton;
            b->setAutoRaise(true);
            b->setObjectName(QString::fromLatin1(o.name));
            b->setToolTip(QString::fromUtf8(o.hinweis));
            b->setText(QString::fromLatin1(o.text));
            pfeil->addWidget(b);
            connect(b, &QToolButton::clicked, this, o.klick);
        }
    }

    // Menu commands that start a tool.
    auto befehlin = [this](QMenu *m, const char *name, const char *titel, std::function<void()> tun) {
        QAction *a = m->addAction(QString::fromUtf8(titel));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, tun] {
            if (kontexthilfeaktiv()) {
                hilfezeigen(hilfekontext);
                kontexthilfebeenden();
                return;
            }
            tun();
        });
    };
    auto befehl = [this, befehlin](const char *menue, const char *name, const char *titel, std::function<void()> tun) {
        befehlin(hauptmenue(QString::fromLatin1(menue)), name, titel, std::move(tun));
    };
    auto untermenue = [this](const char *name, const char *titel) {
        QMenu *m = hauptmenue(QStringLiteral("Bearbeiten1"))->addMenu(QString::fromUtf8(titel));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    // Bearbeiten > Spiegeln: the axis is drawn on the surface; a single edited object needs its
    // own extents first.
    QMenu *spiegeln = untermenue("Spiegeln2", "S&piegeln");
    befehlin(spiegeln, "OhneKopie1", "&Ohne Kopie", [] {
        if (kopierenaktiv == 1)
            einzelbereichberechnen();
        werkzeug = wzSpiegelnohnekopie;
        ::startparameter();
    });
    befehlin(spiegeln, "MitKopie1", "&Mit Kopie", [] {
        if (kopierenaktiv == 1)
            einzelbereichberechnen();
        werkzeug = wzSpiegelnmitkopie;
        ::startparameter();
    });
    // Bearbeiten > Mehrfachkopie: each pattern asks for its values in its own dialog.
    QMenu *mehrfach = untermenue("Mehrfachkopie1", "&Mehrfachkopie");
    for (auto [name, titel, tun] : {std::tuple{"Linear1", "&Linear...", &Linear1Click},
                                    std::tuple{"Matrix1", "&Matrix...", &Matrix1Click},
                                    std::tuple{"Radial1", "&Radial...", &Radial1Click},
                                    std::tuple{"Rotieren2", "R&otation...", &Rotieren2Click}}) {
        QAction *a = mehrfach->addAction(QString::fromUtf8(titel));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, tun);
    }
    befehl("Auswahl1", "Auswahlumkehren1", "Auswahl &umkehren", [this] { Auswahlumkehren1Click(); });
    befehl("Auswahl1", "Farbesuchen1", "Farbe aus&wählen",
           [] { werkzeug = wzKein; werkzeug = wzFarbewaehlen; ::startparameter(); });
    befehl("Auswahl1", "Eigenschaftsuchen1", "&Eigenschaften auswählen ", [this] {
        werkzeug = wzKein;
        werkzeug = wzEigenschaftwaehlen;
        ::startparameter();
        if (zeichenflaeche())
            zeichenflaeche()->setCursor(Qt::PointingHandCursor);
    });
}

// ---------------------------------------------------------------- the surface and the keys

void TFenster::werkzeugeeinrichten()
{
    m_timer6 = new QTimer(this);
    m_timer6->setObjectName(QStringLiteral("Timer6"));
    m_timer6->setInterval(100);
    m_pantimer = new QTimer(this);
    m_pantimer->setObjectName(QStringLiteral("pantimer"));
    m_pantimer->setInterval(10);
    connect(m_pantimer, &QTimer::timeout, this, [this] {
        // The pan ends as soon as the cursor leaves the surface.
        if (!m_flaeche->rect().contains(m_flaeche->mapFromGlobal(QCursor::pos()))) {
            pantimeraktiv = 0;
            m_pantimer->stop();
        }
    });
    m_timer5 = new QTimer(this);
    m_timer5->setObjectName(QStringLiteral("Timer5"));
    m_timer5->setInterval(25);
    connect(m_timer5, &QTimer::timeout, this, [] { Timer5Timer(); });
    m_doppelklicktimer = new QTimer(this);
    m_doppelklicktimer->setSingleShot(true);
    connect(m_doppelklicktimer, &QTimer::timeout, this, [] { doppelklickfristabgelaufen(); });

    m_kontextmenu = new QMenu(this);
    m_kontextmenu->setObjectName(QStringLiteral("Kontextmenu"));
    m_kontextmenu2 = new QMenu(this);
    m_kontextmenu2->setObjectName(QStringLiteral("Kontextmenu2"));
    for (QMenu *m : {m_kontextmenu, m_kontextmenu2})
        connect(m, &QMenu::aboutToHide, this, [] {
            if (fadenkreuz)
                ::cursorclip(true);
        });

    werkzeugleistenerstellen();
    linienwerkzeugeeinsetzen();
    flaechenwerkzeugeeinsetzen();
    konstruktionswerkzeugeeinsetzen();
    verlaufswerkzeugeeinsetzen();
    trimmwerkzeugeeinsetzen();

    // the information forms of the double click: those built so far open, the rest wait
    informationsdialogeerstellen(this);

    auto nachereignis = [this] {
        if (doppelklickwartet())
            m_doppelklicktimer->start(int(doppelklickfrist()));
        else
            m_doppelklicktimer->stop();
    };
    m_flaeche->mausgedrueckt = [this, nachereignis](QMouseEvent *e) {
        ZeichenflaecheMouseDown(mausereignis(m_flaeche, e));
        nachereignis();
    };
    m_flaeche->doppelklick = m_flaeche->mausgedrueckt;
    m_flaeche->mausbewegt = [this, nachereignis](QMouseEvent *e) {
        ZeichenflaecheMouseMove(mausereignis(m_flaeche, e));
        nachereignis();
    };
    m_flaeche->mauslosgelassen = [this, nachereignis](QMouseEvent *e) {
        ZeichenflaecheMouseUp(mausereignis(m_flaeche, e));
        nachereignis();
    };
    m_flaeche->setMouseTracking(true);
    // A move over a ruler or a ruler-corner panel starts the command-enablement timer again.
    for (QWidget *w : {static_cast<QWidget *>(m_linealoben), static_cast<QWidget *>(m_lineallinks), m_linealecke, m_eckpanel})
        if (w)
            w->setMouseTracking(true);
    qApp->installEventFilter(this);
    tastegedrueckt = 0;
}

// The services point into this window: they fall back to their least bodies with it.
void TFenster::werkzeugeabmelden()
{
    flaechenereignissezuruecksetzen();
}

void TFenster::nachinformationsform()
{
    // The drawing window takes the keys again (its shortcuts, Ctrl+Z first, need it active), and
    // the undo buttons show the step the form may have made.
    activateWindow();
    setdummyfocus();
    undoschalteraktualisieren();
}

void TFenster::palettenhoehenangleichen()
{
    std::vector<QToolBar *> leisten;
    int hoehe = 0;
    for (const Palette &p : kPaletten)
        if (QToolBar *t = zd::kind<QToolBar>(this, QString::fromLatin1(p.leiste))) {
            leisten.push_back(t);
            hoehe = std::max(hoehe, t->sizeHint().height());
        }
    for (QToolBar *t : leisten)
        t->setFixedHeight(hoehe);
    if (QToolBar *ing = zd::kind<QToolBar>(this, QStringLiteral("Ing1panel")))
        leisten.push_back(ing);
    palettenreiheerstellen(this, leisten);
    // The macro panel stands in for the palettes while a macro runs: in their row, at their
    // height, so the surface keeps its place.
    if (QToolBar *makro = zd::kind<QToolBar>(this, QStringLiteral("Makroleiste"))) {
        const bool sichtbar = makro->isVisibleTo(this);
        addToolBar(Qt::TopToolBarArea, makro);
        makro->setFixedHeight(hoehe);
        makro->setVisible(sichtbar);
    }
}

void TFenster::palettesichtbar(const QString &panel)
{
    sichtbarepalette = panel;
    for (const Palette &p : kPaletten)
        if (QToolBar *t = zd::kind<QToolBar>(this, QString::fromLatin1(p.leiste)))
            t->setVisible(panel == QString::fromLatin1(p.panel));
}

bool TFenster::eventFilter(QObject *objekt, QEvent *e)
{
    if (e->type() == QEvent::MouseMove
        && (objekt == m_linealoben || objekt == m_lineallinks || objekt == m_linealecke || objekt == m_eckpanel)) {
        m_timer6->start();
        panelmauswarten = 1;
        return false;
    }
    // The layer panel, the palette selectors, the coordinate-entry panel and the snap bar do the
    // same; their controls track no moves, so entering one counts as well.
    if ((e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) && objekt->isWidgetType()) {
        auto *w = static_cast<QWidget *>(objekt);
        const char *const namen[4] = {"Panel3", "Panel21", "Koordinateneingabe", "ToolBar_fangen"};
        for (std::size_t i = 0; i < m_weckpanele.size(); ++i) {
            if (!m_weckpanele[i])
                m_weckpanele[i] = zd::kind<QWidget>(this, QString::fromLatin1(namen[i]));
            QWidget *panel = m_weckpanele[i];
            if (panel && (panel == w || panel->isAncestorOf(w))) {
                m_timer6->start();
                panelmauswarten = 1;
                break;
            }
        }
    }
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return QMainWindow::eventFilter(objekt, e);
    // The window previews every key once, at the control that has the focus, and consumes none.
    QWidget *ziel = focusWidget() ? focusWidget() : this;
    if (objekt != ziel)
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    Tastenereignis t;
    t.taste = k->key();
    t.tasten = k->modifiers();
    t.wiederholung = k->isAutoRepeat();
    if (e->type() == QEvent::KeyPress) {
        FormKeyDown(t);
        if (!k->text().isEmpty())
            FormKeyPress(t);
    } else {
        FormKeyUp(t);
    }
    return false;
}

void TFenster::ToolButton110Click()
{
    if (kontexthilfeaktiv()) {
        hilfezeigen(1);
        return;
    }
    ::clr();
    werkzeug = static_cast<std::uint16_t>(vorigeswerkzeug);
    ::startparameter();
}

void TFenster::Auswahlumkehren1Click()
{
    auswahlumkehren();
    bereichberechnen();
    oberflaechendienste().objektpunkteloeschen();
    bereichsrefresh = 0;
    Figurzeichnen();
    ::rahmenzeichnen();
    ::pfeilaktiv();
}

namespace {

// The order buttons end a pending transform before they reorder.
void ordnen(TFenster *f, const char *knopf, void (*befehl)())
{
    if (f->kontexthilfeaktiv()) {
        QToolButton *b = zd::kind<QToolButton>(f, QString::fromLatin1(knopf));
        f->hilfezeigen(b ? b->property("tag").toInt() : 0);
        return;
    }
    if (werkzeug == wzDrehen || werkzeug == wzVerschieben || werkzeug == wzSkalieren || werkzeug == wzSpiegeln)
        oberflaechendienste().transformabbrechen();
    befehl();
}

} // namespace

void TFenster::ToolButton124Click() { ordnen(this, "toolbutton124", &nachvornebringenbefehl); }
void TFenster::ToolButton134Click() { ordnen(this, "Toolbutton134", &nachhintenbringenbefehl); }

void TFenster::Vollbild() { blatteinpassen(); }
void TFenster::startparameter() { ::startparameter(); }
void TFenster::clr() { ::clr(); }
void TFenster::funktionsabbruch() { ::funktionsabbruch(); }
void TFenster::toolboxcursor() { ::toolboxcursor(); }
void TFenster::cursorclip(bool eintreten) { ::cursorclip(eintreten); }
void TFenster::pfeilaktiv() { ::pfeilaktiv(); }
void TFenster::funktionaus() { ::funktionaus(); }
