#include <gtest/gtest.h>

#include <cmath>

#include "core/rounding.h"

TEST(Rounding, HalvesGoToEven)
{
    struct Case { double in; double out; };
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, -0.0}, {-1.5, -2}, {-2.5, -2},
                          {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}};
    for (const Case &c : cases)
        EXPECT_EQ(zd::roundHalfEven(c.in), c.out) << c.in;
}

TEST(Rounding, IntConversionClampsAndRejectsNaN)
{
    EXPECT_EQ(zd::roundToInt(3.5), 4);
    EXPECT_EQ(zd::roundToInt(1e12), INT32_MAX);
    EXPECT_EQ(zd::roundToInt(-1e12), INT32_MIN);
    EXPECT_EQ(zd::roundToInt(std::nan("")), 0);
    EXPECT_EQ(zd::roundToInt64(4.5), 4);
}

// The int rounding takes a shortcut below 2^51; it must agree with nearbyint everywhere,
// at halves, at the edges of the shortcut and of the int range.
TEST(Rounding, IntConversionAgreesWithNearbyint)
{
    const double grenze = 2251799813685248.0; // 2^51
    const double werte[] = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, 1e-300, 0.49999999999999994,
                            -0.49999999999999994, 123456.5, -123457.5, 2147483646.5, 2147483647.5,
                            -2147483648.5, -2147483647.5, grenze - 0.5, grenze, grenze + 1, -grenze + 0.5,
                            -grenze, 4503599627370495.5, 1e300, -1e300, INFINITY, -INFINITY};
    const auto erwartet = [](double v) {
        const double r = std::nearbyint(v);
        if (!(r == r))
            return 0;
        if (r >= 2147483647.0)
            return INT32_MAX;
        if (r <= -2147483648.0)
            return INT32_MIN;
        return static_cast<int>(r);
    };
    for (const double v : werte)
        EXPECT_EQ(zd::roundToInt(v), erwartet(v)) << v;
    // Every quarter over a stretch that crosses zero.
    for (int k = -4000; k <= 4000; ++k)
        EXPECT_EQ(zd::roundToInt(k / 4.0), erwartet(k / 4.0)) << k;
}
