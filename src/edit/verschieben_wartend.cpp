#include "edit/verschieben_wartend.h"

#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"

#include <cstddef>

void markierteverschieben(double dx, double dy)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (markierungen[static_cast<std::size_t>(p)] != 1)
            continue;
        switch (objekttypen[static_cast<std::size_t>(p)]) {
        case 1:
        case 11:
        case 12: {
            double x1, y1, x2, y2;
            getlinie(p, x1, y1, x2, y2);
            setlinie(p, x1 + dx, y1 + dy, x2 + dx, y2 + dy);
            break;
        }
        case 2: {
            double mx, my, rx, ry;
            float s, e, d;
            getbogen(p, mx, my, rx, ry, s, e, d);
            setbogen(p, mx + dx, my + dy, rx, ry, s, e, d);
            setbogenwinkel(p, s, e, d); // the move keeps the stored angles as they are
            break;
        }
        case 4: {
            double x[4], y[4];
            getbezier(p, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
            setbezier(p, x[0] + dx, y[0] + dy, x[1] + dx, y[1] + dy, x[2] + dx, y[2] + dy, x[3] + dx,
                      y[3] + dy);
            break;
        }
        case 3:
        case 5:
        case 6: {
            const std::uint16_t n = polygonpunkteholen(p);
            for (std::uint16_t k = 1; k <= n; ++k) {
                punktex[k] += dx;
                punktey[k] += dy;
            }
            polygonersetzen(p, n);
            break;
        }
        default:
            break;
        }
    }
    auswahlrahmenxmin += dx;
    auswahlrahmenxmax += dx;
    auswahlrahmenymin += dy;
    auswahlrahmenymax += dy;
}
