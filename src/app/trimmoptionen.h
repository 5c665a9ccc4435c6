#pragma once
// The trim palette's option controls the trim engine reads: "Eigenschaften übernehmen",
// "Negativ abrunden", "Löschen"/"Ändern", "Teilstücke:" and the chamfer label.
class TFenster;

// Builds them into the tool palette; called once after the palettes exist.
void trimmoptionenerstellen(TFenster *f);
// "Negativ abrunden" is checked.
bool negativabrunden();
