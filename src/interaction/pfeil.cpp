#include "interaction/pfeil.h"

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/bitmapobjekte.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/konstruktion.h"
#include "core/objektarten.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/transformzustand.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/polygonauswahl.h"
#include "edit/bereich.h"
#include "edit/drehen.h"
#include "edit/duplizieren.h"
#include "edit/eigenschaftenuebertragen.h"
#include "edit/entfernen.h"
#include "edit/fensterauswahl.h"
#include "edit/nachbarzustand.h"
#include "edit/objektsuche.h"
#include "edit/suchroutinen.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"
#include "files/einstellungsgruppen.h"
#include "interaction/auswahlvorschau.h"
#include "interaction/fangen.h"
#include "interaction/objektinformation.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "platform/dialoge.h"
#include "render/ansicht.h"
#include "render/ansichtzustand.h"
#include "render/objektrenderer.h"
#include "render/overlays.h"
#include "render/zeichenflaeche.h"

#include <algorithm>
#include <utility>
#include <memory>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <QImage>
#include <QPolygon>

std::int32_t klickstartx = 0, klickstarty = 0;
std::uint8_t blattziehen = 0;
std::int32_t griffpunktindex = 0;
std::uint16_t trefferindex = 0;
std::uint16_t zoomvorwerkzeug = wzKein;
std::int32_t bezugspunktindex = 0;
std::int16_t grifflinienstil = 0;
double griffabstand = 0;
float griffwinkel = 0;
double bezugspunktaltx = 0, bezugspunktalty = 0;
std::int32_t altscrollx = 0, altscrolly = 0;

namespace {

Oberflaechendienste &d() { return oberflaechendienste(); }

zd::Leinwand *flaeche() { return hauptzeichenflaeche ? &hauptzeichenflaeche->leinwand() : nullptr; }

void zeigen()
{
    if (hauptzeichenflaeche)
        hauptzeichenflaeche->zeigen();
}

void xorstift()
{
    if (zd::Leinwand *c = flaeche()) {
        c->setStiftModus(zd::StiftModus::Xor);
        c->setStiftBreite(1);
        c->setPinselStil(zd::PinselStil::Clear);
    }
}

void kopierstift()
{
    if (zd::Leinwand *c = flaeche())
        c->setStiftModus(zd::StiftModus::Copy);
}

int rund(double v) { return zd::roundToInt(v); }

void vollneuzeichnen()
{
    bereichsrefresh = 0;
    d().neuzeichnen();
}

void bereichneuzeichnen()
{
    bereichsrefresh = 1;
    d().neuzeichnen();
}

void referenzmarke()
{
    figurdienste().referenzpunktzeichnen();
}

void kreuz(double x, double y)
{
    figurdienste().fadenkreuzzeichnen(x, y);
}

// The refresh rectangle from the extents, 10 plane pixels round them.
void rahmenausbereich()
{
    rahmenlinks = rund(bereichxmin / zoomfaktor) - 10;
    rahmenoben = rund(bereichymin / zoomfaktor) - 10;
    rahmenrechts = rund(bereichxmax / zoomfaktor) + 10;
    rahmenunten = rund(bereichymax / zoomfaktor) + 10;
}

void rahmenerweitern(double xmin, double ymin, double xmax, double ymax)
{
    rahmenlinks = std::min(rahmenlinks, rund(xmin / zoomfaktor) - 10);
    rahmenoben = std::min(rahmenoben, rund(ymin / zoomfaktor) - 10);
    rahmenrechts = std::max(rahmenrechts, rund(xmax / zoomfaktor) + 10);
    rahmenunten = std::max(rahmenunten, rund(ymax / zoomfaktor) + 10);
}

void rahmenzusaetze()
{
    if (rahmenanzeige) {
        rahmenerweitern(auswahlrahmenxmin, auswahlrahmenymin, auswahlrahmenxmax, auswahlrahmenymax);
        if (teilauswahlvorhanden)
            rahmenerweitern(rahmengrenzexmin, rahmengrenzeymin, rahmengrenzexmax, rahmengrenzeymax);
    }
}

// Rule R: the extents and, with the drawn-up frame shown, that frame and the stretch frame.
void regelr()
{
    rahmenausbereich();
    rahmenzusaetze();
}

void rechteck(zd::Leinwand &c, double x1, double y1, double x2, double y2)
{
    c.moveTo(rund(x1), rund(y1));
    c.lineTo(rund(x2), rund(y1));
    c.lineTo(rund(x2), rund(y2));
    c.lineTo(rund(x1), rund(y2));
    c.lineTo(rund(x1), rund(y1));
}

struct Ecken {
    double l, t, r, b;
};

Ecken vorschauecken()
{
    if (blattziehen)
        return {(blattlinks - bildversatzx) / zoomfaktor, (blattoben - bildversatzy) / zoomfaktor,
                (blattlinks + blattbreite - bildversatzx) / zoomfaktor,
                (blattoben + blatthoehe - bildversatzy) / zoomfaktor};
    return {(bereichxmin - bildversatzx) / zoomfaktor, (bereichymin - bildversatzy) / zoomfaktor,
            (bereichxmax - bildversatzx) / zoomfaktor, (bereichymax - bildversatzy) / zoomfaktor};
}

void einzeleditende()
{
    if (kopierenaktiv) {
        objektpunkteloeschen();
        kopierenaktiv = 0;
    }
    if (verschiebenaktiv)
        pfeildienste().einzelelementfunktioneninaktiv();
    verschiebenaktiv = 0;
}

// ---- the press ----

bool blattkantegetroffen(double x, double y)
{
    const double l = (blattlinks - bildversatzx) / zoomfaktor, r = (blattlinks + blattbreite - bildversatzx) / zoomfaktor;
    const double t = (blattoben - bildversatzy) / zoomfaktor, b = (blattoben + blatthoehe - bildversatzy) / zoomfaktor;
    const bool senkrecht = t - 2 < y && y < b + 2;
    const bool waagrecht = l - 2 < x && x < r + 2;
    return (l - 5 < x && x < l + 2 && senkrecht) || (r - 2 < x && x < r + 2 && senkrecht)
           || (waagrecht && t - 2 < y && y < t + 2) || (waagrecht && b - 2 < y && y < b + 2);
}

void auswahlklick(double x, double y)
{
    hilfspunkt1x = punkt1x;
    hilfspunkt1y = punkt1y;
    if (layoutmodus && !pfeildienste().blattnichtverschieben()
        && blattkantegetroffen(x, y)) {
        blattziehen = 1;
        werkzeug = wzAuswahlverschieben;
        double fx = 0, fy = 0;
        fangpunktsuchen(rund(x), rund(y), fx, fy);
        punkt1x = hilfspunkt1x = fx;
        punkt1y = hilfspunkt1y = fy;
        return;
    }
    if (umschalttaste) {
        if (kopierenaktiv) {
            objektpunkteloeschen();
            kopierenaktiv = 0;
            verschiebenaktiv = 0;
            auswahlhaken.bereichsfunktioneninaktiv();
        }
        rahmenloeschen();
        objektposition = 0;
        objektsuchen(rund(x), rund(y), objektposition);
        ersterschritt();
        if (objektposition > 0) {
            bereichberechnen();
            if (auswahlvorhanden)
                regelr();
            vollneuzeichnen();
            rahmenzeichnen();
        }
        xorstift();
        return;
    }
    const double hx = hilfspunkt1x, hy = hilfspunkt1y;
    if (verschiebenaktiv) {
        griffpunktindex = 0;
        if (!alttaste) {
            for (std::int32_t i = 1; i <= markierteanzahl; ++i) {
                const int gx = rund(kopiepunktex[i] - bildversatzx / zoomfaktor);
                const int gy = rund(kopiepunktey[i] - bildversatzy / zoomfaktor);
                if (gx - 4 <= hx && hx <= gx + 4 && gy - 4 <= hy && hy <= gy + 4) {
                    griffpunktindex = i;
                    einzelbereichberechnen();
                    rahmenausbereich();
                    werkzeug = wzGriffziehen;
                }
            }
        }
        if (griffpunktindex == 0) {
            if (alttaste)
                werkzeug = wzAuswahlverschieben;
            else if (objektposition > 0
                     && objekttreffer(rund(hx + bildversatzx / zoomfaktor), rund(hy + bildversatzy / zoomfaktor),
                                      objektposition))
                werkzeug = wzAuswahlverschieben;
        }
        return;
    }
    if (!auswahlvorhanden)
        return;
    const bool rahmen = rahmenanzeige == 1;
    const double xmin = rahmen ? auswahlrahmenxmin : bereichxmin, ymin = rahmen ? auswahlrahmenymin : bereichymin;
    const double xmax = rahmen ? auswahlrahmenxmax : bereichxmax, ymax = rahmen ? auswahlrahmenymax : bereichymax;
    const int l = rund((xmin - bildversatzx) / zoomfaktor), t = rund((ymin - bildversatzy) / zoomfaktor);
    const int r = rund((xmax - bildversatzx) / zoomfaktor), b = rund((ymax - bildversatzy) / zoomfaktor);
    if (rahmenanzeige && planteilverschieben)
        rahmenerweitern(rahmengrenzexmin, rahmengrenzeymin, rahmengrenzexmax, rahmengrenzeymax);
    const bool innen = l - 1 <= hx && hx <= r + 1 && t - 1 <= hy && hy <= b + 1;
    if (bearbeitungsmodus) {
        if (alttaste || innen) {
            werkzeug = wzAuswahlverschieben;
            return;
        }
        rahmenloeschen();
        if (!keinemarkierungsfarbe)
            auswahlaufheben();
        bearbeitungsmodus = 0;
        keinemarkierungsfarbe = 0;
        xorstift();
        cursorclip(false);
        return;
    }
    if (alttaste) {
        werkzeug = wzAuswahlverschieben;
        return;
    }
    const double c = (l + r) / 2.0, m = (t + b) / 2.0;
    const bool flach = bereichxmin != bereichxmax && bereichymin != bereichymax;
    const bool hoch = bereichymin != bereichymax && !gruppeninfoaktiv;
    const bool breit = bereichxmin != bereichxmax && !gruppeninfoaktiv;
    auto bei = [&](double px, double py, int unten = 3) {
        return px - 3 < hx && hx < px + 4 && py - unten < hy && hy < py + 4;
    };
    struct Griff {
        bool erlaubt;
        bool getroffen;
        std::uint16_t code;
    };
    const Griff griffe[] = {
        {flach, bei(l, t), wzSkalierenobenlinks},  {flach, bei(r, t), wzSkalierenobenrechts},
        {flach, bei(l, b), wzSkalierenuntenlinks}, {flach, bei(r, b), wzSkalierenuntenrechts},
        {hoch, bei(c, t), wzSkalierenobenmitte},   {hoch, bei(c, b, 4), wzSkalierenuntenmitte},
        {breit, bei(l, m), wzSkalierenlinksmitte}, {breit, bei(r, m), wzSkalierenrechtsmitte},
        {true, innen, wzAuswahlverschieben},
    };
    for (const Griff &g : griffe)
        if (g.erlaubt && g.getroffen) {
            werkzeug = g.code;
            return;
        }
    bereichberechnen();
    auswahlaufheben();
    rahmenloeschen();
    xorstift();
    cursorclip(false);
    ersterschritt();
}

void loeschklick(double x, double y)
{
    auswahlaufheben();
    objektposition = 0;
    objektsuchen(rund(x), rund(y), objektposition);
    ersterschritt();
    if (objektposition > 0) {
        bereichberechnen();
        undosicherung();
        markierteentfernen();
        auswahlaufheben();
        vollneuzeichnen();
    }
}

void ursprungklick()
{
    const double dx = punkt1x * zoomfaktor + bildversatzx, dy = punkt1y * zoomfaktor + bildversatzy;
    if (koordinateneingabeflag2) {
        nullpunktx = dx;
        nullpunkty = dy;
    }
    if (koordinateneingabeflag1) {
        referenzpunktx = dx;
        referenzpunkty = dy;
    }
    if (werkzeug == wzReferenzpunkt) {
        referenzmarke();
        drehpunktx = bildversatzx / zoomfaktor + punkt1x;
        drehpunkty = bildversatzy / zoomfaktor + punkt1y;
        referenzmarke();
    }
    ersterschritt();
    vollneuzeichnen();
    punkteditbehalten = 1;
    startparameter();
    punkteditbehalten = 0;
}

void farbklick(double x, double y)
{
    objektposition = 0;
    objektsuchen(rund(x), rund(y), objektposition);
    if (objektposition > 0) {
        const std::uint8_t typ = getobjekttyp(objektposition);
        if (typ == otBitmap || typ == otPixelflaeche || typ == otMetafile || typ == otVerlauf) {
            if (zd::Leinwand *c = flaeche())
                primaerfarbe = static_cast<std::int32_t>(c->pixel(rund(x), rund(y)));
        } else {
            primaerfarbe = getanzeigefarbe(objektposition);
        }
        sekundaerfarbe = primaerfarbe;
        figurdienste().refreshpanels();
        setmarkiert(objektposition, 0);
    }
    objektposition = 0;
    pfeilaktiv();
}

void attributklick(double x, double y)
{
    objektposition = 0;
    objektsuchen(rund(x), rund(y), objektposition);
    ersterschritt();
    const std::int32_t p = objektposition;
    if (p <= 0)
        return;
    primaerfarbe = getanzeigefarbe(p);
    const std::uint8_t typ = getobjekttyp(p);
    if (typ == otText) {
        QString font;
        float hoehe = 0, breite = 0, winkel = 0;
        std::uint8_t ausrichtung = 0, s1 = 0, s2 = 0, s3 = 0, abstand = 0;
        gettextattribute(p, font, hoehe, breite, winkel, ausrichtung, s1, s2, s3, abstand);
        pfeildienste().textattributeuebernehmen(font, hoehe, s1, s2, s3);
    } else if (typ != otBitmap) {
        aktivefolie = getfolie(p);
        auswahlhaken.folieaktivieren(aktivefolie);
        aktuellerlinienstil = getlinienstil(p);
        aktuellerstift = getstift(p);
    }
}

void eigenschaftenklick(double x, double y)
{
    ersterschritt();
    objektposition = 0;
    objektsuchen(rund(x), rund(y), objektposition);
    if (objektposition <= 0) {
        pfeildienste().pipettezeigen(false);
        return;
    }
    setmarkiert(objektposition, 0);
    eigenschaftenaufnehmen(objektposition);
    pfeildienste().pipettezeigen(true);
    eingabeschritt1 = 0;
    eingabeschritt2 = 1;
}

void infoklick(double x, double y)
{
    textobjektposition = 0;
    objektposition = 0;
    objektsuchen(rund(x), rund(y), objektposition);
    if (objektposition > 0) {
        setmarkiert(objektposition, 1);
        bereichberechnen();
        objektinformationzeigen(objektposition);
    }
    ersterschritt();
}

} // namespace

