#pragma once
// The launchers of the analysis-module dialogs on the main window's engineering panel: each
// lends its dialog the main window's view and active layer for the time it is open and
// takes them back afterwards.
#include <QDialog>
#include <cstdint>
#include <functional>

/// the sub-layer active before the module dialog of that kind opened (0 while none is open)
extern std::uint8_t fefolie, hlfolie, akfolie, dqfolie, swfolie, fkfolie, bqfolie, lefolie;

// The launch protocol around one modal dialog: saves and sets the tool code, saves the
// view and the active layer and sub-layer into planteilvor/folievor, sets the module flag
// (none when flagge is null), shows the dialog and restores everything, also after an
// error, which is then reported unless fehlerschlucken. A layer that the dialog deleted or
// renumbered is found again by its name; failing that the first layer becomes active.
void moduldialogstarten(QDialog &dialog, std::uint8_t *flagge, std::uint8_t &planteilvor,
                        std::uint8_t &folievor, bool fehlerschlucken);

// The launchers (click handlers of SpeedButton106 .. SpeedButton115).
void SpeedButton106Click(); // "FE-Eingabe"
void SpeedButton107Click(); // "Grundrisseingabe H-Last-Programm"
void SpeedButton108Click(); // "Grundrisseingabe Deckenscheibe-Holz"
void SpeedButton109Click(); // "Dateneingabe Aussteifungskern"
void SpeedButton110Click(); // "Dateneingabe dünnwandige Querschnitte"
void SpeedButton111Click(); // "Dateneingabe Stabwerk"
void SpeedButton112Click(); // "Dateneingabe Flächenkennwerte"
void SpeedButton113Click(); // "Dateneingabe polygonale Betonquerschnitte"
void SpeedButton114Click(); // "Lasteinzugsflächen berechnen"
void SpeedButton115Click(); // "Import von Brettschichtholzbindern"

// The panel's buttons: object name, hint and handler, in the panel's order.
struct Modulstarter {
    const char *name;
    const char *hinweis;
    const char *text;
    void (*klick)();
};
extern const Modulstarter kModulstarter[10];
