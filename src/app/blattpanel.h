#pragma once
// The sheets of the main window: the menu "Blätter" (new, the list of sheets to switch to,
// delete and edit the current sheet) and the sheet panel "Blattpanel" in the status bar (back,
// forward, the number field and the count). Both show the sheet table of layers/blaetter.h;
// the sheet commands there do the work.

class TFenster;

// Builds the menu and the panel; they show the sheets as they stand.
void blattpanelerstellen(TFenster *f);
// Menu items, panel, buttons and the menu's enabled state from the sheet table and the
// display switch "&Blatt darstellen" (the sheet commands only mean something on the sheet).
void blattsteuerungzeigen(TFenster *f);
// "Blatt zurück" and "Blatt vor" enabled as given.
void blattknoepfesetzen(TFenster *f, bool zurueck, bool vor);
