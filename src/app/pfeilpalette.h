#pragma once
// The edit palette's remaining controls (delete and group buttons, the pen and line-style
// boxes, the transparency field, "Füllen mit doppelter Genauigkeit", "Gruppen mit Namen"), the
// Edit menu's delete item, and the object context menu with its preparation before it opens.
#include <cstdint>

class TFenster;

void pfeilpaletteerstellen(TFenster *f);

// The edit palette's share of the selection's command enablement: the pen and style boxes
// undecided and the selection's controls shown, or those controls hidden.
void bereichsfunktionenaktiv();
void bereichsfunktioneninaktiv();
// Point editing of one object: the boxes show that object's pen and style.
void einzelelementfunktionenaktiv();

// The line style of an item of "Linienstil ändern": 0..30 -> 1..31, 31..79 -> 71..119,
// 80 -> 41, 81 -> 42, 82 upward -> 120 upward.
std::int16_t parameterlinienstil(int index);
// The item of "Linienstil ändern" that shows a style; -1 when none does.
int parameterstilindex(std::int16_t stil);

// "Zeichenstift ändern" and "Linienstil ändern": the selected objects get the pen or style of
// the item; the pen and style for new objects stay as they were.
void ComboBox12Click(int index);
void ComboBox13Change(int index);
// "Neue Transparenz zuweisen".
void SpeedButton39Click();

// Before the object context menu opens: which items are enabled, shown and how two read.
void kontextmenuvorbereiten();
// "Information..." and "Text editieren" of the object context menu.
void Information1Click();
void Texteditieren1Click();
void Zusatzinformationen1Click();
