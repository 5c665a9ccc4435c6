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

} // namespace zd
