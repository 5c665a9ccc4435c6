#include "fangtest.h"

#include "core/hilfslinien.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"

#include <functional>

using zdtest::Fangtest;
using zdtest::fangumgebungruecksetzen;

TEST_F(Fangtest, CandidateTestFollowsScopeLayersSubLayersAndElementClasses)
{
    struct Fall {
        const char *name;
        std::function<std::int32_t()> aufbau;  // returns the object tested
        std::uint8_t erwartet;
    };
    const Fall faelle[] = {
        {"active sub-layer of the active layer", [] { return linieneu(0, 0, 1, 1); }, 1},
        {"group begin marker", [] { return neu(otGruppenanfang); }, 0},
        {"created in an undone step",
         [] {
             const std::int32_t p = linieneu(0, 0, 1, 1);
             erzeugungsschritte[p] = 2;
             return p;
         },
         0},
        {"other sub-layer with only the active sub-layer ticked",
         [] { return linieneu(0, 0, 1, 1, 1, 1, 2); }, 0},
        {"auxiliary line on a hidden layer and sub-layer",
         [] {
             planteilanzeige = 0;
             return linieneu(0, 0, 1, 1, 55, 7, 9);
         },
         1},
        {"no scope box ticked",
         [] {
             fangenafap = 0;
             return linieneu(0, 0, 1, 1);
         },
         0},
        {"no scope box, but on a running module's layer and sub-layer",
         [] {
             fangenafap = 0;
             swmodulaktiv = 1;
             swplanteil = 3;
             foliennamen[3][2] = QStringLiteral("SW-Stäbe");
             return linieneu(0, 0, 1, 1, 1, 3, 2);
         },
         1},
        {"module sub-layer name while the module does not run",
         [] {
             fangenafap = 0;
             swplanteil = 3;
             foliennamen[3][2] = QStringLiteral("SW-Stäbe");
             return linieneu(0, 0, 1, 1, 1, 3, 2);
         },
         0},
        {"visible sub-layers of the active layer",
         [] {
             fangenafap = 0;
             fangensfap = 1;
             folienanzeige[1] = 2;
             foliensichtbar[1][4] = 1;
             return linieneu(0, 0, 1, 1, 1, 1, 4);
         },
         1},
        {"other layer shown, all visible layers ticked",
         [] {
             fangensfsp = 1;
             return linieneu(0, 0, 1, 1, 1, 5, 1);
         },
         1},
        {"other layer shown, only the active sub-layer ticked",
         [] { return linieneu(0, 0, 1, 1, 1, 5, 1); }, 0},
        {"hidden auxiliary lines",
         [] {
             hilfsliniensichtbar = 0;
             return linieneu(0, 0, 1, 1, 62);
         },
         0},
        {"filled area without hatch while areas are hidden",
         [] {
             flaechensichtbar = 0;
             return polygonneu({{0, 0}, {1, 0}, {1, 1}}, -1);
         },
         0},
        {"the same with borders shown and a border",
         [] {
             flaechensichtbar = 0;
             randsichtbar = 1;
             const std::int32_t p = polygonneu({{0, 0}, {1, 0}, {1, 1}}, -1);
             polygonpool[poolindizes[p]].mitrand = 1;
             return p;
         },
         1},
        {"hatched area while hatches are hidden",
         [] {
             schraffurensichtbar = 0;
             const std::int32_t p = polygonneu({{0, 0}, {1, 0}, {1, 1}}, -1);
             polygonpool[poolindizes[p]].schraffur = QStringLiteral("ANSI31");
             return p;
         },
         0},
        {"spline while curves are not selectable",
         [] {
             polygonewaehlbar = 0;
             return polygonneu({{0, 0}, {1, 0}, {1, 1}}, 1, 5);
         },
         0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        zdtest::fangumgebungruecksetzen();
        const std::int32_t p = f.aufbau();
        EXPECT_EQ(objektfangbar(p), f.erwartet);
    }
}

TEST_F(Fangtest, FeSubLayersFollowTheDialogsRadioButtons)
{
    bool dicken = false;
    modulzeichenflaeche = [](Modulfenster f, std::int32_t &b, std::int32_t &h) {
        b = 400;
        h = 300;
        return f == Modulfenster::FE;
    };
    fanghaken.fedickenbereiche = [&dicken] { return dicken; };
    feplanteil = 2;
    foliennamen[2][4] = QStringLiteral("FE-Dickenbereiche");
    const std::int32_t p = linieneu(0, 0, 1, 1, 1, 2, 4);
    EXPECT_EQ(objektfangbar(p), 0);
    dicken = true;
    EXPECT_EQ(objektfangbar(p), 1);
    // The sub-layer name does not help when the layer is not the module's.
    const std::int32_t q = linieneu(0, 0, 1, 1, 1, 3, 4);
    foliennamen[3][4] = QStringLiteral("FE-Dickenbereiche");
    planteilanzeige = 0;
    EXPECT_EQ(objektfangbar(q), 0);
}

TEST_F(Fangtest, LinePreFilterDropsOnlySegmentsWhollyBeyondOneSide)
{
    fangboxxmin = fangboxymin = 95;
    fangboxxmax = fangboxymax = 105;
    struct Fall {
        double x1, y1, x2, y2;
        bool trifft;
    };
    const Fall faelle[] = {
        {0, 1000, 90, 2000, false},  // both left, though the box is far below it
        {90, 96, 96, 90, true},      // passes diagonally by the corner
        {0, 100, 200, 100, true},    // crosses
        {96, 106, 104, 110, false},  // below
        {96, 90, 104, 94.9, false},  // above
        {106, 0, 107, 200, false},   // right
        {105, 0, 105, 200, true},    // on the right side
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.x1 << "," << f.y1 << " " << f.x2 << "," << f.y2);
        EXPECT_EQ(strecketrifftfangbox(f.x1, f.y1, f.x2, f.y2), f.trifft);
    }
}

