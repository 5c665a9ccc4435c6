// Edit's bundles and the selection state back at their start before every test of a folder
// that links edit.
#include "common/programmzustand.h"

#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/bearbeitungshaken.h"
#include "edit/reihenfolge.h"

namespace {

void bearbeitungzuruecksetzen()
{
    auswahlhaken = Auswahlhaken{};
    ordnungshaken = Ordnungshaken{};
    bearbeitungshaken = Bearbeitungshaken{};
    auswahlzustandzuruecksetzen();
}

const bool eingetragen = zdtest::ruecksetzereintragen(bearbeitungzuruecksetzen);

} // namespace
