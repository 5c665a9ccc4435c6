#include <gtest/gtest.h>

#include "core/elemente.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

bool linientyp(std::uint8_t t) { return t == otLinie || t == otWandlinie; }

struct Kasten {
    double xmin, ymin, xmax, ymax;
};

// Whether an object other than a line lies beside the box: arcs, polygons, gradients, Bézier
// curves and pictures whose points all lie on one side of it. The others never do.
bool restdraussen(std::int32_t p, const Kasten &k)
{
    std::vector<std::pair<double, double>> pkt;
    switch (objekttypen[p]) {
    case otBogen: {
        double mx, my, rx, ry;
        float a, e, d;
        getbogen(p, mx, my, rx, ry, a, e, d);
        const double r = std::max(std::fabs(rx), std::fabs(ry));
        pkt = {{mx - r, my - r}, {mx + r, my + r}};
        break;
    }
    case otPolygon:
    case otVerlauf:
        for (int i = 1, n = polygonholen(p); i <= n; ++i)
            pkt.emplace_back(punktex[i], punktey[i]);
        break;
    default: return false;
    }
    bool links = true, rechts = true, oben = true, unten = true;
    for (const auto &[x, y] : pkt) {
        links = links && x < k.xmin;
        rechts = rechts && x > k.xmax;
        oben = oben && y < k.ymin;
        unten = unten && y > k.ymax;
    }
    return !pkt.empty() && (links || rechts || oben || unten);
}

// What a walk over the whole list answers.
std::vector<std::int32_t> vollsuche(const Kasten &k, bool mitrest, bool mitmarken)
{
    std::vector<std::int32_t> v;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        const std::uint8_t t = objekttypen[p];
        if (t == otGruppenanfang || t == otGruppenende) {
            if (mitmarken)
                v.push_back(p);
            continue;
        }
        if (!linientyp(t)) {
            if (mitrest && !restdraussen(p, k))
                v.push_back(p);
            continue;
        }
        const tliniendaten &d = linienpool[poolindizes[p]];
        const bool endlos = d.linienstil >= 50 || !std::isfinite(d.x1) || !std::isfinite(d.y1) ||
                            !std::isfinite(d.x2) || !std::isfinite(d.y2);
        const bool draussen = (d.x1 < k.xmin && d.x2 < k.xmin) || (d.x1 > k.xmax && d.x2 > k.xmax) ||
                              (d.y1 < k.ymin && d.y2 < k.ymin) || (d.y1 > k.ymax && d.y2 > k.ymax);
        if (endlos || !draussen)
            v.push_back(p);
    }
    return v;
}

// The extent of the lines of the list that have a finite one, as xmin, ymin, xmax, ymax.
std::vector<double> linienausdehnung()
{
    std::vector<double> a{1e300, 1e300, -1e300, -1e300};
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (!linientyp(objekttypen[p]))
            continue;
        const tliniendaten &d = linienpool[poolindizes[p]];
        if (d.linienstil >= 50 || !std::isfinite(d.x1) || !std::isfinite(d.y1) || !std::isfinite(d.x2) ||
            !std::isfinite(d.y2))
            continue;
        a = {std::min({a[0], d.x1, d.x2}), std::min({a[1], d.y1, d.y2}), std::max({a[2], d.x1, d.x2}),
             std::max({a[3], d.y1, d.y2})};
    }
    return a;
}

class Raumindex : public ::testing::Test {
protected:
    std::mt19937 zufall{20261228};

    void SetUp() override
    {
        undotiefe = 50;
        werkzeug = wzKein;
        ohneundoschritt = 0;
        netzgeloescht = 0;
        undosicherungswerkzeug = wzKein;
        objektposition = werkzeugobjekt1 = bitmapposition = textobjektposition = 0;
        aktuellerlinienstil = 1;
        aktuellerundoschritt = 1;
        undohoechsterschritt = 1;
        // the index answers only when it is on and no additional information is drawn
        raumindexaus = false;
        zusatzinformationen = 0;
    }
    void TearDown() override
    {
        undotiefe = 0;
        aktuellerlinienstil = 0;
    }

