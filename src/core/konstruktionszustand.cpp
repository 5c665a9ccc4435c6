#include "core/konstruktionszustand.h"

double linie1x1 = 0, linie1y1 = 0, linie1x2 = 0, linie1y2 = 0;
double festabstand = 0, hilfslinienfestabstand = 0;
