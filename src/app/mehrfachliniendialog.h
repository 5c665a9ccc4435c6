#pragma once
class TFenster;

// The multi-line properties dialog: its on-demand form, the menu command "&Mehrfachlinien..."
// and the right click on the tool button "Mehrfachlinie".
void mehrfachliniendialogerstellen(TFenster *fenster);
// Mehrfachlinien1Click: in help mode the dialog's help, else the dialog, modally.
void mehrfachliniendialogzeigen(TFenster *fenster);
// The multi-line dialog's help is the window's.
void parallelinfoshilfeanbinden(TFenster *fenster);
