#include "auswahltest.h"
#include "zeichnungsbild.h"

#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "edit/verschieben.h"

#include "platform/textmetrik.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/zeichenhilfen.h"
#include "core/hilfslinien.h"
#include "core/werkzeugcodes.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using zdtest::Auswahltest;

namespace {

class Bereich : public Auswahltest {
public:
    static void erwarteStartwerte(const char* wo)
    {
        EXPECT_EQ(bereichxmin, 1e9) << wo;
        EXPECT_EQ(bereichymin, 1e9) << wo;
        EXPECT_EQ(bereichxmax, -1e9) << wo;
        EXPECT_EQ(bereichymax, -1e9) << wo;
    }
};

// Every kind of line the passes tell apart, an arc, a group, a partly selected arc and an
// unselected line on the active layer; the selected lines both extents take at their ends,
// some of them neighbours in and outside the group.
std::vector<std::int32_t> gemischteauswahl()
{
    std::vector<std::int32_t> schlicht;
    const auto gewaehlt = [](std::int32_t p) {
        markierungen[p] = 1;
        return p;
    };
    schlicht.push_back(gewaehlt(Auswahltest::linieneu(0, 0, 40, 30)));
    schlicht.push_back(gewaehlt(Auswahltest::linieneu(1, 2, 3, 4)));
    schlicht.push_back(gewaehlt(Auswahltest::linieneu(-7, 8, 9, 10)));
    gewaehlt(Auswahltest::linieneu(-20, 5, 200, 5, 55));
    gewaehlt(Auswahltest::linieneu(10, 100, 20, 100, 61));
    schlicht.push_back(gewaehlt(Auswahltest::linieneu(5, 5, 1e10, 5))); // its far end counts nowhere
    gewaehlt(Auswahltest::bogenneu(300, 300, 10, 10, 10, 80, -1));
    gewaehlt(Auswahltest::gruppenanfangneu());
    schlicht.push_back(gewaehlt(Auswahltest::linieneu(50, -60, 70, -40)));
    schlicht.push_back(gewaehlt(Auswahltest::linieneu(55, -65, 60, -50)));
    gewaehlt(Auswahltest::gruppenendeneu());
    hervorhebungen[Auswahltest::bogenneu(-100, 0, 10, 10, 0, 360)] = 1;
    Auswahltest::linieneu(-500, -500, -400, -400);
    return schlicht;
}

// What the extents passes and deselecting leave for the commands after them.
std::vector<std::pair<std::string, double>> bereichsstand()
{
    return {{"xmin", bereichxmin}, {"ymin", bereichymin}, {"xmax", bereichxmax}, {"ymax", bereichymax},
            {"frame xmin", rahmengrenzexmin}, {"frame ymax", rahmengrenzeymax},
            {"repaint left", rahmenlinks}, {"repaint top", rahmenoben}, {"repaint right", rahmenrechts},
            {"repaint bottom", rahmenunten}, {"selected", auswahlvorhanden},
            {"elements", auswahlelementanzahl}, {"groups", auswahlgruppenanzahl},
            {"first", objektposition}, {"filled", fuellungausgewaehlt}, {"partly", teilauswahlvorhanden},
            {"guide mark", hilfslinienkennung}, {"endless mark", endloshilfslinie}};
}

void gleicherstand(const std::vector<std::pair<std::string, double>>& erwartet,
                   const std::vector<std::pair<std::string, double>>& ist, const std::string& wo)
{
    for (std::size_t i = 0; i < erwartet.size(); ++i)
        EXPECT_EQ(ist[i].second, erwartet[i].second) << wo << ": " << erwartet[i].first;
}

} // namespace

TEST_F(Bereich, LinesTheSelectionExtentsReadAreTakenByTheExactOnesAsRead)
{
    struct Fall {
        const char* name;
        bool griffziehen; // the grip drag extends the first selected line in the exact pass
    } const faelle[] = {{"selection", false}, {"grip drag", true}};
    for (const Fall& f : faelle) {
        zdtest::auswahlumgebungruecksetzen();
        const std::vector<std::int32_t> schlicht = gemischteauswahl();
        kopierenaktiv = f.griffziehen;
        fangkanten = f.griffziehen;
        werkzeug = f.griffziehen ? wzGriffziehen : wzKein;
        bereichberechnen();
        const auto grob = bereichsstand();
        bereichgenauberechnen();
        const auto genau = bereichsstand();

        objektposition = 0;
        Bereichvorlauf gelesen;
        bereichberechnenmitlinien(gelesen);
        gleicherstand(grob, bereichsstand(), std::string(f.name) + ", selection extents");
        EXPECT_EQ(gelesen.positionen, f.griffziehen ? std::vector<std::int32_t>{} : schlicht) << f.name;
        bereichgenauberechnen(gelesen);
        gleicherstand(genau, bereichsstand(), std::string(f.name) + ", exact extents");
    }
    EXPECT_NE(bereichxmin, 0) << "the grip drag left the first line out of the exact extents";
}

TEST_F(Bereich, AMoveHandsTheMovedLinesOnSoDeselectingNeedNotReadThem)
{
    struct Fall {
        const char* name;
        std::uint8_t modus; // 1: the whole active layer moves, selected or not
    } const faelle[] = {{"selection", 0}, {"whole layer", 1}};
    for (const Fall& f : faelle) {
        zdtest::auswahlumgebungruecksetzen();
        gemischteauswahl();
        auswahlvorhanden = 1;
        bearbeitungsmodus = f.modus;
        markierteverschieben(-3.25, 17);
        auswahlaufheben();
        const auto erwartet = bereichsstand();
        std::vector<double> punkte;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (objekttypen[p] == otLinie)
                punkte.insert(punkte.end(), {linie(p).x1, linie(p).y1, linie(p).x2, linie(p).y2});

        zdtest::auswahlumgebungruecksetzen();
        const std::vector<std::int32_t> schlicht = gemischteauswahl();
        auswahlvorhanden = 1;
        bearbeitungsmodus = f.modus;
        Bereichvorlauf verschoben;
        markierteverschieben(-3.25, 17, verschoben);
        EXPECT_EQ(verschoben.positionen, schlicht) << f.name;
        auswahlaufheben(verschoben);
        gleicherstand(erwartet, bereichsstand(), f.name);
        std::vector<double> jetzt;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (objekttypen[p] == otLinie)
                jetzt.insert(jetzt.end(), {linie(p).x1, linie(p).y1, linie(p).x2, linie(p).y2});
        EXPECT_EQ(jetzt, punkte) << f.name;
    }
}

