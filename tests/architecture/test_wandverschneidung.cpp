#include <gtest/gtest.h>

#include "architecture/architekturvorgaben.h"
#include "architecture/wandverschneidung.h"
#include "architecture/wandwerkzeug.h"
#include "core/attributzugriff.h"
#include "core/eingabezustand.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "edit/auswahlhaken.h"
#include "edit/entfernen.h"
#include "edit/nachbarzustand.h"
#include "files/einstellungsgruppen.h"
#include "interaction/oberflaechendienste.h"
#include "platform/testdialoge.h"
#include "platform/uhr.h"

#include <cmath>
#include <random>
#include <vector>

namespace {

struct Pt {
    double x, y;
};

// Walls drawn by the wall tool on a plain store: one pixel is one drawing unit, walls 20 thick.
struct Wandverschneidung : ::testing::Test {
    zd::TestDialoge dialoge;

    // An empty drawing at its first undo step.
    static void leer()
    {
        kerninitialisieren();
        undoruecksetzen();
        undoschritt();
        aktivesplanteil = 1;
    }
    void SetUp() override
    {
        leer();
        aktivesplanteil = 1;
        aktivefolie = 1;
        zoomfaktor = 1;
        bildversatzx = bildversatzy = 0;
        drehwinkel = 0;
        massstab = 1;
        planteilmassstaebe[1] = 0;
        einheitenfaktor = 1;
        primaerfarbe = 0x0000FF;
        sekundaerfarbe = 0x00FF00;
        aktuellerlinienstil = 3;
        aktuellerstift = 2;
        wandstift = 4;
        wandstil = 1;
        wandbezugsseite = 0;
        wandschraffiert = false;
        verschnittwanddicke = 20;
    }
    void TearDown() override
    {
        werkzeug = wzKein;
        aktivesplanteil = 0;
        EXPECT_EQ(dialoge.offen(), 0);
    }

    // Returns the position of the new wall's group begin.
    std::int32_t wand(Pt p, Pt q, double dicke = 20)
    {
        werkzeug = wzWand;
        wanddicke = dicke;
        ersterschritt();
        punkt1x = p.x, punkt1y = p.y;
        wandklick1(int(p.x), int(p.y));
        punkt2x = q.x, punkt2y = q.y;
        wandklick2(int(q.x), int(q.y));
        for (std::int32_t g = objektanzahl; g >= 1; --g)
            if (objekttypen[g] == otGruppenanfang && getgruppenname(g) == QStringLiteral("Mauerlinien")
                && erzeugungsschritte[g] == aktuellerundoschritt)
                return g;
        return 0;
    }
    static std::vector<std::int32_t> umrisse()
    {
        std::vector<std::int32_t> r;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (objekttypen[p] == otWandlinie && objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt))
                r.push_back(p);
        return r;
    }
    static bool umriss(Pt a, Pt b)
    {
        for (std::int32_t p : umrisse()) {
            double x1, y1, x2, y2;
            getlinie(p, x1, y1, x2, y2);
            auto g = [](double u, double v) { return std::fabs(u - v) < 1e-6; };
            if ((g(x1, a.x) && g(y1, a.y) && g(x2, b.x) && g(y2, b.y))
                || (g(x1, b.x) && g(y1, b.y) && g(x2, a.x) && g(y2, a.y)))
                return true;
        }
        return false;
    }
    static std::int32_t linie(Pt a, Pt b, std::uint8_t typ = otWandlinie)
    {
        const std::int32_t p = typ == otWandachse ? wandachseerzeugen(inzeichnung, primaerfarbe, a.x, a.y, b.x, b.y)
                                                  : wandlinieerzeugen(inzeichnung, primaerfarbe, a.x, a.y, b.x, b.y);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        return p;
    }
};

