// Plain lines on the screen and on the export picture take a lean path through the renderer;
// every picture must be the one the general path paints, whatever mixes of layers, selections,
// styles, pens, groups, undo stamps, pen modes and clips the drawing and the canvas hold.
#include "renderfixture.h"

#include "core/attributzugriff.h"
#include "core/geometriezugriff.h"
#include "core/raumindex.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "render/objektrenderer.h"
#include "render/textvorlauf.h"
#include "common/ohnefaeden.h"

#include <algorithm>
#include <limits>
#include <random>

using zdtest::Render;

namespace {

struct Bild {
    QImage bild;
    std::vector<std::uint8_t> marken;
    std::uint8_t folie, linienanfang, zweifarbig, gegraut;
    std::int16_t stil;
    std::int32_t zweitfarbe;
    QPoint stiftort;
    // The last polygon's points in the point buffers, its hatch turn and its texture.
    std::vector<double> punkte;
    std::vector<int> textur;
    // The last arc's radii on the canvas and its angles.
    std::vector<double> bogen;
    // The pen colour and width and the brush style the last shape left on the canvas.
    zd::Farbe stiftfarbe;
    int stiftbreite;
    zd::PinselStil pinselstil;
};

class Bildschirmlinien : public Render {
protected:
    // How far the clip box reaches beyond the canvas.
    int m_rand = 40;
    // Off for a canvas of its own, as an export's picture of the selection has.
    bool m_bildschirm = true;
    // Drawn as the export picture instead of the screen's back buffer.
    bool m_ausgabe = false;
    // The pixels a picture must set at least.
    int m_mindestens = 200;
    // The canvas's position, the point buffers and the texture left behind compared too.
    bool m_allesgleich = false;
    // The lean path also with the arcs found ahead on helper threads.
    bool m_auchvoraus = false;

    void TearDown() override
    {
        Textvorlauf::einstellen();
        schnelllinienaus = false;
        makroeingabe = 0;
        exportvorbereitet = 0;
        Render::TearDown();
    }

    // The render on a canvas that counts as the screen's back buffer (or the export picture),
    // with what it leaves behind in the globals that later objects read.
    Bild zeichnen(bool schnell, double zoom, int vx, int vy, zd::Pixelformat format = zd::Pixelformat::Bit24,
                  const std::function<void(Leinwand &)> &vorbereiten = {})
    {
        constexpr int W = 240, H = 160;
        Leinwand c(QSize(W, H), format);
        Leinwand *eigen = nullptr;
        Leinwand *&ziel = m_ausgabe ? renderkontext().pmultiimage1 : m_bildschirm ? renderkontext().zeichenpuffer : eigen;
        Leinwand *const vorher = ziel;
        ziel = &c;
        if (vorbereiten)
            vorbereiten(c);
        schnelllinienaus = !schnell;
        objektlinienstil = 7;
        objektzweitfarbe = 3;
        std::fill(punktex + 1, punktex + 13, -7.0);
        std::fill(punktey + 1, punktey + 13, -7.0);
        objekttextur = 77;
        objekttexturgroesse = 7;
        objekttexturdrehung = 7;
        schraffurflag = 7;
        schraffurfarbe = 7;
        objektschraffurdrehung = 7;
        radiusx = radiusy = -7;
        startwinkel = endwinkel = achsenwinkel = -7;
        zeichnungzeichnen(c, 1, objektanzahl, vx, vy, W, H, -m_rand, -m_rand, W + m_rand, H + m_rand, zoom, 1);
        ziel = vorher;
        Bild b{c.bild().copy(), {}, objektfolie, objektlinienanfang, objektzweifarbig, objektgegraut,
               objektlinienstil, objektzweitfarbe, c.position(), {}, {}, {}, c.stift().farbe, c.stift().breite,
               c.pinsel().stil};
        b.marken.assign(zeichenmarken.begin(), zeichenmarken.begin() + objektanzahl + 1);
        // Every drawing here ends in polygons of three points or in arcs after them.
        b.punkte.assign(punktex + 1, punktex + 4);
        b.punkte.insert(b.punkte.end(), punktey + 1, punktey + 4);
        b.textur = {int(objekttextur), int(objekttexturgroesse), int(objekttexturdrehung), int(schraffurflag),
                    int(schraffurfarbe), int(objektschraffurdrehung * 1000)};
        b.bogen = {radiusx, radiusy, startwinkel, endwinkel, achsenwinkel};
        std::fill(zeichenmarken.begin(), zeichenmarken.end(), 0);
        return b;
    }

    // On the screen and on the export picture, which takes the colours the display options give
    // without the selection's and marks nothing as painted.
    void gleich(double zoom, int vx, int vy, zd::Pixelformat format = zd::Pixelformat::Bit24,
                const std::function<void(Leinwand &)> &vorbereiten = {})
    {
        for (const bool ausgabe : {false, true}) {
            SCOPED_TRACE(ausgabe ? "export picture" : "screen");
            m_ausgabe = ausgabe;
            gleichauf(zoom, vx, vy, format, vorbereiten);
        }
        m_ausgabe = false;
    }
    void gleichauf(double zoom, int vx, int vy, zd::Pixelformat format, const std::function<void(Leinwand &)> &vorbereiten)
    {
        const Bild allgemein = zeichnen(false, zoom, vx, vy, format, vorbereiten);
        gleichmit(allgemein, zeichnen(true, zoom, vx, vy, format, vorbereiten));
        if (m_auchvoraus) {
            // In blocks of a few positions each, at most two of them waiting for the walk.
            SCOPED_TRACE("found ahead");
            Textvorlauf::einstellen(0, 37, 2);
            gleichmit(allgemein, zeichnen(true, zoom, vx, vy, format, vorbereiten));
            Textvorlauf::einstellen();
        }
        int belegt = 0;
        for (int y = 0; y < allgemein.bild.height(); ++y)
            for (int x = 0; x < allgemein.bild.width(); ++x)
                belegt += allgemein.bild.pixel(x, y) != allgemein.bild.pixel(0, 0);
        EXPECT_GT(belegt, m_mindestens) << "the view shows lines";
    }
    void gleichmit(const Bild &allgemein, const Bild &schnell)
    {
        EXPECT_TRUE(schnell.bild == allgemein.bild);
        EXPECT_EQ(schnell.marken, allgemein.marken);
        EXPECT_EQ(schnell.folie, allgemein.folie);
        EXPECT_EQ(schnell.stil, allgemein.stil);
        EXPECT_EQ(schnell.linienanfang, allgemein.linienanfang);
        EXPECT_EQ(schnell.zweifarbig, allgemein.zweifarbig);
        EXPECT_EQ(schnell.gegraut, allgemein.gegraut);
        EXPECT_EQ(schnell.zweitfarbe, allgemein.zweitfarbe);
        if (m_allesgleich) {
            EXPECT_EQ(schnell.stiftort, allgemein.stiftort);
            EXPECT_EQ(schnell.punkte, allgemein.punkte);
            EXPECT_EQ(schnell.textur, allgemein.textur);
            EXPECT_EQ(schnell.bogen, allgemein.bogen);
            EXPECT_EQ(schnell.stiftfarbe, allgemein.stiftfarbe);
            EXPECT_EQ(schnell.stiftbreite, allgemein.stiftbreite);
            EXPECT_EQ(schnell.pinselstil, allgemein.pinselstil);
        }
    }

