#include "auswahltest.h"
#include "zeichnungsbild.h"

#include "core/bitmapobjekte.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "edit/auswahlattribute.h"
#include "edit/entfernen.h"

#include <QImage>

using zdtest::Auswahltest;
using zdtest::zeichnungsbild;

namespace {

class Attribute : public Auswahltest {
protected:
    void SetUp() override
    {
        Auswahltest::SetUp();
        undohoechsterschritt = 1;
        werkzeug = wzKein;
        folienimportaktiv = 0;
        mbaimportaktiv = 0;
    }
    static void allewaehlen()
    {
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            markierungen[p] = 1;
    }
};

} // namespace

TEST_F(Attribute, LineStyleKeepsAreasFilledAndGuidesAsTheyAre)
{
    const std::int32_t voll = polygonneu({{0, 0}, {1, 0}, {1, 1}}, -1);
    const std::int32_t offen = polygonneu({{0, 0}, {1, 0}, {1, 1}}, 2);
    const std::int32_t hilfe = linieneu(0, 0, 1, 0, 55);
    const std::int32_t hilfsbogen = bogenneu(0, 0, 1, 1, 0, 90, 52);
    const std::int32_t vollbogen = bogenneu(0, 0, 1, 1, 0, 360, -2);
    const std::int32_t bogen1 = bogenneu(0, 0, 1, 1, 0, 90, 4);
    const std::int32_t bez = neu(otBezier);
    bezierpool[poolindizes[bez]].linienstil = -1;
    allewaehlen();
    aktuellerlinienstil = 3;
    auswahlstiftsetzen();
    // the snapshot keeps the originals where they were
    EXPECT_EQ(polygon(voll).linienstil, -3);
    EXPECT_EQ(polygon(offen).linienstil, 3);
    EXPECT_EQ(linie(hilfe).linienstil, 55);
    EXPECT_EQ(bogen(hilfsbogen).linienstil, 52) << "a guide arc is not turned into an area";
    EXPECT_EQ(bogen(vollbogen).linienstil, -3);
    EXPECT_EQ(bogen(bogen1).linienstil, 3);
    EXPECT_EQ(bezierpool[poolindizes[bez]].linienstil, -3);
    werkzeug = wzInformation;
    auswahlstiftsetzen();
    EXPECT_EQ(linie(hilfe).linienstil, 3) << "the information dialog applies it";
    EXPECT_EQ(bogen(hilfsbogen).linienstil, 3);
    EXPECT_EQ(polygon(voll).linienstil, 3);
}

TEST_F(Attribute, PaletteColourWithoutThePickTool)
{
    const std::int32_t l = linieneu(0, 0, 1, 0);
    const std::int32_t w = neu(otWandlinie);
    const std::int32_t p = polygonneu({{0, 0}, {1, 0}, {1, 1}});
    allewaehlen();
    auswahlpalettenfarbesetzen(0x0000ff);
    EXPECT_EQ(linie(l).farbe, 0);
    EXPECT_EQ(linie(w).farbe, 0x0000ff);
    EXPECT_EQ(polygon(p).randfarbe, 0x0000ff);
    EXPECT_EQ(polygon(p).farbe, 0);
}

