#include "interaction/flaechenereignisse.h"

#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/gruppen.h"
#include "edit/nachbarzustand.h"
#include "edit/objektsuche.h"
#include "files/einstellungsgruppen.h"
#include "interaction/fangen.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/pfeil.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "render/ansichtzustand.h"
#include "render/zeichenflaeche.h"

#include <QCursor>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

Oberflaechendienste &d() { return oberflaechendienste(); }

bool istcode(std::initializer_list<int> codes)
{
    for (int c : codes)
        if (werkzeug == c)
            return true;
    return false;
}

bool ebenegeschuetzt()
{
    return schutznichtzeichnen
           && (planteilgeschuetzt[aktivesplanteil] || folienschutz[aktivesplanteil][aktivefolie]);
}

zd::Leinwand *flaechenleinwand() { return hauptzeichenflaeche ? &hauptzeichenflaeche->leinwand() : nullptr; }

int stiftpixel()
{
    return std::max(1, zd::roundToInt(stiftbreiten[aktuellerstift] / zoomfaktor));
}

void referenzkreuz()
{
    figurdienste().referenzpunktzeichnen();
}

// ---- the press waiting for the double-click decision ----
struct Wartend {
    bool aktiv = false;
    Mausereignis druck;
    bool losgelassen = false;
    std::int64_t loszeit = 0;
    std::vector<std::pair<bool, Mausereignis>> danach; // (is release, event) in arrival order
};
Wartend g_wartend;

// Where the last move handler set a working point: a press elsewhere, or in a phase the last
// move did not serve (the phase just advanced), first gets the move the engine would have seen,
// so the click never takes a working point left from an earlier figure.
struct Bewegung {
    int phase = 0;
    std::int32_t x = 0, y = 0;
};
Bewegung g_bewegung;

void normalerklick(const Mausereignis &e);
void mausbewegen(const Mausereignis &e);
void mausloslassen(const Mausereignis &e);

// The modifier flags of a left press: Shift, Ctrl or Alt (alone, or Alt with Ctrl).
void pressetasten(const Mausereignis &e)
{
    umschalttaste = strgtaste = alttaste = 0;
    if (e.knopf == Qt::LeftButton && e.knoepfe == Qt::LeftButton) {
        const Qt::KeyboardModifiers m = e.tasten & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (m == Qt::ShiftModifier)
            umschalttaste = 1;
        else if (m == Qt::ControlModifier)
            strgtaste = 1;
        else if (m == Qt::AltModifier || m == (Qt::AltModifier | Qt::ControlModifier))
            alttaste = 1;
    }
}

// No double click: the press gets its normal click, then what came after it, in order. The
// key held at the press counts, even when it was let go while the double click was pending.
void wartendenachholen()
{
    if (!g_wartend.aktiv)
        return;
    Wartend w = std::move(g_wartend);
    g_wartend = Wartend{};
    pressetasten(w.druck);
    try {
        normalerklick(w.druck);
    } catch (...) {
    }
    for (const auto &[los, ev] : w.danach)
        los ? mausloslassen(ev) : mausbewegen(ev);
}

void doppelklick(const Mausereignis &e)
{
    clr();
    if (auswahlvorhanden) {
        rahmenloeschen();
        auswahlaufheben();
    }
    if (verschiebenaktiv) {
        einzelbereichberechnen();
        auswahlvorhanden = 1;
        auswahlaufheben();
    }
    gummibandvergessen();
    werkzeug = wzInformation;
    bearbeitungsmodus = 0;
    if (umschalttaste)
        gruppenmarkergesperrt = 1;
    if (const auto &h = werkzeugmodul(Modul::pfeil).klick[0])
        h(e.sender, e.x, e.y);
    gruppenmarkergesperrt = 0;
    if (werkzeug == wzInformation)
        werkzeug = wzPfeil;
}

