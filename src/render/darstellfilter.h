#pragma once
// Whether the object at a list position belongs into the picture being made on a canvas.
#include <cstdint>

#include "render/leinwand.h"

// Positions of a range must be asked in ascending order with every group mark included:
// the group depth carries over from call to call (the renderer resets it per render).
bool objektdarstellbar(std::int32_t position, const Leinwand *canvas, std::uint8_t &planteil);

// False when the position's pool index leads to no record (a damaged drawing): such a
// position is skipped, never read.
bool objektsatzvorhanden(std::int32_t position);
