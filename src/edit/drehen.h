#pragma once
// Turning and reflecting the selection in stored coordinates, and the parallel turn of tool
// 142. markiertedrehen and markiertespiegeln neither open an undo step nor redraw.
#include "core/geometrie.h" // punktspiegeln, which the tools reach through this header

#include <cstdint>

// Rotates the selection by winkel degrees (counter-clockwise on the screen) about (x, y); with
// schraffuren = 1 the hatches turn too.
void markiertedrehen(std::uint8_t schraffuren, double x, double y, double winkel);
// Reflects the selection across the straight line through (x1, y1) and (x2, y2).
void markiertespiegeln(double x1, double y1, double x2, double y2);
// Turns the selection about the crossing of the line picked first (werkzeugobjekt1) and the
// reference line at objektposition so that the first runs along the second; (x, y) is the
// click on the reference line. One undo step; nothing happens for parallel lines.
void ausrichtendrehen(double x, double y);
