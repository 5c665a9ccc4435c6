#pragma once
// Which commands of the main window are enabled: four routines that follow the selection and
// single-object point editing, and the 100 ms refresh on Timer6 of what follows the clipboard,
// the undo counters, the layer protection and the kinds of objects in the visible drawing.
class TFenster;

// Builds the undo and redo buttons with their counters and starts Timer6.
void befehlsfreigabeerstellen(TFenster *f);

void bereichsfunktionen_aktiv();
void bereichsfunktionen_inaktiv();
void einzelelementfunktionen_aktiv();
void einzelelementfunktionen_inaktiv();
// One tick of Timer6.
void Timer6Timer();
