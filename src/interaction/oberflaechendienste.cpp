#include "interaction/oberflaechendienste.h"

#include "interaction/pfeil.h"
#include "render/overlays.h"
#include "render/zeichenflaeche.h"

#include <QGuiApplication>
#include <QScreen>

namespace oberflaechenvorgabe {

int flaechenbreite() { return hauptzeichenflaeche ? hauptzeichenflaeche->width() : 0; }
int flaechenhoehe() { return hauptzeichenflaeche ? hauptzeichenflaeche->height() : 0; }

QRect flaecheaufbildschirm()
{
    if (!hauptzeichenflaeche)
        return QRect();
    return QRect(hauptzeichenflaeche->mapToGlobal(QPoint(0, 0)), hauptzeichenflaeche->size());
}

QRect bildschirm()
{
    QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1600, 1000);
}

void rahmenloeschen() { auswahlrahmenloeschen(); }
void objektpunkteloeschen() { ::objektpunkteloeschen(); }
void objektpunkteberechnen() { griffpunkteermitteln(); }
void pfeilgummiband2() { ::pfeilgummiband2(); }

} // namespace oberflaechenvorgabe

Oberflaechendienste &oberflaechendienste()
{
    static Oberflaechendienste d;
    return d;
}

void oberflaechendienstezuruecksetzen()
{
    oberflaechendienste() = Oberflaechendienste{};
}
