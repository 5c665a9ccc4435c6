#pragma once
// Reading and replacing the geometry of one object by its list position, in stored units.
// No view conversion, no modified flag (the callers set it), no type check beyond the kinds
// each routine names: callers test the type code first.
#include <QString>
#include <cstdint>

// ---- Getter results and the second point buffers ----
/// group name read last by getgruppe
extern QString objektname;
/// second pair of point buffers (1-based, 32768 points), filled by polygonholen2
extern double modulpunktex[32769];
extern double modulpunktey[32769];

// The arc creators' angle rule: s = e gives 0..360; e is raised until s <= e; both are
// lowered while both are >= 360; e is lowered while the sweep exceeds 360.
void bogenwinkelnormalisieren(float& startwinkel, float& endwinkel);

// Lines 1, 11, 12: both end points, and the line-end codes into objektlinienanfang/-ende.
// Polygons 3: edge polygonpunktnummer (vertex k to k + 1), codes untouched.
void getlinie(std::int32_t p, double& x1, double& y1, double& x2, double& y2);
// Lines with heights; a height below 1e-5 or above 1e8 in magnitude (or not a number) reads 0.
void getlinie3d(std::int32_t p, double& x1, double& y1, double& z1, double& x2, double& y2,
                double& z2);
void setlinie(std::int32_t p, double x1, double y1, double x2, double y2);
// The heights of a line's start and end; the plan does not change.
void setlinienhoehen(std::int32_t p, double z1, double z2);
// Type 1 lines and type 3 polygons only.
void setlinienenden(std::int32_t p, std::uint8_t anfang, std::uint8_t ende);

// Arcs. A record holding a value that is not a number is repaired in place to a unit circle
// at (-5000000, -5000000) and returned as such.
struct tbogendaten;
bool bogenkaputt(const tbogendaten& d);
void getbogen(std::int32_t p, double& mittex, double& mittey, double& radiusx, double& radiusy,
              float& startwinkel, float& endwinkel, float& drehung);
float getbogendrehung(std::int32_t p);
// Radii stored as absolute values, angles normalised as by the creators.
void setbogen(std::int32_t p, double mittex, double mittey, double radiusx, double radiusy,
              float startwinkel, float endwinkel, float drehung);
// Angles stored as given.
void setbogenwinkel(std::int32_t p, float startwinkel, float endwinkel, float drehung);

void getbezier(std::int32_t p, double& x1, double& y1, double& x2, double& y2, double& x3,
               double& y3, double& x4, double& y4);
void setbezier(std::int32_t p, double x1, double y1, double x2, double y2, double x3, double y3,
               double x4, double y4);

// Dimensions: the first four points.
void setbemassungspunkte(std::int32_t p, double x1, double y1, double x2, double y2, double x3,
                         double y3, double x4, double y4);

// Group begin markers; getgruppe also leaves the name in objektname.
void getgruppe(std::int32_t p, double& xmin, double& ymin, double& xmax, double& ymax);
QString getgruppenname(std::int32_t p);
void setgruppenname(std::int32_t p, const QString& name);

// Polygon family (3, 5, 6). polygonholen copies the vertices into punktex/punktey and sets
// schraffurflag, schraffurfarbe and the line-end codes; pool slot 0 gives 0 and touches nothing.
std::uint16_t polygonholen(std::int32_t p);
// As polygonholen into punktex/punktey, with objektfarbe := the record colour.
std::uint16_t polygonpunkteholen(std::int32_t p);
// As polygonpunkteholen into modulpunktex/modulpunktey.
std::uint16_t polygonholen2(std::int32_t p);
// New vertices from points 1..anzahl of punktex/punktey; the second count stays.
void polygonersetzen(std::int32_t p, std::uint16_t anzahl);
std::uint16_t getpolygonteilung(std::int32_t p);
// Splines (type 5) only; other kinds leave art unchanged.
void getsplineart(std::int32_t p, std::uint8_t& art);
void setsplineart(std::int32_t p, std::uint8_t art);

// Even-odd test of (x, y) against points 1..anzahl of punktex/punktey; a point within 0.1 of
// a vertex counts as inside.
bool punktinpolygon(std::int32_t anzahl, double x, double y);
