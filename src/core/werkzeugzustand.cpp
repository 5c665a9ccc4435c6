#include "core/werkzeugzustand.h"

double drehpunktx = 0;
double drehpunkty = 0;
std::int32_t mausx = 0;
std::int32_t mausy = 0;
double abstand = 0;
double kopiepunktex[32769];
double kopiepunktey[32769];
std::int32_t markierteanzahl = 0;
std::uint8_t bearbeitungsmodus = 0;
std::uint8_t gruppeninfoaktiv = 0;
