#include "edit/ebenenduplizieren.h"

#include "core/globals.h"
#include "core/undo.h"
#include "edit/duplizieren.h"

#include <QString>

namespace {

// duplizierenaufebene and the active layer and sub-layer come back also after a fault.
struct Ebenenwahl {
    std::uint8_t ebene = aktivesplanteil, folie = aktivefolie;
    Ebenenwahl() { duplizierenaufebene = 1; }
    ~Ebenenwahl()
    {
        duplizierenaufebene = 0;
        aktivesplanteil = ebene;
        aktivefolie = folie;
    }
    Ebenenwahl(const Ebenenwahl &) = delete;
    Ebenenwahl &operator=(const Ebenenwahl &) = delete;
};

bool ebenesichtbar(int l, int aktiv)
{
    return l == aktiv || allesichtbar == 1 || planteilanzeige == 1 || (planteilanzeige == 2 && planteilsichtbar[l] == 1);
}

} // namespace

std::int32_t duplizierenaufalleebenen()
{
    const Ebenenwahl wahl;
    const QString name = foliennamen[wahl.ebene][wahl.folie];
    undoschritt();
    std::int32_t kopien = 0;
    try {
        for (int l = 1; l <= 250; ++l) {
            if (l == wahl.ebene || planteilnamen[l].isEmpty())
                continue;
            // A slot named so anywhere wins over the first free one, which may lie before it.
            int ziel = 0, frei = 0;
            for (int s = 1; s <= 250 && ziel == 0; ++s) {
                if (foliennamen[l][s] == name)
                    ziel = s;
                else if (frei == 0 && foliennamen[l][s].isEmpty())
                    frei = s;
            }
            if (ziel == 0 && frei == 0)
                continue;
            if (ziel == 0) {
                foliennamen[l][frei] = name;
                ziel = frei;
            }
            aktivesplanteil = static_cast<std::uint8_t>(l);
            zielfolie = static_cast<std::uint8_t>(ziel);
            markierteduplizieren();
            ++kopien;
        }
    } catch (...) {
        // a failed copy ends the command; what was copied stays in the step
    }
    return kopien;
}

std::int32_t duplizierenaufalleunterebenen(Unterebenenziel ziel)
{
    const Ebenenwahl wahl;
    std::int32_t kopien = 0;
    try {
        for (int l = 1; l <= 250; ++l) {
            if (ziel == Unterebenenziel::aktiveebene && l != wahl.ebene)
                continue;
            if (planteilnamen[l].isEmpty())
                continue;
            if (ziel == Unterebenenziel::sichtbareebenen && !ebenesichtbar(l, wahl.ebene))
                continue;
            aktivesplanteil = static_cast<std::uint8_t>(l);
            for (int s = 1; s <= 250 && !foliennamen[l][s].isEmpty(); ++s) {
                if (l == wahl.ebene && s == wahl.folie)
                    continue;
                if (kopien == 0)
                    undoschritt();
                zielfolie = static_cast<std::uint8_t>(s);
                markierteduplizieren();
                ++kopien;
            }
        }
    } catch (...) {
    }
    return kopien;
}
