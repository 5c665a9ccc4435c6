#include "../edit/auswahltest.h"

#include "annotation/bemassungsprofil.h"

using zdtest::Auswahltest;

// The dimension form's "&Übertragen": a dimension placed by hand keeps its place unless the
// information form or a pending move transfers, and choosing a position other than
// "manuell positioniert" takes the hand-placed offsets away.
TEST_F(Auswahltest, TheStyleTransferKeepsHandPlacedPositionsAndResetsTheirOffsets)
{
    const std::int32_t hand = massneu(1, {0, 0, 10, 0, 0, 5, 0, 0});
    const std::int32_t auto1 = massneu(1, {0, 20, 10, 20, 0, 25, 0, 0});
    mass(hand).textposition = 3;
    mass(auto1).textposition = 1;
    for (std::int32_t p : {hand, auto1}) {
        mass(p).x5 = 4;
        mass(p).y5 = 6;
        markierungen[p] = 1;
    }
    Vermassungsfelder f = felderausvorgaben();
    f.textgruppe = 0;
    bemassungsstilzuweisen(f);
    EXPECT_EQ(mass(hand).textposition, 3);
    EXPECT_EQ(mass(auto1).textposition, 0);
    EXPECT_EQ(mass(hand).x5, 0);
    EXPECT_EQ(mass(hand).y5, 0);
    zusatzinformationen = 1;
    bemassungsstilzuweisen(f);
    EXPECT_EQ(mass(hand).textposition, 0);
    zusatzinformationen = 0;
    mass(auto1).x5 = 4;
    f.textgruppe = 3;
    bemassungsstilzuweisen(f);
    EXPECT_EQ(mass(auto1).textposition, 3);
    EXPECT_EQ(mass(auto1).x5, 4) << "manual placement keeps the offsets";
}
