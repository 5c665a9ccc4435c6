#include "app/projektdatenanbindung.h"

#include "app/fenster.h"
#include "core/integritaet.h"
#include "layers/TProjektdaten.h"
#include "layers/projektdaten.h"
#include "macro/makrozustand.h"

void projektdatenquellenanbinden(TFenster *)
{
    Projektdatenquellen &q = projektdatenquellen;
    q.makroversion = [] { return makroversion(); };
    q.zeichnungsdateiname = [] { return speicherdateiname; };
}

void projektdatendialoganbinden(TFenster *f)
{
    Projektdatendialoghaken &h = projektdatendialoghaken;
    h.figurzeichnen = [f] { f->Figurzeichnen(); };
    h.hilfezeigen = [f](int thema) { f->hilfezeigen(thema); };
}
