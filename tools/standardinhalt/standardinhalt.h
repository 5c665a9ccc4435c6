#pragma once
// The generator of the standard content: each part writes its files below the given data
// folder through the program's own writers.
#include <QString>
#include <QStringList>

namespace standardinhalt {

// Each returns the errors it met (empty when every file was written).
QStringList schraffurenschreiben(const QString &daten);
QStringList mehrfachlinienschreiben(const QString &daten);
QStringList linienundstifteschreiben(const QString &daten);
QStringList bemassungsprofilschreiben(const QString &daten);
QStringList farbpaletteschreiben(const QString &daten);
QStringList texturenschreiben(const QString &daten);
QStringList symboleschreiben(const QString &daten);
QStringList hilfeschreiben(const QString &daten);
QStringList makrosschreiben(const QString &daten);
// The folders of the panel's tool macros (part of eigeneordner).
QStringList makroordner();

// The folders below data/ whose every file the generator writes (a file there it did not write
// is stale); "Schraffuren/Zeichnung" ships empty and holds only its keeper file.
QStringList eigeneordner();

} // namespace standardinhalt
