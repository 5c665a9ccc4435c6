#include "core/objektinfowerte.h"

#include <cmath>

double importzwert = 0, importywert = 0;
std::uint8_t infostift = 0;
std::int16_t infolinienstil = 0;
std::uint8_t infoplanteil = 0;
std::uint8_t ebenenauswahl = 1;
std::uint8_t infolinienanfang = 0, infolinienende = 0;
std::uint8_t linieninfomodus = 0, linieninfomodusdq = 0;
std::uint8_t hilfsobjektinfo = 0;
std::int16_t texturindex = 0;
std::uint8_t texturgroesse = 0;
std::uint8_t lasteinzugsinfo = 0;
double seitenverhaeltnis = 1;
QString kommentarbenutzer, kommentarkuerzel;
std::uint8_t kommentarautor = 0;

double seitenverhaeltnisvon(double breite, double hoehe)
{
    const double v = breite / hoehe;
    return hoehe != 0 && std::isfinite(v) ? v : 1.0;
}
