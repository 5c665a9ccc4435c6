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
