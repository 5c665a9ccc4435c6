#pragma once
// The trim, fillet and chamfer engine: trimming lines at lines, circles and curves, trimming
// circles and arcs, fillets and chamfers of two lines, dividing a line, widening an arc to the
// full circle, cutting a piece out of a line or a circle, and cutting a hole into a polygon.
#include <QObject>

#include <cstdint>
#include <vector>

// ---- Options of the tool palette the engine reads ----
/// "Teilstücke:" (`FSpinEdit10`) of tool 123
extern double teilstueckfeld;
/// the chamfer label reads "Fasenlänge: " (the value is the chamfer's length), else "Abstand: "
extern bool fasenlaengeangabe;
/// "Ändern" (`RadioButton8`) of tools 126 and 127; else "Löschen"
extern bool teilstueckaendern;
// "Eigenschaften übernehmen" (`CheckBox15`) is eigenschaftenuebernehmen
// (files/einstellungsgruppen.h); "Negativ abrunden" is read through konstruktionshaken.negativabrunden.

// ---- The multi-trim list ----
inline constexpr int kTrimmlistengroesse = 1000;
struct Trimmeintrag {
    double position = 0, x = 0, y = 0, zoom = 1; // pick point in drawing coordinates
};
/// entries 1 .. werkzeugzaehler
extern Trimmeintrag trimmliste[kTrimmlistengroesse + 1];
// The listed lines' positions (the blink timer shows them all).
std::vector<std::int32_t> trimmobjekte();

// ---- The hole outline of tool 144 ----
inline constexpr int kLochpunkte = 360;
extern std::int32_t lochstartpunkt, lochpunktanzahl;
extern double lochpunktex[kLochpunkte + 1], lochpunktey[kLochpunkte + 1];

void werkzeugklick1(QObject *sender, std::int32_t X, std::int32_t Y);
void werkzeugklick2(QObject *sender, std::int32_t X, std::int32_t Y);
void werkzeugbewegen1(QObject *sender, std::int32_t X, std::int32_t Y);
void werkzeugbewegen2(QObject *sender, std::int32_t X, std::int32_t Y);
void werkzeuggummiband1();
void werkzeuggummiband2();
// The engine's abort and clear (the dispatch's own werkzeugabbruch and
// werkzeuggummibandloeschen call them by the table).
void trimmwerkzeugabbruch();
void trimmwerkzeuggummibandloeschen();

// The bodies, over objektposition, werkzeugobjekt1 and the clicks hilfspunkt1/hilfspunkt2.
void linientrimmen();
void linieankreistrimmen();
void linieankurvetrimmen();
void kreisetrimmen();
void bogenanlinietrimmen();
void abrunden();
void befasen();
// The winding of the hole outline: true when its points go into the polygon as entered.
bool lochumlaufsinn();

// Registers the handlers in the dispatch table and the multi-trim list (start-up).
void trimmwerkzeugeeinsetzen();