TEST_F(Wandverschneidung, ToleranceTestsAreStrictAndBounded)
{
    verschnittwanddicke = 10;
    struct Fall {
        const char *name;
        double ax, ay, bx, by;
        bool gleich;
    };
    const Fall faelle[] = {
        {"exactly t/10 apart in x", 0, 0, 1, 0, false},
        {"exactly t/10 apart in y", 5, 5, 5, 6, false},
        {"just inside", 0, 0, 0.999, -0.999, true},
        {"on the bound", 200000, -200000, 200000, -200000, true},
        {"beyond the bound", 200000.5, 0, 200000.5, 0, false},
    };
    for (const Fall &c : faelle)
        EXPECT_EQ(wandpunktegleich(c.ax, c.ay, c.bx, c.by), c.gleich) << c.name;
    EXPECT_TRUE(punktauflinie(10.0009, 5, 10, 0, 0, 10)) << "the extent widened by 0.001, either order";
    EXPECT_FALSE(punktauflinie(10.002, 5, 0, 0, 10, 10));
    EXPECT_TRUE(punktauflinie(3, 7, 0, 0, 10, 10)) << "the extent only, not the straight line";
    EXPECT_FALSE(punktauflinie(0, 0, 0, 0, 300000, 0));
}

TEST_F(Wandverschneidung, TheJunctionSearchPrefersAnExactEndAndSkipsUndoneLines)
{
    verschnittwanddicke = 30;
    // A line passing 1 unit from the point comes first in the list; the one whose end meets the
    // point comes later and wins all the same.
    const std::int32_t nah = linie({-50, 1}, {50, 1}, otWandachse);
    const std::int32_t ende = linie({0, 0}, {0, 100}, otWandachse);
    const std::int32_t ohne[6] = {0, 0, 0, 0, 0, 0};
    std::int32_t a = 0, b = 0, c = 0;
    wandanschlusssuchen(1, ohne, 0, 0, 0, 40, 500, 500, a, b, c);
    EXPECT_EQ(a, ende);
    EXPECT_EQ(b, ende) << "a foot on the segment within a third of the thickness";
    EXPECT_EQ(c, 0);
    const std::int32_t ohneende[6] = {ende, 0, 0, 0, 0, 0};
    wandanschlusssuchen(1, ohneende, 0, 0, 0, 40, 500, 500, a, b, c);
    EXPECT_EQ(a, nah);
    EXPECT_EQ(b, 0);
    // A line of an undone step is not part of the drawing.
    seterzeugungsschritt(ende, std::int8_t(aktuellerundoschritt + 1));
    wandanschlusssuchen(1, ohne, 0, 0, 0, 40, 500, 500, a, b, c);
    EXPECT_EQ(a, nah);
    // Another layer's lines are not found.
    setplanteil(nah, 2);
    wandanschlusssuchen(1, ohne, 0, 0, 0, 40, 500, 500, a, b, c);
    EXPECT_EQ(a, 0);
}

