// The hit test and the frame selection answer through the spatial index exactly as a walk
// over the whole list does, on random drawings and after the edits that change them.
#include "auswahltest.h"

#include "core/attributzugriff.h"
#include "core/raumindex.h"
#include "core/undo.h"
#include "core/wertesicherung.h"
#include "edit/bereich.h"
#include "core/geometriezugriff.h"
#include "core/massausdehnung.h"
#include "core/objektarten.h"
#include "edit/auswahlattribute.h"
#include "edit/drehen.h"
#include "edit/ebenenverschieben.h"
#include "edit/eigenschaftenersetzen.h"
#include "edit/eigenschaftenuebertragen.h"
#include "core/textzugriff.h"
#include "edit/fensterauswahl.h"
#include "edit/kurvenpunkte.h"
#include "edit/masstextrahmen.h"
#include "edit/objektsuche.h"
#include "edit/verschieben.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

using zdtest::Auswahltest;

namespace {

struct Zustand {
    std::vector<std::uint8_t> marken, teil;
    std::int32_t treffer = 0, tiefe = 0;
    // A dimension's text grip takes the dimension to be edited.
    std::int32_t bearbeitet = 0;
    QString gruppenname;
    std::vector<std::int32_t> kandidaten;
    // The selection's extents, counts and kind flags.
    std::vector<double> auswahl;
    bool operator==(const Zustand &) const = default;
};

// What the selection extents pass sets, in one list, to compare and to set back.
template <typename F>
void auswahlwerte(F f)
{
    f(bereichxmin), f(bereichymin), f(bereichxmax), f(bereichymax);
    f(rahmengrenzexmin), f(rahmengrenzeymin), f(rahmengrenzexmax), f(rahmengrenzeymax);
    f(auswahlelementanzahl), f(auswahlgruppenanzahl), f(auswahlvorhanden), f(teilauswahlvorhanden);
    f(fuellungausgewaehlt), f(schraffurausgewaehlt), f(verlaufausgewaehlt), f(gruppeninfoaktiv);
    f(metafileausgewaehlt), f(bitmapposition), f(bereichgross);
}

Zustand zustand(std::int32_t treffer)
{
    Zustand z;
    z.marken.assign(markierungen.begin() + 1, markierungen.begin() + 1 + objektanzahl);
    z.teil.assign(hervorhebungen.begin() + 1, hervorhebungen.begin() + 1 + objektanzahl);
    z.treffer = treffer;
    z.tiefe = treffergruppentiefe;
    z.bearbeitet = objektposition;
    z.gruppenname = letztergruppenname;
    z.kandidaten.assign(trefferliste + 1, trefferliste + klickanzahl);
    auswahlwerte([&](auto v) { z.auswahl.push_back(static_cast<double>(v)); });
    return z;
}

void zuruecksetzen(const Zustand &z)
{
    std::copy(z.marken.begin(), z.marken.end(), markierungen.begin() + 1);
    std::copy(z.teil.begin(), z.teil.end(), hervorhebungen.begin() + 1);
    objektposition = z.bearbeitet;
    letztergruppenname = z.gruppenname;
    std::size_t k = 0;
    auswahlwerte([&](auto &v) { v = static_cast<std::remove_reference_t<decltype(v)>>(z.auswahl[k++]); });
}

class Indexabfragen : public Auswahltest {
protected:
    std::mt19937 zufall{4711};
    std::vector<std::int32_t> massen, kurven;
    // So the comparisons are not of empty answers only.
    int getroffen = 0, gewaehlt = 0, griffe = 0;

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
                // Symbols too, whose members the pick passes by the name of the last group begun.
                const std::int32_t g = gruppenanfangneu(wahl(3) == 0 ? QStringLiteral("SYM Tür") : QStringLiteral("Gruppe"));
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

    // A one-line Arial text (or comment) at (x, y).
    static Tfliestextdaten &textneu(std::uint8_t typ, double x, double y, const QString &zeile, float hoehe,
                                    float breite, float winkel = 0)
    {
        Tfliestextdaten &d = textpool[poolindizes[neu(typ)]];
        d.x = x;
        d.y = y;
        d.zeilen[1] = zeile;
        d.zeilenanzahl = 1;
        d.fontname = QStringLiteral("Arial");
        d.texthoehe = hoehe;
        d.breite = breite;
        d.winkel = winkel;
        return d;
    }

    // Now and then an object of each of the other kinds about (x, y).
    void andereobjekte(double x, double y)
    {
        if (wahl(25) == 0)
            kurve(x, y);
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
        if (wahl(50) == 0)
            textneu(otText, x, y, QStringLiteral("Text"), 3.5f, 10);
        if (wahl(60) == 0)
            massneu(1, {x, y, x + 40, y, x, y + 10, x + 40, y + 10});
        if (wahl(12) == 0)
            bemassung(x, y);
        if (wahl(30) == 0) {
            // An angle symbol about a centre of its own.
            const std::int32_t p = massneu(10, {x, y, x + kurz(), y + kurz(), x + kurz(), y + kurz(), kurz(), 0});
            beschriften(mass(p), 0, 0);
            mass(p).x5 = x + kurz();
            mass(p).y5 = y + kurz();
            massen.push_back(p);
        }
        if (wahl(60) == 0) {
            const std::int32_t p = linieneu(x, y, x + kurz(), y + kurz(), wahl(4) == 0 ? 61 : 1);
            objekttypen[p] = otWandachse;
        }
    }

    // A spline of either form about (x, y), open or filled, of 2 to 12 points (n of them when
    // given). Points close together between far ones make the curve through them swing out.
    std::int32_t kurve(double x, double y, int n = 0)
    {
        if (n == 0)
            n = std::array{2, 3, 4, 5, 7, 12}[wahl(6)];
        const std::int32_t p = neu(otSpline);
        Tpolygondaten &d = polygon(p);
        d.x.assign(static_cast<std::size_t>(n) + 1, 0.0);
        d.y.assign(static_cast<std::size_t>(n) + 1, 0.0);
        double px = x, py = y;
        for (int i = 1; i <= n; ++i) {
            const double weit = wahl(3) == 0 ? 0.05 : 2;
            px = (weit < 1 ? px : x) + kurz() * weit;
            py = (weit < 1 ? py : y) + kurz() * weit;
            d.x[static_cast<std::size_t>(i)] = px;
            d.y[static_cast<std::size_t>(i)] = py;
        }
        d.punktanzahl = static_cast<std::uint16_t>(n);
        d.linienstil = wahl(4) == 0 ? -1 : 1;
        d.splineart = static_cast<std::uint8_t>(wahl(2));
        kurven.push_back(p);
        return p;
    }

