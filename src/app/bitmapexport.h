#pragma once
// "Bitmap exportieren..." of the object context menu: the picked bitmap's picture as a JPEG or
// a Windows bitmap.
void Bitmapexportieren1Click();
