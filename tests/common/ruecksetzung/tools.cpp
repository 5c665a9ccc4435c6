// The area tools' values that the main window's option controls start from back at their start
// before every test of a folder that links tools: a slider a test moved would start the next
// test's window there.
#include "common/programmzustand.h"

#include "tools/flaechenwerkzeuge.h"

namespace {

void werkzeugezuruecksetzen()
{
    flaechentransparenzstufe = 10;
    texturskalierung = 100;
}

const bool eingetragen = zdtest::ruecksetzereintragen(werkzeugezuruecksetzen);

} // namespace
