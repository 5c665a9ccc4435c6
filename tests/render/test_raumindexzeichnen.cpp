// A render that visits only what the spatial index names paints the same picture as one over
// the whole list, fitted and zoomed in, with wide pens, dashes, line ends and guide lines.
#include "renderfixture.h"

#include "core/bitmapobjekte.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/textzugriff.h"
#include "core/wertesicherung.h"
#include "render/objektrenderer.h"

#include <random>

using zdtest::Render;

namespace {

class Indexzeichnen : public Render {
protected:
    void TearDown() override
    {
        raumindexaus = false;
        bemassungensichtbar = 0;
        Render::TearDown();
    }

    // Now and then an object of each of the other kinds about (x, y), some with wide pens.
    static void andereobjekte(double x, double y, int w, std::uint8_t stift)
    {
        if (w >= 17 && w < 22) {
            // A dimension of any kind, its text placed or not.
            tmessdaten &d = bemassungspool[poolindizes[neu(otBemassung)]];
            d.art = static_cast<std::uint8_t>((static_cast<int>(x) + w) % 16);
            d.x1 = x, d.y1 = y, d.x2 = x + 30, d.y2 = y + w - 19;
            d.x3 = x + 5, d.y3 = y + 12, d.x4 = d.art == 10 ? 9 : x + 25, d.y4 = y + 20;
            if (w == 20)
                d.x5 = x + 10, d.y5 = y - 8;
            d.fontname = QStringLiteral("Arial");
            d.texthoehe = 4;
            d.zahlformat = 2;
            d.begrenzungsgroesse = 1.5f;
            d.masslinienstift = stift;
            d.planteil = d.folie = 1;
        }
        if (w >= 60 && w < 70) {
            tbogendaten &d = bogen(neu(otBogen));
            d.mittex = x;
            d.mittey = y;
            d.radiusx = 3 * (w - 55);
            d.radiusy = 6;
            d.endwinkel = 360;
            d.drehung = 30;
            d.linienstil = w == 60 ? -1 : 1;
            d.stift = stift;
            d.planteil = d.folie = 1;
        }
        if (w == 11)
            polygonneu(otVerlauf, {{x, y}, {x + 30, y}, {x + 30, y + 20}, {x, y + 20}}, -1, zdtest::kRot);
        if (w == 12) {
            // Either form, the points of the curve through them close together where it swings out.
            const std::int32_t p = polygonneu(otSpline, {{x, y}, {x + 20, y - 25}, {x + 21, y - 24}, {x + 40, y + 10}},
                                              static_cast<int>(x) % 3 == 0 ? -1 : 1, zdtest::kBlau);
            polygon(p).splineart = static_cast<std::uint8_t>(static_cast<int>(y) % 2);
            polygon(p).stift = stift;
        }
        if (w == 13) {
            Tbezierdaten &d = bezier(neu(otBezier));
            d.x1 = x, d.y1 = y, d.x2 = x + 10, d.y2 = y - 30, d.x3 = x + 30, d.y3 = y + 30, d.x4 = x + 40, d.y4 = y;
            d.linienstil = 1;
            d.stift = stift;
            d.planteil = d.folie = 1;
        }
        if (w == 15 || w == 16) {
            Tfliestextdaten &d = textpool[poolindizes[neu(otText)]];
            d.x = x;
            d.y = y;
            d.zeilen[1] = w == 15 ? QStringLiteral("Wand") : QStringLiteral("$Blattname");
            d.stile[1] = QString(d.zeilen[1].size(), QLatin1Char('0'));
            d.zeilenanzahl = 1;
            d.fontname = QStringLiteral("Arial");
            d.texthoehe = 8;
            d.breite = 30;
            d.winkel = float(w * 20);
            d.planteil = d.folie = 1;
        }
        if (w == 14) {
            const std::int32_t p = neu(otBitmap);
            tbitmapdaten &d = bitmappool[poolindizes[p]];
            d.x1 = x, d.y1 = y, d.x2 = x + 24, d.y2 = y + 6, d.x3 = x - 6, d.y3 = y + 18;
            d.planteil = d.folie = 1;
            QImage b(8, 8, QImage::Format_RGB888);
            b.fill(Qt::darkGreen);
            setbitmap(p, b);
        }
    }

    // The window reaches rand pixels beyond the canvas on each side.
    QImage bild(double zoom, int vx, int vy, int rand)
    {
        constexpr int W = 320, H = 200;
        auto c = leinwand(W, H);
        zeichnungzeichnen(*c, 1, objektanzahl, vx, vy, W, H, -rand, -rand, W + rand, H + rand, zoom, 1);
        return c->bild().copy();
    }
};

} // namespace

