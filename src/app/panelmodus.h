#pragma once
// Panel mode: while a transform panel is open or a macro runs, the commands that could change
// the drawing or the view are disabled.
class TFenster;

void panelmodusein(TFenster *f);
void panelmodusaus(TFenster *f);
// Installs the hooks for the callers below the window; called once from the constructor.
void panelmoduserstellen(TFenster *f);
