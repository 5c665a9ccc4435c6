#pragma once
// State of the surface events and the tool start: the measuring tools' extra points, the
// modifier and key state, the pan, the input locks and the mode variables the tool buttons set
// for the engines. The tool code `werkzeug` is in core/globals.h, the click phases in
// core/eingabezustand.h, the reference point and mouse position in core/werkzeugzustand.h.
#include "core/eingabezustand.h"
#include "core/werkzeugzustand.h"

#include <QString>
#include <cstdint>

// The first phase flag set from 1 to 5 is the phase the tool waits in.
// Back to the first phase: eingabeschritt1 = 1, the others 0.
void ersterschritt();

// ---- Points (surface pixels unless noted) ----
extern double hilfspunkt4x, hilfspunkt4y; // third phase point of the measuring tools
extern double hilfspunkt5x, hilfspunkt5y; // fifth phase point of the measuring tools

// ---- Modifiers and keys ----
extern std::uint8_t alttaste;
extern std::uint8_t tastegedrueckt; // a scroll-group key is down: its auto-repeat is ignored
extern std::uint8_t mausradwarten;
extern std::uint8_t griffwechsel;   // the hanging selection's handle steps to its next grip

// ---- Surface event state ----
extern std::uint8_t fangsperre;       // re-entry guard of the click snapping
extern std::uint8_t freihandaufnahme; // a freehand stroke is recorded
extern std::int32_t panstartx, panstarty, panletztex, panletztey, panx, pany;
extern std::uint8_t messenaktiv;
extern std::uint8_t duplizierenaktiv; // a context menu was opened: the next left click is swallowed
extern std::uint8_t uebersichtklick;  // the overview lost the focus: the next left click is swallowed
extern std::uint8_t gruppenmarkergesperrt; // group markers are not picked by the next click
extern std::uint8_t eingabesperre1, eingabesperre2, eingabesperre3, eingabesperre4, eingabesperre5;
extern std::uint8_t feldeingabeaktiv;      // an option field of the palettes has the focus
extern std::uint8_t koordinateneingabeaktiv;
extern QString symboldateiname;            // a symbol of the catalogue waits to be dropped

// ---- Tool start, clear and abort ----
extern std::uint8_t abbruchlaeuft;
extern std::uint8_t auswahlbehalten;
extern std::uint8_t punkteditbehalten;
extern std::uint8_t blinkstopp;
extern std::uint8_t fadenkreuzumgeschaltet;
extern std::uint8_t pfeilaktiviert;
extern std::int32_t flaechenlinks, flaechenoben, flaechenrechts, flaechenunten; // cursor area (screen)

// ---- Mode variables the tool buttons set for the engines ----
extern std::uint8_t mehrfachpolygon;
extern std::uint8_t mehrfachpolygonaktiv;
extern std::uint8_t linienspline;
extern std::uint8_t flaechenspline;
extern std::uint8_t messenzweipunkte;
extern std::uint8_t messenpunktgerade;
extern std::uint8_t messenhoehenangabe;
extern std::uint8_t masskettehorizontal;
extern std::uint8_t masskettevertikal;
extern std::uint8_t flaechenbemassung;
extern std::uint8_t texturmodus;
extern std::uint8_t nischenmodus;
extern std::uint8_t tuerlinks;
extern std::uint8_t koordinateneingabeflag1; // the origin tool moves the grid origin
extern std::uint8_t koordinateneingabeflag2; // the origin tool moves the coordinate origin
extern std::uint8_t rasterwinkelmitdrehen;

// ---- Read by the surface, set by the measuring engine ----
extern std::uint8_t kettenmassaktiv; // chained dimensions are being entered (code 316)

// ---- Macro point wait (code 39); its input kind makrowerkzeug and the reference point of kind 5
// (makroankerx, makroankery) are in render/overlays.h ----
extern std::uint8_t makromausabfrage;   // the click also picks a line (GETLINE)
extern std::uint8_t makrobogenabfrage;  // ... an arc (GETARC)
extern std::uint8_t makrosymbolabfrage; // ... the group under it (GETSYMBOL)
extern std::int32_t makrorueckgabe;     // 1 clicked, 2 cancelled, 3 middle click
extern std::int32_t makroobjekt;        // the object picked for the macro, 0 none
extern std::uint8_t makroloeschen;      // a placement click deletes the selection instead

// Every value above back to its start value.
void werkzeugzustandzuruecksetzen();
