#include "auswahltest.h"

#include "core/attributzugriff.h"
#include "edit/auswahlaufheben.h"
#include "edit/waehlbarkeit.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"

#include <functional>
#include <iterator>
#include <vector>

using zdtest::Auswahltest;

namespace {

struct Fall {
    const char* name;
    // Builds the drawing and switches; returns the position to test and the depth to pass.
    std::function<std::pair<std::int32_t, std::int32_t>()> aufbau;
    bool waehlbar;
};

class Waehlbarkeit : public Auswahltest {};

std::int32_t kommentarneu(std::uint8_t ebene, std::uint8_t folie)
{
    const std::int32_t p = Auswahltest::neu(18);
    textpool[poolindizes[p]].planteil = ebene;
    textpool[poolindizes[p]].folie = folie;
    return p;
}

} // namespace

TEST_F(Waehlbarkeit, TableOfCases)
{
    const Fall faelle[] = {
        {"plain line", [] { return std::pair{linieneu(0, 0, 10, 0), 0}; }, true},
        {"position 0", [] { linieneu(0, 0, 10, 0); return std::pair{0, 0}; }, false},
        {"fixed line", [] { auto p = linieneu(0, 0, 10, 0); sperrmarken[p] = 1; return std::pair{p, 0}; }, false},
        {"fixed line, fixing off for the moment",
         [] { auto p = linieneu(0, 0, 10, 0); sperrmarken[p] = 1; fixierungdeaktiviert = 1; return std::pair{p, 0}; }, true},
        {"created at a later step", [] { auto p = linieneu(0, 0, 10, 0); erzeugungsschritte[p] = 2; return std::pair{p, 0}; }, false},
        {"stamp 0", [] { auto p = linieneu(0, 0, 10, 0); erzeugungsschritte[p] = 0; return std::pair{p, 0}; }, false},
        {"protected layer", [] { planteilgeschuetzt[1] = 1; return std::pair{linieneu(0, 0, 10, 0), 0}; }, false},
        {"protected layer, fixing off", [] { planteilgeschuetzt[1] = 1; fixierungdeaktiviert = 1; return std::pair{linieneu(0, 0, 10, 0), 0}; }, true},
        {"protected sub-layer", [] { folienschutz[1][1] = 1; return std::pair{linieneu(0, 0, 10, 0), 0}; }, false},
        {"comment on a protected sub-layer", [] { folienschutz[1][2] = 1; return std::pair{kommentarneu(1, 2), 0}; }, true},
        {"comment on a hidden sub-layer outside the scope",
         [] { zeichenhilfea2 = 0; return std::pair{kommentarneu(1, 3), 0}; }, true},
        {"comment on a protected layer", [] { planteilgeschuetzt[2] = 1; zeichenhilfea3 = 1; return std::pair{kommentarneu(2, 1), 0}; }, false},
        {"comment on a hidden other layer", [] { planteilanzeige = 0; zeichenhilfea3 = 1; return std::pair{kommentarneu(2, 1), 0}; }, false},
        {"comment, comments hidden", [] { kommentaresichtbar = 0; return std::pair{kommentarneu(1, 1), 0}; }, false},
        {"construction line on a hidden, unprotected layer",
         [] { planteilanzeige = 0; folienschutz[2][4] = 1; return std::pair{linieneu(0, 0, 10, 0, 55, 2, 4), 0}; }, true},
        {"construction line, construction lines on layers",
         [] { planteilanzeige = 0; hilfslinienaufebenen = 1; return std::pair{linieneu(0, 0, 10, 0, 55, 2, 1), 0}; }, false},
        {"construction line, construction lines hidden",
         [] { hilfsliniensichtbar = 0; return std::pair{linieneu(0, 0, 10, 0, 60), 0}; }, false},
        {"active sub-layer, scope a1 off", [] { zeichenhilfea1 = 0; return std::pair{linieneu(0, 0, 10, 0), 0}; }, false},
        {"active sub-layer, scope a1 off, arrow click",
         [] { zeichenhilfea1 = 0; pfeilklickaktiv = 1; return std::pair{linieneu(0, 0, 10, 0), 0}; }, false},
        {"other sub-layer, scope a2 off", [] { zeichenhilfea2 = 0; folienanzeige[1] = 1; return std::pair{linieneu(0, 0, 10, 0, 1, 1, 2), 0}; }, false},
        {"other sub-layer, scope a2 off, arrow click",
         [] { zeichenhilfea2 = 0; folienanzeige[1] = 1; pfeilklickaktiv = 1; return std::pair{linieneu(0, 0, 10, 0, 1, 1, 2), 0}; }, true},
        {"other sub-layer shown only as chosen", [] { folienanzeige[1] = 2; foliensichtbar[1][2] = 1; return std::pair{linieneu(0, 0, 10, 0, 1, 1, 2), 0}; }, true},
        {"other sub-layer hidden", [] { folienanzeige[1] = 0; return std::pair{linieneu(0, 0, 10, 0, 1, 1, 2), 0}; }, false},
        {"other sub-layer hidden, all visible", [] { allesichtbar = 1; return std::pair{linieneu(0, 0, 10, 0, 1, 1, 2), 0}; }, true},
        {"other layer, scope a3 off", [] { return std::pair{linieneu(0, 0, 10, 0, 1, 2, 1), 0}; }, false},
        {"other layer, arrow click", [] { pfeilklickaktiv = 1; return std::pair{linieneu(0, 0, 10, 0, 1, 2, 1), 0}; }, true},
        {"other hidden layer, arrow click", [] { pfeilklickaktiv = 1; planteilanzeige = 0; return std::pair{linieneu(0, 0, 10, 0, 1, 2, 1), 0}; }, false},
        {"other layer, category selection ignoring the scope",
         [] { werkzeug = wzAuswahlnacheigenschaft; zeichenhilfea5 = 1; return std::pair{linieneu(0, 0, 10, 0, 1, 2, 1),
                                                                                        0}; }, true},
        {"other layer, remembered tool, all-visible not consulted",
         [] { werkzeug = wzLinieachsen; letzteswerkzeug = wzLinieachsen; planteilanzeige = 0; allesichtbar = 1; zeichenhilfea3 = 1; return std::pair{linieneu(0, 0, 10, 0, 1, 2, 1), 0}; }, true},
        {"group end judged on the active sub-layer", [] { zeichenhilfea1 = 0; return std::pair{gruppenendeneu(), 0}; }, false},
        {"group end, active sub-layer in scope", [] { return std::pair{gruppenendeneu(), 0}; }, true},
        {"dimension, dimensions hidden", [] { bemassungensichtbar = 0; return std::pair{massneu(0, {0, 0, 10, 0, 0, 0, 10, 0}), 0}; }, false},
        {"text, texts hidden", [] { beschriftungensichtbar = 0; return std::pair{neu(otText), 0}; }, false},
        {"bitmap, pictures hidden", [] { bitmapssichtbar = 0; return std::pair{neu(otBitmap), 0}; }, false},
        {"pixel-fill area, areas hidden", [] { flaechensichtbar = 0; return std::pair{neu(otPixelflaeche), 0}; },
         false},
        {"gradient, gradients hidden", [] { farbverlaeufesichtbar = 0; return std::pair{polygonneu({{0, 0}}, 1, 6), 0}; }, false},
        {"wall outline, lines hidden", [] { liniensichtbar = 0; return std::pair{neu(otWandlinie), 0}; }, true},
        {"line, lines hidden", [] { liniensichtbar = 0; return std::pair{linieneu(0, 0, 10, 0), 0}; }, false},
        {"marker point, lines hidden", [] { liniensichtbar = 0; auto p = linieneu(0, 0, 0, 0); linie(p).linienanfang = 21; return std::pair{p, 0}; }, true},
        {"marker point, markers hidden", [] { markerpunktesichtbar = 0; auto p = linieneu(0, 0, 0, 0); linie(p).linienanfang = 21; return std::pair{p, 0}; }, false},
        {"outline polygon, lines hidden", [] { liniensichtbar = 0; return std::pair{polygonneu({{0, 0}, {5, 5}}, 3), 0}; }, false},
        {"filled polygon, areas hidden", [] { flaechensichtbar = 0; return std::pair{polygonneu({{0, 0}}, -1), 0}; }, false},
        {"filled polygon with border, areas hidden, borders shown",
         [] { flaechensichtbar = 0; auto p = polygonneu({{0, 0}}, -1); polygon(p).mitrand = 1; return std::pair{p, 0}; }, true},
        {"filled polygon with border, borders hidden",
         [] { flaechensichtbar = 0; randsichtbar = 0; auto p = polygonneu({{0, 0}}, -1); polygon(p).mitrand = 1; return std::pair{p, 0}; }, false},
        {"hatched polygon, hatches hidden",
         [] { schraffurensichtbar = 0; auto p = polygonneu({{0, 0}}, -1); polygon(p).schraffur = "ANSI31"; return std::pair{p, 0}; }, false},
        {"hatched polygon, areas hidden",
         [] { flaechensichtbar = 0; auto p = polygonneu({{0, 0}}, -1); polygon(p).schraffur = "ANSI31"; return std::pair{p, 0}; }, true},
        {"member of a symbol, symbols hidden",
         [] { gruppenmodus = 0; letztergruppenname = "tisch.sym"; return std::pair{linieneu(0, 0, 10, 0), 1}; }, false},
        {"member of a symbol at depth 0", [] { gruppenmodus = 0; letztergruppenname = "tisch.sym"; return std::pair{linieneu(0, 0, 10, 0), 0}; }, true},
        {"member of a plain group, symbols hidden", [] { gruppenmodus = 0; letztergruppenname = "Fenster"; return std::pair{linieneu(0, 0, 10, 0), 1}; }, true},
    };
    for (const Fall& f : faelle) {
        zdtest::auswahlumgebungruecksetzen();
        const auto [p, tiefe] = f.aufbau();
        EXPECT_EQ(objektwaehlbar(p, tiefe), f.waehlbar) << f.name;
    }
}

