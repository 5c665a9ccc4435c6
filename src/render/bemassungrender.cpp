#include "render/bemassungrender.h"

// The dimension renderers come with the dimension module; until then dimensions draw nothing.
std::uint8_t kotenobjekt = 0;

#define ZD_LEER(name)                                                                             \
    void name(Leinwand &, std::uint8_t, double, double, double, double, double, double, double,  \
              double, std::uint8_t, std::int32_t, double, double)                                 \
    {                                                                                             \
    }
ZD_LEER(streckenbemassungzeichnen)
ZD_LEER(masspfeilbemassungzeichnen)
ZD_LEER(winkelsymbolzeichnen)
ZD_LEER(bogenlaengezeichnen)
ZD_LEER(kotezeichnen)
ZD_LEER(winkelbogenzeichnen)
