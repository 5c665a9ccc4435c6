#pragma once
// The main window's share of the macro language: the menu "&Makros" with its file commands,
// the macro panel with its abort button, and the services a run reaches in the window.
class TFenster;

void makroanbindungerstellen(TFenster *f);
// Every entry of macro/makrodienste.h `makrodienste()` the window serves.
void makrodiensteanbinden(TFenster *f);
// Runs the auto-start macro when one is set (after a new drawing).
void autostartmakrostarten();
