#pragma once
#include <cstdint>

// Whether the object at list position p is shown on the surface under the current display
// settings: present at the current undo step, on a shown layer and sub-layer, its element class
// switched on.
bool objektsichtbar(std::int32_t p);
