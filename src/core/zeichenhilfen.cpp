#include "core/zeichenhilfen.h"

double rasterabstand = 0;
double yrasterabstand = 0;
double rasterwinkel = 0;
double referenzpunktx = 0;
double referenzpunkty = 0;
