#include "platform/vorbeleger.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <utility>

#if defined(__linux__)
#include <cerrno>
#include <sys/mman.h>
#endif

namespace zd {

namespace {

constexpr std::uintptr_t kSeite = 4096;
constexpr std::size_t kSchritt = std::size_t{2} << 20;

std::size_t laenge(const Speicherfolge &f)
{
    std::size_t n = 0;
    for (const Speicherbereich &b : f)
        n += b.groesse;
    return n;
}

#if defined(MADV_POPULATE_WRITE)
// Faults in the bytes von..bis of the sequence taken as one; false where the system cannot.
bool einfaulen(const Speicherfolge &f, std::size_t von, std::size_t bis)
{
    std::size_t ab = 0;
    for (const Speicherbereich &b : f) {
        const std::size_t a = std::max(von, ab), e = std::min(bis, ab + b.groesse);
        if (a < e) {
            const auto p = reinterpret_cast<std::uintptr_t>(b.anfang);
            if (madvise(reinterpret_cast<void *>(p + (a - ab)), e - a, MADV_POPULATE_WRITE) != 0 && errno == EINVAL)
                return false;
        }
        ab += b.groesse;
    }
    return true;
}
#endif

} // namespace

Vorbeleger::Vorbeleger(std::vector<Speicherfolge> folgen)
{
#if defined(MADV_POPULATE_WRITE)
    std::size_t zusammen = 0;
    for (Speicherfolge &f : folgen) {
        // Whole pages only: the pages at the edges may hold someone else's data.
        Speicherfolge ganz;
        for (const Speicherbereich &b : f) {
            const auto a = reinterpret_cast<std::uintptr_t>(b.anfang);
            const std::uintptr_t von = (a + kSeite - 1) & ~(kSeite - 1);
            const std::uintptr_t bis = (a + b.groesse) & ~(kSeite - 1);
            if (b.anfang && bis > von)
                ganz.push_back({reinterpret_cast<void *>(von), bis - von});
        }
        zusammen += laenge(ganz);
        if (!ganz.empty())
            m_folgen.push_back(std::move(ganz));
    }
    // Below a few megabytes a thread of its own costs more than it saves.
    if (zusammen < 2 * kSchritt)
        return;
    try {
        m_faden = std::thread([this] { lauf(); });
    } catch (const std::system_error &) {
    }
#else
    (void)folgen;
#endif
}

Vorbeleger::~Vorbeleger()
{
    m_ende = true;
    if (m_faden.joinable())
        m_faden.join();
}

void Vorbeleger::lauf()
{
#if defined(MADV_POPULATE_WRITE)
    std::size_t laengste = 0;
    for (const Speicherfolge &f : m_folgen)
        laengste = std::max(laengste, laenge(f));
    // Steps of 2 MB of the longest sequence, the others in proportion.
    const std::size_t schritte = (laengste + kSchritt - 1) / kSchritt;
    std::vector<std::size_t> laengen;
    for (const Speicherfolge &f : m_folgen)
        laengen.push_back(laenge(f));
    for (std::size_t k = 0; k < schritte && !m_ende; ++k) {
        for (std::size_t i = 0; i < m_folgen.size(); ++i) {
            const std::size_t seiten = laengen[i] / kSeite;
            const std::size_t von = seiten * k / schritte * kSeite;
            const std::size_t bis = k + 1 == schritte ? laengen[i] : seiten * (k + 1) / schritte * kSeite;
            if (!einfaulen(m_folgen[i], von, bis))
                return; // not offered by this system
        }
    }
#endif
}

} // namespace zd