    // The point of the spline's curve furthest beyond the extent of its points, in stored
    // coordinates, and how far beyond.
    double kurvenspitze(std::int32_t p, double &sx, double &sy)
    {
        const Tpolygondaten &d = polygon(p);
        const auto [ax, bx] = std::minmax_element(d.x.begin() + 1, d.x.begin() + 1 + d.punktanzahl);
        const auto [ay, by] = std::minmax_element(d.y.begin() + 1, d.y.begin() + 1 + d.punktanzahl);
        const std::int32_t n = kurvenpolylinie(p);
        double weit = -1;
        for (std::int32_t i = 1; i <= n; ++i) {
            const double x = punktexkopie[i], y = punkteykopie[i];
            const double w = std::max({*ax - x, x - *bx, *ay - y, y - *by});
            if (w > weit) {
                weit = w;
                sx = x;
                sy = y;
            }
        }
        return weit;
    }

    // A dimension of any kind: its points near (x, y) or (for the arcs' centres) far off, its
    // text typed or measured, placed by hand or not, of any height. Small ones with long texts
    // reach furthest beyond their points when zoomed out, where the font keeps its least size.
    void bemassung(double x, double y)
    {
        const double groesse = wahl(2) ? 2 : 0.02;
        const auto nah = [&] { return std::pair{x + kurz() * groesse, y + kurz() * groesse}; };
        const auto [x2, y2] = nah();
        const auto [x3, y3] = nah();
        const auto [x4, y4] = nah();
        const auto art = static_cast<std::uint8_t>(wahl(16));
        const std::int32_t p = massneu(art, {x, y, x2, y2, x3, y3, art == 10 ? kurz() : x4, y4});
        const auto [x5, y5] = nah();
        beschriften(mass(p), x5, y5);
        massen.push_back(p);
    }

    // Texts, text height, arrow size, options and layout of a dimension at random; now and then
    // its own text point (x5, y5).
    void beschriften(tmessdaten &d, double x5, double y5)
    {
        d.texthoehe = static_cast<float>(std::array{0.02, 0.5, 3.5, 12.0, -2.0}[wahl(5)]);
        d.begrenzungsgroesse = static_cast<float>(wahl(3));
        d.masstext = std::array{QString(), QStringLiteral("7"), QStringLiteral("ca. 2,50 WWW WWW WWW WWW WWW"),
                                QStringLiteral("1e200")}[wahl(4)];
        if (wahl(3) == 0)
            d.vortext = QStringLiteral("Ø ~");
        if (wahl(3) == 0)
            d.nachtext = QStringLiteral("m² WW");
        if (wahl(3) == 0)
            d.toleranzoben = QStringLiteral("+0,5");
        if (wahl(3) == 0) {
            d.x5 = x5;
            d.y5 = y5;
        }
        for (std::uint8_t &o : d.optionen)
            o = static_cast<std::uint8_t>(wahl(2));
        d.platzmangelrechts = static_cast<std::uint8_t>(wahl(2));
        d.textposition = static_cast<std::uint8_t>(wahl(3));
        d.begrenzungsart = static_cast<std::uint8_t>(wahl(2));
        d.zahlformat = static_cast<std::uint8_t>(wahl(5));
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
        std::string auswahl;
        for (std::size_t k = 0; k < mit.auswahl.size(); ++k)
            if (mit.auswahl[k] != ohne.auswahl[k])
                auswahl += " value " + std::to_string(k) + ": " + std::to_string(mit.auswahl[k]) + " / " +
                           std::to_string(ohne.auswahl[k]);
        ASSERT_TRUE(mit == ohne) << was << " treffer " << mit.treffer << " / " << ohne.treffer
                                 << " edited " << mit.bearbeitet << " / " << ohne.bearbeitet << auswahl;
        griffe += mit.bearbeitet != vorher.bearbeitet;
        getroffen += mit.treffer != 0;
        gewaehlt += std::count(mit.marken.begin(), mit.marken.end(), 1) > std::count(vorher.marken.begin(), vorher.marken.end(), 1);
    }

    // Picks on the text frame of dimensions, as their hit test computes it at this zoom.
    void textgriffe(const std::string &schritt)
    {
        for (int i = 0; i < 12 && !massen.empty(); ++i) {
            const std::int32_t p = massen[static_cast<std::size_t>(wahl(static_cast<int>(massen.size())))];
            if (p > objektanzahl || objekttypen[p] != otBemassung)
                continue;
            double x1, y1, x2, y2, x3, y3, x4, y4;
            std::uint8_t art = 0;
            getbemassung(p, bildversatzx, bildversatzy, x1, y1, x2, y2, x3, y3, x4, y4, art);
            masstextrahmenberechnen(art, x1, y1, x2, y2, x3, y3, x4, y4);
            const double t = std::uniform_real_distribution<double>(0.05, 0.95)(zufall);
            const double gx = (punktex[1] + t * (punktex[2] - punktex[1]) + punktex[3] + t * (punktex[4] - punktex[3])) / 2;
            const double gy = (punktey[1] + t * (punktey[2] - punktey[1]) + punktey[3] + t * (punktey[4] - punktey[3])) / 2;
            const auto px = static_cast<std::int32_t>(std::lround((gx - bildversatzx) / zoomfaktor));
            const auto py = static_cast<std::int32_t>(std::lround((gy - bildversatzy) / zoomfaktor));
            beidewege(schritt + " text grip " + std::to_string(p) + " kind " + std::to_string(art), [&] {
                std::int32_t treffer = 0;
                objektsuchen(px, py, treffer);
                return treffer;
            });
        }
    }

    // Picks and crossing frames where splines swing out furthest beyond their points.
    void kurvengriffe(const std::string &schritt)
    {
        for (int i = 0; i < 8 && !kurven.empty(); ++i) {
            const std::int32_t p = kurven[static_cast<std::size_t>(wahl(static_cast<int>(kurven.size())))];
            if (p > objektanzahl || objekttypen[p] != otSpline)
                continue;
            double sx = 0, sy = 0;
            kurvenspitze(p, sx, sy);
            const double px = (sx - bildversatzx) / zoomfaktor, py = (sy - bildversatzy) / zoomfaktor;
            beidewege(schritt + " spline " + std::to_string(p), [&] {
                std::int32_t treffer = 0;
                objektsuchen(static_cast<std::int32_t>(std::lround(px)), static_cast<std::int32_t>(std::lround(py)), treffer);
                return treffer;
            });
            beidewege(schritt + " frame at spline " + std::to_string(p), [&] {
                rahmenauswahl(px + 3, py - 3, px - 3, py + 3);
                return 0;
            });
        }
    }

