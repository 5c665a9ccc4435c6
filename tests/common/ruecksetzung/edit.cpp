// Edit's bundles and the selection state back at their start before every test of a folder
// that links edit.
#include "common/programmzustand.h"

#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/bearbeitungshaken.h"
#include "edit/nachbarzustand.h"
#include "edit/reihenfolge.h"

namespace {

void bearbeitungzuruecksetzen()
{
    auswahlhaken = Auswahlhaken{};
    ordnungshaken = Ordnungshaken{};
    bearbeitungshaken = Bearbeitungshaken{};
    auswahlzustandzuruecksetzen();
    // A symbol a test read and did not place would make the next test's moves go without
    // their undo snapshots.
    symbolgeladen = 0;
}

const bool eingetragen = zdtest::ruecksetzereintragen(bearbeitungzuruecksetzen);

} // namespace
