#include <gtest/gtest.h>

#include "platform/vorbeleger.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Faulting pages in beside a writer changes nothing the writer put there, nor the bytes
// around stretches that do not start or end on a page.
TEST(Vorbeleger, FaultingPagesInBesideAWriterChangesNoByte)
{
    const std::size_t n = std::size_t{12} << 20;
    auto *w = static_cast<std::uint32_t *>(std::aligned_alloc(4096, n));
    ASSERT_NE(w, nullptr);
    const std::size_t anzahl = n / sizeof(std::uint32_t);
    const auto wert = [](std::size_t i) { return static_cast<std::uint32_t>(i * 2654435761u); };
    // The first and last bytes lie outside the stretches; the second sequence has two.
    w[0] = 0xDEADBEEF;
    w[anzahl - 1] = 0xFEEDF00D;
    char *b = reinterpret_cast<char *>(w);
    {
        zd::Vorbeleger v({{{b + 3, n / 2 - 3}},
                          {{b + n / 2, n / 4 + 1}, {b + 3 * n / 4 + 1, n / 4 - 6}}});
        for (std::size_t i = 1; i + 1 < anzahl; ++i)
            w[i] = wert(i);
    }
    EXPECT_EQ(w[0], 0xDEADBEEFu);
    EXPECT_EQ(w[anzahl - 1], 0xFEEDF00Du);
    std::size_t falsch = 0;
    for (std::size_t i = 1; i + 1 < anzahl; ++i)
        falsch += w[i] != wert(i);
    EXPECT_EQ(falsch, 0u);
    std::free(w);
}

} // namespace
