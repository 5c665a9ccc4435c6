#include "render/verlaufrender.h"

// The gradient renderer comes with the gradient module; until then gradients draw nothing.
void linearverlaufzeichnen(Leinwand &, int, std::int32_t, std::int32_t) {}
void rechteckverlaufzeichnen(Leinwand &, int, std::int32_t, std::int32_t) {}
void polygonverlaufzeichnen(Leinwand &, int, std::int32_t, std::int32_t) {}
void splineverlaufzeichnen(Leinwand &, int, std::int32_t, std::int32_t) {}
void radialverlaufzeichnen(Leinwand &, int, std::int32_t, std::int32_t) {}
void zweipolygonverlaufzeichnen(Leinwand &, int, int, std::int32_t, std::int32_t) {}
void transparenzverlaufzeichnen(Leinwand &, std::uint8_t, int, int, std::int32_t, std::int32_t,
                                std::uint8_t)
{
}
