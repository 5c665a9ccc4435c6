#pragma once
class TFenster;

// The group, bitmap, marker and gradient information forms: their on-demand factories, the
// opening of those that live for the whole run, and what they reach of the main window.
void infoformenerstellen(TFenster *fenster);
void infoformdiensteanbinden(TFenster *fenster);
// "Mar&kerpunkte..." (Marker1Click): symbol, size, colour and pen of the selected markers.
void markerpunkteauswahl(TFenster *fenster);
