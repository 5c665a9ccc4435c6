#pragma once
// Symbols at the two ends of a line or an open polygon: arrowheads, bars, ticks, crosses, dots.
#include <cstdint>

#include "render/leinwand.h"

void linienendenzeichnen(Leinwand &c, std::uint8_t stift, double x1, double y1, double x2,
                         double y2, std::uint8_t anfang, std::uint8_t ende, std::int32_t farbe);

// Size unit s of the symbols of one segment and the two shape numbers left after the size
// step is taken off.
struct Linienendmass {
    float s;
    std::uint8_t anfangsform;
    std::uint8_t endform;
};
Linienendmass linienendmass(std::uint8_t stift, std::uint8_t anfang, std::uint8_t ende);