// The working point of a phase that the click snaps.
void phasenpunkt(int phase, double *&x, double *&y)
{
    const bool messen = werkzeug >= wzMessenvon && werkzeug <= wzMessenbis;
    static double *const normal[5][2] = {{&punkt1x, &punkt1y}, {&punkt2x, &punkt2y}, {&punkt3x, &punkt3y},
                                         {&punkt4x, &punkt4y}, {&hilfspunkt5x, &hilfspunkt5y}};
    static double *const gemessen[5][2] = {{&hilfspunkt1x, &hilfspunkt1y}, {&hilfspunkt2x, &hilfspunkt2y},
                                           {&hilfspunkt4x, &hilfspunkt4y}, {&hilfspunkt3x, &hilfspunkt3y},
                                           {&hilfspunkt5x, &hilfspunkt5y}};
    const auto i = static_cast<std::size_t>(phase - 1);
    x = messen ? gemessen[i][0] : normal[i][0];
    y = messen ? gemessen[i][1] : normal[i][1];
}

void linksklick(const Mausereignis &e)
{
    if (istcode({600, 608, 609, 610}))
        return;
    if (duplizierenaktiv) {
        duplizierenaktiv = 0;
        return;
    }
    if (uebersichtklick) {
        uebersichtklick = 0;
        return;
    }
    int n = aktuellephase();
    if (n == 0)
        return;
    if (n <= 4 && !koordinateneingabeaktiv
        && (g_bewegung.phase != n || g_bewegung.x != e.x || g_bewegung.y != e.y)) {
        mausbewegen(e);
        n = aktuellephase();
        if (n == 0)
            return;
    }
    const bool messen = werkzeug >= wzMessenvon && werkzeug <= wzMessenbis;
    double *px = nullptr, *py = nullptr;
    phasenpunkt(n, px, py);
    // The measuring tools hold phases 2 to 4 in drawing coordinates, snapped and restricted by
    // their move handler just now; snapping them again as pixels moved the point off the shown one.
    const bool zeichnungspunkt = messen && n >= 2 && n <= 4;
    if ((n <= 4 || messen) && !fangsperre && !zeichnungspunkt) {
        fangsperre = 1;
        double x = 0, y = 0;
        fangpunktsuchen(zd::roundToInt(*px), zd::roundToInt(*py), x, y);
        *px = x;
        *py = y;
        fangsperre = 0;
    }
    if (n == 1 && werkzeug == wzFarbewaehlen) {
        referenzkreuz();
    } else if (!(n == 1 && (werkzeug == wzEigenschaftenuebertragen || werkzeug == wzPixelfuellen))) {
        referenzkreuz();
        drehpunktx = zeichnungspunkt ? *px / zoomfaktor : bildversatzx / zoomfaktor + *px;
        drehpunkty = zeichnungspunkt ? *py / zoomfaktor : bildversatzy / zoomfaktor + *py;
        referenzkreuz();
    }
    g_bewegung = Bewegung{};
    werkzeugklick(n, e.sender, e.x, e.y);
}

void kontextmenueoeffnen(const Mausereignis &e, bool objektgetroffen)
{
    punkt1x = e.x;
    punkt1y = e.y;
    duplizierenaktiv = 1;
    const bool objektmenue = (objektgetroffen || auswahlvorhanden) && !planteilverschieben;
    if (objektmenue)
        d().kontextmenuvorbereiten();
    if (fadenkreuz)
        cursorclip(false);
    d().kontextmenue(objektmenue, e.x, e.y);
    if (fadenkreuz)
        cursorclip(true);
}

