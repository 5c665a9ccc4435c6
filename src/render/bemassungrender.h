#pragma once
// Dimensions: linear, leader arrows, angles, arc lengths and level marks.
#include <cstdint>

#include "render/leinwand.h"

/// 1 when the level mark being drawn has no reference (getkoteohnebezug)
extern std::uint8_t kotenobjekt;

#define ZD_BEMASSUNG(name)                                                                        \
    void name(Leinwand &c, std::uint8_t art, double x1, double y1, double x2, double y2,          \
              double x3, double y3, double x4, double y4, std::uint8_t stift, std::int32_t farbe, \
              double massstab, double zoom)
ZD_BEMASSUNG(streckenbemassungzeichnen);
ZD_BEMASSUNG(masspfeilbemassungzeichnen);
ZD_BEMASSUNG(winkelsymbolzeichnen);
ZD_BEMASSUNG(bogenlaengezeichnen);
ZD_BEMASSUNG(kotezeichnen);
ZD_BEMASSUNG(winkelbogenzeichnen);
#undef ZD_BEMASSUNG
