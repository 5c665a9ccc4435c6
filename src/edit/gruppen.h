#pragma once
// Selecting a whole group around a list position.
#include <cstdint>

// Sets the selected flag of every present member of the group at nesting depth tiefe around
// position (markers included) to wert and returns that group's begin marker in anfang. The
// entry at position itself is left to the caller.
void gruppemarkieren(std::int32_t position, std::int32_t tiefe, std::uint8_t wert,
                     std::int32_t& anfang);
