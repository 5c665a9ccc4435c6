#pragma once
// The edit menu's commands on the selection: duplicate (in place, onto all layers or
// sub-layers), fix and release, align, the duplicate searches, partial moving and the frame
// cut-out. Built once by the main window.
class TFenster;

void bearbeitungsbefehleerstellen(TFenster *f);

void Duplizieren1Click();
void DuplizierenaufalleEbenen1Click();
// 0 "der aktiven Ebene", 1 "aller sichtbaren Ebenen", 2 "aller Ebenen"
void DuplizierenaufalleUnterebenenClick(int ziel);
void Fixieren1Click();
void Fixierungaufheben1Click();
void Fixierungtemporaerdeaktivieren1Click();
// 1 left, 2 top, 3 right, 4 bottom, 5 centred horizontally, 6 centred vertically
void AusrichtenClick(int modus);
// 0 lines, 1 circles and ellipses, 2 polygons, 3 objects sharing one record (no dialog)
void DoppelteloeschenClick(int art);
void AufgezogenenRahmenanzeigen1Click();
void Verschiebenteilmarkierter1Click();
void RahmenAusschneiden1Click();
void RahmenKopieren1Click();
