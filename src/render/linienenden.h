#pragma once
// Symbols at the two ends of a line or an open polygon: arrowheads, bars, ticks, crosses, dots.
#include <cstdint>

#include "render/leinwand.h"

#include <QImage>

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

// The picture of a chooser entry: a short black line with the symbol `form` (0..19) at its start
// or its end, drawn by the same routine as the drawing's line ends.
QImage linienendenbild(std::uint8_t form, bool amende);
