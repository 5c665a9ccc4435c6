// Every bundle of the main window's list back at its defaults before every test of a program
// that links the window.
#include "common/programmzustand.h"

#include "app/Tlinien_form.h"
#include "app/fenster.h"

namespace {

const bool eingetragen = zdtest::ruecksetzereintragen(anbindungenzuruecksetzen);
const bool schalter = zdtest::ruecksetzereintragen([] {
    zd::namentafelaus = false;
    linienbilderneuzeichnen = false;
});

} // namespace