TEST_F(Waehlbarkeit, GroupBeginRemembersItsNameAtDepthZeroOrOne)
{
    const std::int32_t a = gruppenanfangneu("Stuhl.ZDS");
    const std::int32_t b = gruppenanfangneu("innen");
    objektwaehlbar(b, 2);
    EXPECT_TRUE(letztergruppenname.isEmpty());
    objektwaehlbar(a, 0);
    EXPECT_EQ(letztergruppenname, "Stuhl.ZDS");
    objektwaehlbar(b, 1);
    EXPECT_EQ(letztergruppenname, "innen");
}

TEST_F(Waehlbarkeit, LayerStagesAlone)
{
    const std::int32_t hilfslinie = linieneu(0, 0, 10, 0, 55, 2, 1);
    const std::int32_t kommentar = kommentarneu(1, 2);
    folienschutz[1][2] = 1;
    planteilanzeige = 0;
    // Construction lines are not exempted from the scope, comments not rescued.
    EXPECT_FALSE(objektebenewaehlbar(hilfslinie));
    EXPECT_TRUE(objektwaehlbar(hilfslinie, 0));
    EXPECT_FALSE(objektebenewaehlbar(kommentar));
    werkzeug = wzAuswahlnacheigenschaft;
    zeichenhilfea5 = 1;
    EXPECT_FALSE(objektebenewaehlbar(linieneu(0, 0, 10, 0, 1, 2, 1)));
}

