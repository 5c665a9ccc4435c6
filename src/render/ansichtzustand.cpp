#include "render/ansichtzustand.h"

#include "render/overlays.h"

std::uint8_t schnellerrefresh = 1;
std::uint8_t paintaufruf = 0;
std::uint8_t zeitmessungaktiv = 0;
std::int32_t druckrandoben = 0, druckrandunten = 0, druckrandlinks = 0, druckrandrechts = 0;
std::uint8_t blattdruckbar = 0;
std::int32_t letzteflaechenbreite = 0, letzteflaechenhoehe = 0;
double linealschritt = 0, linealmittelschritt = 0, linealhauptschritt = 0;

Figurdienste &figurdienste()
{
    static Figurdienste d;
    return d;
}