    double ort() { return std::uniform_real_distribution<double>(-500, 500)(zufall); }
    double kurz() { return std::uniform_real_distribution<double>(-30, 30)(zufall); }
    int wahl(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); }

    void linien(int n)
    {
        for (int i = 0; i < n; ++i) {
            const double x = ort(), y = ort();
            // Now and then a long one, crossing many cells.
            const double f = wahl(20) == 0 ? 20 : 1;
            const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, x, y, x + f * kurz(), y + f * kurz(), 0);
            seterzeugungsschritt(p, aktuellerundoschritt);
        }
    }

    void polygon()
    {
        for (int k = 1; k <= 4; ++k) {
            punktex[k] = ort();
            punktey[k] = ort();
        }
        punktanzahl = 4;
        seterzeugungsschritt(polygonerzeugen(inzeichnung, 3, 0), aktuellerundoschritt);
    }

    void ellipse()
    {
        bogenerzeugen(inzeichnung, 0, 0, ort(), ort(), std::abs(kurz()), std::abs(kurz()), 0, 360, 0, 0);
        seterzeugungsschritt(objektanzahl, aktuellerundoschritt);
    }

    void gruppe()
    {
        seterzeugungsschritt(gruppenanfangerzeugen(), aktuellerundoschritt);
        linien(3);
        seterzeugungsschritt(gruppenendeerzeugen(), aktuellerundoschritt);
    }

    std::int32_t irgendeinelinie()
    {
        for (int versuch = 0; versuch < 50 && objektanzahl > 0; ++versuch) {
            const std::int32_t p = 1 + wahl(objektanzahl);
            if (linientyp(objekttypen[p]))
                return p;
        }
        return 0;
    }

    void waehlen(int anteil)
    {
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            markierungen[p] = objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt) &&
                                      (linientyp(objekttypen[p]) || objekttypen[p] == otBogen) && wahl(anteil) == 0
                                  ? 1
                                  : 0;
    }

    // The index's answers against the walk for a few boxes; settled, they are equal, while a
    // snapshot's lines are unsettled the index may answer more, never less.
    void vergleichen(const std::string &schritt, bool festigen)
    {
        if (festigen)
            raumindexfestigen();
        ASSERT_TRUE(raumindexpruefen()) << schritt;
        if (festigen) {
            std::vector<double> a(4);
            raumindexgesamtausdehnung(a[0], a[1], a[2], a[3]);
            ASSERT_EQ(a, linienausdehnung()) << schritt;
        }
        for (int i = 0; i < 6; ++i) {
            const double x = ort(), y = ort(), w = std::abs(kurz()) * (i == 0 ? 40 : 2);
            const Kasten k{x, y, x + w, y + w * 0.7};
            const bool mitrest = i % 2 == 0, mitmarken = i % 3 == 0;
            std::vector<std::int32_t> antwort, slotliste;
            ASSERT_TRUE(raumindexabfragen(k.xmin, k.ymin, k.xmax, k.ymax, objektanzahl, mitrest,
                                          mitmarken, antwort, &slotliste));
            ASSERT_TRUE(std::is_sorted(antwort.begin(), antwort.end())) << schritt;
            // Each answer's slot is its line's, 0 for the other objects.
            ASSERT_EQ(slotliste.size(), antwort.size()) << schritt;
            for (std::size_t j = 0; j < antwort.size(); ++j)
                ASSERT_EQ(slotliste[j], linientyp(objekttypen[antwort[j]]) ? poolindizes[antwort[j]] : 0)
                    << schritt << " " << antwort[j];
            std::vector<std::int32_t> ohne;
            ASSERT_TRUE(raumindexabfragen(k.xmin, k.ymin, k.xmax, k.ymax, objektanzahl, mitrest,
                                          mitmarken, ohne));
            ASSERT_EQ(ohne, antwort) << schritt;
            const std::vector<std::int32_t> soll = vollsuche(k, mitrest, mitmarken);
            if (festigen) {
                ASSERT_EQ(antwort, soll) << schritt;
            } else {
                ASSERT_TRUE(std::includes(antwort.begin(), antwort.end(), soll.begin(), soll.end()))
                    << schritt;
            }
        }
    }

    // Random edits, undos and redos on n lines, each followed by the comparison; one in
    // `anteil` of the lines is selected for a snapshot's edit, one in anteil - 1 for a delete.
    void durchrunden(int n, int anteil)
    {
        linien(n);
        polygon();
        ellipse();
        gruppe();
        vergleichen("erzeugt", true);

        for (int runde = 0; runde < 60; ++runde) {
            const int art = wahl(9);
            std::string schritt = "runde " + std::to_string(runde) + " art " + std::to_string(art);
            switch (art) {
            case 0: linien(1 + wahl(30)); break;
            case 1:
                if (const std::int32_t p = irgendeinelinie()) {
                    const double x = ort(), y = ort();
                    setlinie(p, x, y, x + kurz(), y + kurz());
                }
                break;
            case 2: {
                // An edit through a snapshot that writes the originals in place without a report.
                waehlen(anteil);
                undosicherung();
                for (std::int32_t p = 1; p <= objektanzahl; ++p)
                    if (markierungen[p] == 1 && objekttypen[p] == otBogen) {
                        bogenpool[poolindizes[p]].mittex += 100;
                    } else if (markierungen[p] == 1) {
                        tliniendaten &d = linienpool[poolindizes[p]];
                        d.x1 += 100;
                        d.x2 += 100;
                        d.y1 -= 40;
                        d.y2 -= 40;
                    }
                vergleichen(schritt + " unsicher", false);
                break;
            }
            case 3:
                waehlen(std::max(1, anteil - 1));
                auswahlloeschenundo();
                break;
            case 4: rueckgaengig(); break;
            case 5: wiederherstellen(); break;
            case 6:
                undoschritt();
                polygon();
                ellipse();
                gruppe();
                break;
            case 7:
                if (const std::int32_t p = irgendeinelinie()) {
                    // Becomes a guide line, stretched across the plane.
                    linienpool[poolindizes[p]].linienstil = 61;
                    raumindexlinie(p);
                }
                break;
            case 8:
                if (const std::int32_t p = irgendeinelinie())
                    setobjekttyp(p, objekttypen[p] == otLinie ? otWandlinie : otLinie);
                break;
            }
            for (std::int32_t p = 1; p <= listenende; ++p)
                markierungen[p] = 0;
            vergleichen(schritt, runde % 2 == 0);
        }
    }
};

TEST_F(Raumindex, AnswersLikeAFullWalkThroughCreationEditsUndoAndRedo) { durchrunden(400, 5); }

