#pragma once
// The click phases of the current tool and the copy of its first click point, which the
// snapping, the hit tests and the tools share.
#include <cstdint>

/// 1 while the current tool waits for its first, second, ... fifth point
extern std::uint8_t eingabeschritt1;
extern std::uint8_t eingabeschritt2;
extern std::uint8_t eingabeschritt3;
extern std::uint8_t eingabeschritt4;
extern std::uint8_t eingabeschritt5;
/// copy of the first click point in surface pixels (line and area tools)
extern double erstpunktx;
extern double erstpunkty;
