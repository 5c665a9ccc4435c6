#pragma once
// The exit checks of numeric fields live beside the widgets in render, where every dialog
// folder reaches them.
#include "render/eingabewidgets.h"
