#pragma once
// View state that the settings keep and the named views read.
#include <cstdint>

/// "Bildauschnitt beibehalten" (SpeedButton95) is down: showing a view keeps zoom and scroll origin
extern std::uint8_t bildausschnittbeibehalten;
