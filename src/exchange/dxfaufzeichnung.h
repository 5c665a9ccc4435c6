#pragma once
// What the renderer draws of one object, as figures in stored coordinates: the geometry a
// DXF block of a dimension holds, as the drawing shows it.
#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

struct Dxffigur {
    enum Art { Zug, Flaeche, Text } art = Zug;
    std::vector<QPointF> punkte; // a text: its baseline's start
    std::int32_t farbe = 0;      // window-system colour (red low)
    QString text;
    double hoehe = 0;  // texts: the em height
    double winkel = 0; // texts: degrees, counter-clockwise on the sheet
};

// The figures of the object at list position p, drawn alone at a fine resolution.
std::vector<Dxffigur> dxffigurenvon(std::int32_t p);
