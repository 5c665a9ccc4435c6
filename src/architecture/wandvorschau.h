#pragma once
// The wall tool's reference side and its rubber band, as far as the main window's commands
// reach them.
#include <cstdint>

/// reference side of the wall being drawn: 0 middle, 1 left, 2 right
extern std::uint8_t wandbezugsseite;

// Erases (XOR) the wall preview of the second click phase.
void wandzugvorschau();
// Draws the wall rubber band to the pixel (x, y) of the second click phase.
void wandbewegen2(std::int32_t x, std::int32_t y);
