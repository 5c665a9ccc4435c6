#pragma once
// The window system's colour constants (high byte 0x80, the low byte an element index such as
// the button face) resolved to RGB from the application's palette, so they follow the theme.
#include <cstdint>

namespace zd {

// RGB (red in the low byte) of a colour value; a plain colour passes with its low 24 bits,
// as does a constant of an unknown element.
std::int32_t systemfarbe(std::int32_t farbe);

} // namespace zd
