#pragma once
// Copies of the selection, saving and restoring it, aligning it, and the linear and matrix
// multiple copies. None opens an undo step or redraws: the commands do.
#include <cstdint>

/// 1 while duplicating onto all layers or sub-layers: copies go onto the active layer and
/// the sub-layer zielfolie
extern std::uint8_t duplizierenaufebene;
extern std::uint8_t zielfolie;
/// auswahlvorhanden as auswahlmerken found it
extern std::uint8_t auswahlvorhandensicherung;

// Appends a copy of every selected entry (groups with their markers) behind the last object
// and moves the selection from the sources to the copies, stamped with the current step.
void markierteduplizieren();
// Appends an unstamped copy of the entry at q (its record copied whole, a group end as a new
// end); returns its position, or 0 when nothing could be made.
std::int32_t objektkopieren(std::int32_t q);
// Appends an unstamped, unselected copy of the bitmap or pixel-fill object at p; returns its
// position, or 0 after telling the user, with the list as it was.
std::int32_t bitmapduplizieren(std::int32_t p);
// With the polygon point-edit tool (606) on a polygon, spline or gradient area: the picked
// grip point stands twice; the tool stays in its second phase. On another object nothing
// changes (true as well). False without the tool or an object.
bool griffpunktduplizieren();
// The selected flags of positions 1..listenende and auswahlvorhanden.
void auswahlmerken();
void auswahlwiederherstellen();
// Aligns the selected objects (groups as units) to the selection's extents as they stand:
// 1 left, 2 top, 3 right, 4 bottom, 5 centred horizontally, 6 centred vertically.
void markierteausrichten(std::uint8_t modus);
// n copies in a row, copy k at k × (dx, dy); the sources stay selected.
void linearkopieren(std::int32_t n, double dx, double dy);
// r + 1 rows of m + 1 members (the sources first), columns a and rows b apart, both axes
// turned by drehwinkel.
void matrixkopieren(std::int32_t m, std::int32_t r, double a, double b);