    // Crossing frames at the far corner of what the frame selection takes of angle symbols
    // about a centre of their own: their text, measured in pixels.
    void winkelrahmen(const std::string &schritt)
    {
        for (const std::int32_t p : massen) {
            if (p > objektanzahl || objekttypen[p] != otBemassung || mass(p).art != 10 || (mass(p).x5 == 0 && mass(p).y5 == 0))
                continue;
            double x1, y1, x2, y2, x3, y3, x4, y4;
            std::uint8_t art = 0;
            getbemassung(p, bildversatzx, bildversatzy, x1, y1, x2, y2, x3, y3, x4, y4, art);
            bereichxmin = bereichymin = 1e7;
            bereichxmax = bereichymax = -1e7;
            winkelbemassungbereichberechnen(art, x1, y1, x2, y2, x3, y3, x4, y4);
            const double ex = wahl(2) ? bereichxmax : bereichxmin, ey = wahl(2) ? bereichymax : bereichymin;
            const double px = (ex - bildversatzx) / zoomfaktor, py = (ey - bildversatzy) / zoomfaktor;
            beidewege(schritt + " frame at angle symbol " + std::to_string(p), [&] {
                rahmenauswahl(px + 2, py - 2, px - 2, py + 2);
                return 0;
            });
        }
    }

