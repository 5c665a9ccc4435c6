#pragma once
// The TIFF files of four inks, 8 or 16 bits a sample, as scanners and print shops write them, read
// a row at a time into a picture turned by their orientation tag: a large scan costs about its
// picture in sRGB, not its whole 16-bit raster and copies of it.
#include <QIODevice>
#include <QImage>
#include <QSize>

// The picture in the device, as the other TIFF reader of the picture import would read it, pixel
// for pixel. False with `fremd` set when the file is of another kind (left to that reader), false
// alone when it is of this kind and damaged or larger than the drawing keeps.
bool cmyktiff(QIODevice &quelle, QImage &aus, bool &fremd);

// A small picture of a large TIFF for a preview pane of `rahmen`, read a few rows at a time: blocks
// of its pixels averaged, at least twice the size the pane shows it at, turned as the whole
// picture; `groesse` the whole picture's size. False for a file too small to gain by it, of a kind
// neither libtiff's colour conversion nor the four-ink reader takes, damaged or beyond the limits:
// the whole picture's reader decides those.
bool tiffvorschau(QIODevice &quelle, QSize rahmen, QImage &aus, QSize &groesse);
