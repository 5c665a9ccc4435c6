#pragma once
// Loading records ahead of a walk that knows its next positions.
#include "core/elemente.h"
#include "core/objektliste.h"

namespace zd_vorladen {
template <typename P>
inline void satz(const P &pool, std::int32_t s)
{
    if (s < 1 || s > pool.kapazitaet())
        return;
    const char *d = reinterpret_cast<const char *>(&pool[s]);
    __builtin_prefetch(d);
    __builtin_prefetch(d + sizeof(pool[s]) - 1);
    // A longer record may hold its layer on a line between them, which every test of its
    // selectability reads first.
    if constexpr (sizeof(pool[s]) > 64)
        __builtin_prefetch(&pool[s].planteil);
    // To the compiler a prefetch does nothing, so without this it drops the whole call.
    asm volatile("" : : "r"(d));
}
} // namespace zd_vorladen

// Starts loading the record of the entry at position p (1..listenende), of whatever kind.
inline void objektvorladen(std::int32_t p)
{
    const std::int32_t s = poolindizes[static_cast<std::size_t>(p)];
    switch (objekttypen[static_cast<std::size_t>(p)]) {
    case otLinie:
    case otWandachse:
    case otWandlinie: zd_vorladen::satz(linienpool, s); break;
    case otBogen: zd_vorladen::satz(bogenpool, s); break;
    case otPolygon:
    case otSpline:
    case otVerlauf: zd_vorladen::satz(polygonpool, s); break;
    case otBezier: zd_vorladen::satz(bezierpool, s); break;
    case otBemassung: zd_vorladen::satz(bemassungspool, s); break;
    case otGruppenanfang: zd_vorladen::satz(gruppenpool, s); break;
    case otBitmap:
    case otPixelflaeche: zd_vorladen::satz(bitmappool, s); break;
    case otText:
    case otKommentar: zd_vorladen::satz(textpool, s); break;
    case otMetafile: zd_vorladen::satz(metafilepool, s); break;
    default: break;
    }
}