// The lines a move hands on reach the index at their new places, and the guide marks are the
// ones the last line read leaves, be it a plain line or a movable guide line.
TEST_F(Bereich, AMoveHandingItsLinesOnReportsThemAndLeavesTheLastLinesGuideMarks)
{
    for (const bool hilfslinieletzte : {false, true}) {
        const std::string wo = hilfslinieletzte ? "a guide line last" : "a plain line last";
        zdtest::auswahlumgebungruecksetzen();
        hilfslinienverschiebbar = 1;
        std::vector<std::int32_t> schlicht = gemischteauswahl();
        // Behind the group's end, which the move takes the other way.
        const std::int32_t letzte = linieneu(30, 40, 90, 40, hilfslinieletzte ? 61 : 1);
        markierungen[letzte] = 1;
        if (!hilfslinieletzte)
            schlicht.push_back(letzte);
        // Every line in its cell, none waiting to be binned.
        ASSERT_TRUE(raumindexpruefen()) << wo;
        auswahlvorhanden = 1;
        hilfslinienkennung = endloshilfslinie = 9;
        Bereichvorlauf verschoben;
        markierteverschieben(1000, 2000, verschoben);
        const std::pair<int, int> marken{hilfslinienkennung, endloshilfslinie};
        double x1, y1, x2, y2;
        hilfslinienkennung = endloshilfslinie = 9;
        linienbereichspunkte(letzte, x1, y1, x2, y2);
        EXPECT_EQ(marken, std::make_pair(int(hilfslinienkennung), int(endloshilfslinie))) << wo;
        for (const std::int32_t p : schlicht) {
            const tliniendaten &d = linie(p);
            std::vector<std::int32_t> antwort;
            ASSERT_TRUE(raumindexabfragen(std::min(d.x1, d.x2), std::min(d.y1, d.y2), std::max(d.x1, d.x2),
                                          std::max(d.y1, d.y2), objektanzahl, false, false, antwort));
            EXPECT_TRUE(std::binary_search(antwort.begin(), antwort.end(), p)) << wo << ": line " << p;
        }
        hilfslinienverschiebbar = 0;
    }
}

TEST_F(Bereich, AGripDragStretchesItsLineAmongNeighbouringSelectedLines)
{
    for (int gezogen = 0; gezogen < 3; ++gezogen) {
        zdtest::auswahlumgebungruecksetzen();
        std::int32_t p[3];
        for (int k = 0; k < 3; ++k)
            markierungen[p[k] = linieneu(10, 20 + 10 * k, 50, 20 + 10 * k)] = 1;
        kopierenaktiv = 1;
        fangkanten = 1;
        werkzeug = wzGriffziehen;
        objektposition = p[gezogen];
        bereichberechnen();
        const std::string wo = "line " + std::to_string(gezogen) + " dragged";
        EXPECT_TRUE(bereichxmin < 10 || bereichxmax > 50) << wo << ": not stretched across the view";
        EXPECT_EQ(bereichymin, 20) << wo;
        EXPECT_EQ(bereichymax, 40) << wo;
        EXPECT_EQ(hilfslinienkennung, gezogen == 2 ? 1 : 0) << wo << ": the last line read leaves the mark";
        EXPECT_EQ(auswahlelementanzahl, 3) << wo;
    }
}

TEST_F(Bereich, NothingSelected)
{
    linieneu(0, 0, 10, 10);
    int gemessen = 0;
    auswahlhaken.auswahltransformvorschau = [&] { ++gemessen; return std::int64_t{0}; };
    bereichberechnen();
    erwarteStartwerte("empty selection");
    EXPECT_EQ(auswahlvorhanden, 0);
    EXPECT_EQ(auswahlelementanzahl, 0);
    EXPECT_EQ(auswahlgruppenanzahl, 0);
    EXPECT_EQ(objektposition, 0);
    EXPECT_EQ(bereichgross + drehvorschaurahmen + verschiebenwiederholen, 0);
}

TEST_F(Bereich, GroupOfThreeLinesCountsOnceAtTheTop)
{
    const std::int32_t vor = linieneu(-50, -50, -40, -40);
    const std::int32_t a = gruppenanfangneu();
    for (int i = 0; i < 3; ++i)
        linieneu(i * 10, 0, i * 10 + 5, 20);
    const std::int32_t e = gruppenendeneu();
    for (std::int32_t p = a; p <= e; ++p)
        markierungen[p] = 1;
    (void)vor;
    bereichberechnen();
    EXPECT_EQ(auswahlvorhanden, 1);
    EXPECT_EQ(auswahlelementanzahl, 1);
    EXPECT_EQ(auswahlgruppenanzahl, 1);
    EXPECT_EQ(objektposition, a);
    EXPECT_EQ(bereichxmin, 0);
    EXPECT_EQ(bereichymin, 0);
    EXPECT_EQ(bereichxmax, 25);
    EXPECT_EQ(bereichymax, 20);
}

