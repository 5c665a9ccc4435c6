#pragma once
#include "core/werkzeugzustand.h"
#include "core/zeichenhilfen.h"
// Program-wide state of the hit tests, the selectability test and the extents passes.
// Everything starts as zero or empty except where a comment gives a start value.
#include <QString>
#include <cstdint>

// ---- Selectability test and selection scope ----
/// 1 while "Fixierung temporär deaktivieren" is checked: fixed objects and protected layers
/// and sub-layers become selectable
extern std::uint8_t fixierungdeaktiviert;
/// 1 while the arrow tool's hit test runs
extern std::uint8_t pfeilklickaktiv;
/// name of the last group begin that passed the layer stage at depth 0 or 1; kept between calls
extern QString letztergruppenname;
/// 1 while the layer-move commands select: construction lines leave the sub-layer selection
extern std::uint8_t hilfslinienausnehmen;
/// 1 while layers are rescaled: construction lines stay in the layer selection
extern std::uint8_t ebenenskalierungaktiv;
/// 1 while an analysis module exports its system: the sub-layer selection adds to the selection
extern std::uint8_t exportohneaktivierung;

// ---- Pick routines ----
/// 1 while a reference pick runs: fixed, protected and out-of-scope visible objects count too
extern std::uint8_t referenzsuche;
/// distance in pixels of the last segment hit of punktaufstrecke (2 × pick radius on a miss)
extern double trefferabstand;
/// zoom at which a replayed search point was recorded
extern double suchzoomfaktor;
/// 1 while liniesuchen measures in pixels of suchzoomfaktor
extern std::uint8_t suchzoomaktiv;

// ---- General hit test ----
inline constexpr int kTrefferlistengroesse = 5000;
/// candidates near the last pick point, topmost first, entries 1 .. klickanzahl - 1
extern std::int32_t trefferliste[kTrefferlistengroesse + 1];
/// next free index of trefferliste (1 = empty; entries are added only while it is below 5000)
extern std::uint16_t klickanzahl;
/// index of the candidate that "Nächstes Objekt suchen" selects next
extern std::uint16_t trefferlistenposition;
/// pixel point of the last search
extern std::int32_t letztesuchex;
extern std::int32_t letztesuchey;
/// number of live groups around the object found (whatever the group-selection switch says)
extern std::int32_t treffergruppentiefe;
/// 1 while a search runs under the arrow tool
extern std::uint8_t pfeilsuche;
/// set by the caller for a quiet search: groups ignored, nothing redrawn, arrow tool not re-selected
extern std::uint8_t einzelsuche;
/// closed frame (stored coordinates, 1..5) of the dimension text taken by the dimension-text pick
extern double masstextrahmenx[6];
extern double masstextrahmeny[6];
/// 1 tells the layer activation to skip its full redraw
extern std::uint8_t ohneneuzeichnen;

// ---- Selection extents ----
/// frame bounds of the partly selected objects (stored coordinates)
extern double rahmengrenzexmin;
extern double rahmengrenzeymin;
extern double rahmengrenzexmax;
extern double rahmengrenzeymax;
/// number of selected entries at the outermost level (a selected group counts once)
extern std::int32_t auswahlelementanzahl;
/// number of selected group begins at the outermost level
extern std::int16_t auswahlgruppenanzahl;
/// a selected polygon, curve, spline or arc is filled
extern std::uint8_t fuellungausgewaehlt;
/// a selected filled polygon has a hatch
extern std::uint8_t schraffurausgewaehlt;
/// a gradient or texture area is selected
extern std::uint8_t verlaufausgewaehlt;
/// some unselected entry carries the partly-selected mark
extern std::uint8_t teilauswahlvorhanden;
/// the move and scale previews show only the frame of the selection
extern std::uint8_t bereichgross;
/// the rotation preview shows only the frame
extern std::uint8_t drehvorschaurahmen;
/// the mirror previews show only the frame (the mirror frame flag)
extern std::uint8_t verschiebenwiederholen;
/// a metafile is selected (set by the exact extents only)
extern std::uint8_t metafileausgewaehlt;
extern std::uint8_t bereichsmodus;
/// 1 around the timing run of the selection preview
extern std::uint8_t vorschauzeitmessung;
/// 1 while a group's extents are computed
extern std::uint8_t gruppenbereichlaeuft;

// ---- Deselecting ----
/// tool code at the last undo snapshot of the selection; -1 forces the next snapshot
extern std::int32_t letztersicherungswerkzeug;
/// a palette colour was applied to the selection
extern std::uint8_t primaerfarbegewaehlt;
extern std::uint8_t sekundaerfarbegewaehlt;

// ---- Dimension text frame ----
/// anchor (stored) of the dimension text of the last frame, for the dimension information
extern double masstextpunktx;
extern double masstextpunkty;
/// text anchor of a linear dimension left by its extents
extern double masstextankerx;
extern double masstextankery;

// Puts the state above to its start values (a new drawing; each test).
void auswahlzustandzuruecksetzen();
