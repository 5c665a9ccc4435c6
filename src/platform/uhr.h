#pragma once
// The monotonic millisecond clock, in place of the window system's 32-bit tick counter:
// 64 bits, so differences never wrap. Tests hold it at a time of their choosing.
#include <cstdint>

namespace zd::uhr {

// Milliseconds since an arbitrary start; never goes back.
std::int64_t jetztMs();

// Handles the window system's events for ms milliseconds, so the screen follows a running
// animation. With the clock held, once, and the clock moves on by ms.
void warten(int ms);

// For tests: the clock stands at ms until freigeben(); vorstellen moves it on.
void festhalten(std::int64_t ms);
void vorstellen(std::int64_t ms);
void freigeben();

} // namespace zd::uhr
