#include "core/grossspeicher.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zd {

namespace {

std::size_t grossgerundet(std::size_t bytes) { return (bytes + kGrossseite - 1) / kGrossseite * kGrossseite; }

} // namespace

void *grossanlegen(std::size_t bytes)
{
    const std::size_t gerundet = grossgerundet(bytes);
#ifdef __linux__
    // Mapped apart from the heap, so that a freed block goes back to the system at once: the
    // heap would keep it resident for reuse once it has raised its own mapping threshold
    // above such sizes, which it does after the first large free.
    void *roh = mmap(nullptr, gerundet + kGrossseite, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (roh == MAP_FAILED)
        throw std::bad_alloc();
    const auto a = reinterpret_cast<std::uintptr_t>(roh);
    const std::uintptr_t p = (a + kGrossseite - 1) / kGrossseite * kGrossseite;
    if (p > a)
        munmap(roh, p - a);
    if (const std::uintptr_t rest = a + gerundet + kGrossseite - (p + gerundet); rest > 0)
        munmap(reinterpret_cast<void *>(p + gerundet), rest);
    // Only advice: where the system has no huge page to give, small ones serve.
    madvise(reinterpret_cast<void *>(p), gerundet, MADV_HUGEPAGE);
    return reinterpret_cast<void *>(p);
#else
    void *p = std::aligned_alloc(kGrossseite, gerundet);
    if (!p)
        throw std::bad_alloc();
    return p;
#endif
}

void grossfreigeben(void *p, std::size_t bytes) noexcept
{
#ifdef __linux__
    if (p)
        munmap(p, grossgerundet(bytes));
#else
    (void)bytes;
    std::free(p);
#endif
}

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

void kleinseitenab(void *ab, void *bis) noexcept
{
#ifdef __linux__
    const auto von = reinterpret_cast<std::uintptr_t>(ab) / kGrossseite * kGrossseite;
    const auto ende = reinterpret_cast<std::uintptr_t>(bis);
    if (ende > von)
        madvise(reinterpret_cast<void *>(von), ende - von, MADV_NOHUGEPAGE);
#else
    (void)ab;
    (void)bis;
#endif
}

namespace {

constexpr std::size_t kSeite = 4096;

bool abgebildet(std::size_t bytes) { return bytes >= kNullabbild; }

std::size_t seitengerundet(std::size_t bytes) { return (bytes + kSeite - 1) / kSeite * kSeite; }

// Without an early exit, so the compiler reads the page in wide steps.
bool nurnullen(const unsigned char *q, std::size_t n) noexcept
{
    std::uint64_t oder = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, q + i, 8);
        oder |= w;
    }
    for (; i < n; ++i)
        oder |= q[i];
    return oder == 0;
}

} // namespace

void *nullanlegen(std::size_t bytes)
{
#ifdef __linux__
    if (abgebildet(bytes)) {
        void *p = mmap(nullptr, seitengerundet(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        return p;
    }
#endif
    void *p = std::calloc(std::max<std::size_t>(bytes, 1), 1);
    if (!p)
        throw std::bad_alloc();
    return p;
}

void nullfreigeben(void *p, std::size_t bytes) noexcept
{
#ifdef __linux__
    if (abgebildet(bytes)) {
        munmap(p, seitengerundet(bytes));
        return;
    }
#endif
    std::free(p);
}

void nullbytes(void *anfang, std::size_t bytes) noexcept
{
    auto *b = static_cast<unsigned char *>(anfang);
    auto *ende = b + bytes;
    while (b < ende) {
        // Up to the next page boundary, so each page is read and, where need be, written alone.
        const auto a = reinterpret_cast<std::uintptr_t>(b);
        unsigned char *bis = std::min(ende, reinterpret_cast<unsigned char *>((a / kSeite + 1) * kSeite));
        if (!nurnullen(b, static_cast<std::size_t>(bis - b)))
            std::memset(b, 0, static_cast<std::size_t>(bis - b));
        b = bis;
    }
}

void nullkopieren(void *ziel, const void *quelle, std::size_t bytes) noexcept
{
    auto *z = static_cast<unsigned char *>(ziel);
    const auto *q = static_cast<const unsigned char *>(quelle);
    for (std::size_t i = 0; i < bytes; i += kSeite) {
        const std::size_t n = std::min(kSeite, bytes - i);
        if (!nurnullen(q + i, n))
            std::memcpy(z + i, q + i, n);
    }
}

#ifdef __GLIBC__
namespace {

std::size_t residentbytes() noexcept
{
    long seiten = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &seiten, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<std::size_t>(std::max(resident, 0L)) * static_cast<std::size_t>(std::max(sysconf(_SC_PAGESIZE), 1L));
}

} // namespace
#endif

bool freiesabgeben(std::size_t ab) noexcept
{
#ifdef __GLIBC__
    // The free room counts what was given back already: only a process grown by a quarter of
    // `ab` since its lowest point after the last return has something new to give.
    static std::size_t zuletzt = 0;
    const std::size_t jetzt = residentbytes();
    zuletzt = std::min(zuletzt, jetzt);
    if (mallinfo2().fordblks <= ab || (jetzt != 0 && jetzt < zuletzt + ab / 4))
        return false;
    malloc_trim(0);
    zuletzt = residentbytes();
    return true;
#else
    (void)ab;
    return false;
#endif
}

} // namespace zd
