#pragma once
// The recurring questions, messages, captions and name prefixes, loaded once at start.
#include <QString>

// The program's string table: the text of a resource id, or an empty string when the id has
// none. Modules that load their texts where they are used call this too.
QString stringressource(int id);

// Loads the recurring texts into their strings; runs once before the main window is created.
void systemtexteladen();

// A recurring text by its id once loaded (empty for an id without a resource).
const QString &systemtext(int id);

// The texts other modules use by name.
extern QString textzeichnungspeichern; // 60000
extern QString planteilprefix;         // 60042
extern QString folienprefix;           // 60043
extern QString textstift;              // 60044
extern QString textobjekte;            // 60057

// The text of pen chooser entry n: "Haarlinie" for 0, else "Stift n   width mm" with the
// width in the system's number format.
QString stifttext(int n);
