#pragma once
// Groups by name and symbols: selecting, deselecting and keeping them; the last object;
// dissolving the selected groups; a group's extents written into its begin record.
#include <QString>
#include <cstdint>

/// 1: ungrouping dissolves the nested groups too ("Gruppe auflösen inkl. Untergruppen")
extern std::uint8_t untergruppenaufloesen;
/// "Bei mehrfach vorhandenen Gruppen nur eine markieren": only the last matching group counts
extern std::uint8_t nureinegruppemarkieren;

// Replaces the selection by the selectable top-level groups of that (trimmed) name.
void gruppenachnamemarkieren(const QString& name);
// Deselects the selectable top-level groups of that name; the rest of the selection stays.
void gruppenachnameabwaehlen(const QString& name);
// Deselects everything outside the selectable groups of that name, markers included.
void gruppenachnamebehalten(const QString& name);
// Replaces the selection by the selectable top-level symbol groups (only while symbols show).
void symbolemarkieren();
void symboleabwaehlen();
// Replaces the selection by the last object (a whole group when it ends one).
void letzteselementmarkieren();
// Takes the markers of the selected outermost groups (every level with untergruppenaufloesen)
// out of the list; wall reference lines at those levels go too, wall outline lines become
// plain lines. Stops at the first load-catchment group. Callers take the undo snapshot.
void gruppenaufloesen();
inline void markiertegruppeaufloesen() { gruppenaufloesen(); }
// Stores the extents of the live members of the group closed at the group end p in the
// group's begin record; the selection stays as it was (with importlaeuft the group's entries
// are left selected instead and the record keeps its extents).
void gruppenbereichnachtragen(std::int32_t p);
// True when the group name, upper-cased, names a symbol file (".SYM", ".SY2", ".ZDS", ".DET").
bool istsymboldateiname(const QString& name);
