#pragma once
class TFenster;

// The group, bitmap, marker and gradient information forms: their on-demand factories and
// what they reach of the main window.
void infoformenerstellen(TFenster *fenster);
