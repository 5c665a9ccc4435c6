#pragma once
// Pictures in the formats the image library does not read (PCX, PSD, PCD, some TIFF).
#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>

// The picture in the bytes, read as the named format only ("PCX", "PSD", "PCD", "TIFF"): the bytes'
// own marks cannot choose another reader. Its first image; a null image when the bytes are not
// one of this format.
QImage magickbildlesen(const QByteArray &daten, const char *format);

// The TIFF picture in the device from its start, turned by its orientation tag; the scans of four
// inks are read a row at a time, not held whole.
QImage tiffbildlesen(QIODevice &quelle);

// A small picture of a large TIFF for a preview pane of `rahmen` (see cmyktiff.h), the whole
// picture's size in `groesse`; a null image where the whole picture is to be read instead.
QImage tiffvorschaulesen(QIODevice &quelle, QSize rahmen, QSize &groesse);