TEST_F(Bereich, PointsOfTheSelectedKinds)
{
    struct Fall {
        const char* name;
        std::int32_t (*aufbau)();
        double xmin, ymin, xmax, ymax;
    };
    const Fall faelle[] = {
        {"unfilled quarter arc", [] { return bogenneu(0, 0, 10, 10, 0, 90); }, 0, -10, 10, 0},
        {"filled sector includes its centre", [] { return bogenneu(100, 100, 10, 10, 0, 45, -1); },
         100, 100 - 10 * std::sin(M_PI / 4), 110, 100},
        {"unfilled arc leaves out its centre", [] { return bogenneu(100, 100, 10, 10, 0, 45); },
         100 + 10 * std::cos(M_PI / 4), 100 - 10 * std::sin(M_PI / 4), 110, 100},
        {"polygon vertices", [] { return polygonneu({{1, 2}, {7, -3}, {4, 9}}); }, 1, -3, 7, 9},
        {"bitmap: three corners and the fourth",
         [] { return bitmapneu(otBitmap, 0, 0, 10, 5, -3, 8); }, -3, 0, 10, 13},
        {"dimension kind 8 leaves out P1",
         [] { return massneu(8, {-100, -100, 10, 10, 20, 20, 30, 30}); }, 10, 10, 30, 30},
        {"dimension kind 7: midpoint of P1 and P2",
         [] { return massneu(7, {0, 0, 40, 0, 50, 5, 60, 10}); }, 20, 0, 60, 10},
    };
    for (const Fall& f : faelle) {
        zdtest::auswahlumgebungruecksetzen();
        markierungen[f.aufbau()] = 1;
        bereichberechnen();
        EXPECT_NEAR(bereichxmin, f.xmin, 1e-9) << f.name;
        EXPECT_NEAR(bereichymin, f.ymin, 1e-9) << f.name;
        EXPECT_NEAR(bereichxmax, f.xmax, 1e-9) << f.name;
        EXPECT_NEAR(bereichymax, f.ymax, 1e-9) << f.name;
    }
}

TEST_F(Bereich, KindFlags)
{
    const std::int32_t flaeche = polygonneu({{0, 0}, {1, 1}}, -1);
    polygon(flaeche).schraffur = QStringLiteral("ANSI31");
    const std::int32_t verlauf = polygonneu({{0, 0}, {1, 1}}, 1, 6);
    const std::int32_t text = neu(otText);
    markierungen[flaeche] = markierungen[verlauf] = markierungen[text] = 1;
    bereichberechnen();
    EXPECT_EQ(fuellungausgewaehlt, 1);
    EXPECT_EQ(schraffurausgewaehlt, 1);
    EXPECT_EQ(verlaufausgewaehlt, 1);
    EXPECT_EQ(gruppeninfoaktiv, 1);
    markierungen[flaeche] = markierungen[verlauf] = markierungen[text] = 0;
    bereichberechnen();
    EXPECT_EQ(fuellungausgewaehlt + schraffurausgewaehlt + verlaufausgewaehlt + gruppeninfoaktiv, 0);
}

TEST_F(Bereich, BitmapCommandsOnlyForASingleBitmap)
{
    std::vector<char> schaltungen;
    auswahlhaken.bitmapfunktionenaktiv = [&] { schaltungen.push_back('+'); };
    auswahlhaken.bitmapfunktioneninaktiv = [&] { schaltungen.push_back('-'); };
    const std::int32_t a = gruppenanfangneu();
    const std::int32_t b = bitmapneu(otBitmap, 0, 0, 10, 0, 0, 10);
    const std::int32_t e = gruppenendeneu();
    markierungen[b] = 1;
    bereichberechnen();
    EXPECT_EQ(bitmapposition, b);
    markierungen[a] = markierungen[e] = 1;
    bereichberechnen();
    EXPECT_EQ(schaltungen, (std::vector<char>{'+', '-'}));
}

TEST_F(Bereich, FrameOnlyPreviewsFromFiveThousandEntries)
{
    int gemessen = 0;
    std::int64_t dauer = 0;
    auswahlhaken.auswahltransformvorschau = [&] { ++gemessen; return dauer; };
    for (int i = 0; i < 5000; ++i)
        markierungen[linieneu(i, 0, i, 1)] = 1;
    bereichberechnen();
    EXPECT_EQ(gemessen, 0) << "no timing run";
    EXPECT_EQ(bereichgross, 1);
    EXPECT_EQ(drehvorschaurahmen, 1);
    EXPECT_EQ(verschiebenwiederholen, 1);

    markierungen[5000] = 0;
    bereichberechnen();
    EXPECT_EQ(gemessen, 1);
    EXPECT_EQ(bereichgross, 0);
    dauer = 101;
    bereichberechnen();
    EXPECT_EQ(bereichgross, 1) << "a preview slower than 100 ms";
    dauer = 100;
    bereichberechnen();
    EXPECT_EQ(bereichgross, 0);
}

TEST_F(Bereich, InfiniteGuideLineFollowsTheView)
{
    const std::int32_t g = linieneu(10, 100, 20, 100, 61);
    markierungen[g] = 1;
    bereichberechnen();
    EXPECT_NEAR(bereichxmin, 0, 1e-9);
    EXPECT_NEAR(bereichxmax, 800, 1e-9);
    bildversatzx = 300;
    bereichberechnen();
    EXPECT_NEAR(bereichxmin, 300, 1e-9);
    EXPECT_NEAR(bereichxmax, 1100, 1e-9);
}

TEST_F(Bereich, FarPointsNeverReachTheExtents)
{
    struct {
        double x, y;
        bool zaehlt;
    } faelle[] = {{1e10, 0, false}, {0, -1e10, false}, {9.9e9, 0, true}, {0, -9.9e9, true}};
    for (const auto& f : faelle) {
        bereichxmin = bereichymin = 1e12;
        bereichxmax = bereichymax = -1e12;
        bereicherweitern(f.x, f.y);
        EXPECT_EQ(bereichxmin == f.x, f.zaehlt) << f.x << "," << f.y;
    }
}

TEST_F(Bereich, PartlySelectedEntriesWidenOnlyTheFrameBounds)
{
    const std::int32_t b = bogenneu(0, 0, 10, 10, 0, 360);
    hervorhebungen[b] = 1;
    bereichberechnen();
    erwarteStartwerte("partly selected arc");
    EXPECT_EQ(teilauswahlvorhanden, 1);
    EXPECT_NEAR(rahmengrenzexmin, -10, 1e-9);
    EXPECT_NEAR(rahmengrenzeymax, 10, 1e-9);
    hervorhebungen[b] = 0;
    bereichberechnen();
    EXPECT_EQ(teilauswahlvorhanden, 0);
}

