#include "auswahltest.h"

#include "core/objektarten.h"
#include "edit/bereich.h"
#include "edit/drehen.h"
#include "edit/fensterauswahl.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/objektsuche.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

using zdtest::Auswahltest;

namespace {

using Punkte = std::vector<std::pair<double, double>>;

Punkte punktevon(std::int32_t p)
{
    Punkte v;
    objektartvon(p).punkte(p, [&](double &x, double &y) { v.emplace_back(x, y); });
    return v;
}

// One object of every kind, all of them inside one group, every point off the origin, off the
// turning centre and off the mirror line, so each transform moves every point.
class Objektarten : public Auswahltest {
protected:
    std::vector<std::int32_t> alle;
    bool gruppiert = true;

    void SetUp() override
    {
        Auswahltest::SetUp();
        const std::int32_t g = gruppiert ? gruppenanfangneu() : 0;
        linieneu(10, 12, 40, 18);
        for (std::uint8_t typ : {otWandachse, otWandlinie}) {
            tliniendaten &d = linie(neu(typ));
            d.x1 = 11 + typ, d.y1 = 13, d.x2 = 41, d.y2 = 19 + typ;
        }
        bogenneu(60, 70, 8, 8, 0, 360);
        polygonneu({{5, 6}, {25, 7}, {15, 30}});
        polygonneu({{6, 7}, {26, 9}, {16, 31}, {8, 20}}, 1, otSpline);
        polygonneu({{7, 8}, {27, 10}, {17, 32}}, 1, otVerlauf);
        const std::int32_t b = neu(otBezier);
        Tbezierdaten &bz = bezierpool[poolindizes[b]];
        bz.x1 = 1, bz.y1 = 2, bz.x2 = 3, bz.y2 = 9, bz.x3 = 7, bz.y3 = 11, bz.x4 = 13, bz.y4 = 4;
        massneu(1, {20, 50, 80, 50, 50, 40, 50, 45});
        bitmapneu(otBitmap, 100, 100, 140, 100, 100, 130);
        bitmapneu(otPixelflaeche, 101, 101, 141, 101, 101, 131);
        bitmapneu(otMetafile, 102, 102, 142, 102, 102, 132);
        for (std::uint8_t typ : {otText, otKommentar}) {
            const std::int32_t t = neu(typ);
            Tfliestextdaten &d = text(t);
            d.x = 30 + typ;
            d.y = 90;
            d.breite = 20;
            d.texthoehe = 3;
            d.zeilenanzahl = 1;
            d.zeilen[1] = QStringLiteral("Wand");
            d.fontname = QStringLiteral("Arial");
        }
        const std::int32_t e = gruppiert ? gruppenendeneu() : objektanzahl;
        if (gruppiert)
            gruppenbereichnachtragen(e);
        for (std::int32_t p = gruppiert ? g : 1; p <= e; ++p) {
            markierungen[p] = 1;
            alle.push_back(p);
        }
        auswahlvorhanden = 1;
        hilfslinienverschiebbar = 1;
    }
};

// The same objects without their group, so the pick and the frames meet each alone.
class EinzelneObjektarten : public Objektarten {
protected:
    EinzelneObjektarten() { gruppiert = false; }
};

} // namespace

TEST_F(Objektarten, EveryKindOfTheDrawingHasItsRowAndUnknownCodesChangeNothing)
{
    std::set<std::uint8_t> gezeichnet, tabelle;
    for (std::int32_t p : alle) {
        gezeichnet.insert(objekttypen[p]);
        EXPECT_EQ(objektartvon(p).typ, objekttypen[p]);
    }
    for (const Objektart &a : objektarten()) {
        tabelle.insert(a.typ);
        EXPECT_EQ(&objektart(a.typ), &a);
        EXPECT_NE(a.name[0], '\0');
    }
    EXPECT_EQ(gezeichnet, tabelle) << "the drawing holds every kind of the table, no other";

    const Objektart &fremd = objektart(10);
    EXPECT_EQ(fremd.typ, 0);
    const std::int32_t p = alle[1];
    const std::uint8_t alt = objekttypen[p];
    const Punkte vorher = punktevon(p);
    objekttypen[p] = 10;
    Objektbox b;
    EXPECT_FALSE(fremd.ausdehnung(p, b));
    EXPECT_FALSE(fremd.fuellung(p));
    fremd.verschieben(p, 5, 5, true);
    fremd.skalieren(p, Skalierung{2, 2});
    objekttypen[p] = alt;
    EXPECT_EQ(punktevon(p), vorher);
}

