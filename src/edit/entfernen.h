#pragma once
// Physical removal of objects from the list, and the delete commands built on it and on the
// undoable deletion of the store.
#include <cstdint>

// Takes every selected entry out of the list for good (records released, gaps closed, the
// kept tail moved down), deselects and resets the extents. Not undoable by itself.
void markierteentfernen();
// Takes the one object at p (1 .. objektanzahl) out of the list for good.
void objektentfernen(std::int32_t p);

// "&Löschen" (Del): with the polygon point-edit tool the current grip point goes; otherwise
// the selection is deleted undoably.
void markiertenbereichloeschen();
// "Löschen" of the object context menu: undo snapshot, then physical removal.
void kontextloeschen();
// "Löschen aller sichtbaren": markieren selects the kind (it deselects first); what it found
// is deleted undoably.
void sichtbareloeschen(void (*markieren)());
// The same for the groups of one name (walls, windows, doors, insulation).
void sichtbaregruppenloeschen(const char* name);
