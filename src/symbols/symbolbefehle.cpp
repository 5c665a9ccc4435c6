#include "symbols/symbolbefehle.h"

#include "core/globals.h"
#include "core/undo.h"
#include "edit/bereich.h"
#include "edit/drehen.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"

#include <QFileInfo>

Einfuegepunkt symboleinfuegepunkt = Einfuegepunkt::Mitte;

double ebenenmassstab()
{
    const double m = planteilmassstaebe[aktivesplanteil];
    return m != 0 ? m : massstab;
}

void symbolanpassen()
{
    const double ziel = ebenenmassstab();
    if (symbolmassstabanpassen != 1 || ziel == importmassstab || ziel <= 0)
        return;
    const double f = importmassstab / ziel;
    markierteskalieren(f, f);
    bereichberechnen();
}

Symbolladeergebnis symboleinfuegen(const QString &pfad)
{
    const Symbolladeergebnis e = symbolladen(pfad);
    bereichberechnen();
    if (e.ergebnis == Symbolergebnis::gelesen)
        symbolanpassen();
    return e;
}

void symbolplatzieren(double x, double y, Einfuegepunkt punkt)
{
    const double b = bereichxmax - bereichxmin, h = bereichymax - bereichymin;
    switch (punkt) {
    case Einfuegepunkt::Mitte:
        markierteverschieben(x - (bereichxmin + bereichxmax) / 2, y - (bereichymin + bereichymax) / 2);
        break;
    case Einfuegepunkt::ObenLinks:
        markierteverschieben(x, y);
        break;
    case Einfuegepunkt::ObenRechts:
        markierteverschieben(x - b, y);
        break;
    case Einfuegepunkt::UntenRechts:
        markierteverschieben(x - b, y - h);
        break;
    case Einfuegepunkt::UntenLinks:
        markierteverschieben(x, y - h);
        break;
    }
    bereichberechnen();
}

void symboldrehen(double winkel)
{
    bereichberechnen();
    undosicherung();
    markiertedrehen(0, (bereichxmin + bereichxmax) / 2, (bereichymin + bereichymax) / 2, winkel);
    if (kopierenaktiv)
        einzelbereichberechnen();
    else
        bereichberechnen();
}

void symbolspiegeln(bool horizontal)
{
    if (kopierenaktiv)
        einzelbereichberechnen();
    else
        bereichberechnen();
    undosicherung();
    const double xc = (bereichxmin + bereichxmax) / 2, yc = (bereichymin + bereichymax) / 2;
    if (horizontal)
        markiertespiegeln(xc, bereichymin, xc, bereichymax);
    else
        markiertespiegeln(bereichxmin, yc, bereichxmax, yc);
    bereichberechnen();
}
