#pragma once
// Encoders of the picture export: BMP at 24, 8, 4 or 1 bits per pixel (our own writer, since
// the image library writes no 4-bit BMP), GIF (giflib), JPEG, PNG and TIFF (Qt's image IO).
#include <QByteArray>
#include <QImage>
#include <QString>

enum class Bildformat { BMP = 0, GIF = 1, JPG = 2, PNG = 3, TIF = 4 };

// The BMP file of the picture at 24, 8, 4 or 1 bits per pixel; "Monochrom" has the palette
// black, white.
QByteArray bmpkodieren(const QImage &bild, int bits);
// A GIF of the picture (256 colours); empty on failure.
QByteArray gifkodieren(const QImage &bild);

// The picture as the export stores it: farben and qualitaet are the indexes of the dialog's
// lists ("Truecolor", "256 Farben", ... / "Minimum" .. "Maximum"), transparent the PNG switch.
// Empty when the choices give no picture (PNG other than Truecolor) or encoding failed.
QByteArray bildkodieren(const QImage &bild, Bildformat format, int farben, int qualitaet, bool transparent);

// JPEG quality of the quality index 0..4 and PNG compression level of 0..2.
int jpegqualitaet(int index);
int pngkompression(int index);
