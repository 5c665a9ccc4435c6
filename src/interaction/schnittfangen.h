#pragma once
// Snapping to the intersections of two nearby objects: pairs of lines and arcs, and pairs that
// involve polygon edges. Curves are sampled every 0.1 degree.
#include <cstdint>
#include <vector>

/// search box, drawing units: the cursor ± the snap radius
extern double suchboxxmin, suchboxxmax, suchboxymin, suchboxymax;
/// the two scratch polylines (1-based, drawing units): the first arc or polygon of a pair,
/// and the second
extern std::vector<double> kurvenpunktex, kurvenpunktey;
extern std::vector<double> partnerpunktex, partnerpunktey;

// x, y: result in surface pixels, changed only when a point is accepted (fangabstand then holds
// its distance in drawing units); xw, yw: the cursor in drawing units.
void schnittfangenkurven(double &x, double &y, double xw, double yw);
void schnittfangenpolygone(double &x, double &y, double xw, double yw);

// False when the chord lies wholly beyond the search box or passes beside it.
bool sehnetrifftsuchbox(double x1, double y1, double x2, double y2);

// Samples the arc every schritt degrees from the start angle until a point at or beyond the
// end angle was added (at least two points) into xs/ys from index 1; returns the count.
int bogenabtasten(double cx, double cy, double rx, double ry, float a0, float a1, float rho,
                  double schritt, std::vector<double> &xs, std::vector<double> &ys);
