#pragma once
// Layer table that the renderer reads below the layer module.
#include <cstdint>

/// dimension unit byte of each layer (1-based): 0 follows the drawing; else the unit 1..8 in the
/// low bits (1 mm, 2 cm, 3 m, 4 km, 5 Inch, 6 Yard, 7 Feet, 8 Miles), 0x10/0x20/0x40 for one,
/// two or three decimals, 0x80 when the unit is shown after the value
extern std::uint8_t planteileinheit[251];
