#pragma once
class QGridLayout;
class TFenster;

// Creates the coordinate-entry panel in the last row of the work area, its F2 command and its
// tool button, and connects them to the window.
void koordinatenpanelerstellen(TFenster *fenster, QGridLayout *gitter);
