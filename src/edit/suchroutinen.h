#pragma once
// Pick routines of the tools: each finds, under a surface pixel, the one object of its kind
// that a tool works on. They change no selection and redraw nothing; 0 means none.
#include "core/konstruktion.h"
#include "core/zeichenhilfen.h"
#include "edit/auswahlzustand.h"

#include <algorithm>
#include <cmath>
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

// Distance of (x, y) to the segment by the foot of the perpendicular; false when the foot lies
// more than one pixel outside the segment's extent.
inline bool fussabstand(double x, double y, double x1, double y1, double x2, double y2, double& abstand)
{
    double fx = 0, fy = 0;
    lotfussberechnen(x1, y1, x2, y2, x, y, fx, fy);
    if (fx < std::min(x1, x2) - 1 || fx > std::max(x1, x2) + 1 || fy < std::min(y1, y2) - 1 ||
        fy > std::max(y1, y2) + 1)
        return false;
    abstand = std::hypot(x - fx, y - fy);
    return true;
}

// The point lies within the pick radius of the segment (pixels); sets trefferabstand. Inline:
// a pick asks it for every line near the point.
inline bool punktaufstrecke(std::int32_t x, std::int32_t y, double x1, double y1, double x2, double y2)
{
    trefferabstand = 2.0 * fangradiusbasis;
    double d = 0;
    if (x1 == x2 && y1 == y2)
        d = std::hypot(x - x1, y - y1);
    else if (!fussabstand(x, y, x1, y1, x2, y2, d))
        return false;
    if (d > fangradiusbasis)
        return false;
    trefferabstand = d;
    return true;
}
// (x, y) inside the polygon of points 1 .. n of punktex/punktey (stored), even-odd, in whole
// surface pixels.
std::int32_t bildpunktinpolygon(std::int32_t n, std::int32_t x, std::int32_t y);

