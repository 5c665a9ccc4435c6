#pragma once
// Intersection points of two whole picked objects for the trim tools. A line counts as the whole
// infinite line through its two points; curves are approximated by polylines. Results:
// schnittpunktanzahl and the points (grenzwert3, grenzwert4), (grenzwert1, grenzwert2).
#include <cstdint>

/// number of points found (schnittellipseellipse counts every crossing, so it can exceed 2)
extern std::int32_t schnittpunktanzahl;

// line: a line object, arc: an arc, circle or ellipse object.
void schnittlinieellipse(std::int32_t linie, std::int32_t bogen);
// curve: a polygon, a spline, or else read as a Bézier curve.
void schnittliniepolygon(std::int32_t linie, std::int32_t kurve);
// Two arc, circle or ellipse objects.
void schnittellipseellipse(std::int32_t bogena, std::int32_t bogenb);