    // Short lines of every kind over 1000 x 1000 units, on four layers of three sub-layers,
    // some inside groups.
    void zeichnungbauen(unsigned saat)
    {
        std::mt19937 zufall(saat);
        std::uniform_real_distribution<double> ort(0, 1000), kurz(-12, 12);
        std::uniform_int_distribution<int> wahl(0, 99);
        const std::uint8_t stifte[] = {0, 1, 2, 3, 4, 98, 99, 101, 0xFE};
        for (int i = 0; i < 3000; ++i) {
            const int w = wahl(zufall);
            if (w == 0 && i % 7 == 0) {
                const double x = ort(zufall), y = ort(zufall);
                gruppeneu(i % 2 ? QStringLiteral("SYM-Tuer") : QStringLiteral("Fenster"), x, y, x + 30, y + 30);
                for (int k = 0; k < 5; ++k)
                    linieneu(x + k, y, x + k + 20, y + 10);
                neu(otGruppenende);
                continue;
            }
            const double x = ort(zufall), y = ort(zufall);
            const std::int16_t stil = w < 70 ? 1 : w < 75 ? 2 : w < 78 ? 61 : w < 80 ? -1 : w < 82 ? 55 : 1;
            const std::int32_t p = linieneu(x, y, x + kurz(zufall), y + kurz(zufall), stil,
                                            stifte[static_cast<std::size_t>(wahl(zufall)) % std::size(stifte)],
                                            (w % 3) * 0x405060);
            tliniendaten &d = linie(p);
            d.planteil = static_cast<std::uint8_t>(wahl(zufall) % 4 + (w == 5 ? 0 : 1));
            d.folie = static_cast<std::uint8_t>(wahl(zufall) % 3 + 1);
            d.zweifarbig = w % 11 == 0;
            d.setzweitfarbe(w * 1000);
            if (w == 90)
                d.linienende = 1;
            if (w == 91)
                d.linienanfang = 23; // a marker point
            if (w == 92)
                objekttypen[static_cast<std::size_t>(p)] = otWandlinie;
            if (w == 93)
                markierungen[static_cast<std::size_t>(p)] = 1;
            if (w == 94)
                hervorhebungen[static_cast<std::size_t>(p)] = 1;
            if (w == 95)
                erzeugungsschritte[static_cast<std::size_t>(p)] = 2; // undone
            if (w == 97) {
                // A run that differs in the sub-layer or the layer alone.
                for (std::uint8_t e = 2; e <= 3; ++e)
                    for (std::uint8_t f = 1; f <= 3; ++f) {
                        tliniendaten &n = linie(linieneu(x, y + 2 * f + 6 * e, x + 12, y + 2 * f + 6 * e, 1, 2));
                        n.planteil = e;
                        n.folie = f;
                    }
            }
            if (w == 96) {
                // Two lines on one pixel in different colours: the order must hold.
                linieneu(x, y, x + 10, y, 1, 1, 0x00FF00);
                linieneu(x, y, x + 10, y, 1, 2, 0xFF00FF);
            }
        }
        for (int p = 0; p < 256; ++p)
            stiftfarben[p] = p * 0x010305;
        stiftpixelbreiten[0] = 1;
        stiftbreiten[1] = 0.1;
    }

    // Arcs and polygon outlines of every kind among plain lines, small ones by the hundred as a
    // fitted view has them and some large, overlapping in other colours so the order shows.
    void formenbauen(unsigned saat)
    {
        std::mt19937 zufall(saat);
        std::uniform_real_distribution<double> ort(0, 1000), klein(0.3, 14), winkel(0, 360);
        std::uniform_int_distribution<int> wahl(0, 99);
        const std::uint8_t stifte[] = {0, 1, 2, 3, 98, 101, 0xFE, 40};
        const auto stift = [&] { return stifte[static_cast<std::size_t>(wahl(zufall)) % std::size(stifte)]; };
        const auto gemeinsam = [&](std::int32_t p, int w, std::uint8_t &ebene, std::uint8_t &folie,
                                   std::uint8_t &zweifarbig) {
            ebene = static_cast<std::uint8_t>(wahl(zufall) % 4 + (w == 5 ? 0 : 1));
            folie = static_cast<std::uint8_t>(wahl(zufall) % 3 + 1);
            zweifarbig = w % 11 == 0;
            if (w == 93)
                markierungen[static_cast<std::size_t>(p)] = 1;
            if (w == 94)
                hervorhebungen[static_cast<std::size_t>(p)] = 1;
            if (w == 95)
                erzeugungsschritte[static_cast<std::size_t>(p)] = 2; // undone
        };
        for (int i = 0; i < 2500; ++i) {
            const int w = wahl(zufall);
            const double x = ort(zufall), y = ort(zufall);
            const std::int16_t stil = w < 70 ? 1 : w < 74 ? 2 : w < 77 ? 55 : w < 80 ? -1 : w < 82 ? 0 : 1;
            if (i % 3 == 2) {
                linieneu(x, y, x + klein(zufall), y - klein(zufall), 1, stift(), (w % 3) * 0x405060);
                continue;
            }
            if (i % 3 == 0) {
                const std::int32_t p = neu(otBogen);
                tbogendaten &d = bogen(p);
                d.mittex = x;
                d.mittey = y;
                // Mostly a few pixels; now and then a circle of many chords, or one past the sheet.
                const double r = w == 7 ? 400 : w == 8 ? 60 : klein(zufall);
                d.radiusx = r;
                d.radiusy = w % 4 == 0 ? r : klein(zufall);
                d.startwinkel = w % 5 == 0 ? static_cast<float>(winkel(zufall)) : 0.0f;
                d.endwinkel = w % 5 == 0 ? static_cast<float>(winkel(zufall)) + d.startwinkel : 360.0f;
                if (w == 9)
                    d.endwinkel = d.startwinkel; // a whole turn
                if (w == 10)
                    d.endwinkel = d.startwinkel + 1000; // several turns, as a damaged file has them
                d.drehung = w % 7 == 0 ? static_cast<float>(winkel(zufall)) : 0.0f;
                d.linienstil = stil;
                d.stift = stift();
                d.farbe = (w % 5) * 0x305070;
                d.randfarbe = w * 0x10203;
                d.mitrand = w % 2;
                gemeinsam(p, w, d.planteil, d.folie, d.zweifarbig);
                continue;
            }
            // Polygons of 3 to 12 points about (x, y), some closed, some with an edge there and
            // back (an outline joined to its hole), some with line ends.
            const int n = 3 + wahl(zufall) % 10;
            const double r = w == 12 ? 300 : klein(zufall);
            std::vector<std::pair<double, double>> punkte;
            for (int k = 0; k < n; ++k)
                punkte.emplace_back(x + r * std::cos(k * 6.283 / n) + klein(zufall) / 8,
                                    y + r * std::sin(k * 6.283 / n) + klein(zufall) / 8);
            if (w % 6 == 0)
                punkte.push_back(punkte.front());
            if (w % 9 == 0) {
                // Out to a hole, round it and back the same way.
                const auto a = punkte.back();
                punkte.emplace_back(x + 0.3 * r, y);
                punkte.emplace_back(x, y + 0.3 * r);
                punkte.emplace_back(x + 0.3 * r, y);
                punkte.push_back(a);
            }
            const std::int32_t p = neu(otPolygon);
            Tpolygondaten &q = polygon(p);
            q.x.assign(punkte.size() + 1, 0.0);
            q.y.assign(punkte.size() + 1, 0.0);
            for (std::size_t k = 0; k < punkte.size(); ++k) {
                q.x[k + 1] = punkte[k].first;
                q.y[k + 1] = punkte[k].second;
            }
            q.punktanzahl = static_cast<std::uint16_t>(punkte.size());
            q.linienstil = stil;
            q.stift = stift();
            q.farbe = (w % 4) * 0x506070;
            q.randfarbe = w * 0x30201;
            q.mitrand = w % 2;
            q.texturnummer = static_cast<std::int16_t>(w % 4);
            q.texturdrehung = static_cast<std::int16_t>(w);
            if (w == 90)
                q.linienende = 1;
            if (w == 91)
                q.linienanfang = 23; // a marker point
            gemeinsam(p, w, q.planteil, q.folie, q.zweifarbig);
        }
        // Last, runs alike but for the second colour, which only the globals left behind tell
        // apart: polygons last for an odd seed, arcs last for an even one. The two kinds differ
        // in colour, so the pen left on the canvas tells which came last.
        const auto boegen = [] {
            for (int k = 0; k < 4; ++k) {
                tbogendaten &d = bogen(neu(otBogen));
                d.mittex = 500;
                d.mittey = 500;
                d.radiusx = d.radiusy = 3;
                d.endwinkel = 250; // ending elsewhere than it starts
                d.linienstil = d.stift = d.planteil = d.folie = d.zweifarbig = 1;
                d.farbe = 0x204060;
                d.randfarbe = 10 + k;
            }
        };
        const auto polygone = [] {
            for (int k = 0; k < 4; ++k) {
                Tpolygondaten &q = polygon(polygonneu(otPolygon, {{500, 500}, {505, 503}, {502, 508}}));
                q.randfarbe = 20 + k;
                q.farbe = 0x603010;
                q.zweifarbig = 1;
                q.texturnummer = static_cast<std::int16_t>(5 + k);
            }
        };
        if (saat % 2) {
            boegen();
            polygone();
        } else {
            polygone();
            boegen();
        }
        for (int p = 0; p < 256; ++p)
            stiftfarben[p] = p * 0x010305;
        stiftpixelbreiten[0] = 1;
        stiftbreiten[1] = 0.1;
        stiftbreiten[2] = 0.6;
    }
};

} // namespace

