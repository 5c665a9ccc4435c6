#pragma once
// The main window's printing, PDF, picture export and import commands, and the services the
// output module reaches of the window.
class TFenster;

void ausgabeerstellen(TFenster *f);
void ausgabediensteanbinden(TFenster *f);
// "&Drucken..." and "An&gepasst drucken...".
void Drucken1Click(TFenster *f, bool angepasst);
