#pragma once
// Moving the selection. Stand-in until the move routines are built.

// Moves every selected entry by (dx, dy) stored units and shifts the selection frame. Moves
// lines, wall lines, arcs, Bézier curves, polygons, splines and gradient areas so far; the
// other kinds and the whole-layer mode wait for the move routines.
void markierteverschieben(double dx, double dy);
