#pragma once
// Rescaling the selection to a layer scale. Stand-in until the scaling routines are built.

// Waits for the scaling routines: leaves the selection unscaled.
void aufebenenmassstabskalieren(double massstab);
