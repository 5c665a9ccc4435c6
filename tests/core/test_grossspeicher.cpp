#include <gtest/gtest.h>

#include "core/grossspeicher.h"
#include "../../bench/speicherstand.h"
#include "common/freierraum.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The mapped size of this process in MiB.
double virtuellmib()
{
    long seiten = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &seiten) != 1)
            seiten = 0;
        std::fclose(f);
    }
    return double(seiten) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace

// After a large free the heap maps only blocks above that size apart and keeps smaller ones
// resident when they are freed: a large edit's buffers would stay with the program.
TEST(Grossspeicher, AFreedBlockGoesBackToTheSystemAfterTheHeapSawALargeFree)
{
    void *gross = std::malloc(std::size_t(30) << 20);
    ASSERT_NE(gross, nullptr);
    std::memset(gross, 1, 4096);
    std::free(gross);
    // Something after it, so the heap's top cannot give it back by itself.
    std::vector<char> danach(std::size_t(64) << 10, 1);
    const double vorher = rssmib();
    {
        zd::Grossfeld<char> feld;
        feld.resize(std::size_t(24) << 20);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(feld.data()) % zd::kGrossseite, 0u);
        std::memset(feld.data(), 2, feld.size());
        EXPECT_GT(rssmib() - vorher, 20.0);
        std::vector<char> nachfeld(std::size_t(64) << 10, 3);
        EXPECT_EQ(feld[feld.size() - 1], 2);
        feld.clear();
        feld.shrink_to_fit();
    }
    EXPECT_LT(rssmib() - vorher, 4.0);
    EXPECT_EQ(danach[100], 1);
}

// Blocks of every rounding freed take their whole room with them.
TEST(Grossspeicher, BlocksOfOddSizesLeaveNoRoomMappedWhenFreed)
{
    const double vorher = virtuellmib();
    for (int runde = 0; runde < 3; ++runde) {
        std::vector<zd::Grossfeld<std::uint32_t>> felder;
        for (std::size_t k = 0; k < 40; ++k) {
            felder.emplace_back();
            felder.back().resize((std::size_t(1) << 19) + k * 77777);
            felder.back().back() = static_cast<std::uint32_t>(k);
        }
        for (std::size_t k = 0; k < felder.size(); ++k)
            EXPECT_EQ(felder[k].back(), k);
    }
    EXPECT_LT(virtuellmib() - vorher, 8.0);
}

// What the heap keeps of freed blocks goes back once it passes the bound, and only then.
TEST(Grossspeicher, TheHeapsFreeRoomGoesBackToTheSystemOnceItPassesTheBound)
{
#ifdef ZD_FREMDER_HEAP
    GTEST_SKIP() << "the sanitizer's heap keeps its own free room";
#else
    void *halt = nullptr;
    ASSERT_NO_FATAL_FAILURE(freierraumlassen(halt));
    const double vorher = rssmib();
    EXPECT_FALSE(zd::freiesabgeben(std::size_t(1) << 40));
    EXPECT_LT(vorher - rssmib(), 8.0);
    EXPECT_TRUE(zd::freiesabgeben(std::size_t(32) << 20));
    EXPECT_GT(vorher - rssmib(), 48.0);
    EXPECT_EQ(static_cast<unsigned char *>(halt)[kFreierraumblock - 1], 2);
    std::free(halt);
#endif
}