TEST_F(Attribute, PickToolRecoloursPixelFillsButKeepsWhite)
{
    QImage bild(2, 1, QImage::Format_RGB888);
    bild.setPixelColor(0, 0, Qt::white);
    bild.setPixelColor(1, 0, QColor(10, 20, 30));
    const std::int32_t f = bitmapneu(otPixelflaeche, 0, 0, 2, 0, 0, 1);
    setbitmap(f, bild);
    allewaehlen();
    werkzeug = wzFarbeanwenden;
    auswahlpalettenfarbesetzen(0x0000ff); // red
    QImage neu_;
    double x1, y1, x2, y2, x3, y3;
    std::uint8_t tr;
    getbitmap(f, neu_, x1, y1, x2, y2, x3, y3, tr);
    EXPECT_EQ(neu_.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(neu_.pixelColor(1, 0), QColor(255, 0, 0));
}

TEST_F(Attribute, SwappingTwiceRestoresBothColours)
{
    const std::int32_t zwei = linieneu(0, 0, 1, 0);
    linie(zwei).zweifarbig = 1;
    linie(zwei).farbe = 1;
    linie(zwei).setzweitfarbe(2);
    const std::int32_t rand = polygonneu({{0, 0}, {1, 0}, {1, 1}}, -1);
    polygon(rand).mitrand = 1;
    polygon(rand).farbe = 3;
    polygon(rand).randfarbe = 4;
    const std::int32_t verlauf = polygonneu({{0, 0}, {1, 0}, {1, 1}}, 1, 6);
    polygon(verlauf).farbe = 5;
    polygon(verlauf).zweitfarbe = 6;
    const std::int32_t einfarbig = linieneu(0, 0, 1, 0);
    linie(einfarbig).farbe = 7;
    linie(einfarbig).setzweitfarbe(8);
    allewaehlen();
    auswahlfarbentauschen();
    EXPECT_EQ(linie(zwei).farbe, 2);
    EXPECT_EQ(polygon(rand).farbe, 4);
    EXPECT_EQ(polygon(verlauf).farbe, 6);
    EXPECT_EQ(linie(einfarbig).farbe, 7) << "a one-colour line keeps its colours";
    auswahlfarbentauschen();
    EXPECT_EQ(linie(zwei).farbe, 1);
    EXPECT_EQ(linie(zwei).zweitfarbe(), 2);
    EXPECT_EQ(polygon(rand).farbe, 3);
    EXPECT_EQ(polygon(rand).randfarbe, 4);
    EXPECT_EQ(polygon(verlauf).farbe, 5);
}

TEST_F(Attribute, ColourAndTextSetters)
{
    const std::int32_t l = linieneu(0, 0, 1, 0);
    const std::int32_t voll = polygonneu({{0, 0}, {1, 0}, {1, 1}}, -1);
    const std::int32_t t = neu(otText);
    allewaehlen();
    primaerfarbe = 0x123456;
    auswahlfarbesetzen();
    EXPECT_EQ(linie(l).farbe, 0x123456);
    EXPECT_EQ(polygon(voll).farbe, 0x123456);
    EXPECT_EQ(text(t).textfarbe, 0x123456);
    werkzeug = wzFarbeanwenden;
    primaerfarbe = 0x654321;
    auswahlfarbesetzen();
    EXPECT_EQ(polygon(voll).randfarbe, 0x654321) << "the pick tool colours the area's border";
    textausrichtung = 2;
    auswahltextausrichtungsetzen();
    auswahlzeilenabstandsetzen(0x196); // the low byte counts
    EXPECT_EQ(text(t).ausrichtung, 2);
    EXPECT_EQ(text(t).zeilenabstand, 0x96);
}

TEST_F(Attribute, SelectAllTakesEveryPresentObject)
{
    const std::int32_t g = gruppenanfangneu();
    const std::int32_t fest = linieneu(0, 0, 1, 0, 1, 3);
    sperrmarken[fest] = 1;
    planteilgeschuetzt[3] = 1;
    gruppenendeneu();
    const std::int32_t weg = linieneu(0, 0, 1, 0);
    erzeugungsschritte[weg] = 2;
    allesmarkieren();
    EXPECT_EQ(markierungen[g], 1);
    EXPECT_EQ(markierungen[fest], 1);
    EXPECT_EQ(markierungen[g + 2], 1);
    EXPECT_EQ(markierungen[weg], 0);
    EXPECT_EQ(auswahlvorhanden, 1);
}

TEST_F(Attribute, SelectAllDuringASubLayerImportTakesOnlyTheImport)
{
    const std::int32_t alt = linieneu(0, 0, 1, 0);
    const std::int32_t neu1 = linieneu(0, 1, 1, 1);
    zeichenobjektanzahl = 1;
    folienimportaktiv = 1;
    allesmarkieren();
    folienimportaktiv = 0;
    EXPECT_EQ(markierungen[alt], 0);
    EXPECT_EQ(markierungen[neu1], 1);
}

TEST_F(Attribute, DeleteAndContextDeleteAreUndone)
{
    linieneu(0, 0, 1, 0);
    const std::int32_t b = linieneu(0, 1, 1, 1);
    linieneu(0, 2, 1, 2);
    const auto vorher = zeichnungsbild();
    markierungen[b] = 1;
    auswahlvorhanden = 1;
    markiertenbereichloeschen();
    EXPECT_EQ(zeichnungsbild().size(), 2u);
    rueckgaengig();
    EXPECT_EQ(zeichnungsbild(), vorher);

    SetUp();
    linieneu(0, 0, 1, 0);
    const std::int32_t b2 = linieneu(0, 1, 1, 1);
    linieneu(0, 2, 1, 2);
    markierungen[b2] = 1;
    auswahlvorhanden = 1;
    kontextloeschen();
    EXPECT_EQ(zeichnungsbild().size(), 2u);
    rueckgaengig();
    EXPECT_EQ(zeichnungsbild(), vorher) << "the snapshot copy comes back, and only it";
}

TEST_F(Attribute, PhysicalRemovalKeepsOrderAndStamps)
{
    std::int32_t p[6];
    for (int i = 0; i < 6; ++i) {
        p[i] = linieneu(i, 0, i, 1);
        erzeugungsschritte[p[i]] = static_cast<std::int8_t>(1);
        loeschschritte[p[i]] = static_cast<std::int8_t>(-i);
    }
    const std::int32_t w = neu(otWandachse);
    linie(w).planteil = 4;
    for (int i : {2, 3, 4})
        markierungen[p[i]] = 1;
    markierungen[w] = 1;
    auswahlvorhanden = 1;
    waendeplanteile[4] = 0;
    const std::int32_t schlitz = poolindizes[p[3]];
    markierteentfernen();
    ASSERT_EQ(objektanzahl, 3);
    EXPECT_EQ(listenende, 3);
    EXPECT_EQ(linie(3).x1, 5);
    EXPECT_EQ(loeschschritte[3], -5) << "stamps travel with their objects";
    EXPECT_FALSE(linienpool.belegt(schlitz)) << "the record is released";
    EXPECT_EQ(waendeplanteile[4], 1);
    EXPECT_EQ(auswahlvorhanden, 0);
    objektentfernen(1);
    EXPECT_EQ(linie(1).x1, 1);
    EXPECT_EQ(objektanzahl, 2);
}

TEST_F(Attribute, DeletingGripPointsNeedsMoreThanThree)
{
    const std::int32_t poly = polygonneu({{0, 0}, {1, 0}, {1, 1}, {0, 0}});
    objektposition = poly;
    werkzeug = wzGriffziehen;
    for (int n : {4, 5}) {
        SCOPED_TRACE(n);
        markierteanzahl = n;
        for (int i = 1; i <= n; ++i) {
            kopiepunktex[i] = i;
            kopiepunktey[i] = 0;
        }
        aktuellergriffpunkt = n;
        markiertenbereichloeschen();
        if (n == 4) {
            EXPECT_EQ(markierteanzahl, 4) << "refused";
        } else {
            EXPECT_EQ(markierteanzahl, 4);
            EXPECT_EQ(kopiepunktex[1], kopiepunktex[4]) << "the outline stays closed";
        }
        EXPECT_EQ(eingabeschritt2, 1);
    }
    werkzeug = wzKein;
}
