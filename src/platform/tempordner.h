#pragma once
// The per-user temporary folder, in place of the system's shared one: a folder only this
// user can enter, created once per run with a unique name and removed when the program ends,
// so the fixed work-file names the program uses cannot meet another user's or run's files.
#include <QString>

namespace zd {

// Path of the private folder; empty when it could not be created.
QString privaterTempOrdner();
// Path for the fixed name inside the private folder (the file is not created).
QString tempDateiPfad(const QString &name);
// Creates a new empty file with a unique name ending in endung (".tmp", ".png", ...) in the
// private folder and returns its path; empty on failure.
QString neueTempDatei(const QString &endung = QStringLiteral(".tmp"));

} // namespace zd
