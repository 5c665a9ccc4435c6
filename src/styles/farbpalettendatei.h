#pragma once
// Colour palette files ".ZDP": the 8-byte header field "QXPAL", a count and that many
// 32-bit colours.
#include <QString>
#include <cstdint>

inline constexpr int kPalettenfarben = 45;

// Writes the 45 colours of farben[1..45]; false when the file could not be written (a file
// that was there stays as it was).
bool farbpaletteschreiben(const QString &datei, const std::int32_t farben[kPalettenfarben + 1]);

enum class Palettenlesen { Gelesen, KeinePalette, Unlesbar };
// Reads a palette into farben[1..c] (c limited to 45; later entries keep their colours). A
// file without the header or shorter than its count changes nothing.
Palettenlesen farbpalettelesen(const QString &datei, std::int32_t farben[kPalettenfarben + 1]);
