#include "edit/skalieren.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektarten.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "edit/auswahlzustand.h"
#include "edit/verschieben.h"


std::uint8_t masstexthoeheabhaengig = 0;
std::uint8_t keinumbruch(std::uint8_t zeilenanzahl, int, int, const QString &) { return zeilenanzahl; }
std::function<std::uint8_t(std::uint8_t, int, int, const QString &)> textumbrechenhook = keinumbruch;

namespace {

bool groessenskalieren() { return ebenenskalierungaktiv == 1 && masstexthoeheabhaengig == 1; }

void eintragskalieren(std::int32_t p, const Skalierung &s)
{
    const std::uint8_t typ = objekttypen[p];
    const Objektart &art = objektart(typ);
    raumindexobjekt(p);
    if (art.linie)
        raumindexlinie(p);
    art.skalieren(p, s);
    if (typ == otWandachse)
        wandebenemerken(p);
}

} // namespace

void markierteskalieren(double fx, double fy)
{
    Skalierung s{fx, fy};
    s.groessen = groessenskalieren();
    s.umbruch = &textumbrechenhook;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (markierungen[p] == 1)
            eintragskalieren(p, s);
}

void aufebenenmassstabskalieren(double massstabziel)
{
    const double bx = blattlinks, by = blattoben;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (markierungen[p] != 1)
            continue;
        const std::uint8_t typ = objekttypen[p];
        if (typ == otGruppenende)
            continue;
        raumindexobjekt(p);
        const std::uint8_t l = getplanteil(p);
        double m = (l >= 1 && l <= 250) ? planteilmassstaebe[l] : 0.0;
        if (m == 0)
            m = massstab;
        const double f = m != massstabziel ? m / massstabziel : 1.0;
        Skalierung s{f, f};
        s.umbrechen = false;
        s.immerwinkel = true;
        s.nurmasse = true;
        s.groessen = groessenskalieren();
        if (typ == otBemassung) {
            const std::uint8_t art = bemassungspool[poolindizes[p]].art;
            if (!(art <= 6 || art == 10 || art == 12 || art == 13))
                continue;
            if (art == 12 || art == 13)
                s.groessen = false; // level marks keep every size
        }
        objektverschieben(p, -bx, -by, true);
        eintragskalieren(p, s);
        objektverschieben(p, bx, by, true);
    }
}
