#include "auswahltest.h"

#include "core/attributzugriff.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "edit/eigenschaftenersetzen.h"

using zdtest::Auswahltest;

namespace {

class Ersetzen : public Auswahltest {
protected:
    static void allewaehlen()
    {
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            markierungen[p] = 1;
    }
    static Tbezierdaten &bezier(std::int32_t p) { return bezierpool[poolindizes[p]]; }
    static std::int32_t textneu(float hoehe, float breite)
    {
        const std::int32_t p = neu(otText);
        text(p).texthoehe = hoehe;
        text(p).breite = breite;
        return p;
    }
};

} // namespace

TEST_F(Ersetzen, PensOnAllKindsLeavePolygonsAndConstructionLinesAndAlleSparesFilledArcs)
{
    const std::int32_t l = linieneu(0, 0, 1, 1);
    const std::int32_t h = linieneu(0, 0, 1, 1, 55);
    const std::int32_t w = neu(otWandlinie);
    const std::int32_t b = bogenneu(0, 0, 1, 1, 0, 90);
    const std::int32_t pol = polygonneu({{0, 0}, {1, 0}, {1, 1}});
    const std::int32_t voll = bogenneu(0, 0, 1, 1, 0, 360, -1);
    const std::int32_t bez = neu(otBezier);
    for (std::int32_t p : {l, h, w})
        linie(p).stift = 3;
    bogen(b).stift = 3;
    polygon(pol).stift = 3;
    bogen(voll).stift = 0x83; // a filled arc's pen has the top bit set
    bezier(bez).stift = 0x83;
    allewaehlen();
    const Ersetzungsarten alle{true, true, true, true};
    stiftersetzen(3, 5, alle, false);
    EXPECT_EQ(linie(l).stift, 5);
    EXPECT_EQ(linie(w).stift, 5);
    EXPECT_EQ(bogen(b).stift, 5);
    EXPECT_EQ(linie(h).stift, 3);
    EXPECT_EQ(polygon(pol).stift, 3);
    stiftersetzen(0, 7, alle, true);
    EXPECT_EQ(bogen(voll).stift, 0x83);
    EXPECT_EQ(bezier(bez).stift, 7) << "a Bézier curve takes Alle filled or not";
}

TEST_F(Ersetzen, ConstructionStylesKeepTheirFiniteOrInfiniteForm)
{
    const std::int32_t unendlich = linieneu(0, 0, 1, 1, 63);
    const std::int32_t endlich = linieneu(0, 0, 1, 1, 53);
    const std::int32_t anders = linieneu(0, 0, 1, 1, 52);
    allewaehlen();
    hilfslinienstilersetzen(3, 1, false);
    EXPECT_EQ(linie(unendlich).linienstil, 61);
    EXPECT_EQ(linie(endlich).linienstil, 51);
    EXPECT_EQ(linie(anders).linienstil, 52);
}

TEST_F(Ersetzen, AnExplicitColourFindsUnfilledPolygonsTooWhileAlleKeepsToTheFillState)
{
    const std::int32_t offen = polygonneu({{0, 0}, {1, 0}, {1, 1}});
    const std::int32_t voll = polygonneu({{0, 0}, {1, 0}, {1, 1}}, -1);
    const std::int32_t wand = neu(otWandlinie);
    polygon(offen).farbe = polygon(voll).farbe = linie(wand).farbe = 0x1234;
    allewaehlen();
    Farbarten a;
    a.gefuelltepolygone = true;
    farbeersetzen(0x1234, 0xff, false, a);
    EXPECT_EQ(polygon(offen).farbe, 0xff);
    EXPECT_EQ(polygon(voll).farbe, 0xff);
    polygon(offen).farbe = polygon(voll).farbe = 0x1234;
    farbeersetzen(0, 0xaa, true, a);
    EXPECT_EQ(polygon(offen).farbe, 0x1234);
    EXPECT_EQ(polygon(voll).farbe, 0xaa);
    EXPECT_EQ(linie(wand).farbe, 0x1234);
}

