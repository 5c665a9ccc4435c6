#include "core/elemente.h"

#include <bit>

std::vector<Linienzusatz> linienzusaetze{Linienzusatz{}};

namespace {

// The numbers of the sets by their bits, open addressing; 0 marks a free place (the zero set
// is never looked up).
std::vector<std::uint32_t> plaetze;

bool gleich(const Linienzusatz &a, const Linienzusatz &b)
{
    return std::bit_cast<std::uint64_t>(a.z1) == std::bit_cast<std::uint64_t>(b.z1) &&
           std::bit_cast<std::uint64_t>(a.z2) == std::bit_cast<std::uint64_t>(b.z2) && a.zweitfarbe == b.zweitfarbe;
}

std::size_t platz(const Linienzusatz &z, std::size_t maske)
{
    std::uint64_t h = std::bit_cast<std::uint64_t>(z.z1) * 0x9E3779B97F4A7C15ULL;
    h = (h ^ std::bit_cast<std::uint64_t>(z.z2)) * 0xC2B2AE3D27D4EB4FULL;
    h = (h ^ static_cast<std::uint32_t>(z.zweitfarbe)) * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(h >> 32) & maske;
}

void eintragen(std::uint32_t nummer)
{
    const std::size_t maske = plaetze.size() - 1;
    std::size_t i = platz(linienzusaetze[nummer], maske);
    while (plaetze[i] != 0)
        i = (i + 1) & maske;
    plaetze[i] = nummer;
}

} // namespace

std::uint32_t linienzusatznummer(const Linienzusatz &z)
{
    if (gleich(z, linienzusaetze[0]))
        return 0;
    if (!plaetze.empty()) {
        const std::size_t maske = plaetze.size() - 1;
        for (std::size_t i = platz(z, maske); plaetze[i] != 0; i = (i + 1) & maske)
            if (gleich(linienzusaetze[plaetze[i]], z))
                return plaetze[i];
    }
    linienzusaetze.push_back(z);
    const auto nummer = static_cast<std::uint32_t>(linienzusaetze.size() - 1);
    if (2 * linienzusaetze.size() > plaetze.size()) {
        plaetze.assign(plaetze.empty() ? 16 : 2 * plaetze.size(), 0);
        for (std::uint32_t n = 1; n <= nummer; ++n)
            eintragen(n);
    } else {
        eintragen(nummer);
    }
    return nummer;
}
