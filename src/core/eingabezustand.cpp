#include "core/eingabezustand.h"

std::uint8_t eingabeschritt1 = 1;
std::uint8_t eingabeschritt2 = 0;
std::uint8_t eingabeschritt3 = 0;
std::uint8_t eingabeschritt4 = 0;
std::uint8_t eingabeschritt5 = 0;
double erstpunktx = 0;
double erstpunkty = 0;
