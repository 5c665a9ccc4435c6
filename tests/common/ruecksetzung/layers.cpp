// The layers' bundles back at their defaults before every test of a folder that links layers.
#include "common/programmzustand.h"

#include "layers/TProjektdaten.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "layers/ebenenoperationen.h"
#include "layers/projektdaten.h"

namespace {

void ebenenzuruecksetzen()
{
    ebenenanzeige = Ebenenanzeige{};
    ebenenbefehlsanzeige = Ebenenbefehlsanzeige{};
    blattanzeige = Blattanzeige{};
    ansichtenanzeige = Ansichtenanzeige{};
    projektdatenquellen = Projektdatenquellen{};
    projektdatendialoghaken = Projektdatendialoghaken{};
}

const bool eingetragen = zdtest::ruecksetzereintragen(ebenenzuruecksetzen);

} // namespace