void rechtsklick(const Mausereignis &e)
{
    if (istcode({600, 608, 609, 610}))
        return;
    if (eingabeschritt1 == 0) {
        werkzeugrechtsabbruch();
        return;
    }
    clr();
    gummibandvergessen();
    if (kopierenaktiv) {
        einzelbereichberechnen();
        rahmenlinks = zd::roundToInt(bereichxmin / zoomfaktor) - 10;
        rahmenoben = zd::roundToInt(bereichymin / zoomfaktor) - 10;
        rahmenrechts = zd::roundToInt(bereichxmax / zoomfaktor) + 10;
        rahmenunten = zd::roundToInt(bereichymax / zoomfaktor) + 10;
        bereichsrefresh = 1;
    }
    bool getroffen = false;
    if (istcode({132, 134})) {
        if (const auto &h = werkzeugmodul(Modul::pfeil).abbruch)
            h();
    } else if (werkzeug == wzMakropunkt) {
        if (const auto &h = werkzeugmodul(Modul::linien).abbruch)
            h();
    } else if (werkzeug == wzTrimmen && werkzeugzaehler > 0) {
        if (const auto &h = werkzeugmodul(Modul::werkzeug).klick[1])
            h(e.sender, e.x, e.y);
    } else {
        toolboxcursor();
        if (!auswahlvorhanden) {
            if (!kopierenaktiv) {
                auswahlaufheben();
                objektposition = 0;
                objektsuchen(e.x, e.y, objektposition);
                if (objektposition > 0 && objektposition <= objektanzahl)
                    setmarkiert(objektposition, 1);
            }
            if (objektposition > 0 && objektposition <= objektanzahl) {
                getroffen = true;
                const std::uint8_t typ = getobjekttyp(objektposition);
                if (typ == otGruppenanfang) {
                    std::int32_t anfang = 0;
                    gruppemarkieren(objektposition + 1, 1, 1, anfang);
                    d().neuzeichnen();
                }
                if (typ == otLinie || typ == otPolygon || typ == otSpline || typ == otBezier || typ == otBemassung ||
                    typ == otBitmap || typ == otMetafile) {
                    d().objektpunkteberechnen();
                    auswahlvorhanden = 0;
                    kopierenaktiv = 1;
                    d().editierpalette();
                    pfeilaktiv();
                } else {
                    bereichberechnen();
                    rahmenzeichnen();
                }
            }
        }
    }
    kontextmenueoeffnen(e, getroffen);
    if (zd::Leinwand *c = flaechenleinwand()) {
        c->setStiftModus(zd::StiftModus::Xor);
        c->setPinselStil(zd::PinselStil::Clear);
        c->setStiftBreite(1);
    }
}

// Steps 11 to 13 of the mouse-down: what a press does when it is no double click.
void normalerklick(const Mausereignis &e)
{
    if (d().fortschrittsichtbar() || koordinateneingabeaktiv || beschaeftigt || !anwendungaktiv)
        return;
    if (e.knopf == Qt::LeftButton)
        linksklick(e);
    else if (e.knopf == Qt::RightButton)
        rechtsklick(e);
}

void freihandbeginn(const Mausereignis &e)
{
    if (zd::Leinwand *c = flaechenleinwand()) {
        c->setStiftFarbe(zd::rgbFarbe(0, 128, 0));
        c->setStiftBreite(stiftpixel());
        c->setStiftModus(zd::StiftModus::Copy);
        c->moveTo(e.x, e.y);
    }
    punktanzahl = 1;
    punktex[1] = e.x;
    punktey[1] = e.y;
    freihandaufnahme = 1;
}

void mausdruecken(const Mausereignis &e)
{
    tastegedrueckt = 0;
    if (werkzeug == wzFreihandlinie || werkzeug == wzFreihandflaeche)
        freihandbeginn(e);
    gruppenmarkergesperrt = 0;
    d().timer6(true);
    panelmauswarten = 1;
    if (ebenegeschuetzt())
        return;
    pressetasten(e);
    klickanzahl = 1;
    try {
        d().eingabenuebernehmen();
        if (e.knopf == Qt::MiddleButton) {
            pantimeraktiv = 1;
            d().pantimer(true);
            panletztex = panstartx = e.x;
            panletztey = panstarty = e.y;
            return;
        }
        folienimportaktiv = 0;
        if (aktivesplanteil == 0)
            return;
        if (werkzeug == wzPfeil && !gespeichertflag) {
            g_wartend = Wartend{};
            g_wartend.aktiv = true;
            g_wartend.druck = e;
            // The test waits for the left button; another button leaves it up already.
            if (e.knopf != Qt::LeftButton) {
                g_wartend.losgelassen = true;
                g_wartend.loszeit = e.zeit;
            }
            return;
        }
        normalerklick(e);
    } catch (...) {
    }
}