TEST_F(Bildschirmlinien, SamePictureAsTheGeneralPathInEveryView)
{
    zeichnungbauen(5);
    m_allesgleich = true;
    struct Sicht {
        double zoom;
        int vx, vy;
    };
    for (const bool breiten : {false, true}) {
        stiftbreitenanzeigen = breiten ? 1 : 0;
        for (const Sicht s : {Sicht{6.25, -100, 0}, Sicht{1.5, 300, 400}, Sicht{0.4, 500, 480}}) {
            SCOPED_TRACE(::testing::Message() << "widths " << breiten << " zoom " << s.zoom);
            gleich(s.zoom, s.vx, s.vy);
            gleich(s.zoom, s.vx, s.vy, zd::Pixelformat::Bit32);
        }
    }
}

TEST_F(Bildschirmlinien, SamePictureUnderTheDisplayStates)
{
    zeichnungbauen(11);
    stiftbreitenanzeigen = 0;
    struct Zustand {
        const char *name;
        std::function<void()> setzen;
    };
    const Zustand zustaende[] = {
        {"hidden layers and sub-layers", [] {
             allesichtbar = 0;
             aktivesplanteil = 2;
             planteilanzeige = 2;
             planteilsichtbar[1] = 1;
             planteilsichtbar[3] = 0;
             planteilsichtbar[4] = 1;
             folienanzeige[1] = 2;
             foliensichtbar[1][2] = 1;
             foliensichtbar[1][3] = 0;
             folienanzeige[4] = 0;
             planteilfolien[4] = 3;
         }},
        {"grey layers", [] {
             graueplanteile = 1;
             grauefolien = 1;
             aktivesplanteil = 3;
             foliennamen[3][2] = QStringLiteral("Zwei");
         }},
        {"record colours and selection colour", [] {
             stiftbreitenanzeigen = 1;
             markierungsfarbmodus = 1;
             rahmenanzeige = 1;
             auswahlvorhanden = 1;
         }},
        {"lines hidden", [] { liniensichtbar = 0; }},
        {"markers shown white", [] { markerpunkteanzeige = 1; }},
        {"hidden groups", [] { gruppenmodus = 0; }},
        {"blinking", [] {
             blinkphase = 1;
             blinkfarbe = 0x123456;
         }},
        {"styles shown plain", [] { linienstilesichtbar = 0; }},
        // Lines alike but for the selection, selected and not in turn: the colour follows it.
        {"runs of selected lines", [] {
             for (std::int32_t p = 1; p <= objektanzahl; ++p) {
                 markierungen[static_cast<std::size_t>(p)] = p / 3 % 2;
                 if (objekttypen[static_cast<std::size_t>(p)] == otLinie) {
                     tliniendaten &d = linienpool[poolindizes[static_cast<std::size_t>(p)]];
                     d.stift = 2;
                     d.farbe = 0x405060;
                     d.planteil = d.folie = 1;
                     d.zweifarbig = 0;
                 }
             }
             markierungsfarbmodus = 0;
             auswahlvorhanden = 1;
         }},
        // Selected lines show on hidden layers and in hidden groups, and what the filter leaves
        // in the globals differs between the two: the last lines take a layer and sub-layer
        // first met inside a hidden group, around a dashed line whose style and sub-layer the
        // filter leaves.
        {"a selection over hidden layers and groups", [] {
             for (std::int32_t p = 1; p <= objektanzahl; ++p)
                 markierungen[static_cast<std::size_t>(p)] = p % 2;
             allesichtbar = 0;
             aktivesplanteil = 2;
             planteilanzeige = 2;
             planteilsichtbar[3] = 0;
             folienanzeige[2] = 2;
             foliensichtbar[2][1] = 1;
             foliensichtbar[2][2] = 0;
             foliensichtbar[2][4] = 1;
             gruppenmodus = 0;
             const auto dazu = [](double y, std::uint8_t f, std::int16_t stil, std::uint8_t gewaehlt) {
                 const std::int32_t p = linieneu(400, y, 450, y + 20, stil, 2);
                 linie(p).planteil = 2;
                 linie(p).folie = f;
                 markierungen[static_cast<std::size_t>(p)] = gewaehlt;
             };
             gruppeneu(QStringLiteral("SYM-Tuer"), 400, 450, 450, 470);
             dazu(450, 4, 1, 1);
             neu(otGruppenende);
             dazu(460, 4, 1, 1);
             dazu(470, 1, 2, 0);
             dazu(480, 4, 1, 1);
             auswahlvorhanden = 1;
         }},
        {"selected lines under a macro's input", [] {
             for (std::int32_t p = 1; p <= objektanzahl; ++p)
                 markierungen[static_cast<std::size_t>(p)] = p % 5 == 0;
             makroeingabe = 1;
         }},
    };
    for (const Zustand &z : zustaende) {
        SCOPED_TRACE(z.name);
        zdtest::renderzustandruecksetzen();
        zeichnungbauen(11);
        stiftbreitenanzeigen = 0;
        z.setzen();
        // A grey ground, so white lines show.
        gleich(1.5, 300, 400, zd::Pixelformat::Bit24, [](Leinwand &c) { c.fuellen(QRect(0, 0, 240, 160), 0x808080); });
    }
}