Pfeildienste &pfeildienste()
{
    static Pfeildienste p;
    return p;
}

void pfeilklick1(QObject *, double x, double y)
{
    if (werkzeug == wzDrehen) {
        pfeildienste().drehungabbrechen();
        vollneuzeichnen();
        return;
    }
    messenaktiv = 0;
    pfeilgummiband1();
    eingabeschritt2 = 1;
    eingabeschritt1 = 0;
    altepositionx = altepositiony = -1.0;
    klickstartx = rund(x);
    klickstarty = rund(y);
    xorstift();
    if (!(werkzeug == wzFarbewaehlen || werkzeug == wzEigenschaftwaehlen || werkzeug == wzUrsprung ||
          werkzeug == wzReferenzpunkt || werkzeug == wzPixelfuellen))
        cursorclip(true);

    switch (werkzeug) {
    case wzPfeil:
        auswahlklick(x, y);
        break;
    case wzLoeschenperklick:
        loeschklick(x, y);
        break;
    case wzPixelfuellen:
        ersterschritt();
        pixelfuellen(rund(x), rund(y));
        break;
    case wzUrsprung:
    case wzReferenzpunkt:
        ursprungklick();
        break;
    case wzFarbewaehlen:
        farbklick(x, y);
        break;
    case wzZoom:
        if (koordinateneingabemodus == 2) {
            mausvergroessern(2.0);
            ersterschritt();
        } else if (koordinateneingabemodus == 3) {
            mausverkleinern(2.0);
            ersterschritt();
        }
        break;
    case wzPolygonauswahl:
        punktanzahl = 1;
        punktex[1] = punkt1x;
        punktey[1] = punkt1y;
        break;
    case wzInformation:
        infoklick(x, y);
        break;
    case wzParalleldrehen:
        objektposition = 0;
        liniesuchen(rund(x), rund(y), 1, objektposition);
        if (objektposition < 1) {
            ersterschritt();
        } else {
            blinkstopp = 0;
            d().timer5(350);
        }
        break;
    case wzEigenschaftwaehlen:
        attributklick(x, y);
        break;
    case wzEigenschaftenuebertragen:
        eigenschaftenklick(x, y);
        break;
    default:
        break;
    }

    if (bearbeitungsmodus || blattziehen)
        bereichgross = 1;
    if (d().koordinatenpanelsichtbar())
        d().koordinatenpanelinit();
    bezugspunktindex = 0;
    if (schnellerrefresh) {
        try {
            // The back buffer wipes every XOR trace; a full redraw here would draw the frame
            // itself, and drawing it again below would wipe it out.
            if (zd::Leinwand *c = flaeche())
                c->bitBlt(0, 0, d().flaechenbreite(), d().flaechenhoehe(), zeichenpufferleinwand(), 0, 0);
            altepositionx = altepositiony = -1.0;
            rahmengezeichnet = 0;
            if (auswahlvorhanden && werkzeug != wzInformation && !schnellanzeigeaktiv && !panelmodus &&
                !folienimportaktiv)
                rahmenzeichnen();
            kopierenaktiv = 0;
            if (verschiebenaktiv)
                objektpunktezeigen();
        } catch (...) {
        }
    }
}

