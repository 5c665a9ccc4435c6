#include "renderfixture.h"

#include "render/darstellfilter.h"
#include "core/objektliste.h"
#include "core/wertesicherung.h"

using namespace zdtest;

namespace {
class Darstellfilter : public Render {
protected:
    bool zeigt(std::int32_t p, Leinwand *c = nullptr)
    {
        std::uint8_t ebene = 0;
        return objektdarstellbar(p, c, ebene);
    }
    // Walks the whole list in order, as a render does, and collects the answers.
    std::vector<bool> lauf(Leinwand *c = nullptr)
    {
        gruppentiefe = 0;
        gruppesichtbar = 0;
        std::vector<bool> r;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            r.push_back(zeigt(p, c));
        return r;
    }
    void SetUp() override
    {
        Render::SetUp();
        bildaufbauzoom = 1;
        bildaufbaubreite = bildaufbauhoehe = 100;
    }
};
} // namespace

TEST_F(Darstellfilter, UndoStepComesFirst)
{
    const std::int32_t p = linieneu(0, 0, 10, 10);
    markierungen[static_cast<std::size_t>(p)] = 1;
    auswahlvorhanden = 1;
    for (std::int8_t s : {std::int8_t(0), std::int8_t(-3), std::int8_t(2)}) {
        erzeugungsschritte[static_cast<std::size_t>(p)] = s;
        EXPECT_FALSE(zeigt(p)) << int(s);
    }
    erzeugungsschritte[static_cast<std::size_t>(p)] = 1;
    EXPECT_TRUE(zeigt(p));
}

TEST_F(Darstellfilter, PrintingTheSelection)
{
    auto drucker = leinwand(10, 10);
    renderkontext().drucker = drucker.get();
    auswahldrucken = 1;
    liniensichtbar = 0; // display switches do not count here
    const std::int32_t a = linieneu(0, 0, 10, 10);
    const std::int32_t b = linieneu(0, 0, 10, 10);
    linie(b).planteil = 7;
    allesichtbar = 0;
    planteilanzeige = 0;
    markierungen[static_cast<std::size_t>(b)] = 1;
    EXPECT_FALSE(zeigt(a, drucker.get()));
    EXPECT_TRUE(zeigt(b, drucker.get()));
}

TEST_F(Darstellfilter, SymbolGroupsHideWithTheirMembers)
{
    gruppenmodus = 0;
    gruppeneu(QStringLiteral("Tuersymbol"));
    linieneu(0, 0, 5, 5);
    gruppeneu(QStringLiteral("innen"));
    const std::int32_t tief = linieneu(0, 0, 5, 5);
    neu(otGruppenende);
    neu(otGruppenende);
    linieneu(0, 0, 5, 5);
    EXPECT_EQ(lauf(), (std::vector<bool>{false, false, false, false, false, true, true}));

    // A selected member shows anyway; groups mode shows everything.
    markierungen[static_cast<std::size_t>(tief)] = 1;
    auswahlvorhanden = 1;
    EXPECT_EQ(lauf()[3], true);
    gruppenmodus = 1;
    markierungen[static_cast<std::size_t>(tief)] = 0;
    EXPECT_EQ(lauf(), std::vector<bool>(7, true));

    // Names without the marks show; "det" in any case hides.
    gruppenmodus = 0;
    gruppe(1).name = QStringLiteral("Wand");
    EXPECT_EQ(lauf()[1], true);
    gruppe(1).name = QStringLiteral("detail 3");
    EXPECT_EQ(lauf()[1], false);
}