// The rule tables as they stand for the start and the end of a wall (they are not mirrored).
TEST_F(Wandverschneidung, TheJointRuleTablesReadAsTheyStand)
{
    // {slot above, than, point, slot, P1/P2, wall used, crossed, pair (0 any, 1 faces, 2 before)}
    const Stossregel anfang[9] = {
        {3, 2, 3, 3, 1, 3, true, 0},  {3, 2, 3, 3, 2, 3, false, 0}, {0, 0, 1, 2, 1, 1, true, 0},
        {0, 0, 1, 1, 2, 1, false, 0}, {0, 0, 1, 1, 1, 1, true, 0},  {0, 0, 1, 2, 2, 1, false, 0},
        {2, 1, 2, 1, 1, 2, true, 0},  {2, 1, 2, 2, 2, 2, false, 0}, {0, 0, 2, 2, 1, 2, true, 0},
    };
    const Stossregel ende[9] = {
        {3, 2, 3, 3, 2, 3, true, 0},  {3, 2, 3, 3, 1, 3, false, 0}, {0, 0, 1, 2, 2, 1, true, 1},
        {0, 0, 1, 1, 1, 1, false, 0}, {0, 0, 2, 2, 2, 2, true, 0},  {0, 0, 2, 1, 1, 1, false, 0},
        {2, 1, 2, 1, 2, 2, false, 2}, {2, 1, 2, 2, 1, 2, false, 0}, {1, 1, 1, 1, 2, 1, true, 0},
    };
    for (int seite = 0; seite < 2; ++seite)
        for (int nr = 1; nr <= 9; ++nr) {
            const Stossregel &soll = (seite ? ende : anfang)[nr - 1];
            const Stossregel &ist = stossregelzeile(seite == 1, nr);
            const char *name = seite ? "end" : "start";
            EXPECT_EQ(ist.groesser, soll.groesser) << name << " rule " << nr;
            EXPECT_EQ(ist.grenze, soll.grenze) << name << " rule " << nr;
            EXPECT_EQ(ist.punkt, soll.punkt) << name << " rule " << nr;
            EXPECT_EQ(ist.fach, soll.fach) << name << " rule " << nr;
            EXPECT_EQ(ist.ende, soll.ende) << name << " rule " << nr;
            EXPECT_EQ(ist.wand, soll.wand) << name << " rule " << nr;
            EXPECT_EQ(ist.gekreuzt, soll.gekreuzt) << name << " rule " << nr;
            EXPECT_EQ(ist.paar, soll.paar) << name << " rule " << nr;
        }

    // Each rule fires for its own point meeting its own line end: three reference lines at
    // positions 2, 3 and 4 with six distinct end points, the end's other points far away.
    leer();
    verschnittwanddicke = 20;
    gruppenanfangerzeugen();
    const Pt enden[3][2] = {{{0, 0}, {100, 0}}, {{0, 50}, {100, 50}}, {{0, 100}, {100, 100}}};
    for (const auto &e : enden)
        linie(e[0], e[1], otWandachse);
    const std::int32_t fach[3] = {2, 3, 4};
    struct Fall {
        bool ende;
        int nr;
        int punkt, slot, p;
    };
    const Fall faelle[] = {
        {false, 1, 3, 3, 1}, {false, 2, 3, 3, 2}, {false, 3, 1, 2, 1}, {false, 4, 1, 1, 2}, {false, 5, 1, 1, 1},
        {false, 6, 1, 2, 2}, {false, 7, 2, 1, 1}, {false, 8, 2, 2, 2}, {false, 9, 2, 2, 1},
        {true, 1, 3, 3, 2},  {true, 2, 3, 3, 1},  {true, 3, 1, 2, 2},  {true, 4, 1, 1, 1},  {true, 5, 2, 2, 2},
        {true, 6, 2, 1, 1},  {true, 7, 2, 1, 2},  {true, 8, 2, 2, 1},  {true, 9, 1, 1, 2},
    };
    for (const Fall &c : faelle) {
        double x[3] = {900, 910, 920}, y[3] = {900, 910, 920};
        x[c.punkt - 1] = enden[c.slot - 1][c.p - 1].x;
        y[c.punkt - 1] = enden[c.slot - 1][c.p - 1].y;
        EXPECT_EQ(stossregel(c.ende, fach, x, y), c.nr) << (c.ende ? "end" : "start") << " rule " << c.nr;
    }
    // Slot 3 not above 2: the axis rules give way; the T-joints follow.
    const double x[3] = {900, 910, 0}, y[3] = {900, 910, 0};
    const std::int32_t tief[3] = {3, 3, 2};
    EXPECT_EQ(stossregel(false, tief, x, y), 10) << "both face slots hold one line";
    const std::int32_t anders[3] = {3, 4, 2};
    EXPECT_EQ(stossregel(true, anders, x, y), 11);
}

TEST_F(Wandverschneidung, ConsecutiveWallsInALinePairStraightWithNoJointLine)
{
    wand({0, 0}, {200, 0});
    wand({200, 0}, {400, 0});
    EXPECT_EQ(umrisse().size(), 6u);
    EXPECT_TRUE(umriss({0, 10}, {200, 10}));
    EXPECT_TRUE(umriss({200, 10}, {400, 10}));
    EXPECT_TRUE(umriss({0, -10}, {200, -10}));
    EXPECT_TRUE(umriss({200, -10}, {400, -10}));
    EXPECT_TRUE(umriss({0, 10}, {0, -10}));
    EXPECT_TRUE(umriss({400, 10}, {400, -10}));
    EXPECT_FALSE(umriss({200, 10}, {200, -10}));
}

TEST_F(Wandverschneidung, WallsStartingAtOneAxisPointPairCrossed)
{
    const std::int32_t w1 = wand({0, 0}, {200, 0});
    wand({0, 0}, {0, 200});
    // Face 1 of each meets face 2 of the other.
    EXPECT_TRUE(umriss({10, 10}, {200, 10}));
    EXPECT_TRUE(umriss({-10, -10}, {200, -10}));
    EXPECT_TRUE(umriss({-10, -10}, {-10, 200}));
    EXPECT_TRUE(umriss({10, 10}, {10, 200}));
    EXPECT_EQ(umrisse().size(), 6u);
    ASSERT_EQ(polygonholen(w1 + 4), 7);
    EXPECT_DOUBLE_EQ(punktex[1], 10);
    EXPECT_DOUBLE_EQ(punktey[1], 10);
    EXPECT_DOUBLE_EQ(punktex[5], -10);
    EXPECT_DOUBLE_EQ(punktey[5], -10);
}