TEST_F(Bildschirmlinien, SamePictureWithTheCanvasInOtherModesAndClips)
{
    zeichnungbauen(23);
    stiftbreitenanzeigen = 0;
    struct Vorbereitung {
        const char *name;
        std::function<void(Leinwand &)> setzen;
    };
    const Vorbereitung faelle[] = {
        {"xor pen", [](Leinwand &c) { c.setStiftModus(zd::StiftModus::Xor); }},
        {"not pen", [](Leinwand &c) { c.setStiftModus(zd::StiftModus::Not); }},
        {"dashed pen", [](Leinwand &c) { c.setStiftStil(zd::StiftStil::Dash); }},
        {"clip rectangle", [](Leinwand &c) { c.setClipRect(QRect(17, 9, 150, 101)); }},
        {"clip of two rectangles", [](Leinwand &c) {
             c.setClipRegion(QRegion(QRect(0, 0, 60, 60)) + QRegion(QRect(100, 80, 90, 70)));
         }},
        {"clip outside", [](Leinwand &c) { c.setClipRect(QRect(-50, -50, 10, 10)); }},
    };
    for (const bool ausgabe : {false, true})
        for (const Vorbereitung &v : faelle) {
            SCOPED_TRACE(::testing::Message() << v.name << (ausgabe ? " on the export picture" : ""));
            m_ausgabe = ausgabe;
            const Bild allgemein = zeichnen(false, 1.5, 300, 400, zd::Pixelformat::Bit24, v.setzen);
            const Bild schnell = zeichnen(true, 1.5, 300, 400, zd::Pixelformat::Bit24, v.setzen);
            EXPECT_TRUE(schnell.bild == allgemein.bild);
            EXPECT_EQ(schnell.marken, allgemein.marken);
        }
}

// A window into a drawing large enough for the spatial index, fitted and zoomed in.
TEST_F(Bildschirmlinien, SamePictureThroughTheSpatialIndex)
{
    zeichnungbauen(31);
    stiftbreitenanzeigen = 0;
    gleich(0.8, 450, 450);
    gleich(4.5, -10, -10);
    raumindexaus = true;
    const Bild ohneindex = zeichnen(true, 0.8, 450, 450);
    raumindexaus = false;
    EXPECT_TRUE(zeichnen(true, 0.8, 450, 450).bild == ohneindex.bild);
}

// Lines the index keeps no copy of are drawn from their records, most of them in runs alike:
// with the index off, and as a move leaves a selection, on fresh records beside their copies.
TEST_F(Bildschirmlinien, SamePictureFromTheRecordsOfLinesTheIndexKeepsNoCopyOf)
{
    zeichnungbauen(23);
    stiftbreitenanzeigen = 0;
    raumindexaus = true;
    gleich(0.8, 450, 450);
    gleich(4.5, -10, -10);
    raumindexaus = false;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (objekttypen[static_cast<std::size_t>(p)] == otLinie && p % 4 != 0)
            markierungen[static_cast<std::size_t>(p)] = 1;
    auswahlvorhanden = 1;
    const std::int32_t vorher = objektanzahl;
    undosicherung(true);
    ASSERT_GT(objektanzahl, vorher + vorher / 2);
    ASSERT_GT(raumindexueberall(), static_cast<std::size_t>(vorher / 2));
    gleich(0.8, 450, 450);
    gleich(4.5, -10, -10);
}

// Far from the origin the index's float copy of a line is coarser than its record: wherever the
// copy would round to another pixel, or lie on the other side of the clip box's edge, the
// record decides.
TEST_F(Bildschirmlinien, SamePictureWhereTheFloatCopyWouldRoundOrClipOtherwise)
{
    // Floats step by 1/128 here: a coordinate a millionth off a pixel's half has its copy on
    // the half or past it, and half the lines run backwards, so both ends round either way.
    constexpr int b = 100000;
    for (int i = 0; i < 1200; ++i) {
        const double d = i % 2 ? 1e-6 : -1e-6;
        const double halb = i % 5 == 0 ? 0.25 : 0.5;
        const double x = b + (i % 40) * 6 + halb + d, y = b + (i / 40) * 5 + halb - d;
        const std::int32_t farbe = (i % 3) * 0x306090;
        if (i % 4 < 2)
            linieneu(x, y, x + 3 + d, y + 2 - d, 1, 1, farbe);
        else
            linieneu(x + 3 + d, y + 2 - d, x, y, 1, 1, farbe);
    }
    // A millionth outside and inside the box's left and top edges, on the canvas's edge.
    for (int k = 0; k < 40; ++k) {
        const double d = k % 2 ? 1e-6 : -1e-6;
        linieneu(b + d, b + 3 * k, b + d, b + 3 * k + 2);
        linieneu(b + 6 * k, b + d, b + 6 * k + 2, b + d);
    }
    stiftpixelbreiten[0] = 1;
    m_rand = 0;
    // Thin, and three pixels wide: a wide stroke too is set at the ends the record rounds to.
    for (const double breite : {0.1, 3.0}) {
        SCOPED_TRACE(::testing::Message() << "pen width " << breite);
        stiftbreitenanzeigen = breite > 1 ? 1 : 0;
        stiftbreiten[1] = breite;
        gleich(1.0, b, b);
        gleich(1.0, b, b, zd::Pixelformat::Bit32);
    }
}

