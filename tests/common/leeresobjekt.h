#pragma once
// Appends a live list entry of a type with a zeroed record of its pool, for tests that build
// their drawings entry by entry. The caller sets the stamps it needs.
#include "core/objektliste.h"

#include <gtest/gtest.h>

namespace zdtest {

inline std::int32_t leeresobjekt(std::uint8_t typ)
{
    std::int32_t slot = 0;
    switch (typ) {
    case 1: case 11: case 12: slot = linienslotsuchen(); linienpool.anlegen(slot); break;
    case 2: slot = bogenslotsuchen(); bogenpool.anlegen(slot); break;
    case 3: case 5: case 6: slot = polygonslotsuchen(); polygonpool.anlegen(slot); break;
    case 4: slot = bezierslotsuchen(); bezierpool.anlegen(slot); break;
    case 7: slot = bemassungsslotsuchen(); bemassungspool.anlegen(slot); break;
    case 8: slot = gruppenslotsuchen(); gruppenpool.anlegen(slot); break;
    case 16: case 39: slot = bitmapslotsuchen(); bitmappool.anlegen(slot); break;
    case 17: case 18: slot = textslotsuchen(); textpool.anlegen(slot); break;
    case 38: slot = metafileslotsuchen(); metafilepool.anlegen(slot); break;
    default: break; // a group end has no record
    }
    EXPECT_TRUE(listeneinfuegen(false));
    const std::int32_t p = objektanzahl;
    objekttypen[p] = typ;
    poolindizes[p] = slot;
    markierungen[p] = 0;
    hervorhebungen[p] = 0;
    sperrmarken[p] = 0;
    loeschschritte[p] = 0;
    return p;
}

} // namespace zdtest
