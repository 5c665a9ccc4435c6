#pragma once
// The main window serves the named views and the sheets: the view tab row, redraws, the sheet
// panel and the sheets' questions (ansichtenanzeige, blattanzeige).

class TFenster;

void ansichtenanbindungerstellen(TFenster *f);

// Install every entry of layers/ansichten.h `ansichtenanzeige` and layers/blaetter.h
// `blattanzeige`.
void ansichtenanzeigeanbinden(TFenster *f);
void blattanzeigeanbinden(TFenster *f);