namespace {

// ---- Grips: the points a drag edits on the picked object, per kind ----

// Grip points in surface units, counted from 1.
struct Griffe {
    double z = zoomfaktor;
    std::int32_t n = 0;
    void operator()(double x, double y)
    {
        ++n;
        kopiepunktex[n] = x / z;
        kopiepunktey[n] = y / z;
    }
};

// A kind, or a kind of dimension, without grips keeps the plain selection.
constexpr std::int32_t keinegriffe = -1;

double griffx(int i) { return kopiepunktex[i] * zoomfaktor; }
double griffy(int i) { return kopiepunktey[i] * zoomfaktor; }

// A line styled as a marker has no grips; one with a point mark at its start only that one.
std::int32_t liniengriffe(std::int32_t p, std::uint8_t)
{
    Griffe griff;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    getlinie(p, x1, y1, x2, y2);
    const std::int16_t stil = getlinienstil(p);
    if (stil >= 60 && stil <= 69)
        return griff.n;
    griff(x1, y1);
    if (!(objektlinienanfang >= 21 && objektlinienanfang <= 29))
        griff(x2, y2);
    return griff.n;
}

bool linieschreiben(std::int32_t p, std::uint8_t)
{
    if (markierteanzahl == 1)
        setlinie(p, griffx(1), griffy(1), griffx(1), griffy(1));
    else if (markierteanzahl >= 2)
        setlinie(p, griffx(1), griffy(1), griffx(2), griffy(2));
    return true;
}

// The end points first, then the two control points.
std::int32_t beziergriffe(std::int32_t p, std::uint8_t)
{
    Griffe griff;
    double x[4] = {}, y[4] = {};
    getbezier(p, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
    griff(x[0], y[0]);
    griff(x[3], y[3]);
    griff(x[1], y[1]);
    griff(x[2], y[2]);
    return griff.n;
}

bool bezierschreiben(std::int32_t p, std::uint8_t)
{
    setbezier(p, griffx(1), griffy(1), griffx(3), griffy(3), griffx(4), griffy(4), griffx(2), griffy(2));
    return true;
}

// Pictures and metafiles: the four corners of their outline; the fourth is written back by
// moving the others.
std::int32_t bildgriffe(std::int32_t p, std::uint8_t)
{
    Griffe griff;
    objektartvon(p).umriss(p, [&](double &x, double &y) { griff(x, y); });
    return griff.n;
}

bool bildschreiben(std::int32_t p, std::uint8_t typ)
{
    (typ == otBitmap ? setbitmapeckpunkte : setmetafileeckpunkte)(
        p, griffx(1), griffy(1), griffx(2), griffy(2), griffx(3), griffy(3));
    return true;
}

std::int32_t polygongriffe(std::int32_t p, std::uint8_t typ)
{
    Griffe griff;
    const std::uint16_t k = polygonholen(p);
    for (std::uint16_t i = 1; i <= k; ++i)
        griff(punktex[i], punktey[i]);
    if (typ == otPolygon)
        grifflinienstil = getlinienstil(p);
    return griff.n;
}

// A filled polygon closed at the dragged last vertex closes at its first; a gradient area
// repeats its first vertex.
bool polygonschreiben(std::int32_t p, std::uint8_t typ)
{
    if (typ == otPolygon && griffpunktindex == markierteanzahl && getlinienstil(p) < 0) {
        kopiepunktex[1] = kopiepunktex[markierteanzahl];
        kopiepunktey[1] = kopiepunktey[markierteanzahl];
    }
    const std::int32_t n = std::min<std::int32_t>(markierteanzahl, punktpuffergroesse - 2);
    for (std::int32_t i = 1; i <= n; ++i) {
        punktex[i] = griffx(i);
        punktey[i] = griffy(i);
    }
    std::int32_t anzahl = n;
    if (typ == otVerlauf) {
        punktex[n + 1] = griffx(1);
        punktey[n + 1] = griffy(1);
        ++anzahl;
    }
    polygonersetzen(p, static_cast<std::uint16_t>(anzahl));
    return true;
}

// Linear and radius dimensions (kinds 1 to 9) and level marks (12, 13) have grips.
std::int32_t bemassungsgriffe(std::int32_t p, std::uint8_t)
{
    Griffe griff;
    const double z = griff.z;
    double x[5] = {}, y[5] = {};
    std::uint8_t art = 0;
    getbemassung(p, bildversatzx, bildversatzy, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4], art);
    if (art >= 1 && art <= 9) {
        griff(x[3], y[3]);
        griff(x[4], y[4]);
        if (art <= 6)
            griff(x[1], y[1]);
        // the dimension's other defining points stand behind the counted grips, so a
        // release without a move writes them back unchanged
        kopiepunktex[art <= 6 ? 4 : 3] = x[art <= 6 ? 2 : 1] / z;
        kopiepunktey[art <= 6 ? 4 : 3] = y[art <= 6 ? 2 : 1] / z;
        if (art >= 7) {
            kopiepunktex[4] = x[2] / z;
            kopiepunktey[4] = y[2] / z;
            griffwinkel = static_cast<float>(kopiepunktex[2] - kopiepunktex[1]);
        } else {
            griffabstand = std::hypot(x[3] - x[1], y[3] - y[1]) / z;
            winkelberechnen(x[1], y[1], x[2], y[2], startwinkel);
            winkelberechnen(x[1], y[1], x[3], y[3], endwinkel);
            griffwinkel = startwinkel - endwinkel;
        }
        return griff.n;
    }
    if (art == 12 || art == 13) {
        griff(x[1], y[1]);
        griff(x[3], y[3]);
        griff(x[4], y[4]);
        return griff.n;
    }
    return keinegriffe;
}

// A dimension measures and redraws itself.
bool bemassungschreiben(std::int32_t p, std::uint8_t)
{
    const std::uint8_t art = getbemassungsart(p);
    if (art < 10)
        setbemassungspunkte(p, griffx(3), griffy(3), griffx(4), griffy(4), griffx(1), griffy(1), griffx(2),
                            griffy(2));
    else if (art == 12 || art == 13)
        setbemassungspunkte(p, griffx(1), griffy(1), griffx(1), griffy(2), griffx(2), griffy(2), griffx(3),
                            griffy(3));
    einzelbereichberechnen();
    rahmenerweitern(bereichxmin, bereichymin, bereichxmax, bereichymax);
    vollneuzeichnen();
    return false;
}

std::int32_t ohnegriffe(std::int32_t, std::uint8_t) { return keinegriffe; }
bool nichtsschreiben(std::int32_t, std::uint8_t) { return false; }

// The dimension's other grips follow the dragged one (i) at the surface pixel (x, y).
void bemassungsgriffziehen(std::int32_t i, double x, double y)
{
    const double ox = bildversatzx / zoomfaktor, oy = bildversatzy / zoomfaktor;
    const std::uint8_t art = getbemassungsart(objektposition);
    if (art >= 1 && art <= 6) {
        if (i == 1 || i == 2) {
            float a = 0;
            winkelberechnen(kopiepunktex[1], kopiepunktey[1], kopiepunktex[2], kopiepunktey[2], a);
            // the dimension line keeps its distance and its angle to the measured points
            const float w = a + 180.0f - griffwinkel;
            const double vx = griffabstand * cosinusgrad(w), vy = -griffabstand * sinusgrad(w);
            kopiepunktex[3] = kopiepunktex[1] + vx;
            kopiepunktey[3] = kopiepunktey[1] + vy;
            kopiepunktex[4] = kopiepunktex[2] + vx;
            kopiepunktey[4] = kopiepunktey[2] + vy;
        } else if (i == 3) {
            const double g1x = kopiepunktex[1] - ox, g1y = kopiepunktey[1] - oy;
            const double g2x = kopiepunktex[2] - ox, g2y = kopiepunktey[2] - oy;
            double sx = 0, sy = 0;
            lotfusspunkt(g1x, g1y, g2x, g2y, x, y, sx, sy);
            double l = std::hypot(x - sx, y - sy);
            if (!strgtaste)
                l = rund(l);
            float a = 0;
            winkelberechnen(sx, sy, x, y, a);
            const double px = sx + l * cosinusgrad(a), py = sy - l * sinusgrad(a);
            kopiepunktex[3] = px + (g1x - sx) + ox;
            kopiepunktey[3] = py + (g1y - sy) + oy;
            kopiepunktex[4] = px + (g2x - sx) + ox;
            kopiepunktey[4] = py + (g2y - sy) + oy;
        }
    } else if (art >= 7 && art <= 9) {
        if (i == 1) {
            kopiepunktey[2] = y + oy;
            kopiepunktex[2] = x + griffwinkel + ox;
            griffwinkel = static_cast<float>(kopiepunktex[2] - kopiepunktex[1]);
        } else {
            kopiepunktey[1] = y + oy;
        }
    }
}

// The kind of the object whose grips are edited, 0 for none.
std::uint8_t griffobjekt()
{
    return objektposition > 0 && objektposition <= objektanzahl ? getobjekttyp(objektposition) : 0;
}

// The corners stay a parallelogram: G1 + G4 = G2 + G3.
void bildziehen(std::int32_t i, double, double)
{
    if (markierteanzahl != 4)
        return;
    const int j = i == 4 ? 1 : 4;
    const int k = i == 4 ? 4 : 1;
    kopiepunktex[j] = kopiepunktex[2] + kopiepunktex[3] - kopiepunktex[k];
    kopiepunktey[j] = kopiepunktey[2] + kopiepunktey[3] - kopiepunktey[k];
}

void nichtsziehen(std::int32_t, double, double) {}

// The drag of grip i of n to the surface pixel (x, y), with the other grips where they are.
struct Griffzug {
    zd::Leinwand &c;
    std::int32_t i, n;
    double x, y, ox, oy;
    double gx(std::int32_t j) const { return j == i ? x : kopiepunktex[j] - ox; }
    double gy(std::int32_t j) const { return j == i ? y : kopiepunktey[j] - oy; }
    QPoint punkt(std::int32_t j) const { return QPoint(rund(gx(j)), rund(gy(j))); }
    void strecke(std::int32_t a, std::int32_t b) const
    {
        c.moveTo(rund(gx(a)), rund(gy(a)));
        c.lineTo(rund(gx(b)), rund(gy(b)));
    }
    void zug(std::initializer_list<QPoint> p) const { c.polyline(QPolygon(QList<QPoint>(p))); }
};

// The edges at the dragged vertex; a closed outline joins its last vertex to its second.
void kettenvorschau(const Griffzug &g)
{
    const std::uint8_t typ = griffobjekt();
    const std::int32_t i = g.i, n = g.n;
    const bool geschlossen = n > 2 && ((typ == otPolygon && grifflinienstil < 0) || typ == otVerlauf);
    if (i > 1)
        g.strecke(i - 1, i);
    else if (geschlossen)
        g.strecke(n, i);
    if (i < n)
        g.strecke(i, i + 1);
    else if (geschlossen)
        g.strecke(i, 2);
}

// A line with one grip shows a square at the pointer.
void liniengriffvorschau(const Griffzug &g)
{
    if (g.n != 1) {
        kettenvorschau(g);
        return;
    }
    g.c.rectangle(rund(g.x) - 3, rund(g.y) - 3, rund(g.x) + 4, rund(g.y) + 4);
}

// The curve through the grips in drawing coordinates; a Bézier takes them in the order start,
// first handle, second handle, end.
void kurvengriffvorschau(const Griffzug &g)
{
    const std::uint8_t typ = griffobjekt();
    const std::int32_t folge[4] = {1, 3, 4, 2};
    const std::int32_t m = typ == otBezier ? 4 : std::min<std::int32_t>(g.n, punktpuffergroesse - 1);
    for (std::int32_t k = 1; k <= m; ++k) {
        const std::int32_t j = typ == otBezier ? folge[k - 1] : k;
        punktex[k] = g.gx(j) * zoomfaktor + bildversatzx;
        punktey[k] = g.gy(j) * zoomfaktor + bildversatzy;
    }
    std::uint8_t art = 0;
    if (typ == otSpline)
        getsplineart(objektposition, art);
    abbruchflag = 1;
    vorschaukurve(g.c, m, art, 0, 0);
    abbruchflag = 0;
}

void bildgriffvorschau(const Griffzug &g)
{
    if (g.n != 4) {
        kettenvorschau(g);
        return;
    }
    g.strecke(1, 2);
    g.strecke(2, 4);
    g.strecke(4, 3);
    g.strecke(3, 1);
}

void bemassungsgriffvorschau(const Griffzug &g)
{
    const std::int32_t i = g.i;
    const std::uint8_t art = getbemassungsart(objektposition);
    const QPoint cur(rund(g.x), rund(g.y));
    if (art >= 1 && art <= 6) {
        g.strecke(3, 4);
    } else if (art >= 7 && art <= 9) {
        const QPoint ende = art == 7 ? QPoint(rund((g.gx(3) + g.gx(4)) / 2), rund((g.gy(3) + g.gy(4)) / 2))
                                     : g.punkt(4);
        if (i == 1)
            g.zug({cur, g.punkt(2), ende});
        else
            g.zug({cur, QPoint(rund(g.gx(1)), cur.y()), ende});
    } else if (art == 12 || art == 13) {
        if (i == 2)
            g.zug({cur, QPoint(rund(g.gx(3)), cur.y())});
        else if (i == 3)
            g.zug({g.punkt(2), QPoint(cur.x(), rund(g.gy(2)))});
    }
}

bool immergriffe(std::int32_t, bool) { return true; }
bool niegriffe(std::int32_t, bool) { return false; }
// Pictures and metafiles get their corners on a click, not when F9 steps to them.
bool griffebeiklick(std::int32_t, bool schritt) { return !schritt; }

// A gradient area has grips in the kinds drawn along its vertices (a click takes kind 7 too).
bool verlaufgriffe(std::int32_t p, bool schritt)
{
    std::uint8_t art = 0, o1 = 0, o2 = 0;
    getverlaufsart(p, art, o1, o2);
    return art == 3 || art == 4 || art == 5 || (!schritt && art == 7);
}

struct Griffart {
    // Whether a click (or with schritt the F9 step) edits the object's grips.
    bool (*griffe)(std::int32_t p, bool schritt);
    // The grips into kopiepunktex/y; their number, or keinegriffe.
    std::int32_t (*lesen)(std::int32_t p, std::uint8_t typ);
    // What the other grips do while grip i is dragged to the surface pixel (x, y).
    void (*ziehen)(std::int32_t i, double x, double y);
    void (*vorschau)(const Griffzug &g);
    // The dragged grips into the record; true when the surface still wants its redraw.
    bool (*schreiben)(std::int32_t p, std::uint8_t typ);
};

constinit const Artenspalte<Griffart> griffarten{
    {niegriffe, ohnegriffe, nichtsziehen, kettenvorschau, nichtsschreiben},
    {{{otLinie}, {immergriffe, liniengriffe, nichtsziehen, liniengriffvorschau, linieschreiben}},
     {{otBezier}, {immergriffe, beziergriffe, nichtsziehen, kurvengriffvorschau, bezierschreiben}},
     {{otBitmap, otMetafile}, {griffebeiklick, bildgriffe, bildziehen, bildgriffvorschau, bildschreiben}},
     {{otPolygon}, {immergriffe, polygongriffe, nichtsziehen, kettenvorschau, polygonschreiben}},
     {{otSpline}, {immergriffe, polygongriffe, nichtsziehen, kurvengriffvorschau, polygonschreiben}},
     {{otVerlauf}, {verlaufgriffe, polygongriffe, nichtsziehen, kettenvorschau, polygonschreiben}},
     {{otBemassung},
      {immergriffe, bemassungsgriffe, bemassungsgriffziehen, bemassungsgriffvorschau, bemassungschreiben}}}};

} // namespace

