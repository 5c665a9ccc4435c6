#pragma once
// Window tests of the renderer, all in canvas pixels. Lying beyond an edge is strict: a point
// on the edge counts as inside.
#include <cstdint>

#include <QString>

// Inline: the redraw asks it for every line.
inline bool liniesichtbar(double links, double oben, double rechts, double unten, double x1, double y1,
                          double x2, double y2)
{
    return !((x1 < links && x2 < links) || (x1 > rechts && x2 > rechts) || (y1 < oben && y2 < oben)
             || (y1 > unten && y2 > unten));
}
bool kreissichtbar(double links, double oben, double rechts, double unten, double cx, double cy,
                   double rx, double ry);
// Points 1..n of the given 1-based buffers, as a closed outline.
bool polygonsichtbar(double links, double oben, double rechts, double unten, const double *px,
                     const double *py, int n);
// Whether an outline of points 1..n has no edge drawn there and back (the edges a view may
// leave out), seen without marking each edge; false where it cannot tell so.
bool ohneankerkanten(const double *punktex, int n);
bool beziersichtbar(double links, double oben, double rechts, double unten, const double x[4],
                    const double y[4]);
// True when the quadrilateral lies outside. Mode 1: all corners beyond one edge; mode 0:
// the rounded regions do not meet.
bool viereckausserhalb(int modus, double links, double oben, double rechts, double unten,
                       const double x[4], const double y[4]);
// Whether the fill of an area with this style is shown at all.
bool fuellungsichtbar(std::int16_t stil, const QString &schraffur);
