#pragma once
// Moving the selection in stored coordinates: whole objects, the stretch of partly framed
// objects, and the text position of one dimension. None of them opens an undo step or redraws.
#include <cstdint>

/// 1: the whole-layer mode moves only the active sub-layer of the active layer
extern std::uint8_t nurfolieverschieben;

// Moves the selected objects (in the whole-layer mode also every present object of the active
// layer or sub-layer) by (dx, dy) and shifts the selection frame.
void markierteverschieben(double dx, double dy);
// The same, handing out in verschoben (emptied first) the moved lines with the end points
// the selection extents take of them, for bereichberechnen(const Bereichvorlauf &).
struct Bereichvorlauf;
void markierteverschieben(double dx, double dy, Bereichvorlauf &verschoben);
// The same for the selection of a reading that handed out gelesen, with gelesen for
// verschoben: its lines are moved without a walk of the list when they are all it holds.
void gelesenesverschieben(double dx, double dy, Bereichvorlauf &gelesen);
// Moves the line ends and vertices strictly inside the selection frame of the selected or
// partly selected objects, every other kind whole, and shifts the frame.
void teilverschieben(double dx, double dy);
// The text position of the dimension at p; other kinds are left alone.
void masstextpositionsetzen(std::int32_t p, double x, double y);

// ---- Shared by the transforms ----
// Moves the record of one entry by (dx, dy) as the move does, without any test; with
// mittext also the hand-placed text of a dimension.
void objektverschieben(std::int32_t p, double dx, double dy, bool mittext);
// Flags the layer of the wall reference line at p for the next wall intersection.
void wandebenemerken(std::int32_t p);
