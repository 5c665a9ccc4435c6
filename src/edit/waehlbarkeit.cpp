#include "edit/waehlbarkeit.h"

#include "core/attributzugriff.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "edit/lebend.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/nachbarzustand.h"

#include <QString>

namespace {

std::uint8_t gemerktefolie(std::uint8_t l)
{
    return planteilfolien[l] == 0 ? 1 : planteilfolien[l];
}

// Layer shown for the arrow click and the scope switches.
bool ebenegezeigt(std::uint8_t l)
{
    return (planteilsichtbar[l] == 1 && planteilanzeige == 2) || planteilanzeige == 1 ||
           allesichtbar == 1;
}

// Layer shown for the remembered tool codes: the show-all override does not count here.
bool ebenegezeigtschmal(std::uint8_t l)
{
    return (planteilsichtbar[l] == 1 && planteilanzeige == 2) || planteilanzeige == 1;
}

bool foliegezeigt(std::uint8_t l, std::uint8_t s, bool mitallesichtbar)
{
    return s == gemerktefolie(l) || folienanzeige[l] == 1 ||
           (mitallesichtbar && allesichtbar == 1) ||
           (folienanzeige[l] == 2 && foliensichtbar[l][s] == 1);
}

bool fixierungaus()
{
    return fixierungdeaktiviert == 1 || referenzsuche == 1;
}

bool pfeiloderreferenz()
{
    return pfeilklickaktiv == 1 || referenzsuche == 1;
}

// The element display switches; true when the class of p, of line style stil, is shown.
bool elementklassegezeigt(std::int32_t p, std::uint8_t typ, std::int16_t stil)
{
    switch (typ) {
    case otBemassung: return bemassungensichtbar != 0;
    case otPixelflaeche: return flaechensichtbar != 0;
    case otBitmap:
    case otMetafile: return bitmapssichtbar != 0;
    case otText: return beschriftungensichtbar != 0;
    case otVerlauf: return farbverlaeufesichtbar != 0;
    case otKommentar: return kommentaresichtbar != 0;
    case otLinie:
    case otBogen:
    case otPolygon:
    case otBezier:
    case otSpline: break;
    default: return true;
    }
    if (typ == otLinie || typ == otBogen) {
        if (stil >= 50 && stil <= 69) {
            if (hilfsliniensichtbar == 0)
                return false;
        } else if (istmarkerpunkt(p)) {
            if (markerpunktesichtbar == 0)
                return false;
        } else if (liniensichtbar == 0) {
            return false;
        }
    }
    if (typ == otLinie)
        return true;
    if (stil < 0) {
        QString schraffur;
        getschraffur(p, schraffur);
        const bool versteckt =
            schraffur.isEmpty() ? flaechensichtbar == 0 : schraffurensichtbar == 0;
        if (versteckt && !(randsichtbar == 1 && getmitrand(p) != 0))
            return false;
    } else if (stil >= 1 && stil <= 49 && liniensichtbar == 0) {
        return false;
    }
    return true;
}

// Selects the group opened at position i (its begin already tested) and returns the position
// of the entry where the walk stopped.
template <typename Mitglied>
std::int32_t gruppenlauf(std::int32_t i, Mitglied mitglied)
{
    setmarkiert(i, 1);
    auswahlvorhanden = 1;
    std::int32_t tiefe = 1;
    std::int32_t j = i + 1;
    for (; j <= objektanzahl; ++j) {
        if (!lebt(j))
            continue;
        const std::uint8_t typ = getobjekttyp(j);
        if (typ == otGruppenanfang || typ == otGruppenende || mitglied(j)) {
            setmarkiert(j, 1);
            auswahlvorhanden = 1;
        }
        if (typ == otGruppenanfang)
            ++tiefe;
        else if (typ == otGruppenende && --tiefe == 0)
            break;
    }
    return j;
}

void hilfslinienabwaehlen()
{
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        const std::uint8_t typ = getobjekttyp(i);
        if ((typ == otLinie || typ == otBogen) && getmarkiert(i) == 1 && isthilfslinie(i))
            setmarkiert(i, 0);
    }
}

} // namespace

bool istsymbolname(const QString& name)
{
    const QString n = name.toUpper();
    return n.contains(QLatin1String("SYM")) || n.contains(QLatin1String("ZDS")) ||
           n.contains(QLatin1String("SY2")) || n.contains(QLatin1String("DET"));
}

bool isthilfslinie(std::int32_t p)
{
    const std::int16_t stil = getlinienstil(p);
    return stil >= 50 && stil <= 69;
}

namespace {

// The tests of the lock, the undo stamps and the layer, which end the selectability test early.
bool vorabwaehlbar(std::int32_t p, std::uint8_t l, bool hilfslinie, bool ohnebereich)
{
    if (p < 1)
        return false;
    if (getgesperrt(p) != 0 && !fixierungaus())
        return false;
    if (!lebt(p))
        return false;
    if (planteilgeschuetzt[l] != 0 && !fixierungaus())
        return false;
    if (l == aktivesplanteil) {
    } else if (hilfslinie && hilfslinienaufebenen == 0) {
    } else if ((pfeiloderreferenz() || zeichenhilfea3 == 1 || ohnebereich) && ebenegezeigt(l)) {
    } else if (werkzeug == letzteswerkzeug && ebenegezeigtschmal(l)) {
    } else if (werkzeug == werkzeugvorspeicher4 && ebenegezeigtschmal(l)) {
    } else {
        return false;
    }
    return true;
}

bool ohnebereichswahl() { return werkzeug == wzAuswahlnacheigenschaft && zeichenhilfea5 == 1; }

} // namespace

