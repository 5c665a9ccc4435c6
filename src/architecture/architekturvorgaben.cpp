#include "architecture/architekturvorgaben.h"

double wanddicke = 0;
double tuerbreite = 0;
double fensterbreite = 0;
bool wandschraffiert = true;