TEST_F(Wandverschneidung, AWallEndingOnAFaceOpensAGapExactlyBetweenItsFaces)
{
    wand({0, 0}, {200, 0});
    wand({100, 100}, {100, 10}); // its axis ends on face 1 of the first wall (y = 10)
    EXPECT_TRUE(umriss({0, 10}, {90, 10}));
    EXPECT_TRUE(umriss({110, 10}, {200, 10}));
    EXPECT_FALSE(umriss({0, 10}, {200, 10}));
    EXPECT_FALSE(umriss({90, 10}, {110, 10})) << "no line across the joining wall's end";
    EXPECT_TRUE(umriss({110, 100}, {110, 10}));
    EXPECT_TRUE(umriss({90, 100}, {90, 10}));
    EXPECT_TRUE(umriss({0, -10}, {200, -10}));
    EXPECT_EQ(umrisse().size(), 8u);
    for (std::int32_t p : umrisse())
        EXPECT_LT(getlinienstil(p), kHilfswandstil) << "temporary lines are gone";
}

TEST_F(Wandverschneidung, WallsCrossingEachOtherLoseTheOutlinesInsideTheOther)
{
    wand({0, 0}, {200, 0});
    wand({100, -100}, {100, 100});
    for (const auto &s : {std::pair<Pt, Pt>{{0, 10}, {90, 10}}, {{110, 10}, {200, 10}}, {{0, -10}, {90, -10}},
                          {{110, -10}, {200, -10}}, {{90, -100}, {90, -10}}, {{90, 10}, {90, 100}},
                          {{110, -100}, {110, -10}}, {{110, 10}, {110, 100}}})
        EXPECT_TRUE(umriss(s.first, s.second)) << s.first.x << "," << s.first.y << " " << s.second.x << ","
                                               << s.second.y;
    EXPECT_EQ(umrisse().size(), 12u);
    // The piece behind a cut follows the piece cut, inside the wall's group.
    const std::int32_t w1 = 1;
    EXPECT_EQ(objekttypen[w1 + 4], otPolygon);
}

TEST_F(Wandverschneidung, AnAcuteMitreOfAtLeastFourThicknessesIsCutSquareAtTwoThicknesses)
{
    const std::int32_t w1 = wand({0, 0}, {400, 0});
    wand({400, 0}, {0, 60});
    // The inner corner: face 1 of the first wall (y = 10) meets face 1 of the second.
    double a1x, a1y, b1x, b1y, c1x, c1y, d1x, d1y;
    getlinie(w1 + 1, a1x, a1y, b1x, b1y);
    std::int32_t zweite = 0;
    for (std::int32_t g = w1 + 1; g <= objektanzahl; ++g)
        if (objekttypen[g] == otGruppenanfang)
            zweite = g;
    ASSERT_NE(zweite, 0);
    getlinie(zweite + 1, c1x, c1y, d1x, d1y);
    double qx, qy;
    ASSERT_TRUE(schnittpunkt(a1x, a1y, b1x, b1y, c1x, c1y, d1x, d1y, qx, qy));
    // The fill polygon's end vertex moved onto the mitre, 2t from the inner corner.
    ASSERT_EQ(polygonholen(w1 + 4), 7);
    const double cx = punktex[3], cy = punktey[3];
    EXPECT_NEAR(std::hypot(cx - qx, cy - qy), 40, 1e-3);
    EXPECT_DOUBLE_EQ(punktex[2], qx) << "face 1 runs up to the inner corner";
    // A visible line from that point, square to the mitre, to face 2 (y = -10).
    bool gefunden = false;
    for (std::int32_t p : umrisse()) {
        double x1, y1, x2, y2;
        getlinie(p, x1, y1, x2, y2);
        if (std::hypot(x1 - cx, y1 - cy) < 1e-6 && std::fabs(y2 + 10) < 1e-6) {
            const double mx = cx - qx, my = cy - qy;
            EXPECT_NEAR(mx * (x2 - x1) + my * (y2 - y1), 0, 1e-3);
            gefunden = true;
        }
    }
    EXPECT_TRUE(gefunden);
}

