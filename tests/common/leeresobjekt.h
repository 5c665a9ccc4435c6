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
    case otLinie: case otWandachse: case otWandlinie: slot = linienslotsuchen(); linienpool.anlegen(slot); break;
    case otBogen: slot = bogenslotsuchen(); bogenpool.anlegen(slot); break;
    case otPolygon: case otSpline: case otVerlauf: slot = polygonslotsuchen(); polygonpool.anlegen(slot); break;
    case otBezier: slot = bezierslotsuchen(); bezierpool.anlegen(slot); break;
    case otBemassung: slot = bemassungsslotsuchen(); bemassungspool.anlegen(slot); break;
    case otGruppenanfang: slot = gruppenslotsuchen(); gruppenpool.anlegen(slot); break;
    case otBitmap: case otPixelflaeche: slot = bitmapslotsuchen(); bitmappool.anlegen(slot); break;
    case otText: case otKommentar: slot = textslotsuchen(); textpool.anlegen(slot); break;
    case otMetafile: slot = metafileslotsuchen(); metafilepool.anlegen(slot); break;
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
