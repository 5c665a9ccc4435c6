#pragma once
// Freed room the heap keeps, for tests of handing it back to the system.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZD_FREMDER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZD_FREMDER_HEAP 1
#endif
#endif

constexpr std::size_t kFreierraumblock = std::size_t(64) << 10;

// Leaves 64 MiB of blocks below any mapping threshold in the heap, written and freed, but for
// one after them (halt, filled with 2; the caller frees it), which keeps the heap's top from
// giving them back by itself.
inline void freierraumlassen(void *&halt)
{
    std::vector<void *> bloecke;
    for (int i = 0; i < 1024; ++i) {
        bloecke.push_back(std::malloc(kFreierraumblock));
        ASSERT_NE(bloecke.back(), nullptr);
        std::memset(bloecke.back(), 1, kFreierraumblock);
    }
    halt = std::malloc(kFreierraumblock);
    ASSERT_NE(halt, nullptr);
    std::memset(halt, 2, kFreierraumblock);
    for (void *p : bloecke)
        std::free(p);
}