namespace {

void klickauswahl(double x, double y)
{
    bereichberechnen();
    auswahlaufheben();
    rahmenloeschen();
    einzeleditende();
    objektposition = 0;
    // a grabbed dimension text leaves the dimension in objektposition itself and reports no hit
    std::int32_t treffer = 0;
    objektsuchen(rund(x), rund(y), treffer);
    trefferindex = 1;
    if (bearbeitungsmodus)
        return;
    objektposition = treffer;
    if (objektposition <= 0)
        return;
    if (griffarten[getobjekttyp(objektposition)].griffe(objektposition, false)) {
        griffpunkteermitteln();
        if (getobjekttyp(objektposition) != otVerlauf)
            auswahlhaken.bitmapfunktionenaktiv();
        return;
    }
    bereichberechnen();
    if (auswahlvorhanden)
        regelr();
    vollneuzeichnen();
    rahmenzeichnen();
}

void rahmenklick()
{
    bool vorher = false;
    if (auswahlvorhanden) {
        regelr();
        vorher = true;
    }
    if (verschiebenaktiv) {
        einzelbereichberechnen();
        rahmenausbereich();
        auswahlvorhanden = 1;
        vorher = true;
        einzeleditende();
    }
    const int al = rahmenlinks, ao = rahmenoben, ar = rahmenrechts, au = rahmenunten;
    const double x1 = punkt1x, y1 = punkt1y, x2 = punkt2x, y2 = punkt2y;
    rahmenauswahl(x1, y1, x2, y2);
    punkt1x = x1;
    punkt1y = y1;
    punkt2x = x2;
    punkt2y = y2;
    if (auswahlvorhanden || vorher) {
        rahmenausbereich();
        if (vorher) {
            rahmenlinks = std::min(rahmenlinks, al);
            rahmenoben = std::min(rahmenoben, ao);
            rahmenrechts = std::max(rahmenrechts, ar);
            rahmenunten = std::max(rahmenunten, au);
        }
        rahmenzusaetze();
        vollneuzeichnen();
        rahmenzeichnen();
        if (!auswahlvorhanden) {
            auswahlhaken.bereichsfunktioneninaktiv();
            auswahlhaken.bitmapfunktioneninaktiv();
        }
    }
    xorstift();
    cursorclip(false);
}

void zoomfenster(double x, double y)
{
    altzoomfaktor = zoomfaktor;
    altscrollx = d().hscrollposition();
    altscrolly = d().vscrollposition();
    punkt2x = x;
    punkt2y = y;
    if (koordinateneingabemodus == 1) {
        punkt1x -= punkt2x - punkt1x;
        punkt1y -= punkt2y - punkt1y;
    }
    if (punkt2x == punkt1x)
        punkt2x = punkt1x + 1;
    if (punkt2y == punkt1y)
        punkt2y = punkt1y + 1;
    if (!strgtaste) {
        fensterzoomen(punkt1x * zoomfaktor + bildversatzx, punkt1y * zoomfaktor + bildversatzy,
                      punkt2x * zoomfaktor + bildversatzx, punkt2y * zoomfaktor + bildversatzy);
    } else {
        const double rx = std::fabs(punkt2x - punkt1x) / std::max(1, d().flaechenbreite());
        const double ry = std::fabs(punkt2y - punkt1y) / std::max(1, d().flaechenhoehe());
        zoomfaktor /= rx > ry ? rx : ry;
        vollneuzeichnen();
    }
    cursorclip(false);
    xorstift();
    altepositionx = altepositiony = -1.0;
}

// Brings the anchor's corner or edge of the scaled selection back to where it was; with a
// negative factor the selection was mirrored over the anchor, so the opposite side goes there.
void skalieren()
{
    rahmenausbereich();
    rahmenloeschen();
    const std::uint16_t code = werkzeug;
    werkzeug = wzPfeil;
    const double xmin = bereichxmin, ymin = bereichymin, xmax = bereichxmax, ymax = bereichymax;
    const double x2 = punkt2x * zoomfaktor + bildversatzx, y2 = punkt2y * zoomfaktor + bildversatzy;
    const double bx = xmax - xmin, by = ymax - ymin;
    double f = 0;
    bool links = false, oben = false; // the anchor side: left (xmin) or right, top (ymin) or bottom
    bool inx = true, iny = true;
    switch (code) {
    case wzSkalierenuntenlinks: f = bx != 0 ? (xmax - x2) / bx : 0; links = false; oben = true; break;
    case wzSkalierenobenlinks: f = bx != 0 ? (xmax - x2) / bx : 0; links = false; oben = false; break;
    case wzSkalierenuntenrechts: f = bx != 0 ? (x2 - xmin) / bx : 0; links = true; oben = true; break;
    case wzSkalierenobenrechts: f = bx != 0 ? (x2 - xmin) / bx : 0; links = true; oben = false; break;
    case wzSkalierenobenmitte: f = by != 0 ? (ymax - y2) / by : 0; oben = false; inx = false; break;
    case wzSkalierenuntenmitte: f = by != 0 ? (y2 - ymin) / by : 0; oben = true; inx = false; break;
    case wzSkalierenlinksmitte: f = bx != 0 ? (xmax - x2) / bx : 0; links = false; iny = false; break;
    case wzSkalierenrechtsmitte: f = bx != 0 ? (x2 - xmin) / bx : 0; links = true; iny = false; break;
    default: break;
    }
    if (f == 0)
        return;
    undosicherung();
    markierteskalieren(inx ? f : 1.0, iny ? f : 1.0);
    bereichberechnen();
    const bool spiegel = f < 0;
    double dx = 0, dy = 0;
    if (inx) {
        const double alt = links ? xmin : xmax;
        const bool seite = links != spiegel; // take the new xmin
        dx = alt - (seite ? bereichxmin : bereichxmax);
    }
    if (iny) {
        const double alt = oben ? ymin : ymax;
        const bool seite = oben != spiegel;
        dy = alt - (seite ? bereichymin : bereichymax);
    }
    markierteverschieben(dx, dy);
    bereichberechnen();
    rahmenerweitern(bereichxmin, bereichymin, bereichxmax, bereichymax);
    vollneuzeichnen();
}

void griffschreiben()
{
    undosicherung();
    einzelbereichberechnen();
    rahmenerweitern(bereichxmin, bereichymin, bereichxmax, bereichymax);
    bereichsrefresh = 1;
    const std::int32_t p = objektposition;
    werkzeug = wzPfeil;
    if (p <= 0)
        return;
    const std::uint8_t typ = getobjekttyp(p);
    if (griffarten[typ].schreiben(p, typ))
        d().neuzeichnen();
}

void spiegeln()
{
    const bool kopie = werkzeug == wzSpiegelnmitkopie;
    if (kopierenaktiv)
        einzelbereichberechnen();
    rahmenausbereich();
    const double ax = punkt1x * zoomfaktor + bildversatzx, ay = punkt1y * zoomfaktor + bildversatzy;
    const double bx = punkt2x * zoomfaktor + bildversatzx, by = punkt2y * zoomfaktor + bildversatzy;
    if (kopie) {
        undoschritt();
        markierteduplizieren();
    } else {
        undosicherung();
    }
    markiertespiegeln(ax, ay, bx, by);
    if (verschiebenaktiv)
        einzelbereichberechnen();
    else
        bereichberechnen();
    rahmenerweitern(bereichxmin, bereichymin, bereichxmax, bereichymax);
    vollneuzeichnen();
    werkzeug = wzPfeil;
    ersterschritt();
    if (kopie && auswahlvorhanden)
        rahmenzeichnen();
}

void verschieben()
{
    const double dxp = punkt2x - punkt1x, dyp = punkt2y - punkt1y;
    if (blattziehen) {
        if (verschiebenaktiv)
            for (std::int32_t i = 1; i <= markierteanzahl; ++i) {
                kopiepunktex[i] -= dxp;
                kopiepunktey[i] -= dyp;
            }
        auswahlmerken();
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            setmarkiert(p, 1);
        markierteverschieben(-dxp * zoomfaktor, -dyp * zoomfaktor);
        auswahlwiederherstellen();
        pfeildienste().blattverschoben(rund(dxp * zoomfaktor), rund(dyp * zoomfaktor));
        nullpunktx -= dxp * zoomfaktor;
        nullpunkty -= dyp * zoomfaktor;
        blattziehen = 0;
        if (verschiebenaktiv) {
            auswahlvorhanden = 0;
            bereichxmin = bereichymin = 1000000;
            bereichxmax = bereichymax = -1000000;
        } else {
            bereichberechnen();
        }
        folienimportaktiv = 0;
        vollneuzeichnen();
        werkzeug = wzPfeil;
        return;
    }
    if (keinemarkierungsfarbe && objektposition > 0 && getobjekttyp(objektposition) == otBemassung) {
        // the grabbed text of a dimension: only its position moves
        setmarkiert(objektposition, 1);
        undosicherung();
        setmarkiert(objektposition, 0);
        const double vx = dxp * zoomfaktor, vy = dyp * zoomfaktor;
        masstextpositionsetzen(objektposition, masstextrahmenx[1] + vx, masstextrahmeny[1] + vy);
        bereichxmin = bereichymin = 1000000;
        bereichxmax = bereichymax = -1000000;
        for (int i = 1; i <= 4; ++i)
            bereicherweitern(masstextrahmenx[i], masstextrahmeny[i]);
        rahmenausbereich();
        for (int i = 1; i <= 4; ++i) {
            masstextrahmenx[i] += vx;
            masstextrahmeny[i] += vy;
        }
        bereichxmin = bereichymin = 1000000;
        bereichxmax = bereichymax = -1000000;
        for (int i = 1; i <= 4; ++i)
            bereicherweitern(masstextrahmenx[i], masstextrahmeny[i]);
        rahmenerweitern(bereichxmin, bereichymin, bereichxmax, bereichymax);
        bereichneuzeichnen();
        werkzeug = wzPfeil;
        return;
    }
    const bool strecken = rahmenanzeige && planteilverschieben && !symbolgeladen;
    if (strecken) {
        auswahlmerken();
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getteilmarkiert(p))
                setmarkiert(p, 1);
    }
    // Everything below reads the lines' slots afresh.
    if (!symbolgeladen)
        undosicherung(true);
    if (strecken)
        auswahlwiederherstellen();
    if (strgtaste) {
        markierteduplizieren();
        bereichberechnen();
    }
    if (verschiebenaktiv)
        einzelbereichberechnen();
    if (strecken) {
        rahmenlinks = rund(rahmengrenzexmin / zoomfaktor) - 10;
        rahmenoben = rund(rahmengrenzeymin / zoomfaktor) - 10;
        rahmenrechts = rund(rahmengrenzexmax / zoomfaktor) + 10;
        rahmenunten = rund(rahmengrenzeymax / zoomfaktor) + 10;
    } else {
        rahmenausbereich();
    }
    if (rahmenanzeige)
        rahmenerweitern(auswahlrahmenxmin, auswahlrahmenymin, auswahlrahmenxmax, auswahlrahmenymax);
    if (verschiebenaktiv) {
        if (kopierenaktiv) {
            objektpunkteloeschen();
            kopierenaktiv = 0;
        }
    } else {
        rahmenloeschen();
    }
    werkzeug = wzPfeil;
    // The moved lines' new end points, taken while they are written, spare the extents a
    // second read of every record.
    Bereichvorlauf verschoben;
    verschoben.positionen.reserve(static_cast<std::size_t>(std::max(objektanzahl, 0)));
    if (strecken)
        teilverschieben(dxp * zoomfaktor, dyp * zoomfaktor);
    else
        markierteverschieben(dxp * zoomfaktor, dyp * zoomfaktor, verschoben);
    if (verschiebenaktiv) {
        for (std::int32_t i = 1; i <= markierteanzahl; ++i) {
            kopiepunktex[i] += dxp;
            kopiepunktey[i] += dyp;
        }
        einzelbereichberechnen();
    } else {
        bereichberechnen(verschoben);
    }
    if (symbolgeladen) {
        rahmenausbereich();
    } else {
        if (strecken)
            rahmenerweitern(rahmengrenzexmin, rahmengrenzeymin, rahmengrenzexmax, rahmengrenzeymax);
        else
            rahmenerweitern(bereichxmin, bereichymin, bereichxmax, bereichymax);
        if (rahmenanzeige)
            rahmenerweitern(auswahlrahmenxmin, auswahlrahmenymin, auswahlrahmenxmax, auswahlrahmenymax);
    }
    symbolgeladen = 0;
    bereichsrefresh = 1;
    schnellanzeigeaktiv = 0;
    if (hilfslinieverlaengert) {
        bereichsrefresh = 0;
        hilfslinieverlaengert = 0;
    }
    d().neuzeichnen();
    if (verschiebenaktiv)
        objektpunktezeigen();
    else if (auswahlvorhanden)
        rahmenzeichnen();
    werkzeug = wzPfeil;
    if (panelmodus) {
        xorstift();
        cursorclip(false);
        toolboxcursor();
        altepositionx = altepositiony = -1.0;
        funktionaus();
        werkzeug = wzKein;
        panelmodus = 0;
    }
}

} // namespace

