#pragma once
// Clearing the whole selection and the state that only makes sense with one.

void auswahlaufheben();
// The same, with the lines of vorlauf (still selected, unchanged since) taken into the
// repaint frame without reading them again.
struct Bereichvorlauf;
void auswahlaufheben(const Bereichvorlauf &vorlauf);
// The quiet form for tools that must not repaint now: no extents, no frame, no repaint.
void auswahlstillaufheben();
