#pragma once
// Putting the selection onto the active layer or sub-layer, the sub-layer setter of one
// object, and the renumbering after a layer or sub-layer was deleted. Stand-in until the editing routines that own them are built.
#include <cstdint>

// Mode 0: every selected object onto aktivesplanteil and aktivefolie; mode 1: onto the
// sub-layer of the same name in aktivesplanteil, created in the first free slot when missing
// (sub-layer 250 when none is free).
void aufaktiveebeneverschieben(std::uint8_t modus);
// Every selected object onto aktivefolie (its layer stays).
void aufaktiveunterebeneverschieben();
// The sub-layer byte of the object's record; a group end has none.
void objektunterebenesetzen(std::int32_t p, std::uint8_t folie);
// Every entry, present or not, above layer n moves one layer down.
void ebenennummernaufruecken(std::uint8_t n);
// Every entry of the active layer, present or not, above sub-layer n moves one down.
void unterebenennummernaufruecken(std::uint8_t n);
