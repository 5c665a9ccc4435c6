#pragma once
// Symbol and detail files (".ZDS"; also read: ".DET", ".SY1", ".SY2" and the clipboard carrier
// ".TMP"): the selected objects with a 64 × 64 preview, the pen widths, the complex line
// patterns and the scale of the layer they came from. Reading appends the file's objects,
// selected, in one new undo step at their file coordinates (top-left corner at the origin).
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

/// scale of the symbol file read last (0 in the file reads as 100)
extern double importmassstab;
/// the catalogue's "Anpassen": fit inserted symbols to the active layer's scale
extern std::uint8_t symbolmassstabanpassen;

enum class Symbolergebnis {
    gelesen,        // the file was taken (a damaged tail ends the reading; see beschaedigt)
    falschesformat, // the tag or the extension is none the reader knows: nothing was created
    unlesbar,       // the file could not be opened
};

struct Symbolladeergebnis {
    Symbolergebnis ergebnis = Symbolergebnis::unlesbar;
    bool beschaedigt = false;    // the records ended in the middle of one
    std::int32_t neueobjekte = 0;
};

// The header field's size for a file name, by its extension: 14, 16 for ".SY2", 0 for a name
// the reader does not take.
int symbolkopfgroesse(const QString &dateiname);
// True when the file's first bytes carry an accepted tag for that extension (the catalogue's
// test before it lists a file).
bool symbolkennungbekannt(const QByteArray &kopf, const QString &dateiname);
// The preview picture of a symbol file (null when it has none or it cannot be decoded).
QImage symbolvorschau(const QByteArray &daten, const QString &dateiname);

// Reads a symbol file into the drawing (see above). symbolgeladen becomes 1 and
// objektposition the first new object's position when the file was taken. With gelesen,
// also the lines read that the selection extents take at their stored points, for
// bereichberechnen(const Bereichvorlauf &) before any of them changes.
struct Bereichvorlauf;
Symbolladeergebnis symbolladen(const QString &pfad);
Symbolladeergebnis symbolladen(const QByteArray &daten, const QString &dateiname, Bereichvorlauf *gelesen = nullptr);

// The bytes of a symbol file of the selected objects (nothing is grouped here).
QByteArray symbolbytes();
// Writes the selected objects as a symbol file. Unless exportvorbereitet is 1 the selection is
// first grouped under the upper-cased file name in a new undo step. The file is replaced only
// once it was written whole; false when it could not be written.
bool symbolspeichern(const QString &ziel);
