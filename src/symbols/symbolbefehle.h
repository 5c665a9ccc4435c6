#pragma once
// Inserting, fitting, placing, turning and mirroring symbols in stored coordinates. The
// surface's frame, redraw and tool switch are the main window's.
#include "symbols/symboldatei.h"

#include <QString>

#include <optional>

// The catalogue's insertion-point buttons; exactly one holds.
enum class Einfuegepunkt { Mitte, ObenLinks, ObenRechts, UntenRechts, UntenLinks };
extern Einfuegepunkt symboleinfuegepunkt;

// The scale of the active layer, or the drawing's when the layer has none.
double ebenenmassstab();
// Scales the selection (a symbol just read) about the origin by importmassstab ÷ layer scale
// when fitting is on and the two differ; the extents are computed again.
void symbolanpassen();
// Reads a symbol file (chosen by its extension) and fits it to the layer scale when
// "Anpassen" is on. The selection is the symbol, its extents computed.
Symbolladeergebnis symboleinfuegen(const QString &pfad);
// Moves the selection so that its insertion point lies on (x, y), stored coordinates. A
// symbol read from a file lies at the origin, which the corner rules count from.
// With gelesen, what the reading of that selection handed out (see symbolladen); it is used up.
struct Bereichvorlauf;
void symbolplatzieren(double x, double y, Einfuegepunkt punkt, Bereichvorlauf *gelesen = nullptr);
// "Drehen um 90 Grad" (winkel 90) and "Drehen um -90 Grad" (-90) about the centre of the
// selection's extents, hatch angles unturned; one undo step.
void symboldrehen(double winkel);
// "Horizontal Spiegeln" (about the vertical axis through the centre) and "Vertikal Spiegeln".
void symbolspiegeln(bool horizontal);

// The insertion point of a digit: 1 centre, 2 top left, 3 top right, 4 bottom left, 5 bottom
// right; nothing for any other.
std::optional<Einfuegepunkt> einfuegepunktausziffer(QChar ziffer);

// A symbol dropped by another window as text: the file path, a line starting with the
// insertion-point digit, and the angle in degrees ("." or "," as separator) followed by one
// character. Nothing when the path names no symbol file by its extension.
struct Symboltextablage {
    QString pfad;
    std::optional<Einfuegepunkt> punkt; // the digit could not be read: the catalogue's choice
    float winkel = 0;                   // 0 when the number cannot be read
};
std::optional<Symboltextablage> symboltextlesen(const QString &text);
