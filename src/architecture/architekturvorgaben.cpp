#include "architecture/architekturvorgaben.h"

// The palette's preset controls are not built yet, so there is nothing to fill.
void archi_init() {}
