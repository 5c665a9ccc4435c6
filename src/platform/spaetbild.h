#pragma once
// An icon of SVG files that are read when it is first drawn or measured, not when it is made:
// a window with a thousand buttons reads only the pictures it shows. Once read, every call
// goes to the engine Qt itself would have made, with the same files in the same order, so the
// pictures are those of an icon built with QIcon::addFile.
#include <QIcon>
#include <QSize>
#include <QString>

namespace zd {

// The icon QIcon::addFile(datei, groesse, modus, zustand) gives on an empty icon; further files
// are added with QIcon::addFile as usual. Without Qt's SVG engine it is that icon itself.
// One difference: a file that turns out not to be a picture leaves the icon non-null until it
// is first drawn.
QIcon spaetbild(const QString &datei, const QSize &groesse = QSize(), QIcon::Mode modus = QIcon::Normal,
                QIcon::State zustand = QIcon::Off);

// The same icon, with its pictures at `vorzeichnen` (device-pixel ratio 1) to be drawn ahead by
// the helper threads of the next spaetbildervorzeichnen: the first paint of a window finds them
// done instead of reading and drawing each file then. Pictures drawn ahead are those Qt's engine
// draws; whatever else is asked for goes to that engine as before.
QIcon spaetbild(const QString &datei, const QSize &groesse, QIcon::Mode modus, QIcon::State zustand,
                const QSize &vorzeichnen);
// Starts `faeden` helper threads on the pictures of the icons made with a size to draw ahead at
// since the last call. A picture asked for before a thread got to it is drawn where it is asked
// for; with 0 threads all are.
void spaetbildervorzeichnen(int faeden);
// Waits until the helper threads are done; the application's end waits for them too.
void spaetbildervorzeichnenabwarten();

} // namespace zd
