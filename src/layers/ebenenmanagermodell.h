#pragma once
// The rows of the layer manager, built from the layer tables: the manager keeps nothing of its
// own, so every click changes the tables and the rows are built again from them.
#include <QString>

#include <array>
#include <vector>

inline constexpr int kEbenenmanagerspalten = 13;
using Ebenenmanagerzeile = std::array<QString, kEbenenmanagerspalten>;

// Row 0 is the header; then every layer with a name, and below a layer that has a second
// sub-layer and is not collapsed, one row per sub-layer. Columns 9 and 10 carry the layer and
// sub-layer number of the row (10 is "0" on layer rows); column 11 is "X" or "-" on rows whose
// visibility box the user can toggle (display mode 2), else empty.
std::vector<Ebenenmanagerzeile> ebenenmanagerzeilen();

enum class Sichtglyphe { keine, gezeigt, verborgen, gewaehltgezeigt, gewaehltverborgen };
enum class Schutzglyphe { keine, offen, zu, geerbt };

// Visibility of a row; with `wahl` the text of column 11 ("X", "-" or empty).
Sichtglyphe sichtbarkeitsglyphe(int planteil, int folie, QString *wahl = nullptr);
Schutzglyphe schutzglyphe(int planteil, int folie);

// Non-zero protection bytes read as 1; the manager normalises them when it builds its rows.
void schutznormalisieren();

// The cell clicks, by column and row kind. True when the rows must be built again.
struct Ebenenmanagerklick {
    bool neuaufbauen = false;
    bool neuzeichnen = false;
    int aktivieren = 0;     // layer to activate through the main window's layer box
    int folieaktivieren = 0; // sub-layer of the active layer to activate through the sub-layer box
    bool bearbeiten = false; // the "..." cell: the edit dialog for the row
};
Ebenenmanagerklick ebenenmanagerklick(const Ebenenmanagerzeile &zeile, int spalte);