TEST_F(Ersetzen, TextHeightsRoundToThreeDecimalsAndASizeZeroTextKeepsItsWidth)
{
    const std::int32_t t = textneu(3.4999f, 20);
    const std::int32_t null = textneu(0, 12);
    const std::int32_t m = massneu(1, {0, 0, 10, 0, 0, 5, 0, 0});
    mass(m).texthoehe = 3.4999f;
    allewaehlen();
    texthoeheersetzen(false, true, true, 7, 3.5);
    EXPECT_FLOAT_EQ(text(t).texthoehe, 7);
    EXPECT_NEAR(text(t).breite, 7 * (20 / 3.4999), 1e-3);
    EXPECT_FLOAT_EQ(mass(m).texthoehe, 3.4999f) << "dimensions compare exactly";
    texthoeheersetzen(true, true, false, 5, 0);
    EXPECT_FLOAT_EQ(text(null).texthoehe, 5);
    EXPECT_FLOAT_EQ(text(null).breite, 12);
}

TEST_F(Ersetzen, ReplacingNoHatchGivesAHatchToSelectedSolidAreasOnly)
{
    schraffurnamenzusatz = QStringLiteral("12345678");
    const std::int32_t a = polygonneu({{0, 0}, {1, 0}, {1, 1}}, -1);
    const std::int32_t b = polygonneu({{0, 0}, {1, 0}, {1, 1}}, -1);
    const std::int32_t offen = polygonneu({{0, 0}, {1, 0}, {1, 1}});
    markierungen[a] = markierungen[offen] = 1;
    schraffurersetzen(ohneschraffur, QStringLiteral("Beton"), {true, false, false}, false, false);
    EXPECT_EQ(polygon(a).schraffur, QStringLiteral("Beton()12345678"));
    EXPECT_TRUE(polygon(b).schraffur.isEmpty());
    EXPECT_TRUE(polygon(offen).schraffur.isEmpty());
}

TEST_F(Ersetzen, AMissingHatchIsReplacedEverywhereAndLeavesTheDrawingsHatchList)
{
    schraffurnamenzusatz.clear();
    bildschraffurnamen = QStringList{QStringLiteral("Alt()87654321"), QStringLiteral("Kies")};
    const std::int32_t a = polygonneu({{0, 0}, {1, 0}, {1, 1}}, -1);
    const std::int32_t b = bogenneu(0, 0, 1, 1, 0, 90); // unfilled, not selected
    polygon(a).schraffur = QStringLiteral("Alt()87654321");
    bogen(b).schraffur = QStringLiteral("Alt()87654321");
    schraffurersetzen(QStringLiteral("Alt"), QStringLiteral("Kies"), {}, false, true);
    EXPECT_EQ(polygon(a).schraffur, QStringLiteral("Kies()"));
    EXPECT_EQ(bogen(b).schraffur, QStringLiteral("Kies()"));
    EXPECT_EQ(bildschraffurnamen, QStringList{QStringLiteral("Kies")});
}

TEST_F(Ersetzen, TexturesAndTransparencyChangeFilledAreasOnly)
{
    const std::int32_t voll = polygonneu({{0, 0}, {1, 0}, {1, 1}}, -1);
    const std::int32_t offen = polygonneu({{0, 0}, {1, 0}, {1, 1}});
    polygon(voll).texturnummer = polygon(offen).texturnummer = 2;
    allewaehlen();
    texturersetzen(2, QString(), QImage(), {true, false, false}, false);
    EXPECT_EQ(polygon(voll).texturnummer, 0) << "the entry after the last texture means none";
    EXPECT_EQ(polygon(offen).texturnummer, 2);
    transparenzersetzen(transparenzbyte(0), transparenzbyte(50), {true, true, true}, false);
    EXPECT_EQ(polygon(voll).transparenz, 128);
    EXPECT_EQ(polygon(offen).transparenz, 0);
    EXPECT_EQ(transparenzbyte(100), 1);
    EXPECT_EQ(transparenzbyte(0), 0);
}
