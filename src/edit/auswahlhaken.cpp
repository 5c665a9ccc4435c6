#include "edit/auswahlhaken.h"

#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/geometrie.h"
#include "core/objektliste.h"
#include "edit/nachbarzustand.h"

Auswahlhaken auswahlhaken;

void hilfslinieausdehnen(std::int32_t p, double& x1, double& y1, double& x2, double& y2)
{
    if (auswahlhaken.hilfslinieausdehnen) {
        auswahlhaken.hilfslinieausdehnen(p, x1, y1, x2, y2);
        return;
    }
    const std::int16_t stil = getlinienstil(p);
    hilfslinienkennung = stil >= 50 ? 1 : 0;
    endloshilfslinie = stil >= 60 && stil <= 69 ? 1 : 0;
    if (endloshilfslinie == 0 || zeichenflaechebreite <= 0 || zeichenflaechehoehe <= 0)
        return;
    hilfslinieverlaengert = 1;
    double a = (x1 - bildversatzx) / zoomfaktor, b = (y1 - bildversatzy) / zoomfaktor;
    double c = (x2 - bildversatzx) / zoomfaktor, d = (y2 - bildversatzy) / zoomfaktor;
    linieanrechteckschneiden(0, 0, zeichenflaechebreite, zeichenflaechehoehe, a, b, c, d);
    x1 = a * zoomfaktor + bildversatzx;
    y1 = b * zoomfaktor + bildversatzy;
    x2 = c * zoomfaktor + bildversatzx;
    y2 = d * zoomfaktor + bildversatzy;
}
