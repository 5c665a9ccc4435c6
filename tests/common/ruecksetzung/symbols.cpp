// The symbol folder's settings back at their defaults before every test of a folder that links
// symbols.
#include "common/programmzustand.h"

#include "symbols/stueckliste.h"
#include "symbols/symbolbefehle.h"
#include "symbols/symboldatei.h"
#include "symbols/symbolinformation.h"

namespace {

void symbolezuruecksetzen()
{
    stuecklistenmodus = 0;
    symboleinfuegepunkt = Einfuegepunkt::Mitte;
    importmassstab = 100.0;
    symbolmassstabanpassen = 0;
    gruppendateiname.clear();
    nurmaskespeichern = 0;
}

const bool eingetragen = zdtest::ruecksetzereintragen(symbolezuruecksetzen);

} // namespace
