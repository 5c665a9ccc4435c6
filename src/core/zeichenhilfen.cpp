#include "core/zeichenhilfen.h"

double rasterabstand = 0;
double yrasterabstand = 0;
double rasterwinkel = 0;
std::uint8_t rastermassstabsabhaengig = 0;
std::uint8_t hilfslinienverschiebbar = 0;
double referenzpunktx = 0;
double referenzpunkty = 0;
std::uint8_t zeichenhilfea1 = 1, zeichenhilfea2 = 1, zeichenhilfea3 = 0, zeichenhilfea4 = 1, zeichenhilfea5 = 0,
             zeichenhilfea6 = 0;
std::uint8_t fangradiusbasis = 5;
std::uint8_t referenzpunktsichtbar = 0;
std::uint8_t fadenkreuzfarbe = 0;
std::uint8_t referenzpunktfarbe = 0;
std::uint8_t zeichenfarbmodus = 0;
