// The hit test and the frame selection answer through the spatial index exactly as a walk
// over the whole list does, on random drawings and after the edits that change them.
#include "auswahltest.h"

#include "core/attributzugriff.h"
#include "core/raumindex.h"
#include "edit/bereich.h"
#include "core/geometriezugriff.h"
#include "edit/auswahlattribute.h"
#include "edit/drehen.h"
#include "edit/ebenenverschieben.h"
#include "edit/eigenschaftenersetzen.h"
#include "edit/eigenschaftenuebertragen.h"
#include "edit/fensterauswahl.h"
#include "edit/objektsuche.h"
#include "edit/verschieben.h"

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

using zdtest::Auswahltest;

namespace {

struct Zustand {
    std::vector<std::uint8_t> marken, teil;
    std::int32_t treffer = 0, tiefe = 0;
    std::vector<std::int32_t> kandidaten;
    bool operator==(const Zustand &) const = default;
};

Zustand zustand(std::int32_t treffer)
{
    Zustand z;
    z.marken.assign(markierungen.begin() + 1, markierungen.begin() + 1 + objektanzahl);
    z.teil.assign(hervorhebungen.begin() + 1, hervorhebungen.begin() + 1 + objektanzahl);
    z.treffer = treffer;
    z.tiefe = treffergruppentiefe;
    z.kandidaten.assign(trefferliste + 1, trefferliste + klickanzahl);
    return z;
}

void zuruecksetzen(const Zustand &z)
{
    std::copy(z.marken.begin(), z.marken.end(), markierungen.begin() + 1);
    std::copy(z.teil.begin(), z.teil.end(), hervorhebungen.begin() + 1);
}

class Indexabfragen : public Auswahltest {
protected:
    std::mt19937 zufall{4711};
    // So the comparisons are not of empty answers only.
    int getroffen = 0, gewaehlt = 0;

    void TearDown() override
    {
        raumindexaus = false;
        Auswahltest::TearDown();
    }

    double ort() { return std::uniform_real_distribution<double>(0, 800)(zufall); }
    double kurz() { return std::uniform_real_distribution<double>(-25, 25)(zufall); }
    int wahl(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); }

    void zeichnung()
    {
        for (int i = 0; i < 600; ++i) {
            const double x = ort(), y = ort();
            const std::int32_t p = linieneu(x, y, x + kurz(), y + kurz(), wahl(40) == 0 ? 61 : 1,
                                            static_cast<std::uint8_t>(1 + wahl(2)));
            if (wahl(6) == 0) {
                // A small group of lines around this one.
                const std::int32_t g = gruppenanfangneu(QStringLiteral("Gruppe"));
                linieneu(x, y, x + kurz(), y + kurz());
                linieneu(x, y, x - kurz(), y + kurz());
                gruppenendeneu();
                gruppe(g).xmin = x - 25;
                gruppe(g).ymin = y - 25;
                gruppe(g).xmax = x + 25;
                gruppe(g).ymax = y + 25;
                (void)p;
            }
            if (wahl(50) == 0)
                bogenneu(ort(), ort(), 20, 10, 0, 360);
            if (wahl(60) == 0)
                polygonneu({{x, y}, {x + 30, y}, {x + 30, y + 20}}, -1);
            andereobjekte(x, y);
        }
    }

    // Now and then an object of each of the other kinds about (x, y).
    void andereobjekte(double x, double y)
    {
        if (wahl(40) == 0)
            polygonneu({{x, y}, {x + 20, y + 5}, {x + 10, y + 25}}, 1, otSpline);
        if (wahl(40) == 0)
            polygonneu({{x, y}, {x + 25, y}, {x + 25, y + 15}, {x, y + 15}}, -1, otVerlauf);
        if (wahl(40) == 0) {
            Tbezierdaten &d = bezierpool[poolindizes[neu(otBezier)]];
            d = {};
            d.x1 = x, d.y1 = y, d.x2 = x + 10, d.y2 = y - 30, d.x3 = x + 30, d.y3 = y + 30, d.x4 = x + 40, d.y4 = y;
            d.linienstil = 1;
        }
        if (wahl(50) == 0)
            bitmapneu(otBitmap, x, y, x + 30, y + 4, x - 4, y + 20);
        if (wahl(80) == 0)
            bitmapneu(otMetafile, x, y, x + 20, y, x, y + 12);
        if (wahl(50) == 0) {
            Tfliestextdaten &d = textpool[poolindizes[neu(otText)]];
            d.x = x;
            d.y = y;
            d.zeilen[1] = QStringLiteral("Text");
            d.zeilenanzahl = 1;
            d.fontname = QStringLiteral("Arial");
            d.texthoehe = 3.5f;
            d.breite = 10;
        }
        if (wahl(60) == 0)
            massneu(1, {x, y, x + 40, y, x, y + 10, x + 40, y + 10});
    }

    void waehlen(int anteil)
    {
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            markierungen[p] = wahl(anteil) == 0 ? 1 : 0;
    }

    // The same call with and without the index from the same state.
    template <typename F>
    void beidewege(const std::string &was, F aufruf)
    {
        const Zustand vorher = zustand(0);
        raumindexaus = false;
        const Zustand mit = zustand(aufruf());
        zuruecksetzen(vorher);
        raumindexaus = true;
        const Zustand ohne = zustand(aufruf());
        raumindexaus = false;
        zuruecksetzen(vorher);
        ASSERT_TRUE(mit == ohne) << was << " treffer " << mit.treffer << " / " << ohne.treffer;
        getroffen += mit.treffer != 0;
        gewaehlt += std::count(mit.marken.begin(), mit.marken.end(), 1) > std::count(vorher.marken.begin(), vorher.marken.end(), 1);
    }