TEST_F(Waehlbarkeit, ConstructionLineByStyle)
{
    struct { std::int16_t stil; bool hilfslinie; } faelle[] = {
        {49, false}, {50, true}, {69, true}, {70, false}, {-55, false}};
    for (const auto& f : faelle)
        EXPECT_EQ(isthilfslinie(linieneu(0, 0, 1, 1, f.stil)), f.hilfslinie) << f.stil;
    EXPECT_FALSE(isthilfslinie(neu(otText)));
}

TEST_F(Waehlbarkeit, LayerSelectionTakesGroupMembersOnTheLayerOnly)
{
    const std::int32_t anfang = gruppenanfangneu();
    const std::int32_t auf = linieneu(0, 0, 1, 1, 1, 2, 1);
    const std::int32_t fremd = linieneu(0, 0, 1, 1, 1, 3, 1);
    const std::int32_t ende = gruppenendeneu();
    gruppe(anfang).planteil = 2;
    const std::int32_t einzeln = linieneu(0, 0, 1, 1, 1, 2, 1);
    const std::int32_t hilfslinie = linieneu(0, 0, 1, 1, 60, 2, 1);
    sperrmarken[einzeln] = 1;
    planteilgeschuetzt[2] = 1;
    ebenemarkieren(2, false);
    EXPECT_EQ(markierungen[anfang], 1);
    EXPECT_EQ(markierungen[auf], 1);
    EXPECT_EQ(markierungen[fremd], 0);
    EXPECT_EQ(markierungen[ende], 1);
    EXPECT_EQ(markierungen[einzeln], 1) << "fixed marks and protection are ignored";
    EXPECT_EQ(markierungen[hilfslinie], 0) << "construction lines leave the selection";
    EXPECT_EQ(auswahlvorhanden, 1);

    zdtest::auswahlumgebungruecksetzen();
    const std::int32_t h = linieneu(0, 0, 1, 1, 60, 2, 1);
    ebenenskalierungaktiv = 1;
    ebenemarkieren(2, false);
    EXPECT_EQ(markierungen[h], 1) << "rescaling keeps construction lines";
}

TEST_F(Waehlbarkeit, LayerSelectionOfVisibleSubLayersIgnoresAllVisible)
{
    const std::int32_t versteckt = linieneu(0, 0, 1, 1, 1, 2, 3);
    const std::int32_t gezeigt = linieneu(0, 0, 1, 1, 1, 2, 1);
    allesichtbar = 1;
    folienanzeige[2] = 0;
    ebenemarkieren(2, true);
    EXPECT_EQ(markierungen[versteckt], 0);
    EXPECT_EQ(markierungen[gezeigt], 1);
}

