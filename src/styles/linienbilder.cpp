#include "styles/linienbilder.h"

#include "core/globals.h"
#include "platform/leinwand.h"
#include "render/linienstile.h"
#include "render/renderzustand.h"

namespace {

// The pictures are drawn at their own zoom; the view's zoom comes back afterwards.
struct Bildzoom {
    double zoom = zoomfaktor, aufbau = bildaufbauzoom, zeichen = zeichenzoom;
    Bildzoom()
    {
        zoomfaktor = 0.125;
        bildaufbauzoom = 0;
        zeichenzoom = 0;
    }
    ~Bildzoom()
    {
        zoomfaktor = zoom;
        bildaufbauzoom = aufbau;
        zeichenzoom = zeichen;
    }
};

} // namespace

QImage linienbild(int code, int breite, int hoehe, std::uint8_t stift)
{
    const Bildzoom z;
    zd::Leinwand c(QSize(std::max(1, breite), std::max(1, hoehe)));
    c.fuellen(QRect(0, 0, c.breite(), c.hoehe()), zd::rgbFarbe(255, 255, 255));
    const double mitte = std::nearbyint(c.hoehe() / 2.0);
    liniezeichnen(c, stift, 0, mitte, c.breite(), mitte, std::int16_t(code), 1);
    return c.bild();
}