void freihandbewegen(const Mausereignis &e)
{
    const int n = punktanzahl;
    if (n < 1 || (punktex[n] == e.x && punktey[n] == e.y))
        return;
    bool neu = n == 1;
    if (n > 1) {
        float alt = 0, jetzt = 0;
        winkelberechnen(punktex[n - 1], punktey[n - 1], punktex[n], punktey[n], alt);
        winkelberechnen(punktex[n], punktey[n], e.x, e.y, jetzt);
        neu = std::fabs(static_cast<double>(alt) - static_cast<double>(jetzt)) > 3.0;
    }
    if (neu) {
        if (!freihandpunkt(e.x, e.y))
            return;
    } else {
        punktex[n] = e.x;
        punktey[n] = e.y;
    }
    const int m = punktanzahl;
    zd::Leinwand *c = flaechenleinwand();
    if (!c)
        return;
    c->setStiftFarbe(static_cast<zd::Farbe>(werkzeug == wzFreihandlinie ? primaerfarbe : sekundaerfarbe));
    c->setStiftBreite(stiftpixel());
    c->setStiftModus(zd::StiftModus::Copy);
    c->lineTo(zd::roundToInt(punktex[m]), zd::roundToInt(punktey[m]));
    if (werkzeug == wzFreihandflaeche && m > 1) {
        c->setPinselFarbe(static_cast<zd::Farbe>(sekundaerfarbe));
        c->setPinselStil(zd::PinselStil::Solid);
        QPolygon dreieck;
        dreieck << QPoint(zd::roundToInt(punktex[m - 1]), zd::roundToInt(punktey[m - 1]))
                << QPoint(zd::roundToInt(punktex[m]), zd::roundToInt(punktey[m]))
                << QPoint(zd::roundToInt(punktex[1]), zd::roundToInt(punktey[1]));
        c->polygon(dreieck);
        c->moveTo(zd::roundToInt(punktex[m]), zd::roundToInt(punktey[m]));
    }
    hauptzeichenflaeche->zeigen();
}

void mausbewegen(const Mausereignis &e)
{
    if ((werkzeug == wzFreihandlinie || werkzeug == wzFreihandflaeche) && freihandaufnahme)
        freihandbewegen(e);
    if (!panelmauswarten)
        d().timer6(false);
    if (pantimeraktiv) {
        panx = e.x;
        pany = e.y;
        if (panx == panletztex && pany == panletztey)
            return;
        d().hscrollsetzen(d().hscrollposition() - zd::roundToInt((e.x - panletztex) * zoomfaktor));
        mausbewegungsperre = 1;
        panletztex = e.x;
        d().vscrollsetzen(d().vscrollposition() - zd::roundToInt((e.y - panletztey) * zoomfaktor));
        panletztey = e.y;
        return;
    }
    if (istcode({608, 609, 610}))
        return;
    try {
        if (!(e.x > 0 && e.x < d().flaechenbreite() && e.y > 0 && e.y < d().flaechenhoehe()))
            return;
        if (!symboldateiname.isEmpty()) {
            if (e.knoepfe & (Qt::LeftButton | Qt::RightButton))
                d().symbolablegen(e.x, e.y);
            symboldateiname.clear();
            return;
        }
        bool blattkante = false;
        const Flaechencursor form = flaechencursorform(e.x, e.y, &blattkante);
        if (layoutmodus && werkzeug == wzPfeil && !blattkante && blattziehen) {
            blattziehen = 0;
            pfeilaktiv();
        }
        if (!(leerpanelaktiv && fadenkreuz))
            d().cursorsetzen(form);
        if (aktivesplanteil == 0)
            return;
        if (anwendungaktiv && !eingabesperre1 && !eingabesperre2 && !eingabesperre3 && !eingabesperre4
            && !eingabesperre5 && !feldeingabeaktiv)
            d().setdummyfocus();
        mausx = e.x;
        mausy = e.y;
        if (ebenegeschuetzt() || d().fortschrittsichtbar() || gespeichertflag || mausbewegungsperre
            || koordinateneingabeaktiv || beschaeftigt || !anwendungaktiv || d().makroeditoroffen())
            return;
        const int n = aktuellephase();
        if (n == 1) {
            if (auswahlvorhanden && werkzeug != wzPfeil && !makroeingabe
                && !istcode({107, 109, 600, 601, 602, 142, 605, 604, 134, 132}) && !(werkzeug == wzPolygonauswahl &&
                                                                                     texturmodus)) {
                auswahlaufheben();
                rahmenloeschen();
                gummibandvergessen();
            }
            if (!werkzeugbewegen(1, e.sender, e.x, e.y)) {
                punkt1x = e.x;
                punkt1y = e.y;
                d().koordinaten();
            }
        } else if (n > 1) {
            werkzeugbewegen(n, e.sender, e.x, e.y);
        }
        g_bewegung = {n, e.x, e.y};
    } catch (...) {
    }
}

