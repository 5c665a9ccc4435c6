#pragma once
// Pen presets: 24 stored combinations of pen, line-style position, colours, two-colour flag
// and line ends, kept with the quick-access window's place in "standard.tsm".
#include <QString>
#include <cstdint>

struct tstiftmakro {
    std::uint8_t stift = 0;      // pen chooser entry (= pen number)
    std::uint8_t linienstil = 0; // position in the choosers' line-style list, not the code
    std::int32_t linienfarbe = 0;
    std::int32_t fuellfarbe = 0;
    std::uint8_t anfangsauswahl = 0, endeauswahl = 0, endengroesse = 0;
    std::uint8_t belegt = 0;
    std::uint8_t zweifarbig = 0;
    QString kennung; // at most 202 characters; "belegt" once stored
};

inline constexpr int kStiftmakros = 24;
inline constexpr int kStiftmakrolaenge = 220;

extern tstiftmakro stiftmakros[kStiftmakros + 1]; // 1..24
// The quick-access window's place and client size; schnellzugriffoben 0: none stored.
extern std::int32_t schnellzugrifflinks, schnellzugriffoben, schnellzugriffbreite, schnellzugriffhoehe;

// The 220 bytes of one preset as the file holds them, and back.
QByteArray stiftmakrobytes(const tstiftmakro &m);
void stiftmakroausbytes(const QByteArray &b, tstiftmakro &m);

// Writes the header, the 24 presets and the four place values (5400 bytes); false when it
// could not be written (the old file then stays).
bool stiftmakrosschreiben(const QString &datei);
// Presets 1..16 become unused and schnellzugriffoben 0; then a file with the header "SM14"
// is read as far as it is sound: a record length outside 0..220 or the end of the file stops
// the reading, what was read before stays. False when nothing was read.
bool stiftmakroslesen(const QString &datei);
