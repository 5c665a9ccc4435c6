#include "app/infoformenanbindung.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "app/symbolanbindung.h"
#include "core/globals.h"
#include "files/einstellungsgruppen.h"
#include "interaction/pfeil.h"
#include "styles/TBitmapinformation.h"
#include "styles/TGruppeninformation.h"
#include "styles/TMarkerpunkte.h"
#include "styles/infoformdienste.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace {

constexpr int kThemaMarkerpunkte = 548;

} // namespace

void markerpunkteauswahl(TFenster *f)
{
    if (f->hilfeimmenue(kThemaMarkerpunkte))
        return;
    auto *form = qobject_cast<TMarkerpunkte *>(dauerform(QStringLiteral("TMarkerpunkte")));
    if (!form)
        return;
    form->auswahlmoduszeigen();
    f->Figurzeichnen();
    f->nachinformationsform();
    mausbewegungsperre = 1;
}

void infoformenerstellen(TFenster *f)
{
    formfabriksetzen(QStringLiteral("gruppeninfo"), [f] { return new TGruppeninformation(f); });
    formfabriksetzen(QStringLiteral("bitmapinfo"), [f] { return new TBitmapinformation(f); });

    if (QMenu *m = f->hauptmenue(QStringLiteral("Optionen1"))) {
        QAction *a = m->addAction(QStringLiteral("Mar&kerpunkte..."));
        a->setObjectName(QStringLiteral("Marker1"));
        QObject::connect(a, &QAction::triggered, f, [f] { markerpunkteauswahl(f); });
    }
}

void infoformdiensteanbinden(TFenster *f)
{
    Infoformdienste &d = infoformdienste();
    d.toolboxcursor = [f] { f->toolboxcursor(); };
    d.sekundaerfarbesetzen = [](std::int32_t farbe) { sekundaerfarbe = farbe; };
    d.sekundaerfarbe = [] { return sekundaerfarbe; };
    d.symbolinformationzeigen = [](const QString &gruppenname) { symbolinformationzeigen(gruppenname); };
}