// Snapshots, deletes and purges of most of a larger drawing move the lines in and out of their
// cells in passes over the whole grid.
TEST_F(Raumindex, LargeSelectionsAnswerLikeAFullWalkToo) { durchrunden(9000, 1); }

// A move of most lines left unsettled and undone: the next step drops the moved lines while they
// are still in the cell of the unsettled ones, and what it settles then is only what is left.
TEST_F(Raumindex, TheNextStepDropsAnUndoneMoveOfMostLinesFromTheUnsettledCell)
{
    linien(9000);
    vergleichen("erzeugt", true);
    for (const int anteil : {1, 2, 1}) {
        const std::string schritt = "jede " + std::to_string(anteil) + ". Linie";
        waehlen(anteil);
        undosicherung();
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (markierungen[p] == 1 && linientyp(objekttypen[p])) {
                tliniendaten &d = linienpool[poolindizes[p]];
                d.x1 += 300;
                d.x2 += 300;
            }
        for (std::int32_t p = 1; p <= listenende; ++p)
            markierungen[p] = 0;
        vergleichen(schritt + " verschoben", false);
        rueckgaengig();
        vergleichen(schritt + " rückgängig", false);
        undoschritt();
        vergleichen(schritt + " nächster Schritt", false);
        vergleichen(schritt + " gefestigt", true);
    }
}

// A snapshot of a drawing so large that its positions are mapped on several threads: other
// objects, group markers and lines not binned yet lie inside the parts and end their runs, with
// the copies of a full or a scattered selection in between.
TEST_F(Raumindex, ALargeSnapshotMappedOnThreadsAnswersLikeTheWalk)
{
    struct Zuruecksetzen {
        ~Zuruecksetzen() { raumindexfaeden = 0; }
    } zuruecksetzen;
    raumindexfaeden = 4;
    for (int k = 0; k < 6; ++k) {
        linien(23000 + k * 977);
        ellipse();
        gruppe();
        polygon();
    }
    vergleichen("erzeugt", true);
    linien(5000);
    for (const bool neueslots : {true, false}) {
        const std::string schritt = neueslots ? "alle in neue Sätze" : "jede dritte";
        waehlen(neueslots ? 1 : 3);
        undosicherung(neueslots);
        for (std::int32_t p = 1; p <= listenende; ++p)
            markierungen[p] = 0;
        vergleichen(schritt + " gesichert", false);
        rueckgaengig();
        vergleichen(schritt + " rückgängig", false);
        undoschritt();
        vergleichen(schritt + " gefestigt", true);
    }
}

// Many unsettled lines going together while others stay unsettled: those left are still there.
TEST_F(Raumindex, ManyUnsettledLinesGoTogetherWhileOthersStay)
{
    linien(9000);
    vergleichen("erzeugt", true);
    waehlen(1);
    undosicherung();
    for (std::int32_t p = 1; p <= listenende; ++p)
        markierungen[p] = 0;
    vergleichen("unsicher", false);
    // the first 5000 of the unsettled originals, their copies behind them stay
    laufentfernen(1, 5000);
    vergleichen("5000 entfernt", false);
    vergleichen("gefestigt", true);
}

// The extent the index reports is that of the lines it holds (every line of the list with a
// finite extent), also after the lines on its edge moved inward or went: a move far out that is
// undone and dropped by the next step leaves the extent where it was before.
TEST_F(Raumindex, TheExtentFollowsTheLinesWhenTheyMoveOrGo)
{
    const auto gemessen = [] {
        raumindexfestigen();
        double a[4] = {};
        raumindexgesamtausdehnung(a[0], a[1], a[2], a[3]);
        return std::vector<double>(a, a + 4);
    };
    const auto soll = linienausdehnung;
    // The position of the line reaching furthest right.
    const auto rechtsaussen = [] {
        std::int32_t beste = 0;
        double x = -1e300;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (linientyp(objekttypen[p])) {
                const tliniendaten &d = linienpool[poolindizes[p]];
                if (std::max(d.x1, d.x2) > x) {
                    x = std::max(d.x1, d.x2);
                    beste = p;
                }
            }
        return beste;
    };
    // Every anteil-th line moved far right through a snapshot, as the move command does, undone,
    // and dropped by the next step.
    const auto weitundzurueck = [&](int anteil) {
        const std::vector<double> vorher = gemessen();
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            markierungen[p] = linientyp(objekttypen[p]) && p % anteil == 0 ? 1 : 0;
        undosicherung();
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (markierungen[p] == 1) {
                tliniendaten &d = linienpool[poolindizes[p]];
                d.x1 += 5000;
                d.x2 += 5000;
            }
        for (std::int32_t p = 1; p <= listenende; ++p)
            markierungen[p] = 0;
        EXPECT_EQ(gemessen(), soll()) << anteil;
        EXPECT_GT(gemessen()[2], 4000) << anteil;
        rueckgaengig();
        undoschritt();
        EXPECT_EQ(gemessen(), soll()) << anteil;
        EXPECT_EQ(gemessen(), vorher) << anteil;
    };

    linien(9000);
    EXPECT_EQ(gemessen(), soll());
    for (int i = 0; i < 3; ++i) {
        const std::int32_t p = rechtsaussen();
        setlinie(p, 0, 0, 1, 1);
        EXPECT_EQ(gemessen(), soll()) << "moved in " << i;
    }
    // One line at a time leaves its cell; most of them leave the grid in one pass.
    weitundzurueck(1000);
    weitundzurueck(1);
    EXPECT_TRUE(raumindexpruefen());
}

