#include "auswahltest.h"

#include "edit/duplikatsuche.h"
#include "edit/lebend.h"
#include "platform/testdialoge.h"
#include "core/objektliste.h"

using zdtest::Auswahltest;

namespace {

class Duplikate : public Auswahltest {
protected:
    zd::TestDialoge dialoge;
    static std::int32_t gewaehlte()
    {
        std::int32_t n = 0;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            n += markierungen[p] == 1;
        return n;
    }
};

} // namespace

TEST_F(Duplikate, TheLaterOfTwoEqualLinesStaysAndYesDeletesTheEarlierInOneStep)
{
    for (int i = 1; i <= 9; ++i)
        linieneu(0, i, 10, i);
    linie(5).y1 = linie(5).y2 = 9; // positions 5 and 9 are equal
    dialoge.knopf(zd::Knopf::Ja);
    EXPECT_EQ(doppeltelinienloeschen(0, true), 1);
    EXPECT_EQ(dialoge.meldungen().back(),
              QStringLiteral("Es wurde eine doppelte Linie gefunden. Soll diese Linie gelöscht werden?"));
    EXPECT_FALSE(lebt(5));
    EXPECT_TRUE(lebt(9));
    rueckgaengig();
    EXPECT_TRUE(lebt(5));
}

TEST_F(Duplikate, ReversedLinesAreCopiesButWithIdenticalParametersTheirEndCodesMustAgree)
{
    const std::int32_t a = linieneu(0, 0, 10, 0);
    const std::int32_t b = linieneu(10, 0, 0, 0);
    linie(a).linienanfang = linie(b).linienanfang = 5;
    dialoge.knopf(zd::Knopf::Nein);
    EXPECT_EQ(doppeltelinienloeschen(0, true), 1);
    EXPECT_EQ(markierungen[a], 1) << "No leaves the copy selected";
    linie(b).linienanfang = 0;
    linie(b).linienende = 5;
    dialoge.knopf(zd::Knopf::Ok);
    EXPECT_EQ(doppeltelinienloeschen(0, true), 0);
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Es wurden keine doppelte Linien gefunden"));
    dialoge.knopf(zd::Knopf::Nein);
    EXPECT_EQ(doppeltelinienloeschen(0, false), 1);
    linie(b).sethoehen(7, linie(b).z2()); // heights are not compared
    dialoge.knopf(zd::Knopf::Nein);
    EXPECT_EQ(doppeltelinienloeschen(0, false), 1);
}

TEST_F(Duplikate, ThreeEqualLinesReportTwoAndTheScopeKeepsOtherLayers)
{
    linieneu(0, 0, 10, 0);
    const std::int32_t fremd = linieneu(0, 0, 10, 0, 1, 2);
    linieneu(0, 0, 10, 0);
    linieneu(0, 0, 10, 0);
    dialoge.knopf(zd::Knopf::Nein);
    EXPECT_EQ(doppeltelinienloeschen(0, false), 3);
    dialoge.knopf(zd::Knopf::Nein);
    EXPECT_EQ(doppeltelinienloeschen(1, false), 2);
    EXPECT_EQ(dialoge.meldungen().back(),
              QStringLiteral("Es wurden 2 doppelte Linien gefunden. Sollen diese Linien nun gelöscht werden?"));
    EXPECT_EQ(markierungen[fremd], 0);
    EXPECT_EQ(gewaehlte(), 2);
}

TEST_F(Duplikate, CirclesAllowATinyDifferenceOfTheSecondRadiusOnly)
{
    bogenneu(50, 50, 10, 10, 0, 360);
    const std::int32_t b = bogenneu(50, 50, 10, 10.0005, 0, 360);
    dialoge.knopf(zd::Knopf::Nein);
    EXPECT_EQ(doppeltekreiseloeschen(0, true), 1);
    bogen(b).radiusy = 10;
    bogen(b).radiusx = 10.0005;
    dialoge.knopf(zd::Knopf::Ok);
    EXPECT_EQ(doppeltekreiseloeschen(0, true), 0);
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Es wurden keine doppelte Objekte gefunden"));
}

TEST_F(Duplikate, APolygonFromAnotherStartingVertexIsNoCopy)
{
    polygonneu({{0, 0}, {10, 0}, {10, 10}});
    polygonneu({{10, 0}, {10, 10}, {0, 0}});
    const std::int32_t c = polygonneu({{0, 0}, {10, 0}, {10, 10}});
    dialoge.knopf(zd::Knopf::Nein);
    EXPECT_EQ(doppeltepolygoneloeschen(0, true), 1);
    EXPECT_EQ(markierungen[1], 1);
    EXPECT_EQ(markierungen[c], 0);
}

TEST_F(Duplikate, FixedObjectsAndTheSameRecordTwiceAreFound)
{
    const std::int32_t a = linieneu(0, 0, 10, 0);
    sperrmarken[a] = 1;
    linieneu(0, 0, 10, 0);
    dialoge.knopf(zd::Knopf::Nein);
    EXPECT_EQ(doppeltelinienloeschen(0, true), 1);
    const std::int32_t b = linieneu(5, 5, 6, 6);
    const std::int32_t c = neu(otLinie);
    poolindizes[c] = poolindizes[b];
    dialoge.knopf(zd::Knopf::Nein);
    EXPECT_EQ(identischeobjekteloeschen(), 1);
    EXPECT_EQ(markierungen[b], 1);
}
