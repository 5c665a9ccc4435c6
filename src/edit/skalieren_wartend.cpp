#include "edit/skalieren_wartend.h"

void aufebenenmassstabskalieren(double) {}