// Many lines heaped in a small spot fill their cells, which small boxes then read only in part:
// boxes touching a line's far end by its last bit, and each box again after lines of those
// cells moved, went and came, answer as the walk.
TEST_F(Raumindex, SmallBoxesInCrowdedCellsAnswerLikeTheWalk)
{
    // Lower corners now and then on a sixteenth, where the parts of a cell meet; every length
    // from a point to 40.
    std::vector<std::int32_t> weiteste;
    const auto haufen = [&](int n) {
        for (int i = 0; i < n; ++i) {
            double x = std::uniform_real_distribution<double>(0, 256)(zufall);
            double y = std::uniform_real_distribution<double>(0, 256)(zufall);
            if (wahl(4) == 0) {
                x = std::floor(x * 16) / 16;
                y = std::floor(y * 16) / 16;
            }
            double l = std::ldexp(std::uniform_real_distribution<double>(0, 1)(zufall), wahl(7) - 1);
            double dx = wahl(2) ? l : -l;
            if (wahl(8) == 0) {
                // Just short of a power of two, from just before where two parts meet: it reaches
                // as far into the next parts as any line of its cell can.
                x = std::floor(x / 2) * 2 - 0x1p-30;
                const double ende = x + std::ldexp(1.0, wahl(5));
                l = dx = std::nextafter(ende, 0) - x;
                weiteste.push_back(objektanzahl + 1);
            }
            const double dy = wahl(3) == 0 ? l : std::uniform_real_distribution<double>(-l, l)(zufall);
            seterzeugungsschritt(linieerzeugen(inzeichnung, 0, 0, x, y, x + dx, y + dy, 0), aktuellerundoschritt);
        }
    };
    const auto kleine = [&](const std::string &schritt) {
        ASSERT_TRUE(raumindexpruefen()) << schritt;
        for (int i = 0; i < 400; ++i) {
            Kasten k{};
            // Half of them at the lines reaching furthest.
            const std::int32_t w0 = i % 2 == 0 && !weiteste.empty() ? weiteste[static_cast<std::size_t>(wahl(static_cast<int>(weiteste.size())))] : 0;
            const std::int32_t p = w0 != 0 && linientyp(objekttypen[w0]) ? w0 : irgendeinelinie();
            ASSERT_NE(p, 0);
            const tliniendaten &d = linienpool[poolindizes[p]];
            // Some a few cells wide, as a pick's box zoomed out: those cells too are read in part.
            const double w = i % 4 == 0 ? 0 : std::uniform_real_distribution<double>(0, i % 5 == 4 ? 300 : 6)(zufall);
            // The box begins on the line's far end, or just past it, or anywhere.
            const double x = i % 3 == 0 ? std::max(d.x1, d.x2) : i % 3 == 1 ? std::nextafter(std::max(d.x1, d.x2), 1e300) : d.x1 - w / 2;
            const double y = i % 2 == 0 ? std::max(d.y1, d.y2) : d.y1 - w / 2;
            k = {x, y, x + w, y + w};
            std::vector<std::int32_t> v;
            ASSERT_TRUE(raumindexabfragen(k.xmin, k.ymin, k.xmax, k.ymax, objektanzahl, false, false, v));
            ASSERT_EQ(v, vollsuche(k, false, false)) << schritt << " " << i;
        }
        ASSERT_TRUE(raumindexpruefen()) << schritt;
    };
    haufen(30000);
    kleine("erzeugt");
    // Every line nudged and set back, each time within its cell mostly: the cells keep their
    // entries, and their copies must follow.
    std::vector<std::array<double, 4>> vorher(static_cast<std::size_t>(objektanzahl) + 1);
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        const tliniendaten &d = linienpool[poolindizes[p]];
        vorher[static_cast<std::size_t>(p)] = {d.x1, d.y1, d.x2, d.y2};
        setlinie(p, d.x1 + 0x1p-6, d.y1 + 0x1p-6, d.x2 + 0x1p-6, d.y2 + 0x1p-6);
    }
    kleine("ein wenig verschoben");
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        const auto &[x1, y1, x2, y2] = vorher[static_cast<std::size_t>(p)];
        setlinie(p, x1, y1, x2, y2);
    }
    kleine("zurückgesetzt");
    for (int i = 0; i < 300; ++i)
        if (const std::int32_t p = irgendeinelinie()) {
            const double x = std::uniform_real_distribution<double>(0, 256)(zufall);
            setlinie(p, x, x, x + kurz() / 4, x + kurz() / 4);
        }
    kleine("verschoben");
    waehlen(3);
    auswahlloeschenundo();
    haufen(500);
    kleine("gelöscht und dazu");
    rueckgaengig();
    rueckgaengig();
    kleine("rückgängig");
}

