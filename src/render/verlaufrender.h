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

// Colour model conversions; on this hue scale blue is 0°, red 120° and green 240°.
void rgbnachhls(std::uint8_t rot, std::uint8_t gruen, std::uint8_t blau, std::uint16_t &farbton,
                std::uint8_t &helligkeit, std::uint8_t &saettigung);
void hlsnachrgb(std::uint16_t farbton, std::uint8_t helligkeit, std::uint8_t saettigung, std::uint8_t &rot,
                std::uint8_t &gruen, std::uint8_t &blau);

// The colour sequence of a gradient of `stufen` levels (RGB, or HLS by objektzusatzflag and
// objektzusatzwert); level 0 is the first colour.
class Verlaufsfarben {
public:
    Verlaufsfarben(std::int32_t farbe1, std::int32_t farbe2);
    // max(2, largest channel difference), in the model chosen.
    int farbanzahl() const { return m_farbanzahl; }
    // The RGB count whatever the model (the 121-point radial layout uses it).
    int rgbfarbanzahl() const { return m_rgbanzahl; }
    void beginnen(int stufen);
    // The current level's colour, then advance by one level.
    std::int32_t naechste();

private:
    bool m_hls;
    float m_a[3], m_b[3]; // start and end: r, g, b or hue, lightness, saturation
    float m_w[3], m_d[3];
    int m_farbanzahl = 2, m_rgbanzahl = 2;
};
