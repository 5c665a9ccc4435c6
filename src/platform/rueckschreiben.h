#pragma once
// Large files written through a safe save: the disk starts writing back what a file has been
// given while more is being made, so the closing sync waits for the last part only.
#include <QtGlobal>

class QIODevice;

namespace zd {

// Starts the writing back of the bytes [von, von + n) of the file geraet when they are a few
// MiB at least; true when it did, and the caller counts them as handed on. It neither waits nor
// replaces the closing sync. False for a device that is no file, or where there is no such call.
bool rueckschreibenanstossen(QIODevice *geraet, qint64 von, qint64 n);

} // namespace zd
