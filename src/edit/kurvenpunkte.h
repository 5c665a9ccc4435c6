#pragma once
// The flattened polyline of curves, computed as the renderer computes it but without drawing.
#include <cstdint>

// From points 1 .. n of punktex/punktey into punktexkopie/punkteykopie; returns
// polygonpunktanzahl. art 1: through the points, 0: controlled by them (order 3).
std::int32_t kurveberechnen(std::int32_t n, std::uint8_t art);
// The polyline of a Bézier curve (type 4) or spline (type 5), in stored coordinates.
std::int32_t kurvenpolylinie(std::int32_t p);
