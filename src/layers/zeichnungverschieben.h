#pragma once
// The shift of a sheet switch: every entry of the list moves, also those kept for undo and
// redo, so that undo cannot bring an object back at its old place on the plane.

void zeichnungverschieben(double dx, double dy);
