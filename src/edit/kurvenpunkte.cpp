#include "edit/kurvenpunkte.h"

#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"

std::int32_t kurveberechnen(std::int32_t n, std::uint8_t /*art*/)
{
    polygonpunktanzahl = 0;
    for (std::int32_t i = 1; i <= n && i <= 2048; ++i) {
        punktexkopie[i] = punktex[i];
        punkteykopie[i] = punktey[i];
        polygonpunktanzahl = i;
    }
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
