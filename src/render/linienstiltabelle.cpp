#include "render/linienstiltabelle.h"

#include <cmath>

#include "core/rounding.h"

const std::uint16_t symbolmustertabelle[34][12] = {
    {0x0003, 0x0001, 0x0001, 0x0001, 0x8000, 0x0001, 0x0001, 0x0001, 0x0002, 0x0001, 0x0001, 0x0001},
    {0x0003, 0x0003, 0x0001, 0x8000, 0x8000, 0x0001, 0x0001, 0x0001, 0x0002, 0x0001, 0x0001, 0x0001},
    {0x0003, 0x0003, 0x0001, 0x0001, 0x8000, 0x8000, 0, 0, 0, 0, 0, 0},
    {0x0003, 0x0003, 0x0001, 0x0001, 0x0001, 0x8000, 0x8000, 0, 0, 0, 0, 0},
    {0x0002, 0x0018, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x0000, 0x0006, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x0002, 0x0004, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x0002, 0x2002, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x0002, 0x0080, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x0500, 0x0104, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x0021, 0x0021, 0x0300, 0x0300, 0x8000, 0x0001, 0x0001, 0x0001, 0x0002, 0x0001, 0x0001, 0x0001},
    {0x0104, 0x8000, 0x0001, 0x0001, 0x0002, 0x0001, 0x0001, 0x0001, 0x0002, 0x0001, 0x0001, 0x0001},
    {0x0003, 0x0041, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x0002, 0x0040, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x0002, 0x001a, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x001a, 0x0000, 0x0002, 0x0000, 0x8000, 0, 0, 0, 0, 0, 0, 0},
    {0x2002, 0x2002, 0x0002, 0x0002, 0x8000, 0, 0, 0, 0, 0, 0, 0},
    {0x2002, 0x2002, 0x0002, 0x001a, 0x0002, 0x8000, 0, 0, 0, 0, 0, 0},
    {0x2002, 0x2002, 0x0000, 0x0002, 0x0000, 0x8000, 0, 0, 0, 0, 0, 0},
    {0x2002, 0x2002, 0x0000, 0x001a, 0x0000, 0x8000, 0, 0, 0, 0, 0, 0},
    {0x2002, 0x2002, 0x0001, 0x0002, 0x0001, 0x8000, 0, 0, 0, 0, 0, 0},
    {0x2002, 0x2002, 0x0001, 0x001a, 0x0001, 0x8000, 0, 0, 0, 0, 0, 0},
    {0x0001, 0x2000, 0x2000, 0x0001, 0x0001, 0x0001, 0x0001, 0x0001, 0x0001, 0x0001, 0x8000, 0},
    {0x0001, 0x2000, 0x2000, 0x0001, 0x0001, 0x0001, 0x001b, 0x0001, 0x0001, 0x8000, 0, 0},
    {0x0000, 0x0080, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x0000, 0x0080, 0x0000, 0x0080, 0x0000, 0x1000, 0x0000, 0x8000, 0, 0, 0, 0},
    {0x0002, 0x0002, 0x4100, 0x0002, 0x0002, 0x8000, 0, 0, 0, 0, 0, 0},
    {0x0002, 0x0002, 0x4200, 0x0002, 0x0002, 0x8000, 0, 0, 0, 0, 0, 0},
    {0x0002, 0x0002, 0x4400, 0x0002, 0x0002, 0x8000, 0, 0, 0, 0, 0, 0},
    {0x4800, 0x0200, 0x5100, 0x0200, 0x5200, 0x0200, 0x5400, 0x0200, 0x8000, 0, 0, 0},
    {0x5800, 0x6100, 0x6200, 0x6400, 0x8000, 0x0001, 0x0001, 0x0001, 0x0002, 0x0001, 0x0001, 0x0001},
    {0x0900, 0x0104, 0x0901, 0x0302, 0x8000, 0, 0, 0, 0, 0, 0, 0},
    {0x0200, 0x0021, 0x0021, 0x0021, 0x8000, 0, 0, 0, 0, 0, 0, 0},
    {0x0021, 0x0021, 0x0300, 0x0300, 0x8000, 0, 0, 0, 0, 0, 0, 0},
};

namespace zd::linienstil {

namespace {
bool zeileok(int r) { return r >= 1 && r <= 31; }
bool elementok(int k) { return k >= 1 && k <= 12; }
} // namespace

int dashanzahl(int r)
{
    if (!zeileok(r))
        return 0;
    const int n = zd::roundToInt(linienstilfaktoren[2 * r - 1]);
    return n < 0 ? 0 : (n > 12 ? 12 : n);
}

double dashlaenge(int r, int k)
{
    if (!zeileok(r) || !elementok(k))
        return 0.0;
    return linienstilabstaende[12 * (r - 1) + (k - 1)];
}

void setzedash(int r, double musterlaenge, double anzahl, const double *laengen, int n)
{
    if (!zeileok(r))
        return;
    linienstilfaktoren[2 * r - 2] = musterlaenge;
    linienstilfaktoren[2 * r - 1] = anzahl;
    for (int k = 1; k <= 12; ++k)
        linienstilabstaende[12 * (r - 1) + (k - 1)] = k <= n ? laengen[k - 1] : 0.0;
}

std::uint8_t benutzercode(int s, int k)
{
    if (!istbenutzersymbol(s) || !elementok(k))
        return 0;
    return static_cast<std::uint8_t>(linienstilcodes[12 * (s - 12) + (k - 1)]);
}

void setzebenutzercode(int s, int k, std::uint8_t code)
{
    if (istbenutzersymbol(s) && elementok(k))
        linienstilcodes[12 * (s - 12) + (k - 1)] = static_cast<std::int8_t>(code);
}

std::uint8_t benutzermuster(int s)
{
    return istbenutzersymbol(s) ? linienstilmuster[s - 12] : 0;
}

float benutzerabstand(int s)
{
    return istbenutzersymbol(s) ? linienstilabstand[s - 12] : 0.0f;
}

std::uint16_t elementcode(int s, int k)
{
    if (!elementok(k))
        return 0;
    if (istbenutzersymbol(s))
        return benutzercode(s, k);
    if (istsymbolmuster(s))
        return symbolmustertabelle[s - 91][k - 1];
    return 0;
}

} // namespace zd::linienstil
