#include "common/programmzustand.h"

#include "platform/dialoge.h"
#include "platform/uhr.h"

#include <vector>

namespace zdtest {

namespace {

std::vector<Ruecksetzer> &ruecksetzer()
{
    static std::vector<Ruecksetzer> r;
    return r;
}

} // namespace

bool ruecksetzereintragen(Ruecksetzer r)
{
    ruecksetzer().push_back(r);
    return true;
}

void programmzuruecksetzen()
{
    zd::setDialoge(nullptr);
    zd::setDialogEltern(nullptr);
    // also after a test that failed with the clock held
    zd::uhr::freigeben();
    for (Ruecksetzer r : ruecksetzer())
        r();
}

} // namespace zdtest
