#pragma once
// Extents: of the selection, of one group, of one dimension and of the picked object.
#include <cstdint>

// Widens the selection extents by one point; a coordinate at or beyond ±1e10 is ignored.
void bereicherweitern(double x, double y);
// Widens the frame bounds of the partly selected objects.
void rahmengrenzeerweitern(double x, double y);
// Recomputes the extents, counts and kind flags of the selection.
void bereichberechnen();
// The repaint frame: the selection's extents in surface pixels, 10 pixels wider on each side.
void rahmenumbereich();
// The exact extents of the selection: arcs and curves as drawn, construction lines left out.
void bereichgenauberechnen();
// The extents of the live members of the group opened at position, into its record.
void gruppenbereichberechnen(std::int32_t position);
// The same for that group and every group nested in it, in one pass (the readers).
void gruppenbereicheberechnen(std::int32_t position);
// The extents of the picked object from its grip points.
void einzelbereichberechnen();

// Widen the extents by one dimension, laid out as drawn (getbemassung ran just before).
void bemassungbereichberechnen(std::uint8_t art, double x1, double y1, double x2, double y2,
                               double x3, double y3, double x4, double y4);
void winkelbemassungbereichberechnen(std::uint8_t art, double x1, double y1, double x2,
                                     double y2, double x3, double y3, double x4, double y4);
void kotenbereichberechnen(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4);

// Widens the extents by the points the selection extents take of the entry at p (no other
// state changes; a group marker adds nothing).
void objektbereicherweitern(std::int32_t p);