void pfeilklick2(QObject *, double x, double y)
{
    klickanzahl = 1;
    if (d().koordinatenpanelsichtbar() && !koordinateneingabegesperrt &&
        (werkzeug == wzAuswahlverschieben || werkzeug == wzGriffziehen)) {
        referenzmarke();
        drehpunktx = bildversatzx / zoomfaktor + punkt2x;
        drehpunkty = bildversatzy / zoomfaktor + punkt2y;
        referenzmarke();
        eingabesperre2 = 1;
        d().koordinatenpanelinit();
        return;
    }
    eingabesperre2 = 0;
    pfeilgummiband2();
    eingabeschritt2 = 0;
    eingabeschritt1 = 1;
    kopierstift();
    switch (werkzeug) {
    case wzPfeil:
        punkt2x = x;
        punkt2y = y;
        if (std::abs(rund(x) - klickstartx) < 2 && std::abs(rund(y) - klickstarty) < 2 && !bearbeitungsmodus
            && !blattziehen)
            klickauswahl(x, y);
        else
            rahmenklick();
        break;
    case wzPolygonauswahl:
        eingabeschritt1 = 0;
        eingabeschritt2 = 1;
        xorstift();
        punkt1x = punkt2x;
        punkt1y = punkt2y;
        // the shared point buffers hold punktpuffergroesse points; further presses add none
        if (punktanzahl < punktpuffergroesse - 1) {
            ++punktanzahl;
            punktex[punktanzahl] = punkt2x;
            punktey[punktanzahl] = punkt2y;
        }
        altepositionx = altepositiony = -1.0;
        break;
    case wzZoom:
        zoomfenster(x, y);
        break;
    case wzSkalierenuntenlinks: case wzSkalierenobenlinks: case wzSkalierenuntenrechts: case wzSkalierenobenrechts:
    case wzSkalierenobenmitte: case wzSkalierenuntenmitte: case wzSkalierenlinksmitte: case wzSkalierenrechtsmitte:
        skalieren();
        break;
    case wzGriffziehen:
        griffschreiben();
        break;
    case wzAuswahlverschieben:
        verschieben();
        break;
    case wzSpiegelnohnekopie:
    case wzSpiegelnmitkopie:
        spiegeln();
        break;
    case wzEigenschaftenuebertragen:
        eingabeschritt1 = 0;
        eingabeschritt2 = 1;
        objektposition = 0;
        objektsuchen(rund(x), rund(y), objektposition);
        if (objektposition > 0) {
            setmarkiert(objektposition, 1);
            bereichgenauberechnen();
            rahmenausbereich();
            undosicherung();
            eigenschaftenuebertragen(objektposition);
            setmarkiert(objektposition, 0);
            werkzeug = wzEigenschaftenuebertragen;
            auswahlvorhanden = 0;
            kopierenaktiv = 0;
            vollneuzeichnen();
        }
        break;
    case wzParalleldrehen: {
        werkzeugobjekt1 = 0;
        liniesuchen(rund(x), rund(y), 1, werkzeugobjekt1);
        blinkstopp = 1;
        if (objektposition > 0 && objektposition <= objektanzahl)
            objektzeichnen(objektposition, false);
        if (werkzeugobjekt1 > 0 && werkzeugobjekt1 != objektposition)
            ausrichtendrehen(x * zoomfaktor + bildversatzx, y * zoomfaktor + bildversatzy);
        break;
    }
    default:
        break;
    }
    xorstift();
    cursorclip(false);
    altepositionx = altepositiony = -1.0;
}

