// Least handlers of the tool engines that are not built yet (line and area figures, the arrow
// tool, trimming, constructions, measuring, gradients, bitmaps, texts). A click or move
// does nothing; an abort returns the tool to its first phase, as every engine's abort does. Each
// engine replaces its row's handlers when it is built.
#include "core/werkzeugereignisse.h"
#include "interaction/werkzeugtabelle.h"

void wartendehandlereinsetzen(Werkzeugmodul &m)
{
    for (auto &h : m.klick)
        h = [](QObject *, double, double) {};
    for (auto &h : m.bewegen)
        h = [](QObject *, double, double) {};
    m.abbruch = [] { ersterschritt(); };
    m.rechtsabbruch = nullptr;
    m.gummibandloeschen = [] {};
}
