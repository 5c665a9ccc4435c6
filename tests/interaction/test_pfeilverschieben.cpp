// The arrow tool's move of a selection: what the window reads after it (the extents, counts,
// kind flags and repaint frame) is what a pass over the moved drawing gives.
#include "../edit/auswahltest.h"

#include "core/hilfslinien.h"
#include "core/raumindex.h"
#include "core/zeichenhilfen.h"
#include "edit/bereich.h"
#include "edit/verschieben.h"
#include "interaction/pfeil.h"

#include <functional>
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

namespace {

// Every position's kind, stamps and mark and, for a line, its record: the drawing and its
// history as the file and the undo steps see them, whatever slots the records lie in.
std::vector<std::string> liste()
{
    std::vector<std::string> l;
    for (std::int32_t p = 1; p <= listenende; ++p) {
        std::string e = std::to_string(objekttypen[p]) + " " + std::to_string(erzeugungsschritte[p]) + " " +
                        std::to_string(loeschschritte[p]) + " " + std::to_string(markierungen[p]);
        if (objekttypen[p] == otLinie || objekttypen[p] == otWandlinie || objekttypen[p] == otWandachse) {
            const tliniendaten &d = linienpool[poolindizes[p]];
            e.append(reinterpret_cast<const char *>(&d), sizeof d);
        }
        l.push_back(std::move(e));
    }
    return l;
}

} // namespace

// The arrow's move lets each moved line go on in a fresh record while its undo copy keeps the
// old one: the list, undo, redo, the next move's drop of the undone step and the spatial index
// are as with the copy in the fresh record.
TEST_F(Pfeilverschieben, MoveUndoAndRedoKeepTheHistoryWhicheverRecordTheCopyTakes)
{
    const double dx = 12.5, dy = -7.25;
    const auto schritte = [&](const std::function<void()> &verschieben) {
        std::vector<std::vector<std::string>> s;
        zdtest::auswahlumgebungruecksetzen();
        zeichnungbauen();
        undoschritt();
        for (int runde = 0; runde < 2; ++runde) {
            for (std::int32_t p = 1; p <= objektanzahl; ++p)
                if (objekttypen[p] == otLinie && p % 3 != 0)
                    setmarkiert(p, 1);
            verschieben();
            s.push_back(liste());
            EXPECT_TRUE(raumindexpruefen()) << "after the move " << runde;
            rueckgaengig();
            s.push_back(liste());
            wiederherstellen();
            s.push_back(liste());
            rueckgaengig();
            s.push_back(liste());
        }
        undoschritt();
        s.push_back(liste());
        EXPECT_TRUE(raumindexpruefen()) << "after the next step";
        return s;
    };
    const auto alt = schritte([&] {
        undosicherung();
        markierteverschieben(dx, dy);
    });
    const auto neu = schritte([&] {
        werkzeug = wzAuswahlverschieben;
        punkt1x = punkt1y = 0;
        punkt2x = dx;
        punkt2y = dy;
        pfeilklick2(nullptr, punkt2x, punkt2y);
    });
    ASSERT_EQ(neu.size(), alt.size());
    for (std::size_t i = 0; i < neu.size(); ++i)
        EXPECT_TRUE(neu[i] == alt[i]) << "step " << i;
    EXPECT_NE(alt[0], alt[1]) << "the move changed the drawing";
}
