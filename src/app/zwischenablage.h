#pragma once
// Cut, copy and paste of the selection through the system clipboard, by the clipboard mode
// (clipboardexport): the drawing's own bytes under private MIME types, an EMF or a bitmap.
#include <QString>
#include <cstdint>

class TFenster;

// The private types: the selection as a symbol file, the whole drawing as a native file.
inline const QString kMimeAuswahl = QStringLiteral("application/x-zendrix-zdc");
inline const QString kMimeZeichnung = QStringLiteral("application/x-zendrix-zdz");
inline const QString kMimeEmf = QStringLiteral("image/x-emf");

/// error number of the last copy: 0 none, 1 the data could not be written
extern std::uint8_t kopierfehler;

// Puts the selection on the clipboard by clipboardexport; sets kopierfehler on failure.
void zwischenablagekopieren();

void Kopieren1Click(TFenster *f);
void Ausschneiden1Click(TFenster *f);
void Einfgen1Click(TFenster *f);
// The clipboard holds a picture, a metafile or a drawing of ours: paste has something to take.
bool einfuegenmoeglich();
void AlsBildKopieren1Click(TFenster *f);

// The Edit-menu commands, the file tool bar's buttons and the context-menu items.
void zwischenablageerstellen(TFenster *f);
