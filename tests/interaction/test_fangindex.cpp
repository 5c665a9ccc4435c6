#include "fangtest.h"

#include "core/geometriezugriff.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"

#include <random>
#include <vector>

using zdtest::Fangtest;

namespace {

struct Ergebnis {
    double x, y;
    std::uint8_t gefunden;
    std::vector<std::uint8_t> marken, kandidaten;
};

Ergebnis suchen(bool mitindex, std::int32_t X, std::int32_t Y)
{
    raumindexaus = !mitindex;
    Ergebnis e{};
    fangpunktsuchen(X, Y, e.x, e.y);
    e.gefunden = fanggefunden;
    e.marken.assign(fangmarken.begin() + 1, fangmarken.begin() + 1 + objektanzahl);
    e.kandidaten.assign(fangkandidaten.begin() + 1, fangkandidaten.begin() + 1 + objektanzahl);
    return e;
}

} // namespace

// The spatial index under the candidate pass must leave the same marks and find the same point
// as the pass over the whole list, for every kind of object and after in-place changes; the
// pass through the index clears only the marks it set, so stale marks would show here.
TEST_F(Fangtest, GridGivesTheSameResultAndMarksAsTheFullPass)
{
    std::mt19937 zufall(11);
    std::uniform_real_distribution<double> ort(0, 800), kurz(-30, 30);
    std::uniform_int_distribution<int> art(0, 19);
    for (int i = 0; i < 3000; ++i) {
        const double x = ort(zufall), y = ort(zufall);
        switch (art(zufall)) {
        case 0: linieneu(x, y, x + kurz(zufall), y + kurz(zufall), 60); break;   // infinite
        case 1: linieneu(x, y, x + kurz(zufall), y + kurz(zufall), 55); break;   // guide
        case 2: linieneu(x, 0, x + 1, 800); break;                                // long
        case 3: bogenneu(x, y, 20, 10, 0, 270); break;
        case 4: polygonneu({{x, y}, {x + 20, y}, {x + 20, y + 20}, {x, y}}, -1); break;
        case 5: polygonneu({{x, y}, {x + 15, y + 25}}); break;
        case 6: neu(otText); break;
        case 7: markierungen[linieneu(x, y, x + 5, y + 5)] = 1; break;
        case 8: erzeugungsschritte[linieneu(x, y, x + 9, y)] = 3; break;          // undone
        case 9: linieneu(x, y, x + kurz(zufall), y + kurz(zufall), 1, 2); break;  // other layer
        default: linieneu(x, y, x + kurz(zufall), y + kurz(zufall)); break;
        }
    }
    fangendpunkte = fangmittelpunkte = fangkanten = fangquadrantenpunkte = 1;
    fangschnittll = fangschnittlk = fangschnittkk = fangschnittlp = fangschnittpp = 1;
    fangradiusbasis = 8;
    std::uniform_int_distribution<int> maus(-20, 820);
    auto vergleichen = [&](int runden) {
        for (int r = 0; r < runden; ++r) {
            const std::int32_t X = maus(zufall), Y = maus(zufall);
            SCOPED_TRACE(::testing::Message() << X << ", " << Y);
            const Ergebnis voll = suchen(false, X, Y);
            const Ergebnis gitter = suchen(true, X, Y);
            EXPECT_EQ(gitter.x, voll.x);
            EXPECT_EQ(gitter.y, voll.y);
            EXPECT_EQ(gitter.gefunden, voll.gefunden);
            EXPECT_EQ(gitter.marken, voll.marken);
            EXPECT_EQ(gitter.kandidaten, voll.kandidaten);
        }
    };
    vergleichen(150);
    werkzeug = wzAuswahlverschieben;
    vergleichen(20);
    werkzeug = wzLinie;

    // Moving a line in place and turning one into a wall outline: the grid follows.
    const std::int32_t letzte = linieneu(10, 10, 20, 20);
    suchen(true, 400, 400);
    setlinie(letzte, 400, 380, 400, 420);
    const Ergebnis voll = suchen(false, 401, 400);
    const Ergebnis gitter = suchen(true, 401, 400);
    EXPECT_EQ(voll.x, 400);
    EXPECT_EQ(gitter.x, voll.x);
    EXPECT_EQ(gitter.marken, voll.marken);
    setobjekttyp(letzte, otWandlinie);
    vergleichen(20);

    // The line being point-edited is stretched; the grid hands it over too.
    objektposition = objektanzahl;
    werkzeug = wzGriffziehen;
    kopierenaktiv = 1;
    vergleichen(20);

    // An edit through an undo snapshot moves the entries behind the selection.
    for (std::int32_t p = 1; p <= objektanzahl; p += 7)
        markierungen[p] = objekttypen[p] == otLinie ? 1 : 0;
    suchen(true, 300, 300);
    undosicherung();
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (markierungen[p] == 1)
            setlinie(p, 300, 290, 300, 310);
    for (std::int32_t p = 1; p <= listenende; ++p)
        markierungen[p] = 0;
    vergleichen(20);
    raumindexaus = false;
}
