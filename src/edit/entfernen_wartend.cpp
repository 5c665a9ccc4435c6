#include "edit/entfernen_wartend.h"

#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "edit/ebenenverschieben_wartend.h"

#include <cstddef>

namespace {

void eintragkopieren(std::int32_t ziel, std::int32_t quelle)
{
    const auto z = static_cast<std::size_t>(ziel);
    const auto q = static_cast<std::size_t>(quelle);
    objekttypen[z] = objekttypen[q];
    poolindizes[z] = poolindizes[q];
    erzeugungsschritte[z] = erzeugungsschritte[q];
    loeschschritte[z] = loeschschritte[q];
    markierungen[z] = markierungen[q];
    markierungensicherung[z] = markierungensicherung[q];
    hervorhebungen[z] = hervorhebungen[q];
    gruppenauswahlsicherung[z] = gruppenauswahlsicherung[q];
    sperrmarken[z] = sperrmarken[q];
    zeichenmarken[z] = zeichenmarken[q];
    fangmarken[z] = fangmarken[q];
    fangkandidaten[z] = fangkandidaten[q];
}

void eintragleeren(std::int32_t p)
{
    const auto i = static_cast<std::size_t>(p);
    objekttypen[i] = 0;
    poolindizes[i] = 0;
    erzeugungsschritte[i] = 0;
    loeschschritte[i] = 0;
    markierungen[i] = 0;
    markierungensicherung[i] = 0;
    hervorhebungen[i] = 0;
    gruppenauswahlsicherung[i] = 0;
    sperrmarken[i] = 0;
}

} // namespace

void markierteentfernen()
{
    std::int32_t ziel = 0;
    std::int32_t vordemcursor = 0;
    const std::int32_t ende = listenende;
    for (std::int32_t p = 1; p <= ende; ++p) {
        if (markierungen[static_cast<std::size_t>(p)] == 1) {
            if (objekttypen[static_cast<std::size_t>(p)] == 11) {
                const int l = getplanteil(p);
                if (l >= 1 && l <= 250)
                    waendeplanteile[l - 1] = 1;
                waendegeaendert = 1;
            }
            objektdatenfreigeben(p);
            if (p <= objektanzahl)
                ++vordemcursor;
            continue;
        }
        ++ziel;
        if (ziel != p)
            eintragkopieren(ziel, p);
    }
    for (std::int32_t p = ziel + 1; p <= ende; ++p)
        eintragleeren(p);
    objektanzahl -= vordemcursor;
    listenende = ziel;
    if (objektanzahl > listenende)
        objektanzahl = listenende;
    for (std::int32_t p = 1; p <= listenende; ++p)
        markierungen[static_cast<std::size_t>(p)] = 0;
    auswahlvorhanden = 0;
    bereichxmin = bereichymin = bereichxmax = bereichymax = 0;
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