void freihandende(const Mausereignis &e)
{
    if (punktanzahl >= 1 && (punktex[punktanzahl] != e.x || punktey[punktanzahl] != e.y) && freihandpunkt(e.x, e.y)) {
        if (zd::Leinwand *c = flaechenleinwand()) {
            c->lineTo(e.x, e.y);
            hauptzeichenflaeche->zeigen();
        }
    }
    if (punktanzahl > 1) {
        const std::int16_t stil = aktuellerlinienstil;
        const std::uint8_t stift = aktuellerstift;
        aktuellerlinienstil = werkzeug == wzFreihandlinie ? 1 : -1;
        undoschritt();
        const bool glatt = werkzeug == wzFreihandlinie ? freihandglaettenlinie : freihandglaettenflaeche;
        const std::int32_t farbe = werkzeug == wzFreihandlinie ? primaerfarbe : sekundaerfarbe;
        std::int32_t p = glatt ? splineerzeugen(farbe, 0) : polygonerzeugen(farbe, 0);
        if (p > 0) {
            p = objektanzahl;
            if (glatt)
                setsplineart(p, 0);
            if (werkzeug == wzFreihandflaeche) {
                d().freihandflaechenattribute(p);
                setrandfarbe(p, primaerfarbe);
            }
            setlinienenden(p, 0, 0);
            seterzeugungsschritt(p, aktuellerundoschritt);
            setloeschschritt(p, 0);
            objektzeichnen(p, true);
        }
        aktuellerlinienstil = stil;
        aktuellerstift = stift;
    }
    punktanzahl = 0;
    freihandaufnahme = 0;
}

void mausloslassen(const Mausereignis &e)
{
    if ((werkzeug == wzFreihandlinie || werkzeug == wzFreihandflaeche) && freihandaufnahme)
        freihandende(e);
    pantimeraktiv = 0;
    d().pantimer(false);
    if (werkzeug == wzMakropunkt && e.knopf == Qt::MiddleButton && std::abs(panstartx - e.x) < 2 &&
        std::abs(panstarty - e.y) < 2) {
        eingabeschritt1 = 1;
        makrorueckgabe = 3;
        if (makromausabfrage)
            objektposition = 0;
        d().makrofortsetzen();
        eingabeschritt2 = 0;
    }
    if (aktivesplanteil == 0 || eingabeschritt2 != 1)
        return;
    const Werkzeugmodul &pfeil = werkzeugmodul(Modul::pfeil);
    if (istcode({100, 606, 107})) {
        if (pfeil.klick[1])
            pfeil.klick[1](e.sender, e.x, e.y);
    } else if (werkzeug == wzMasseaddieren && kettenmassaktiv) {
        const Werkzeugmodul &messen = werkzeugmodul(Modul::messen);
        if (!messenaktiv) {
            if (messen.abbruch)
                messen.abbruch();
        } else if (messen.klick[2]) {
            messen.klick[2](e.sender, e.x, e.y);
        }
    } else if (werkzeug >= wzSkalierenuntenlinks && werkzeug <= wzAuswahlverschieben) {
        if (messenaktiv) {
            referenzkreuz();
            drehpunktx = bildversatzx / zoomfaktor + punkt2x;
            drehpunkty = bildversatzy / zoomfaktor + punkt2y;
            referenzkreuz();
            if (pfeil.klick[1])
                pfeil.klick[1](e.sender, e.x, e.y);
        } else if (pfeil.abbruch) {
            pfeil.abbruch();
        }
    }
}

} // namespace

