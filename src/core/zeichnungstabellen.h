#pragma once
// Values the drawing file carries for forms and dialogs above the store: the freehand form,
// the texture list of the main window, the analysis-module and load-catchment dialogs and the
// author table of the comments. They live here, below the file reader and writer and the
// renderer, as plain models of those controls.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

// ---- Freehand form (Tfreihand_form) ----
/// 1: overshoot relative to the line length ("Länge der Freihandlinie * 1/"), else absolute in mm
extern std::uint8_t freihandueberstandart;
/// "Auslenkungsfaktor:"
extern double freihandfaktor;
/// "Auslenkungen pro Linie:"
extern double freihandauslenkungen;
/// overshoot value (both overshoot fields)
extern double freihandueberstand;

// ---- Texture pictures of the drawing (main window's texture list) ----
/// names as listed; objects refer to a texture by its position 1..texturanzahl
extern QStringList bildtexturnamen;
/// the pictures, in the order of the names
extern QVector<QImage> texturbilder;
extern std::int32_t texturanzahl;
// Empties the names, the pictures and the count.
void texturenleeren();
// The drawing's texture of a library picture (0-based): the entry of the same file name, or a
// new entry appended under the upper-cased file name with a copy of the picture.
std::int32_t zeichnungstextur(const QString &pfad, const QImage &bild);

// ---- Colour palette of the main window ----
/// the 45 palette colours 1..45 (Windows colour values); the drawing file carries them
extern std::int32_t flaechenfarben[46];

// ---- Finite-element slab module ----
extern double feknotenwert[10];
extern double fewerte2[10];
extern std::int16_t fezustand;
extern std::uint16_t fezustand2;
extern double fetoleranz;
extern double fewert;

// ---- Cross-section module, entries 1..5 ----
extern double bqeingabewerte[6];

// ---- Load-catchment module ----
extern double lewert1;
extern double lewert2;
extern double lewert3;

// The start values of the program: tolerance 0.2, the five factors 1.0, the loads 10 / 7.5 / 10.
void modulstartwerte();

// ---- Comment authors: rows 1..20; columns user name, initials, colour as decimal text ----
extern QString kommentarautoren[21][3];

// ---- Dimension setting kept in the unit block ----
/// size of the angle-dimension symbol in mm ("Größe des Winkelsymbols:", default 20)
extern double winkelsymbolgroesse;
