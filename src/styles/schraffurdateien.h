#pragma once
// Start-up of the hatch library: the one-time conversion of the old hatch ini file and the
// clean-up of the pattern file names in the two hatch folders.
#include <functional>

#include "render/schraffurrender.h"

// The main window calls this once when it is first shown, with the hatch dialog's pattern
// object and the dialog's reload of its pattern list.
void schraffuren_init(TMBSchraffur &muster, const std::function<void()> &musterlisteladen = {});
