#pragma once
// The layer and sub-layer tables: names, scales, units, protection, and the rules by which
// they decide what is shown. Layers and sub-layers are numbered from 1 without gaps; a slot
// with an empty name is free. Most tables live with the program-wide state (core/globals.h);
// protection (`planteilgeschuetzt`, `folienschutz`) where the selectability test reaches it
// (edit/nachbarzustand.h), the unit byte where the renderer does (core/ebenentabellen.h). Their
// upward calls (`ebenenanzeige`) are installed by app/ebenenbefehle.cpp.
#include "core/ebenentabellen.h"
#include "edit/nachbarzustand.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

inline constexpr int kMaxPlanteile = 250;
inline constexpr int kMaxFolien = 250;

// ---- Tables of the layers and sub-layers (1-based; entry 0 unused) ----
/// 1 = title-block layer
extern std::uint8_t planteilmerkmal[251];
/// 1 = the layer's sub-layer rows are collapsed in the layer manager
extern std::uint8_t planteileingeklappt[251];

// ---- Single values ----
/// answer of the layer-activation question: 0 transfer onto the new layer's active sub-layer, 1 onto the sub-layer of the same name, 2 no transfer, 3 cancel
extern std::uint8_t objekttransfermodus;
/// 1 = layer activation skips its full redraw
extern std::uint8_t aktivierungohneneuzeichnen;
/// target of the layer-move mode: 0 the active layer, 1 the active sub-layer
extern std::uint8_t unterebeneverschieben;

// ---- Queries ----
// A layer (sub-layer) exists when its number is in range and its name is not empty.
bool planteilvorhanden(int planteil);
bool folievorhanden(int planteil, int folie);
// Number of the existing layers (sub-layers of a layer): the names run 1..n without gaps.
int planteilanzahl();
int folienanzahl(int planteil);
// First free slot, 0 when all 250 are taken.
int freierplanteil();
int freiefolie(int planteil);
// The layer's scale denominator, the drawing scale when the layer has none (0).
double planteilmassstab(int planteil);
// The remembered current sub-layer of a layer (0 reads as 1).
int aktuellefolie(int planteil);

// ---- What is shown ----
// Layer test: the active layer, the show-all override, a construction line while "Hilfslinien
// auf Ebenen" is off, all layers shown, or the chosen layers shown and this one chosen.
bool planteildarstellbar(int planteil, bool hilfslinie, bool hilfslinienaufebenen);
// Sub-layer test: the layer's current sub-layer, the override, a construction line, all
// sub-layers of the layer shown, or the chosen ones shown and this one chosen.
bool foliedarstellbar(int planteil, int folie, bool hilfslinie);
bool ebenedarstellbar(int planteil, int folie, bool hilfslinie, bool hilfslinienaufebenen);
// Greying: an object on another layer than the active one (another sub-layer than its layer's
// current one) is drawn grey; on the printer only with the printing switch.
bool planteilgrau(int planteil, bool drucker);
bool foliegrau(int planteil, int folie, bool drucker);
// Protection as the selectability test reads it.
bool ebenegeschuetzt(int planteil, int folie);

// ---- The unit byte ----
struct Ebeneneinheit {
    int einheit = 0;    // 0 = the drawing's unit, else 1 mm .. 8 Miles (this byte's own order)
    int dezimalen = 0;  // 0..3
    bool anzeigen = false;
};
Ebeneneinheit ebeneneinheitlesen(std::uint8_t wert);
std::uint8_t ebeneneinheitschreiben(const Ebeneneinheit &e);
// Name of a unit of the layer byte ("mm", "cm", "m", "km", "Inch", "Yard", "Feet", "Miles").
QString ebeneneinheitname(int einheit);
// The layer byte counts 6 Yard, 7 Feet; the drawing's codes count 6 ft, 7 yd.
int ebeneneinheitzuzeichnungseinheit(int einheit);
int zeichnungseinheitzuebeneneinheit(int einheit);

// ---- Starting state ----
// Empties every name, protection, unit and title-block flag and defines layer 1 and its
// sub-layer 1 ("Ebene 1", "Unterebene 1") at the drawing scale, both active.
void ebenenneuanlegen();

// ---- The main window's layer controls, held as plain models ----
// Number text in the general format with the system's decimal separator ("50", "12.5").
QString allgemeinezahltext(double wert);

struct Ebenenauswahl {
    QStringList eintraege;  // names of the existing layers (sub-layers of the active layer)
    int index = -1;         // item of the active one
    std::vector<int> nummern; // the layer (sub-layer) number of each item: names may have gaps
    // The number of item i, 0 when there is none.
    int nummer(int i) const { return i >= 0 && i < int(nummern.size()) ? nummern[std::size_t(i)] : 0; }
    // The item of number n, -1 when it has none.
    int eintrag(int n) const;
};
/// items of the layer combo box
extern Ebenenauswahl planteilauswahl;
/// items of the sub-layer combo box
extern Ebenenauswahl folienauswahl;
/// text of the scale panel ("M 1:" and the active layer's scale)
extern QString massstabpaneltext;
/// sub-layer controls shown (only while the active layer has a second sub-layer)
extern bool unterebenensteuerungsichtbar;

// Text of a layer item: the name, and "   [M 1:" scale "]" when the layer has a scale of its
// own that differs from the drawing's.
QString planteileintragtext(int planteil);
// Colour of a layer item (red when protected) and of a sub-layer item of the active layer
// (red when protected, orange when only the layer is, black otherwise).
QColor planteileintragfarbe(int planteil);
QColor folieneintragfarbe(int folie);
// Font of an item: narrow for names longer than 30 characters.
QString eintragschriftname(const QString &name);

// Enabled states of the protection-dependent commands.
struct Ebenenbefehle {
    bool planteilbefehle = true;  // "Aktuelle Ebene &verschieben", "Aktive &Ebene", SpeedButton46/47
    bool folienbefehle = true;    // sub-layer move, delete, select and SpeedButton49..51
};
Ebenenbefehle ebenenbefehlezustand();
// The periodic refresh: delete layer only while layer 2 exists and the active layer is not
// protected; delete sub-layer while layer 2 or sub-layer 2 exists and the sub-layer is free.
bool planteilloeschbar();
bool folieloeschbar();

// Refills the models and tells the main window.
void planteilauswahlaktualisieren();
void folienauswahlaktualisieren();
void fixstatus();
// Both refreshes, fixstatus and the visible layer manager: the end of every table change.
void ebenenanzeigeaktualisieren();

// The main window installs these at start-up; each may stay empty.
// Installed by app/ebenenbefehle.cpp (`ebenenanzeigeanbinden`).
struct Ebenenanzeige {
    std::function<void()> planteilauswahlgeaendert = [] {};  // layer box and scale panel repaint
    std::function<void()> folienauswahlgeaendert = [] {};    // sub-layer box and controls repaint
    std::function<void(const Ebenenbefehle &)> befehlezustand = [](const Ebenenbefehle &) {};
    std::function<void()> ebenenmanagerlesen = [] {};        // only while the layer manager is shown
    std::function<QString()> oeffnendateiname = [] { return QString(); }; // the open dialog's current file
};
extern Ebenenanzeige ebenenanzeige;