TEST_F(Wandverschneidung, ParallelWallsMeetingWithoutCommonFaceEndsGetPlainCaps)
{
    wand({0, 0}, {200, 0});
    wand({200, 5}, {400, 5});
    EXPECT_TRUE(umriss({200, 10}, {200, -10}));
    EXPECT_TRUE(umriss({200, 15}, {200, -5}));
}

TEST_F(Wandverschneidung, CollinearOutlinesCoveredByALongerOneAreCutOutOfIt)
{
    // Off the axes: an intersection with a coordinate of exactly 0 reads as none.
    struct Fall {
        const char *name;
        Pt kurz1, kurz2;
        std::vector<std::pair<Pt, Pt>> danach;
    };
    const Fall faelle[] = {
        {"inside", {30, 50}, {60, 50}, {{{0, 50}, {30, 50}}, {{60, 50}, {100, 50}}, {{30, 50}, {60, 50}}}},
        // sharing the start point: split there, the covered piece stays twice
        {"from the start", {0, 50}, {40, 50}, {{{40, 50}, {100, 50}}, {{0, 50}, {40, 50}}, {{0, 50}, {40, 50}}}},
        {"up to the end", {60, 50}, {100, 50}, {{{0, 50}, {60, 50}}, {{60, 50}, {100, 50}}}},
        {"equal lengths", {0, 50}, {100, 50}, {{{0, 50}, {100, 50}}, {{0, 50}, {100, 50}}}},
        {"0.002 apart", {30, 50.002}, {60, 50.002}, {{{0, 50}, {100, 50}}, {{30, 50.002}, {60, 50.002}}}},
    };
    for (const Fall &c : faelle) {
        leer();
        verschnittwanddicke = 20;
        linie({0, 50}, {100, 50});
        linie(c.kurz1, c.kurz2);
        zd::uhr::festhalten(5000);
        wandbereinigung(1, 5000);
        std::vector<std::pair<Pt, Pt>> ist;
        for (std::int32_t p : umrisse()) {
            double x1, y1, x2, y2;
            getlinie(p, x1, y1, x2, y2);
            ist.push_back({{x1, y1}, {x2, y2}});
        }
        ASSERT_EQ(ist.size(), c.danach.size()) << c.name;
        for (std::size_t i = 0; i < ist.size(); ++i) {
            EXPECT_NEAR(ist[i].first.x, c.danach[i].first.x, 1e-9) << c.name << " " << i;
            EXPECT_NEAR(ist[i].first.y, c.danach[i].first.y, 1e-9) << c.name << " " << i;
            EXPECT_NEAR(ist[i].second.x, c.danach[i].second.x, 1e-9) << c.name << " " << i;
            EXPECT_NEAR(ist[i].second.y, c.danach[i].second.y, 1e-9) << c.name << " " << i;
        }
    }
    EXPECT_FALSE(ueberlappung(0, 50, 100, 50, 10, 50, 10, 50)) << "shorter than 0.001";
    EXPECT_TRUE(ueberlappung(0, 50, 100, 50, 60, 50, 30, 50)) << "either direction";
    EXPECT_FALSE(ueberlappung(0, 50, 100, 50, 30, 50, 130, 50)) << "beyond the extent";
}

TEST_F(Wandverschneidung, TheCrossingAndOverlapPassesShareTwoSecondsOnTheMonotonicClock)
{
    linie({0, 50}, {100, 50});
    linie({30, 50}, {60, 50});
    aktuellerlinienstil = kHilfswandstil;
    const std::int32_t hilf = linie({0, 100}, {10, 100});
    aktuellerlinienstil = 3;
    ASSERT_EQ(getlinienstil(hilf), kHilfswandstil);
    zd::uhr::festhalten(100000);
    verschnittstufe.clear();
    wandbereinigung(1, 100000 - kVerschnittzeitMs);
    EXPECT_TRUE(verschnittstufe.isEmpty()) << "exactly 2000 ms are not more";
    EXPECT_EQ(umrisse().size(), 3u) << "the overlap was cut, the temporary line removed";

    leer();
    linie({0, 50}, {100, 50});
    linie({30, 50}, {60, 50});
    aktuellerlinienstil = kHilfswandstil;
    linie({0, 100}, {10, 100});
    aktuellerlinienstil = 3;
    wandbereinigung(1, 100000 - kVerschnittzeitMs - 1);
    EXPECT_EQ(verschnittstufe, QString::fromUtf8("Zeitüberlauf"));
    EXPECT_EQ(umrisse().size(), 2u) << "nothing cut, the temporary line removed all the same";
}

