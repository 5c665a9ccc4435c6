#pragma once
// The transform that the arrow tool and the edit palette's panels have pending: they set these
// values, then ask for the preview of the selection under them, and the commands apply them.
// werkzeug chooses which one applies: 600 rotate, 601, 602 and 610 mirror, 609 scale, 608 move.
#include <cstdint>

/// rotation angle in degrees (the negative of the angle the user entered) and its centre in
/// drawing units
extern float transformwinkel;
extern double transformzentrumx, transformzentrumy;
/// mirror axis through (x1, y1) and (x2, y2), drawing units
extern double spiegelachse[4];
/// scaling centre (drawing units) and factors
extern double skalierzentrumx, skalierzentrumy;
extern double skalierfaktorx, skalierfaktory;
/// move offsets in drawing units, for the frame-only preview
extern double verschiebungx, verschiebungy;