// The walk finds its marks across long unmarked stretches in steps of several bytes: marks at
// the first and last position, either side of each step's edge and partial marks alone are all
// found, each once.
TEST_F(Bereich, MarksAtEveryEdgeOfTheScanAreFoundOnce)
{
    constexpr std::int32_t kAnzahl = 100;
    for (std::int32_t p = 1; p <= kAnzahl; ++p)
        ASSERT_EQ(linieneu(p, 0, p + 0.5, 1), p);
    struct Fall {
        std::vector<std::int32_t> ganz, teil;
    };
    const Fall faelle[] = {
        {{1}, {}},          {{8}, {}},         {{9}, {}},          {{32}, {}},
        {{33}, {}},         {{40, 41}, {}},    {{64, 65}, {}},     {{kAnzahl}, {}},
        {{7, 8, 31, 32, 63, 64, 95, 96, 97}, {}}, {{}, {40}},      {{5}, {70}},
        {{}, {kAnzahl}},    {{2, 34, 66, 99}, {1, 33, 100}},
    };
    for (const Fall &f : faelle) {
        const std::string wo =
            "selected " + ::testing::PrintToString(f.ganz) + ", partly " + ::testing::PrintToString(f.teil);
        std::fill(markierungen.begin(), markierungen.end(), 0);
        std::fill(hervorhebungen.begin(), hervorhebungen.end(), 0);
        for (std::int32_t p : f.ganz)
            markierungen[p] = 1;
        for (std::int32_t p : f.teil)
            hervorhebungen[p] = 1;
        bereichberechnen();
        EXPECT_EQ(auswahlelementanzahl, static_cast<std::int32_t>(f.ganz.size())) << wo;
        EXPECT_EQ(teilauswahlvorhanden, f.teil.empty() ? 0 : 1) << wo;
        if (f.ganz.empty()) {
            EXPECT_EQ(objektposition, 0) << wo;
        } else {
            EXPECT_EQ(objektposition, f.ganz.front()) << wo;
            EXPECT_EQ(bereichxmin, f.ganz.front()) << wo;
            EXPECT_EQ(bereichxmax, f.ganz.back() + 0.5) << wo;
        }
        if (!f.teil.empty()) {
            EXPECT_EQ(rahmengrenzexmin, f.teil.front()) << wo;
            EXPECT_EQ(rahmengrenzexmax, f.teil.back() + 0.5) << wo;
        }
    }
}

TEST_F(Bereich, ExactExtentsLeaveConstructionLinesOut)
{
    const std::int32_t h = linieneu(0, 0, 100, 100, 55);
    markierungen[h] = 1;
    bereichgenauberechnen();
    erwarteStartwerte("construction line");
    EXPECT_EQ(auswahlvorhanden, 1);
    const std::int32_t l = linieneu(5, 6, 7, 8);
    markierungen[l] = 1;
    const std::int32_t m = bitmapneu(otMetafile, 0, 0, 1, 0, 0, 1);
    markierungen[m] = 1;
    bereichgenauberechnen();
    EXPECT_EQ(bereichxmin, 0);
    EXPECT_EQ(bereichymax, 8);
    EXPECT_EQ(metafileausgewaehlt, 1);
    EXPECT_EQ(bitmapposition, m);
}

TEST_F(Bereich, ExactArcSampling)
{
    // An arc of at most 1°: its two end points (and the centre when filled) only.
    const std::int32_t b = bogenneu(0, 0, 100, 100, 0, 1, -1);
    markierungen[b] = 1;
    bereichgenauberechnen();
    EXPECT_NEAR(bereichxmin, 0, 1e-9) << "the centre";
    EXPECT_NEAR(bereichxmax, 100, 1e-9);
    EXPECT_NEAR(bereichymin, -100 * std::sin(M_PI / 180), 1e-9);
    // A half circle sampled in steps of at most 18° reaches its top at 90°.
    zdtest::auswahlumgebungruecksetzen();
    markierungen[bogenneu(0, 0, 10, 10, 0, 180)] = 1;
    bereichgenauberechnen();
    EXPECT_NEAR(bereichymin, -10, 1e-9);
}

TEST_F(Bereich, GroupExtentsGoIntoTheRecord)
{
    const std::int32_t aussen = gruppenanfangneu();
    const std::int32_t innen = gruppenanfangneu();
    linieneu(0, 0, 10, 10);
    gruppenendeneu();
    polygonneu({{-5, 3}, {20, 4}});
    gruppenendeneu();
    linieneu(500, 500, 600, 600); // behind the group
    gruppe(innen).xmin = 77;
    bereichxmin = 1;
    bereichymin = 2;
    bereichxmax = 3;
    bereichymax = 4;
    gruppenbereichberechnen(aussen);
    EXPECT_EQ(gruppe(aussen).xmin, -5);
    EXPECT_EQ(gruppe(aussen).ymin, 0);
    EXPECT_EQ(gruppe(aussen).xmax, 20);
    EXPECT_EQ(gruppe(aussen).ymax, 10);
    EXPECT_EQ(gruppe(innen).xmin, 77) << "the inner record is not updated";
    EXPECT_EQ(fuellungausgewaehlt, 1) << "an outline polygon counts as filled here";
    EXPECT_EQ(bereichxmin, 1);
    EXPECT_EQ(bereichymax, 4);
}

TEST_F(Bereich, GroupWithoutEndKeepsItsExtentsEmptyGroupGetsStartValues)
{
    const std::int32_t offen = gruppenanfangneu();
    linieneu(0, 0, 10, 10);
    gruppe(offen).xmin = 42;
    gruppenbereichberechnen(offen);
    EXPECT_EQ(gruppe(offen).xmin, 42);

    zdtest::auswahlumgebungruecksetzen();
    const std::int32_t leer = gruppenanfangneu();
    const std::int32_t tot = linieneu(0, 0, 10, 10);
    erzeugungsschritte[tot] = 5;
    gruppenendeneu();
    gruppenbereichberechnen(leer);
    EXPECT_EQ(gruppe(leer).xmin, 1e9);
    EXPECT_EQ(gruppe(leer).xmax, -1e9);
}

