#include "edit/kurvenpunkte.h"

#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "render/kurven.h"
#include "render/renderzustand.h"

#include <QSize>

namespace {

// The curve routine needs a canvas even when it only computes; one small one serves every call.
Leinwand& rechenleinwand()
{
    static Leinwand leinwand(QSize(1, 1));
    return leinwand;
}

} // namespace

std::int32_t kurveberechnen(std::int32_t n, std::uint8_t art)
{
    polygonpunktanzahl = 0;
    if (n < 1)
        return 0;
    const std::uint8_t vorher = markierungsrahmenaktiv;
    markierungsrahmenaktiv = 1;
    kurvezeichnen(rechenleinwand(), n, 3, 0, 0, 0, QString(), 0, 0, 0, art);
    markierungsrahmenaktiv = vorher;
    return polygonpunktanzahl;
}

std::int32_t kurvenpolylinie(std::int32_t p)
{
    if (getobjekttyp(p) == otBezier) {
        getbezier(p, punktex[1], punktey[1], punktex[2], punktey[2], punktex[3], punktey[3],
                  punktex[4], punktey[4]);
        return kurveberechnen(4, 0);
    }
    const std::int32_t n = polygonpunkteholen(p);
    std::uint8_t art = 0;
    getsplineart(p, art);
    return kurveberechnen(n, art);
}