TEST_F(Raumindex, ManyLinesMadeAtOnceAreBinnedTogether)
{
    // Enough for the sorted filling of a drawing read or created in one go.
    linien(6000);
    linienpool[poolindizes[17]].linienstil = 55;
    linienpool[poolindizes[4000]].x1 = std::numeric_limits<double>::infinity();
    vergleichen("auf einmal", true);
    linien(10);
    vergleichen("danach", true);

    // Spread so wide that their cells cannot be sorted by a packed key: the other sort.
    for (int i = 0; i < 5000; ++i) {
        const double x = std::uniform_real_distribution<double>(-2e8, 2e8)(zufall);
        const double y = std::uniform_real_distribution<double>(-2e8, 2e8)(zufall);
        seterzeugungsschritt(linieerzeugen(inzeichnung, 0, 0, x, y, x + kurz() / 40, y, 0),
                             aktuellerundoschritt);
    }
    vergleichen("weit verstreut", true);
}

TEST_F(Raumindex, CellsMadeAfterAQueryAreFoundWhereverTheyLie)
{
    // The queries keep the cells of each size in a grid over their extent: new cells inside it,
    // outside it, and so far out that the grid gives way to the walk must all be found.
    linien(300);
    vergleichen("vorher", true);
    const auto neue = [&](double x0, double y0, double weite, int n) {
        for (int i = 0; i < n; ++i) {
            const double x = x0 + std::uniform_real_distribution<double>(0, weite)(zufall);
            const double y = y0 + std::uniform_real_distribution<double>(0, weite)(zufall);
            seterzeugungsschritt(linieerzeugen(inzeichnung, 0, 0, x, y, x + kurz(), y + kurz(), 0),
                                 aktuellerundoschritt);
        }
    };
    const Kasten kaesten[] = {{-1e300, -1e300, 1e300, 1e300}, {-520, -520, -470, 520},
                              {480, 480, 2e3, 2e3},           {4990, -10, 5040, 30},
                              {-3e6, 2e6, 3e6, 3e6},          {-600, -600, 600, 600}};
    const auto alle = [&](const std::string &schritt) {
        vergleichen(schritt, true);
        for (const Kasten &k : kaesten) {
            std::vector<std::int32_t> v;
            ASSERT_TRUE(raumindexabfragen(k.xmin, k.ymin, k.xmax, k.ymax, objektanzahl, false, false, v));
            EXPECT_EQ(v, vollsuche(k, false, false)) << schritt << " " << k.xmin << " " << k.ymin;
        }
    };
    neue(-500, -500, 1000, 40);
    alle("innen");
    neue(5000, 0, 30, 20);
    alle("weit rechts");
    neue(-3e6, 2e6, 5e6, 200);
    alle("verstreut");
    neue(-500, -500, 1000, 40);
    alle("wieder innen");
}

// What the index made of a drawing, per position: each line's class and float copy, the
// classes' attributes and the extents.
struct Abbild {
    std::vector<std::uint32_t> klassen;
    std::vector<std::uint32_t> strecken; // the floats' bits
    std::vector<std::uint64_t> klassendaten;
    double ausdehnung[4] = {};
    bool unbegrenzt = false;
    bool operator==(const Abbild &) const = default;
};

Abbild abbilden()
{
    Abbild a;
    Raumlinien r;
    EXPECT_TRUE(raumindexlinien(r));
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (!linientyp(objekttypen[p]))
            continue;
        const std::int32_t s = poolindizes[p];
        const std::uint32_t k = s < r.slotanzahl ? r.klassen[s] : 0;
        a.klassen.push_back(k);
        if (k != 0) {
            const Raumstrecke &f = r.strecke(s);
            for (const float v : {f.x1, f.y1, f.x2, f.y2})
                a.strecken.push_back(std::bit_cast<std::uint32_t>(v));
        }
    }
    for (std::uint32_t k = 1; k < r.klassenanzahl; ++k) {
        const tliniendaten &d = r.klassendaten[k];
        a.klassendaten.push_back(std::uint64_t(std::uint32_t(d.farbe)) << 32 | std::uint64_t(std::uint16_t(d.linienstil)) << 16 | d.stift);
        a.klassendaten.push_back(std::uint64_t(std::uint32_t(d.zweitfarbe())) << 32 | std::uint64_t(d.folie) << 24 | std::uint64_t(d.planteil) << 16 | std::uint64_t(d.linienanfang) << 8 | d.linienende);
    }
    a.unbegrenzt = raumindexgesamtausdehnung(a.ausdehnung[0], a.ausdehnung[1], a.ausdehnung[2], a.ausdehnung[3]);
    return a;
}