TEST_F(Darstellfilter, EachGroupIsHiddenByItsOwnName)
{
    // Names in turn, alike and not, in one walk; the marks are found in the upper-case name,
    // so a long s reads as an s and a sharp s as two.
    gruppenmodus = 0;
    const QString namen[] = {QStringLiteral("Wand"), QStringLiteral("tisch.sym"), QStringLiteral("tisch.sym"),
                             QStringLiteral("Wand"), QStringLiteral("Bad.sy2"), QStringLiteral("Stra\u00dfe"),
                             QStringLiteral("\u017fym"), QStringLiteral("Wand"), QStringLiteral("Fu\u00dfymbol")};
    std::vector<bool> erwartet;
    for (const QString &n : namen) {
        const bool zeigen = n == QStringLiteral("Wand") || n == QStringLiteral("Stra\u00dfe");
        gruppeneu(n);
        linieneu(0, 0, 5, 5);
        neu(otGruppenende);
        erwartet.insert(erwartet.end(), {zeigen, zeigen, true});
    }
    EXPECT_EQ(lauf(), erwartet);
}

TEST_F(Darstellfilter, TheTransparencyScanSeesObjectsAfterAHiddenGroupButNotInIt)
{
    const zd::Wertesicherung haken(attributhaken.objektdarstellbar);
    attributhaken.objektdarstellbar = [](std::int32_t p, zd::Leinwand *c, std::uint8_t &e) {
        return objektdarstellbar(p, c, e);
    };
    gruppenmodus = 0;
    gruppeneu(QStringLiteral("Tuersymbol"));
    const std::int32_t drin = polygonneu(otPolygon, {{0, 0}, {5, 0}, {5, 5}});
    neu(otGruppenende);
    const std::int32_t danach = polygonneu(otPolygon, {{0, 0}, {5, 0}, {5, 5}});
    polygon(drin).transparenz = 100;
    for (const auto &[nachher, erwartet] : {std::pair(255, 0), std::pair(100, 1)}) {
        polygon(danach).transparenz = static_cast<std::uint8_t>(nachher);
        transparenzanzeigen = 1;
        gruppentiefe = 0;
        transparenzpruefen(nullptr);
        EXPECT_EQ(transparenzvorhanden, erwartet) << nachher;
        EXPECT_EQ(gruppentiefe, 0) << "the group's end is counted";
    }
}

