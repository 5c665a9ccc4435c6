#pragma once
// The wall intersection: the outline lines (type 12) of a layer and the shape of every wall's
// fill polygon are removed and rebuilt from the walls' reference lines (type 11), with joints
// at the wall ends, cuts where outlines cross or cover each other, and the temporary lines of
// the joints removed at the end. Coordinates here are drawing coordinates.
#include <QString>

#include <cstdint>

// ---- State of the run ----
// `waendeplanteile` (core/globals.h) holds one flag per layer, indexed by the layer number
// itself (1 .. 250; entry 0 unused). `waendegeaendert` (core/globals.h) says reference lines
// changed since the last run; `wandverschneidungaktiv` (edit/nachbarzustand.h) is 1 while a
// layer is intersected.

/// thickness of the wall being rebuilt (base of the tolerances); kept between runs
extern double verschnittwanddicke;
/// undo stamps of the first reference line of the wall being rebuilt
extern std::int32_t verschnitterzeugungsschritt, verschnittloeschschritt;
/// the fill polygon's vertex 3 (end) or 6 (start) was moved into a mitre corner
extern std::uint8_t eckpunkt3verschoben, eckpunkt6verschoben;
/// the stage entered last ("Verschmelzen" at the start, "Zeitüberlauf" when the clean-up passes
/// ran out of time); empty after a successful run
extern QString verschnittstufe;

/// line style of a temporary outline line; lines of this style or more are removed at the end
inline constexpr std::int16_t kHilfswandstil = 127;
/// for comparisons: the crossing and overlap passes compare each outline line with the whole
/// list instead of the lines and walls near it (the same result, in quadratic time)
extern bool verschnittgitteraus;
/// the time the crossing and overlap passes share, milliseconds
inline constexpr std::int64_t kVerschnittzeitMs = 2000;

// Intersects every layer 1 .. 64 that is flagged and holds reference lines (also undone but
// redoable ones), then clears the flags of layers 1 .. 64.
void waendeverschneiden();
// Intersects the walls of one layer, whatever its number. A failure is reported in a message
// box; the drawing stays consistent.
void planteilwaendeverschneiden(std::uint8_t planteil);
// The text of that message.
QString verschnittfehlertext(int planteil);

// ---- Tolerance tests and joint search ----
bool wandpunktegleich(double ax, double ay, double bx, double by);
bool punktauflinie(double px, double py, double ax, double ay, double bx, double by);
// Three list positions for the points a, b, c (0 where none): a reference line of the layer,
// present, not excluded, whose end meets the point or whose segment passes within a third of
// the wall thickness.
void wandanschlusssuchen(std::uint8_t planteil, const std::int32_t ohne[6], double ax, double ay, double bx,
                         double by, double cx, double cy, std::int32_t &ra, std::int32_t &rb, std::int32_t &rc);
// The joint fach of one wall end (face 1, face 2, axis); true when any is filled.
bool wandtest(std::uint8_t planteil, std::int32_t l1, std::int32_t l2, std::int32_t l3, double x1, double y1,
              double x2, double y2, double x3, double y3, std::int32_t fach[3]);

// A row of the joint rules of a wall end: the condition "slot `groesser` above `grenze`" (0:
// none) and "the end's point `punkt` (1 face 1, 2 face 2, 3 axis) coincides with the start
// (`ende` 1) or end point (2) of the line in slot `fach`", then the wall used (a slot), its
// pairing (crossed or straight) and the face pair taken (0 any place, 1 faces only, 2 before).
struct Stossregel {
    int groesser, grenze, punkt, fach, ende, wand;
    bool gekreuzt;
    int paar;
};
// Row 1 .. 9 of the start (ende false) or end table.
const Stossregel &stossregelzeile(bool ende, int nr);
// The first rule whose condition holds for the slots and the end's three points: 1 .. 9 from
// the table, 10 the T-joint on the line both face slots hold, 11 the T-joint with extent test.
int stossregel(bool ende, const std::int32_t fach[3], const double x[3], const double y[3]);

// ---- Clean-up ----
// Cuts the part between A and B out of outline line n; false when the line stays as it was.
bool wandsegmentloeschen(std::int32_t n, double ax, double ay, double bx, double by);
// Segment B lies on segment A's straight line within A's extent.
bool ueberlappung(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
                  double by2);
// The crossing and overlap passes of a layer, sharing the time from `startms` on the monotonic
// clock, then the removal of the temporary lines of every layer.
void wandbereinigung(std::uint8_t planteil, std::int64_t startms);
