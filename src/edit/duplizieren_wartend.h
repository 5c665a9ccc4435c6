#pragma once
// Saving and restoring the selection, and duplicating it. Stand-in until the editing routines
// that own them are built.
#include <cstdint>

/// auswahlvorhanden as auswahlmerken found it
extern std::uint8_t auswahlvorhandensicherung;

// The selected flags of positions 1..listenende and auswahlvorhanden, saved and restored.
void auswahlmerken();
void auswahlwiederherstellen();
// Waits for the duplicating routines: copies nothing yet, the selection stays on the sources.
void markierteduplizieren();
