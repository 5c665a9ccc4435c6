#pragma once
// The extent a spline's curve may reach, for the spatial index and its tests.
#include "core/objektarten.h"

#include <cstdint>

// How many control points the curve routine draws a spline through (the rest it leaves off).
inline constexpr int kurvenhoechstpunkte = 1000;

// Grows b by the points x[1..n], y[1..n] and by the curve the drawing routine makes of them:
// art 0 a B-spline, which stays within the hull of its points; any other art the cubic
// spline through the first kurvenhoechstpunkte of them, which swings out beyond its points
// by up to the extremes of each of its segments. False when a value is not finite.
bool kurvenausdehnung(const double *x, const double *y, int n, std::uint8_t art, Objektbox &b);
