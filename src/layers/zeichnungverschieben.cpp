#include "layers/zeichnungverschieben.h"

#include "core/objektliste.h"
#include "core/zeichenhilfen.h"
#include "edit/auswahlzustand.h"
#include "edit/duplizieren.h"
#include "edit/verschieben.h"

#include <cstddef>

void zeichnungverschieben(double dx, double dy)
{
    auswahlmerken();
    for (std::int32_t p = 1; p <= listenende; ++p)
        markierungen[static_cast<std::size_t>(p)] = 1;
    // Every entry is selected: the whole-layer choice of the move must not add anything.
    const std::uint8_t modus = bearbeitungsmodus;
    bearbeitungsmodus = 0;
    // Construction lines belong to the drawing too: they move whatever the guide-line setting.
    const std::uint8_t hilfslinien = hilfslinienverschiebbar;
    hilfslinienverschiebbar = 1;
    const std::int32_t anzahl = objektanzahl;
    objektanzahl = listenende;
    markierteverschieben(dx, dy);
    objektanzahl = anzahl;
    hilfslinienverschiebbar = hilfslinien;
    bearbeitungsmodus = modus;
    auswahlwiederherstellen();
}