namespace {

// The mark of the first phase at (x, y): crosshair, origin mark or reference mark.
void phase1marke(double x, double y)
{
    zd::Leinwand *c = flaeche();
    if (werkzeug == wzUrsprung || werkzeug == wzReferenzpunkt) {
        if (!c)
            return;
        c->setStiftFarbe(overlayfarbe(zeichenfarbmodus));
        const int px = rund(x), py = rund(y);
        const int a = werkzeug == wzUrsprung ? 10 : 7, e = werkzeug == wzUrsprung ? 6 : 3;
        c->moveTo(px - a, py);
        c->lineTo(px + a + 1, py);
        c->moveTo(px, py - a);
        c->lineTo(px, py + a + 1);
        c->ellipse(px - e, py - e, px + e + 1, py + e + 1);
    } else if (werkzeug != wzFarbewaehlen) {
        kreuz(x, y);
    }
}

void griffziehen(double x, double y)
{
    const std::int32_t i = griffpunktindex;
    if (i < 1 || i > markierteanzahl)
        return;
    kopiepunktex[i] = x + bildversatzx / zoomfaktor;
    kopiepunktey[i] = y + bildversatzy / zoomfaktor;
    griffarten[griffobjekt()].ziehen(i, x, y);
}

// The strokes of the edited object that follow the dragged grip at (x, y).
void griffvorschau(zd::Leinwand &c, double x, double y)
{
    const std::int32_t i = griffpunktindex, n = markierteanzahl;
    if (i < 1 || i > n)
        return;
    const Griffzug g{c, i, n, x, y, bildversatzx / zoomfaktor, bildversatzy / zoomfaktor};
    griffarten[griffobjekt()].vorschau(g);
}

void phase2vorschau(double x, double y)
{
    zd::Leinwand *c = flaeche();
    if (!c)
        return;
    const Ecken e = vorschauecken();
    switch (werkzeug) {
    case wzPfeil:
        rechteck(*c, punkt1x, punkt1y, x, y);
        break;
    case wzZoom:
        if (koordinateneingabemodus == 1) {
            punkt3x = 2 * punkt1x - x;
            punkt3y = 2 * punkt1y - y;
            rechteck(*c, x, y, punkt3x, punkt3y);
        } else {
            rechteck(*c, punkt1x, punkt1y, x, y);
        }
        break;
    case wzPolygonauswahl:
        c->moveTo(rund(punktex[1]), rund(punktey[1]));
        for (int i = 2; i <= punktanzahl; ++i)
            c->lineTo(rund(punktex[i]), rund(punktey[i]));
        c->lineTo(rund(x), rund(y));
        break;
    case wzSkalierenuntenlinks: case wzSkalierenobenlinks: case wzSkalierenuntenrechts: case wzSkalierenobenrechts: {
        const double ax = (werkzeug == wzSkalierenuntenrechts || werkzeug == wzSkalierenobenrechts) ? e.l : e.r;
        const double ay = (werkzeug == wzSkalierenuntenlinks || werkzeug == wzSkalierenuntenrechts) ? e.t : e.b;
        punkt1x = ax;
        punkt1y = ay;
        double yy;
        if (x == e.l || e.r == e.l) {
            yy = werkzeug == wzSkalierenuntenrechts ? e.t : e.b;
        } else {
            const double q = (x - e.l) / (e.r - e.l);
            yy = (werkzeug == wzSkalierenuntenlinks ||
                  werkzeug == wzSkalierenobenrechts) ? e.b - (e.b - e.t) * q : e.t + (e.b - e.t) * q;
        }
        punkt3y = yy;
        rechteck(*c, ax, ay, x, yy);
        break;
    }
    case wzSkalierenobenmitte: rechteck(*c, e.l, e.b, e.r, y); break;
    case wzSkalierenuntenmitte: rechteck(*c, e.l, e.t, e.r, y); break;
    case wzSkalierenlinksmitte: rechteck(*c, e.r, e.t, x, e.b); break;
    case wzSkalierenrechtsmitte: rechteck(*c, e.l, e.t, x, e.b); break;
    case wzAuswahlverschieben: {
        const double dx = x - punkt1x, dy = y - punkt1y;
        if (bereichgross)
            rechteck(*c, e.l + dx, e.t + dy, e.r + dx, e.b + dy);
        else
            auswahltransformvorschau(nullptr, dx, dy);
        break;
    }
    case wzGriffziehen:
        griffvorschau(*c, x, y);
        break;
    case wzSpiegelnohnekopie:
    case wzSpiegelnmitkopie: {
        if (verschiebenwiederholen) {
            // the frame's corners mirrored about the axis
            double px[4] = {e.l, e.r, e.r, e.l}, py[4] = {e.t, e.t, e.b, e.b};
            for (int i = 0; i < 4; ++i)
                punktspiegeln(px[i], py[i], punkt1x, punkt1y, x, y);
            c->moveTo(rund(px[3]), rund(py[3]));
            for (int i = 0; i < 4; ++i)
                c->lineTo(rund(px[i]), rund(py[i]));
        } else {
            spiegelachse[0] = punkt1x * zoomfaktor + bildversatzx;
            spiegelachse[1] = punkt1y * zoomfaktor + bildversatzy;
            spiegelachse[2] = x * zoomfaktor + bildversatzx;
            spiegelachse[3] = y * zoomfaktor + bildversatzy;
            auswahltransformvorschau(nullptr, 0, 0);
            xorstift();
        }
        c->moveTo(rund(punkt1x), rund(punkt1y));
        c->lineTo(rund(x), rund(y));
        break;
    }
    default:
        break;
    }
}

// The next base point of a move drag (F8): the grips of the edited object or the frame's
// handles and centre, then the press point again.
void bezugspunktweiter()
{
    if (bezugspunktindex == 0) {
        bezugspunktaltx = punkt1x;
        bezugspunktalty = punkt1y;
    }
    ++bezugspunktindex;
    if (verschiebenaktiv) {
        if (bezugspunktindex > markierteanzahl) {
            bezugspunktindex = 0;
            punkt1x = bezugspunktaltx;
            punkt1y = bezugspunktalty;
            return;
        }
        punkt1x = rund(kopiepunktex[bezugspunktindex] - bildversatzx / zoomfaktor);
        punkt1y = rund(kopiepunktey[bezugspunktindex] - bildversatzy / zoomfaktor);
        return;
    }
    const Ecken e = vorschauecken();
    const double c = (e.l + e.r) / 2, m = (e.t + e.b) / 2;
    const double punkte[9][2] = {{e.l, e.t}, {c, e.t}, {e.r, e.t}, {e.r, m}, {e.r, e.b},
                                 {c, e.b},   {e.l, e.b}, {e.l, m}, {c, m}};
    if (bezugspunktindex > 9) {
        bezugspunktindex = 0;
        punkt1x = bezugspunktaltx;
        punkt1y = bezugspunktalty;
        return;
    }
    punkt1x = punkte[bezugspunktindex - 1][0];
    punkt1y = punkte[bezugspunktindex - 1][1];
}

} // namespace