TEST_F(Objektarten, TransformThenInverseGivesBackEveryPointOfEveryKind)
{
    struct Fall {
        const char *name;
        std::function<void()> hin, zurueck;
    };
    const Fall faelle[] = {
        {"move", [] { markierteverschieben(17.5, -9.25); }, [] { markierteverschieben(-17.5, 9.25); }},
        {"rotate", [] { markiertedrehen(1, -300, -200, 37); },
         [] { markiertedrehen(1, -300, -200, -37); }},
        {"mirror", [] { markiertespiegeln(-300, -100, -300, 900); },
         [] { markiertespiegeln(-300, -100, -300, 900); }},
        {"scale", [] { markierteskalieren(2, 2); }, [] { markierteskalieren(0.5, 0.5); }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<Punkte> vorher;
        std::vector<Objektbox> ausdehnungen;
        for (std::int32_t p : alle) {
            vorher.push_back(punktevon(p));
            Objektbox b;
            objektartvon(p).ausdehnung(p, b);
            ausdehnungen.push_back(b);
        }
        f.hin();
        for (std::size_t i = 0; i < alle.size(); ++i) {
            SCOPED_TRACE(objektartvon(alle[i]).name);
            const Punkte nachher = punktevon(alle[i]);
            ASSERT_EQ(nachher.size(), vorher[i].size());
            for (std::size_t k = 0; k < nachher.size(); ++k)
                EXPECT_NE(nachher[k], vorher[i][k]) << "point " << k << " did not move";
        }
        f.zurueck();
        for (std::size_t i = 0; i < alle.size(); ++i) {
            const std::int32_t p = alle[i];
            SCOPED_TRACE(objektartvon(p).name);
            const Punkte nachher = punktevon(p);
            ASSERT_EQ(nachher.size(), vorher[i].size());
            for (std::size_t k = 0; k < nachher.size(); ++k) {
                EXPECT_NEAR(nachher[k].first, vorher[i][k].first, 1e-9);
                EXPECT_NEAR(nachher[k].second, vorher[i][k].second, 1e-9);
            }
            Objektbox b;
            objektartvon(p).ausdehnung(p, b);
            if (!ausdehnungen[i].leer()) {
                EXPECT_NEAR(b.xmin, ausdehnungen[i].xmin, 1e-9);
                EXPECT_NEAR(b.ymax, ausdehnungen[i].ymax, 1e-9);
            }
        }
    }
}

// The extent is what the spatial index keeps the object by, so it must hold every point.
TEST_F(Objektarten, TheExtentHoldsEveryPointAKindMoves)
{
    std::set<std::uint8_t> mitausdehnung;
    for (std::int32_t p : alle) {
        Objektbox b;
        if (!objektartvon(p).ausdehnung(p, b))
            continue;
        mitausdehnung.insert(objekttypen[p]);
        SCOPED_TRACE(objektartvon(p).name);
        EXPECT_TRUE(b.gut);
        for (const auto &[x, y] : punktevon(p)) {
            EXPECT_LE(b.xmin, x);
            EXPECT_GE(b.xmax, x);
            EXPECT_LE(b.ymin, y);
            EXPECT_GE(b.ymax, y);
        }
    }
    const std::set<std::uint8_t> erwartet{otLinie, otWandachse, otWandlinie, otBogen, otPolygon,
                                          otVerlauf, otBezier, otSpline, otBitmap, otPixelflaeche,
                                          otMetafile, otText, otKommentar};
    EXPECT_EQ(mitausdehnung, erwartet);
}

// The selection extents take each kind through a row of their own; a kind left out of it would
// select with no extents. Those measured by their outline agree with the kind's extent, the
// sampled and flattened ones stay inside it.
TEST_F(Objektarten, TheSelectionExtentsOfEveryKindAgreeWithItsExtent)
{
    const std::set<std::uint8_t> umriss{otLinie,   otWandachse,    otWandlinie, otPolygon,
                                        otVerlauf, otBitmap,       otPixelflaeche,
                                        otMetafile, otText,        otKommentar};
    const std::pair<const char *, std::function<void(std::int32_t)>> paesse[] = {
        {"selection", [](std::int32_t) { bereichberechnen(); }},
        {"exact", [](std::int32_t) { bereichgenauberechnen(); }},
        {"one entry",
         [](std::int32_t p) {
             bereichxmin = bereichymin = 1e9;
             bereichxmax = bereichymax = -1e9;
             objektbereicherweitern(p);
         }},
    };
    for (std::int32_t p : alle)
        markierungen[p] = 0;
    for (std::int32_t p : alle) {
        const std::uint8_t typ = objekttypen[p];
        if (typ == otGruppenanfang || typ == otGruppenende)
            continue;
        SCOPED_TRACE(objektartvon(p).name);
        markierungen[p] = 1;
        Objektbox b;
        const bool mitausdehnung = objektartvon(p).ausdehnung(p, b);
        for (const auto &[name, pass] : paesse) {
            SCOPED_TRACE(name);
            pass(p);
            ASSERT_LE(bereichxmin, bereichxmax);
            ASSERT_LE(bereichymin, bereichymax);
            if (!mitausdehnung)
                continue;
            if (umriss.contains(typ)) {
                EXPECT_NEAR(bereichxmin, b.xmin, 1e-9);
                EXPECT_NEAR(bereichymin, b.ymin, 1e-9);
                EXPECT_NEAR(bereichxmax, b.xmax, 1e-9);
                EXPECT_NEAR(bereichymax, b.ymax, 1e-9);
            } else {
                EXPECT_GE(bereichxmin, b.xmin - 1e-9);
                EXPECT_GE(bereichymin, b.ymin - 1e-9);
                EXPECT_LE(bereichxmax, b.xmax + 1e-9);
                EXPECT_LE(bereichymax, b.ymax + 1e-9);
            }
        }
        markierungen[p] = 0;
    }
}

// The pick, the window and the crossing frame each take every kind through a column of their
// own; a kind left out of one would never be picked or framed. Wall reference lines are never
// picked.
TEST_F(EinzelneObjektarten, EveryKindIsPickedAndFramedWhereItLies)
{
    struct Fall {
        std::uint8_t typ;
        double px, py; // inside or on the object: the pick's point
        double kx, ky; // on its outline: the crossing frame's point
    };
    const Fall faelle[] = {
        {otLinie, 25, 15, 25, 15},         {otWandachse, -1, -1, 31.5, 21.5},
        {otWandlinie, 32, 22, 32, 22},     {otBogen, 68, 70, 68, 70},
        {otPolygon, 15, 14, 25, 7},        {otSpline, 6, 7, 6, 7},
        {otVerlauf, 17, 16, 17, 16},       {otBezier, 13, 4, 13, 4},
        {otBemassung, 50, 50, 50, 50},     {otBitmap, 120, 115, 120, 115},
        {otPixelflaeche, 121, 116, 121, 116}, {otMetafile, 122, 117, 122, 117},
        {otText, 52, 92, 52, 92},          {otKommentar, 53, 92, 53, 92},
    };
    std::set<std::uint8_t> gesehen;
    const auto keine = [&] {
        for (std::int32_t q : alle)
            markierungen[q] = hervorhebungen[q] = 0;
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(objektart(f.typ).name);
        const std::int32_t p = *std::find_if(alle.begin(), alle.end(),
                                             [&](std::int32_t q) { return objekttypen[q] == f.typ; });
        gesehen.insert(f.typ);
        EXPECT_EQ(objekttreffer(std::lround(f.px), std::lround(f.py), p), f.px >= 0 ? 1 : 0);
        EXPECT_EQ(objekttreffer(300, 300, p), 0);

        keine();
        markierungen[p] = 1;
        bereichberechnen();
        const double l = bereichxmin - 2, o = bereichymin - 2, r = bereichxmax + 2, u = bereichymax + 2;
        keine();
        fenstermarkieren(l, o, r, u);
        EXPECT_EQ(markierungen[p], 1) << "a window about its extents";
        keine();
        fenstermarkieren(l, o, f.kx, u);
        EXPECT_EQ(markierungen[p], 0) << "a window short of it";

        keine();
        kreuzendmarkieren(f.kx + 2, f.ky + 2, f.kx - 2, f.ky - 2);
        EXPECT_EQ(markierungen[p], 1) << "a crossing frame on its outline";
        keine();
        kreuzendmarkieren(302, 302, 298, 298);
        EXPECT_EQ(markierungen[p], 0) << "a crossing frame far off";
    }
    std::set<std::uint8_t> arten;
    for (const Objektart &a : objektarten())
        if (a.typ != otGruppenanfang && a.typ != otGruppenende)
            arten.insert(a.typ);
    EXPECT_EQ(gesehen, arten);
}
