#include "app/infoformenanbindung.h"

#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "edit/entfernen.h"
#include "files/einstellungsgruppen.h"
#include "styles/TBitmapinformation.h"
#include "styles/TGruppeninformation.h"
#include "styles/infoformdienste.h"

#include <QComboBox>
#include <QPointer>

void infoformenerstellen(TFenster *f)
{
    formfabriksetzen(QStringLiteral("gruppeninfo"), [f] { return new TGruppeninformation(f); });
    formfabriksetzen(QStringLiteral("bitmapinfo"), [f] {
        return new TBitmapinformation(f, f->findChild<QComboBox *>(QStringLiteral("ComboBox8")));
    });

    QPointer<TFenster> fenster(f);
    Infoformdienste &d = infoformdienste();
    d.hilfezeigen = [fenster](int thema) {
        if (fenster)
            fenster->hilfezeigen(thema);
    };
    d.neuzeichnen = [fenster] {
        if (fenster)
            fenster->Figurzeichnen();
    };
    d.loeschen = [fenster] {
        markiertenbereichloeschen();
        if (fenster)
            fenster->Figurzeichnen();
    };
    d.toolboxcursor = [fenster] {
        if (fenster)
            fenster->toolboxcursor();
    };
    d.sekundaerfarbesetzen = [](std::int32_t farbe) { sekundaerfarbe = farbe; };
}
