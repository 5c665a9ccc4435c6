#pragma once
// Putting the selection onto the active layer or sub-layer, the sub-layer setter of one
// object, and the renumbering after a layer or sub-layer was deleted. Each does nothing on an
// empty drawing.
#include <cstdint>

// Mode 0: every selected object onto aktivesplanteil and aktivefolie. Mode 1: onto
// aktivesplanteil, each keeping a sub-layer of its former sub-layer's name, which is made in
// the first unnamed slot when the layer has none (sub-layer 250 when all are named). No undo
// snapshot: the callers take it.
void aufaktiveebeneverschieben(std::uint8_t modus);
// Every selected object onto aktivefolie (its layer stays), after an undo snapshot unless
// zusatzinformationen is 1 (an information dialog has taken it).
void aufaktiveunterebeneverschieben();
// The sub-layer byte of the object's record; a group end has none.
void objektunterebenesetzen(std::int32_t p, std::uint8_t folie);
// Every entry, present or not, above layer n moves one layer down.
void ebenennummernaufruecken(std::uint8_t n);
// Every entry of the active layer, present or not, above sub-layer n moves one down.
void unterebenennummernaufruecken(std::uint8_t n);
