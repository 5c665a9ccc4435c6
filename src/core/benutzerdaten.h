#pragma once
// Where the program keeps the files it writes beside itself (the standard files, dimension
// profiles, multi-line sets, hatch patterns and symbol information): the program folder when
// it may write there, otherwise a per-user copy of those files in the user's data folder,
// filled from the shipped ones and read instead of them.
#include <QString>
#include <QStringList>

// The folder of the program's own files: the program folder when the program may write there,
// else the per-user copy (the program folder when there is no data folder to hold one).
QString datenordner();

// The per-user copy below the user's data folder ("Zendrix/"), empty when there is none.
QString benutzerdatenwurzel();

// Brings the copy up to the shipped files: every shipped file of the set that was never copied
// before is copied; a copied file the user changed, renamed or deleted stays as the user left
// it. Returns the files copied now (paths relative to the folders); fehler gets those that
// could not be.
QStringList benutzerkopieabgleichen(const QString &programmordner, const QString &kopie, QStringList *fehler = nullptr);
