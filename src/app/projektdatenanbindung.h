#pragma once
// The drawing information's sources and its dialog's redraw and help, served by the window.
class TFenster;

// Every entry of layers/projektdaten.h `projektdatenquellen`.
void projektdatenquellenanbinden(TFenster *f);
// The two upward calls of the drawing-information dialog (layers/TProjektdaten.h).
void projektdatendialoganbinden(TFenster *f);
