#pragma once
class TFenster;

// Install every entry of the file commands' `dateibefehlsdienste()` (files/dateibefehle.h), of
// the reader's and writer's `zeichnungsdateidienste()` (files/zdzdatei.h) and of the settings
// groups' `einstellungsdienste()` and `hilfethemaoeffnen` (files/einstellungsgruppen.h,
// files/TSpeicherung.h).
void dateibefehlsdiensteanbinden(TFenster *f);
void zeichnungsdateidiensteanbinden(TFenster *f);
void einstellungsdiensteanbinden(TFenster *f);