TEST_F(Raumindex, LinesBinnedAtOnceOnThreadsMatchLinesBinnedOneByOne)
{
    struct Fall {
        const char *name;
        int anzahl, danach; // lines, then more lines binned into the cells already there
        double weite;       // the lines lie within +-weite
        int farben;         // distinct colours, one per line past 65535: the classes run out
        bool haufen;        // of one length class, half of them heaped in a small spot, so
                            // the sort meets large buckets
        double lang = 3;    // the lines' largest extent; past 3 none below 2 and no points
    };
    const Fall faelle[] = {
        {"packed keys", 60000, 0, 600, 300, false},
        {"one size, heaped", 40000, 0, 600, 20, true},
        {"fine sizes packed apart from the coarse ones", 40000, 0, 2e5, 30, false, 300},
        {"spread too wide to pack", 40000, 0, 2e8, 7, false},
        {"more attributes than classes", 70000, 0, 500, 70000, false},
        {"added to the cells there", 36000, 36000, 400, 50, false},
    };
    for (const Fall &f : faelle) {
        std::vector<Abbild> abbilder;
        // Eight threads, four, one, and every line binned on its own (batches below the bulk
        // size).
        for (const unsigned faeden : {8u, 4u, 1u, 0u}) {
            zeichnungloeschen();
            kerninitialisieren();
            raumindexfaeden = faeden;
            std::mt19937 z(7);
            const auto machen = [&](int n) {
                for (int i = 0; i < n; ++i) {
                    const double w = f.haufen && i % 2 == 0 ? f.weite / 40 : f.weite;
                    const double x = std::uniform_real_distribution<double>(-w, w)(z);
                    const double y = std::uniform_real_distribution<double>(-w, w)(z);
                    // Long ones no shorter than 2: no fine sizes scattered over the whole area.
                    const double l = f.haufen   ? std::uniform_real_distribution<double>(2.1, 3.9)(z)
                                     : f.lang > 3 ? std::uniform_real_distribution<double>(2.1, f.lang)(z) * (z() % 2 ? 1 : -1)
                                                  : std::uniform_real_distribution<double>(-3, 3)(z);
                    const int farbe = static_cast<int>(z() % static_cast<unsigned>(f.farben));
                    // Now and then a point, a guide line or a wall reference line.
                    const int art = static_cast<int>(z() % 97);
                    const bool punkt = art == 1 && f.lang <= 3;
                    const std::int32_t p = linieerzeugen(inzeichnung, farbe, 0, x, y, punkt ? x : x + l, punkt ? y : y - l / 2, 0);
                    seterzeugungsschritt(p, aktuellerundoschritt);
                    if (art == 2)
                        linienpool[poolindizes[p]].linienstil = 55;
                    if (art == 3)
                        setobjekttyp(p, otWandlinie);
                    std::vector<std::int32_t> v;
                    if (faeden == 0 && i % 3000 == 2999) {
                        ASSERT_TRUE(raumindexabfragen(0, 0, 1, 1, objektanzahl, false, false, v));
                    }
                }
                linienpool[poolindizes[objektanzahl - 5]].x2 = std::numeric_limits<double>::quiet_NaN();
                raumindexlinie(objektanzahl - 5);
            };
            machen(f.anzahl);
            polygon();
            if (f.danach > 0) {
                std::vector<std::int32_t> v;
                ASSERT_TRUE(raumindexabfragen(0, 0, 1, 1, objektanzahl, false, false, v));
                machen(f.danach);
            }
            vergleichen(std::string(f.name) + " " + std::to_string(faeden), true);
            abbilder.push_back(abbilden());
        }
        raumindexfaeden = 0;
        EXPECT_TRUE(abbilder[0] == abbilder[3]) << f.name << ": eight threads";
        EXPECT_TRUE(abbilder[1] == abbilder[3]) << f.name << ": four threads";
        EXPECT_TRUE(abbilder[2] == abbilder[3]) << f.name << ": one thread";
        EXPECT_GT(abbilder[3].klassendaten.size(), 0u) << f.name;
    }
}

