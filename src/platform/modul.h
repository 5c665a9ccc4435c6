#pragma once
// Libraries of the program's own, beside it as lib<name>.so, that bring in large libraries
// only a few commands need: loaded at their first use, so the start does without them.
#include <QFunctionPointer>

namespace zd {

// The function `symbol` of the library `name`, which is loaded at the first call; null (and a
// warning saying why) when the library or the function is not there.
QFunctionPointer modulfunktion(const char *name, const char *symbol);

} // namespace zd
