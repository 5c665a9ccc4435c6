#include "edit/ebenenverschieben_wartend.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"

#include <cstddef>

namespace {

template <typename Pool>
void foliesetzen(Pool &pool, std::int32_t slot, std::uint8_t folie)
{
    if (auto *r = pool.holen(slot))
        r->folie = folie;
}

bool gewaehlt(std::int32_t p)
{
    const auto i = static_cast<std::size_t>(p);
    return markierungen[i] == 1 && objekttypen[i] != 9;
}

} // namespace

void objektunterebenesetzen(std::int32_t p, std::uint8_t folie)
{
    const auto i = static_cast<std::size_t>(p);
    const std::int32_t slot = poolindizes[i];
    switch (objekttypen[i]) {
    case 1:
    case 11:
    case 12:
        foliesetzen(linienpool, slot, folie);
        break;
    case 2:
        foliesetzen(bogenpool, slot, folie);
        break;
    case 3:
    case 5:
    case 6:
        foliesetzen(polygonpool, slot, folie);
        break;
    case 4:
        foliesetzen(bezierpool, slot, folie);
        break;
    case 7:
        foliesetzen(bemassungspool, slot, folie);
        break;
    case 8:
        foliesetzen(gruppenpool, slot, folie);
        break;
    case 16:
    case 39:
        foliesetzen(bitmappool, slot, folie);
        break;
    case 17:
    case 18:
        foliesetzen(textpool, slot, folie);
        break;
    case 38:
        foliesetzen(metafilepool, slot, folie);
        break;
    default:
        break;
    }
}

void aufaktiveebeneverschieben(std::uint8_t modus)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (!gewaehlt(p))
            continue;
        std::uint8_t ziel = aktivefolie;
        if (modus == 1) {
            const QString name = foliennamen[getplanteil(p)][getfolie(p)];
            ziel = 0;
            for (int s = 1; s <= 250 && ziel == 0; ++s)
                if (foliennamen[aktivesplanteil][s] == name)
                    ziel = static_cast<std::uint8_t>(s);
            if (ziel == 0) {
                int frei = 250;
                for (int s = 1; s <= 250; ++s)
                    if (foliennamen[aktivesplanteil][s].isEmpty()) {
                        frei = s;
                        break;
                    }
                foliennamen[aktivesplanteil][frei] = name;
                ziel = static_cast<std::uint8_t>(frei);
            }
        }
        setplanteil(p, aktivesplanteil);
        objektunterebenesetzen(p, ziel);
    }
}

void aufaktiveunterebeneverschieben()
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (gewaehlt(p))
            objektunterebenesetzen(p, aktivefolie);
}

void ebenennummernaufruecken(std::uint8_t n)
{
    for (std::int32_t p = 1; p <= listenende; ++p) {
        if (objekttypen[static_cast<std::size_t>(p)] == 9)
            continue;
        const std::uint8_t l = getplanteil(p);
        if (l > n)
            setplanteil(p, static_cast<std::uint8_t>(l - 1));
    }
}

void unterebenennummernaufruecken(std::uint8_t n)
{
    for (std::int32_t p = 1; p <= listenende; ++p) {
        if (objekttypen[static_cast<std::size_t>(p)] == 9 || getplanteil(p) != aktivesplanteil)
            continue;
        const std::uint8_t s = getfolie(p);
        if (s > n)
            objektunterebenesetzen(p, static_cast<std::uint8_t>(s - 1));
    }
}
