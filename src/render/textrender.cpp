#include "render/textrender.h"

// The text renderer comes with the text module; until then texts draw nothing.
void textzeichnen(Leinwand &, std::uint8_t, double, double, double, double, double, double, double,
                  double, double, double, double, std::uint8_t, const QString &, double, float,
                  std::int32_t, std::int32_t, std::uint8_t)
{
}
