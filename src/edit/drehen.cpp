#include "edit/drehen.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektarten.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/nachbarzustand.h"
#include "edit/verschieben.h"

#include <algorithm>
#include <cmath>

namespace {

// The shared part of turning and reflecting one entry: the spatial index told first, a wall
// reference line's layer flagged, a group's box measured again from its turned members.
template <typename Abbilden>
void eintragabbilden(std::int32_t p, Abbilden abbilden)
{
    const std::uint8_t typ = objekttypen[p];
    const Objektart &art = objektart(typ);
    raumindexobjekt(p);
    if (art.linie)
        raumindexlinie(p);
    abbilden(art);
    if (typ == otWandachse)
        wandebenemerken(p);
    else if (typ == otGruppenende)
        gruppenbereichnachtragen(p);
}

} // namespace

void markiertedrehen(std::uint8_t schraffuren, double x, double y, double winkel)
{
    double w = winkel;
    while (w > 360)
        w -= 360;
    while (w < -360)
        w += 360;
    const Drehung dreh{x, y, sinusgrad(static_cast<float>(w)), cosinusgrad(static_cast<float>(w)),
                       w};
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (markierungen[p] != 1)
            continue;
        eintragabbilden(p, [&](const Objektart &art) {
            if (schraffuren == 1)
                if (const Fuellansicht f = art.fuellung(p)) {
                    float &h = *f.schraffurdrehung;
                    h = static_cast<float>(h + w);
                    if (h > 360)
                        h -= 360;
                    if (h < 0)
                        h += 360;
                }
            art.drehen(p, dreh);
        });
    }
    if (kopierenaktiv == 1 && werkzeug != wzRadialkopie && werkzeug != wzRotationskopie) {
        const Drehung kopie{x / zoomfaktor, y / zoomfaktor, dreh.s, dreh.c, w};
        for (std::int32_t i = 1; i <= markierteanzahl && i <= 32768; ++i)
            kopie(kopiepunktex[i], kopiepunktey[i]);
    }
}

void markiertespiegeln(double x1, double y1, double x2, double y2)
{
    // Arc axes and text angles are stored in the drawing's own frame, so the mirror line's angle
    // is taken there too, not as the turned coordinate system shows it.
    float Xf = 0;
    winkelberechnen(x1, y1, x2, y2, Xf);
    const Spiegelung sp{x1, y1, x2, y2, Xf};
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (markierungen[p] != 1)
            continue;
        eintragabbilden(p, [&](const Objektart &art) { art.spiegeln(p, sp); });
    }
    if (kopierenaktiv == 1) {
        for (std::int32_t i = 1; i <= markierteanzahl && i <= 32768; ++i) {
            double x = kopiepunktex[i] * zoomfaktor, y = kopiepunktey[i] * zoomfaktor;
            sp(x, y);
            kopiepunktex[i] = x / zoomfaktor;
            kopiepunktey[i] = y / zoomfaktor;
        }
    }
}

void ausrichtendrehen(double x, double y)
{
    const std::int32_t a = werkzeugobjekt1, b = objektposition;
    if (a < 1 || b < 1 || a > objektanzahl || b > objektanzahl)
        return;
    double ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
    getlinie(a, ax1, ay1, ax2, ay2);
    getlinie(b, bx1, by1, bx2, by2);
    double sx = 0, sy = 0;
    const bool schnitt = schnittpunkt(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, sx, sy);
    if (!schnitt || (sx == 0 && sy == 0))
        return;
    double ex = ax1, ey = ay1;
    if (std::hypot(ax2 - sx, ay2 - sy) > std::hypot(ax1 - sx, ay1 - sy)) {
        ex = ax2;
        ey = ay2;
    }
    float a1 = 0, a2 = 0;
    winkelberechnen(sx, sy, ex, ey, a1); // both directions in one frame, whatever drehwinkel is
    double fx = 0, fy = 0;
    lotfusspunkt(bx1, by1, bx2, by2, x, y, fx, fy);
    winkelberechnen(sx, sy, fx, fy, a2);
    undosicherung();
    markiertedrehen(0, sx, sy, static_cast<float>(a2 - a1));
    if (kopierenaktiv == 1)
        einzelbereichberechnen();
    else
        bereichberechnen();
    auswahlhaken.figurzeichnen();
    auswahlhaken.pfeilaktiv();
}
