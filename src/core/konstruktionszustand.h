#pragma once
// The state of the construction tools that other modules read or rescale.
/// the reference line picked by the construction tools (drawing coordinates), which the length
/// entry of the coordinate panel projects onto
extern double linie1x1, linie1y1, linie1x2, linie1y2;
/// the remembered fixed distances of the distance dialogs, in drawing units: of the parallels
/// (208, 807) and the concentric arc (213), and of the concentric guide arc (812); a change of
/// the effective scale rescales them so that they keep their value in the user's unit
extern double festabstand, hilfslinienfestabstand;
