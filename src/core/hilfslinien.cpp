#include "core/hilfslinien.h"

#include "core/attributzugriff.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"

std::uint8_t hilfslinienkennung = 0;
std::uint8_t endloshilfslinie = 0;
std::uint8_t hilfslinieverlaengert = 0;
std::uint8_t hilfslinienbegrenzt = 0;
std::int32_t zeichenflaechebreite = 0;
std::int32_t zeichenflaechehoehe = 0;
bool keinmodulfenster(Modulfenster, std::int32_t &, std::int32_t &) { return false; }
std::function<bool(Modulfenster, std::int32_t &, std::int32_t &)> modulzeichenflaeche = keinmodulfenster;

bool modulfenstersichtbar(Modulfenster f)
{
    std::int32_t b = 0, h = 0;
    return modulzeichenflaeche(f, b, h);
}

namespace {

// Cuts the line through the points to the rectangle 0..breite × 0..hoehe of a view with the
// given offsets; the points stay stored coordinates.
void anflaecheschneiden(std::int32_t breite, std::int32_t hoehe, double versatzx, double versatzy,
                        double &x1, double &y1, double &x2, double &y2)
{
    if (!(zoomfaktor != 0))
        return;
    double a = (x1 - versatzx) / zoomfaktor, b = (y1 - versatzy) / zoomfaktor;
    double c = (x2 - versatzx) / zoomfaktor, d = (y2 - versatzy) / zoomfaktor;
    linieanrechteckschneiden(0, 0, breite, hoehe, a, b, c, d);
    x1 = a * zoomfaktor + versatzx;
    y1 = b * zoomfaktor + versatzy;
    x2 = c * zoomfaktor + versatzx;
    y2 = d * zoomfaktor + versatzy;
}

void anmodulschneiden(Modulfenster f, bool bedingung, double &x1, double &y1, double &x2,
                      double &y2)
{
    if (!bedingung)
        return;
    std::int32_t b = 0, h = 0;
    const bool sichtbar = modulzeichenflaeche(f, b, h);
    // The GE paint box is used while its module runs, whether or not the service calls the
    // dialog shown.
    if (!sichtbar && f != Modulfenster::GE)
        return;
    anflaecheschneiden(b, h, blattlinks, blattoben, x1, y1, x2, y2);
}

} // namespace

void hilfslinieausdehnen(std::int32_t p, double &x1, double &y1, double &x2, double &y2)
{
    const bool punktbearbeitung = p == objektposition && fangkanten == 1 && werkzeug == wzGriffziehen &&
                                  objektposition >= 1 && objektposition <= listenende &&
                                  getobjekttyp(objektposition) == otLinie && kopierenaktiv == 1;
    hilfslinienkennung = 0;
    endloshilfslinie = 0;
    const std::int16_t stil = getlinienstil(p);
    if (stil >= 50 || punktbearbeitung)
        hilfslinienkennung = 1;
    const bool endlos = stil >= 60 && stil <= 69;
    if ((endlos && hilfslinienbegrenzt == 0) || punktbearbeitung) {
        hilfslinieverlaengert = 1;
        const bool fe = modulfenstersichtbar(Modulfenster::FE);
        if (!fe && hlmodulaktiv == 0 && akmodulaktiv == 0 && dqmodulaktiv == 0 &&
            swmodulaktiv == 0 && fkmodulaktiv == 0 && bqmodulaktiv == 0)
            anflaecheschneiden(zeichenflaechebreite, zeichenflaechehoehe, bildversatzx,
                               bildversatzy, x1, y1, x2, y2);
        anmodulschneiden(Modulfenster::FE, fe, x1, y1, x2, y2);
        anmodulschneiden(Modulfenster::GE, hlmodulaktiv == 1 || dsmodulaktiv == 1, x1, y1, x2,
                         y2);
        anmodulschneiden(Modulfenster::AK, true, x1, y1, x2, y2);
        anmodulschneiden(Modulfenster::DQ, true, x1, y1, x2, y2);
        anmodulschneiden(Modulfenster::SW, true, x1, y1, x2, y2);
        anmodulschneiden(Modulfenster::FK, true, x1, y1, x2, y2);
        anmodulschneiden(Modulfenster::BQ, true, x1, y1, x2, y2);
    }
    if (stil >= 50 && stil <= 69)
        hilfslinienkennung = 1;
    if (endlos)
        endloshilfslinie = 1;
}
