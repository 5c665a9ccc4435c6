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
        case otLinie: case otWandachse: case otWandlinie: {
            const tliniendaten& d = linienpool[s];
            e.insert(e.end(), {d.x1, d.y1, d.x2, d.y2, d.z1(), d.z2(), double(d.linienstil)});
            break;
        }
        case otBogen: {
            const tbogendaten& d = bogenpool[s];
            e.insert(e.end(), {d.mittex, d.mittey, d.radiusx, d.radiusy, d.startwinkel,
                               d.endwinkel, d.drehung, d.schraffurdrehung});
            break;
        }
        case otPolygon: case otSpline: case otVerlauf: {
            const Tpolygondaten& d = polygonpool[s];
            for (int k = 1; k <= d.punktanzahl; ++k)
                e.insert(e.end(), {d.x[k], d.y[k]});
            break;
        }
        case otBezier: {
            const Tbezierdaten& d = bezierpool[s];
            e.insert(e.end(), {d.x1, d.y1, d.x2, d.y2, d.x3, d.y3, d.x4, d.y4});
            break;
        }
        case otBemassung: {
            const tmessdaten& d = bemassungspool[s];
            e.insert(e.end(), {d.x1, d.y1, d.x2, d.y2, d.x3, d.y3, d.x4, d.y4, d.x5, d.y5});
            break;
        }
        case otGruppenanfang: {
            const tgruppendaten& d = gruppenpool[s];
            e.insert(e.end(), {d.xmin, d.ymin, d.xmax, d.ymax});
            break;
        }
        case otBitmap: case otPixelflaeche: {
            const tbitmapdaten& d = bitmappool[s];
            e.insert(e.end(), {d.x1, d.y1, d.x2, d.y2, d.x3, d.y3});
            break;
        }
        case otText: case otKommentar: {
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