// Attributes written after a redraw (which brought the index's copy up to date) show in the
// next one as the general path paints them.
TEST_F(Bildschirmlinien, SamePictureAfterLineAttributesChangeBetweenRedraws)
{
    zeichnungbauen(41);
    stiftbreitenanzeigen = 1; // record colours
    allesichtbar = 0;
    planteilanzeige = 2;
    planteilsichtbar[4] = 0;
    gleich(1.5, 300, 400);
    int geaendert = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (objekttypen[p] != otLinie || getlinienstil(p) != 1)
            continue;
        switch (p % 9) {
        case 0: setfarbe(p, 0x0000FF); break;
        case 3: setplanteil(p, 4); break; // hidden
        case 6: setlinienenden(p, 1, 0); break;
        default: continue;
        }
        ++geaendert;
    }
    ASSERT_GT(geaendert, 300);
    gleich(1.5, 300, 400);
}

// An export's picture of the selection (the symbol preview) on a canvas of its own: only the
// selected lines, each in its own colour, whatever the screen shows of layers, markers or
// selection colours.
TEST_F(Bildschirmlinien, SamePictureOfTheSelectionAnExportDraws)
{
    struct Zustand {
        const char *name;
        std::function<void()> setzen;
    };
    const Zustand zustaende[] = {
        {"half the lines selected", [] {}},
        {"runs of selected lines alike but for the mark", [] {
             for (std::int32_t p = 1; p <= objektanzahl; ++p)
                 if (objekttypen[static_cast<std::size_t>(p)] == otLinie) {
                     tliniendaten &d = linienpool[poolindizes[static_cast<std::size_t>(p)]];
                     d.stift = 2;
                     d.farbe = 0x405060;
                     d.planteil = d.folie = 1;
                     d.zweifarbig = 0;
                 }
         }},
        {"hidden layers and lines", [] {
             allesichtbar = 0;
             planteilanzeige = 2;
             planteilsichtbar[2] = 0;
             liniensichtbar = 0;
         }},
        {"selection colours and white markers on the screen", [] {
             markierungsfarbmodus = 1;
             auswahlvorhanden = 1;
             markerpunkteanzeige = 1;
             stiftbreitenanzeigen = 1;
         }},
        {"grey layers", [] {
             graueplanteile = 1;
             grauefolien = 1;
             aktivesplanteil = 3;
             foliennamen[3][2] = QStringLiteral("Zwei");
         }},
    };
    m_bildschirm = false;
    for (const Zustand &z : zustaende) {
        SCOPED_TRACE(z.name);
        zdtest::renderzustandruecksetzen();
        zeichnungbauen(17);
        stiftbreitenanzeigen = 0;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            markierungen[static_cast<std::size_t>(p)] = p / 3 % 2;
        z.setzen();
        exportvorbereitet = 1;
        gleich(1.5, 300, 400, zd::Pixelformat::Bit24, [](Leinwand &c) { c.fuellen(QRect(0, 0, 240, 160), 0x808080); });
        gleich(0.8, 450, 450);
        exportvorbereitet = 0;
    }
    // The selection alone: without a mark nothing shows.
    std::fill(markierungen.begin(), markierungen.end(), 0);
    exportvorbereitet = 1;
    const Bild leer = zeichnen(true, 1.5, 300, 400);
    for (int y = 0; y < leer.bild.height(); ++y)
        for (int x = 0; x < leer.bild.width(); ++x)
            ASSERT_EQ(leer.bild.pixel(x, y), leer.bild.pixel(0, 0));
}

// Arcs and polygon outlines take the lean path too: the same pictures, with what they leave
// in the globals, in views from far to near (small circles of few chords, large ones of many,
// ones past the canvas's edge), with and without pen widths, on both pixel formats.
TEST_F(Bildschirmlinien, ArcsAndPolygonsSameAsTheGeneralPathInEveryView)
{
    formenbauen(7);
    m_allesgleich = true;
    m_auchvoraus = true;
    struct Sicht {
        double zoom;
        int vx, vy;
    };
    // Textures shown, so the texture a polygon leaves in the globals tells which one it was.
    texturensichtbar = 1;
    for (const bool breiten : {false, true}) {
        stiftbreitenanzeigen = breiten ? 1 : 0;
        for (const Sicht s : {Sicht{6.25, -100, 0}, Sicht{1.5, 300, 400}, Sicht{0.3, 520, 500}}) {
            SCOPED_TRACE(::testing::Message() << "widths " << breiten << " zoom " << s.zoom);
            gleich(s.zoom, s.vx, s.vy);
            gleich(s.zoom, s.vx, s.vy, zd::Pixelformat::Bit32);
        }
    }
    // Zoomed in without the index: every object is visited, most lie outside the view, the
    // drawing's last ones too.
    raumindexaus = true;
    gleich(0.3, 520, 500);
    raumindexaus = false;
}

// A run of lines right after the arcs: what the arcs leave on the canvas comes before the lines
// set their pen, not after.
TEST_F(Bildschirmlinien, LinesAfterArcsLeaveTheirOwnPen)
{
    formenbauen(8);
    m_allesgleich = true;
    m_auchvoraus = true;
    stiftbreitenanzeigen = 0;
    for (int k = 0; k < 3; ++k)
        linieneu(490 + 4 * k, 495, 510, 505 + 3 * k, 1, 1, 0x10A0C0);
    // Through the index's candidates and along the whole list.
    for (const bool ohne : {false, true}) {
        SCOPED_TRACE(ohne ? "without the index" : "with the index");
        raumindexaus = ohne;
        gleich(1.5, 300, 400);
        gleich(0.8, 450, 450);
    }
    raumindexaus = false;
}

