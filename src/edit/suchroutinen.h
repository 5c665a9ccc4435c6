#pragma once
// Pick routines of the tools: each finds, under a surface pixel, the one object of its kind
// that a tool works on. They change no selection and redraw nothing; 0 means none.
#include <cstdint>

// Nearest line (types 1, 12) strictly within the pick radius; with the reference flag also
// polygon edges (edge number in polygonpunktnummer) and infinite guide lines.
void liniesuchen(std::int32_t x, std::int32_t y, std::uint8_t referenz, std::int32_t& position);
// Nearest plain line other than the excluded one.
void andereliniesuchen(std::int32_t x, std::int32_t y, std::int32_t ausgeschlossen,
                       std::int32_t& position);
void bogensuchen(std::int32_t x, std::int32_t y, std::uint8_t referenz, std::int32_t& position);
// Topmost Bézier curve or spline with a chord within the pick radius.
void kurvesuchen(std::int32_t x, std::int32_t y, std::uint8_t referenz, std::int32_t& position);
// Topmost polygon containing the point.
void polygonsuchen(std::uint8_t referenz, std::int32_t& position, double x, double y);
// Lowest flowing text whose frame contains the point.
void textsuchen(std::int32_t x, std::int32_t y, std::uint8_t referenz, std::int32_t& position);
// Lowest dimension whose value text frame contains the point.
void bemassungsuchen(std::int32_t x, std::int32_t y, std::uint8_t referenz,
                     std::int32_t& position);
// Topmost bitmap / metafile containing the point.
void bitmapsuchen(std::int32_t x, std::int32_t y, std::int32_t& position);
void metafilesuchen(std::int32_t x, std::int32_t y, std::int32_t& position);

// The point lies within the pick radius of the segment (pixels); sets trefferabstand.
bool punktaufstrecke(std::int32_t x, std::int32_t y, double x1, double y1, double x2, double y2);
// (x, y) inside the polygon of points 1 .. n of punktex/punktey (stored), even-odd, in whole
// surface pixels.
std::int32_t bildpunktinpolygon(std::int32_t n, std::int32_t x, std::int32_t y);

