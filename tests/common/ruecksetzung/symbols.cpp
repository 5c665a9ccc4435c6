// The symbol folder's settings back at their defaults before every test of a folder that links
// symbols.
#include "common/programmzustand.h"

#include "edit/nachbarzustand.h"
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
    // A symbol read for placing and never dragged leaves this set: the next drag of any
    // selection would place it, without an undo snapshot of its own.
    symbolgeladen = 0;
}

const bool eingetragen = zdtest::ruecksetzereintragen(symbolezuruecksetzen);

} // namespace
