#include "edit/auswahlaufheben.h"

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/nachbarzustand.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Marks behind the object count (left by removed objects) are cleared too.
void markierungenloeschen()
{
    const auto ende = static_cast<std::size_t>(std::max(listenkapazitaet, 0)) + 1;
    for (auto* marken : {&markierungen, &hervorhebungen})
        zd::nullen(*marken, 1, std::min(ende, marken->size()));
    undosicherungswerkzeug = -1;
}

struct Pixelrahmen {
    int links, oben, rechts, unten;
};

// A pixel position and its margin, held in the int range for ends far beyond the view.
int mitrand(double v, int rand)
{
    const std::int64_t p = std::int64_t{zd::roundToInt(v / zoomfaktor)} + rand;
    return int(std::clamp<std::int64_t>(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Pixelrahmen rahmenaus(double xmin, double ymin, double xmax, double ymax)
{
    return {mitrand(xmin, -10), mitrand(ymin, -10), mitrand(xmax, 10), mitrand(ymax, 10)};
}

void rahmenerweitern(const Pixelrahmen& r)
{
    rahmenlinks = std::min(rahmenlinks, r.links);
    rahmenoben = std::min(rahmenoben, r.oben);
    rahmenrechts = std::max(rahmenrechts, r.rechts);
    rahmenunten = std::max(rahmenunten, r.unten);
}

// Steps shared by both forms: grips, the object worked on, the marks, the enablement and the
// preview switches.
void gemeinsamaufheben(bool werkzeugobjektbehalten)
{
    if (kopierenaktiv == 1) {
        auswahlhaken.objektpunkteloeschen();
        verschiebenaktiv = 0;
        kopierenaktiv = 0;
    }
    objektposition = 0;
    if (!werkzeugobjektbehalten)
        werkzeugobjekt1 = 0;
    markierungenloeschen();
    auswahlvorhanden = 0;
    teilauswahlvorhanden = 0;
}

void befehleabschalten()
{
    if (beschaeftigt == 0 && folienimportaktiv == 0 && importlaeuft == 0 &&
        gruppenbereichlaeuft == 0) {
        auswahlhaken.bereichsfunktioneninaktiv();
        auswahlhaken.bitmapfunktioneninaktiv();
    }
}

void vorschauschalterloeschen()
{
    kopierenaktiv = 0;
    verschiebenaktiv = 0;
    markierteanzahl = 0;
    bereichgross = 0;
    drehvorschaurahmen = 0;
    verschiebenwiederholen = 0;
    letztersicherungswerkzeug = -1;
}

} // namespace

namespace {

void aufheben(const Bereichvorlauf *vorlauf)
{
    const bool warauswahl = auswahlvorhanden == 1;
    if (warauswahl) {
        if (vorlauf)
            bereichberechnen(*vorlauf);
        else
            bereichberechnen();
        if (gruppenbereichlaeuft == 0) {
            const Pixelrahmen r = rahmenaus(bereichxmin, bereichymin, bereichxmax, bereichymax);
            rahmenlinks = r.links;
            rahmenoben = r.oben;
            rahmenrechts = r.rechts;
            rahmenunten = r.unten;
            if (rahmenanzeige == 1 && planteilverschieben == 1) {
                rahmenerweitern(rahmenaus(rahmengrenzexmin, rahmengrenzeymin, rahmengrenzexmax,
                                          rahmengrenzeymax));
                rahmenerweitern(rahmenaus(auswahlrahmenxmin, auswahlrahmenymin,
                                          auswahlrahmenxmax, auswahlrahmenymax));
            }
        }
        bereichsrefresh = 1;
    }
    gemeinsamaufheben(false);
    const bool kettenwerkzeug = werkzeug == wzLinie || werkzeug == wzRechteck || werkzeug == wzPolygonzug ||
                                werkzeug == wzVieleck || (werkzeug >= wzArchitekturvon && werkzeug <= wzArchitekturbis);
    if (warauswahl && wandverschneidungaktiv == 0 && folienimportaktiv == 0 &&
        gruppenbereichlaeuft == 0 && markierungsfarbmodus < 3 && !kettenwerkzeug)
        auswahlhaken.figurzeichnen();
    befehleabschalten();
    vorschauschalterloeschen();
    bearbeitungsmodus = 0;
    primaerfarbegewaehlt = 0;
    sekundaerfarbegewaehlt = 0;
}

} // namespace

void auswahlaufheben() { aufheben(nullptr); }

void auswahlaufheben(const Bereichvorlauf &vorlauf) { aufheben(&vorlauf); }

void auswahlstillaufheben()
{
    gemeinsamaufheben(werkzeug == wzTrimmen);
    befehleabschalten();
    vorschauschalterloeschen();
}
