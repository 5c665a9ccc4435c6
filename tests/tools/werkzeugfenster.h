#pragma once
// The fixture of the tool engines' tests: the real main window, an empty drawing with a known
// view and attributes, and clicks on the surface.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/zeichenhilfen.h"
#include "files/einstellungsgruppen.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/varianten.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "render/zeichenflaeche.h"
#include "tools/linienwerkzeuge.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <vector>

constexpr double kZoom = 2.0, kVersatzX = 100.0, kVersatzY = 50.0;

// The real main window, shown offscreen, with the engines installed by the window itself.
struct Werkzeugfenster : zdtest::Fensterprobe {
    void SetUp() override
    {
        geaendert = 0;
        auswahlvorhanden = 0;
        fensteroeffnen({1200, 900}, false);
        aktivesplanteil = 1;
        aktivefolie = 1;
        anwendungaktiv = 1;
        beschaeftigt = 0;
        mausbewegungsperre = 0;
        neu();
    }
    // An empty drawing with the view and the attributes the expectations assume.
    void neu()
    {
        leerezeichnung(kZoom, kVersatzX, kVersatzY);
        primaerfarbe = 0x0000FF;
        sekundaerfarbe = 0x00FF00;
        stifttransparenz = 0;
        aktuellerlinienstil = 3;
        aktuellerstift = 2;
        linienanfang = 0;
        linienende = 0;
        erzeugenals = 0;
        vieleckdefinition = 0;
        eckenfeld = 6;
        kreisradiusfeld = 1;
        einheitenfaktor = 0.001;
        massstab = 100;
        planteilmassstaebe[1] = 0;
    }
    void TearDown() override
    {
        f.reset();
        werkzeug = wzKein;
        drehwinkel = 0;
        aktivesplanteil = 0;
        EXPECT_EQ(dialoge.offen(), 0);
    }

    Zeichenflaeche *flaeche() { return f->zeichenflaeche(); }
    void starten(std::uint16_t code)
    {
        werkzeug = code;
        startparameter();
    }
    // The cursor moves to the point, then the button goes down and up there.
    // Objects drawn before the tool starts, from surface pixels, present at the current step.
    std::int32_t linie(double x1, double y1, double x2, double y2, std::int32_t farbe = 0)
    {
        linieerzeugen(farbe, 0, x1, y1, x2, y2, 0);
        return stempeln();
    }
    std::int32_t bogen(double mx, double my, double rx, double ry, float von = 0, float bis = 360,
                       std::int32_t farbe = 0)
    {
        bogenerzeugen(farbe, 0, mx, my, rx, ry, von, bis, 0, 0);
        return stempeln();
    }
    std::int32_t stempeln()
    {
        seterzeugungsschritt(objektanzahl, aktuellerundoschritt);
        setloeschschritt(objektanzahl, 0);
        return objektanzahl;
    }
    // A right click at the point (the abort of a pending figure).
    void rechts(QPoint p) { klick(p, Qt::RightButton); }
    void klicks(std::initializer_list<QPoint> punkte)
    {
        for (QPoint p : punkte)
            klick(p);
    }
};

// Stored coordinates of a surface point.
inline double sx(double x) { return x * kZoom + kVersatzX; }
inline double sy(double y) { return y * kZoom + kVersatzY; }


// The stored outline of a polygon-family object, in surface pixels.
inline std::vector<QPointF> umriss(std::int32_t p)
{
    const int n = polygonpunkteholen(p);
    std::vector<QPointF> v;
    for (int i = 1; i <= n; ++i)
        v.emplace_back((punktex[i] - kVersatzX) / kZoom, (punktey[i] - kVersatzY) / kZoom);
    return v;
}
