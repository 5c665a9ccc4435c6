#pragma once
// Drawing-aid values that the settings groups fill and the view, the snapping and the tools
// read: the grid and its anchor, the reference point.

/// grid spacing in x and y, drawing units (ini Zeichenhilfen "Rasterabstand", "YRasterabstand")
extern double rasterabstand;
extern double yrasterabstand;
/// grid angle in degrees (ini Zeichenhilfen "Rasterwinkel")
extern double rasterwinkel;
/// the reference point in drawing coordinates: the last entered point and the grid's anchor
extern double referenzpunktx;
extern double referenzpunkty;
