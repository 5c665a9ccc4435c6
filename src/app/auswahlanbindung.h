#pragma once
class TFenster;

// Installs every entry of the selection's `auswahlhaken` (edit/auswahlhaken.h).
void auswahlhakenanbinden(TFenster *f);