TEST_F(Raumindex, LinesWaitingForTheirCellsAnswerLikeTheWalkWhateverComesNext)
{
    // A drawing made in one go, whose first queries need only the extent and a box beside the
    // lines: their cells are filled when something needs them, and every answer before and
    // after is the walk's.
    enum Danach { Nichts, Kante, Innen, Frei, Geaendert, Nochmehr, Unsicher, Zeichen, Vollendet, FreiVollendet };
    struct Fall {
        const char *name;
        Danach danach;
        bool vertauscht = false; // two lines' slots swapped: the batch's slots are no run
    };
    const Fall faelle[] = {
        {"nothing else", Nichts},
        {"slots out of order, a box among the lines", Innen, true},
        {"slots out of order, the cells filled at idle", Vollendet, true},
        {"a box touching the extent's edge", Kante},
        {"a box among the lines", Innen},
        {"the tail freed and cut off unreported", Frei},
        {"a line moved far away", Geaendert},
        {"another batch made", Nochmehr},
        {"a snapshot of a selection", Unsicher},
        {"the copies handed out", Zeichen},
        {"the cells filled at idle", Vollendet},
        {"the tail freed unreported, then the cells filled at idle", FreiVollendet},
    };
    const Kasten daneben{2000, 2000, 3000, 3000}, kante{1000, 0, 1100, 1000}, innen{100, 100, 200, 200},
        fern{4990, 4990, 5010, 5010};
    const auto gleich = [&](const Kasten &k, const std::string &schritt) {
        std::vector<std::int32_t> v;
        ASSERT_TRUE(raumindexabfragen(k.xmin, k.ymin, k.xmax, k.ymax, objektanzahl, true, false, v));
        EXPECT_EQ(v, vollsuche(k, true, false)) << schritt << " " << k.xmin << " " << k.ymin;
    };
    for (const Fall &f : faelle) {
        zeichnungloeschen();
        kerninitialisieren();
        const auto machen = [&](double x0, int n) {
            for (int i = 0; i < n; ++i) {
                const double x = x0 + std::uniform_real_distribution<double>(0, 990)(zufall);
                const double y = std::uniform_real_distribution<double>(0, 990)(zufall);
                seterzeugungsschritt(linieerzeugen(inzeichnung, wahl(3), 0, x, y, x + std::abs(kurz()) / 3, y + std::abs(kurz()) / 3, 0),
                                     aktuellerundoschritt);
            }
        };
        machen(0, 20000);
        // The one line that reaches the extent's right edge.
        const std::int32_t rand = linieerzeugen(inzeichnung, 0, 0, 995, 500, 1000, 500, 0);
        seterzeugungsschritt(rand, aktuellerundoschritt);
        machen(0, 20000);
        if (f.vertauscht)
            std::swap(poolindizes[3], poolindizes[objektanzahl - 100]);
        // A guide line among them, within the inner box: answered always, and once.
        setlinie(objektanzahl - 7, 150, 150, 160, 160);
        linienpool[poolindizes[objektanzahl - 7]].linienstil = 55;
        polygon();
        double ax = 0, ay = 0, bx = 0, by = 0;
        EXPECT_TRUE(raumindexgesamtausdehnung(ax, ay, bx, by)) << f.name;
        double sx = 1e300, sy = 1e300, tx = -1e300, ty = -1e300;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (linientyp(objekttypen[p]) && linienpool[poolindizes[p]].linienstil < 50) {
                const tliniendaten &d = linienpool[poolindizes[p]];
                sx = std::min({sx, d.x1, d.x2});
                sy = std::min({sy, d.y1, d.y2});
                tx = std::max({tx, d.x1, d.x2});
                ty = std::max({ty, d.y1, d.y2});
            }
        EXPECT_EQ((std::vector<double>{ax, ay, bx, by}), (std::vector<double>{sx, sy, tx, ty})) << f.name;
        gleich(daneben, f.name);
        switch (f.danach) {
        case Nichts: break;
        case Kante: {
            std::vector<std::int32_t> v;
            ASSERT_TRUE(raumindexabfragen(kante.xmin, kante.ymin, kante.xmax, kante.ymax, objektanzahl, false, false, v));
            EXPECT_EQ(v, (std::vector<std::int32_t>{rand, objektanzahl - 8})) << f.name;
            break;
        }
        case Innen: gleich(innen, f.name); break;
        case Frei:
        case FreiVollendet: {
            // As a reading that stops does: the records freed, the list cut without a report.
            const std::int32_t von = objektanzahl - 5000;
            for (std::int32_t p = von; p <= objektanzahl; ++p)
                objektdatenfreigeben(p);
            objektanzahl = listenende = von - 1;
            if (f.danach == FreiVollendet)
                raumindexvollenden();
            break;
        }
        case Vollendet:
            EXPECT_TRUE(raumindexwartet()) << f.name;
            raumindexvollenden();
            EXPECT_FALSE(raumindexwartet()) << f.name;
            break;
        case Geaendert: setlinie(rand, 5000, 5000, 5001, 5002); break;
        case Nochmehr: machen(3000, 6000); break;
        case Unsicher:
            waehlen(7);
            raumindexunsicher();
            break;
        case Zeichen: {
            // The first picture reads the copies: the waiting lines' are there.
            Raumlinien r;
            ASSERT_TRUE(raumindexlinien(r));
            const std::int32_t s = poolindizes[rand];
            ASSERT_LT(s, r.slotanzahl);
            EXPECT_NE(r.klassen[s], 0u) << f.name;
            EXPECT_EQ(r.strecke(s).x2, 1000.0f) << f.name;
            break;
        }
        }
        for (const Kasten &k : {daneben, kante, innen, fern, Kasten{3500, 100, 3600, 200}})
            gleich(k, f.name);
        for (std::int32_t p = 1; p <= listenende; ++p)
            markierungen[p] = 0;
        vergleichen(f.name, true);
    }
}

TEST_F(Raumindex, LinesWithoutAFiniteExtentAndEmptyBoxes)
{
    linien(20);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::int32_t kaputt = linieerzeugen(inzeichnung, 0, 0, nan, 0, 5, 5, 0);
    const std::int32_t weit = linieerzeugen(inzeichnung, 0, 0, 1e300, 0, 1e300, 5, 0);
    std::vector<std::int32_t> v;
    // A box that holds nothing still returns the lines no box can place.
    ASSERT_TRUE(raumindexabfragen(1e6, 1e6, 1e6 + 1, 1e6 + 1, objektanzahl, false, false, v));
    EXPECT_EQ(v, (std::vector<std::int32_t>{kaputt, weit}));
    ASSERT_TRUE(raumindexabfragen(1, 1, 0, 0, objektanzahl, false, false, v));
    EXPECT_EQ(v, (std::vector<std::int32_t>{kaputt, weit}));
    // Positions past the bound are left out.
    ASSERT_TRUE(raumindexabfragen(-1e9, -1e9, 1e9, 1e9, 10, false, false, v));
    EXPECT_EQ(v.size(), 10u);
}

