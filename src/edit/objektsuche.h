#pragma once
// The general hit test and the single-object hit test.
#include <cstdint>

// Finds the object under the surface pixel (x, y) that the user means, flips its selection
// (a whole group when it lies inside one) and returns its list position, or the begin marker
// of its outermost group, or 0. Leaves the candidates near the point in trefferliste.
void objektsuchen(std::int32_t x, std::int32_t y, std::int32_t& treffer);

// 1 when the plane pixel (x, y) lies on or in the object at position; nothing else changes.
std::int32_t objekttreffer(std::int32_t x, std::int32_t y, std::int32_t position);
