#pragma once
// The first line picked by the construction tools (drawing coordinates), which the length
// entry of the coordinate panel projects onto.
extern double linie1x1, linie1y1, linie1x2, linie1y2;
