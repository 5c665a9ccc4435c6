#include "interaction/werkzeugstart.h"

#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "files/einstellungsgruppen.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugtabelle.h"
#include "platform/uhr.h"
#include "render/ansichtzustand.h"
#include "render/objektrenderer.h"
#include "render/zeichenflaeche.h"
#include "core/wertesicherung.h"

#include <cmath>
#include <cstdlib>

namespace {

Oberflaechendienste &d() { return oberflaechendienste(); }

bool istcode(std::initializer_list<int> codes)
{
    for (int c : codes)
        if (werkzeug == c)
            return true;
    return false;
}

zd::Leinwand *flaechenleinwand() { return hauptzeichenflaeche ? &hauptzeichenflaeche->leinwand() : nullptr; }

void xorstift()
{
    if (zd::Leinwand *c = flaechenleinwand()) {
        c->setStiftModus(zd::StiftModus::Xor);
        c->setPinselStil(zd::PinselStil::Clear);
        c->setStiftBreite(1);
    }
}

// The single edited element's extents as the partial-repaint frame, widened by 10 pixels.
void einzelrahmensetzen()
{
    einzelbereichberechnen();
    rahmenlinks = zd::roundToInt(bereichxmin / zoomfaktor) - 10;
    rahmenoben = zd::roundToInt(bereichymin / zoomfaktor) - 10;
    rahmenrechts = zd::roundToInt(bereichxmax / zoomfaktor) + 10;
    rahmenunten = zd::roundToInt(bereichymax / zoomfaktor) + 10;
    bereichsrefresh = 1;
}

} // namespace

void gummibandstift()
{
    xorstift();
    if (zd::Leinwand *c = flaechenleinwand())
        c->setStiftFarbe(zd::rgbFarbe(255, 255, 255));
}

std::int64_t werkzeugtick() { return std::llabs(zd::uhr::jetztMs()); }

void gummibandvergessen()
{
    altepositionx = -1.0;
    altepositiony = -1.0;
}

void startparameter()
{
    bildschirmrefresh = 0;
    try {
        bearbeitungsmodus = 0;
        const bool punkteditbleibt = auswahlbehalten || punkteditbehalten || istcode({601, 142, 602, 100})
                                     || werkzeug == nullpunktwerkzeug || (werkzeug == wzPolygonauswahl && texturmodus);
        if (verschiebenaktiv && !punkteditbleibt) {
            d().objektpunkteloeschen();
            einzelrahmensetzen();
            auswahlaufheben();
            d().neuzeichnen();
        }
        if (werkzeug == wzZoom) {
            // The zoom window's abort returns to the tool it interrupted; its own start must not
            // run it, or the button would leave the previous tool current.
            clr();
            if (leerpanelaktiv)
                cursorclip(false);
            eingabeschritt2 = eingabeschritt3 = eingabeschritt4 = eingabeschritt5 = 0;
        } else if (!istcode({601, 602, 142})) {
            clr();
            toolboxcursor();
        }
        eingabeschritt1 = 1;
        gummibandvergessen();
        xorstift();
        if (d().koordinatenpanelsichtbar())
            d().koordinatenpanelinit();
        const std::int64_t jetzt = werkzeugtick();
        if (jetzt > pruefzeit + 15000) {
            d().datenstrukturpruefen();
            pruefzeit = jetzt;
        }
        if (!istcode({119, 39, 100}) && !folienimportaktiv && !beschaeftigt)
            d().autosave();
    } catch (...) {
        d().datenstrukturpruefen();
    }
    d().optionsteuerungen(werkzeug);
    d().klassenanzeigen(werkzeug);
    flaechencursoraktualisieren();
}

void clr()
{
    if (textobjektposition != 0)
        return;
    try {
        blinkstopp = 1;
        fadenkreuzumgeschaltet = 0;
        werkzeuggummibandloeschen();
        eingabesperre1 = eingabesperre2 = eingabesperre3 = eingabesperre4 = eingabesperre5 = 0;
        gummibandvergessen();
        if (bearbeitungsmodus && !koordinateneingabegesperrt) {
            if (!auswahlbehalten) {
                rahmenloeschen();
                auswahlaufheben();
            }
            bearbeitungsmodus = 0;
            keinemarkierungsfarbe = 0;
        }
    } catch (...) {
        d().datenstrukturpruefen();
    }
}

void funktionsabbruch()
{
    abbruchlaeuft = 1;
    werkzeugabbruch();
    abbruchlaeuft = 0;
}

void cursorclip(bool eintreten)
{
    const bool crosshair = fadenkreuz != 0 && !istcode({130, 131, 132});
    if (eintreten && !leerpanelaktiv) {
        const QRect r = koordinateneingabeaktiv ? d().bildschirm() : d().flaecheaufbildschirm();
        flaechenlinks = r.left();
        flaechenoben = r.top();
        flaechenrechts = r.left() + r.width();
        flaechenunten = r.top() + r.height();
        leerpanelaktiv = 1;
        if (crosshair)
            d().cursorsetzen(Flaechencursor::Unsichtbar);
    } else if (!eintreten && leerpanelaktiv) {
        const QRect r = d().bildschirm();
        flaechenlinks = r.left();
        flaechenoben = r.top();
        flaechenrechts = r.left() + r.width();
        flaechenunten = r.top() + r.height();
        leerpanelaktiv = 0;
        if (crosshair)
            d().cursorsetzen(Flaechencursor::Pfeil);
    }
}