Flaechencursor flaechencursorform(int x, int y, bool *blattkante)
{
    if (blattkante)
        *blattkante = false;
    if (d().hilfemodus())
        return Flaechencursor::Hilfe;
    if (d().wartecursor())
        return Flaechencursor::Sanduhr;
    if (koordinateneingabeaktiv)
        return Flaechencursor::Verboten;
    if (werkzeug == wzZoom)
        return Flaechencursor::Lupe;
    if (werkzeug == wzEigenschaftwaehlen) // the attribute pick keeps the cursor its command set
        return Flaechencursor::Hand;
    if (layoutmodus && werkzeug == wzPfeil) {
        const double l = (blattlinks - bildversatzx) / zoomfaktor, o = (blattoben - bildversatzy) / zoomfaktor;
        const double r = (blattlinks + blattbreite - bildversatzx) / zoomfaktor;
        const double u = (blattoben + blatthoehe - bildversatzy) / zoomfaktor;
        const bool senkrecht = y >= o && y <= u && (std::fabs(x - l) <= 2 || std::fabs(x - r) <= 2);
        const bool waagrecht = x >= l && x <= r && (std::fabs(y - o) <= 2 || std::fabs(y - u) <= 2);
        if (senkrecht || waagrecht) {
            if (blattkante)
                *blattkante = true;
            return Flaechencursor::Blattkante;
        }
    }
    return Flaechencursor::Pfeil;
}

void flaechencursoraktualisieren()
{
    if (!hauptzeichenflaeche || (leerpanelaktiv && fadenkreuz))
        return;
    const QPoint p = hauptzeichenflaeche->mapFromGlobal(QCursor::pos());
    if (hauptzeichenflaeche->rect().contains(p))
        d().cursorsetzen(flaechencursorform(p.x(), p.y()));
}

bool freihandpunkt(double x, double y)
{
    // One entry stays free: a filled polygon is closed by repeating its first point.
    if (punktanzahl >= punktpuffergroesse - 1) {
        d().statustext(QStringLiteral("Die Freihandlinie hat die größte Punktzahl erreicht."));
        return false;
    }
    ++punktanzahl;
    punktex[punktanzahl] = x;
    punktey[punktanzahl] = y;
    return true;
}

void ZeichenflaecheMouseDown(const Mausereignis &e)
{
    // The first click after working in the overview only brings the focus back.
    if (uebersichtverlassen) {
        uebersichtverlassen = 0;
        return;
    }
    if (g_wartend.aktiv) {
        const bool doppelt = g_wartend.losgelassen && e.knopf == Qt::LeftButton
                             && e.zeit - g_wartend.loszeit <= kDoppelklickZweiterDruck && werkzeug == wzPfeil;
        if (doppelt) {
            const Mausereignis erster = g_wartend.druck;
            g_wartend = Wartend{};
            try {
                doppelklick(erster);
            } catch (...) {
            }
            return;
        }
        wartendenachholen();
    }
    mausdruecken(e);
}

void ZeichenflaecheMouseMove(const Mausereignis &e)
{
    if (g_wartend.aktiv) {
        g_wartend.danach.emplace_back(false, e);
        return;
    }
    mausbewegen(e);
}

void ZeichenflaecheMouseUp(const Mausereignis &e)
{
    if (g_wartend.aktiv) {
        if (!g_wartend.losgelassen && e.knopf == Qt::LeftButton
            && e.zeit - g_wartend.druck.zeit <= kDoppelklickLoslassen) {
            g_wartend.losgelassen = true;
            g_wartend.loszeit = e.zeit;
            g_wartend.danach.emplace_back(true, e);
            return;
        }
        if (g_wartend.losgelassen && e.knopf != Qt::LeftButton) {
            g_wartend.danach.emplace_back(true, e);
            return;
        }
        wartendenachholen();
    }
    mausloslassen(e);
}

void doppelklickfristabgelaufen()
{
    wartendenachholen();
}

bool doppelklickwartet() { return g_wartend.aktiv; }

std::int64_t doppelklickfrist()
{
    if (!g_wartend.aktiv)
        return 0;
    return g_wartend.losgelassen ? kDoppelklickZweiterDruck : kDoppelklickLoslassen;
}

void flaechenereignissezuruecksetzen()
{
    g_wartend = Wartend{};
    g_bewegung = Bewegung{};
}
