#include "edit/objektsichtbar.h"

#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "edit/waehlbarkeit.h"

#include <QString>

bool objektsichtbar(std::int32_t p)
{
    if (p < 1 || p > objektanzahl)
        return false;
    const std::int8_t erzeugt = geterzeugungsschritt(p);
    if (erzeugt < 1 || erzeugt > aktuellerundoschritt)
        return false;
    const bool hilfslinie = isthilfslinie(p);
    const std::uint8_t l = getplanteil(p);
    if (l != aktivesplanteil && !hilfslinie &&
        !(planteilanzeige == 1 || (planteilanzeige == 2 && planteilsichtbar[l] == 1)))
        return false;
    const std::uint8_t f = getfolie(p);
    if (f != planteilfolien[l] && !hilfslinie &&
        !(folienanzeige[l] == 1 || (folienanzeige[l] == 2 && foliensichtbar[l][f] == 1)))
        return false;
    const std::uint8_t typ = getobjekttyp(p);
    switch (typ) {
    case otBemassung: if (bemassungensichtbar == 0) return false; break;
    case otBezier:
    case otSpline: if (polygonewaehlbar == 0) return false; break;
    case otBitmap: if (bitmapssichtbar == 0) return false; break;
    case otPixelflaeche: if (flaechensichtbar == 0) return false; break;
    case otVerlauf: if (farbverlaeufesichtbar == 0) return false; break;
    case otText: if (beschriftungensichtbar == 0) return false; break;
    default: break;
    }
    const std::int16_t stil = getlinienstil(p);
    if (typ == otLinie) {
        if (stil >= 50 && stil <= 69) {
            if (hilfsliniensichtbar == 0)
                return false;
        } else {
            const bool marker = istmarkerpunkt(p);
            if (liniensichtbar == 0 && !marker)
                return false;
            if (markerpunktesichtbar == 0 && marker)
                return false;
        }
    }
    if (typ == otBogen || typ == otPolygon || typ == otBezier || typ == otSpline) {
        if (stil < 0) {
            QString schraffur;
            getschraffur(p, schraffur);
            if ((schraffur.isEmpty() ? flaechensichtbar : schraffurensichtbar) == 0)
                return false;
        } else if (stil > 0 && liniensichtbar == 0) {
            return false;
        }
    }
    return schnellanzeigeaktiv != 1;
}
