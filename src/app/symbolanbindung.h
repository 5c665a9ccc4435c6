#pragma once
// The menu "&Symbole", "S&ymbole" of the selection menu, the symbol catalogue panel and the
// symbol drops onto the drawing surface.
#include <QString>

class TFenster;

void symbolanbindungerstellen(TFenster *f);
// Refills the catalogue list from the catalogue folder (symbolpfad).
void refreshkatalog();
// A catalogue drop at surface pixel (x, y): inserts the file, fitted when "Anpassen" is on,
// with its insertion point on the snapped drop point.
void katalogablegen(TFenster *f, const QString &pfad, int x, int y);
// The surface trigger's drop: inserts symboldateiname fitted to the layer scale and leaves it
// hanging at the cursor in the arrow tool's move phase.
void symbolablegen();
