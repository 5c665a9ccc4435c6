#pragma once
// The architecture palette's presets (wall, door, window and parapet pens and styles, the fill
// choice), filled each time the palette is chosen.
void archi_init();