void toolboxcursor()
{
    if (leerpanelaktiv)
        cursorclip(false);
    if (!fadenkreuzumgeschaltet) {
        funktionsabbruch();
        gummibandvergessen();
    }
}

void pfeilaktiv()
{
    d().editierpalette();
    werkzeug = wzPfeil;
    ersterschritt();
    pfeilaktiviert = 1;
}

void funktionaus()
{
    werkzeug = wzKein;
}

void rahmenzeichnen()
{
    if (werkzeug == wzWand || werkzeug == wzWandzug)
        return;
    figurdienste().rahmenzeichnen();
}

void rahmenloeschen()
{
    d().rahmenloeschen();
}

void marker(double x, double y)
{
    zd::Leinwand *c = flaechenleinwand();
    if (!c)
        return;
    const int mx = zd::roundToInt(x / zoomfaktor);
    const int my = zd::roundToInt(y / zoomfaktor);
    c->moveTo(mx - 5, my - 5);
    c->lineTo(mx + 6, my + 6);
    c->moveTo(mx + 5, my - 5);
    c->lineTo(mx - 6, my + 6);
    hauptzeichenflaeche->zeigen();
}

void objektzeichnen(std::int32_t position, bool referenzkreuz)
{
    if (makrozeichnen)
        return;
    try {
        druckgross = 0;
        zd::Leinwand *flaeche = flaechenleinwand();
        if (!flaeche)
            return;
        zd::Leinwand &c = schnellerrefresh ? zeichenpufferleinwand() : *flaeche;
        const int breite = d().flaechenbreite();
        const int hoehe = d().flaechenhoehe();
        c.setClipRect(QRect(0, 0, breite, hoehe));
        if (referenzkreuz)
            figurdienste().referenzpunktzeichnen();
        objektgezeichnet = 1;
        abbruchflag = 0;
        c.setStiftFarbe(zd::rgbFarbe(0, 0, 0));
        c.setPinselFarbe(zd::rgbFarbe(255, 255, 255));
        c.setPinselStil(zd::PinselStil::Solid);
        c.setStiftBreite(1);
        c.setStiftModus(markerpunkteanzeige ? zd::StiftModus::White : zd::StiftModus::Copy);
        zeichnungzeichnen(c, position, position, bildversatzx, bildversatzy, breite, hoehe, 0, 0, breite, hoehe,
                          zoomfaktor, massstab);
        objektlinienstil = 0;
        if (!d().timer5an())
            gummibandvergessen();
        c.setStiftModus(zd::StiftModus::Xor);
        c.setPinselStil(zd::PinselStil::Clear);
        c.setStiftBreite(1);
        objektgezeichnet = 0;
        if (referenzkreuz)
            figurdienste().referenzpunktzeichnen();
        c.resetClip();
        if (uebersichtoffen)
            figurdienste().uebersichtobjektzeichnen(position);
        if (referenzkreuz && schnellerrefresh) {
            flaeche->bitBlt(0, 0, breite, hoehe, zeichenpufferleinwand(), 0, 0);
            gummibandvergessen();
            rahmengezeichnet = 0;
            if (auswahlvorhanden && werkzeug != wzInformation && !schnellanzeigeaktiv && !panelmodus &&
                !folienimportaktiv)
                rahmenzeichnen();
            kopierenaktiv = 0;
            if (verschiebenaktiv)
                figurdienste().objektpunktezeigen();
        }
        hauptzeichenflaeche->zeigen();
    } catch (...) {
    }
}

void Timer5Timer()
{
    const std::uint8_t schnell = schnellerrefresh;
    schnellerrefresh = 0;
    static bool aus = false;
    aus = !aus;
    if (objektposition != 0) {
        std::vector<std::int32_t> objekte;
        if (werkzeug == wzTrimmen && trimmenmehrfach)
            objekte = d().trimmobjekte();
        else
            objekte.push_back(objektposition);
        if ((werkzeug == wzWinkelhalbierende || werkzeug == wzHilfsliniewinkelhalbierende) && werkzeugobjekt1 != 0)
            objekte.push_back(werkzeugobjekt1);
        auto alle = [&] {
            for (std::int32_t p : objekte)
                if (p > 0 && p <= objektanzahl)
                    objektzeichnen(p, true);
        };
        if (blinkmodus == 1) {
            markerpunkteanzeige = aus ? 1 : 0;
            alle();
            markerpunkteanzeige = 0;
            d().timer5(aus ? 50 : 350);
        } else {
            blinkphase = 1;
            alle();
            blinkphase = 0;
        }
        if (blinkstopp) {
            blinkphase = 0;
            markerpunkteanzeige = 0;
            alle();
            d().timer5(0);
            blinkstopp = 0;
        }
    }
    schnellerrefresh = schnell;
}

void mitwerkzeugcode(std::uint16_t code, const std::function<void()> &anwenden)
{
    const zd::Wertesicherung vorher(werkzeug);
    werkzeug = code;
    if (anwenden)
        anwenden();
}
