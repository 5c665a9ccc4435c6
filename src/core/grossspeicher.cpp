#include "core/grossspeicher.h"

#include <cstdint>
#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace zd {

void *grossanlegen(std::size_t bytes)
{
    const std::size_t gerundet = (bytes + kGrossseite - 1) / kGrossseite * kGrossseite;
    void *p = std::aligned_alloc(kGrossseite, gerundet);
    if (!p)
        throw std::bad_alloc();
#ifdef __linux__
    // Only advice: where the system has no huge page to give, small ones serve.
    madvise(p, gerundet, MADV_HUGEPAGE);
#endif
    return p;
}

void grossfreigeben(void *p) noexcept { std::free(p); }

void grossseitenraten(void *p, std::size_t bytes) noexcept
{
#ifdef __linux__
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t von = (a + kGrossseite - 1) / kGrossseite * kGrossseite;
    const std::uintptr_t bis = (a + bytes) / kGrossseite * kGrossseite;
    if (bis > von)
        madvise(reinterpret_cast<void *>(von), bis - von, MADV_HUGEPAGE);
#else
    (void)p;
    (void)bytes;
#endif
}

} // namespace zd
