// The file bundles back at their defaults before every test of a folder that links files.
#include "common/programmzustand.h"

#include "files/TSpeicherung.h"
#include "files/dateibefehle.h"
#include "files/einstellungsgruppen.h"
#include "files/zdzdatei.h"

namespace {

void dateienzuruecksetzen()
{
    dateibefehlsdienste() = Dateibefehlsdienste{};
    zeichnungsdateidienste() = Zeichnungsdateidienste{};
    einstellungsdienste() = Einstellungsdienste{};
    hilfethemaoeffnen = keinhilfethema;
    zdzfeldweiselesen = false;
}

const bool eingetragen = zdtest::ruecksetzereintragen(dateienzuruecksetzen);

} // namespace
