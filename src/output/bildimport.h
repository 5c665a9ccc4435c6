#pragma once
// Picture import: a picture file becomes a bitmap object (a PNG's alpha its mask), a Windows
// metafile a metafile object, a PDF page the picture the PDF import window renders.
#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QString>

#include "output/Tpdfimport.h"
#include "platform/dialoge.h"

struct Gelesenesbild {
    bool ok = false;        // something to insert
    bool metafile = false;
    QImage bild;            // 24 bits
    QImage maske;           // PNG only: alpha as grey, white where there is none
    QByteArray metadaten;   // the metafile's bytes
    double metabreite = 0, metahoehe = 0; // its size in mm
    int dpi = 0;            // the picture's own resolution, 0 when it carries none
};

// Reads the file by its extension. mitdialog: the import command (".PDF" through the import
// window, ".WMF" as a metafile, TIFF, PSD, PCD, PCX by their formats); without it the macro
// rules (".PDF" and metafiles not read).
Gelesenesbild bilddateilesen(const QString &pfad, bool mitdialog);
// The picture the open dialog previews: page 1 of a PDF at 72 dpi, any other file by its format.
// For a pane of `rahmen` a large TIFF or JPEG comes reduced to at least twice the pane's size (an
// empty `rahmen`: always whole); the size is the whole picture's.
zd::Vorschaubild bildvorschau(const QString &pfad, QSize rahmen = QSize());
// The resolution of a BMP file from its info header's horizontal pixels per metre (the whole
// 32-bit field); 0 when the file is shorter or the field is 0.
int bmpdpi(const QByteArray &datei);
// The size of a 3-pixels-per-millimetre picture shrunk to fit the sheet.
void bildgroesseaufblatt(int pixelbreite, int pixelhoehe, double blattbreite, double blatthoehe, double &w,
                         double &h);

// The import command ("&Grafiken...", "&Importieren..."): asks for the file, inserts it at the
// sheet's top left corner in its natural size and leaves it selected.
void Bitmap2Click();
// Inserts the file into the rectangle (drawing coordinates); false when nothing was inserted.
bool makrobitmap(const QString &pfad, double x, double y, double breite, double hoehe);

// The import window the command shows (the main block's long-lived one; set at start-up).
extern QPointer<Tpdfimport> pdfimportfenster;
