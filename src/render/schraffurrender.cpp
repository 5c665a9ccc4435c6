#include "render/schraffurrender.h"

// The pattern files and the line generator come with the hatch module; until then a pattern
// carries only its name and its families' default directions, and no hatch lines are drawn.

TMBSchraffur::TMBSchraffur(int)
    : name(QStringLiteral("<Keine Angaben>"))
{
    const int winkel[6] = {0, 45, 90, 135, 30, 30};
    for (int i = 0; i < 6; ++i)
        familien[i].richtung = winkel[i];
}

void TMBSchraffur::laden(const QString &n) { name = n; }

void schraffurzeichnen(Leinwand &, TMBSchraffur &, int, int, int, int, int, std::int32_t) {}
