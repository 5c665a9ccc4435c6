#include "exchange/dxfgemeinsam.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace zd::dxf {

int linienstilvon(const std::string &linientyp)
{
    std::string n = linientyp;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    if (n.rfind("ZD_STIL", 0) == 0) {
        const int s = std::atoi(n.c_str() + 7);
        return s >= 2 && s <= 9 ? s : 1;
    }
    if (n.find("DASHDOT") != std::string::npos || n.find("CENTER") != std::string::npos)
        return 4;
    if (n.find("DOT") != std::string::npos)
        return 3;
    if (n.find("DASH") != std::string::npos || n.find("HIDDEN") != std::string::npos)
        return 2;
    return 1;
}

std::string linientypvon(int stil)
{
    if (stil >= 2 && stil <= 9)
        return "ZD_STIL" + std::to_string(stil);
    return "CONTINUOUS";
}

int linienstaerkevon(double breitemm)
{
    static const int erlaubt[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    const double ziel = breitemm * 100;
    int beste = 0;
    for (int w : erlaubt)
        if (std::fabs(w - ziel) < std::fabs(beste - ziel))
            beste = w;
    return beste;
}

} // namespace zd::dxf
