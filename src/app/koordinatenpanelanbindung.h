#pragma once
class QGridLayout;
class TFenster;

// Creates the coordinate-entry panel in the last row of the work area, its F2 command and its
// tool button, and connects them to the window.
void koordinatenpanelerstellen(TFenster *fenster, QGridLayout *gitter);
// The panel's services: the window's help, shortcuts and layout, the tool button, the
// three-point arc preview of the tool engines.
void koordinatenpaneldiensteanbinden(TFenster *fenster);

// The command "Tastatur" (Enter): confirms the coordinate-entry panel, carries out an open
// transform panel and confirms a focused option field, each in turn.
void Tastatur1Click(TFenster *fenster);
