#pragma once
// Replacing a large file frees its blocks, which can cost as much as writing it. The old file
// is held open while the new one takes its name, and let go in the background afterwards, so
// a safe save does not wait for the freeing. It has no second name meanwhile: a program that
// ends before letting go leaves nothing behind, the system frees the file with the process.
#include <QString>

namespace zd {

// A hold on the file at pfad; -1 when there is none or none could be taken.
int altdateibehalten(const QString &pfad);
// Lets go of what altdateibehalten held, in the background; -1 is left alone.
void altdateiloslassen(int halt);

} // namespace zd
