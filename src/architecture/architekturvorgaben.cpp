#include "architecture/architekturvorgaben.h"

#include "core/globals.h"
#include "core/zahlformat.h"

double wanddicke = 0;
double tuerbreite = 0;
double fensterbreite = 0;
bool wandschraffiert = true;
Archfeldzugriff archfeldzugriff;

namespace {

double wert(Archfeld f)
{
    switch (f) {
    case Archfeld::wanddicke: return wanddicke;
    case Archfeld::tuerbreite: return tuerbreite;
    case Archfeld::fensterbreite: return fensterbreite;
    }
    return 0;
}

QString zahltext(double v) { return zd::allgemeinformat(v, zd::systemdezimaltrennzeichen()); }

} // namespace

QString archfeldtext(Archfeld f)
{
    if (archfeldzugriff.text)
        return archfeldzugriff.text(f);
    return zahltext(wert(f) * einheitenfaktor);
}

void archfeldsetzen(Archfeld f, double mm)
{
    if (archfeldzugriff.setzen)
        archfeldzugriff.setzen(f, zahltext(mm * einheitenfaktor));
}

QString archschraffurdrehung()
{
    return archfeldzugriff.schraffurdrehung ? archfeldzugriff.schraffurdrehung() : QString();
}
