#include <gtest/gtest.h>

#include "core/palettenwerte.h"

#include <limits>

TEST(Palettenwerte, LineStyleOfAnItemWithoutList)
{
    linienstilnummern.clear();
    const std::pair<int, int> faelle[] = {{0, 1}, {30, 31}, {31, 71}, {79, 119}, {80, 41}, {81, 42}, {82, 120}, {85, 123}};
    for (auto [index, stil] : faelle)
        EXPECT_EQ(linienstilanindex(index), stil) << index;
}

TEST(Palettenwerte, LineStyleOfAnItemFromTheList)
{
    linienstilnummern = {"3", " 71", "150"};
    EXPECT_EQ(linienstilanindex(1), 71);
    EXPECT_EQ(linienstilanindex(2), 150);
    linienstilnummern.clear();
}

TEST(Palettenwerte, CornerCountIsHeldToThreeTo99)
{
    const std::pair<double, int> faelle[] = {{0, 3}, {1, 3}, {2, 3}, {-7, 3}, {3, 3}, {5.4, 5}, {99, 99},
                                             {100, 99}, {256, 99}, {1e12, 99},
                                             {std::numeric_limits<double>::quiet_NaN(), 3}};
    for (auto [wert, ecken] : faelle)
        EXPECT_EQ(eckenanzahlbegrenzt(wert), ecken) << wert;
}
