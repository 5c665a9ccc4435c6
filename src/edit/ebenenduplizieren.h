#pragma once
// Copies of the selection onto other layers or sub-layers, all in one undo step. The active
// layer and sub-layer are the same afterwards; the caller refreshes the layer boxes and
// redraws.
#include <cstdint>

// One copy on every other named layer, on its sub-layer named like the active sub-layer (made
// in the first unnamed slot when missing; a layer with all 250 slots named otherwise is left
// out). Returns the number of layers copied onto.
std::int32_t duplizierenaufalleebenen();

enum class Unterebenenziel : std::uint8_t { aktiveebene, sichtbareebenen, alleebenen };
// One copy on every named sub-layer of the chosen layers but the active one. No copy opens no
// undo step. Returns the number of sub-layers copied onto.
std::int32_t duplizierenaufalleunterebenen(Unterebenenziel ziel);
