#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/objektliste.h"
#include "render/ansichtzustand.h"
#include "render/lineal.h"

#include <cmath>

namespace {
void einheitsetzen(int code, double faktor, double mst, double zoom, bool dezimal = false)
{
    einheit = std::uint8_t(code);
    einheitenfaktor = faktor;
    massstab = mst;
    zoomfaktor = zoom;
    objektdezimalenglisch = dezimal ? 1 : 0;
}
} // namespace

TEST(Lineal, StepsByUnitScaleAndZoom)
{
    einheitsetzen(3, 0.001, 100, 1);
    long double q = linealschritteberechnen();
    EXPECT_NEAR(linealschritt, 10, 1e-9);
    EXPECT_NEAR(linealmittelschritt, 50, 1e-9);
    EXPECT_NEAR(linealhauptschritt, 100, 1e-9);
    EXPECT_NEAR(double(q), 10, 1e-9);

    einheitsetzen(1, 1, 1, 0.001);
    q = linealschritteberechnen();
    EXPECT_NEAR(linealschritt, 10, 1e-9);
    EXPECT_NEAR(linealhauptschritt, 100, 1e-9);
    EXPECT_NEAR(double(q), 0.1, 1e-12);

    einheitsetzen(5, 1, 1, 1); // inch in binary fractions
    q = linealschritteberechnen();
    EXPECT_NEAR(linealhauptschritt, 50.8, 1e-9);
    EXPECT_NEAR(linealschritt, 3.175, 1e-9);
    EXPECT_NEAR(double(q), 2, 1e-12);

    einheitsetzen(5, 1, 1, 1, true); // inch in decimals: minor ticks at least 2 pixels apart
    linealschritteberechnen();
    EXPECT_GE(linealschritt, 2);
    EXPECT_LT(linealschritt, 20);
}

TEST(Lineal, LabelsOfBothRulers)
{
    einheitsetzen(3, 0.001, 100, 1);
    EXPECT_EQ(linealbeschriftung(20, 10, true), QStringLiteral("20"));
    EXPECT_EQ(linealbeschriftung(0.123456L, 0.1L, true), QStringLiteral("0.12"));
    EXPECT_EQ(linealbeschriftung(0.123456L, 0.1L, false), QStringLiteral("-0.123")); // values grow upward
}

TEST(Lineal, TicksFromTheOriginAtTheSteps)
{
    einheitsetzen(3, 0.001, 100, 1);
    bildversatzx = 0;
    nullpunktx = 0; // ticks start at the plane's x = 0
    beschaeftigt = 0;
    zd::Leinwand c(QSize(300, 27));
    linealzeichnen(c, 300, 27, true, 0);
    EXPECT_EQ(c.pixel(100, 26), 0u);      // labelled tick at 100 px
    EXPECT_EQ(c.pixel(100, 16), 0u);      // 12 pixels long
    EXPECT_EQ(c.pixel(50, 20), 0u);       // medium tick, 8 long
    EXPECT_NE(c.pixel(50, 18), 0u);
    EXPECT_EQ(c.pixel(10, 24), 0u);       // minor tick, 4 long
    EXPECT_NE(c.pixel(10, 22), 0u);
    EXPECT_NE(c.pixel(5, 26), 0u);        // nothing between ticks
}
