#pragma once
// Selection by a frame dragged with the arrow tool: the window pass takes what lies wholly
// inside, the crossing pass (frames drawn from right to left) adds what touches the frame.
#include <cstdint>

/// 1 while a frame drawn from right to left is evaluated
extern std::uint8_t kreuzendrahmen;

// Frame corners in surface pixels, any order. Both leave the extents as scratch; callers run
// bereichberechnen afterwards.
void fenstermarkieren(double x1, double y1, double x2, double y2);
void kreuzendmarkieren(double x1, double y1, double x2, double y2);
// The arrow tool's release of a frame from the press point to the release point: replaces
// (or with Shift adds to) the selection and recomputes the extents.
void rahmenauswahl(double x1, double y1, double x2, double y2);