void pfeilbewegen1(QObject *, double x, double y)
{
    if (!koordinateneingabeaktiv) {
        double fx = 0, fy = 0;
        fangpunktsuchen(rund(x), rund(y), fx, fy);
        punkt1x = fx;
        punkt1y = fy;
    }
    pfeilgummiband1();
    if (!leerpanelaktiv)
        cursorclip(true);
    xorstift();
    const QRect r = d().flaecheaufbildschirm();
    const int sx = r.left() + rund(x), sy = r.top() + rund(y);
    if (flaechenlinks < sx && sx < flaechenrechts - 1 && flaechenoben < sy && sy < flaechenunten - 1) {
        phase1marke(punkt1x, punkt1y);
        altepositionx = punkt1x;
        altepositiony = punkt1y;
    } else {
        altepositionx = altepositiony = -1.0;
        cursorclip(false);
    }
    d().koordinaten();
    zeigen();
}

void pfeilgummiband1()
{
    if (altepositionx >= 0 || altepositiony >= 0) {
        xorstift();
        phase1marke(altepositionx, altepositiony);
    }
}

void pfeilbewegen2(QObject *, double x, double y)
{
    messenaktiv = 1;
    if (!koordinateneingabeaktiv) {
        double fx = 0, fy = 0;
        fangpunktsuchen(rund(x), rund(y), fx, fy);
        punkt2x = fx;
        punkt2y = fy;
    }
    pfeilgummiband2();
    if (werkzeug == wzAuswahlverschieben && griffwechsel) {
        griffwechsel = 0;
        strgtaste = 0;
        bezugspunktweiter();
    }
    xorstift();
    kreuz(punkt2x, punkt2y);
    if (werkzeug == wzGriffziehen)
        griffziehen(punkt2x, punkt2y);
    phase2vorschau(punkt2x, punkt2y);
    d().koordinaten();
    altepositionx = punkt2x;
    altepositiony = punkt2y;
    zeigen();
}

void pfeilgummiband2()
{
    if (altepositionx < 0 && altepositiony < 0)
        return;
    xorstift();
    kreuz(altepositionx, altepositiony);
    phase2vorschau(altepositionx, altepositiony);
    zeigen();
}

void pfeilabbruch()
{
    folienimportaktiv = 0;
    if (eingabeschritt2)
        pfeilgummiband2();
    else
        pfeilgummiband1();
    altepositionx = altepositiony = -1.0;
    cursorclip(false);
    if (werkzeug == wzAuswahlverschieben) {
        if (schnellanzeigeaktiv) {
            schnellanzeigeaktiv = 0;
            markierteentfernen();
        }
        if (panelmodus) {
            xorstift();
            toolboxcursor();
            funktionaus();
            werkzeug = wzKein;
            panelmodus = 0;
            markierteentfernen();
            bereichberechnen();
        }
    }
    if (werkzeug == wzGriffziehen && objektposition > 0) {
        // the aborted drag moved grips in the buffer only: take them from the object again, so
        // that a later drag cannot write the aborted change
        if (kopierenaktiv) {
            objektpunkteloeschen();
            kopierenaktiv = 0;
        }
        griffpunkteermitteln();
    }
    blattziehen = 0;
    switch (werkzeug) {
    case wzKein:
        break;
    case wzEigenschaftenuebertragen:
        ersterschritt();
        pfeildienste().pipettezeigen(false);
        break;
    case wzPfeil:
        break;
    case wzPolygonauswahl: {
        // The tool's own start ends it with no polygon yet: extending keeps the selection and
        // the tool, or the selection would hand the clicks over to the arrow tool.
        if (texturmodus && punktanzahl == 0) {
            ersterschritt();
            xorstift();
            cursorclip(false);
            break;
        }
        if (auswahlvorhanden)
            regelr();
        if (verschiebenaktiv) {
            einzelbereichberechnen();
            rahmenausbereich();
            auswahlvorhanden = 1;
            einzeleditende();
        }
        if (!texturmodus)
            for (std::int32_t p = 1; p <= listenkapazitaet && p < static_cast<std::int32_t>(markierungen.size()); ++p) {
                markierungen[static_cast<std::size_t>(p)] = 0;
                hervorhebungen[static_cast<std::size_t>(p)] = 0;
            }
        auswahlrahmenxmin = std::min(punkt1x, punkt2x) * zoomfaktor + bildversatzx;
        auswahlrahmenxmax = std::max(punkt1x, punkt2x) * zoomfaktor + bildversatzx;
        auswahlrahmenymin = std::min(punkt1y, punkt2y) * zoomfaktor + bildversatzy;
        auswahlrahmenymax = std::max(punkt1y, punkt2y) * zoomfaktor + bildversatzy;
        polygonmarkieren();
        bereichberechnen();
        rahmenerweitern(bereichxmin, bereichymin, bereichxmax, bereichymax);
        if (rahmenanzeige)
            rahmenerweitern(auswahlrahmenxmin, auswahlrahmenymin, auswahlrahmenxmax, auswahlrahmenymax);
        bereichneuzeichnen();
        rahmenzeichnen();
        if (auswahlvorhanden) {
            pfeilaktiv();
        } else {
            auswahlhaken.bereichsfunktioneninaktiv();
            auswahlhaken.bitmapfunktioneninaktiv();
        }
        ersterschritt();
        xorstift();
        cursorclip(false);
        break;
    }
    case wzZoom:
        eingabeschritt1 = 1;
        eingabeschritt2 = eingabeschritt3 = eingabeschritt4 = 0;
        d().zoomfensterknopflosen();
        werkzeug = zoomvorwerkzeug;
        startparameter();
        break;
    default:
        ersterschritt();
        pfeilaktiv();
        break;
    }
    if (werkzeug == wzUrsprung)
        ersterschritt();
    if (d().koordinatenpanelsichtbar()) {
        eingabesperre1 = eingabesperre2 = eingabesperre3 = 0;
        d().koordinatenpanelinit();
    }
}