TEST_F(Bereich, SingleObjectExtents)
{
    objektposition = polygonneu({{0, 0}, {1, 1}});
    markierteanzahl = 0;
    einzelbereichberechnen();
    EXPECT_EQ(bereichxmin, 1e6);
    EXPECT_EQ(bereichxmax, -1e6);
    EXPECT_EQ(fuellungausgewaehlt, 1) << "a picked polygon, whatever its style";

    zoomfaktor = 2;
    markierteanzahl = 2;
    kopiepunktex[1] = 5;
    kopiepunktey[1] = 6;
    kopiepunktex[2] = 1;
    kopiepunktey[2] = 3;
    objektposition = linieneu(10, 100, 20, 100, 61);
    einzelbereichberechnen();
    EXPECT_NEAR(bereichxmin, 0, 1e-9) << "the visible stretch of the guide line";
    EXPECT_NEAR(bereichxmax, 1600, 1e-9);
    EXPECT_NEAR(bereichymin, 6, 1e-9) << "grip points times the zoom";
    EXPECT_EQ(fuellungausgewaehlt, 0);
}

TEST_F(Bereich, LevelMarkExtentsKeepTheSymbolSize)
{
    QLocale::setDefault(QLocale::c());
    const std::int32_t p = massneu(12, {0, 100, 0, 80, 0, 100, 50, 150});
    mass(p).kotengroesse = 6;
    mass(p).darstellungsart = 1;
    markierungen[p] = 1;
    bereichberechnen();
    EXPECT_DOUBLE_EQ(kotenbreite, 6);
    EXPECT_LT(bereichxmin, bereichxmax);
}

TEST_F(Bereich, DimensionExtentsCoverTheValueText)
{
    const std::int32_t p = massneu(0, {0, 0, 1000, 0, 0, 0, 1000, 0});
    markierungen[p] = 1;
    zoomfaktor = 0.1;
    bereichberechnen();
    zd::Schrift s;
    s.name = QStringLiteral("Arial");
    s.hoehe = -48;
    EXPECT_NEAR(-bereichymin, 1.1 * zd::textmetrik::hoehe(s) * zoomfaktor, 0.1)
        << "the text stands above the line";
    // A text placed by the user is covered where it was placed.
    mass(p).x5 = 400;
    mass(p).y5 = 3000;
    bereichberechnen();
    EXPECT_GE(bereichymax, 3000);
    EXPECT_NEAR(masstextankerx, 400, 0.1);
}

TEST_F(Bereich, DeselectingClearsTheStateAndTheMarksBehindTheList)
{
    const std::int32_t l = linieneu(0, 0, 100, 100);
    markierungen[l] = 1;
    auswahlvorhanden = 1;
    markierungen[objektanzahl + 10] = 1;
    hervorhebungen[objektanzahl + 11] = 1;
    kopierenaktiv = 1;
    bereichgross = 1;
    bearbeitungsmodus = 1;
    werkzeugobjekt1 = 4;
    int neugezeichnet = 0, punkteweg = 0, aus = 0;
    auswahlhaken.figurzeichnen = [&] { ++neugezeichnet; };
    auswahlhaken.objektpunkteloeschen = [&] { ++punkteweg; };
    auswahlhaken.bereichsfunktioneninaktiv = [&] { ++aus; };
    auswahlaufheben();
    EXPECT_EQ(markierungen[l], 0);
    EXPECT_EQ(markierungen[objektanzahl + 10], 0);
    EXPECT_EQ(hervorhebungen[objektanzahl + 11], 0);
    EXPECT_EQ(rahmenlinks, -10);
    EXPECT_EQ(rahmenunten, 110);
    EXPECT_EQ(bereichsrefresh, 1);
    EXPECT_EQ(neugezeichnet, 1);
    EXPECT_EQ(punkteweg, 1);
    EXPECT_EQ(aus, 1);
    EXPECT_EQ(kopierenaktiv + bereichgross + bearbeitungsmodus, 0);
    EXPECT_EQ(werkzeugobjekt1, 0);
    EXPECT_EQ(letztersicherungswerkzeug, -1);

    // Nothing selected: no repaint, but the commands are still disabled.
    auswahlaufheben();
    EXPECT_EQ(neugezeichnet, 1);
    EXPECT_EQ(aus, 2);

    // Under the line tool the rubber band stays: no repaint.
    markierungen[l] = 1;
    auswahlvorhanden = 1;
    werkzeug = wzLinie;
    auswahlaufheben();
    EXPECT_EQ(neugezeichnet, 1);
}

TEST_F(Bereich, QuietDeselectKeepsTheTrimToolsFirstObject)
{
    werkzeug = wzTrimmen;
    werkzeugobjekt1 = 7;
    bearbeitungsmodus = 1;
    auswahlstillaufheben();
    EXPECT_EQ(werkzeugobjekt1, 7);
    EXPECT_EQ(bearbeitungsmodus, 1);
    auswahlaufheben();
    EXPECT_EQ(werkzeugobjekt1, 0);
    werkzeug = wzLinie;
    werkzeugobjekt1 = 7;
    auswahlstillaufheben();
    EXPECT_EQ(werkzeugobjekt1, 0);
}

TEST_F(Bereich, DimensionLinesOvershootAndExtensionLines)
{
    QLocale::setDefault(QLocale::c());
    const std::int32_t p = massneu(0, {0, 0, 100, 0, 0, 50, 100, 50});
    mass(p).masslinienueberstand = 4;
    mass(p).hilfslinienueberstand = 3;
    mass(p).hilfslinienlaenge = 7;
    markierungen[p] = 1;
    bereichberechnen();
    EXPECT_NEAR(bereichxmin, -4, 1e-9) << "the overshoot before the first point";
    EXPECT_GE(bereichxmax, 104);
    EXPECT_NEAR(bereichymax, 7, 1e-9) << "the extension line towards the measured point";
}

