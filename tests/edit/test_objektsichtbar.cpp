#include "auswahltest.h"

#include "edit/objektsichtbar.h"
#include "core/objektliste.h"

#include <functional>

using zdtest::Auswahltest;

namespace {

class Objektsichtbar : public Auswahltest {};

std::int32_t markerneu()
{
    const std::int32_t p = Auswahltest::linieneu(5, 5, 5, 5);
    Auswahltest::linie(p).linienanfang = 21;
    return p;
}

struct Fall {
    const char* name;
    std::function<std::int32_t()> aufbau; // builds the drawing and the switches, returns the position
    bool sichtbar;
};

} // namespace

TEST_F(Objektsichtbar, TableOfCases)
{
    const Fall faelle[] = {
        {"plain line", [] { return linieneu(0, 0, 10, 0); }, true},
        {"created in an undone step", [] { auto p = linieneu(0, 0, 10, 0); erzeugungsschritte[p] = 2; return p; }, false},
        {"stamp 0", [] { auto p = linieneu(0, 0, 10, 0); erzeugungsschritte[p] = 0; return p; }, false},
        {"other layer, all shown", [] { return linieneu(0, 0, 10, 0, 1, 2); }, true},
        {"other layer, none shown", [] { planteilanzeige = 0; return linieneu(0, 0, 10, 0, 1, 2); }, false},
        {"other layer, chosen ones shown, not chosen",
         [] { planteilanzeige = 2; return linieneu(0, 0, 10, 0, 1, 2); }, false},
        {"other layer, chosen ones shown, chosen",
         [] { planteilanzeige = 2; planteilsichtbar[2] = 1; folienanzeige[2] = 1; return linieneu(0, 0, 10, 0, 1, 2, 3); }, true},
        {"auxiliary line on a hidden layer", [] { planteilanzeige = 0; return linieneu(0, 0, 10, 0, 55, 2, 3); }, true},
        {"auxiliary line, auxiliary lines hidden", [] { hilfsliniensichtbar = 0; return linieneu(0, 0, 10, 0, 60); }, false},
        {"other sub-layer, layer shows only its active one", [] { return linieneu(0, 0, 10, 0, 1, 1, 2); }, false},
        {"other sub-layer, layer shows all", [] { folienanzeige[1] = 1; return linieneu(0, 0, 10, 0, 1, 1, 2); }, true},
        {"other sub-layer, chosen and shown",
         [] { folienanzeige[1] = 2; foliensichtbar[1][2] = 1; return linieneu(0, 0, 10, 0, 1, 1, 2); }, true},
        {"lines hidden", [] { liniensichtbar = 0; return linieneu(0, 0, 10, 0); }, false},
        {"lines hidden, marker point stays", [] { liniensichtbar = 0; return markerneu(); }, true},
        {"marker points hidden", [] { markerpunktesichtbar = 0; return markerneu(); }, false},
        {"dimensions hidden", [] { bemassungensichtbar = 0; return neu(otBemassung); }, false},
        {"text hidden", [] { beschriftungensichtbar = 0; return neu(otText); }, false},
        {"bitmap hidden", [] { bitmapssichtbar = 0; return neu(otBitmap); }, false},
        {"gradient hidden", [] { farbverlaeufesichtbar = 0; return neu(otVerlauf); }, false},
        {"spline, polygons not pickable", [] { polygonewaehlbar = 0; return polygonneu({{0, 0}, {5, 5}, {9, 0}}, 1, 5); }, false},
        {"filled polygon, areas hidden", [] { flaechensichtbar = 0; return polygonneu({{0, 0}, {5, 5}, {9, 0}}, -1); }, false},
        {"hatched polygon, hatches hidden, areas shown",
         [] { schraffurensichtbar = 0; auto p = polygonneu({{0, 0}, {5, 5}, {9, 0}}, -1);
              polygon(p).schraffur = QStringLiteral("ANSI31"); return p; }, false},
        {"hatched polygon, areas hidden, hatches shown",
         [] { flaechensichtbar = 0; auto p = polygonneu({{0, 0}, {5, 5}, {9, 0}}, -1);
              polygon(p).schraffur = QStringLiteral("ANSI31"); return p; }, true},
        {"arc outline, lines hidden", [] { liniensichtbar = 0; return bogenneu(0, 0, 5, 5, 0, 360); }, false},
        {"quick display running", [] { schnellanzeigeaktiv = 1; return linieneu(0, 0, 10, 0); }, false},
    };
    for (const Fall& f : faelle) {
        zdtest::auswahlumgebungruecksetzen();
        polygonewaehlbar = 1;
        schnellanzeigeaktiv = 0;
        const std::int32_t p = f.aufbau();
        EXPECT_EQ(objektsichtbar(p), f.sichtbar) << f.name;
    }
    schnellanzeigeaktiv = 0;
}