TEST_F(Darstellfilter, GroupsOutsideTheSurfaceAreCulledOnTheBackBufferOnly)
{
    gruppeneu(QStringLiteral("Wand"), 500, 500, 600, 600);
    linieneu(510, 510, 520, 520);
    neu(otGruppenende);
    auto puffer = leinwand(10, 10);
    renderkontext().zeichenpuffer = puffer.get();
    EXPECT_EQ(lauf(puffer.get()), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(lauf(nullptr), (std::vector<bool>{true, true, true}));
}

TEST_F(Darstellfilter, CommentsOnlyOnTheBackBuffer)
{
    const std::int32_t p = neu(otKommentar);
    textpool[poolindizes[p]].planteil = 9; // a hidden layer
    textpool[poolindizes[p]].folie = 1;
    allesichtbar = 0;
    planteilanzeige = 0;
    auto puffer = leinwand(10, 10);
    auto flaeche = leinwand(10, 10);
    renderkontext().zeichenpuffer = puffer.get();
    renderkontext().zeichenflaeche = flaeche.get();
    EXPECT_TRUE(zeigt(p, puffer.get()));
    EXPECT_FALSE(zeigt(p, flaeche.get()));
    EXPECT_FALSE(zeigt(p, nullptr));
    kommentaresichtbar = 0;
    EXPECT_FALSE(zeigt(p, puffer.get()));
}

TEST_F(Darstellfilter, AnalysisModuleSubLayers)
{
    const std::int32_t netz = linieneu(0, 0, 5, 5);
    linie(netz).planteil = 4;
    linie(netz).folie = 2;
    foliennamen[4][2] = QStringLiteral("FE-Netz");
    const std::int32_t dicke = linieneu(0, 0, 5, 5);
    linie(dicke).folie = 3;
    foliennamen[1][3] = QStringLiteral("FE-Dickenbereiche");
    allesichtbar = 0;
    planteilanzeige = 0;
    EXPECT_FALSE(zeigt(netz));
    fedialogsichtbar = 1;
    EXPECT_TRUE(zeigt(netz));
    // On the active layer, shown exactly while "Dickenbereiche" is chosen.
    EXPECT_FALSE(zeigt(dicke));
    renderkontext().fedickenbereiche = [] { return true; };
    EXPECT_TRUE(zeigt(dicke));
}

TEST_F(Darstellfilter, AreasOutliveTheLineSwitches)
{
    struct Fall { std::uint8_t typ; std::int16_t stil; bool poly; bool linien; bool erwartet; };
    const Fall faelle[] = {
        {5, -1, false, true, true},  // filled spline with splines hidden
        {5, 1, false, true, false},  // outline spline
        {2, -1, true, false, true},  // filled arc with lines hidden
        {2, 1, true, false, false},  // outline arc
        {3, 0, true, false, true},   // style 0 takes no test
    };
    for (const Fall &f : faelle) {
        renderzustandruecksetzen();
        polygonewaehlbar = f.poly;
        liniensichtbar = f.linien;
        const std::int32_t p = f.typ == otBogen ? neu(otBogen) : polygonneu(f.typ, {{0, 0}, {5, 0}, {5, 5}}, f.stil);
        if (f.typ == otBogen) {
            bogen(p).linienstil = f.stil;
            bogen(p).planteil = bogen(p).folie = 1;
        }
        EXPECT_EQ(zeigt(p), f.erwartet) << int(f.typ) << " " << f.stil;
    }
}

TEST_F(Darstellfilter, BorderedAreasShowWhenFillsAreHidden)
{
    const std::int32_t p = polygonneu(otPolygon, {{0, 0}, {5, 0}, {5, 5}}, -1);
    flaechensichtbar = 0;
    EXPECT_FALSE(zeigt(p));
    polygon(p).mitrand = 1;
    EXPECT_FALSE(zeigt(p));
    randsichtbar = 1;
    EXPECT_TRUE(zeigt(p));
    polygon(p).schraffur = QStringLiteral("Beton");
    flaechensichtbar = 1;
    schraffurensichtbar = 0;
    randsichtbar = 0;
    EXPECT_FALSE(zeigt(p));
}

TEST_F(Darstellfilter, ConstructionLines)
{
    const std::int32_t p = linieneu(0, 0, 10, 10, 55);
    EXPECT_TRUE(zeigt(p));
    hilfsliniensichtbar = 0;
    EXPECT_FALSE(zeigt(p));
    hilfsliniensichtbar = 1;
    ansichtendruck = hilfsliniendruck = 1;
    EXPECT_FALSE(zeigt(p));
    // Marker points follow their own switch.
    renderzustandruecksetzen();
    const std::int32_t m = linieneu(5, 5, 5, 5, 1);
    linie(m).linienanfang = 22;
    liniensichtbar = 0;
    EXPECT_TRUE(zeigt(m));
    markerpunktesichtbar = 0;
    EXPECT_FALSE(zeigt(m));
    // "Marker beim Drucken ausblenden" holds while printing only.
    const zd::Wertesicherung option(druckoption3);
    markerpunktesichtbar = 1;
    druckoption3 = 1;
    EXPECT_TRUE(zeigt(m));
    ansichtendruck = 1;
    EXPECT_FALSE(zeigt(m));
    druckoption3 = 0;
    EXPECT_TRUE(zeigt(m));
}

TEST_F(Darstellfilter, LayersAndSubLayers)
{
    allesichtbar = 0;
    planteilanzeige = 2;
    const std::int32_t p = linieneu(0, 0, 10, 10);
    linie(p).planteil = 5;
    linie(p).folie = 2;
    planteilsichtbar[5] = 0;
    EXPECT_FALSE(zeigt(p));
    planteilsichtbar[5] = 1;
    folienanzeige[5] = 2;
    foliensichtbar[5][2] = 0;
    EXPECT_FALSE(zeigt(p));
    foliensichtbar[5][2] = 1;
    EXPECT_TRUE(zeigt(p));
    // A sub-layer or layer number out of range from a file never indexes past the tables.
    linie(p).planteil = 255;
    linie(p).folie = 255;
    EXPECT_FALSE(zeigt(p));
}
