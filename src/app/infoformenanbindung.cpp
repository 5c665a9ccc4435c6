#include "app/infoformenanbindung.h"

#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "files/einstellungsgruppen.h"
#include "styles/TBitmapinformation.h"
#include "styles/TGruppeninformation.h"
#include "styles/infoformdienste.h"

#include <QPointer>

void infoformenerstellen(TFenster *f)
{
    formfabriksetzen(QStringLiteral("gruppeninfo"), [f] { return new TGruppeninformation(f); });
    formfabriksetzen(QStringLiteral("bitmapinfo"), [f] { return new TBitmapinformation(f); });

    QPointer<TFenster> fenster(f);
    Infoformdienste &d = infoformdienste();
    d.toolboxcursor = [fenster] {
        if (fenster)
            fenster->toolboxcursor();
    };
    d.sekundaerfarbesetzen = [](std::int32_t farbe) { sekundaerfarbe = farbe; };
    d.sekundaerfarbe = [] { return sekundaerfarbe; };
}
