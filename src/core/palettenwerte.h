#pragma once
// Values the palettes' option controls and selectors hand to the tool engines, and the rules
// by which a control's position becomes such a value. Panelmodushaken is installed by
// app/kernanbindung.cpp.
#include <QStringList>
#include <cstdint>

/// entries of the line-style form's list, one style number as text each, in combo order;
/// empty until the styles are loaded
extern QStringList linienstilnummern;

// The corner count (`eckenanzahl` of the n-gon and star tools) a typed value stands for: rounded, held to 3..99 (the engines divide by it
// and keep it in a byte).
std::uint8_t eckenanzahlbegrenzt(double wert);
// The line style of a combo item while the style list is empty: 0..30 -> 1..31, 80 -> 41,
// 81 -> 42, 31..79 -> 71..119, 82 upward -> 120 upward.
int linienstilvonindex(int index);
// The style at a combo item: the list entry when the list has one, else the rule above.
int linienstilanindex(int index);
// Undo steps kept at a position of the undo track bar (1 -> 100, 2 -> 50, 3 -> 10).
int undotiefevonposition(int position);

/// the constructions' fixed distance as typed, and converted to drawing units
extern double eingabewert;
extern double massstabsfaktor;
/// texture rotation of new textured areas, a multiple of 90 degrees
extern std::int16_t texturdrehwinkel;
/// each option field's value when it got the focus (Esc puts it back)
extern double eingangswerte[20];

// Offset a size track bar position (-2..2) adds to a line-end symbol number.
int linienendenversatz(int position);
// Percent a size track bar position stands for (50, 75, 100, 150, 200).
int groessenprozent(int position);
// The texture rotation nearest to a typed angle: 90 x the whole number nearest to wert / 90.
std::int16_t texturwinkel(double wert);

/// fill mode of the area palette: 0 "einfarbig gefüllt", 1 "mit Schraffur", 2 "mit Textur", 3 "transparent"
extern std::int32_t flaechenfuellart;
/// border code of new areas, from the fill mode and "Rand"
extern std::uint8_t randmodus;
// The border code of a fill mode with or without "Rand".
std::uint8_t randmodusvon(int fuellart, bool rand);

/// last values of the transform panels, written by their execute buttons
extern double letzteverschiebungx, letzteverschiebungy;
extern double letzteskalierungb, letzteskalierungh;
extern double letzterdrehwinkel;

#include <functional>
// Panel mode of the main window, for the transform commands and the macro editor below it;
// `makrolaeuft` tells whether a macro runs (the macro panel shows). Installed by
// app/kernanbindung.cpp.
struct Panelmodushaken {
    std::function<void()> ein = [] {};
    std::function<void()> aus = [] {};
    std::function<bool()> makrolaeuft = [] { return false; };
};
extern Panelmodushaken panelmodushaken;

/// colour model of gradients while the gradient information is open: 1 HLS, 0 RGB
extern std::uint8_t verlaufsrichtung;
/// 1: the HLS hue runs counter-clockwise round the colour circle
extern std::uint8_t farbkreisgegenuhrzeigersinn;
