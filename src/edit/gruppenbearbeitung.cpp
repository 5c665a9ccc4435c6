#include "edit/gruppenbearbeitung.h"

#include "core/elemente.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/gruppen.h"
#include "edit/lebend.h"
#include "edit/listenverdichtung.h"
#include "edit/nachbarzustand.h"
#include "edit/waehlbarkeit.h"

std::uint8_t untergruppenaufloesen = 0;
std::uint8_t nureinegruppemarkieren = 0;

namespace {

void rahmenloeschen()
{
    auswahlhaken.rahmenloeschen();
}

bool namepasst(std::int32_t p, const QString& name)
{
    const tgruppendaten* g = gruppenpool.holen(poolindizes[p]);
    return g && g->name.trimmed() == name.trimmed();
}

// Sets the selection of every entry of the top-level groups from `start` on that `passt`
// accepts; returns whether any entry was set.
template <typename F>
bool obergruppenschalten(std::int32_t start, std::uint8_t wert, F passt)
{
    std::int32_t d = 0;
    bool innen = false, etwas = false;
    for (std::int32_t i = start; i <= objektanzahl; ++i) {
        const std::uint8_t typ = objekttypen[i];
        if (typ == otGruppenanfang && d == 0 && passt(i) && objektwaehlbar(i, 0))
            innen = true;
        if (typ == otGruppenanfang)
            ++d;
        else if (typ == otGruppenende)
            --d;
        if (innen) {
            setmarkiert(i, wert);
            etwas = true;
        }
        if (d == 0)
            innen = false;
    }
    return etwas;
}

} // namespace

bool istsymboldateiname(const QString& name)
{
    const QString n = name.toUpper();
    return n.contains(QLatin1String(".SYM")) || n.contains(QLatin1String(".SY2")) ||
           n.contains(QLatin1String(".ZDS")) || n.contains(QLatin1String(".DET"));
}

void gruppenachnamemarkieren(const QString& name)
{
    if (objektanzahl < 1)
        return;
    auswahlaufheben();
    rahmenloeschen();
    std::int32_t s = 1;
    if (makroeingabe == 1 || nureinegruppemarkieren == 1) {
        for (std::int32_t i = 1; i <= objektanzahl; ++i)
            if (objekttypen[i] == otGruppenanfang && namepasst(i, name) && objektwaehlbar(i, 0))
                s = i;
    }
    obergruppenschalten(s, 1, [&](std::int32_t i) { return namepasst(i, name); });
}

void gruppenachnameabwaehlen(const QString& name)
{
    if (objektanzahl < 1)
        return;
    obergruppenschalten(1, 0, [&](std::int32_t i) { return namepasst(i, name); });
}

void gruppenachnamebehalten(const QString& name)
{
    if (objektanzahl < 1)
        return;
    rahmenloeschen();
    std::int32_t d = 0;
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        const std::uint8_t typ = objekttypen[i];
        if (typ == otGruppenanfang) {
            ++d;
            if (namepasst(i, name) && objektwaehlbar(i, d)) {
                // Past the matching group end; the group keeps its selection.
                std::int32_t t = 1;
                while (i < objektanzahl && t > 0) {
                    ++i;
                    if (objekttypen[i] == otGruppenanfang)
                        ++t;
                    else if (objekttypen[i] == otGruppenende)
                        --t;
                }
                --d;
                continue;
            }
        } else if (typ == otGruppenende) {
            --d;
        }
        setmarkiert(i, 0);
    }
}

void symbolemarkieren()
{
    auswahlaufheben();
    rahmenloeschen();
    auswahlvorhanden = 0;
    if (gruppenmodus == 0 || objektanzahl < 1)
        return;
    const bool etwas = obergruppenschalten(
        1, 1, [](std::int32_t i) { return istsymboldateiname(getgruppenname(i)); });
    if (etwas)
        auswahlvorhanden = 1;
}

void symboleabwaehlen()
{
    rahmenloeschen();
    if (gruppenmodus == 0 || objektanzahl < 1)
        return;
    obergruppenschalten(1, 0,
                        [](std::int32_t i) { return istsymboldateiname(getgruppenname(i)); });
}

void letzteselementmarkieren()
{
    if (objektanzahl < 1)
        return;
    auswahlaufheben();
    rahmenloeschen();
    const std::int32_t n = objektanzahl;
    setmarkiert(n, 1);
    if (objekttypen[n] == otGruppenende) {
        std::int32_t anfang = 0;
        gruppemarkieren(n, 1, 1, anfang);
    }
}

void gruppenaufloesen()
{
    if (auswahlvorhanden == 1 && objektanzahl >= 1) {
        std::int32_t d = 0;
        bool halt = false;
        const bool alle = untergruppenaufloesen == 1;
        listeverdichten([&](std::int32_t i) {
            if (halt || markierungen[i] != 1)
                return false;
            switch (objekttypen[i]) {
            case otWandlinie:
                if (d == 1 || alle)
                    objekttypen[i] = otLinie;
                return false;
            case otWandachse: return d == 1 || alle;
            case otGruppenanfang: {
                if (getgruppenname(i).contains(QStringLiteral("Lasteinzugsfläche"))) {
                    halt = true;
                    return false;
                }
                const bool weg = d == 0 || alle;
                ++d;
                return weg;
            }
            case otGruppenende: {
                const bool weg = d == 1 || alle;
                --d;
                return weg;
            }
            default: return false;
            }
        });
        if (halt)
            return;
    }
    auswahlaufheben();
    rahmenloeschen();
}

void gruppenbereichnachtragen(std::int32_t p)
{
    if (p < 1 || p > listenende)
        return;
    gruppenbereichlaeuft = 1;
    if (importlaeuft == 1) {
        for (std::int32_t i = 1; i <= listenende; ++i) {
            gruppenauswahlsicherung[i] = markierungen[i];
            markierungen[i] = 0;
        }
        std::int32_t t = 1;
        for (std::int32_t k = p - 1; k >= 1; --k) {
            markierungen[k] = 1;
            if (lebt(k)) {
                if (objekttypen[k] == otGruppenanfang && --t == 0)
                    break;
                if (objekttypen[k] == otGruppenende)
                    ++t;
            }
        }
        bereichberechnen();
    } else {
        // The extents of the members alone: the same points the selection extents would take,
        // without touching the selection.
        bereichxmin = bereichymin = 1e9;
        bereichxmax = bereichymax = -1e9;
        std::int32_t t = 1, k = p - 1;
        for (; k >= 1; --k) {
            if (!lebt(k))
                continue;
            const std::uint8_t typ = objekttypen[k];
            if (typ == otGruppenanfang) {
                if (--t == 0)
                    break;
            } else if (typ == otGruppenende) {
                ++t;
            } else {
                objektbereicherweitern(k);
            }
        }
        if (k >= 1 && objekttypen[k] == otGruppenanfang)
            if (tgruppendaten* g = gruppenpool.holen(poolindizes[k])) {
                g->xmin = bereichxmin;
                g->ymin = bereichymin;
                g->xmax = bereichxmax;
                g->ymax = bereichymax;
            }
    }
    gruppenbereichlaeuft = 0;
    importlaeuft = 0;
}