TEST_F(Bereich, AngleAndArcDimensionsAreSampledAlongTheirArc)
{
    QLocale::setDefault(QLocale::c());
    struct Fall {
        const char* name;
        std::uint8_t art;
        std::initializer_list<double> punkte;
        double xmax, ymin;
    };
    const double r = 50 * std::cos(M_PI / 180);
    const Fall faelle[] = {
        // Legs of 10 from the centre (0, 0); the arc of radius 50 reaches far beyond them.
        {"arc length, kind 11", 11, {10, 0, 0, 0, 0, -10, 0, -50}, r, -50},
        {"kind 14 about its first point", 14, {0, 0, 10, 0, 0, -10, 50, 0}, r, -r},
    };
    for (const Fall& f : faelle) {
        zdtest::auswahlumgebungruecksetzen();
        markierungen[massneu(f.art, f.punkte)] = 1;
        bereichberechnen();
        EXPECT_NEAR(bereichxmax, f.xmax, 1e-9) << f.name;
        EXPECT_NEAR(bereichymin, f.ymin, 1e-9) << f.name;
    }

    // Kind 10: the vertex is the fifth point, the radius the fourth point's x.
    zdtest::auswahlumgebungruecksetzen();
    const std::int32_t w = massneu(10, {100, 100, 200, 100, 100, 0, 50, 0});
    mass(w).x5 = 100;
    mass(w).y5 = 100;
    markierungen[w] = 1;
    bereichberechnen();
    EXPECT_NEAR(bereichxmin, 100, 1e-9);
    EXPECT_NEAR(bereichymin, 50, 1e-9) << "the arc at 90°";
    EXPECT_GE(bereichxmax, 150);
}

// One selected line of each style the passes tell apart: its ends, the guide marks it leaves
// and whether it is handed on, read the same way under both settings of the style offset.
TEST_F(Bereich, EachLineStyleLeavesItsGuideMarksAndIsHandedOnOnlyWhenPlain)
{
    struct Fall {
        std::int16_t stil;
        std::uint8_t zusatz; // zusatzinformationen: styles above 69 read 39 lower
        bool hilfslinie, endlos;
    } const faelle[] = {
        {1, 0, false, false},   {-1, 0, false, false}, {49, 0, false, false}, {-69, 1, false, false},
        {50, 0, true, false},   {59, 1, true, false},  {61, 0, true, true},   {75, 0, true, false},
        {75, 1, false, false},  {100, 0, true, false}, {-120, 0, false, false},
    };
    for (const Fall& f : faelle) {
        const std::string wo = "style " + std::to_string(f.stil) + " offset " + std::to_string(f.zusatz);
        zdtest::auswahlumgebungruecksetzen();
        zusatzinformationen = f.zusatz;
        const std::int32_t p = linieneu(10, 20, 40, 60, f.stil);
        linie(p).linienanfang = 3;
        markierungen[p] = 1;
        Bereichvorlauf gelesen;
        bereichberechnenmitlinien(gelesen);
        EXPECT_EQ(hilfslinienkennung, f.hilfslinie ? 1 : 0) << wo;
        EXPECT_EQ(endloshilfslinie, f.endlos ? 1 : 0) << wo;
        EXPECT_EQ(objektlinienanfang, 3) << wo;
        EXPECT_EQ(gelesen.positionen, f.hilfslinie ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{p}) << wo;
        if (f.endlos) {
            EXPECT_LT(bereichxmin, 10) << wo << ": stretched across the view";
        } else {
            EXPECT_EQ(bereichxmin, 10) << wo;
            EXPECT_EQ(bereichymin, 20) << wo;
            EXPECT_EQ(bereichxmax, 40) << wo;
            EXPECT_EQ(bereichymax, 60) << wo;
        }
    }
    zusatzinformationen = 0;
}

