#pragma once
#include <cstdint>
// Drawing-aid values that the settings groups fill and the view, the snapping and the tools
// read: the grid and its anchor, the reference point.

/// grid spacing in x and y, drawing units (ini Zeichenhilfen "Rasterabstand", "YRasterabstand")
extern double rasterabstand;
extern double yrasterabstand;
/// grid angle in degrees (ini Zeichenhilfen "Rasterwinkel")
extern double rasterwinkel;
/// 1 = the grid spacing follows the active layer's scale (ini Zeichenhilfen "RasterMasstabsabhaengig"); 0 keeps its real size across layer scales
extern std::uint8_t rastermassstabsabhaengig;
/// 1 = construction lines move with the selection (guide-line settings "verschiebbar")
extern std::uint8_t hilfslinienverschiebbar;
/// selection scope switches a1..a6 of the drawing aids (ini Zeichenhilfen "a1".."a6")
extern std::uint8_t zeichenhilfea1, zeichenhilfea2, zeichenhilfea3, zeichenhilfea4, zeichenhilfea5,
    zeichenhilfea6;
/// snap and pick radius in pixels (ini Zeichenhilfen "Fangradius", default 5)
extern std::uint8_t fangradiusbasis;
/// show the reference point; colour schemes of the crosshair, the reference point and the
/// rubber bands (0 aqua, 1 fuchsia, 2 yellow, other white)
extern std::uint8_t referenzpunktsichtbar;
extern std::uint8_t fadenkreuzfarbe;
extern std::uint8_t referenzpunktfarbe;
extern std::uint8_t zeichenfarbmodus;
/// the reference point in drawing coordinates: the last entered point and the grid's anchor
extern double referenzpunktx;
extern double referenzpunkty;
