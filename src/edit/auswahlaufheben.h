#pragma once
// Clearing the whole selection and the state that only makes sense with one.

void auswahlaufheben();
// The quiet form for tools that must not repaint now: no extents, no frame, no repaint.
void auswahlstillaufheben();
