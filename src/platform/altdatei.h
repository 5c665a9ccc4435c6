#pragma once
// Replacing a large file frees its blocks, which can cost as much as writing it. The old file
// is kept under a hidden name beside it while the new one takes its name, and let go in the
// background afterwards, so a safe save does not wait for the freeing.
#include <QString>

namespace zd {

// A second, hidden name for the file at pfad; empty when there is none or none could be made.
QString altdateibehalten(const QString &pfad);
// Removes the name altdateibehalten gave, in the background; an empty name is left alone.
void altdateiloslassen(const QString &name);

} // namespace zd
