#include "auswahltest.h"

#include "core/attributzugriff.h"
#include "core/geometriezugriff.h"
#include "core/objektliste.h"
#include "edit/lebend.h"
#include "edit/rahmenausschnitt.h"

#include <cmath>
#include <set>

using zdtest::Auswahltest;

namespace {

class Rahmen : public Auswahltest {
protected:
    void SetUp() override
    {
        Auswahltest::SetUp();
        flaechenbreite = 1000;
        flaechenhoehe = 1000;
        aktuellerundoschritt = 1;
        undohoechsterschritt = 1;
        undoschritt();
    }
    static int lebende(std::uint8_t typ)
    {
        int n = 0;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            n += lebt(p) && getobjekttyp(p) == typ;
        return n;
    }
};

} // namespace

TEST_F(Rahmen, ALineAcrossTheFrameBecomesThreeAndOnlyTheInsideIsSelected)
{
    const std::int32_t q = linieneu(0, 50, 300, 50);
    const std::int32_t weit = linieneu(500, 500, 600, 500); // wholly outside: left alone
    rahmenausschneiden(100, 0, 200, 100);
    EXPECT_FALSE(lebt(q));
    EXPECT_TRUE(lebt(weit));
    EXPECT_EQ(lebende(otLinie), 4);
    int gewaehlt = 0;
    for (std::int32_t p = weit + 1; p <= objektanzahl; ++p) {
        ASSERT_EQ(geterzeugungsschritt(p), aktuellerundoschritt);
        double x1, y1, x2, y2;
        getlinie(p, x1, y1, x2, y2);
        if (markierungen[p] == 1) {
            ++gewaehlt;
            EXPECT_EQ(x1, 100);
            EXPECT_EQ(x2, 200);
        }
    }
    EXPECT_EQ(gewaehlt, 1);
    EXPECT_EQ(objektanzahl, weit + 3) << "no copies of the object outside";
    rueckgaengig();
    EXPECT_TRUE(lebt(q));
    EXPECT_EQ(lebende(otLinie), 2);
}

TEST_F(Rahmen, AnInsidePolygonIsReplacedAndASelectedTextIsCopiedOnce)
{
    const std::int32_t p = polygonneu({{120, 20}, {180, 20}, {180, 80}, {120, 20}});
    const std::int32_t t = neu(otKommentar);
    text(t).x = 900;
    text(t).y = 900;
    markierungen[t] = 1;
    aktuellerstift = 5;
    rahmenausschneiden(100, 0, 200, 100);
    EXPECT_FALSE(lebt(p));
    EXPECT_FALSE(lebt(t));
    ASSERT_EQ(objektanzahl, t + 2);
    const std::int32_t neupoly = t + 1, neutext = t + 2;
    EXPECT_EQ(getobjekttyp(neupoly), otPolygon);
    EXPECT_EQ(getplanteil(neupoly), aktivesplanteil) << "the piece goes onto the active layer with the current pen";
    EXPECT_EQ(getstift(neupoly), 5);
    EXPECT_EQ(polygonholen(neupoly), 4);
    EXPECT_EQ(getobjekttyp(neutext), otText) << "a comment's piece is a text";
    EXPECT_EQ(markierungen[neutext], 1);
}

TEST_F(Rahmen, ArcsAreFlattenedInFiveDegreeStepsAndWallLinesGiveNothing)
{
    bogenneu(150, 50, 40, 40, 0, 90);
    const std::int32_t w = neu(otWandlinie);
    linie(w).x1 = 0;
    linie(w).x2 = 300;
    linie(w).y1 = linie(w).y2 = 50;
    rahmenkopieren(0, 0, 1000, 1000);
    ASSERT_EQ(objektanzahl, w + 1);
    const int n = polygonholen(w + 1);
    std::set<int> winkel;
    for (int k = 1; k <= n; ++k) {
        const double a = std::atan2(-(punktey[k] - 50), punktex[k] - 150) * 180 / M_PI;
        if (std::hypot(punktex[k] - 150, punktey[k] - 50) < 39.999)
            continue; // the chord's own points, if the clipping closes it
        EXPECT_NEAR(a, std::round(a / 5) * 5, 1e-6) << k;
        winkel.insert(int(std::lround(a)));
    }
    EXPECT_EQ(winkel.size(), 18u) << "0, 5, ... 80 and the end angle 90";
    EXPECT_EQ(markierungen[w + 1], 1);
}

TEST_F(Rahmen, CopyingARectangleThatTouchesNothingMakesNothingAndEmptiesTheSelection)
{
    const std::int32_t a = linieneu(0, 50, 300, 50);
    markierungen[a] = 1;
    auswahlvorhanden = 1;
    rahmenkopieren(500, 500, 600, 600);
    EXPECT_EQ(objektanzahl, a);
    EXPECT_EQ(markierungen[a], 0);
    EXPECT_EQ(auswahlvorhanden, 0);
}
