#pragma once
// "Bitmap exportieren..." of the object context menu: saves the picked bitmap's picture.

void Bitmapexportieren1Click();