TEST_F(Bildschirmlinien, ArcsAndPolygonsSameUnderTheDisplayStates)
{
    m_allesgleich = true;
    m_auchvoraus = true;
    struct Zustand {
        const char *name;
        std::function<void()> setzen;
    };
    const Zustand zustaende[] = {
        {"hidden layers and sub-layers", [] {
             allesichtbar = 0;
             aktivesplanteil = 2;
             planteilanzeige = 2;
             planteilsichtbar[1] = 1;
             planteilsichtbar[3] = 0;
             planteilsichtbar[4] = 1;
             folienanzeige[1] = 2;
             foliensichtbar[1][2] = 1;
             foliensichtbar[1][3] = 0;
         }},
        {"grey layers", [] {
             graueplanteile = 1;
             grauefolien = 1;
             aktivesplanteil = 3;
             foliennamen[3][2] = QStringLiteral("Zwei");
         }},
        {"record colours and selection colour", [] {
             stiftbreitenanzeigen = 1;
             markierungsfarbmodus = 1;
             rahmenanzeige = 1;
         }},
        {"lines hidden", [] { liniensichtbar = 0; }},
        {"areas hidden", [] { flaechensichtbar = 0; }},
        {"styles shown plain", [] { linienstilesichtbar = 0; }},
        {"textures shown", [] { texturensichtbar = 1; }},
        {"centre marks", [] { kreismittelpunkte = 3; }},
        {"anchor edges shown", [] { renderkontext().fkankerlinien = [] { return true; }; }},
        {"hole tool with anchor edges", [] {
             werkzeug = wzLochschneiden;
             renderkontext().ankerlinienanzeigen = [] { return true; };
         }},
        // The filter shows selected objects on hidden layers while a selection is present.
        {"selected ones on hidden layers", [] {
             allesichtbar = 0;
             aktivesplanteil = 2;
             planteilanzeige = 2;
             planteilsichtbar[1] = 0;
             planteilsichtbar[3] = 0;
             for (std::int32_t p = 1; p <= objektanzahl; ++p)
                 markierungen[static_cast<std::size_t>(p)] = p % 4 == 0;
             auswahlvorhanden = 1;
         }},
        {"a macro's drawing", [] { makrozeichnen = 1; }},
        {"selected ones under a macro's input", [] {
             for (std::int32_t p = 1; p <= objektanzahl; ++p)
                 markierungen[static_cast<std::size_t>(p)] = p % 5 == 0;
             makroeingabe = 1;
         }},
        {"blinking", [] {
             blinkphase = 1;
             blinkfarbe = 0x123456;
         }},
        // Alike but for the selection, selected and not in turn: the colour follows it.
        {"runs of selected ones", [] {
             for (std::int32_t p = 1; p <= objektanzahl; ++p)
                 markierungen[static_cast<std::size_t>(p)] = p / 3 % 2;
             markierungsfarbmodus = 0;
         }},
    };
    for (const Zustand &z : zustaende) {
        SCOPED_TRACE(z.name);
        zdtest::renderzustandruecksetzen();
        formenbauen(14);
        stiftbreitenanzeigen = 0;
        z.setzen();
        // With lines hidden only the areas show.
        m_mindestens = liniensichtbar == 0 ? 100 : 200;
        gleich(1.5, 300, 400, zd::Pixelformat::Bit24, [](Leinwand &c) { c.fuellen(QRect(0, 0, 240, 160), 0x808080); });
    }
}

TEST_F(Bildschirmlinien, ArcsAndPolygonsSameWithTheCanvasInOtherModesAndClips)
{
    formenbauen(29);
    stiftbreitenanzeigen = 0;
    struct Vorbereitung {
        const char *name;
        std::function<void(Leinwand &)> setzen;
    };
    const Vorbereitung faelle[] = {
        {"xor pen", [](Leinwand &c) { c.setStiftModus(zd::StiftModus::Xor); }},
        {"dashed pen", [](Leinwand &c) { c.setStiftStil(zd::StiftStil::Dash); }},
        {"clip rectangle", [](Leinwand &c) { c.setClipRect(QRect(17, 9, 150, 101)); }},
        {"clip of two rectangles", [](Leinwand &c) {
             c.setClipRegion(QRegion(QRect(0, 0, 60, 60)) + QRegion(QRect(100, 80, 90, 70)));
         }},
    };
    for (const bool ausgabe : {false, true})
        for (const Vorbereitung &v : faelle) {
            SCOPED_TRACE(::testing::Message() << v.name << (ausgabe ? " on the export picture" : ""));
            m_ausgabe = ausgabe;
            const Bild allgemein = zeichnen(false, 1.5, 300, 400, zd::Pixelformat::Bit24, v.setzen);
            const Bild schnell = zeichnen(true, 1.5, 300, 400, zd::Pixelformat::Bit24, v.setzen);
            EXPECT_TRUE(schnell.bild == allgemein.bild);
            EXPECT_EQ(schnell.marken, allgemein.marken);
        }
}

// The export's picture of the selection: only the selected arcs and polygons, in their colours.
TEST_F(Bildschirmlinien, ArcsAndPolygonsSameInThePictureOfTheSelection)
{
    formenbauen(19);
    m_allesgleich = true;
    m_auchvoraus = true;
    stiftbreitenanzeigen = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[static_cast<std::size_t>(p)] = p / 2 % 2;
    m_bildschirm = false;
    exportvorbereitet = 1;
    gleich(1.5, 300, 400, zd::Pixelformat::Bit24, [](Leinwand &c) { c.fuellen(QRect(0, 0, 240, 160), 0x808080); });
    gleich(0.8, 450, 450);
}

// A solid arc with a value that is no number is parked by the general path, which writes its
// record, while helpers find the arcs about it ahead: each render, from the broken records,
// shows the walk's picture and parks them all.
TEST_F(Bildschirmlinien, BrokenArcsAmongArcsFoundAheadParkedAsByTheWalk)
{
    formenbauen(7);
    m_allesgleich = true;
    stiftbreitenanzeigen = 0;
    raumindexaus = true;
    std::vector<std::int32_t> kaputt;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (objekttypen[static_cast<std::size_t>(p)] == otBogen && bogen(p).linienstil == 1 && p % 4 == 0)
            kaputt.push_back(p);
    ASSERT_GT(kaputt.size(), 100u);
    const auto brechen = [&] {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        for (std::size_t k = 0; k < kaputt.size(); ++k) {
            tbogendaten &d = bogen(kaputt[k]);
            if (k % 3 == 0)
                d.mittex = nan;
            else if (k % 3 == 1)
                d.radiusy = nan;
            else
                d.endwinkel = std::numeric_limits<float>::quiet_NaN();
        }
    };
    // Which are parked: those the walk draws.
    const auto geparkt = [&] {
        std::vector<bool> ja;
        for (const std::int32_t p : kaputt) {
            const tbogendaten &d = bogen(p);
            ja.push_back(d.mittex == -5000000.0 && d.radiusy == 1.0 && d.endwinkel == 360.0f);
        }
        return ja;
    };
    brechen();
    const Bild allgemein = zeichnen(false, 0.3, 520, 500);
    const std::vector<bool> vorbild = geparkt();
    ASSERT_GT(std::count(vorbild.begin(), vorbild.end(), true), 100);
    Textvorlauf::einstellen(0, 37, 2);
    for (int runde = 0; runde < 3; ++runde) {
        SCOPED_TRACE(runde);
        brechen();
        gleichmit(allgemein, zeichnen(true, 0.3, 520, 500));
        EXPECT_EQ(geparkt(), vorbild);
    }
    raumindexaus = false;
}


