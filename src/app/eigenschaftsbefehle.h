#pragma once
// Small main-window commands of the property and view menus and tool bars: the colour
// exchange beside the current colours, "&Alles zeigen", the undo counters' clean-up and the
// right button on the snap and clipboard buttons.
class TFenster;

void eigenschaftsbefehleerstellen(TFenster *f);
// Shortens the undo history to ten steps when the user agrees (from step 11 on).
void Panel_undoanzeigeClick();
// Exchanges line and fill colour, and fill and second colour of the selected two-colour areas.
void SpeedButton3Click(TFenster *f);
// Fits the drawing into the window; an empty drawing fits the sheet.
void Alleszeigen2Click(TFenster *f);
