#include "edit/ebenenverschieben.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/raumindex.h"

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
    return markierungen[i] == 1 && objekttypen[i] != otGruppenende;
}

} // namespace

void objektunterebenesetzen(std::int32_t p, std::uint8_t folie)
{
    const auto i = static_cast<std::size_t>(p);
    const std::int32_t slot = poolindizes[i];
    switch (objekttypen[i]) {
    case otLinie:
    case otWandachse:
    case otWandlinie:
        foliesetzen(linienpool, slot, folie);
        raumindexlinie(p);
        break;
    case otBogen:
        foliesetzen(bogenpool, slot, folie);
        break;
    case otPolygon:
    case otSpline:
    case otVerlauf:
        foliesetzen(polygonpool, slot, folie);
        break;
    case otBezier:
        foliesetzen(bezierpool, slot, folie);
        break;
    case otBemassung:
        foliesetzen(bemassungspool, slot, folie);
        break;
    case otGruppenanfang:
        foliesetzen(gruppenpool, slot, folie);
        break;
    case otBitmap:
    case otPixelflaeche:
        foliesetzen(bitmappool, slot, folie);
        break;
    case otText:
    case otKommentar:
        foliesetzen(textpool, slot, folie);
        break;
    case otMetafile:
        foliesetzen(metafilepool, slot, folie);
        break;
    default:
        break;
    }
}

namespace {

// The sub-layer of layer l that an object of sub-layer name `name` goes to in mode 1.
std::uint8_t gleichnamigefolie(std::uint8_t l, const QString &name, bool ohnegross)
{
    const Qt::CaseSensitivity fall = ohnegross ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int s = 1; s <= 250; ++s) {
        if (foliennamen[l][s].isEmpty()) {
            foliennamen[l][s] = name;
            return static_cast<std::uint8_t>(s);
        }
        if (foliennamen[l][s].compare(name, fall) == 0)
            return static_cast<std::uint8_t>(s);
    }
    return 250;
}

} // namespace

void aufaktiveebeneverschieben(std::uint8_t modus)
{
    if (objektanzahl == 0 || modus > 1)
        return;
    const std::uint8_t l = aktivesplanteil;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (!gewaehlt(p))
            continue;
        std::uint8_t ziel = aktivefolie;
        if (modus == 1) {
            const std::uint8_t k = getplanteil(p);
            ziel = getfolie(p);
            const QString &name = foliennamen[k][ziel];
            if (foliennamen[l][ziel] != name)
                ziel = gleichnamigefolie(l, name, imlinienpool(objekttypen[static_cast<std::size_t>(p)]));
        }
        setplanteil(p, l);
        objektunterebenesetzen(p, ziel);
    }
}

void aufaktiveunterebeneverschieben()
{
    if (objektanzahl == 0)
        return;
    if (zusatzinformationen != 1)
        undosicherung();
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (gewaehlt(p))
            objektunterebenesetzen(p, aktivefolie);
}

void ebenennummernaufruecken(std::uint8_t n)
{
    if (listenende == 0)
        return;
    for (std::int32_t p = 1; p <= listenende; ++p) {
        if (objekttypen[static_cast<std::size_t>(p)] == otGruppenende)
            continue;
        const std::uint8_t l = getplanteil(p);
        if (l > n)
            setplanteil(p, static_cast<std::uint8_t>(l - 1));
    }
}

void unterebenennummernaufruecken(std::uint8_t n)
{
    if (listenende == 0)
        return;
    for (std::int32_t p = 1; p <= listenende; ++p) {
        if (objekttypen[static_cast<std::size_t>(p)] == otGruppenende || getplanteil(p) != aktivesplanteil)
            continue;
        const std::uint8_t s = getfolie(p);
        if (s > n)
            objektunterebenesetzen(p, static_cast<std::uint8_t>(s - 1));
    }
}