TEST_F(Wandverschneidung, TheRunLeavesSelectionAttributesAndSubLayerAsTheyWere)
{
    wand({0, 0}, {200, 0});
    const std::int32_t fremd = linieerzeugen(primaerfarbe, 0, 500, 500, 600, 600, 0);
    seterzeugungsschritt(fremd, aktuellerundoschritt);
    setmarkiert(fremd, 1);
    auswahlvorhanden = 1;
    primaerfarbe = 0x123456;
    aktuellerlinienstil = -7;
    aktuellerstift = 9;
    aktivefolie = 3;
    planteilwaendeverschneiden(1);
    EXPECT_EQ(getmarkiert(objektanzahl), 1) << "the line, now last, is still selected";
    EXPECT_EQ(objekttypen[objektanzahl], otLinie);
    EXPECT_EQ(auswahlvorhanden, 1);
    EXPECT_EQ(primaerfarbe, 0x123456);
    EXPECT_EQ(aktuellerlinienstil, -7);
    EXPECT_EQ(aktuellerstift, 9);
    EXPECT_EQ(aktivefolie, 3);
    EXPECT_EQ(aktivesplanteil, 1);
    EXPECT_EQ(wandverschneidungaktiv, 0);
    // The outlines take the wall's own attributes and sub-layer.
    for (std::int32_t p : umrisse()) {
        EXPECT_EQ(getstift(p), 4);
        EXPECT_EQ(getfolie(p), 1);
    }
}

TEST_F(Wandverschneidung, OnlyFlaggedLayersUpTo64WithReferenceLinesAreIntersected)
{
    wand({0, 0}, {200, 0});
    aktivesplanteil = 70;
    wand({0, 300}, {200, 300}); // the tool intersects its own layer at once
    aktivesplanteil = 1;
    EXPECT_EQ(umrisse().size(), 8u);
    // Outlines are derived: once removed, a flagged layer gets them back; layer 70 does not.
    for (std::int32_t p : umrisse())
        setmarkiert(p, 1);
    auswahlvorhanden = 1;
    markierteentfernen();
    ASSERT_TRUE(umrisse().empty());
    for (int l = 1; l <= 250; ++l)
        waendeplanteile[l] = 1;
    waendeverschneiden();
    EXPECT_EQ(umrisse().size(), 4u);
    for (std::int32_t p : umrisse())
        EXPECT_EQ(getplanteil(p), 1);
    for (int l = 1; l <= 64; ++l)
        EXPECT_EQ(waendeplanteile[l], 0) << l;
    EXPECT_EQ(waendeplanteile[70], 1) << "flags above 64 stay";
    planteilwaendeverschneiden(70);
    EXPECT_EQ(umrisse().size(), 8u);
}

TEST_F(Wandverschneidung, ABrokenWallGroupIsReportedAndTheDrawingStaysWhole)
{
    wand({0, 0}, {200, 0});
    // A group named like a wall without the wall's layout.
    gruppenname = QStringLiteral("Mauerlinien");
    const std::int32_t g = gruppenanfangerzeugen();
    seterzeugungsschritt(g, aktuellerundoschritt);
    const std::int32_t l = linieerzeugen(primaerfarbe, 0, 0, 0, 5, 5, 0);
    seterzeugungsschritt(l, aktuellerundoschritt);
    seterzeugungsschritt(gruppenendeerzeugen(), aktuellerundoschritt);
    const std::int32_t danach = linieerzeugen(primaerfarbe, 0, 7, 7, 9, 9, 0);
    seterzeugungsschritt(danach, aktuellerundoschritt);
    const std::int32_t anzahl = objektanzahl;
    dialoge.knopf(zd::Knopf::Ok);
    planteilwaendeverschneiden(1);
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen()[0],
              QString::fromUtf8("Die Wände auf Ebene 1 konnten nicht komplett verschnitten werden.\n\r\n\r"
                                "Prüfen Sie die Wandverschniedungen auf dieser Ebene auf Fehler."));
    EXPECT_EQ(objektanzahl, listenende) << "nothing behind the broken group dropped out of the list";
    EXPECT_EQ(objektanzahl, anzahl);
    EXPECT_EQ(objekttypen[objektanzahl], otLinie);
    EXPECT_EQ(wandverschneidungaktiv, 0);
}

