#pragma once
// Drawing order and grouping: the selection to the front or the back of the list, a new group
// around it, and the group commands of the main window.
#include <QString>
#include <cstdint>
#include <functional>

/// result of the group-name dialog: 1 unless it was confirmed with OK
extern std::uint8_t gruppendialogabbruch;
/// check box "Gruppen mit Namen" of the pointer panel (checked at start)
extern std::uint8_t gruppenmitnamen;
/// the name chosen in the group-selection dialog, empty after cancel
extern QString gewaehltegruppe;

// Calls into the main window, each doing nothing until installed.
// Installed by app/bearbeitungsdienste.cpp (`ordnungshakenanbinden`).
struct Ordnungshaken {
    /// Yes/No warning with the text; true for Yes
    std::function<bool(const QString&)> frage = [](const QString&) { return false; };
    /// shows the group-name dialog (it groups on OK); with leerername the name field is emptied
    std::function<void(bool leerername)> gruppendialog = [](bool) {};
    /// shows the group-selection dialog modally
    std::function<void()> gruppenauswahldialog = [] {};
    /// cancels a pending rotation, move, scaling or mirroring through its panel
    std::function<void()> transformabbrechen = [] {};
    /// TFenster.toolboxcursor: the running tool is abandoned
    std::function<void()> werkzeugabbrechen = [] {};
    /// shows the help page of a context id
    std::function<void(int)> hilfe = [](int) {};
};
extern Ordnungshaken ordnungshaken;

// The selected objects to the end (drawn last) or the start of the list, in their order;
// each moved one is stamped with the current step.
void nachvornebringen();
void nachhintenbringen();
// Encloses the selected objects, in their order, in a new group named gruppenname at the end
// of the list.
void markiertegruppieren();

// Undo snapshot, grouping under gruppenname, deselection and redraw: what the group command
// and the group-name dialog's OK do.
void gruppierenundaufraeumen();

// The menu commands. Bring to front or back ask before they split partly selected groups.
void nachvornebringenbefehl();
void nachhintenbringenbefehl();
// Pointer button "Gruppieren" (umschalt: Shift held) and the context item "Gruppieren..."
// (strg: Ctrl held).
void gruppierenbefehl(bool umschalt);
void kontextgruppierenbefehl(bool strg);
// "Gruppe auflösen" (inklusive = 0) and "Gruppe auflösen inkl. Untergruppen" (1); the pointer
// button and the menu item select the arrow tool afterwards, the context items compute the
// extents.
void gruppeaufloesenbefehl(std::uint8_t inklusive, bool kontext);
// "&Gruppe...": the group-selection dialog, then the groups of the chosen name.
void gruppenachnamebefehl();
