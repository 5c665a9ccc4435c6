#pragma once
// The wall tool engine: single walls (701), wall chains (702), wall slots and niches (703),
// doors (704), windows (705) and insulation (706). The surface dispatch calls the handlers by
// click phase; all positions are surface pixels. A wall is a group "Mauerlinien" of three
// reference lines, a fill polygon and four outline lines; the openings are groups placed over
// a wall; the insulation is a group of splines.
#include <cstdint>

/// reference side of the walls: 0 middle ("Mitte"), 1 left ("Links"), 2 right ("Rechts")
extern std::uint8_t wandbezugsseite;
// The variants of 703 and 704 are nischenmodus and tuerlinks (core/werkzeugereignisse.h).

// ---- Module state (kept between clicks) ----
/// half the wall thickness (walls) or the host wall's thickness T (openings), pixels
extern double wandhalbedicke;
/// the host wall's thickness in drawing units and its direction φ (radians, from the opposite
/// face to the picked face)
extern double hostwanddicke;
extern float hostwandrichtung;
/// door and window width in centimetres and in pixels
extern double tuerbreitecm, fensterbreitecm, tuerbreitepixel, fensterbreitepixel;

void wandklick1(std::int32_t x, std::int32_t y);
void wandklick2(std::int32_t x, std::int32_t y);
void wandbewegen1(std::int32_t x, std::int32_t y);
void wandbewegen2(std::int32_t x, std::int32_t y);
void daemmungklick(std::int32_t x, std::int32_t y);
void daemmungbewegen(std::int32_t x, std::int32_t y);
// Ends the input of any wall tool (right button; Esc for the wall chain).
void wandzugbeenden();
// Erases what the phase shows (TFenster.clr).
void wandgummibandloeschen();
void wandfadenkreuzloeschen();
// Erases the rubber band drawn for the remembered position.
void wandzugvorschau();
void daemmungvorschau();

// The reference side from the palette's "Bezugspunkt" (0 "Links", 1 "Mitte", 2 "Rechts") or
// the next one ("Mauerseite wechseln"); a pending rubber band is drawn again with it.
void wandseitesetzen(std::uint8_t seite);

// The selectable outline line under the surface point (picked) and its parallel partner in
// the same wall (opposite); 0 when none.
void wandgegenseitesuchen(std::int32_t x, std::int32_t y, std::int32_t &gewaehlt, std::int32_t &gegenseite);

// Registers the engine in the dispatch table (start-up).
void wandwerkzeugeinsetzen();
