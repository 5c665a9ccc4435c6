#include "edit/entfernen.h"

#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/listenverdichtung.h"
#include "edit/nachbarzustand.h"
#include "edit/verschieben.h"

#include <QString>

namespace {

void figurzeichnen()
{
    auswahlhaken.figurzeichnen();
}

void fadenkreuzloeschen()
{
    if (altepositionx >= 0 || altepositiony >= 0) {
        attributhaken.fadenkreuzzeichnen(altepositionx, altepositiony);
        altepositionx = -1;
        altepositiony = -1;
    }
}

void refreshrahmensetzen()
{
    rahmenlinks = zd::roundToInt(bereichxmin / zoomfaktor) - 10;
    rahmenoben = zd::roundToInt(bereichymin / zoomfaktor) - 10;
    rahmenrechts = zd::roundToInt(bereichxmax / zoomfaktor) + 10;
    rahmenunten = zd::roundToInt(bereichymax / zoomfaktor) + 10;
    bereichsrefresh = 1;
}

void undoableloeschen()
{
    fadenkreuzloeschen();
    auswahlloeschenundo();
    auswahlstillaufheben();
}

} // namespace

void markierteentfernen()
{
    symbolgeladen = 0;
    beschaeftigt = 1;
    if (auswahlvorhanden == 1) {
        listeverdichten([](std::int32_t i) {
            if (markierungen[i] != 1)
                return false;
            // Every removed wall reference line flags its layer, not only the first of a run.
            if (objekttypen[i] == otWandachse)
                wandebenemerken(i);
            return true;
        });
    }
    auswahlvorhanden = 0;
    bereichxmin = bereichymin = 1000000;
    bereichxmax = bereichymax = -1000000;
    beschaeftigt = 0;
    auswahlaufheben();
}

void objektentfernen(std::int32_t p)
{
    if (p < 1 || p > objektanzahl)
        return;
    listeverdichten([p](std::int32_t i) { return i == p; });
}

void markiertenbereichloeschen()
{
    if (werkzeug == wzGriffziehen) {
        const std::int32_t p = objektposition;
        const std::uint8_t typ = p >= 1 && p <= objektanzahl ? objekttypen[p] : 0;
        // The grip list repeats the first point at its end: four grips are a triangle, which
        // must not shrink to a line.
        if ((typ == otPolygon || typ == otSpline || typ == otVerlauf) && markierteanzahl > 4 &&
            aktuellergriffpunkt >= 1 && aktuellergriffpunkt <= markierteanzahl) {
            auswahlhaken.clr();
            altepositionx = -1;
            altepositiony = -1;
            const std::int32_t g = aktuellergriffpunkt;
            const bool letzter = g == markierteanzahl;
            for (std::int32_t i = g; i < markierteanzahl; ++i) {
                kopiepunktex[i] = kopiepunktex[i + 1];
                kopiepunktey[i] = kopiepunktey[i + 1];
            }
            --markierteanzahl;
            if (letzter) {
                kopiepunktex[1] = kopiepunktex[markierteanzahl];
                kopiepunktey[1] = kopiepunktey[markierteanzahl];
            }
            if (punktanzahl > 0)
                --punktanzahl;
        }
        eingabeschritt1 = 0;
        eingabeschritt2 = 1;
        return;
    }
    if (gespeichertflag != 1) {
        fadenkreuzloeschen();
        if (verschiebenaktiv == 1) {
            einzelbereichberechnen();
            auswahlvorhanden = 1;
            verschiebenaktiv = 0;
        }
        refreshrahmensetzen();
        auswahlloeschenundo();
        auswahlstillaufheben();
        figurzeichnen();
    }
    eingabeschritt1 = 1;
    eingabeschritt2 = 0;
}

void kontextloeschen()
{
    duplizierenaktiv = 0;
    undosicherung();
    bereichberechnen();
    markierteentfernen();
    figurzeichnen();
}

void sichtbareloeschen(void (*markieren)())
{
    if (markieren)
        markieren();
    if (auswahlvorhanden == 1) {
        bereichberechnen();
        undoableloeschen();
    }
    figurzeichnen();
}

void sichtbaregruppenloeschen(const char* name)
{
    gruppenachnamemarkieren(QString::fromUtf8(name));
    bereichberechnen();
    if (auswahlvorhanden == 1)
        undoableloeschen();
    figurzeichnen();
}
