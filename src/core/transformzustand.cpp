#include "core/transformzustand.h"

float transformwinkel = 0;
double transformzentrumx = 0, transformzentrumy = 0;
double spiegelachse[4] = {0, 0, 0, 0};
double skalierzentrumx = 0, skalierzentrumy = 0;
double skalierfaktorx = 1, skalierfaktory = 1;
double verschiebungx = 0, verschiebungy = 0;
