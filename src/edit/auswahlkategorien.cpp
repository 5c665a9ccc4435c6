#include "edit/auswahlkategorien.h"

#include "core/globals.h"
#include "core/objektliste.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/lebend.h"
#include "edit/waehlbarkeit.h"

namespace {

void umkehren(std::int32_t p)
{
    setmarkiert(p, getmarkiert(p) ? 0 : 1);
}

// Flips the group from its begin marker to its matching end, alive or not; returns that end
// (the last entry when the group is not closed).
std::int32_t gruppeumkehren(std::int32_t anfang)
{
    std::int32_t tiefe = 0;
    for (std::int32_t j = anfang; j <= objektanzahl; ++j) {
        const std::uint8_t typ = getobjekttyp(j);
        umkehren(j);
        if (typ == 8)
            ++tiefe;
        else if (typ == 9 && --tiefe == 0)
            return j;
    }
    return objektanzahl;
}

} // namespace

void auswahlumkehren()
{
    if (objektanzahl == 0)
        return;
    if (auswahlhaken.rahmenloeschen)
        auswahlhaken.rahmenloeschen();
    // Down at each group begin, up at each end, as the group-walking selections count.
    std::int32_t tiefe = 0;
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        if (!lebt(i))
            continue;
        const std::uint8_t typ = getobjekttyp(i);
        const bool waehlbar = objektwaehlbar(i, tiefe);
        if (waehlbar)
            auswahlvorhanden = 1;
        if (typ == 8) {
            if (waehlbar) {
                i = gruppeumkehren(i);
                continue;
            }
            --tiefe;
        } else if (typ == 9) {
            ++tiefe;
        } else if (waehlbar) {
            umkehren(i);
        }
    }
}
