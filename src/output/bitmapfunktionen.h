#pragma once
// The raster functions of the Bitmaps menu on the current bitmap object (`bitmapposition`):
// pixel functions, transparency-mask edits, the display tints, the colour edits of the
// selection, and the frame they share (busy flag, progress window, cancel, one undo step).
#include <QImage>
#include <cstdint>

// ---- Pixel rules ----
inline int luminanz(int r, int g, int b) { return (77 * r + 151 * g + 28 * b) / 256; }
// Colour levels: Round(c / 16 + 0.5) × 16, 256 becoming 255.
int farbstufe(int c);
// The contrast table value of channel i for factor f = x / 100 + 1.
int kontrastwert(int i, double f);
// A channel moved by d and clamped to 0..255, rounded.
int kanalverschieben(int c, double d);
// A colour value (red in the low byte) with hue, lightness and saturation shifted.
std::int32_t farbwertverschieben(std::int32_t farbe, double dh, double dl, double ds);
std::int32_t farbanteileverschieben(std::int32_t farbe, double dr, double dg, double db);

// ---- The current bitmap: whether bitmapposition holds a bitmap or pixel-fill object ----
bool bitmapaktuell();
// The undo snapshot of the one object at p (others selected keep their selection); p stays
// on the object that is then changed.
void einzelschnappschuss(std::int32_t &p);

// ---- Pixel functions (14.102) ----
void bitmapgraustufen();
void bitmapinvertieren();
void bitmapstufenreduzieren();
void einzelpixelentfernen();
void flaecheninumrisse();
void bitmapaufloesungreduzieren(std::int32_t prozent);
// The display tints (the renderer calls them through its hooks).
void bitmapmarkieren(QImage &bild);
void bitmapausgrauen(QImage &bild);

// ---- Transparency mask (14.103) ----
void alphatransparenzaendern(float d);
void weicherrand(std::int32_t w);

// ---- Colour edits of the selection (14.104) ----
void farbwerteaendern(float dh, float dl, float ds);
void kontrastaendern(float x);
void farbanteileaendern(float dr, float dg, float db);

// The progress of row y of h in the open progress window (shown when the percentage changed).
void zeilenfortschritt(int y, int h, int &angezeigt, int versatz = 0, double anteil = 100);
