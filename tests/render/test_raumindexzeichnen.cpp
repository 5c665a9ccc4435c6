// A render that visits only what the spatial index names paints the same picture as one over
// the whole list, fitted and zoomed in, with wide pens, dashes, line ends and guide lines.
#include "renderfixture.h"

#include "core/objektliste.h"
#include "core/raumindex.h"
#include "render/objektrenderer.h"

#include <random>

using zdtest::Render;

namespace {

class Indexzeichnen : public Render {
protected:
    void TearDown() override
    {
        raumindexaus = false;
        Render::TearDown();
    }

    QImage bild(double zoom, int vx, int vy)
    {
        constexpr int W = 320, H = 200;
        auto c = leinwand(W, H);
        zeichnungzeichnen(*c, 1, objektanzahl, vx, vy, W, H, -40, -40, W + 40, H + 40, zoom, 1);
        return c->bild().copy();
    }
};

} // namespace

TEST_F(Indexzeichnen, SamePictureWithAndWithoutTheIndex)
{
    std::mt19937 zufall(99);
    std::uniform_real_distribution<double> ort(0, 1000), kurz(-15, 15);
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
    }
    struct Sicht {
        double zoom;
        int vx, vy;
    };
    int belegt = 0;
    for (const Sicht s : {Sicht{3.2, 0, 0}, Sicht{1, 300, 400}, Sicht{0.25, 500, 480}, Sicht{0.05, 610, 590}}) {
        SCOPED_TRACE(s.zoom);
        raumindexaus = true;
        const QImage voll = bild(s.zoom, s.vx, s.vy);
        raumindexaus = false;
        const QImage indiziert = bild(s.zoom, s.vx, s.vy);
        EXPECT_TRUE(indiziert == voll);
        for (int y = 0; y < voll.height(); ++y)
            for (int x = 0; x < voll.width(); ++x)
                belegt += voll.pixel(x, y) != voll.pixel(0, 0);
    }
    EXPECT_GT(belegt, 5000) << "the views show lines";
}