TEST_F(Waehlbarkeit, SubLayerSelectionReplacesTheSelection)
{
    const std::int32_t vorher = linieneu(0, 0, 1, 1, 1, 1, 1);
    const std::int32_t ziel = linieneu(0, 0, 1, 1, 1, 1, 2);
    const std::int32_t anderer = linieneu(0, 0, 1, 1, 1, 2, 2);
    const std::int32_t hilfslinie = linieneu(0, 0, 1, 1, 52, 1, 2);
    markierungen[vorher] = 1;
    auswahlvorhanden = 1;
    hilfslinienausnehmen = 1;
    unterebenemarkieren(2);
    EXPECT_EQ(markierungen[vorher], 0);
    EXPECT_EQ(markierungen[ziel], 1);
    EXPECT_EQ(markierungen[anderer], 0);
    EXPECT_EQ(markierungen[hilfslinie], 0);

    markierungen[vorher] = 1;
    exportohneaktivierung = 1;
    unterebenemarkieren(2);
    EXPECT_EQ(markierungen[vorher], 1) << "the module export adds to the selection";
}

TEST_F(Waehlbarkeit, FixingAndUnfixing)
{
    const std::int32_t a = linieneu(0, 0, 1, 1);
    const std::int32_t b = linieneu(0, 0, 1, 1);
    markierungen[a] = 1;
    fixieren();
    EXPECT_EQ(sperrmarken[a], 1);
    EXPECT_EQ(sperrmarken[b], 0);
    sperrmarken[b] = 1;
    markierungen[a] = 0;
    fixierungaufheben();
    EXPECT_EQ(sperrmarken[a], 0);
    EXPECT_EQ(sperrmarken[b], 0) << "unselected objects are unfixed too";
}

// One verdict memory over a mix of line kinds, as a frame pass keeps it, against the full test
// under several switch settings; neighbours differ by one attribute each.
TEST_F(Waehlbarkeit, LineVerdictsOfAWalkMatchTheFullTest)
{
    const std::function<void()> einstellungen[] = {
        [] {},
        [] { zeichenhilfea2 = 0; folienanzeige[1] = 1; },
        [] { liniensichtbar = 0; },
        [] { markerpunktesichtbar = 0; hilfsliniensichtbar = 0; },
        [] { pfeilklickaktiv = 1; planteilanzeige = 2; planteilsichtbar[2] = 1; },
        [] { folienschutz[1][2] = 1; planteilgeschuetzt[3] = 1; zeichenhilfea3 = 1; },
        [] { fixierungdeaktiviert = 1; planteilgeschuetzt[3] = 1; zeichenhilfea3 = 1; },
    };
    for (std::size_t e = 0; e < std::size(einstellungen); ++e) {
        zdtest::auswahlumgebungruecksetzen();
        einstellungen[e]();
        std::vector<std::int32_t> linien;
        for (int runde = 0; runde < 2; ++runde)
            for (std::uint8_t ebene = 1; ebene <= 3; ++ebene)
                for (std::uint8_t folie = 1; folie <= 2; ++folie) {
                    linien.push_back(linieneu(0, 0, 10, 0, 1, ebene, folie));
                    linien.push_back(linieneu(0, 0, 10, 0, 55, ebene, folie));
                    const auto marker = linieneu(0, 0, 0, 0, 1, ebene, folie);
                    linie(marker).linienanfang = 21;
                    linien.push_back(marker);
                    const auto fest = linieneu(0, 0, 10, 0, 1, ebene, folie);
                    sperrmarken[fest] = 1;
                    linien.push_back(fest);
                    const auto spaeter = linieneu(0, 0, 10, 0, 1, ebene, folie);
                    erzeugungsschritte[spaeter] = 2;
                    linien.push_back(spaeter);
                    for (const std::uint8_t typ : {otWandlinie, otWandachse}) {
                        const auto w = neu(typ);
                        linie(w).planteil = ebene;
                        linie(w).folie = folie;
                        linie(w).linienstil = 1;
                        linien.push_back(w);
                    }
                }
        Linienwaehlbarkeit wahl;
        int ja = 0;
        for (const std::int32_t p : linien) {
            const bool erwartet = objektwaehlbar(p, 0);
            ja += erwartet;
            EXPECT_EQ(wahl.waehlbar(p, linie(p), getlinienstil(p)), erwartet)
                << "setting " << e << ", position " << p;
        }
        EXPECT_GT(ja, 0) << "setting " << e;
        EXPECT_LT(ja, static_cast<int>(linien.size())) << "setting " << e;
    }
}
