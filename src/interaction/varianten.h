#pragma once
// The variant choices of the figure tools as plain state: which item each radio group has
// selected and whether it is shown, which palette is shown, and the marker symbols of the two
// marker tools. The palettes' controls show this state; Space steps it. Each group's click entry
// is installed by app/variantenwahl.cpp `variantenklickanbinden`.
#include <QString>
#include <functional>
#include <vector>

struct Variantengruppe {
    QString name;          // "RadioGroup12" ...
    QString palette;       // the palette panel it sits on
    int eintraege = 0;     // number of items
    int index = 0;         // selected item, -1 = none
    bool sichtbar = false;
    std::function<void()> klick = [] {}; // the group's click handler: sets the code of the new variant
};

std::vector<Variantengruppe> &variantengruppen();
Variantengruppe *variantengruppe(const QString &name);
// The item index of a group, -1 when it has none selected.
int variantenindex(const QString &name);

// The palette panel shown now ("Linienpanel", "Flaechen1panel", ...).
extern QString sichtbarepalette;
// Image index of the marker button (31..39) and of the guide-marker button (13..21).
extern int markersymbol;
extern int hilfsmarkersymbol;

// Space: steps every visible group of the visible palette, as the figure's phase allows.
void variantenweiterschalten();

// Every group back to item 0 and hidden, no palette shown, the first marker symbols.
void variantenzuruecksetzen();
