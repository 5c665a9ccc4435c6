#pragma once
// Files replaced whole: the bytes go to a file beside the old one, which takes its name only
// once every byte was written, so a full disk or a write-protected folder keeps the old file.
#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace zd {

// False, the file at pfad as it was, when a byte could not be written; the reason in fehler.
// direktnotfalls writes into the file itself where its folder takes no file beside it.
bool dateiersetzen(const QString &pfad, const QByteArray &daten, QString *fehler = nullptr, bool direktnotfalls = false);

// The mode a QSaveFile is opened in by a writer that streams into it: unbuffered, since the
// save file takes its name even when its buffer could not be written at the end, an empty
// file in place of the old one.
inline constexpr QIODevice::OpenMode kErsatzmodus = QIODevice::WriteOnly | QIODevice::Unbuffered;

} // namespace zd
