#pragma once
// Texts and comments: lines laid out along the angle, runs of equal per-character style,
// backgrounds, shadows, gradient-filled letters, placeholders and line substitutes.
#include <QString>
#include <cstdint>

#include "core/globals.h"
#include "render/leinwand.h"

// Insertion point and frame corners in canvas pixels; width and size already divided by the
// zoom; the lines stand in the text buffers (placeholders may rewrite them).
void textzeichnen(Leinwand &c, std::uint8_t zeilenanzahl, double x, double y, double x1, double y1,
                  double x2, double y2, double x3, double y3, double x4, double y4, double breite,
                  std::uint8_t ausrichtung, const QString &fontname, double hoehe, float winkel,
                  std::int32_t farbe, std::int32_t hintergrund, std::uint8_t stilbyte1);

// Width in pixels of line n of the text buffers at the em height (measured at 20 times it).
int textzeilenbreite(Leinwand &c, int n, const QString &fontname, int emhoehe, int escapement);

// Fills textlogfont: an em height, width 0 for the font's own, escapement in tenths of a degree.
void schriftdefinieren(int hoehe, int breite, int escapement, std::uint8_t fett, std::uint8_t kursiv,
                       std::uint8_t unterstrichen, std::uint8_t durchgestrichen, const QString &name);
// The canvas font of a font record.
zd::Schrift logfontschrift(const TLogFont &f);

// Replaces line 1 of the text buffers when it names a drawing-information variable; the line
// count may change. werte: values (printing, exports, or the display switch on); otherwise the
// drawing's own rows show "$", their meaning and "$".
void textplatzhalterersetzen(int &zeilenanzahl, bool werte);
