#include <gtest/gtest.h>

#include <cmath>

#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"

namespace {

struct Spiegelung {
    int aufrufe = 0;
    double achse[4] = {0, 0, 0, 0};
    int markiertesobjekt = 0;
};
Spiegelung spiegelung;

class Dreipunktbogen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zoomfaktor = 0.5;
        bildversatzx = 100;
        bildversatzy = 200;
        werkzeug = wzKein;
        primaerfarbe = 0x0000FF;
        abrundungsradius = 5;
        spiegelung = {};
        konstruktionshaken.markiertespiegeln = [](double x1, double y1, double x2, double y2) {
            ++spiegelung.aufrufe;
            spiegelung.achse[0] = x1;
            spiegelung.achse[1] = y1;
            spiegelung.achse[2] = x2;
            spiegelung.achse[3] = y2;
            spiegelung.markiertesobjekt = getmarkiert(objektanzahl);
        };
    }
    void TearDown() override
    {
        zoomfaktor = 0;
        bildversatzx = bildversatzy = 0;
        werkzeug = wzKein;
    }
};

} // namespace

TEST_F(Dreipunktbogen, CreatesTheArcInStoredCoordinates)
{
    // First chord horizontal: the centre is exact, not the 0.1 substitute's (4.98, 1.64).
    dreipunktbogenerzeugen(1000, 2000, 1010, 2000, 1002, 2006);
    ASSERT_EQ(objektanzahl, 1);
    double mx, my, rx, ry;
    float s, e, d;
    getbogen(1, mx, my, rx, ry, s, e, d);
    EXPECT_NEAR(mx, 1005, 1e-9);
    EXPECT_NEAR(my, 2000 + 5.0 / 3, 1e-9);
    EXPECT_NEAR(rx, std::hypot(5.0, 5.0 / 3), 1e-9);
    EXPECT_DOUBLE_EQ(rx, ry);
    EXPECT_EQ(spiegelung.aufrufe, 0);
}

TEST_F(Dreipunktbogen, NothingOnOneHorizontalOrVerticalLine)
{
    dreipunktbogenerzeugen(0, 5, 3, 5, 9, 5);
    dreipunktbogenerzeugen(2, 0, 2, 3, 2, 9);
    EXPECT_EQ(objektanzahl, 0);
}

TEST_F(Dreipunktbogen, FilletUsesItsRadiusAndTheNegativeFilletMirrors)
{
    werkzeug = wzAbrunden;
    dreipunktbogenerzeugen(10, 0, 0, -10, -10, 0);
    ASSERT_EQ(objektanzahl, 1);
    double mx, my, rx, ry;
    float s, e, d;
    getbogen(1, mx, my, rx, ry, s, e, d);
    EXPECT_DOUBLE_EQ(rx, 5);
    EXPECT_FLOAT_EQ(s, 0);
    EXPECT_FLOAT_EQ(e, 180);
    EXPECT_EQ(spiegelung.aufrufe, 0);

    konstruktionshaken.negativabrunden = [] { return true; };
    dreipunktbogenerzeugen(10, 0, 0, -10, -10, 0);
    ASSERT_EQ(objektanzahl, 2);
    getbogen(2, mx, my, rx, ry, s, e, d);
    EXPECT_FLOAT_EQ(s, 180); // the complementary arc, from 180 round to 360
    EXPECT_FLOAT_EQ(e, 360);
    ASSERT_EQ(spiegelung.aufrufe, 1);
    EXPECT_EQ(spiegelung.markiertesobjekt, 1); // selected while mirrored
    const double achse[4] = {10, 0, -10, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(spiegelung.achse[i], achse[i]);
    EXPECT_EQ(getmarkiert(2), 0); // deselected again
}
