#pragma once
#include "common/leeresobjekt.h"
// A clean drawing for the hit tests: every element class shown, layer 1 / sub-layer 1 active,
// zoom 1 without scrolling, pick radius 5, and objects placed straight into the pools.
#include <gtest/gtest.h>

#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/nachbarzustand.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace zdtest {

inline void auswahlumgebungruecksetzen()
{
    zeichnungloeschen();
    kerninitialisieren();
    auswahlzustandzuruecksetzen();
    auswahlhaken = Auswahlhaken{};
    aktuellerundoschritt = 1;
    aktivesplanteil = 1;
    aktivefolie = 1;
    for (auto& f : planteilfolien)
        f = 1;
    for (auto& f : folienanzeige)
        f = 0;
    for (auto& f : planteilsichtbar)
        f = 0;
    for (auto& f : planteilgeschuetzt)
        f = 0;
    for (auto& zeile : folienschutz)
        for (auto& f : zeile)
            f = 0;
    for (auto& zeile : foliensichtbar)
        for (auto& f : zeile)
            f = 0;
    planteilanzeige = 1;
    allesichtbar = 0;
    graueplanteile = 0;
    bemassungensichtbar = flaechensichtbar = bitmapssichtbar = beschriftungensichtbar = 1;
    farbverlaeufesichtbar = kommentaresichtbar = liniensichtbar = hilfsliniensichtbar = 1;
    markerpunktesichtbar = schraffurensichtbar = randsichtbar = gruppenmodus = 1;
    zusatzinformationen = stiftumrechnung = 0;
    fangradiusbasis = 5;
    zoomfaktor = 1.0;
    bildversatzx = bildversatzy = 0;
    werkzeug = wzKein;
    letzteswerkzeug = werkzeugvorspeicher4 = -1;
    umschalttaste = gruppenauswahlaus = eingabeschritt2 = hilfslinienaufebenen = 0;
    planteilverschieben = wandverschneidungaktiv = importlaeuft = 0;
    beschaeftigt = folienimportaktiv = 0;
    markierungsfarbmodus = 0;
    rahmenanzeige = 0;
    kopierenaktiv = verschiebenaktiv = 0;
    objektposition = werkzeugobjekt1 = 0;
    zeichenflaechebreite = 800;
    zeichenflaechehoehe = 600;
    massstab = 1.0;
    einheitenfaktor = 0.001;
    einheit = 3;
    einheitenname = QStringLiteral("m");
    for (double& s : planteilmassstaebe)
        s = 0.0;
    drehwinkel = 0;
}

class Auswahltest : public ::testing::Test, public zdtest::Handzeichnung {
protected:
    void SetUp() override { auswahlumgebungruecksetzen(); }
    void TearDown() override { auswahlumgebungruecksetzen(); }

public:
    static std::int32_t bogenneu(double cx, double cy, double rx, double ry, float a0, float a1,
                                 std::int16_t stil = 1)
    {
        const std::int32_t p = neu(otBogen);
        tbogendaten& d = bogen(p);
        d.mittex = cx;
        d.mittey = cy;
        d.radiusx = rx;
        d.radiusy = ry;
        d.startwinkel = a0;
        d.endwinkel = a1;
        d.linienstil = stil;
        return p;
    }

    static std::int32_t polygonneu(std::initializer_list<std::pair<double, double>> punkte,
                                   std::int16_t stil = 1, std::uint8_t typ = otPolygon)
    {
        const std::int32_t p = neu(typ);
        Tpolygondaten& d = polygon(p);
        zdtest::punktesetzen(d, punkte);
        d.linienstil = stil;
        return p;
    }

    static std::int32_t gruppenanfangneu(const QString& name = QStringLiteral("g"))
    {
        const std::int32_t p = neu(otGruppenanfang);
        gruppe(p).name = name;
        return p;
    }
    static std::int32_t gruppenendeneu() { return neu(otGruppenende); }

    static std::int32_t bitmapneu(std::uint8_t typ, double x1, double y1, double x2, double y2,
                                  double x3, double y3)
    {
        const std::int32_t p = neu(typ);
        if (typ == otMetafile) {
            tmetafiledaten& d = metafile(p);
            d.x1 = x1; d.y1 = y1; d.x2 = x2; d.y2 = y2; d.x3 = x3; d.y3 = y3;
        } else {
            tbitmapdaten& d = bitmap(p);
            d.x1 = x1; d.y1 = y1; d.x2 = x2; d.y2 = y2; d.x3 = x3; d.y3 = y3;
        }
        return p;
    }

    // A dimension with Arial 3.5, text above the line, no terminator room rule.
    static std::int32_t massneu(std::uint8_t art, std::initializer_list<double> punkte)
    {
        const std::int32_t p = neu(otBemassung);
        tmessdaten& d = mass(p);
        const double* v = punkte.begin();
        d.x1 = v[0]; d.y1 = v[1]; d.x2 = v[2]; d.y2 = v[3];
        d.x3 = v[4]; d.y3 = v[5]; d.x4 = v[6]; d.y4 = v[7];
        d.art = art;
        d.fontname = QStringLiteral("Arial");
        d.texthoehe = 3.5f;
        d.zahlformat = 2;
        d.begrenzungsgroesse = 1.414f;
        return p;
    }

};

} // namespace zdtest
