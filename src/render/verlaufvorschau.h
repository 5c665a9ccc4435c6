#pragma once
// The gradient preview strip: one colour per pixel column from the first to the second
// colour, through RGB or (verlaufsrichtung 1) through hue, lightness and saturation, the other
// way round the colour circle when farbkreisgegenuhrzeigersinn is 1.
#include <QImage>
#include <cstdint>
#include <vector>

// Windows colour values of the columns 0..breite-1.
std::vector<std::int32_t> verlaufsspalten(std::int32_t farbe1, std::int32_t farbe2, int breite);
// The strip as a picture; vertikal draws column x as row x.
QImage verlaufsvorschau(std::int32_t farbe1, std::int32_t farbe2, int breite, int hoehe, bool vertikal = false);
