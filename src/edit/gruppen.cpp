#include "edit/gruppen.h"

#include "core/objektliste.h"
#include "edit/lebend.h"
#include "core/undo.h"


void gruppemarkieren(std::int32_t position, std::int32_t tiefe, std::uint8_t wert,
                     std::int32_t& anfang)
{
    std::int32_t n = tiefe;
    for (std::int32_t i = position - 1; i >= 1 && n > 0; --i) {
        if (!lebt(i))
            continue;
        setmarkiert(i, wert);
        const std::uint8_t typ = getobjekttyp(i);
        if (typ == otGruppenanfang) {
            if (n == 1)
                anfang = i;
            --n;
        } else if (typ == otGruppenende) {
            ++n;
        }
    }
    if (position >= objektanzahl)
        return;
    std::int32_t d = tiefe;
    for (std::int32_t i = position + 1; i <= objektanzahl && d > 0; ++i) {
        if (!lebt(i))
            continue;
        setmarkiert(i, wert);
        const std::uint8_t typ = getobjekttyp(i);
        if (typ == otGruppenanfang)
            ++d;
        else if (typ == otGruppenende)
            --d;
    }
}
