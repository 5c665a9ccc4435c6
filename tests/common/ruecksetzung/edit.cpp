// Edit's bundles and the selection state back at their start before every test of a folder
// that links edit.
#include "common/programmzustand.h"

#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/bearbeitungshaken.h"
#include "edit/reihenfolge.h"
#include "core/globals.h"

namespace {

void bearbeitungzuruecksetzen()
{
    auswahlhaken = Auswahlhaken{};
    ordnungshaken = Ordnungshaken{};
    bearbeitungshaken = Bearbeitungshaken{};
    auswahlzustandzuruecksetzen();
    // a test that ends in point editing leaves the next one's copy working on one object
    verschiebenaktiv = 0;
}

const bool eingetragen = zdtest::ruecksetzereintragen(bearbeitungzuruecksetzen);

} // namespace