void pfeilgummibandloeschen()
{
    if (eingabeschritt2)
        pfeilgummiband2();
    else
        pfeilgummiband1();
    altepositionx = altepositiony = -1.0;
}

void griffpunkteermitteln()
{
    const std::int32_t p = objektposition;
    if (p <= 0 || p > objektanzahl)
        return;
    const std::uint8_t typ = getobjekttyp(p);
    const std::int32_t n = griffarten[typ].lesen(p, typ);
    if (n == keinegriffe) {
        // other types, and dimensions of kinds without grips, keep the plain selection
        bereichberechnen();
        if (typ == otBemassung) {
            if (auswahlvorhanden)
                regelr();
            bereichneuzeichnen();
            rahmenzeichnen();
        }
        return;
    }
    markierteanzahl = n;
    verschiebenaktiv = 1;
    einzelbereichberechnen();
    pfeildienste().einzelelementfunktionenaktiv();
    objektpunktezeigen();
    kopierenaktiv = 1;
    xorstift();
}

void pfeilhandlereinsetzen(Werkzeugmodul &m)
{
    m.klick[0] = pfeilklick1;
    m.klick[1] = pfeilklick2;
    m.bewegen[0] = pfeilbewegen1;
    m.bewegen[1] = pfeilbewegen2;
    m.abbruch = pfeilabbruch;
    m.gummibandloeschen = pfeilgummibandloeschen;
}

void naechstesobjektsuchen()
{
    if (klickanzahl <= 2)
        return;
    bereichberechnen();
    auswahlaufheben();
    rahmenloeschen();
    if (trefferindex < 1 || trefferindex > klickanzahl - 1)
        trefferindex = 1;
    objektposition = trefferliste[trefferindex];
    if (objektposition > 0 && objektposition <= objektanzahl)
        markierungen[static_cast<std::size_t>(objektposition)] = 1;
    ++trefferindex;
    if (trefferindex >= klickanzahl)
        trefferindex = 1;
    if (objektposition <= 0 || objektposition > objektanzahl)
        return;
    if (griffarten[getobjekttyp(objektposition)].griffe(objektposition, true))
        griffpunkteermitteln();
    else
        bereichberechnen();
    vollneuzeichnen();
}

namespace {

QRgb rgbvon(std::int32_t farbe)
{
    return qRgb(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF);
}

} // namespace

// The region is flooded in a mask of its own, so no colour of the drawing can be mistaken for
// the flood's marker.
void pixelfuellen(int x, int y)
{
    const int f = pfeildienste().doppeltegenauigkeit() ? 2 : 1;
    const int breite = f * std::max(1, d().flaechenbreite()), hoehe = f * std::max(1, d().flaechenhoehe());
    const QRgb fuellfarbe = rgbvon(sekundaerfarbe);
    const QRgb hintergrund = (fuellfarbe & 0xFFFFFF) == 0xFFFFFF ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    const int sx = f * x, sy = f * y;
    auto fehler = [](int phase) { zd::fehlermeldung(QStringLiteral("Fehler beim Füllen in Phase %1").arg(phase)); };
    auto fuellen = [&] {
        if (sx < 0 || sy < 0 || sx >= breite || sy >= hoehe)
            return;
        std::unique_ptr<zd::Leinwand> arbeit;
        try {
            arbeit = std::make_unique<zd::Leinwand>(QSize(breite, hoehe));
            arbeit->bildZumAendern().fill(Qt::white);
        } catch (...) {
            fehler(1);
            throw;
        }
        bildschirmrefresh = 1;
        bereichsrefresh = 0;
        const std::uint8_t transparenz = transparenzanzeigen;
        transparenzanzeigen = 0;
        try {
            zeichnungzeichnen(*arbeit, 1, objektanzahl, zd::roundToInt(bildversatzx), zd::roundToInt(bildversatzy),
                              breite, hoehe, 0, 0, breite, hoehe, zoomfaktor / f, massstab);
        } catch (...) {
            fehler(2); // the fill goes on with what the picture holds
        }
        transparenzanzeigen = transparenz;
        const QImage bild = arbeit->bild().convertToFormat(QImage::Format_RGB32);
        arbeit.reset();
        const QRgb saat = bild.pixel(sx, sy) & 0xFFFFFF;
        if (saat == (fuellfarbe & 0xFFFFFF))
            return;
        beschaeftigt = 1;
        std::vector<std::uint8_t> maske(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe), 0);
        auto index = [breite](int px, int py) {
            return static_cast<std::size_t>(py) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(px);
        };
        int minx = sx, maxx = sx, miny = sy, maxy = sy;
        try {
            std::vector<std::pair<int, int>> stapel{{sx, sy}};
            while (!stapel.empty()) {
                const auto [px, py] = stapel.back();
                stapel.pop_back();
                if (px < 0 || py < 0 || px >= breite || py >= hoehe)
                    continue;
                const std::size_t i = index(px, py);
                if (maske[i] || (bild.pixel(px, py) & 0xFFFFFF) != saat)
                    continue;
                maske[i] = 1;
                minx = std::min(minx, px);
                maxx = std::max(maxx, px);
                miny = std::min(miny, py);
                maxy = std::max(maxy, py);
                stapel.push_back({px + 1, py});
                stapel.push_back({px - 1, py});
                stapel.push_back({px, py + 1});
                stapel.push_back({px, py - 1});
            }
        } catch (...) {
            fehler(3); // what was flooded so far is filled
        }
        maxy = std::min(maxy + 2, hoehe - 1);
        maxx = std::min(maxx + 2, breite - 1);
        miny = std::max(miny - 1, 0);
        minx = std::max(minx - 1, 0);
        const int bw = maxx - minx, bh = maxy - miny;
        bildschirmrefresh = 0;
        if (bw > 0 && bh > 0) {
            QImage teil;
            try {
                teil = QImage(bw, bh, QImage::Format_RGB888);
                if (teil.isNull())
                    throw std::bad_alloc();
            } catch (...) {
                fehler(5);
                throw;
            }
            try {
                for (int py = 0; py < bh; ++py)
                    for (int px = 0; px < bw; ++px)
                        teil.setPixel(px, py, maske[index(px + minx, py + miny)] ? fuellfarbe : hintergrund);
            } catch (...) {
                fehler(4);
            }
            // the bottom-left pixel names the transparent colour
            teil.setPixel(0, bh - 1, hintergrund);
            undoschritt();
            const double ox = bildversatzx / zoomfaktor, oy = bildversatzy / zoomfaktor;
            const double x1 = double(minx) / f + ox, y1 = double(miny) / f + oy;
            const double x2 = double(maxx) / f + ox, y3 = double(maxy) / f + oy;
            if (bitmaperzeugen(teil, x1, y1, x2, y1, x1, y3, 1) > 0) {
                seterzeugungsschritt(objektanzahl, aktuellerundoschritt);
                setloeschschritt(objektanzahl, 0);
            }
            schnellerrefresh = 1;
            vollneuzeichnen();
        }
    };
    try {
        fuellen();
    } catch (...) {
        // a failed phase has said so; what is left ends quietly
    }
    beschaeftigt = 0;
    schnellerrefresh = 1;
    bildschirmrefresh = 0;
}
