#pragma once
// Gradient areas over the polygon in the point buffers.
#include <cstdint>

#include "render/leinwand.h"

void linearverlaufzeichnen(Leinwand &c, int n, std::int32_t farbe1, std::int32_t farbe2);
void rechteckverlaufzeichnen(Leinwand &c, int n, std::int32_t farbe1, std::int32_t farbe2);
void polygonverlaufzeichnen(Leinwand &c, int n, std::int32_t farbe1, std::int32_t farbe2);
void splineverlaufzeichnen(Leinwand &c, int n, std::int32_t farbe1, std::int32_t farbe2);
void radialverlaufzeichnen(Leinwand &c, int n, std::int32_t farbe1, std::int32_t farbe2);
void zweipolygonverlaufzeichnen(Leinwand &c, int n, int n2, std::int32_t farbe1, std::int32_t farbe2);
void transparenzverlaufzeichnen(Leinwand &c, std::uint8_t art, int n, int n2, std::int32_t farbe1,
                                std::int32_t farbe2, std::uint8_t transparenz);