TEST_F(Raumindex, ExtentsOnTheBoxEdgesAreDecidedToTheLastBit)
{
    // Far from the origin the index's float extents are a whole unit coarse: these cases can
    // only be told apart by the lines themselves.
    const double a = 1e7 + 0.3, b = 1e7 + 40.7;
    const double vor = std::nextafter(a, -1e300), nach = std::nextafter(b, 1e300);
    struct Fall {
        const char *name;
        double x1, y1, x2, y2;
        bool drin;
    };
    const Fall faelle[] = {
        {"touches the left edge", a - 5, a + 10, a, a + 12, true},
        {"a bit left of it", a - 5, a + 10, vor, a + 12, false},
        {"touches the right edge", b, a + 10, b + 5, a + 12, true},
        {"a bit right of it", nach, a + 10, b + 5, a + 12, false},
        {"touches the top edge", a + 10, a - 5, a + 12, a, true},
        {"a bit above it", a + 10, a - 5, a + 12, vor, false},
        {"touches the bottom edge", a + 10, b, a + 12, b + 5, true},
        {"a bit below it", a + 10, nach, a + 12, b + 5, false},
        {"a short one a bit left of the edge", vor, a + 10, vor, a + 11, false},
        {"a short one a bit below the edge", a + 10, nach, a + 11, nach, false},
        {"wholly inside", a + 1, a + 1, a + 2, a + 2, true},
        {"across the box", a - 3, a + 20, b + 3, a + 21, true},
    };
    // The same mirrored through the origin, where the rounding runs the other way.
    for (const double s : {1.0, -1.0}) {
        zeichnungloeschen();
        kerninitialisieren();
        std::vector<std::int32_t> soll;
        for (const Fall &f : faelle) {
            const std::int32_t p =
                linieerzeugen(inzeichnung, 0, 0, s * f.x1, s * f.y1, s * f.x2, s * f.y2, 0);
            seterzeugungsschritt(p, 1);
            if (f.drin)
                soll.push_back(p);
        }
        std::vector<std::int32_t> v;
        ASSERT_TRUE(raumindexabfragen(std::min(s * a, s * b), std::min(s * a, s * b),
                                      std::max(s * a, s * b), std::max(s * a, s * b), objektanzahl,
                                      false, false, v));
        for (std::size_t i = 0; i < std::size(faelle); ++i)
            EXPECT_EQ(std::find(v.begin(), v.end(), static_cast<std::int32_t>(i + 1)) != v.end(),
                      faelle[i].drin)
                << faelle[i].name << " " << s;
        EXPECT_EQ(v, soll);
        EXPECT_TRUE(raumindexpruefen());
    }
}

TEST_F(Raumindex, UnreportedListChangesAreFoundByTheirStaleEntries)
{
    linien(50);
    polygon();
    std::vector<std::int32_t> v;
    ASSERT_TRUE(raumindexabfragen(-1e9, -1e9, 1e9, 1e9, objektanzahl, true, true, v));
    // Two entries swap places behind the store's back.
    std::swap(objekttypen[3], objekttypen[51]);
    std::swap(poolindizes[3], poolindizes[51]);
    ASSERT_TRUE(raumindexabfragen(-1e9, -1e9, 1e9, 1e9, objektanzahl, true, false, v));
    EXPECT_EQ(v, vollsuche({-1e9, -1e9, 1e9, 1e9}, true, false));
    EXPECT_TRUE(raumindexpruefen());
}

// Lines leave the list behind the store's back and the ones after them move up: the records left
// behind keep positions where other lines now lie, so one answer holds two lines at a position
// (each time the first stale one is found and taken out, the next shows).
TEST_F(Raumindex, StaleEntriesAtThePositionOfALiveLineAreFoundToo)
{
    linien(60);
    std::vector<std::int32_t> v;
    ASSERT_TRUE(raumindexabfragen(-1e9, -1e9, 1e9, 1e9, objektanzahl, false, false, v));
    ASSERT_EQ(v.size(), 60u);
    std::int32_t n = 0;
    std::vector<std::int32_t> fort;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (p == 3 || p == 5 || p == 7 || p == 9)
            fort.push_back(poolindizes[p]);
        else {
            ++n;
            objekttypen[n] = objekttypen[p];
            poolindizes[n] = poolindizes[p];
        }
    for (std::int32_t p = n + 1; p <= objektanzahl; ++p)
        objekttypen[p] = 0;
    objektanzahl = n;
    ASSERT_TRUE(raumindexabfragen(-1e9, -1e9, 1e9, 1e9, objektanzahl, false, false, v));
    EXPECT_EQ(v, vollsuche({-1e9, -1e9, 1e9, 1e9}, false, false));
    EXPECT_TRUE(raumindexpruefen());
    // The records the list no longer names would stay taken for the tests after this one.
    for (const std::int32_t s : fort) {
        raumindexliniefrei(s);
        linienpool.freigeben(s);
    }
}

TEST_F(Raumindex, SwitchedOffOrUnderAdditionalInformationItDoesNotAnswer)
{
    linien(5);
    std::vector<std::int32_t> v;
    raumindexaus = true;
    EXPECT_FALSE(raumindexabfragen(-1e9, -1e9, 1e9, 1e9, objektanzahl, false, false, v));
    raumindexaus = false;
    zusatzinformationen = 1;
    EXPECT_FALSE(raumindexabfragen(-1e9, -1e9, 1e9, 1e9, objektanzahl, false, false, v));
    zusatzinformationen = 0;
    EXPECT_TRUE(raumindexabfragen(-1e9, -1e9, 1e9, 1e9, objektanzahl, false, false, v));
}

} // namespace

// A reading's first picture walks the list; a drawing emptied since has no such reading left,
// and its next picture uses the index again.
TEST_F(Raumindex, AnEmptiedDrawingKeepsNoReadingToWalkFor)
{
    raumindexgelesen();
    ASSERT_TRUE(raumindexnachdemlesen());
    zeichnungloeschen();
    EXPECT_FALSE(raumindexnachdemlesen());
}
