#pragma once
// Physical removal and the renumbering of layers and sub-layers after a deletion. Stand-in
// until the editing routines that own them are built.
#include <cstdint>

// Removes every selected entry of positions 1..listenende from the list and its record for
// good (no undo step), closes the gaps, deselects and clears the extents; removed wall
// reference lines flag their layer for the next wall intersection.
void markierteentfernen();
// Every entry, present or not, above layer n moves one layer down.
void ebenennummernaufruecken(std::uint8_t n);
// Every entry of the active layer, present or not, above sub-layer n moves one down.
void unterebenennummernaufruecken(std::uint8_t n);
