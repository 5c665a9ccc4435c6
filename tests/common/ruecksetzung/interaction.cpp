// The interaction layer's bundles back at their defaults before every test of a folder that
// links it.
#include "common/programmzustand.h"

#include "interaction/fangen.h"
#include "interaction/koordinateneingabe.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/pfeil.h"

namespace {

void interaktionzuruecksetzen()
{
    koordinatenpaneldienste() = Koordinatenpaneldienste{};
    oberflaechendienste() = Oberflaechendienste{};
    fanghaken = Fanghaken{};
    pfeildienste() = Pfeildienste{};
}

const bool eingetragen = zdtest::ruecksetzereintragen(interaktionzuruecksetzen);

} // namespace