    void vergleichen(const std::string &schritt)
    {
        for (const double zoom : {0.1, 1.0, 8.0, 90.0}) {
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
            textgriffe(schritt + " zoom " + std::to_string(zoom));
            kurvengriffe(schritt + " zoom " + std::to_string(zoom));
            winkelrahmen(schritt + " zoom " + std::to_string(zoom));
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
        // From the fifth round the edited lines go on in fresh records, their copies in the old.
        undosicherung(runde >= 4);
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
    EXPECT_GT(griffe, 50);
}

// A frame a hair inside, on or a hair beyond the extent the index keeps of an object selects
// as the walk does: the index takes an object whose kept extent lies within the frame as
// inside without testing its points.
TEST_F(Indexabfragen, FramesAtTheEdgeOfAKeptExtentSelectAsTheWalkDoes)
{
    zeichnung();
    // Turned circles and ellipses, whose samples come closest to their kept square.
    for (int i = 0; i < 30; ++i) {
        const double r = 3 + wahl(20);
        bogen(bogenneu(ort(), ort(), r, wahl(2) ? r : r / 2, 0, 360, wahl(3) ? 1 : -1)).drehung =
            static_cast<float>(wahl(8) * 45);
    }
    // Huge coordinates, where the window pass's extents start.
    polygonneu({{2e7, 5}, {2e7 + 30, 5}, {2e7 + 30, 25}});
    polygonneu({{-2e7, 5}, {-2e7 + 30, 5}, {-2e7 + 30, 25}});
    polygonneu({{5, 2e7}, {35, 2e7}, {35, 2e7 + 20}});
    polygonneu({{5, -2e7}, {35, -2e7}, {35, -2e7 + 20}});
    // Points the kept extent holds exactly, on a frame's edge.
    polygonneu({{100, 100}, {130, 100}, {130, 120}}, -1);
    bitmapneu(otBitmap, 200, 200, 232, 200, 200, 216);
    int innen = 0;
    for (const double zoom : {1.0, 8.0}) {
        zoomfaktor = zoom;
        bildversatzx = bildversatzy = 0;
        for (std::int32_t p = 1; p <= objektanzahl; ++p) {
            const std::uint8_t typ = objekttypen[p];
            if (objektart(typ).linie || typ == otGruppenanfang || typ == otGruppenende)
                continue;
            Objektbox b;
            float pixel = 0, hoehe = 0;
            if (!(typ == otBemassung ? massausdehnung(p, b, pixel, hoehe) : objektart(typ).ausdehnung(p, b)))
                continue;
            const double reichweite = pixel * zoom;
            for (const double rand : {-1e-6, 0.0, 1e-12, 1e-6, 0.5}) {
                const double w = reichweite + rand * (1 + std::max(std::fabs(b.xmax), std::fabs(b.ymax)));
                const double x1 = (b.xmin - w) / zoom, y1 = (b.ymin - w) / zoom;
                const double x2 = (b.xmax + w) / zoom, y2 = (b.ymax + w) / zoom;
                const bool kreuzend = wahl(4) == 0;
                beidewege("frame at " + std::to_string(p) + " kind " + std::to_string(typ) + " zoom " +
                              std::to_string(zoom) + " hair " + std::to_string(rand),
                          [&] {
                              if (kreuzend)
                                  rahmenauswahl(x2, y1, x1, y2);
                              else
                                  rahmenauswahl(x1, y1, x2, y2);
                              innen += markierungen[p] == 1;
                              return 0;
                          });
            }
        }
    }
    zoomfaktor = 1;
    EXPECT_GT(innen, 200);
}

// Frames over thousands of other objects at once, whose answer the index sorts by other
// means than a small one's, select as the walk does, and give the same selection extents and
// kind marks: of most objects inside, these take only the box the index keeps.
TEST_F(Indexabfragen, FramesOverThousandsOfObjectsSelectAsTheWalkDoes)
{
    for (int i = 0; i < 4000; ++i) {
        const double x = ort(), y = ort();
        switch (i % 8) {
        case 0: bogenneu(x, y, 3, 2, 0, 360); break;
        case 1: polygonneu({{x, y}, {x + 4, y}, {x + 4, y + 3}}, wahl(2) ? 1 : -1); break;
        case 2: massneu(1, {x, y, x + 6, y, x, y + 2, x + 6, y + 2}); break;
        case 3: bitmapneu(wahl(4) ? otBitmap : otMetafile, x, y, x + 5, y, x, y + 4); break;
        case 4:
            // Turned ellipses and arcs lie well within their kept square.
            bogen(bogenneu(x, y, 1 + wahl(6), 1 + wahl(6), static_cast<float>(wahl(360)), 360, wahl(3) ? 1 : -1))
                .drehung = static_cast<float>(wahl(360));
            break;
        case 5: textneu(otText, x, y, QStringLiteral("Raum"), 1.5f, 6, static_cast<float>(wahl(360))); break;
        case 6: polygonneu({{x, y}, {x + 3, y + 1}, {x + 1, y + 4}}, -1, otVerlauf); break;
        default:
            // Rarely, so the kind marks of a few objects decide them.
            if (wahl(40) == 0)
                polygon(polygonneu({{x, y}, {x + 2, y}, {x, y + 2}}, -1)).schraffur = QStringLiteral("ANSI31");
            break;
        }
    }
    int viele = 0;
    for (const double zoom : {0.5, 1.0}) {
        zoomfaktor = zoom;
        for (int i = 0; i < 6; ++i) {
            const double x1 = ort() / 4 / zoom, y1 = ort() / 4 / zoom;
            const double w = (300 + ort() / 2) / zoom, h = (300 + ort() / 2) / zoom;
            const bool kreuzend = i % 2 == 1;
            beidewege("large frame " + std::to_string(i), [&] {
                if (kreuzend)
                    rahmenauswahl(x1 + w, y1, x1, y1 + h);
                else
                    rahmenauswahl(x1, y1, x1 + w, y1 + h);
                viele += std::count(markierungen.begin() + 1, markierungen.begin() + 1 + objektanzahl, 1) > 1000;
                return 0;
            });
        }
    }
    zoomfaktor = 1;
    EXPECT_GT(viele, 6);
}

} // namespace

// A window frame takes a group by the extent stored at its begin, wherever its members lie
// (the extent is not recomputed after every edit), and passes by one whose stored extent it
// does not hold, as the walk does; the last group begin passed leaves its name.
TEST_F(Indexabfragen, AGroupIsFramedByTheExtentStoredAtItsBegin)
{
    zeichnung();
    std::vector<std::int32_t> gruppen;
    for (int i = 0; i < 40; ++i) {
        const double x = ort(), y = ort();
        const std::int32_t g = gruppenanfangneu(wahl(2) ? QStringLiteral("Gruppe") : QStringLiteral("SYM Stütze"));
        // Members far from the stored extent, near it, or none at all.
        const double weg = wahl(3) == 0 ? 0 : 300 + ort();
        for (int k = wahl(3); k > 0; --k)
            linieneu(x + weg + kurz(), y + kurz(), x + weg + kurz(), y + kurz());
        gruppenendeneu();
        gruppe(g).xmin = x - 5;
        gruppe(g).ymin = y - 5;
        gruppe(g).xmax = x + 5;
        gruppe(g).ymax = y + 5;
        gruppen.push_back(g);
    }
    int gerahmt = 0;
    for (const std::int32_t g : gruppen) {
        const tgruppendaten &d = gruppe(g);
        for (const double rand : {1.0, -1.0}) {
            gruppenmodus = static_cast<std::uint8_t>(wahl(2));
            beidewege("frame at group " + std::to_string(g) + " margin " + std::to_string(rand), [&] {
                rahmenauswahl(d.xmin - rand, d.ymin - rand, d.xmax + rand, d.ymax + rand);
                gerahmt += markierungen[g] == 1;
                return 0;
            });
        }
    }
    gruppenmodus = 0;
    EXPECT_GT(gerahmt, 10);
}

// The box the index hands out with an object lying inside a frame holds every point the
// selection extents take of it, at every zoom: the extents read only objects whose box may
// widen them.
TEST_F(Indexabfragen, TheBoxesOfObjectsInsideHoldTheirSelectionExtents)
{
    zeichnung();
    for (int i = 0; i < 60; ++i) {
        const double x = ort(), y = ort();
        const double r = 0.5 + wahl(30);
        bogen(bogenneu(x, y, r, wahl(2) ? r : r / (1 + wahl(5)), static_cast<float>(wahl(360)), 360,
                       wahl(2) ? 1 : -1))
            .drehung = static_cast<float>(wahl(16) * 22.5);
        const auto hoehe = static_cast<float>(0.5 + wahl(8));
        const auto breite = static_cast<float>(1 + wahl(40));
        textneu(otKommentar, x, y, QStringLiteral("Notiz"), hoehe, breite, static_cast<float>(wahl(8) * 45)).zeilenanzahl =
            static_cast<std::uint8_t>(1 + wahl(3));
    }
    std::vector<std::int32_t> liste;
    Raumindexinnen innen;
    int geprueft = 0;
    for (const double zoom : {0.1, 1.0, 8.0}) {
        zoomfaktor = zoom;
        innen.xmin = innen.ymin = -1e6;
        innen.xmax = innen.ymax = 1e6;
        ASSERT_TRUE(raumindexabfragen(-1e6, -1e6, 1e6, 1e6, objektanzahl, true, true, liste, nullptr, true, zoom, 0,
                                      &innen));
        ASSERT_EQ(innen.positionen.size(), innen.boxen.size());
        for (std::size_t k = 0; k < innen.positionen.size(); ++k) {
            const std::int32_t p = innen.positionen[k];
            if (auswahlkennzeichen(p) == 0)
                continue;
            std::fill(markierungen.begin(), markierungen.end(), 0);
            markierungen[p] = 1;
            bereichberechnen();
            const Raumindexinnen::Box &b = innen.boxen[k];
            ASSERT_TRUE(bereichxmin >= b.xmin && bereichymin >= b.ymin && bereichxmax <= b.xmax &&
                        bereichymax <= b.ymax)
                << "object " << p << " kind " << int(objekttypen[p]) << " zoom " << zoom << ": " << bereichxmin
                << ".." << bereichxmax << " / " << bereichymin << ".." << bereichymax << " in " << b.xmin << ".."
                << b.xmax << " / " << b.ymin << ".." << b.ymax;
            ++geprueft;
        }
    }
    zoomfaktor = 1;
    std::fill(markierungen.begin(), markierungen.end(), 0);
    EXPECT_GT(geprueft, 300);
}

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

// The reach the index keeps for a dimension holds the frame of its text grip as the hit test
// computes it, for every kind with a text, at any zoom down to the font's least size, with
// typed texts, a text point of its own and the unit's name shown.
TEST_F(Indexabfragen, DimensionTextFramesLieWithinTheReachTheIndexKeeps)
{
    const double altkote = kotenbreite, altmassstab = massstab;
    const QString alteinheit = einheitenname;
    kotenbreite = 2.5;
    einheitenname = QStringLiteral("mm");
    int gemessen = 0;
    for (int fall = 0; fall < 3000; ++fall) {
        zeichnungloeschen();
        kerninitialisieren();
        const std::uint8_t art = std::array<std::uint8_t, 9>{0, 1, 2, 3, 4, 5, 6, 12, 13}[wahl(9)];
        massstab = std::array{1.0, 100.0, 0.02}[wahl(3)];
        const double x = ort(), y = ort(), g = wahl(2) ? 2 : 0.02;
        const std::int32_t p = massneu(art, {x, y, x + kurz() * g, y + kurz() * g, x + kurz() * g, y + kurz() * g,
                                             x + kurz() * g, y + kurz() * g});
        tmessdaten &d = mass(p);
        beschriften(d, x + kurz(), y + kurz());
        Objektbox box;
        float pixel = 0, hoehe = 0;
        ASSERT_TRUE(massausdehnung(p, box, pixel, hoehe)) << fall;
        for (const double zoom : {0.01, 0.1, 1.0, 8.0, 90.0, 2000.0}) {
            zoomfaktor = zoom;
            bildversatzx = wahl(200) - 100;
            bildversatzy = wahl(200) - 100;
            double x1, y1, x2, y2, x3, y3, x4, y4;
            std::uint8_t a = 0;
            getbemassung(p, bildversatzx, bildversatzy, x1, y1, x2, y2, x3, y3, x4, y4, a);
            masstextrahmenberechnen(a, x1, y1, x2, y2, x3, y3, x4, y4);
            const double w = pixel * zoom + 1.5 * kotenbreite + 2 * einheitszeichen(hoehe, zoom);
            for (int i = 1; i <= 4; ++i) {
                ASSERT_TRUE(punktex[i] >= box.xmin - w && punktex[i] <= box.xmax + w && punktey[i] >= box.ymin - w &&
                            punktey[i] <= box.ymax + w)
                    << "case " << fall << " kind " << int(art) << " zoom " << zoom << " corner " << punktex[i] << ","
                    << punktey[i] << " box " << box.xmin << ".." << box.xmax << " / " << box.ymin << ".." << box.ymax
                    << " reach " << w;
                // The cases that matter: the frame beyond the points by more than a pick box.
                const double ax = std::min({d.x1, d.x2, d.x3, d.x4}), bx = std::max({d.x1, d.x2, d.x3, d.x4});
                const double ay = std::min({d.y1, d.y2, d.y3, d.y4}), by = std::max({d.y1, d.y2, d.y3, d.y4});
                gemessen += std::max({ax - punktex[i], punktex[i] - bx, ay - punktey[i], punktey[i] - by}) > 8 * zoom;
            }
        }
    }
    EXPECT_GT(gemessen, 100);
    kotenbreite = altkote;
    massstab = altmassstab;
    einheitenname = alteinheit;
    zoomfaktor = 1;
    bildversatzx = bildversatzy = 0;
}

// The extent the index keeps for a spline holds the curve the drawing routine flattens from
// its points, for both forms, at any zoom and offset: the B-spline within the hull of its
// points, the curve through them as far as it swings out, and of a spline of more points than
// the routine draws the part it draws.
TEST_F(Indexabfragen, SplineCurvesLieWithinTheExtentTheIndexKeeps)
{
    int weit = 0;
    for (int fall = 0; fall < 1500; ++fall) {
        zeichnungloeschen();
        kerninitialisieren();
        kurven.clear();
        const double x = ort(), y = ort();
        const std::int32_t p = kurve(x, y, fall % 100 == 0 ? 1000 + wahl(150) : 2 + wahl(11));
        Objektbox box;
        ASSERT_TRUE(objektartvon(p).ausdehnung(p, box)) << fall;
        const Tpolygondaten &d = polygon(p);
        for (const double zoom : {0.01, 1.0, 90.0}) {
            const double vx = wahl(2000) - 1000, vy = wahl(2000) - 1000;
            const int n = d.punktanzahl;
            for (int i = 1; i <= n; ++i) {
                punktex[i] = (d.x[static_cast<std::size_t>(i)] - vx) / zoom;
                punktey[i] = (d.y[static_cast<std::size_t>(i)] - vy) / zoom;
            }
            const std::int32_t m = kurveberechnen(n, d.splineart);
            ASSERT_GT(m, 0);
            // The drawing rounds to whole pixels after this.
            const double rand = 1e-6 * zoom;
            for (std::int32_t i = 1; i <= m; ++i) {
                const double cx = punktexkopie[i] * zoom + vx, cy = punkteykopie[i] * zoom + vy;
                ASSERT_TRUE(cx >= box.xmin - rand && cx <= box.xmax + rand && cy >= box.ymin - rand && cy <= box.ymax + rand)
                    << "case " << fall << " form " << int(d.splineart) << " points " << n << " zoom " << zoom << " curve "
                    << cx << "," << cy << " box " << box.xmin << ".." << box.xmax << " / " << box.ymin << ".." << box.ymax;
            }
        }
        double sx, sy;
        weit += kurvenspitze(p, sx, sy) > 0.5;
    }
    // The cases that matter: curves beyond their points by more than a pick box at zoom 0.1.
    EXPECT_GT(weit, 200);
}

// A text showing project data is as wide as its value: the index measures it again whenever a
// value, or the switch that shows them, changes, however it was written.
TEST_F(Indexabfragen, ProjectDataTextsAreFoundAsWideAsTheValueTheyShow)
{
    static QString tafel[49][2];
    for (auto &zeile : tafel)
        zeile[0] = zeile[1] = QString();
    tafel[0][0] = QStringLiteral("$BauhName");
    tafel[7][0] = QStringLiteral("$ProjName");
    const zd::Wertesicherung<decltype(projektdatenhook), decltype(projektdatenanzeigen)> alt{projektdatenhook,
                                                                                        projektdatenanzeigen};
    projektdatenhook = [](int zeile, int spalte) { return zeile < 49 && spalte < 2 ? tafel[zeile][spalte] : QString(); };
    projektdatenanzeigen = 1;
    zeichnung();
    std::vector<std::int32_t> texte;
    for (int i = 0; i < 40; ++i) {
        const std::uint8_t typ = wahl(2) ? otText : otKommentar;
        const double x = ort(), y = ort();
        const QString zeile = std::array{QStringLiteral("$BauhName"), QStringLiteral("$ProjName"), QStringLiteral("$Blattname")}[wahl(3)];
        textneu(typ, x, y, zeile, 3.5f, 10, static_cast<float>(wahl(4) * 30));
        texte.push_back(objektanzahl);
    }
    // Picks and crossing frames at the far end of each frame, as it is now.
    const auto vergleichen = [&](const std::string &schritt) {
        for (const std::int32_t p : texte) {
            double x1, y1, x2, y2, x3, y3, x4, y4;
            textrahmenberechnen(p, x1, y1, x2, y2, x3, y3, x4, y4);
            const double gx = (x2 + x3) / 2, gy = (y2 + y3) / 2;
            beidewege(schritt + " text " + std::to_string(p), [&] {
                std::int32_t treffer = 0;
                objektsuchen(static_cast<std::int32_t>(std::lround(gx)), static_cast<std::int32_t>(std::lround(gy)), treffer);
                return treffer;
            });
            beidewege(schritt + " frame at text " + std::to_string(p), [&] {
                rahmenauswahl(gx + 2, gy - 2, gx - 2, gy + 2);
                return 0;
            });
        }
    };
    const int vorher = getroffen;
    vergleichen("empty values");
    tafel[0][1] = QStringLiteral("Bauherrengemeinschaft Am Langen Graben 17 bis 23");
    tafel[7][1] = QStringLiteral("Neubau eines Wohn- und Geschäftshauses mit Tiefgarage");
    vergleichen("long values");
    tafel[7][1] = QStringLiteral("Umbau");
    vergleichen("a shorter value");
    projektdatenanzeigen = 0;
    vergleichen("names shown");
    EXPECT_GT(getroffen - vorher, 60);
    EXPECT_TRUE(raumindexpruefen());
}

// An angle symbol with a centre of its own keeps an extent: what the frame selection takes of
// it, its legs, arc and text measured in pixels, lies within the reach the index keeps, at any
// zoom down to the font's least size and with typed texts.
TEST_F(Indexabfragen, AngleSymbolsAboutACentreOfTheirOwnLieWithinTheReachTheIndexKeeps)
{
    int weit = 0;
    for (int fall = 0; fall < 2000; ++fall) {
        zeichnungloeschen();
        kerninitialisieren();
        const double x = ort(), y = ort(), g = wahl(2) ? 2 : 0.02;
        const std::int32_t p = massneu(10, {x, y, x + kurz() * g, y + kurz() * g, x + kurz() * g, y + kurz() * g,
                                            kurz() * g, kurz()});
        tmessdaten &d = mass(p);
        beschriften(d, 0, 0);
        d.x5 = x + kurz() * g;
        d.y5 = y + kurz() * g;
        Objektbox box;
        float pixel = 0, hoehe = 0;
        ASSERT_TRUE(massausdehnung(p, box, pixel, hoehe)) << fall;
        ASSERT_GT(pixel, 0);
        for (const double zoom : {0.01, 0.1, 1.0, 8.0, 90.0, 2000.0}) {
            zoomfaktor = zoom;
            bildversatzx = wahl(200) - 100;
            bildversatzy = wahl(200) - 100;
            double x1, y1, x2, y2, x3, y3, x4, y4;
            std::uint8_t a = 0;
            getbemassung(p, bildversatzx, bildversatzy, x1, y1, x2, y2, x3, y3, x4, y4, a);
            bereichxmin = bereichymin = 1e7;
            bereichxmax = bereichymax = -1e7;
            winkelbemassungbereichberechnen(a, x1, y1, x2, y2, x3, y3, x4, y4);
            const double w = pixel * zoom;
            ASSERT_TRUE(bereichxmin >= box.xmin - w && bereichxmax <= box.xmax + w && bereichymin >= box.ymin - w &&
                        bereichymax <= box.ymax + w)
                << "case " << fall << " zoom " << zoom << " frame " << bereichxmin << ".." << bereichxmax << " / "
                << bereichymin << ".." << bereichymax << " box " << box.xmin << ".." << box.xmax << " / " << box.ymin
                << ".." << box.ymax << " reach " << w;
            // The cases that matter: the text beyond the legs by more than a few pixels.
            const double r = std::fabs(d.x4) + 4 * zoom;
            weit += bereichxmin < d.x5 - r || bereichxmax > d.x5 + r || bereichymin < d.y5 - r || bereichymax > d.y5 + r;
        }
    }
    EXPECT_GT(weit, 500);
    zoomfaktor = 1;
    bildversatzx = bildversatzy = 0;
}

// Turning a spline from one form into the other changes its curve in place: the index follows.
TEST_F(Indexabfragen, ASplineTurnedToTheOtherFormKeepsTheExtentOfItsNewCurve)
{
    zeichnung();
    const std::int32_t p = kurve(400, 400, 4);
    Tpolygondaten &d = polygon(p);
    // Two points close together between far ones: through them the curve swings far out.
    d.x = {0, 300, 500, 501, 300};
    d.y = {0, 380, 380, 390, 390};
    std::vector<std::int32_t> v;
    for (const std::uint8_t art : {0, 1, 0}) {
        setsplineart(p, art);
        ASSERT_TRUE(raumindexabfragen(0, 0, 1, 1, objektanzahl, true, false, v));
        EXPECT_TRUE(raumindexpruefen()) << int(art);
        double sx = 0, sy = 0;
        const double weit = kurvenspitze(p, sx, sy);
        EXPECT_EQ(weit > 5, art == 1);
        beidewege("form " + std::to_string(art), [&] {
            std::int32_t treffer = 0;
            objektsuchen(static_cast<std::int32_t>(std::lround(sx)), static_cast<std::int32_t>(std::lround(sy)), treffer);
            return treffer;
        });
    }
}

// The pick leaves out lines by the float copies the index keeps before reading their records:
// lines passing at the edge of the radius and just past a segment's end, far from the origin
// where the copies round, steep, flat and axis-parallel ones, ties at one distance, a hit list
// of twenty and more, a group and a symbol, a locked and a hidden sub-layer and fixed lines, at zooms
// where each of these lands on the edge.
TEST_F(Indexabfragen, PicksAtTheEdgeOfTheRadiusMatchTheFullWalk)
{
    folienschutz[1][2] = 1;
    folienanzeige[1] = 2;
    foliensichtbar[1][2] = 1;
    foliensichtbar[1][3] = 0;
    const double r = fangradiusbasis;
    const std::array zooms{0.013, 1.0, 6.25, 77.7};
    std::vector<std::pair<double, double>> mitten;
    for (std::size_t k = 0; k < zooms.size(); ++k) {
        const double z = zooms[k];
        const double cx = 1234567.1 + 1e4 * static_cast<double>(k), cy = -765432.3;
        mitten.emplace_back(cx, cy);
        const auto strecke = [&](double abstand, double winkel, double ueber, double laenge) {
            // Perpendicular distance and overshoot past the end in pixels.
            const double ux = std::cos(winkel), uy = std::sin(winkel);
            const double fx = cx + abstand * z * -uy, fy = cy + abstand * z * ux;
            const double ax = fx + ueber * z * ux, ay = fy + ueber * z * uy;
            return linieneu(ax, ay, ax + laenge * z * ux, ay + laenge * z * uy, 1, 1,
                            static_cast<std::uint8_t>(1 + wahl(8) / 3));
        };
        for (int i = 0; i < 240; ++i) {
            const bool gruppiert = i % 9 == 0;
            if (gruppiert)
                gruppenanfangneu(i % 18 == 0 ? QStringLiteral("SYM Fenster") : QStringLiteral("Gruppe"));
            const std::int32_t p = strecke(r - 0.6 + (i % 40) * 2.6 / 40, i * 0.61, (i % 7) * 0.25, 1 + i % 4);
            if (gruppiert)
                gruppenendeneu();
            if (i % 11 == 0)
                sperrmarken[p] = 1;
        }
        // Diagonal ones passing just inside the radius with the foot a pixel's diagonal past
        // their end.
        for (int i = 0; i < 4; ++i)
            strecke(r - 0.02, std::numbers::pi / 4 + i * std::numbers::pi / 2, 1.40, 2);
        // Ties: the same distance in eight directions, axis-parallel among them.
        for (int i = 0; i < 8; ++i)
            strecke(2, i * std::numbers::pi / 4, -1.5, 3);
        // Steep and flat ones, from about a pixel apart down to a hair.
        for (const double e : {1.0, 1e-3, 1e-6, 1e-9, 1e-12}) {
            linieneu(cx + (r + 0.7) * z, cy - 3 * z, cx + (r + 0.7 + e) * z, cy + 3 * z);
            linieneu(cx - 3 * z, cy - (r + 1.2) * z, cx + 3 * z, cy - (r + 1.2 + e) * z);
        }
        // Points, and lines exactly on the radius.
        linieneu(cx + r * z, cy, cx + r * z, cy);
        linieneu(cx - r * z, cy - z, cx - r * z, cy + z);
    }
    for (std::size_t k = 0; k < zooms.size(); ++k) {
        zoomfaktor = zooms[k];
        bildversatzx = mitten[k].first - 400 * zoomfaktor;
        bildversatzy = mitten[k].second - 300 * zoomfaktor;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                gruppenauswahlaus = static_cast<std::uint8_t>((dx + dy) & 1);
                beidewege("zoom " + std::to_string(zoomfaktor) + " pick " + std::to_string(dx) + "," + std::to_string(dy), [&] {
                    std::int32_t t = 0;
                    objektsuchen(400 + dx, 300 + dy, t);
                    return t;
                });
            }
    }
    gruppenauswahlaus = 0;
    EXPECT_GT(getroffen, 100);
}

// The same at the edge of what the segment test passes (the foot of the perpendicular a pixel
// past the end, the point on the radius), with the view's offset far from the lines on the other
// side of the origin, so their pixel coordinates are much larger than their stored ones.
TEST_F(Indexabfragen, PicksAtTheEdgeOfTheRadiusFarFromTheViewOffsetMatchTheFullWalk)
{
    const double r = fangradiusbasis;
    struct Ansicht {
        double zoom;
        std::int32_t versatz;
        double cx, cy;
    };
    const std::array ansichten{Ansicht{1.0, -6000, 3.5, 2.5}, Ansicht{0.25, -7001, 40.5, -3.5},
                               Ansicht{3.0, -5000, -60.5, 30.5}, Ansicht{1.0, -30000001, 100.5, 90.5}};
    std::vector<std::pair<std::int32_t, std::int32_t>> punkte;
    for (const Ansicht &a : ansichten) {
        const auto px = static_cast<std::int32_t>(std::lround((a.cx - a.versatz) / a.zoom));
        const auto py = static_cast<std::int32_t>(std::lround((a.cy - a.versatz) / a.zoom));
        punkte.emplace_back(px, py);
        const double sx = px * a.zoom + a.versatz, sy = py * a.zoom + a.versatz;
        for (int i = 0; i < 160; ++i) {
            // Near the diagonals, where the foot may lie furthest from the end.
            const double w = std::numbers::pi / 4 + (i % 4) * std::numbers::pi / 2 + (i / 4 % 8 - 4) * 1e-4;
            const double ux = std::cos(w), uy = std::sin(w);
            // A hair inside what the test passes, or on it.
            const double knapp = (i / 32) * 1e-5;
            const double ueber = std::min(1 / std::fabs(ux), 1 / std::fabs(uy)) * (1 - knapp);
            const double fx = sx - (r - knapp) * a.zoom * uy, fy = sy + (r - knapp) * a.zoom * ux;
            const double ex = fx - ueber * a.zoom * ux, ey = fy - ueber * a.zoom * uy;
            linieneu(ex - 3 * a.zoom * ux, ey - 3 * a.zoom * uy, ex, ey);
        }
    }
    for (std::size_t k = 0; k < ansichten.size(); ++k) {
        zoomfaktor = ansichten[k].zoom;
        bildversatzx = bildversatzy = ansichten[k].versatz;
        beidewege("view " + std::to_string(k), [&] {
            std::int32_t t = 0;
            objektsuchen(punkte[k].first, punkte[k].second, t);
            return t;
        });
    }
    EXPECT_EQ(getroffen, static_cast<int>(ansichten.size()));
}

// A large batch of new lines waits for its cells; the first pick among them reads their copies
// one by one and must leave out the same far ones as the walk.
TEST_F(Indexabfragen, PicksAmongLinesWaitingForTheirCellsMatchTheFullWalk)
{
    zoomfaktor = 1;
    bildversatzx = bildversatzy = 0;
    for (int runde = 0; runde < 6; ++runde) {
        const double cx = 300 + 700 * runde, cy = 300;
        for (int i = 0; i < 4200; ++i) {
            const double x = cx + 60 * (ort() / 800 - 0.5), y = cy + 60 * (ort() / 800 - 0.5);
            linieneu(x, y, x + kurz() / 3, y + kurz() / 3, 1, 1, static_cast<std::uint8_t>(1 + wahl(3)));
        }
        ASSERT_TRUE(raumindexwartet() || raumindexausstehend() > 0);
        const std::int32_t px = static_cast<std::int32_t>(cx) + wahl(5) - 2, py = static_cast<std::int32_t>(cy) + wahl(5) - 2;
        beidewege("round " + std::to_string(runde), [&] {
            std::int32_t t = 0;
            objektsuchen(px, py, t);
            return t;
        });
        EXPECT_TRUE(raumindexwartet()) << runde;
    }
    EXPECT_GE(getroffen, 5);
}

// Lines of an undone step dropped by the next one while they still wait for their cells, the
// whole batch (a large paste undone before the window's tick) and then half of it.
TEST_F(Indexabfragen, LinesDroppedWhileWaitingForTheirCellsLeaveAsTheWalkSeesThem)
{
    zeichnung();
    vergleichen("drawing");
    for (int runde = 0; runde < 2; ++runde) {
        const std::string schritt = "round " + std::to_string(runde);
        const std::int32_t vorher = objektanzahl;
        undoschritt();
        for (int i = 0; i < 9000; ++i) {
            if (runde == 1 && i == 4500)
                undoschritt(); // the second half a step of its own
            const double x = ort(), y = ort();
            erzeugungsschritte[linieneu(x, y, x + kurz(), y + kurz())] = aktuellerundoschritt;
        }
        const std::int32_t px = static_cast<std::int32_t>(ort()), py = static_cast<std::int32_t>(ort());
        zoomfaktor = 1;
        bildversatzx = bildversatzy = 0;
        beidewege(schritt + " pick", [&] {
            std::int32_t t = 0;
            objektsuchen(px, py, t);
            return t;
        });
        ASSERT_TRUE(raumindexwartet()) << schritt;
        rueckgaengig();
        undoschritt();
        EXPECT_EQ(objektanzahl, vorher + (runde == 1 ? 4500 : 0)) << schritt;
        EXPECT_FALSE(raumindexwartet()) << schritt;
        EXPECT_TRUE(raumindexpruefen()) << schritt;
        // The extent the fit takes: as an index built afresh has it.
        std::array<double, 4> a{}, b{};
        raumindexgesamtausdehnung(a[0], a[1], a[2], a[3]);
        raumindexleeren();
        raumindexab(1);
        raumindexgesamtausdehnung(b[0], b[1], b[2], b[3]);
        EXPECT_EQ(a, b) << schritt;
        vergleichen(schritt + " dropped");
    }
    EXPECT_GT(getroffen, 50);
}

// A long run of lines leaves the list and its cells at once while lines binned after them
// stay: those move up in their cells and are found there.
TEST_F(Indexabfragen, ARunOfLinesLeavingTheirCellsAtOnceLeavesTheLaterOnesFound)
{
    zeichnung();
    const std::int32_t von = objektanzahl + 1;
    for (int teil = 0; teil < 2; ++teil) {
        for (int i = 0; i < 6000; ++i) {
            const double x = ort(), y = ort();
            linieneu(x, y, x + kurz(), y + kurz());
        }
        ASSERT_TRUE(raumindexpruefen()) << teil;
    }
    laufentfernen(von, 6000);
    EXPECT_TRUE(raumindexpruefen());
    vergleichen("run removed");
    EXPECT_GT(getroffen, 50);
}

// The line whose point is being dragged is stretched across the surface before it is measured:
// a pick along its stretch, far from its copy, finds it as the walk does.
TEST_F(Indexabfragen, TheLineBeingPointEditedIsPickedAlongItsStretchAsTheWalkDoes)
{
    const std::int32_t gezogen = linieneu(100, 100, 110, 100);
    for (int i = 0; i < 60; ++i) {
        const double x = 300 + ort() / 2, y = 80 + ort() / 20;
        linieneu(x, y, x + kurz(), y + kurz());
    }
    objektposition = gezogen;
    fangkanten = 1;
    werkzeug = wzGriffziehen;
    kopierenaktiv = 1;
    for (const std::int32_t x : {250, 400, 550, 700})
        for (const std::int32_t dy : {-2, 0, 3})
            beidewege("pick " + std::to_string(x) + "," + std::to_string(dy), [&] {
                std::int32_t t = 0;
                objektsuchen(x, 100 + dy, t);
                return t;
            });
    std::int32_t t = 0;
    objektsuchen(760, 100, t);
    EXPECT_EQ(t, gezogen);
}

// Short lines far from the origin, where a float step of the copies the index tests first is a
// good part of a pixel at close zooms: the foot of the perpendicular a hair inside or beyond a
// pixel past their end, the point a hair inside or beyond the radius. The pick lists them as the
// walk does.
TEST_F(Indexabfragen, PicksBesideShortLinesFarFromTheOriginMatchTheFullWalk)
{
    const double r = fangradiusbasis;
    struct Stelle {
        double zoom, cx, cy;
    };
    std::vector<Stelle> stellen;
    for (const double zoom : {6.25, 77.7, 400.0})
        for (int k = 0; k < 12; ++k)
            stellen.push_back({zoom, 1234567.1 + 1e4 * static_cast<double>(stellen.size()), -765432.3 - 37.1 * k});
    for (const Stelle &s : stellen)
        for (int i = 0; i < 24; ++i) {
            const double w = i * 0.37 + s.cx * 1e-3, ux = std::cos(w), uy = std::sin(w);
            const double abstand = r - 0.06 + (i % 13) * 0.01, ueber = 0.94 + (i * 7 % 13) * 0.01;
            const double laenge = 1.3 + (i % 5) * 0.5;
            // The foot ueber pixels past the end, in the direction the line runs.
            const double fx = s.cx - abstand * s.zoom * uy, fy = s.cy + abstand * s.zoom * ux;
            const double ex = fx - ueber * s.zoom * ux, ey = fy - ueber * s.zoom * uy;
            linieneu(ex - laenge * s.zoom * ux, ey - laenge * s.zoom * uy, ex, ey);
        }
    for (const Stelle &s : stellen) {
        zoomfaktor = s.zoom;
        bildversatzx = s.cx - 400 * s.zoom;
        bildversatzy = s.cy - 300 * s.zoom;
        beidewege("zoom " + std::to_string(s.zoom) + " at " + std::to_string(s.cx), [&] {
            std::int32_t t = 0;
            objektsuchen(400, 300, t);
            return t;
        });
    }
    EXPECT_GT(getroffen, 20);
}
