#pragma once
// "Löschen aller doppelten": objects lying exactly on an equal object of their kind. Each
// search keeps the copy drawn last, selects every earlier one, asks, and on Yes deletes the
// selected copies as one undo step. The searches do not ask the selectability test: fixed
// objects and objects on protected or hidden layers count like any other.
#include <cstdint>

/// 1 when the duplicate dialog was left with "&OK"
extern std::uint8_t duplikatbestaetigt;

// bereich: 0 the whole drawing, 1 the active layer, 2 its active sub-layer. identisch: the
// copy must agree in its parameters too ("Nur bei identischen Parametern löschen"). Each
// returns the number of copies found; the caller redraws.
std::int32_t doppeltelinienloeschen(std::uint8_t bereich, bool identisch);
std::int32_t doppeltekreiseloeschen(std::uint8_t bereich, bool identisch);
std::int32_t doppeltepolygoneloeschen(std::uint8_t bereich, bool identisch);
// Lines whose list entries refer to one record, in the whole drawing.
std::int32_t identischeobjekteloeschen();