// The passes that look only at the walls and outline lines near each line cut exactly what the
// passes over the whole list cut: random walls drawn one by one, chained, crossing, collinear
// and covering each other, of several thicknesses, each drawing intersected after every wall;
// and random outline lines covering each other across walls.
TEST_F(Wandverschneidung, ThePassesOverNearLinesCutAsThePassesOverTheWholeList)
{
    struct Zurueck {
        ~Zurueck() { verschnittgitteraus = false; }
    } zurueck;
    const auto zeichnen = [this](unsigned saat, bool waende) {
        if (waende)
            leer();
        std::mt19937 zufall(saat);
        std::uniform_int_distribution<int> raster(0, 10), art(0, 9), dicke(0, 3);
        const double dicken[] = {10, 20, 24, 36.5};
        Pt ende{0, 0};
        for (int i = 0; i < (waende ? 30 : 0); ++i) {
            const int a = art(zufall);
            Pt p = a < 3 ? ende : Pt{50.0 * raster(zufall), 50.0 * raster(zufall)};
            Pt q = p;
            if (a < 5)
                q.x = 50.0 * raster(zufall);
            else if (a < 8)
                q.y = 50.0 * raster(zufall);
            else
                q = {50.0 * raster(zufall) + 7, 50.0 * raster(zufall) + 3};
            if (q.x == p.x && q.y == p.y)
                q.x += 100;
            wand(p, q, dicken[dicke(zufall)]);
            ende = q;
        }
        std::vector<QString> bild;
        for (std::int32_t p = 1; p <= listenende; ++p) {
            QString z = QString::number(objekttypen[p]) + ' ' + QString::number(erzeugungsschritte[p]) + ' '
                        + QString::number(loeschschritte[p]);
            if (objekttypen[p] == otWandlinie || objekttypen[p] == otWandachse) {
                double x1, y1, x2, y2;
                getlinie(p, x1, y1, x2, y2);
                for (double v : {x1, y1, x2, y2})
                    z += ' ' + QString::number(v, 'g', 17);
                z += ' ' + QString::number(getlinienstil(p));
            } else if (objekttypen[p] == otPolygon) {
                const int n = polygonholen(p);
                for (int k = 1; k <= n; ++k)
                    z += ' ' + QString::number(punktex[k], 'g', 17) + ',' + QString::number(punktey[k], 'g', 17);
            }
            bild.push_back(z);
        }
        return bild;
    };
    // Outline lines laid on three lines across walls, covering each other and crossing the
    // walls' faces, cleaned up at once.
    const auto stapel = [&](unsigned saat) {
        leer();
        wand({120, -50}, {120, 300});
        wand({260, 300}, {260, -50}, 24);
        wand({0, 125}, {400, 125}, 10);
        std::mt19937 zufall(saat);
        std::uniform_int_distribution<int> x(0, 40), hoehe(0, 2), lang(1, 20);
        for (int i = 0; i < 60; ++i) {
            const double y = 50.0 + 50 * hoehe(zufall), a = 10.0 * x(zufall), l = 10.0 * lang(zufall);
            if (i % 2)
                linie({a, y}, {a + l, y});
            else
                linie({a + l, y}, {a, y});
        }
        zd::uhr::festhalten(5000);
        wandbereinigung(1, 5000);
        return zeichnen(0, false);
    };
    for (unsigned saat = 1; saat <= 10; ++saat) {
        verschnittgitteraus = true;
        const std::vector<QString> ganz = saat <= 5 ? zeichnen(saat, true) : stapel(saat);
        verschnittgitteraus = false;
        const std::vector<QString> nah = saat <= 5 ? zeichnen(saat, true) : stapel(saat);
        ASSERT_EQ(nah.size(), ganz.size()) << "seed " << saat;
        for (std::size_t i = 0; i < nah.size(); ++i)
            if (nah[i] != ganz[i]) {
                ADD_FAILURE() << "seed " << saat << " position " << i + 1 << ": " << qPrintable(nah[i]) << " instead of "
                              << qPrintable(ganz[i]);
                break;
            }
    }
}

} // namespace
