#pragma once
// Cutting the drawing along the edges of a rectangle (stored coordinates). Both routines
// append their pieces stamped with the current undo step (the caller opens it) and select the
// pieces inside; they neither redraw nor compute the extents.
#include <cstdint>

// A copy of every selectable object clipped to the rectangle: lines and polygons clipped,
// splines, Bézier curves and arcs turned into clipped polygons, selected bitmaps, metafiles,
// dimensions and texts copied whole (a comment as a text). Group markers and wall lines give
// nothing.
void rahmenkopieren(double xmin, double ymin, double xmax, double ymax);
// Every selectable object that crosses the frame's edges is split into the pieces left, right,
// above and below the frame and the piece inside; a source lying wholly inside is replaced by
// its inside piece, a selected whole-copied object by one copy. Sources that gave an inside
// piece are removed in the step; the inside pieces become the selection.
void rahmenausschneiden(double xmin, double ymin, double xmax, double ymax);
