#pragma once
// The extent a dimension may reach, for the spatial index. Its drawing on the screen is decided
// by its first three points; the frame selection takes its points, its arcs and the lines of a
// level mark; the hit test also its arcs, the triangle of a level mark and the grip of its
// text. The text grows with the zoom where its font reaches the smallest pixel size, so the
// reach of the text is split into a part in drawing units (in the box) and a part in pixels.
#include "core/objektarten.h"

#include <cstdint>

// The state the extents depend on besides the record: the unit factor and the scale read at
// the hit test, which give the value its digits. The unit's name is not in the extent: each of
// its characters reaches at most einheitszeichen(hoehe, zoom) further, hoehe being what
// massausdehnung says.
double massstandjetzt();
double einheitszeichen(float hoehe, double zoom);

// False when the dimension at p keeps no extent (its points are not finite, or an angle
// symbol without a centre of its own, which is picked and framed at the view's corner).
// pixel: the text's reach beyond the box in pixels at the zoom of a hit test or (for an angle
// symbol, whose text the frame selection takes) a frame selection, 0 for a kind without a text;
// the triangle of a level mark adds 1.5 times the level mark width beyond that.
bool massausdehnung(std::int32_t p, Objektbox &b, float &pixel, float &hoehe);
