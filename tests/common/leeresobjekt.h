#pragma once
// Appends a live list entry of a type with a zeroed record of its pool, for tests that build
// their drawings entry by entry. The caller sets the stamps it needs.
#include "core/objektliste.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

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

// The record of the list entry at p in its kind's pool.
struct Poolsatz {
    static tliniendaten &linie(std::int32_t p) { return linienpool[poolindizes[p]]; }
    static tbogendaten &bogen(std::int32_t p) { return bogenpool[poolindizes[p]]; }
    static Tbezierdaten &bezier(std::int32_t p) { return bezierpool[poolindizes[p]]; }
    static Tpolygondaten &polygon(std::int32_t p) { return polygonpool[poolindizes[p]]; }
    static tmessdaten &mass(std::int32_t p) { return bemassungspool[poolindizes[p]]; }
    static tgruppendaten &gruppe(std::int32_t p) { return gruppenpool[poolindizes[p]]; }
    static tbitmapdaten &bitmap(std::int32_t p) { return bitmappool[poolindizes[p]]; }
    static Tfliestextdaten &text(std::int32_t p) { return textpool[poolindizes[p]]; }
    static tmetafiledaten &metafile(std::int32_t p) { return metafilepool[poolindizes[p]]; }
};

// Live entries made from zeroed records, created at undo step 1, with their records at hand.
struct Handzeichnung : Poolsatz {
    static std::int32_t neu(std::uint8_t typ)
    {
        const std::int32_t p = leeresobjekt(typ);
        erzeugungsschritte[p] = 1;
        return p;
    }
    static std::int32_t linieneu(double x1, double y1, double x2, double y2, std::int16_t stil = 1,
                                 std::uint8_t ebene = 1, std::uint8_t folie = 1)
    {
        const std::int32_t p = neu(otLinie);
        tliniendaten &d = linie(p);
        d.x1 = x1;
        d.y1 = y1;
        d.x2 = x2;
        d.y2 = y2;
        d.linienstil = stil;
        d.planteil = ebene;
        d.folie = folie;
        return p;
    }
};

// The points of a point record, from index 1 as the store keeps them, and their number.
inline void punktesetzen(Tpolygondaten &d, std::initializer_list<std::pair<double, double>> punkte)
{
    d.x.assign(punkte.size() + 1, 0.0);
    d.y.assign(punkte.size() + 1, 0.0);
    int i = 1;
    for (const auto &[x, y] : punkte) {
        d.x[i] = x;
        d.y[i] = y;
        ++i;
    }
    d.punktanzahl = static_cast<std::uint16_t>(punkte.size());
}

} // namespace zdtest