namespace {

class Bildschirmtexte : public Bildschirmlinien {
protected:
    // Every walk finds its texts ahead on helper threads, in blocks of a few positions each, at
    // most two of them waiting for the walk.
    void SetUp() override
    {
        Bildschirmlinien::SetUp();
        Textvorlauf::einstellen(0, 37, 2);
    }
    void TearDown() override
    {
        Textvorlauf::einstellen();
        Bildschirmlinien::TearDown();
    }

// Texts of every kind over 1000 x 1000 units among lines: heights either side of the size
// below which a text is drawn as strokes, angles, several lines and line spacings, style runs
// (bold, italic, raised, lowered, underlined, with background), alignments, shadows, gradient
// letters, project data names, carriage returns, comments, layers, selections and undo stamps.
static void textebauen(unsigned saat)
{
    std::mt19937 zufall(saat);
    std::uniform_real_distribution<double> ort(0, 1000);
    std::uniform_int_distribution<int> wahl(0, 99);
    const float hoehen[] = {0.3f, 1.5f, 3.0f, 4.0f, 6.5f, 6.6f, 9.0f};
    const float winkel[] = {0.0f, 0.0f, 0.0f, 30.0f, 90.0f, 271.5f};
    const QString woerter[] = {QStringLiteral("Raum 12"), QStringLiteral("WC"), QStringLiteral("Küche"),
                               QStringLiteral("Treppenhaus Nord"), QString()};
    // Style codes as the records keep them: 0 plain, 1 bold, 2 italic, 4 underlined, 16 with
    // background, 32 raised, 64 lowered.
    const std::uint8_t stile[] = {0, 0, 1, 2, 3, 4, 16, 32, 64};
    for (int i = 0; i < 1500; ++i) {
        const int w = wahl(zufall);
        const double x = ort(zufall), y = ort(zufall);
        if (w < 40) {
            linieneu(x, y, x + 10, y + (w % 7), 1, 1, (w % 3) * 0x405060);
            continue;
        }
        const std::int32_t p = neu(w % 17 == 0 ? otKommentar : otText);
        Tfliestextdaten &d = text(p);
        d.x = x;
        d.y = y;
        d.texthoehe = hoehen[static_cast<std::size_t>(wahl(zufall)) % std::size(hoehen)];
        d.winkel = winkel[static_cast<std::size_t>(wahl(zufall)) % std::size(winkel)];
        d.zeilenanzahl = static_cast<std::uint8_t>(1 + wahl(zufall) % 3);
        d.zeilenabstand = static_cast<std::uint8_t>(w % 4 == 0 ? 0 : 60 + w);
        d.fontname = w == 41 ? QString() : w == 42 ? QStringLiteral("Ein sehr langer Schriftname, der abgeschnitten wird")
                                         : w % 2 ? QStringLiteral("Arial") : QStringLiteral("Times New Roman");
        d.textfarbe = (w % 5) * 0x203040;
        d.zweitfarbe = 0x00FFFF;
        d.planteil = static_cast<std::uint8_t>(wahl(zufall) % 4 + 1);
        d.folie = static_cast<std::uint8_t>(wahl(zufall) % 3 + 1);
        d.ausrichtung = static_cast<std::uint8_t>(w % 9 == 0 ? 1 : w % 11 == 0 ? 2 : 0);
        for (int L = 1; L <= d.zeilenanzahl; ++L) {
            QString t = woerter[static_cast<std::size_t>(wahl(zufall)) % std::size(woerter)];
            QString s;
            for (qsizetype k = 0; k < t.size(); ++k)
                s += stilzeichen(w % 3 == 0 ? stile[static_cast<std::size_t>(wahl(zufall)) % std::size(stile)] : 0);
            if (w == 43)
                s.chop(3); // fewer style characters than letters
            if (w == 44)
                t.insert(1, QLatin1Char('\r'));
            d.zeilen[static_cast<std::size_t>(L)] = t;
            d.stile[static_cast<std::size_t>(L)] = s;
        }
        d.breite = static_cast<float>(d.texthoehe * 0.6 * 20);
        if (w == 45)
            d.zeilen[1] = QStringLiteral("$ProjName");
        if (w == 46)
            d.stilbyte2 = 3; // shadow
        if (w == 47)
            d.stilbyte1 = 1; // gradient letters
        if (w == 48)
            markierungen[static_cast<std::size_t>(p)] = 1;
        if (w == 49)
            hervorhebungen[static_cast<std::size_t>(p)] = 1;
        if (w == 50)
            erzeugungsschritte[static_cast<std::size_t>(p)] = 2; // undone
        if (w == 51) {
            // A hidden symbol group around it.
            gruppeneu(QStringLiteral("SYM-Schild"), x, y, x + 30, y + 30);
            linieneu(x, y, x + 8, y + 8);
            neu(otGruppenende);
        }
    }
    stiftpixelbreiten[0] = 1;
}
};

} // namespace

TEST_F(Bildschirmtexte, TextsShowTheGeneralPathsPicture)
{
    struct Zustand {
        const char *name;
        std::function<void()> setzen;
    };
    const Zustand zustaende[] = {
        {"all shown", [] {}},
        {"hidden layers and sub-layers", [] {
             allesichtbar = 0;
             aktivesplanteil = 2;
             planteilanzeige = 2;
             planteilsichtbar[1] = 1;
             planteilsichtbar[3] = 0;
             planteilsichtbar[4] = 1;
             folienanzeige[1] = 2;
             foliensichtbar[1][2] = 1;
             foliensichtbar[1][3] = 0;
         }},
        {"grey layers", [] {
             graueplanteile = 1;
             grauefolien = 1;
             aktivesplanteil = 3;
             foliennamen[3][2] = QStringLiteral("Zwei");
         }},
        {"selection colours", [] {
             markierungsfarbmodus = 1;
             rahmenanzeige = 1;
             auswahlvorhanden = 1;
         }},
        {"texts hidden", [] { beschriftungensichtbar = 0; }},
        {"comments hidden", [] { kommentaresichtbar = 0; }},
        {"hidden groups", [] { gruppenmodus = 0; }},
        {"selected texts under a macro's input", [] { makroeingabe = 1; }},
    };
    for (const bool voraus : {true, false})
    for (const Zustand &z : zustaende)
        for (const double zoom : {1.5, 4.0}) {
            SCOPED_TRACE(::testing::Message() << z.name << ", zoom " << zoom << (voraus ? ", found ahead" : ", walked"));
            Textvorlauf::einstellen(voraus ? 0 : Textvorlauf::kAb, 37, 2);
            zdtest::renderzustandruecksetzen();
            textebauen(7);
            stiftbreitenanzeigen = 0;
            z.setzen();
            // Fitted, every text is strokes; closer, some show letters.
            gleich(zoom, zoom < 2 ? 300 : 0, zoom < 2 ? 400 : 0, zd::Pixelformat::Bit24,
                   [](Leinwand &c) { c.fuellen(QRect(0, 0, 240, 160), 0x808080); });
        }
}

TEST_F(Bildschirmtexte, TextsShowTheGeneralPathsPictureOnEveryCanvas)
{
    textebauen(13);
    stiftbreitenanzeigen = 0;
    struct Vorbereitung {
        const char *name;
        std::function<void(Leinwand &)> setzen;
    };
    const Vorbereitung faelle[] = {
        {"plain", [](Leinwand &) {}},
        {"xor pen", [](Leinwand &c) { c.setStiftModus(zd::StiftModus::Xor); }},
        {"clear brush", [](Leinwand &c) { c.setPinselStil(zd::PinselStil::Clear); }},
        {"clip rectangle", [](Leinwand &c) { c.setClipRect(QRect(17, 9, 150, 101)); }},
        {"clip of two rectangles", [](Leinwand &c) {
             c.setClipRegion(QRegion(QRect(0, 0, 60, 60)) + QRegion(QRect(100, 80, 90, 70)));
         }},
    };
    for (const zd::Pixelformat format : {zd::Pixelformat::Bit24, zd::Pixelformat::Bit32})
        for (const Vorbereitung &v : faelle) {
            SCOPED_TRACE(v.name);
            gleich(1.5, 300, 400, format, v.setzen);
        }
}

