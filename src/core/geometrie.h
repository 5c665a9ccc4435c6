#pragma once
// Free geometry routines used by every drawing routine and tool: degree trigonometry,
// direction angles, line intersection, B-spline evaluation, clipping.
// Coordinates have y growing downwards; angles are degrees counter-clockwise on the screen.
#include <cstdint>
#include <vector>

double sinusgrad(float a);
double cosinusgrad(float a);
// Both at once, kept for the angles met last: a fitted view and a frame selection meet
// thousands of small circles at the same angles, and the two calls were most of their time.
void winkelwerte(float a, double &c, double &s);

// Direction from point 1 to point 2 (0 right, 90 up, 180 left, 270 down); 0 for equal points
// or on an arithmetic failure. Ellipse tools measure on the circle the ellipse came from.
void winkelberechnen(double x1, double y1, double x2, double y2, float &winkel);

// The same direction measured in the user's axes turned by drehwinkel.
void winkelansicht(double x1, double y1, double x2, double y2, float &winkel);

// Reflects the point in place across the straight line through A and B.
void punktspiegeln(double &x, double &y, double ax, double ay, double bx, double by);

// Intersection of the straight lines through P1P2 and P3P4. True when there is one; when
// there is none, X and Y are set to (0, 0), which older callers read as "none".
bool schnittpunkt(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4, double &X, double &Y);

// B-spline tables for one evaluation, filled by splineknoten and splinebasis in that order.
inline constexpr int splinetabellengroesse = 2049;
inline constexpr int splinehoechstordnung = 1024;
extern std::int32_t splineknotenvektor[splinetabellengroesse];
extern long double splinebasiswerte[splinetabellengroesse];

// n: last control-point index (the points stand in punktex/punktey 1 .. n + 1); k: order.
void splineknoten(int n, int k, long double t);
// For t at or beyond n + 1 there is no span: the basis values are all 0.
void splinebasis(int n, int k, double t);
void splinepunkt(int n, int k, double t, double &x, double &y);

// Segment j of a natural cubic spline at the parameters 0..r, for u in [-1, 0] from parameter j
// to j + 1: ((d u + c) u + b) u + a.
struct Splinesegment {
    long double a, b, c, d;
};

// Coefficients of the natural cubic spline through y[0..r] at the parameters 0..r; three
// values or fewer give straight segments.
void splinekoeffizienten(const std::vector<long double> &y, std::vector<Splinesegment> &k);
long double splinewert(const std::vector<Splinesegment> &k, long double x);

// Cohen-Sutherland: true when part of the segment lies in the rectangle; the end points are
// moved onto it.
bool linieclippen(double xmin, double ymin, double xmax, double ymax, double &x1, double &y1,
                  double &x2, double &y2);

// Replaces the end points by the crossings of their infinite line with the rectangle's edges.
void linieanrechteckschneiden(double xmin, double ymin, double xmax, double ymax, double &x1,
                              double &y1, double &x2, double &y2);

// Clips the polygon in punktex/punktey 1 .. n to the rectangle (Liang-Barsky); the result
// replaces the buffers, closed by repeating its first point. Returns the number of points.
// At most polygonclipgrenze points are produced; further ones are dropped.
inline constexpr int polygonclipgrenze = 8192;
int polygonclippen(int n, double xmin, double ymin, double xmax, double ymax);

// True when all four lie within -32767 .. 32766.
bool gdibereichpruefen(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
