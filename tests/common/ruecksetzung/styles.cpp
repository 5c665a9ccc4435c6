// The styles' bundles back at their defaults before every test of a folder that links styles.
#include "common/programmzustand.h"

#include "styles/informationsdialog.h"
#include "styles/infoformdienste.h"
#include "styles/linienmuster.h"
#include "styles/schraffurdialog.h"
#include "styles/texturen.h"

namespace {

void stilezuruecksetzen()
{
    linienmusterhaken = Linienmusterhaken{};
    informationsdialoghaken = Informationsdialoghaken{};
    texturdialogdienste() = Texturdialogdienste{};
    schraffurdialogdienste() = Schraffurdialogdienste{};
    infoformdienste() = Infoformdienste{};
}

const bool eingetragen = zdtest::ruecksetzereintragen(stilezuruecksetzen);

} // namespace
