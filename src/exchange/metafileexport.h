#pragma once
// The metafile export of the whole sheet: the renderer draws the drawing onto a paint device
// of ours that records it as an enhanced metafile (EMF), the format new metafiles are written
// in. The sheet's longer side is 32000 logical units.
#include <QByteArray>
#include <QString>

// The metafile of the sheet (w × h mm: frame w × 100 by h × 100 in 0.01 mm).
QByteArray metafilebytes();
// The same for the part w × h mm whose top-left corner is the drawing point (links, oben).
QByteArray metafilebytes(double links, double oben, double w, double h);
// Writes it to the target (a temporary file renamed over it); reports a failure.
bool metafileexportieren(const QString &ziel);
