#pragma once
// The palette selectors' help numbers and per-palette steps, the fill mode and border of the
// area palette.
class TFenster;

// Called once from the constructor after the palettes and their controls exist.
void palettenwahlerstellen(TFenster *f);
