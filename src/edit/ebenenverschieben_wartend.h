#pragma once
// Putting the selection onto the active layer or sub-layer, and the sub-layer setter of one
// object. Stand-in until the editing routines that own them are built.
#include <cstdint>

// Mode 0: every selected object onto aktivesplanteil and aktivefolie; mode 1: onto the
// sub-layer of the same name in aktivesplanteil, created in the first free slot when missing
// (sub-layer 250 when none is free).
void aufaktiveebeneverschieben(std::uint8_t modus);
// Every selected object onto aktivefolie (its layer stays).
void aufaktiveunterebeneverschieben();
// The sub-layer byte of the object's record; a group end has none.
void objektunterebenesetzen(std::int32_t p, std::uint8_t folie);
