#pragma once
// The hidden "Test" menu, reached only through its shortcuts, the hidden "Fangen" menu's
// shortcuts, and the drawing statistics entry of the help menu.
class TFenster;

void testmenueerstellen(TFenster *f);

void Debugger1Click(TFenster *f);
void SchnellerRefresh1Click(TFenster *f);
void LangsamerRefresh1Click(TFenster *f);
void Wndeberechnen1Click();
void Mauerseitewechsell1Click(TFenster *f);
void A21Click(int n); // named view n = 2 .. 12
void Zeichnungsstatistik1Click(TFenster *f);
