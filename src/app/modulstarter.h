#pragma once
// The launcher buttons of the analysis modules on the engineering panel `Ing1panel`, and the
// load-catchment printout's print variables (modules/leausdruck.h `druckvariablen`).
class TFenster;

// Called once from the constructor after the panel exists.
void modulstartererstellen(TFenster *f);
// The printout's variables are rows of the macro table.
void druckvariablenanbinden(TFenster *f);