// Where no helper thread starts, the walk finds every block itself.
TEST_F(Bildschirmtexte, TextsFoundAheadWhereNoHelperThreadStarts)
{
    textebauen(23);
    stiftbreitenanzeigen = 0;
    const zdtest::Ohnefaeden ohne;
    ASSERT_TRUE(zdtest::Ohnefaeden::wirksam());
    gleich(1.5, 300, 400);
}

// What an export picture is left with after a text drawn as strokes, which the drawing after
// the render starts from.
TEST_F(Bildschirmtexte, ATextDrawnAsStrokesLeavesTheCanvasAsTheGeneralPathDoes)
{
    linieneu(300, 400, 340, 420);
    const std::int32_t p = neu(otText);
    Tfliestextdaten &d = text(p);
    d.x = 320;
    d.y = 410;
    d.texthoehe = 2;
    d.zeilenanzahl = 1;
    d.zeilen[1] = QStringLiteral("Flur");
    d.stile[1] = QStringLiteral("0000");
    d.fontname = QStringLiteral("Arial");
    d.planteil = d.folie = 1;
    const auto zustand = [](bool schnell) {
        Leinwand c(QSize(240, 160));
        Leinwand *const vorher = renderkontext().pmultiimage1;
        renderkontext().pmultiimage1 = &c;
        c.setPinselStil(zd::PinselStil::Clear);
        c.setHintergrundFarbe(0x123456);
        c.setStift(zd::Stift{0x654321, 1, zd::StiftStil::Solid, zd::StiftModus::Copy});
        schnelllinienaus = !schnell;
        zeichnungzeichnen(c, 1, objektanzahl, 300, 400, 240, 160, -40, -40, 280, 200, 1.5, 1);
        renderkontext().pmultiimage1 = vorher;
        return std::tuple{c.pinsel().stil, c.hintergrundModus(), c.hintergrundFarbe(), c.stift().farbe,
                          c.stift().breite, c.schrift(), c.textAusrichtung()};
    };
    EXPECT_EQ(zustand(true), zustand(false));
}

// An export's picture of the selection: the selected texts alone, as the general path draws them.
TEST_F(Bildschirmtexte, TextsOnThePictureOfTheSelectionAnExportDraws)
{
    textebauen(19);
    stiftbreitenanzeigen = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[static_cast<std::size_t>(p)] = p / 3 % 2;
    m_bildschirm = false;
    exportvorbereitet = 1;
    gleich(4.0, 0, 0);
}

// A window's view of many objects has its short strokes set by helper threads, each owning a
// band of rows: the picture is the one drawn with no thread to start, through dense overlaps of
// many colours, strokes along the bands' first and last rows, and now and then a clipped or long
// line, an arc or a polygon drawn straight between them; with pen widths shown, wide strokes
// and the dots of lines without length too.
TEST_F(Bildschirmlinien, ManyStrokesSetBesideTheWalkAreThePictureDrawnStraight)
{
    std::mt19937 zufall(65);
    // Both ends on the canvas of 240 x 160 and the widest pen's strokes too, as in a fitted view.
    std::uniform_real_distribution<double> ortx(24, 215), orty(24, 135), kurz(-12, 12);
    // The window shows a line in its pen's colour, or with pen widths shown in its own.
    const std::int32_t farben[] = {0, 0x0000FF, 0x00FF00, 0xFF0000, 0x808000, 0x10A0C0, 0x400040};
    for (std::size_t f = 0; f < std::size(farben); ++f)
        stiftfarben[f + 1] = farben[f];
    for (int i = 0; i < 80000; ++i) {
        const double x = ortx(zufall), y = orty(zufall);
        const auto stift = static_cast<std::uint8_t>(i % 7 + 1);
        const std::int32_t farbe = farben[static_cast<std::size_t>(i / 7) % std::size(farben)];
        // Each far enough from the next that the list pays between them.
        if (i % 20000 == 7) {
            polygon(polygonneu(otPolygon, {{x, y}, {x + 30, y + 5}, {x + 10, y + 25}})).stift = 3;
        } else if (i % 20000 == 10007) {
            const std::int32_t p = neu(otBogen);
            tbogendaten &d = bogen(p);
            d.mittex = x;
            d.mittey = y;
            d.radiusx = d.radiusy = 9;
            d.endwinkel = 360.0f;
            d.planteil = d.folie = 1;
            d.linienstil = 1;
            d.stift = 2;
        } else if (i == 45007) {
            linieneu(x, y, x + 300 * kurz(zufall), y + 20 * kurz(zufall), 1, stift, farbe);
        } else if (i % 101 == 0) {
            // Along a band's first or last row, or a row either side.
            const double zeile = 40.0 * (i % 3 + 1) + (i % 4) - 2 + 0.25;
            linieneu(x, zeile, x + kurz(zufall), zeile, 1, stift, farbe);
        } else if (i % 5 == 1) {
            // No length on the canvas: nothing at one pixel wide, a dot under a wide pen.
            linieneu(x, y, x + 0.2, y - 0.1, 1, stift, farbe);
        } else {
            linieneu(x, y, x + kurz(zufall), y + kurz(zufall), 1, stift, farbe);
        }
    }
    for (const int breiten : {0, 1})
        for (const auto format : {zd::Pixelformat::Bit24, zd::Pixelformat::Bit32}) {
            SCOPED_TRACE(::testing::Message() << "widths " << breiten << " format " << int(format));
            stiftbreitenanzeigen = breiten;
            const Bild nebenher = zeichnen(true, 1.0, 0, 0, format);
            Bild gerade;
            {
                const zdtest::Ohnefaeden ohne;
                ASSERT_TRUE(zdtest::Ohnefaeden::wirksam());
                gerade = zeichnen(true, 1.0, 0, 0, format);
            }
            gleichmit(gerade, nebenher);
            const QImage &b = gerade.bild;
            int farbig = 0, weiss = 0;
            for (int y = 0; y < b.height(); ++y)
                for (int x = 0; x < b.width(); ++x) {
                    const QRgb p = b.pixel(x, y);
                    weiss += p == 0xFFFFFFFF;
                    farbig += p != 0xFFFFFFFF && p != 0xFF000000;
                }
            EXPECT_GT(farbig, b.width() * b.height() / 3) << "the view shows lines of many colours";
            EXPECT_GT(weiss, 0);
        }
    stiftbreitenanzeigen = 0;
}
