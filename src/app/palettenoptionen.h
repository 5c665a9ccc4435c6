#pragma once
// The option fields of the palettes that the tool engines read: angles, ratios, distances,
// chamfer and fillet, pieces, corners, texture angle, line ends and marker sizes.
class TFenster;

// Builds the controls into the window's palettes; called once from the constructor after the
// palettes exist.
void palettenoptionenerstellen(TFenster *f);
