#pragma once
// State that the hit tests read but that belongs to the surface, the tool engines, the layer
// tables and the guide-line service. It lives here until its owners move it below, where every
// module reaches it; the names and meanings are theirs.
#include "core/eingabezustand.h"
#include "core/hauptfensterzustand.h"
#include "core/hilfslinien.h"
#include "core/zeichenhilfen.h"
#include "core/werkzeugzustand.h"
#include "render/renderzustand.h"

#include <QString>
#include <cstdint>

/// 1 while Shift is held for the current click
extern std::uint8_t umschalttaste;
/// 1 = clicking a group member selects the member alone
extern std::uint8_t gruppenauswahlaus;
/// grip point being edited by the polygon point-edit tool (606), 1 .. markierteanzahl
extern std::int32_t aktuellergriffpunkt;
/// a symbol file was loaded for placing (the removal clears it)
extern std::uint8_t symbolgeladen;
/// a symbol or exchange-text import runs
extern std::uint8_t mbaimportaktiv;
/// a macro groups: the new group begin is marked drawn instead of selected
extern std::uint8_t makrogruppieren;
/// alignment of texts, 0 left, 1 centred, 2 right (text properties)
extern std::uint8_t textausrichtung;
/// check box "Hilfslinien auf Ebenen": construction lines belong to their layer
extern std::uint8_t hilfslinienaufebenen;
/// partial-move mode
extern std::uint8_t planteilverschieben;
/// the wall intersection runs
extern std::uint8_t wandverschneidungaktiv;
/// an import runs
extern std::uint8_t importlaeuft;
/// layer and sub-layer protection (1-based by layer and sub-layer)
extern std::uint8_t planteilgeschuetzt[251];
extern std::uint8_t folienschutz[251][251];
