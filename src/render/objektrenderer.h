#pragma once
// The one routine through which every picture of the drawing is produced.
#include <cstdint>

#include "render/leinwand.h"

// Draws list positions erster..letzter (both inclusive) onto the canvas: drawing point (x, y)
// lies at ((x − versatzx) ÷ zoom, (y − versatzy) ÷ zoom) pixels. Objects wholly outside the
// window (links..unten, pixels) are skipped; guide lines are cut to the surface
// (0, 0, breite, hoehe). massstab is the scale of layers without one of their own.
void zeichnungzeichnen(Leinwand &c, std::int32_t erster, std::int32_t letzter, std::int32_t versatzx,
                       std::int32_t versatzy, std::int32_t breite, std::int32_t hoehe,
                       std::int32_t links, std::int32_t oben, std::int32_t rechts,
                       std::int32_t unten, double zoom, double massstab);
// The same with an offset in fractions of a unit, for a picture placed to the sub-pixel.
void zeichnungzeichnenfein(Leinwand &c, std::int32_t erster, std::int32_t letzter, double versatzx,
                           double versatzy, std::int32_t breite, std::int32_t hoehe, std::int32_t links,
                           std::int32_t oben, std::int32_t rechts, std::int32_t unten, double zoom,
                           double massstab);

// Set by tests and benches: every line then takes the general path, for comparison.
extern bool schnelllinienaus;

// Set around a render that is the only one of the drawing as it stands (a whole export page):
// when most of the list is new to the spatial index, the render then walks the list instead of
// bringing the index up to date, which would cost more time and memory than the walk saves.
extern bool einmaligzeichnen;

// Takes a layer's unit byte into the dimension values (unit, factor, name, number format,
// unit display); 0 leaves the drawing's unit. The dimension branch restores them afterwards.
void ebeneneinheitsetzen(std::uint8_t einheitsbyte);

