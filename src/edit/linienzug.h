#pragma once
// The run of lines around a picked line, the fill marks of arcs and curves, and exploding a
// polygon into its edges. None opens an undo step or redraws: the tools do.
#include <cstdint>

// From the line at objektposition: the lines that follow one another in the list, each
// starting where the one before ends, go into punktex/punktey (surface pixels, both ends of
// every line, so a junction stands twice) and are selected. Entries that are not present are
// passed over; the walk stops where the point buffers are full.
void linienzugsuchen();
// Arcs, Bézier curves and splines: the line style made negative (filled).
void objektfuellen(std::int32_t p);
// Arcs and splines: the line style made positive; a Bézier curve gets style 1.
void objektfuellungentfernen(std::int32_t p);
// One line per edge of the polygon at p, appended and stamped with the current step, in the
// current colour, style, pen, layer and sub-layer. Returns the number of lines made.
std::int32_t polygonzerlegen(std::int32_t p);
