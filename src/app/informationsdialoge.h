#pragma once
// The information forms of the arrow tool's double click: their factories and the main-window
// calls they need.
class TFenster;

void informationsdialogeerstellen(TFenster *f);
void informationsdialoghakenanbinden(TFenster *f);
