#pragma once
// The print job: sheets first..last (1-based; both 1 for a single sheet and for a selection
// print) on the current printer, fitted or 1:1, tiled over several pages, directly or in
// rastered bands, with the sheet frame, fold marks and cut marks. A plain routine, so every
// printout (sheets, views, the load-catchment module) goes through it.
#include <cstdint>

void blaetterdrucken(std::int32_t erstes, std::int32_t letztes);

// The sheet frame and fold marks of the current printer page (the job's canvas and state).
void blattrahmendrucken();

// Matches the sheet format and the current printer: the sheet from the printer's page or the
// printer's orientation from the sheet, the unprintable margins, `druckversatzignorieren`.
void druckerblattabgleichen();

// The printer's name in the settings file (section "Druckereinstellungen").
void druckernamespeichern();
