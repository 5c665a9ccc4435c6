#pragma once
// Construction geometry on top of the geometry helpers: perpendicular foot, tangent points,
// arcs through three points, polygon area and perimeter, the standard pen for a width. Its
// calls up (Konstruktionshaken) are installed by app/kernanbindung.cpp.
#include <cmath>
#include <cstdint>
#include <functional>

// 1 while flaechenskalierungsfaktor asks polygonflaeche for the signed, unrounded area.
extern std::uint8_t flaecheungerundet;

void lotfusspunkt(double x1, double y1, double x2, double y2, double px, double py, double &fx,
                  double &fy);
// The same, inline for the hit tests, which ask it for every segment near the pick point.
inline void lotfussberechnen(double x1, double y1, double x2, double y2, double px, double py,
                             double &fx, double &fy)
{
    constexpr double eps = 1e-7;
    if (std::fabs(x1 - x2) >= eps && std::fabs(y1 - y2) >= eps) {
        const double m = (y2 - y1) / (x2 - x1);
        const double b = y1 - m * x1;
        const double r = -1 / m;
        const double bp = py - r * px;
        fx = (b - bp) / (r - m);
        fy = b + m * fx;
    }
    if (std::fabs(x1 - x2) < eps) {
        fx = x1;
        fy = py;
    }
    if (std::fabs(y1 - y2) < eps) {
        fx = px;
        fy = y1;
    }
}

// The tangent point nearer to (hilfspunkt1x, hilfspunkt1y); nothing is written when the point
// is not outside the circle. Leaves both tangent points in punkt3x/y and punkt4x/y and their
// angles, in radians, in startwinkel and endwinkel.
void tangentenpunkt(double cx, double cy, double r, double px, double py, double &tx, double &ty);

// Directions from the centre (ergebnispunktx, ergebnispunkty) to the three points into
// startwinkel, endwinkel and achsenwinkel, ordered so that the counter-clockwise arc from the
// start passes the second point.
void dreipunktbogenwinkel(double x1, double y1, double x2, double y2, double x3, double y3);

// The centre of the arc through three points (also into ergebnispunktx/y; the midpoint of the
// first chord into punkt4x/y). False when the points lie on one horizontal or vertical line.
// Three points on one oblique line give a distant centre.
bool dreipunktbogenmittelpunkt(double x1, double y1, double x2, double y2, double x3, double y3);

// Creates the arc through the three points (stored coordinates) with primaerfarbe; the fillet
// tool (werkzeug 102) gives it abrundungsradius, and with "Negativ abrunden" the complementary
// arc mirrored about the line from the first to the third point.
void dreipunktbogenerzeugen(double x1, double y1, double x2, double y2, double x3, double y3);

// Area and length of the polygon in punktex/punktey 1 .. n, in the unit at the scale of the
// layer of the object at pos (0: the active layer).
double polygonflaeche(std::int32_t pos, std::int32_t n);
double polygonumfang(std::int32_t pos, std::int32_t n, std::uint8_t schliessen);

// The factor that scales the polygon in the buffers (of the object at objektposition) to the
// wanted area; 1 when there is none.
void flaechenskalierungsfaktor(double flaeche, double &faktor);

// The standard pen (1 .. 24) nearest to the width; 0 for width 0.
void stiftbreitezuordnen(double breite, std::uint8_t &stift);

// Calls up, installed by app/kernanbindung.cpp.
struct Konstruktionshaken {
    // whether "Negativ abrunden" is checked
    std::function<bool()> negativabrunden = [] { return false; };
    // mirrors the selected objects about the line through two points
    std::function<void(double x1, double y1, double x2, double y2)> markiertespiegeln =
        [](double, double, double, double) {};
};
extern Konstruktionshaken konstruktionshaken;
