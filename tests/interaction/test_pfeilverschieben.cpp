// The arrow tool's move of a selection: what the window reads after it (the extents, counts,
// kind flags and repaint frame) is what a pass over the moved drawing gives.
#include "../edit/auswahltest.h"

#include "core/hilfslinien.h"
#include "core/zeichenhilfen.h"
#include "edit/bereich.h"
#include "edit/verschieben.h"
#include "interaction/pfeil.h"

#include <string>
#include <utility>
#include <vector>

using zdtest::Auswahltest;

namespace {

class Pfeilverschieben : public Auswahltest {
protected:
    // Plain lines, guide lines (which stay), one far beyond the extents, an arc, a group and
    // a partly selected arc, an unselected line.
    static void zeichnungbauen()
    {
        const auto gewaehlt = [](std::int32_t p) { markierungen[p] = 1; };
        gewaehlt(linieneu(0, 0, 40, 30));
        gewaehlt(linieneu(-20, 5, 200, 5, 55));
        gewaehlt(linieneu(-40, 10, -35, 20, 61));
        gewaehlt(linieneu(5, 5, 1e10, 5));
        gewaehlt(bogenneu(300, 300, 10, 10, 10, 80, -1));
        gewaehlt(gruppenanfangneu());
        gewaehlt(linieneu(50, -60, 70, -40));
        gewaehlt(gruppenendeneu());
        gewaehlt(linieneu(-30, 400, -10, 420));
        hervorhebungen[bogenneu(-100, 0, 10, 10, 0, 360)] = 1;
        linieneu(-500, -500, -400, -400);
        auswahlvorhanden = 1;
    }
    static std::vector<std::pair<std::string, double>> stand()
    {
        std::vector<std::pair<std::string, double>> s{
            {"xmin", bereichxmin}, {"ymin", bereichymin}, {"xmax", bereichxmax}, {"ymax", bereichymax},
            {"selected", auswahlvorhanden}, {"elements", auswahlelementanzahl},
            {"groups", auswahlgruppenanzahl}, {"first", objektposition}, {"filled", fuellungausgewaehlt},
            {"partly", teilauswahlvorhanden}, {"large", bereichgross}, {"guide mark", hilfslinienkennung},
            {"endless mark", endloshilfslinie}};
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (objekttypen[p] == otLinie && objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt))
                for (const double v : {linie(p).x1, linie(p).y1, linie(p).x2, linie(p).y2})
                    s.emplace_back("line " + std::to_string(p), v);
        return s;
    }
};

} // namespace

TEST_F(Pfeilverschieben, TheExtentsAfterAMoveAreThoseOfTheMovedDrawing)
{
    const double dx = 12.5, dy = -7.25;
    // Guide lines stay, or move along and count extended across the view.
    for (const std::uint8_t hilfslinienmit : {0, 1}) {
        SCOPED_TRACE(hilfslinienmit ? "guide lines move" : "guide lines stay");
        zdtest::auswahlumgebungruecksetzen();
        hilfslinienverschiebbar = hilfslinienmit;
        zeichnungbauen();
        undosicherung();
        markierteverschieben(dx, dy);
        bereichberechnen();
        const auto erwartet = stand();

        zdtest::auswahlumgebungruecksetzen();
        hilfslinienverschiebbar = hilfslinienmit;
        zeichnungbauen();
        werkzeug = wzAuswahlverschieben;
        punkt1x = 3;
        punkt1y = 4;
        punkt2x = 3 + dx;
        punkt2y = 4 + dy;
        pfeilklick2(nullptr, punkt2x, punkt2y);
        const auto ist = stand();
        ASSERT_EQ(ist.size(), erwartet.size());
        for (std::size_t i = 0; i < ist.size(); ++i)
            EXPECT_EQ(ist[i].second, erwartet[i].second) << ist[i].first;
    }
    hilfslinienverschiebbar = 0;
}
