#pragma once
// The user-definable line patterns: building the line-style table at start-up, the ".tlm"
// pattern files, the chooser order of the line styles and the visibility file "Linien1.dat".
// The tables themselves live in core/globals.h, where the renderer reads them. The calls up are
// installed by app/Tlinien_form.cpp.
#include <QString>
#include <cstdint>
#include <functional>

// Names: 1..20 complex patterns (styles 12..31), 21..40 simple patterns (styles 71..90).
extern QString linienstilnamen[41];
// DXF line type of simple pattern 1..20 (0 = not set, else exported as style 1..9).
extern std::uint8_t linienstilstifte[21];
// Names of the user dash styles read from "Linien.ini", 1..20.
extern QString linienstildateinamen[21];

struct Linienmusterhaken {
    // the settings module reads "Linien.ini" into the simple patterns
    std::function<void()> linienbibliothekladen = [] {};
    // the line-style dialog refreshes its pattern pictures
    std::function<void()> linienbilderneuzeichnen = [] {};
};
extern Linienmusterhaken linienmusterhaken;

// Rebuilds the whole table: built-in dashes, default patterns, "Linien.ini", then
// "standard.tlm" from the program folder (the executable's folder, or `programmordner`).
void linienstiletabelleladen();
void linienstiletabelleladen(const QString &programmordner);

// Reads a pattern file into the tables. `streng` is the dialog's loader: a section length
// that cannot be read ends the reading instead of being skipped. Returns false when the file
// could not be opened or has no "TLM" header; damaged contents are read as far as they go.
bool linienmusterdateilesen(const QString &datei, bool streng = false);
// Writes the 621 lines of a pattern file from the tables; false when it cannot be written.
bool linienmusterdateischreiben(const QString &datei);

// Chooser order: list position 0..86 to style code and back (-1 when not listed).
int linienstilanposition(int position);
int positionvonlinienstil(int code);
inline constexpr int kLinienstillistenlaenge = 87;

// "Linien1.dat": all positions hidden, then those the file marks "1" shown; a short or
// damaged file keeps what was read. Without the file every style is shown and the answer is
// false.
bool liniensichtbarkeitlesen(const QString &datei, bool sichtbar[kLinienstillistenlaenge]);
bool liniensichtbarkeitschreiben(const QString &datei, const bool sichtbar[kLinienstillistenlaenge]);