// A list long enough to be moved in parts: lines and what the walk treats apart from them at the
// parts' edges (65,536 entries each), the first and the last entry, and holes in the selection.
// The records end as the plain walk of markierteverschieben leaves them, the lines handed on
// are the selected plain ones in order with their box, the index finds them at their new places,
// and the guide marks are those of the last line read.
TEST_F(Bereich, ALongListMovesInPartsAsOneWalkMovesIt)
{
    enum Art { kLinie, kFrei, kHilfslinie, kEndlos, kVersetzt, kBogen, kPolygon, kAnfang, kEnde };
    constexpr std::int32_t kTeil = 65536, n = 2 * kTeil + 5;
    struct Fall {
        const char* name;
        std::vector<std::pair<std::int32_t, Art>> andere;
        std::uint8_t verschiebbar; // hilfslinienverschiebbar
        std::uint8_t zusatz;       // zusatzinformationen: style 75 read as 36
        std::int32_t luecken;      // every so many an unselected line; 0 for none
    } const faelle[] = {
        {"only lines", {}, 0, 0, 0},
        {"holes at the edges",
         {{1, kFrei}, {64, kFrei}, {kTeil, kFrei}, {kTeil + 1, kFrei}, {2 * kTeil + 1, kFrei}, {n, kFrei}}, 0, 0, 7},
        {"other kinds at the edges, a movable guide line last",
         {{1, kBogen}, {kTeil - 1, kAnfang}, {kTeil, kHilfslinie}, {kTeil + 1, kEndlos}, {kTeil + 2, kEnde},
          {2 * kTeil, kPolygon}, {2 * kTeil + 1, kVersetzt}, {n, kEndlos}}, 1, 0, 0},
        {"fixed guide lines, a style read lower, a line last",
         {{1, kHilfslinie}, {kTeil, kVersetzt}, {kTeil + 1, kBogen}, {2 * kTeil, kEndlos}, {n - 1, kVersetzt}}, 0, 1,
         1000},
    };
    const auto aufbauen = [](const Fall& f) {
        zdtest::auswahlumgebungruecksetzen();
        hilfslinienverschiebbar = f.verschiebbar;
        zusatzinformationen = f.zusatz;
        std::size_t k = 0;
        for (std::int32_t p = 1; p <= n; ++p) {
            const double x = (p % 400) * 10.0, y = (p / 400) * 10.0;
            Art art = f.luecken && p % f.luecken == 0 ? kFrei : kLinie;
            if (k < f.andere.size() && f.andere[k].first == p)
                art = f.andere[k++].second;
            std::int32_t q = 0;
            switch (art) {
            case kLinie: case kFrei:
                // Each extent of the lines handed on lies in another part.
                q = p == 5 ? linieneu(x, y, x + 5, 9000)
                    : p == kTeil + 3 ? linieneu(-500, y, 9000, y)
                    : p == 2 * kTeil + 2 ? linieneu(x, -500, x, y)
                                         : linieneu(x, y, x + 5, y + 3);
                break;
            case kHilfslinie: q = linieneu(x, y, x + 5, y, 55); break;
            case kEndlos: q = linieneu(x, y, x + 5, y, 61); break;
            case kVersetzt: q = linieneu(x, y, x + 5, y, 75); break;
            case kBogen: q = bogenneu(x, y, 3, 3, 0, 90); break;
            case kPolygon: q = polygonneu({{x, y}, {x + 2, y}, {x, y + 2}}); break;
            case kAnfang: q = gruppenanfangneu(); break;
            case kEnde: q = gruppenendeneu(); break;
            }
            ASSERT_EQ(q, p);
            markierungen[p] = art == kFrei ? 0 : 1;
        }
    };
    for (const Fall& f : faelle) {
        aufbauen(f);
        markierteverschieben(2.5, -1.25);
        const auto erwartet = zdtest::zeichnungsbild();

        aufbauen(f);
        std::vector<std::int32_t> gereicht;
        for (std::int32_t p = 1; p <= n; ++p)
            if (markierungen[p] == 1 && objekttypen[p] == otLinie && linie(p).linienstil < 50)
                gereicht.push_back(p);
        // Lines of a style the walk reads lower are handed on where they lie.
        if (f.zusatz)
            for (const auto& [p, art] : f.andere)
                if (art == kVersetzt)
                    gereicht.insert(std::lower_bound(gereicht.begin(), gereicht.end(), p), p);
        double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
        for (const std::int32_t p : gereicht) {
            const tliniendaten& d = linie(p);
            xmin = std::min({xmin, d.x1 + 2.5, d.x2 + 2.5});
            xmax = std::max({xmax, d.x1 + 2.5, d.x2 + 2.5});
            ymin = std::min({ymin, d.y1 - 1.25, d.y2 - 1.25});
            ymax = std::max({ymax, d.y1 - 1.25, d.y2 - 1.25});
        }
        ASSERT_TRUE(raumindexpruefen()) << f.name;
        hilfslinienkennung = endloshilfslinie = 9;
        Bereichvorlauf verschoben;
        markierteverschieben(2.5, -1.25, verschoben);
        EXPECT_EQ(zdtest::zeichnungsbild(), erwartet) << f.name;
        EXPECT_EQ(verschoben.positionen, gereicht) << f.name;
        const bool hilfslinieletzte = !f.andere.empty() && f.andere.back() == std::make_pair(n, kEndlos);
        EXPECT_EQ(std::make_pair(int(hilfslinienkennung), int(endloshilfslinie)),
                  hilfslinieletzte ? std::make_pair(1, 1) : std::make_pair(0, 0)) << f.name;
        EXPECT_EQ(std::vector<double>({verschoben.xmin, verschoben.ymin, verschoben.xmax, verschoben.ymax}),
                  std::vector<double>({xmin, ymin, xmax, ymax})) << f.name;
        // The index answers only while the styles are read as stored.
        zusatzinformationen = 0;
        for (std::int32_t p = 1; p <= n; p += p % kTeil < 3 || p % kTeil > kTeil - 3 ? 1 : 97) {
            if (markierungen[p] != 1 || objekttypen[p] != otLinie)
                continue;
            const tliniendaten& d = linie(p);
            std::vector<std::int32_t> antwort;
            ASSERT_TRUE(raumindexabfragen(std::min(d.x1, d.x2), std::min(d.y1, d.y2), std::max(d.x1, d.x2),
                                          std::max(d.y1, d.y2), objektanzahl, false, false, antwort));
            EXPECT_TRUE(std::binary_search(antwort.begin(), antwort.end(), p)) << f.name << ": line " << p;
        }
        EXPECT_TRUE(raumindexpruefen()) << f.name;
    }
    hilfslinienverschiebbar = 0;
    zusatzinformationen = 0;
}

// A long run of selected lines, whose extents are taken in parts (65,536 each) on several
// threads, leaves what the walk leaves that reads them one by one (the walk that hands them on):
// the run stopping short in a later part at an unselected line, a guide line or the picked line
// and going on behind, each extent reached in another part, 0 before -0, a far end left out, and
// the guide and line-end marks of the run's last line.
TEST_F(Bereich, ALongRunOfSelectedLinesTakenInPartsLeavesWhatTheWalkLeaves)
{
    constexpr std::int32_t kTeil = 65536, n = 3 * kTeil + 10;
    enum Art { kLinie, kFrei, kHilfslinie, kBogen };
    struct Fall {
        const char* name;
        std::vector<std::pair<std::int32_t, Art>> andere;
        std::int32_t gepickt; // objektposition before the walk
    } const faelle[] = {
        {"one run", {}, 0},
        {"an unselected line in the third part", {{2 * kTeil + 40, kFrei}}, 0},
        {"a guide line first in a part, the picked line later", {{kTeil + 2, kHilfslinie}}, 2 * kTeil + 2},
        {"a short run, then a long one", {{100, kBogen}, {101, kFrei}}, 0},
        {"the run ends where a part ends", {{2 * kTeil + 2, kFrei}}, 0},
    };
    for (const Fall& f : faelle) {
        zdtest::auswahlumgebungruecksetzen();
        std::size_t k = 0;
        for (std::int32_t p = 1; p <= n; ++p) {
            const double x = 1 + (p % 400) * 10.0, y = (p / 400) * 10.0;
            Art art = kLinie;
            if (k < f.andere.size() && f.andere[k].first == p)
                art = f.andere[k++].second;
            const std::int32_t q = art == kBogen        ? bogenneu(x, y, 3, 3, 0, 90)
                                   : art == kHilfslinie ? linieneu(x, y, x + 5, y, 55)
                                   : p == 3             ? linieneu(0.0, y, x, y + 1)
                                   : p == 2 * kTeil + 5 ? linieneu(-0.0, y, x, y + 1)
                                   : p == kTeil + 9     ? linieneu(x, y, 1e6, y)
                                   : p == 2 * kTeil + 7 ? linieneu(x, -50, x, 1e10)
                                   : p == n - 1         ? linieneu(x, y, x, 1e5)
                                                        : linieneu(x, y, x + 5, y + 3);
            ASSERT_EQ(q, p);
            markierungen[p] = art == kFrei ? 0 : 1;
            if (art == kLinie) {
                linie(p).linienanfang = static_cast<std::uint8_t>(p % 5);
                linie(p).linienende = static_cast<std::uint8_t>(p % 7);
            }
        }
        const auto stand = [] {
            auto s = bereichsstand();
            s.push_back({"line start", objektlinienanfang});
            s.push_back({"line end", objektlinienende});
            return s;
        };
        objektposition = f.gepickt;
        hilfslinienkennung = endloshilfslinie = 9;
        Bereichvorlauf gelesen;
        bereichberechnenmitlinien(gelesen);
        const auto erwartet = stand();
        ASSERT_GT(gelesen.positionen.size(), std::size_t(2 * kTeil)) << f.name;

        objektposition = f.gepickt;
        hilfslinienkennung = endloshilfslinie = 9;
        objektlinienanfang = objektlinienende = 77;
        bereichberechnen();
        gleicherstand(erwartet, stand(), f.name);
        EXPECT_EQ(bereichxmin, 0.0) << f.name;
        EXPECT_FALSE(std::signbit(bereichxmin)) << f.name << ": 0 before -0";
        EXPECT_EQ(bereichxmax, 1e6) << f.name;
        EXPECT_EQ(bereichymin, -50) << f.name;
        EXPECT_EQ(bereichymax, 1e5) << f.name;
    }
}

