#pragma once
// A drawing's bytes read from disk on a thread of their own while the program starts (the
// window is built meanwhile), for the read that opens that file to take them. The thread
// touches nothing but the file and its own buffer.
#include <QByteArray>
#include <QString>
#include <optional>

namespace zdz {

// Starts reading the file; any earlier read-ahead is dropped.
void vorauslesen(const QString &pfad);
// The bytes read ahead for exactly this path, when the file is still the one that was read:
// same device, inode, size, modification and change time, and not modified in the clock tick
// the reading began in or later (a change in that tick could leave every time as it was).
// Otherwise nothing. Waits for the thread; the read-ahead of this path is gone afterwards.
std::optional<QByteArray> vorausgelesen(const QString &pfad);
// Waits until the thread has read the file, as the taking does.
void vorauslesenabwarten();
// Drops the read-ahead: the start reads no file, or another one.
void vorauslesenverwerfen();

} // namespace zdz
