#pragma once
// The exchange formats' services to the rest of the program: the import state, the CAD
// import's layer offset and scale, and the readers and writers of the foreign formats. Formats
// whose layout this program does not know say so and change nothing.
#include <QString>
#include <cstdint>

// ---- Import state ----
/// the first layer the last CAD import filled (the active layer when it merged)
extern int planteilversatz;
/// the scale the import-format dialog chose for the imported objects (0 or 1: none)
extern double importfaktor;
/// the CAD import puts every DXF layer on a new layer (1) or everything on the active one (0)
extern std::uint8_t dxfneueebenen;

// ---- Formats ----
// The message for a format whose layout this program does not know.
QString formatnichtunterstuetzt(const QString &format);

// Whether the CAD file may be imported. DWG files are refused with a message (only DXF is
// read); a DXF file passes. The refusal is shown through the dialog service.
bool checkdwgversion(const QString &pfad);
// Imports the DXF file onto new or merged layers (dxfneueebenen) in one undo step; shows the
// reason when nothing could be imported. true when objects were added. What the file held and
// the import left is named in hinweis when given (to be shown once the user has placed the
// import), else shown at once.
bool cadimportieren(const QString &pfad, QString *hinweis = nullptr);

// After a CAD import: the objects of the layers it filled marked (the active layer is its first)
// and their extents known, for the import-format dialog.
void importmarkieren();
// The marked import scaled by faktor (0 or 1: as it is), moved onto the sheet's lower left
// corner and unmarked.
void importaufsblatt(double faktor);

// The readers of ".PVG", ".DVG" and ".MBA" that the open command calls, and the writers and
// importers of the title blocks, MBA and PVG: not supported, with the message; false.
bool austauschdateilesen(const QString &pfad);
bool mbaschreiben(const QString &pfad);
bool pvgexportieren(const QString &pfad);
bool schriftfeldimportieren(const QString &pfad);
bool schriftfeldexportieren(const QString &pfad);
bool designsymboleinlesen(const QString &pfad);
// The MBA sub-layer import (not supported either).
bool mbafolienimportieren();

// Writes the drawing as DXF to the target (the converter's task, done here); reports a
// failure. true on success.
bool dxfexportieren(const QString &ziel);
// Writes the drawing as a plan file ("QX1.00", version 2) that the native reader takes back.
bool plaexportieren(const QString &ziel);
