#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "interaction/varianten.h"

namespace {

struct Variantenprobe : ::testing::Test {
    int klicks = 0;
    void SetUp() override
    {
        ersterschritt();
        werkzeug = wzLinie;
    }
    void TearDown() override
    {
        ersterschritt();
    }
    Variantengruppe &zeigen(const char *name, int index)
    {
        Variantengruppe *g = variantengruppe(QString::fromLatin1(name));
        g->sichtbar = true;
        g->index = index;
        g->klick = [this] { ++klicks; };
        sichtbarepalette = g->palette;
        return *g;
    }
};

TEST_F(Variantenprobe, SpaceStepsAndWraps)
{
    struct Fall { const char *gruppe; int vorher, nachher; };
    const Fall faelle[] = {
        {"RadioGroup12", 0, 1}, {"RadioGroup12", 2, 0}, {"RadioGroup11", 1, 0},
        {"RadioGroup5", 1, 2},  {"RadioGroup5", 2, 0},
        {"RadioGroup5", 3, 3},  // Space never leaves "Radius" nor selects it
        {"RadioGroup14", 3, 3}, {"RadioGroup4", 2, 0}, {"RadioGroup11", -1, 0},
    };
    for (const Fall &f : faelle) {
        variantenzuruecksetzen();
        klicks = 0;
        Variantengruppe &g = zeigen(f.gruppe, f.vorher);
        variantenweiterschalten();
        EXPECT_EQ(g.index, f.nachher) << f.gruppe << " from " << f.vorher;
        EXPECT_EQ(klicks, 1) << f.gruppe;
    }
}

TEST_F(Variantenprobe, CircleKeepsItsDefinitionAfterTheSecondPoint)
{
    Variantengruppe &g = zeigen("RadioGroup5", 0);
    eingabeschritt1 = 0;
    eingabeschritt3 = 1;
    variantenweiterschalten();
    EXPECT_EQ(g.index, 0);
    EXPECT_EQ(klicks, 0);
}

TEST_F(Variantenprobe, ArcTogglesItsDirectionInTheFourthPhase)
{
    Variantengruppe &g = zeigen("RadioGroup6", 0);
    eingabeschritt1 = 0;
    eingabeschritt4 = 1;
    variantenweiterschalten();
    EXPECT_EQ(g.index, 1);
    variantenweiterschalten();
    EXPECT_EQ(g.index, 0);
    g.index = 2;
    variantenweiterschalten();
    EXPECT_EQ(g.index, 2);
    // In the third phase the index stays, but the handler still runs.
    eingabeschritt4 = 0;
    eingabeschritt3 = 1;
    g.index = 0;
    klicks = 0;
    variantenweiterschalten();
    EXPECT_EQ(g.index, 0);
    EXPECT_EQ(klicks, 1);
    // Before the third phase it steps through all three.
    eingabeschritt3 = 0;
    eingabeschritt2 = 1;
    g.index = 2;
    variantenweiterschalten();
    EXPECT_EQ(g.index, 0);
}

TEST_F(Variantenprobe, HiddenGroupsAndGroupsOfAnotherPaletteStay)
{
    Variantengruppe &linie = zeigen("RadioGroup12", 0);
    Variantengruppe &flaeche = zeigen("RadioGroup13", 0); // the area palette is shown now
    Variantengruppe *kreis = variantengruppe("RadioGroup14");
    variantenweiterschalten();
    EXPECT_EQ(linie.index, 0);
    EXPECT_EQ(flaeche.index, 1);
    EXPECT_EQ(kreis->index, 0);
}

TEST_F(Variantenprobe, MarkerSymbolsCycleThroughTheirNine)
{
    werkzeug = wzMarkerpunkt;
    sichtbarepalette = QStringLiteral("Linienpanel");
    markersymbol = 31;
    for (int i = 0; i < 8; ++i)
        variantenweiterschalten();
    EXPECT_EQ(markersymbol, 39);
    variantenweiterschalten();
    EXPECT_EQ(markersymbol, 31);
    werkzeug = wzHilfsmarker;
    sichtbarepalette = QStringLiteral("Hilfslinienpanel");
    hilfsmarkersymbol = 21;
    variantenweiterschalten();
    EXPECT_EQ(hilfsmarkersymbol, 13);
    EXPECT_EQ(markersymbol, 31); // the other marker is not this tool's
}

} // namespace
