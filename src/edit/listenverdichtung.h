#pragma once
// Closing the gaps of entries taken out of the object list, in one pass over every per-position
// array (the kept tail behind objektanzahl included), so that removing many entries stays
// linear in the length of the list.
#include "core/objektliste.h"

#include <cstdint>

// weg(i) is asked for i = 1 .. objektanzahl in order and may return false for every later
// entry once it decides to stop. The records of the entries taken out are released.
// Returns the number of entries taken out.
template <typename F>
std::int32_t listeverdichten(F weg)
{
    const std::int32_t n = objektanzahl;
    const std::int32_t ende = listenende;
    std::int32_t z = 0;
    std::int32_t entfernt = 0;
    std::int32_t erstes = 0;
    for (std::int32_t i = 1; i <= ende; ++i) {
        if (i <= n && weg(i)) {
            if (erstes == 0)
                erstes = i;
            objektdatenfreigeben(i);
            ++entfernt;
            continue;
        }
        ++z;
        if (z == i)
            continue;
        positionsfelder([z, i](auto &v) { v[std::size_t(z)] = v[std::size_t(i)]; });
    }
    positionsfelder([z, ende](auto &v) {
        std::fill(v.begin() + z + 1, v.begin() + ende + 1, typename std::decay_t<decltype(v)>::value_type{0});
    });
    objektanzahl = n - entfernt;
    listenende = z;
    if (erstes != 0)
        raumindexab(erstes);
    return entfernt;
}