bool gruppennamegemerkt(std::int32_t p, std::int32_t tiefe)
{
    return p >= 1 && getobjekttyp(p) == otGruppenanfang && (tiefe == 0 || tiefe == 1) &&
           vorabwaehlbar(p, getplanteil(p), isthilfslinie(p), ohnebereichswahl());
}

bool objektwaehlbar(std::int32_t p, std::int32_t tiefe)
{
    if (p < 1)
        return false;
    const std::uint8_t typ = getobjekttyp(p);
    std::uint8_t l = 0, s = 0;
    getebenen(p, l, s);
    const std::int16_t stil = getlinienstil(p);
    const bool hilfslinie = stil >= 50 && stil <= 69;
    const bool ohnebereich = ohnebereichswahl();
    if (!vorabwaehlbar(p, l, hilfslinie, ohnebereich))
        return false;

    bool ergebnis = true;
    if (!hilfslinie) {
        if (folienschutz[l][s] != 0 && !fixierungaus()) {
            ergebnis = false;
        } else {
            if (!ohnebereich) {
                if (l == aktivesplanteil && s == aktivefolie)
                    ergebnis = zeichenhilfea1 == 1;
                else if (l == aktivesplanteil)
                    ergebnis = zeichenhilfea2 == 1 || pfeiloderreferenz();
                else
                    ergebnis = zeichenhilfea3 == 1 || pfeiloderreferenz();
            }
            if (!foliegezeigt(l, s, true))
                ergebnis = false;
        }
    }
    if (typ == otKommentar)
        ergebnis = true;
    if (typ == otGruppenanfang && (tiefe == 0 || tiefe == 1))
        letztergruppenname = getgruppenname(p);
    if (ergebnis && tiefe > 0 && gruppenmodus == 0 && istsymbolname(letztergruppenname))
        ergebnis = false;
    if (ergebnis && !elementklassegezeigt(p, typ, stil))
        ergebnis = false;
    return ergebnis;
}

bool objektebenewaehlbar(std::int32_t p)
{
    if (p < 1)
        return false;
    if (getgesperrt(p) != 0 && fixierungdeaktiviert != 1)
        return false;
    if (!lebt(p))
        return false;
    std::uint8_t l = 0, s = 0;
    getebenen(p, l, s);
    if (planteilgeschuetzt[l] != 0 && fixierungdeaktiviert == 0)
        return false;
    if (l == aktivesplanteil) {
    } else if (isthilfslinie(p) && hilfslinienaufebenen == 0) {
    } else if ((pfeilklickaktiv == 1 || zeichenhilfea3 == 1) && ebenegezeigt(l)) {
    } else if (werkzeug == letzteswerkzeug && ebenegezeigtschmal(l)) {
    } else if (werkzeug == werkzeugvorspeicher4 && ebenegezeigtschmal(l)) {
    } else {
        return false;
    }
    if (folienschutz[l][s] != 0 && fixierungdeaktiviert == 0)
        return false;
    bool ergebnis;
    if (l == aktivesplanteil && s == aktivefolie)
        ergebnis = zeichenhilfea1 == 1;
    else if (l == aktivesplanteil)
        ergebnis = zeichenhilfea2 == 1 || pfeilklickaktiv == 1;
    else
        ergebnis = zeichenhilfea3 == 1 || pfeilklickaktiv == 1;
    return ergebnis && foliegezeigt(l, s, true);
}

void ebenemarkieren(std::uint8_t l, bool nursichtbare)
{
    if (objektanzahl == 0)
        return;
    auswahlhaken.rahmenloeschen();
    const auto aufebene = [l, nursichtbare](std::int32_t j) {
        return getplanteil(j) == l && (!nursichtbare || foliegezeigt(l, getfolie(j), false));
    };
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        if (!lebt(i) || !aufebene(i))
            continue;
        const std::uint8_t typ = getobjekttyp(i);
        if (typ == otGruppenanfang) {
            i = gruppenlauf(i, aufebene);
        } else if (typ != otGruppenende) {
            setmarkiert(i, 1);
            auswahlvorhanden = 1;
        }
    }
    if (hilfslinienaufebenen == 0 && ebenenskalierungaktiv == 0)
        hilfslinienabwaehlen();
}

void unterebenemarkieren(std::uint8_t s)
{
    auswahlvorhanden = 0;
    if (objektanzahl == 0)
        return;
    if (exportohneaktivierung != 1) {
        auswahlaufheben();
        auswahlhaken.rahmenloeschen();
    }
    const auto auffolie = [s](std::int32_t j) {
        return getfolie(j) == s && getplanteil(j) == aktivesplanteil;
    };
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        if (!lebt(i) || !auffolie(i))
            continue;
        const std::uint8_t typ = getobjekttyp(i);
        if (typ == otGruppenanfang) {
            i = gruppenlauf(i, auffolie);
        } else if (typ != otGruppenende) {
            setmarkiert(i, 1);
            auswahlvorhanden = 1;
        }
    }
    if (hilfslinienausnehmen == 1)
        hilfslinienabwaehlen();
}

void fixieren()
{
    for (std::int32_t i = 1; i <= listenende; ++i)
        if (getmarkiert(i) == 1)
            setgesperrt(i, 1);
}

void fixierungaufheben()
{
    for (std::int32_t i = 1; i <= listenende; ++i)
        setgesperrt(i, 0);
}
