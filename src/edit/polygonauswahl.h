#pragma once
// Selections by area beside the frames: a free polygon of the arrow tool, and the dimensions
// inside a rectangle that the adding tool totals.
#include <cstdint>

// Selects every eligible object whose defining points all lie inside the polygon of corners
// 1 .. punktanzahl of punktex/punktey (surface pixels, closed if open, alternate rule); a group
// then ends fully selected, markers included, or not at all. Leaves the extents as scratch.
void polygonmarkieren();
// Adds every eligible dimension wholly inside the rectangle of the two corners (surface
// pixels, any order) to the selection; groups play no part.
void bemassungenimfenstermarkieren(double x1, double y1, double x2, double y2);
