#include "core/palettenwerte.h"

#include "core/rounding.h"

#include <algorithm>
#include <cmath>

QStringList linienstilnummern;

std::uint8_t eckenanzahlbegrenzt(double wert)
{
    if (!std::isfinite(wert))
        return 3;
    return std::uint8_t(std::clamp(zd::roundToInt(std::clamp(wert, -1000.0, 1000.0)), 3, 99));
}

int linienstilvonindex(int index)
{
    if (index <= 30)
        return index + 1;
    if (index == 80)
        return 41;
    if (index == 81)
        return 42;
    if (index <= 79)
        return index + 40;
    return index + 38;
}

int linienstilanindex(int index)
{
    if (!linienstilnummern.isEmpty() && index >= 0 && index < linienstilnummern.size())
        return linienstilnummern.at(index).trimmed().toInt();
    return linienstilvonindex(index);
}

int undotiefevonposition(int position)
{
    switch (position) {
    case 1: return 100;
    case 2: return 50;
    default: return 10;
    }
}

double eingabewert = 0;
double massstabsfaktor = 0;
std::int16_t texturdrehwinkel = 0;
std::uint8_t verlaufsrichtung = 0;
std::uint8_t farbkreisgegenuhrzeigersinn = 0;
double eingangswerte[20] = {};

int linienendenversatz(int position)
{
    switch (position) {
    case -2: return 32;
    case -1: return 64;
    case 1: return 96;
    case 2: return 128;
    default: return 0;
    }
}

int groessenprozent(int position)
{
    switch (position) {
    case -2: return 50;
    case -1: return 75;
    case 1: return 150;
    case 2: return 200;
    default: return 100;
    }
}

std::int16_t texturwinkel(double wert)
{
    if (!std::isfinite(wert))
        return 0;
    return std::int16_t(90 * zd::roundToInt(std::clamp(wert, -360.0, 360.0) / 90.0));
}

std::int32_t flaechenfuellart = 0;
std::uint8_t randmodus = 1;

std::uint8_t randmodusvon(int fuellart, bool rand)
{
    switch (fuellart) {
    case 1: return rand ? 2 : 3;
    case 2: return rand ? 6 : 5;
    default: return rand ? 4 : 1;
    }
}

double letzteverschiebungx = 0, letzteverschiebungy = 0;
double letzteskalierungb = 100, letzteskalierungh = 100;
double letzterdrehwinkel = 0;
Panelmodushaken panelmodushaken;
