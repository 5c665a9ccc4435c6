#pragma once
#include "common/leeresobjekt.h"
// A clean store and the drawing switches the accessors read, plus objects placed straight
// into the pools (the records as a stored drawing holds them).
#include <gtest/gtest.h>

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"

#include <cstdint>

namespace zdtest {

inline void zugriffzustandruecksetzen()
{
    zeichnungloeschen();
    kerninitialisieren();
    aktivesplanteil = 1;
    aktivefolie = 1;
    graueplanteile = grauefolien = grauplanteildruck = graufoliedruck = 0;
    ansichtendruck = dwgexportaktiv = 0;
    markierungsfarbmodus = 0;
    keinemarkierungsfarbe = keineauswahlfarbe = 0;
    rahmenanzeige = 0;
    stiftbreitenanzeigen = 0;
    werkzeug = wzKein;
    objektgezeichnet = 0;
    blinkphase = 0;
    lemodulaktiv = hlmodulaktiv = dsmodulaktiv = akmodulaktiv = dqmodulaktiv = 0;
    swmodulaktiv = fkmodulaktiv = bqmodulaktiv = 0;
    fedialogsichtbar = 0;
    zusatzinformationen = stiftumrechnung = 0;
    linienstilesichtbar = 0;
    mbaexportaktiv = 0;
    transparenzanzeigen = 0;
    massstab = 1.0;
    einheitenfaktor = 0.001;
    zoomfaktor = 1.0;
    for (double& s : planteilmassstaebe)
        s = 0.0;
    for (auto& zeile : foliennamen)
        for (QString& n : zeile)
            n.clear();
    for (std::int32_t& f : stiftfarben)
        f = 0;
    for (std::uint8_t& f : planteilfolien)
        f = 0;
    bildschraffurnamen.clear();
    altepositionx = altepositiony = -1;
}

class Zugriff : public ::testing::Test, public zdtest::Poolsatz {
protected:
    void SetUp() override { zugriffzustandruecksetzen(); }
    void TearDown() override { zugriffzustandruecksetzen(); }

    // Appends an object of the type with a zeroed record and returns its position.
    static std::int32_t neu(std::uint8_t typ)
    {
        const std::int32_t p = zdtest::leeresobjekt(typ);
        return p;
    }
    // A polygon-family object with the given vertices.
    static std::int32_t polygonneu(std::uint8_t typ, std::initializer_list<std::pair<double, double>> punkte)
    {
        const std::int32_t p = neu(typ);
        Tpolygondaten& d = polygon(p);
        zdtest::punktesetzen(d, punkte);
        return p;
    }

};

} // namespace zdtest
