#include "core/ansichtszustand.h"

std::uint8_t bildausschnittbeibehalten = 0;
