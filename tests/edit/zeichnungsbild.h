#pragma once
// The present objects of the drawing, in list order, as type code and every coordinate and
// angle they carry: two drawings that compare equal look the same.
#include "core/elemente.h"
#include "core/objektliste.h"
#include "core/undo.h"

#include <vector>

namespace zdtest {

inline std::vector<std::vector<double>> zeichnungsbild()
{
    std::vector<std::vector<double>> bild;
    for (std::int32_t p = 1; p <= listenende; ++p) {
        if (!objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt))
            continue;
        const std::int32_t s = poolindizes[p];
        std::vector<double> e{double(objekttypen[p])};
        switch (objekttypen[p]) {
        case 1: case 11: case 12: {
            const tliniendaten& d = linienpool[s];
            e.insert(e.end(), {d.x1, d.y1, d.x2, d.y2, d.z1, d.z2, double(d.linienstil)});
            break;
        }
        case 2: {
            const tbogendaten& d = bogenpool[s];
            e.insert(e.end(), {d.mittex, d.mittey, d.radiusx, d.radiusy, d.startwinkel,
                               d.endwinkel, d.drehung, d.schraffurdrehung});
            break;
        }
        case 3: case 5: case 6: {
            const Tpolygondaten& d = polygonpool[s];
            for (int k = 1; k <= d.punktanzahl; ++k)
                e.insert(e.end(), {d.x[k], d.y[k]});
            break;
        }
        case 4: {
            const Tbezierdaten& d = bezierpool[s];
            e.insert(e.end(), {d.x1, d.y1, d.x2, d.y2, d.x3, d.y3, d.x4, d.y4});
            break;
        }
        case 7: {
            const tmessdaten& d = bemassungspool[s];
            e.insert(e.end(), {d.x1, d.y1, d.x2, d.y2, d.x3, d.y3, d.x4, d.y4, d.x5, d.y5});
            break;
        }
        case 8: {
            const tgruppendaten& d = gruppenpool[s];
            e.insert(e.end(), {d.xmin, d.ymin, d.xmax, d.ymax});
            break;
        }
        case 16: case 39: {
            const tbitmapdaten& d = bitmappool[s];
            e.insert(e.end(), {d.x1, d.y1, d.x2, d.y2, d.x3, d.y3});
            break;
        }
        case 17: case 18: {
            const Tfliestextdaten& d = textpool[s];
            e.insert(e.end(), {d.x, d.y, d.winkel, d.breite, d.texthoehe});
            break;
        }
        default: break;
        }
        bild.push_back(e);
    }
    return bild;
}

} // namespace zdtest
