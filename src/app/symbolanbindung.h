#pragma once
// The menu "&Symbole", "S&ymbole" of the selection menu, the symbol catalogue panel and the
// symbol drops onto the drawing surface.
#include "symbols/symbolbefehle.h"

#include <QString>

class TFenster;

void symbolanbindungerstellen(TFenster *f);
// Every entry of the macro words' macro/makrosymbolworte.h `makrosymboldienste()`.
void makrosymboldiensteanbinden(TFenster *f);
// Refills the catalogue list from the catalogue folder (symbolpfad).
void refreshkatalog();
// The catalogue command: the panel with all its effects, or the flag alone before the panel.
void katalogumschalten();
// A catalogue drop at surface pixel (x, y): inserts the file, fitted when "Anpassen" is on,
// with its insertion point on the snapped drop point.
void katalogablegen(TFenster *f, const QString &pfad, int x, int y);
// The surface trigger's drop: inserts symboldateiname fitted to the layer scale, turned by
// winkel degrees about its insertion point, and leaves it hanging at the cursor in the arrow
// tool's move phase.
void symbolablegen(Einfuegepunkt punkt, float winkel);
// The drop of a catalogue symbol: at the text drop's point and angle, else the catalogue's.
void katalogsymbolablegen();
// The texture panel's hidden file list "FileListBox1": a drag started with the left button
// inserts the file at once, hanging at the cursor; when the drag ends anywhere but on the
// surface the symbol goes for good and the undo counters return.
void FileListBox1StartDrag(const QString &pfad);
void FileListBox1EndDrag(QObject *ziel);
// The symbol information form for a symbol file or a symbol group's name, modally.
void symbolinformationzeigen(const QString &name);
