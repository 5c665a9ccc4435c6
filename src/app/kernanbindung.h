#pragma once
// The calls up of core: the store, undo, the attribute setters, the construction geometry,
// the text placeholders, the module paint boxes, the FK unit choice, the panel mode and the
// integrity check.
class TFenster;

void objektlistenhakenanbinden(TFenster *f);
void integritaetsdiensteanbinden(TFenster *f);
void undohakenanbinden(TFenster *f);
void attributhakenanbinden(TFenster *f);
void konstruktionshakenanbinden(TFenster *f);
void projektdatenanbinden(TFenster *f);
void modulzeichenflaecheanbinden(TFenster *f);
void fkeinheitenwahlanbinden(TFenster *f);
void panelmodushakenanbinden(TFenster *f);
