#pragma once
#include "common/leeresobjekt.h"
// A clean drawing for the snapping tests: every element class shown, layer 1 / sub-layer 1
// active, zoom 1 without scrolling, snap radius 5, all modes and aids off, objects placed
// straight into the pools. The mouse stands still unless a test moves it.
#include <gtest/gtest.h>

#include "core/eingabezustand.h"
#include "core/elemente.h"
#include "core/globals.h"
#include "core/hilfslinien.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugzustand.h"
#include "core/zeichenhilfen.h"
#include "files/einstellungsgruppen.h"
#include "interaction/fangen.h"
#include "render/ansichtzustand.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace zdtest {

inline void fangumgebungruecksetzen()
{
    raumindexaus = false;
    zeichnungloeschen();
    kerninitialisieren();
    aktuellerundoschritt = 1;
    aktivesplanteil = 1;
    aktivefolie = 1;
    for (auto &f : planteilfolien)
        f = 1;
    for (auto &f : folienanzeige)
        f = 0;
    for (auto &f : planteilsichtbar)
        f = 0;
    for (auto &zeile : foliensichtbar)
        for (auto &f : zeile)
            f = 0;
    for (auto &zeile : foliennamen)
        for (auto &f : zeile)
            f.clear();
    planteilanzeige = 1;
    allesichtbar = 0;
    bemassungensichtbar = flaechensichtbar = bitmapssichtbar = beschriftungensichtbar = 1;
    farbverlaeufesichtbar = liniensichtbar = hilfsliniensichtbar = schraffurensichtbar = 1;
    randsichtbar = 0;
    polygonewaehlbar = 1;
    zusatzinformationen = stiftumrechnung = 0;
    fangenafap = 1;
    fangensfap = fangensfsp = 0;
    fangaktiv = 1;
    fangradiusbasis = 5;
    fangendpunkte = fangmittelpunkte = fangquadrantenpunkte = fangkanten = 0;
    fangschnittll = fangschnittlk = fangschnittkk = fangschnittlp = fangschnittpp = 0;
    rastersichtbar = 0;
    rasterabstand = yrasterabstand = 10;
    rasterwinkel = 0;
    referenzpunktx = referenzpunkty = 0;
    linealsichtbar = 0;
    linealschritt = 0;
    layoutmodus = blattrand = heftrandlinks = 0;
    blattlinks = blattoben = 0;
    blattbreite = 210;
    blatthoehe = 297;
    // The origin and the reference point far away, so they take no part unless a test moves them.
    nullpunktx = nullpunkty = -100000;
    drehpunktx = drehpunkty = -100000;
    auswahlvorhanden = verschiebenaktiv = kopierenaktiv = 0;
    bereichxmin = bereichymin = bereichxmax = bereichymax = 0;
    werkzeug = wzLinie;
    objektposition = 0;
    zoomfaktor = 1.0;
    bildversatzx = bildversatzy = 0;
    zeichenflaechebreite = 800;
    zeichenflaechehoehe = 600;
    hilfslinienbegrenzt = 0;
    hilfslinienkennung = endloshilfslinie = hilfslinieverlaengert = 0;
    modulzeichenflaeche = keinmodulfenster;
    feplanteil = hlplanteil = akplanteil = dqplanteil = swplanteil = fkplanteil = 0;
    bqplanteil = leplanteil = 0;
    hlmodulaktiv = dsmodulaktiv = akmodulaktiv = dqmodulaktiv = swmodulaktiv = 0;
    fkmodulaktiv = bqmodulaktiv = lemodulaktiv = 0;
    fkeingabeart = 0;
    punktanzahl = 0;
    fanghaken = Fanghaken{};
    fanghaken.mausposition = [] { return QPoint(0, 0); };
    winkelraster = 0;
    schrittweite = 15;
    immerbenutzen = orthogonal = laengenraster = 0;
    drehwinkel = 0;
    eingabeschritt1 = 1;
    eingabeschritt2 = eingabeschritt3 = eingabeschritt4 = eingabeschritt5 = 0;
    erstpunktx = erstpunkty = 0;
    richtmas = 3;
    massstab = 1;
    for (double &s : planteilmassstaebe)
        s = 0;
    fangkantex1 = fangkantey1 = fangkantex2 = fangkantey2 = 0;
    fangkantefussx = fangkantefussy = -1;
}

class Fangtest : public ::testing::Test, public zdtest::Handzeichnung {
protected:
    void SetUp() override { fangumgebungruecksetzen(); }
    void TearDown() override { fangumgebungruecksetzen(); }

public:
    static std::int32_t bogenneu(double cx, double cy, double rx, double ry, float a0, float a1,
                                 float drehung = 0, std::int16_t stil = 1)
    {
        const std::int32_t p = neu(otBogen);
        tbogendaten &d = bogenpool[poolindizes[p]];
        d.mittex = cx;
        d.mittey = cy;
        d.radiusx = rx;
        d.radiusy = ry;
        d.startwinkel = a0;
        d.endwinkel = a1;
        d.drehung = drehung;
        d.linienstil = stil;
        d.planteil = 1;
        d.folie = 1;
        return p;
    }

    static std::int32_t polygonneu(std::initializer_list<std::pair<double, double>> punkte,
                                   std::int16_t stil = 1, std::uint8_t typ = otPolygon)
    {
        const std::int32_t p = neu(typ);
        Tpolygondaten &d = polygonpool[poolindizes[p]];
        zdtest::punktesetzen(d, punkte);
        d.linienstil = stil;
        d.planteil = 1;
        d.folie = 1;
        return p;
    }

    static std::int32_t massneu(std::uint8_t art, std::initializer_list<double> punkte)
    {
        const std::int32_t p = neu(otBemassung);
        tmessdaten &d = bemassungspool[poolindizes[p]];
        const double *v = punkte.begin();
        d.x1 = v[0]; d.y1 = v[1]; d.x2 = v[2]; d.y2 = v[3];
        d.x3 = v[4]; d.y3 = v[5]; d.x4 = v[6]; d.y4 = v[7];
        d.art = art;
        d.planteil = 1;
        d.folie = 1;
        d.fontname = QStringLiteral("Arial");
        d.texthoehe = 3.5f;
        return p;
    }

    struct Punkt {
        double x, y;
    };
    static Punkt fangen(std::int32_t X, std::int32_t Y)
    {
        Punkt p{-1, -1};
        fangpunktsuchen(X, Y, p.x, p.y);
        return p;
    }
};

} // namespace zdtest
