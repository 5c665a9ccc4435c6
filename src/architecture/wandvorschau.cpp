#include "architecture/wandvorschau.h"

std::uint8_t wandbezugsseite = 0;

// The wall tool is not built yet: there is no preview to erase or draw.
void wandzugvorschau() {}
void wandbewegen2(std::int32_t, std::int32_t) {}
