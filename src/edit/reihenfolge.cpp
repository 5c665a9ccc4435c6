#include "edit/reihenfolge.h"

#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlhaken.h"
#include "edit/bereich.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/nachbarzustand.h"

#include <vector>

std::uint8_t gruppendialogabbruch = 1;
std::uint8_t gruppenmitnamen = 1;
QString gewaehltegruppe;
Ordnungshaken ordnungshaken;

namespace {

std::uint8_t gruppierunglaeuft = 0;

// Rearranges positions 1..n by the new order (reihenfolge[k] = old position of new k + 1).
void umordnen(const std::vector<std::int32_t>& reihenfolge)
{
    const auto n = static_cast<std::int32_t>(reihenfolge.size());
    auto umsetzen = [&](auto& feld) {
        using T = typename std::decay_t<decltype(feld)>::value_type;
        std::vector<T> alt(feld.begin() + 1, feld.begin() + 1 + n);
        for (std::int32_t k = 0; k < n; ++k)
            feld[k + 1] = alt[reihenfolge[k] - 1];
    };
    positionsfelder(umsetzen);
    raumindexab(1);
}

void figurzeichnen()
{
    auswahlhaken.figurzeichnen();
}

void rahmenloeschen()
{
    auswahlhaken.rahmenloeschen();
}

bool ordnenerlaubt()
{
    if (!gruppenstrukturpruefen())
        return true;
    const QString text =
        QStringLiteral("Ihre Auswahl enthält Gruppen, die nur teilweise markiert sind.\n\r"
                       "Bei Ausführung der Funktion werden die markierten Objekte aus der Gruppe "
                       "gelöst.\n\rWollen Sie die Funktion trotzdem ausführen?");
    return ordnungshaken.frage(text);
}

} // namespace

void gruppierenundaufraeumen()
{
    undosicherung();
    markiertegruppieren();
    auswahlaufheben();
    rahmenloeschen();
    figurzeichnen();
}

void nachvornebringen()
{
    const std::int32_t n = objektanzahl;
    if (n < 1)
        return;
    const std::int32_t grenze = gruppierunglaeuft == 1 ? n - 1 : n;
    std::vector<std::int32_t> reihenfolge;
    reihenfolge.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 1; i <= grenze; ++i)
        if (markierungen[i] != 1)
            reihenfolge.push_back(i);
    for (std::int32_t i = grenze + 1; i <= n; ++i)
        reihenfolge.push_back(i);
    const auto ersterbewegter = static_cast<std::int32_t>(reihenfolge.size()) + 1;
    for (std::int32_t i = 1; i <= grenze; ++i)
        if (markierungen[i] == 1)
            reihenfolge.push_back(i);
    umordnen(reihenfolge);
    for (std::int32_t p = ersterbewegter; p <= n; ++p) {
        markierungen[p] = 1;
        zeichenmarken[p] = 1;
        fangmarken[p] = 1;
        sperrmarken[p] = 0;
        erzeugungsschritte[p] = aktuellerundoschritt;
        loeschschritte[p] = 0;
    }
}

void nachhintenbringen()
{
    const std::int32_t n = objektanzahl;
    if (n < 1)
        return;
    std::vector<std::int32_t> reihenfolge;
    reihenfolge.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 1; i <= n; ++i)
        if (markierungen[i] == 1)
            reihenfolge.push_back(i);
    const auto bewegt = static_cast<std::int32_t>(reihenfolge.size());
    for (std::int32_t i = 1; i <= n; ++i)
        if (markierungen[i] != 1)
            reihenfolge.push_back(i);
    umordnen(reihenfolge);
    for (std::int32_t p = 1; p <= bewegt; ++p) {
        markierungen[p] = 1;
        sperrmarken[p] = 0;
        erzeugungsschritte[p] = aktuellerundoschritt;
        loeschschritte[p] = 0;
    }
}

void markiertegruppieren()
{
    bool etwas = false;
    for (std::int32_t p = 1; p <= objektanzahl && !etwas; ++p)
        etwas = markierungen[p] == 1;
    if (!etwas)
        return;
    bereichberechnen();
    gruppierunglaeuft = 1;
    const std::int32_t anfang = gruppenanfangerzeugen();
    if (anfang == 0) {
        gruppierunglaeuft = 0;
        return;
    }
    if (makrogruppieren == 1) {
        zeichenmarken[anfang] = 1;
        markierungen[anfang] = 0;
    } else {
        markierungen[anfang] = 1;
    }
    makrogruppieren = 0;
    erzeugungsschritte[anfang] = aktuellerundoschritt;
    loeschschritte[anfang] = 0;
    nachvornebringen();
    const std::int32_t ende = gruppenendeerzeugen();
    gruppierunglaeuft = 0;
    if (ende == 0)
        return;
    markierungen[ende] = 1;
    erzeugungsschritte[ende] = aktuellerundoschritt;
    loeschschritte[ende] = 0;
    undosicherungswerkzeug = -1;
}

void nachvornebringenbefehl()
{
    if (!ordnenerlaubt())
        return;
    undosicherung();
    nachvornebringen();
    figurzeichnen();
}

void nachhintenbringenbefehl()
{
    if (!ordnenerlaubt())
        return;
    undosicherung();
    nachhintenbringen();
    figurzeichnen();
}

void gruppierenbefehl(bool umschalt)
{
    if (werkzeug == wzDrehen || werkzeug == wzVerschieben || werkzeug == wzSkalieren || werkzeug == wzSpiegeln) {
        ordnungshaken.transformabbrechen();
    }
    if ((gruppenmitnamen == 1) != umschalt) {
        ordnungshaken.gruppendialog(false);
        return;
    }
    gruppenname = QStringLiteral("unbenannte Gruppe");
    gruppierenundaufraeumen();
    auswahlhaken.pfeilaktiv();
}

void kontextgruppierenbefehl(bool strg)
{
    if ((gruppenmitnamen == 1) != strg) {
        ordnungshaken.gruppendialog(true);
        return;
    }
    gruppenname = QStringLiteral("unbenannte Gruppe");
    gruppierenundaufraeumen();
}

void gruppeaufloesenbefehl(std::uint8_t inklusive, bool kontext)
{
    if (!kontext && (werkzeug == wzDrehen || werkzeug == wzVerschieben || werkzeug == wzSkalieren ||
                     werkzeug == wzSpiegeln))
        ordnungshaken.transformabbrechen();
    undosicherung();
    if (kontext)
        bereichberechnen();
    untergruppenaufloesen = inklusive;
    gruppenaufloesen();
    figurzeichnen();
    if (!kontext)
        auswahlhaken.pfeilaktiv();
}

void gruppenachnamebefehl()
{
    gewaehltegruppe.clear();
    ordnungshaken.gruppenauswahldialog();
    if (!gewaehltegruppe.isEmpty()) {
        const QString name =
            gewaehltegruppe == QStringLiteral("Wand") ? QStringLiteral("Mauerlinien") : gewaehltegruppe;
        gruppenachnamemarkieren(name);
        bereichberechnen();
        if (auswahlvorhanden == 1)
            auswahlhaken.rahmenzeichnen();
    }
    nureinegruppemarkieren = 0;
}
