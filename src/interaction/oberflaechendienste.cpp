#include "interaction/oberflaechendienste.h"

#include "interaction/pfeil.h"
#include "render/overlays.h"
#include "render/zeichenflaeche.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

Oberflaechendienste standard()
{
    Oberflaechendienste d;
    d.timer6 = [](bool) {};
    d.pantimer = [](bool) {};
    d.eingabenuebernehmen = [] {};
    d.setdummyfocus = [] {};
    d.dummyhatfokus = [] { return true; };
    d.fortschrittsichtbar = [] { return false; };
    d.hscrollposition = [] { return 0; };
    d.vscrollposition = [] { return 0; };
    d.hscrollsetzen = [](int) {};
    d.vscrollsetzen = [](int) {};
    d.flaechenbreite = [] { return hauptzeichenflaeche ? hauptzeichenflaeche->width() : 0; };
    d.flaechenhoehe = [] { return hauptzeichenflaeche ? hauptzeichenflaeche->height() : 0; };
    d.flaecheaufbildschirm = [] {
        if (!hauptzeichenflaeche)
            return QRect();
        return QRect(hauptzeichenflaeche->mapToGlobal(QPoint(0, 0)), hauptzeichenflaeche->size());
    };
    d.bildschirm = [] {
        QScreen *s = QGuiApplication::primaryScreen();
        return s ? s->geometry() : QRect(0, 0, 1600, 1000);
    };
    d.cursorsetzen = [](Flaechencursor) {};
    d.kontextmenue = [](bool, int, int) {};
    d.editierpalette = [] {};
    d.neuzeichnen = [] {};
    d.autosave = [] {};
    d.hilfemodus = [] { return false; };
    d.wartecursor = [] { return false; };
    d.statustext = [](const QString &) {};

    d.rahmenloeschen = [] { auswahlrahmenloeschen(); };
    d.objektpunkteloeschen = [] { objektpunkteloeschen(); };
    d.objektpunkteberechnen = [] { griffpunkteermitteln(); };
    d.kontextmenuvorbereiten = [] {};
    d.koordinaten = [] {};
    d.koordinatenpanelsichtbar = [] { return false; };
    d.koordinatenpanelinit = [] {};
    d.koordinatenpanelok = [] {};
    d.datenstrukturpruefen = [] {};
    d.optionsteuerungen = [](std::uint16_t) {};
    d.klassenanzeigen = [](std::uint16_t) {};
    d.freihandflaechenattribute = [](std::int32_t) {};
    d.symbolablegen = [](int, int) {};
    d.makrofortsetzen = [] {};
    d.makroeditoroffen = [] { return false; };
    d.feldzuruecksetzen = [] { return false; };
    d.transformabbrechen = [] { return false; };
    d.pfeilgummiband2 = [] { pfeilgummiband2(); };
    d.trimmobjekte = [] { return std::vector<std::int32_t>(); };
    d.timer5 = [](int) {};
    d.timer5an = [] { return false; };
    d.alleszeigen = [] {};
    d.naechsteebene = [] {};
    d.vorigeebene = [] {};
    return d;
}

} // namespace

Oberflaechendienste &oberflaechendienste()
{
    static Oberflaechendienste d = standard();
    return d;
}

void oberflaechendienstezuruecksetzen()
{
    oberflaechendienste() = standard();
}
