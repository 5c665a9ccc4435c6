// Edit's bundles back at their defaults before every test of a folder that links edit.
#include "common/programmzustand.h"

#include "edit/auswahlhaken.h"
#include "edit/bearbeitungshaken.h"
#include "edit/reihenfolge.h"

namespace {

void bearbeitungzuruecksetzen()
{
    auswahlhaken = Auswahlhaken{};
    ordnungshaken = Ordnungshaken{};
    bearbeitungshaken = Bearbeitungshaken{};
}

const bool eingetragen = zdtest::ruecksetzereintragen(bearbeitungzuruecksetzen);

} // namespace