TEST_F(Indexzeichnen, SamePictureWithAndWithoutTheIndex)
{
    std::mt19937 zufall(99);
    std::uniform_real_distribution<double> ort(0, 1000), kurz(-15, 15);
    bemassungensichtbar = 1;
    std::uniform_int_distribution<int> wahl(0, 99);
    for (int i = 0; i < 3000; ++i) {
        const double x = ort(zufall), y = ort(zufall);
        const int w = wahl(zufall);
        const std::int16_t stil = w < 3 ? 61 : w < 10 ? 2 : 1;
        const std::uint8_t stift = static_cast<std::uint8_t>(1 + w % 4);
        const std::int32_t p = linieneu(x, y, x + kurz(zufall), y + kurz(zufall), stil, stift,
                                        w % 5 == 0 ? zdtest::kRot : 0);
        if (w > 95)
            linie(p).linienende = 1;
        if (w == 42)
            polygonneu(otPolygon, {{x, y}, {x + 40, y}, {x + 40, y + 30}}, -1, zdtest::kBlau);
        andereobjekte(x, y, w, stift);
    }
    struct Sicht {
        double zoom;
        int vx, vy, rand;
    };
    const Sicht sichten[] = {Sicht{3.2, 0, 0, 40}, Sicht{1, 300, 400, 40}, Sicht{0.25, 500, 480, 40},
                             Sicht{0.05, 610, 590, 40}, Sicht{1, 300, 400, 0}, Sicht{0.5, 200, 640, 0}};
    // A curve through points left of each window and from above it to below (so the renderer
    // draws it), that swings into the window between the two points close together.
    for (const Sicht s : sichten) {
        const double z = s.zoom, l = s.vx - s.rand * z, o = s.vy - s.rand * z, u = s.vy + (200 + s.rand) * z;
        const std::int32_t p = polygonneu(otSpline, {{l - 50 * z, o - 30 * z}, {l - 3 * z, (o + u) / 2}, {l - 3 * z, (o + u) / 2 + 10 * z},
                                                     {l - 50 * z, u + 30 * z}}, 1, zdtest::kGruen);
        polygon(p).splineart = 1;
    }
    int belegt = 0;
    for (const Sicht s : sichten) {
        SCOPED_TRACE(testing::Message() << s.zoom << " " << s.rand);
        raumindexaus = true;
        const QImage voll = bild(s.zoom, s.vx, s.vy, s.rand);
        raumindexaus = false;
        const QImage indiziert = bild(s.zoom, s.vx, s.vy, s.rand);
        EXPECT_TRUE(indiziert == voll);
        int gruen = 0;
        for (int y = 0; y < voll.height(); ++y)
            for (int x = 0; x < voll.width(); ++x) {
                belegt += voll.pixel(x, y) != voll.pixel(0, 0);
                gruen += voll.pixel(x, y) == qRgb(0, 255, 0);
            }
        // Where the window is the canvas, the curve from beside it shows.
        if (s.rand == 0) {
            EXPECT_GT(gruen, 5);
        }
    }
    EXPECT_GT(belegt, 5000) << "the views show lines";
}

// A text showing a project data value is drawn as far as the value reaches, when the value
// grows after the index first measured it.
TEST_F(Indexzeichnen, AProjectDataTextIsDrawnAsFarAsItsValueNowReaches)
{
    static QString wert;
    const zd::Wertesicherung<decltype(projektdatenhook), decltype(projektdatenanzeigen)> alt{projektdatenhook,
                                                                                        projektdatenanzeigen};
    projektdatenhook = [](int zeile, int spalte) {
        return zeile == 9 ? (spalte == 0 ? QStringLiteral("$ProjName") : spalte == 1 ? wert : QString()) : QString();
    };
    projektdatenanzeigen = 1;
    wert = QStringLiteral("Umbau");
    for (int i = 0; i < 1500; ++i)
        linieneu(2000 + i, 2000, 2010 + i, 2010);
    // It starts 150 units left of the window, half way down.
    Tfliestextdaten &d = textpool[poolindizes[neu(otText)]];
    d.x = 300 - 150;
    d.y = 500;
    d.zeilen[1] = QStringLiteral("$ProjName");
    d.stile[1] = QString(d.zeilen[1].size(), QLatin1Char('0'));
    d.zeilenanzahl = 1;
    d.fontname = QStringLiteral("Arial");
    d.texthoehe = 8;
    d.breite = 10;
    d.planteil = d.folie = 1;
    const auto beide = [&] {
        raumindexaus = true;
        const QImage voll = bild(1, 300, 400, 0);
        raumindexaus = false;
        const QImage indiziert = bild(1, 300, 400, 0);
        EXPECT_TRUE(indiziert == voll) << wert.toStdString();
        return voll;
    };
    const QImage kurz = beide();
    wert = QStringLiteral("Neubau eines Wohn- und Geschäftshauses mit Tiefgarage");
    const QImage lang = beide();
    EXPECT_FALSE(lang == kurz) << "the long value reaches into the window";
}
