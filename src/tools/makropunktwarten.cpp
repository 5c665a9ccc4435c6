#include "tools/makropunktwarten.h"

#include "core/eingabezustand.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugereignisse.h"
#include "edit/auswahlaufheben.h"
#include "edit/objektsuche.h"
#include "edit/suchroutinen.h"
#include "edit/verschieben.h"
#include "interaction/oberflaechendienste.h"
#include "render/overlays.h"

namespace {

// The reference point of the selection that a placement puts onto the click; false for a
// kind outside 0 .. 5.
bool bezugspunkt(double &x, double &y)
{
    switch (makrowerkzeug) {
    case 0: x = (bereichxmin + bereichxmax) / 2; y = (bereichymin + bereichymax) / 2; return true;
    case 1: x = bereichxmin; y = bereichymin; return true;
    case 2: x = bereichxmax; y = bereichymin; return true;
    case 3: x = bereichxmin; y = bereichymax; return true;
    case 4: x = bereichxmax; y = bereichymax; return true;
    case 5: x = makroankerx; y = makroankery; return true;
    default: return false;
    }
}

void platzieren()
{
    if (makroloeschen == 1) {
        bereichsrefresh = 1;
        auswahlloeschenundo();
        auswahlstillaufheben();
    } else {
        const double x = punkt1x * zoomfaktor + bildversatzx;
        const double y = punkt1y * zoomfaktor + bildversatzy;
        double bx = 0, by = 0;
        if (bezugspunkt(bx, by))
            markierteverschieben(x - bx, y - by);
        auswahlaufheben();
        auswahlvorhanden = 0;
    }
    oberflaechendienste().neuzeichnen();
    makroeingabe = 0;
}

void abfragen(std::int32_t X, std::int32_t Y)
{
    makrorueckgabe = 1;
    if (makromausabfrage == 1)
        liniesuchen(X, Y, 0, objektposition);
    if (makrobogenabfrage == 1)
        bogensuchen(X, Y, 1, objektposition);
    if (makrosymbolabfrage == 1) {
        const double px = punkt1x, py = punkt1y;
        objektposition = 0;
        objektsuchen(X, Y, objektposition);
        punkt1x = px;
        punkt1y = py;
        if (objektposition <= 0 || objektposition > objektanzahl || getobjekttyp(objektposition) != otGruppenanfang)
            objektposition = 0;
    }
    makroobjekt = objektposition;
}

} // namespace

void makropunktklick(std::int32_t X, std::int32_t Y)
{
    if (makroeingabe == 1)
        platzieren();
    else
        abfragen(X, Y);
    oberflaechendienste().makrofortsetzen();
    eingabeschritt2 = 0;
    eingabeschritt1 = 1;
}

void makropunktabbruch()
{
    if (abbruchlaeuft == 1)
        return;
    eingabeschritt1 = 1;
    makrorueckgabe = 2;
    if (makromausabfrage == 1)
        objektposition = 0;
    // A cancelled query picked nothing, whatever an earlier click left in the pick result.
    makroobjekt = 0;
    oberflaechendienste().makrofortsetzen();
    eingabeschritt2 = 0;
}
