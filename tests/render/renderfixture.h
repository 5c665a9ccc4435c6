#pragma once
// A clean store and render state, objects placed straight into the pools, and pixel
// helpers for canvases that own their image.
#include <gtest/gtest.h>

#include "common/leeresobjekt.h"

#include <QImage>
#include <QRect>
#include <functional>
#include <memory>

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "render/leinwand.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"

namespace zdtest {

constexpr zd::Farbe kWeiss = 0xFFFFFF;
constexpr zd::Farbe kSchwarz = 0x000000;
constexpr zd::Farbe kRot = 0x0000FF;
constexpr zd::Farbe kBlau = 0xFF0000;
constexpr zd::Farbe kGruen = 0x00FF00;

void renderzustandruecksetzen();

class Render : public ::testing::Test, public zdtest::Handzeichnung {
protected:
    void SetUp() override;
    void TearDown() override;

    // A white canvas with its own image.
    std::unique_ptr<Leinwand> leinwand(int w = 200, int h = 100);

    static std::int32_t linieneu(double x1, double y1, double x2, double y2, std::int16_t stil = 1,
                                 std::uint8_t stift = 1, std::int32_t farbe = 0);
    static std::int32_t polygonneu(std::uint8_t typ, std::initializer_list<std::pair<double, double>> punkte,
                                   std::int16_t stil = 1, std::int32_t farbe = 0);
    // A group begin with its name and extent, on layer and sub-layer 1.
    static std::int32_t gruppeneu(const QString &name, double x1 = 0, double y1 = 0, double x2 = 10, double y2 = 10);
};

// Everything not white (or not the given background).
QRect belegt(Leinwand &c, zd::Farbe hintergrund = kWeiss);
int anzahl(Leinwand &c, zd::Farbe farbe);
int anzahlnicht(Leinwand &c, zd::Farbe farbe);
// Columns of row y whose pixel is not the background, as a string of '#' and '.'.
QString zeile(Leinwand &c, int y, int von, int bis, zd::Farbe hintergrund = kWeiss);
QString spalte(Leinwand &c, int x, int von, int bis, zd::Farbe hintergrund = kWeiss);
// The pen width seen across a horizontal line at column x: rows not background.
int dicke(Leinwand &c, int x);

} // namespace zdtest
