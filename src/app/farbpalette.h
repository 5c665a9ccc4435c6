#pragma once
// The main window's colour palette and the pen presets of the quick-access form.
class TFenster;

// Shows the colour palette again after the current colours changed.
void refreshpalette();
// Releases the pen-preset buttons of the quick-access form: a pen, style or line-end choice
// no longer matches a preset.
void resetstifte();
// Reloads the texture list of the texture library panel from the current texture folder.
void refreshtexturen();
