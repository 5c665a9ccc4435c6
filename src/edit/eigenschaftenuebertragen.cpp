#include "edit/eigenschaftenuebertragen.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/werkzeugcodes.h"
#include "edit/auswahlattribute.h"
#include "edit/waehlbarkeit.h"
#include "core/raumindex.h"

Uebertragungseigenschaften uebertragungseigenschaften;

namespace {

std::int16_t *flaechenstil(std::int32_t p)
{
    const std::int32_t s = poolindizes[static_cast<std::size_t>(p)];
    switch (getobjekttyp(p)) {
    case otBogen: return &bogenpool[s].linienstil;
    case otBezier: return &bezierpool[s].linienstil;
    case otPolygon:
    case otSpline: return &polygonpool[s].linienstil;
    default: return nullptr;
    }
}

// The two-colour flag and the second colour as the record keeps them.
void zweifarbiglesen(std::int32_t p, std::uint8_t &flag, std::int32_t &farbe)
{
    const std::int32_t s = poolindizes[static_cast<std::size_t>(p)];
    switch (getobjekttyp(p)) {
    case otLinie:
    case otWandlinie: flag = linienpool[s].zweifarbig; farbe = linienpool[s].zweitfarbe(); break;
    case otBogen: flag = bogenpool[s].zweifarbig; farbe = bogenpool[s].randfarbe; break;
    case otBezier: flag = bezierpool[s].zweifarbig; farbe = bezierpool[s].randfarbe; break;
    case otPolygon:
    case otSpline: flag = polygonpool[s].zweifarbig; farbe = polygonpool[s].randfarbe; break;
    default: break;
    }
}

bool flaeche(std::uint8_t t) { return t == otBogen || t == otBezier || t == otPolygon || t == otSpline; }

} // namespace

void objektlinienstilsetzen(std::int32_t p, std::int16_t stil)
{
    if (p < 1 || p > objektanzahl)
        return;
    const std::uint8_t t = getobjekttyp(p);
    if (imlinienpool(t)) {
        if (!isthilfslinie(p) && stil >= 0) {
            linienpool[poolindizes[static_cast<std::size_t>(p)]].linienstil = stil;
            raumindexlinie(p);
        }
        return;
    }
    std::int16_t *feld = flaechenstil(p);
    if (!feld)
        return;
    if (*feld < 1 && werkzeug != wzInformation && werkzeug != wzEigenschaftenuebertragen)
        return;
    *feld = stil;
}

void eigenschaftenaufnehmen(std::int32_t p)
{
    if (p < 1 || p > objektanzahl)
        return;
    Uebertragungseigenschaften &u = uebertragungseigenschaften;
    u.schraffur.clear();
    u.texturnummer = 0;
    u.fontname.clear();
    u.bemassung = false;
    u.zweifarben = false;
    u.schraffurdrehung = 0;
    const std::uint8_t t = getobjekttyp(p);
    getanzeigefarbe(p, u.farbe);
    zweifarbiglesen(p, u.zweifarbig, u.zweitfarbe);
    u.stift = getstift(p);
    u.linienstil = getlinienstil(p);
    gettextur(p, u.texturnummer, u.texturmassstab, u.texturdrehung);
    getschraffur(p, u.schraffur);
    getschraffurdrehung(p, u.schraffurdrehung);
    if (flaeche(t)) {
        u.mitrand = getmitrand(p);
        u.randfarbe = getrandfarbe(p);
    }
    u.transparenz = gettransparenz(p);
    if (t == otLinie) {
        double x1, y1, x2, y2;
        getlinie(p, x1, y1, x2, y2);
        u.linienanfang = objektlinienanfang;
        u.linienende = objektlinienende;
    }
    if (t == otVerlauf || t == otText || t == otKommentar) {
        getzweifarben(p, u.farbe1, u.farbe2);
        u.zweifarben = true;
    }
    gettextattribute(p, u.fontname, u.texthoehe, u.textbreite, u.textwinkel, u.textausrichtung, u.stilbyte1,
                     u.stilbyte2, u.stilbyte3, u.zeilenabstand);
    if (t == otBemassung) {
        getbemassungsstil(p);
        u.bemassung = true;
    }
}

void eigenschaftenuebertragen(std::int32_t p)
{
    if (p < 1 || p > objektanzahl)
        return;
    const Uebertragungseigenschaften &u = uebertragungseigenschaften;
    const std::uint8_t t = getobjekttyp(p);
    setfarbe(p, u.farbe);
    objektstiftsetzen(p, u.stift);
    settextur(p, u.texturnummer, u.texturmassstab, u.texturdrehung);
    setschraffur(p, u.schraffur);
    setschraffurdrehung(p, u.schraffurdrehung);
    objektlinienstilsetzen(p, u.linienstil);
    if (t == otLinie)
        setlinienenden(p, u.linienanfang, u.linienende);
    setzweifarbig(p, u.zweifarbig, u.zweitfarbe);
    if (flaeche(t)) {
        setmitrand(p, u.mitrand);
        setrandfarbe(p, u.randfarbe);
    }
    settransparenz(p, u.transparenz);
    // colours left from an earlier pick-up would overwrite the colour given above
    if (u.zweifarben)
        setzweifarben(p, u.farbe1, u.farbe2);
    if (!u.fontname.isEmpty())
        settextattribute(p, u.fontname, u.texthoehe, u.textbreite, u.textwinkel, u.textausrichtung, u.stilbyte1,
                         u.stilbyte2, u.stilbyte3, u.zeilenabstand);
    if (u.bemassung)
        setbemassungsstil(p);
}
