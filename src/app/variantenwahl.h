#pragma once
// The variant radio groups of the line, area and guide-line palettes, the right-button cycling
// of their family buttons, the marker kind choosers and the variant controls each tool button
// shows or hides.
class TFenster;

// Builds the groups into the palettes; called once from the constructor after the palettes
// and their option fields exist.
void variantenwahlerstellen(TFenster *f);

// Installs every group's click entry (interaction/varianten.h).
void variantenklickanbinden(TFenster *f);