    void vergleichen(const std::string &schritt)
    {
        for (const double zoom : {0.1, 1.0, 8.0}) {
            zoomfaktor = zoom;
            bildversatzx = wahl(200) - 100;
            bildversatzy = wahl(200) - 100;
            for (int i = 0; i < 25; ++i) {
                // Pixels near the objects at this zoom.
                const auto x = static_cast<std::int32_t>((ort() - bildversatzx) / zoom);
                const auto y = static_cast<std::int32_t>((ort() - bildversatzy) / zoom);
                gruppenauswahlaus = static_cast<std::uint8_t>(i % 2);
                beidewege(schritt + " pick " + std::to_string(x) + "," + std::to_string(y), [&] {
                    std::int32_t t = 0;
                    objektsuchen(x, y, t);
                    return t;
                });
            }
            gruppenauswahlaus = 0;
            for (int i = 0; i < 6; ++i) {
                const double x1 = (ort() - bildversatzx) / zoom, y1 = (ort() - bildversatzy) / zoom;
                const double w = (40 + ort() / 2) / zoom, h = (30 + ort() / 3) / zoom;
                umschalttaste = static_cast<std::uint8_t>(i % 3 == 2);
                // Left to right the window pass, right to left the crossing pass as well.
                const bool kreuzend = i % 2 == 1;
                beidewege(schritt + " frame", [&] {
                    if (kreuzend)
                        rahmenauswahl(x1 + w, y1, x1, y1 + h);
                    else
                        rahmenauswahl(x1, y1, x1 + w, y1 + h);
                    return 0;
                });
            }
            umschalttaste = 0;
        }
        zoomfaktor = 1;
        bildversatzx = bildversatzy = 0;
    }
};

TEST_F(Indexabfragen, PickAndFrameSelectionMatchTheFullWalk)
{
    zeichnung();
    vergleichen("neu");

    for (int runde = 0; runde < 8; ++runde) {
        const std::string schritt = "runde " + std::to_string(runde);
        waehlen(8);
        undosicherung();
        switch (runde % 4) {
        case 0: markierteverschieben(kurz() * 4, kurz() * 4); break;
        case 1: markiertedrehen(0, 400, 400, 30); break;
        case 2:
            for (std::int32_t p = 1; p <= objektanzahl; ++p)
                if (markierungen[p] == 1 && objekttypen[p] == otLinie)
                    setplanteil(p, 2);
            break;
        case 3: auswahlloeschenundo(); break;
        }
        for (std::int32_t p = 1; p <= listenende; ++p)
            markierungen[p] = hervorhebungen[p] = 0;
        vergleichen(schritt);
        rueckgaengig();
        vergleichen(schritt + " undo");
        wiederherstellen();
        vergleichen(schritt + " redo");
        // The next step settles the edited lines in the grid.
        undoschritt();
        EXPECT_TRUE(raumindexpruefen()) << schritt;
    }
    EXPECT_GT(getroffen, 100);
    EXPECT_GT(gewaehlt, 50);
}

} // namespace

// The index keeps each line's attributes for the redraw: every writer of them reports, so the
// copy agrees with the records after any of them, without an undo step in between.
TEST_F(Indexabfragen, KeptLineAttributesFollowEveryWriter)
{
    struct Schreiber {
        const char *name;
        std::function<void(std::int32_t)> schreiben;
    };
    const Ersetzungsarten linienarten{true, false, false, true};
    Farbarten farbarten;
    farbarten.linien = farbarten.wandlinien = true;
    const Schreiber schreiber[] = {
        {"colour", [](std::int32_t p) { setfarbe(p, 0x123456); }},
        {"two colours", [](std::int32_t p) { setzweifarbig(p, 1, 0x654321); }},
        {"layer", [](std::int32_t p) { setplanteil(p, 7); }},
        {"sub-layer", [](std::int32_t p) { objektunterebenesetzen(p, 5); }},
        {"line ends", [](std::int32_t p) { setlinienenden(p, 3, 4); }},
        {"colour of the object", [](std::int32_t p) { objektfarbesetzen(p, 0x00AA00); }},
        {"pen of the object", [](std::int32_t p) { objektstiftsetzen(p, 9); }},
        {"style of the object", [](std::int32_t p) { objektlinienstilsetzen(p, 3); }},
        {"pen replaced", [&](std::int32_t p) {
             markierungen[p] = 1;
             stiftersetzen(0, 11, linienarten, true);
         }},
        {"colour replaced", [&](std::int32_t p) {
             markierungen[p] = 1;
             farbeersetzen(0, 0x0000EE, true, farbarten);
         }},
        {"pen of the selection", [](std::int32_t p) {
             markierungen[p] = 1;
             aktuellerstift = 13;
             stiftsetzenauswahl();
         }},
        {"two colours of the selection", [](std::int32_t p) {
             markierungen[p] = 1;
             aktuellzweifarbig = 1;
             zweifarbigsetzenauswahl();
         }},
    };
    for (const Schreiber &s : schreiber) {
        zeichnungloeschen();
        kerninitialisieren();
        zeichnung();
        std::vector<std::int32_t> v;
        ASSERT_TRUE(raumindexabfragen(0, 0, 1, 1, objektanzahl, false, false, v));
        std::int32_t p = 1;
        while (objekttypen[p] != otLinie || getlinienstil(p) != 1)
            ++p;
        s.schreiben(p);
        EXPECT_TRUE(raumindexpruefen()) << s.name;
        std::fill(markierungen.begin(), markierungen.end(), 0);
    }
}
