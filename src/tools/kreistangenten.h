#pragma once
// Tangents between two picked circles: the circles at objektposition (first pick) and
// werkzeugobjekt1 (second), the clicks in hilfspunkt1x/y and hilfspunkt2x/y (drawing
// coordinates).

// The inner or outer tangent line the clicks choose, in its own undo step; nothing for an
// ellipse or a circle inside the other.
void tangentezweikreise();
// Appends the half circle touching both circles from outside (the caller opens the undo step
// and stamps); false when it appended nothing.
bool tangentialbogen();