// The lines of a long reading moved in parts (65,536 each): a drawing before them, the lines of
// some parts binned in the index and of others not, each extent in another part, and an extent
// reached by 0 in the first part and by -0 in a later one. The records end as the plain walk
// leaves them, the box is the walk's to the bit, and the index finds the binned lines at their
// new places.
TEST_F(Bereich, ALongReadingMovesInPartsAsOneWalkMovesIt)
{
    constexpr std::int32_t kTeil = 65536;
    struct Fall {
        const char* name;
        std::int32_t davor;   // lines of the drawing before the reading, unselected
        std::int32_t gebunden; // of the reading's lines, the first so many are binned
        std::int32_t n;       // the reading's lines
        double dx, dy;
    } const faelle[] = {
        {"fresh lines behind a drawing", 1000, 0, 2 * kTeil + 5, 2.5, -1.25},
        {"binned lines, then fresh ones in the middle of a part", 0, kTeil + 100, 3 * kTeil, -0.0, 0.5},
        {"all binned, one line beyond a part", 7, 2 * kTeil + 1, 2 * kTeil + 1, 0.0, -0.0},
    };
    for (const Fall& f : faelle) {
        zdtest::auswahlumgebungruecksetzen();
        for (std::int32_t i = 0; i < f.davor; ++i)
            linieneu(-100.0 - i, 5, -90.0 - i, 7);
        std::vector<std::int32_t> positionen;
        const auto lesen = [&](std::int32_t von, std::int32_t bis) {
            for (std::int32_t i = von; i < bis; ++i) {
                const double x = 1 + (i % 400) * 10.0, y = (i / 400) * 10.0;
                // Each extent of the reading lies in another part; xmin is 0 at i = 3 and -0
                // at i = 2 * kTeil: the first stays.
                const std::int32_t p = i == 3 ? linieneu(0.0, y, x, y + 1)
                                       : i == 2 * kTeil ? linieneu(-0.0, y, x, y + 1)
                                       : i == kTeil + 7 ? linieneu(x, y, 1e6, y)
                                       : i == f.n - 1  ? linieneu(x, -50, x, y)
                                       : i == f.n - 2  ? linieneu(x, y, x, 1e5)
                                                      : linieneu(x, y, x + 5, y + 3);
                markierungen[p] = 1;
                positionen.push_back(p);
            }
        };
        lesen(0, f.gebunden);
        ASSERT_TRUE(raumindexpruefen()) << f.name;
        lesen(f.gebunden, f.n);
        std::vector<std::array<double, 4>> erwartet;
        double xmin = std::numeric_limits<double>::infinity(), ymin = xmin, xmax = -xmin, ymax = -xmin;
        for (std::int32_t p = 1; p <= objektanzahl; ++p) {
            const tliniendaten& d = linie(p);
            const bool dabei = markierungen[p] == 1;
            erwartet.push_back({d.x1 + (dabei ? f.dx : 0), d.y1 + (dabei ? f.dy : 0), d.x2 + (dabei ? f.dx : 0),
                                d.y2 + (dabei ? f.dy : 0)});
            if (dabei) {
                bereichspunktnehmen(erwartet.back()[0], erwartet.back()[1], xmin, ymin, xmax, ymax);
                bereichspunktnehmen(erwartet.back()[2], erwartet.back()[3], xmin, ymin, xmax, ymax);
            }
        }

        Bereichvorlauf gelesen;
        gelesen.positionen = positionen;
        gelesenesverschieben(f.dx, f.dy, gelesen);
        for (std::int32_t p = 1; p <= objektanzahl; ++p) {
            const tliniendaten& d = linie(p);
            ASSERT_EQ((std::array<double, 4>{d.x1, d.y1, d.x2, d.y2}), erwartet[p - 1]) << f.name << ": line " << p;
        }
        EXPECT_EQ(gelesen.positionen, positionen) << f.name;
        EXPECT_EQ(std::vector<double>({gelesen.xmin, gelesen.ymin, gelesen.xmax, gelesen.ymax}),
                  std::vector<double>({xmin, ymin, xmax, ymax})) << f.name;
        EXPECT_EQ(std::signbit(gelesen.xmin), std::signbit(xmin)) << f.name << ": 0 before -0";
        for (std::size_t i = 0; i < positionen.size(); i += i % kTeil < 3 || i % kTeil > kTeil - 3 ? 1 : 89) {
            const tliniendaten& d = linie(positionen[i]);
            std::vector<std::int32_t> antwort;
            ASSERT_TRUE(raumindexabfragen(std::min(d.x1, d.x2), std::min(d.y1, d.y2), std::max(d.x1, d.x2),
                                          std::max(d.y1, d.y2), objektanzahl, false, false, antwort));
            EXPECT_TRUE(std::binary_search(antwort.begin(), antwort.end(), positionen[i]))
                << f.name << ": line " << positionen[i];
        }
        EXPECT_TRUE(raumindexpruefen()) << f.name;
    }
}
