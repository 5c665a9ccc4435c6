#pragma once
// Objects per type of the drawing in memory: a round trip may not lose or add one.
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"

#include <map>

namespace fuzz {

inline std::map<std::uint8_t, int> typen()
{
    std::map<std::uint8_t, int> n;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt))
            ++n[getobjekttyp(p)];
    return n;
}

} // namespace fuzz