TEST_F(Fangtest, GuideLineExtensionCutsInfiniteLinesToTheSurface)
{
    bildversatzx = 100;
    bildversatzy = 50;
    zoomfaktor = 2;
    const std::int32_t endlos = linieneu(0, 250, 10, 250, 65);
    double x1 = 0, y1 = 250, x2 = 10, y2 = 250;
    hilfslinieausdehnen(endlos, x1, y1, x2, y2);
    EXPECT_EQ(hilfslinienkennung, 1);
    EXPECT_EQ(endloshilfslinie, 1);
    EXPECT_EQ(hilfslinieverlaengert, 1);
    EXPECT_DOUBLE_EQ(x1, 100);       // surface x 0
    EXPECT_DOUBLE_EQ(x2, 100 + 1600); // surface x 800
    EXPECT_DOUBLE_EQ(y1, 250);
    EXPECT_DOUBLE_EQ(y2, 250);

    hilfslinieverlaengert = 0;
    hilfslinienbegrenzt = 1;
    x1 = 0, y1 = 250, x2 = 10, y2 = 250;
    hilfslinieausdehnen(endlos, x1, y1, x2, y2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 10);
    EXPECT_EQ(endloshilfslinie, 1);
    EXPECT_EQ(hilfslinieverlaengert, 0);
    hilfslinienbegrenzt = 0;

    // A line of style 75 is marked but not extended; the flag of an earlier extension stays.
    hilfslinieverlaengert = 1;
    const std::int32_t p75 = linieneu(0, 250, 10, 250, 75);
    x1 = 0, y1 = 250, x2 = 10, y2 = 250;
    hilfslinieausdehnen(p75, x1, y1, x2, y2);
    EXPECT_EQ(hilfslinienkennung, 1);
    EXPECT_EQ(endloshilfslinie, 0);
    EXPECT_EQ(hilfslinieverlaengert, 1);
    EXPECT_EQ(x2, 10);

    // The line being point-edited counts as infinite.
    const std::int32_t p1 = linieneu(300, 100, 300, 110, 1);
    objektposition = p1;
    werkzeug = wzGriffziehen;
    fangkanten = kopierenaktiv = 1;
    x1 = 300, y1 = 100, x2 = 300, y2 = 110;
    hilfslinieausdehnen(p1, x1, y1, x2, y2);
    EXPECT_EQ(hilfslinienkennung, 1);
    EXPECT_EQ(endloshilfslinie, 0);
    EXPECT_DOUBLE_EQ(y1, 50);          // surface y 0
    EXPECT_DOUBLE_EQ(y2, 50 + 1200);   // surface y 600
}

TEST_F(Fangtest, GuideLineExtensionUsesTheModulePaintBoxWithTheSheetOffsets)
{
    blattlinks = 1000;
    blattoben = 2000;
    swmodulaktiv = 1;
    modulzeichenflaeche = [](Modulfenster f, std::int32_t &b, std::int32_t &h) {
        b = 200;
        h = 100;
        return f == Modulfenster::SW;
    };
    const std::int32_t p = linieneu(1000, 2050, 1010, 2050, 60);
    double x1 = 1000, y1 = 2050, x2 = 1010, y2 = 2050;
    hilfslinieausdehnen(p, x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, 1000);
    EXPECT_DOUBLE_EQ(x2, 1200);
    EXPECT_DOUBLE_EQ(y1, 2050);
}
