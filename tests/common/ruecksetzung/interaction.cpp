// The interaction layer's bundles, its tool table, variant groups and pending surface events
// back at their start before every test of a folder that links it.
#include "common/programmzustand.h"

#include "interaction/fangen.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/koordinateneingabe.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/pfeil.h"
#include "interaction/varianten.h"
#include "interaction/werkzeugtabelle.h"

namespace {

void interaktionzuruecksetzen()
{
    koordinatenpaneldienste() = Koordinatenpaneldienste{};
    oberflaechendienste() = Oberflaechendienste{};
    fanghaken = Fanghaken{};
    pfeildienste() = Pfeildienste{};
    werkzeugtabellezuruecksetzen();
    variantenzuruecksetzen();
    flaechenereignissezuruecksetzen();
}

const bool eingetragen = zdtest::ruecksetzereintragen(interaktionzuruecksetzen);

} // namespace
