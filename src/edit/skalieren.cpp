#include "edit/skalieren.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "edit/auswahlzustand.h"
#include "edit/verschieben.h"

#include <cmath>

std::uint8_t masstexthoeheabhaengig = 0;
std::uint8_t keinumbruch(std::uint8_t zeilenanzahl, int, int, const QString &) { return zeilenanzahl; }
std::function<std::uint8_t(std::uint8_t, int, int, const QString &)> textumbrechenhook = keinumbruch;

namespace {

bool groessenskalieren() { return ebenenskalierungaktiv == 1 && masstexthoeheabhaengig == 1; }

void winkelfalten(float &a)
{
    if (a < 0)
        a += 360;
    else if (a > 360)
        a -= 360;
}

// New start and end angle of an arc whose sense of turning was reversed.
void winkelspiegeln(float &a1, float &a2)
{
    float b1 = 360 - a1;
    float b2 = 360 - a2;
    if (b1 < 0 || b2 < 0) {
        b1 += 360;
        b2 += 360;
    }
    if (b1 > 720 || b2 > 720) {
        b1 -= 360;
        b2 -= 360;
    }
    a1 = b2;
    a2 = b1;
}

// The arc at p as a spline of about eleven points, scaled; the arc record is released.
void bogenalsspline(std::int32_t p, double fx, double fy)
{
    const std::int32_t slot = freienslotsuchen(polygonpool, 1);
    if (slot == 0)
        return;
    const tbogendaten b = bogenpool[poolindizes[p]];
    Tpolygondaten &s = polygonpool.anlegen(slot);
    s.x.assign(257, 0.0);
    s.y.assign(257, 0.0);
    const double a1 = b.startwinkel, a2 = b.endwinkel, al = b.drehung;
    const double schritt = std::fabs(a2 - a1) / 10.0;
    const double ca = cosinusgrad(static_cast<float>(al)), sa = sinusgrad(static_cast<float>(al));
    std::uint16_t n = 0;
    auto punkt = [&](double t) {
        if (n >= 256)
            return;
        const double u = cosinusgrad(static_cast<float>(t)) * b.radiusx;
        const double v = -sinusgrad(static_cast<float>(t)) * b.radiusy;
        ++n;
        s.x[n] = (b.mittex + ca * u + sa * v) * fx;
        s.y[n] = (b.mittey - sa * u + ca * v) * fy;
    };
    double t = a1;
    punkt(t);
    if (schritt > 0) {
        do {
            t += schritt;
            punkt(t);
        } while (t < a2 - schritt);
    }
    punkt(a2);
    s.punktanzahl = n;
    s.farbe = b.farbe;
    s.folie = b.folie;
    s.planteil = b.planteil;
    s.linienstil = b.linienstil;
    s.stift = b.stift;
    s.transparenz = b.transparenz;
    s.texturnummer = b.texturnummer;
    s.schraffur = b.schraffur;
    s.mitrand = b.mitrand;
    s.randfarbe = b.randfarbe;
    bogenpool.freigeben(poolindizes[p]);
    poolindizes[p] = slot;
    objekttypen[p] = otSpline;
}

void bogenskalieren(std::int32_t p, double fx, double fy)
{
    tbogendaten &d = bogenpool[poolindizes[p]];
    const bool gleich = fx == fy;
    if (d.radiusx != d.radiusy) {
        const bool vollellipse = d.startwinkel == 0 && d.endwinkel == 360;
        if (d.drehung == 90 || d.drehung == -270) {
            if (!vollellipse) {
                d.startwinkel += 90;
                d.endwinkel += 90;
                while (d.startwinkel > 360) {
                    d.startwinkel -= 360;
                    d.endwinkel -= 360;
                }
            }
            d.drehung = 0;
            std::swap(d.radiusx, d.radiusy);
        } else if (d.drehung == 270 || d.drehung == -90) {
            if (!vollellipse) {
                d.startwinkel -= 90;
                d.endwinkel -= 90;
                while (d.startwinkel < 360) {
                    d.startwinkel += 360;
                    d.endwinkel += 360;
                }
            }
            d.drehung = 0;
            std::swap(d.radiusx, d.radiusy);
        }
    }
    const float al = d.drehung;
    if (al != 0 && al != 180 && al != 360 && !gleich && d.radiusx != d.radiusy) {
        bogenalsspline(p, fx, fy);
        return;
    }
    if (al != 0 && !gleich) {
        d.startwinkel += al;
        d.endwinkel += al;
        while (d.startwinkel < 0) {
            d.startwinkel += 360;
            d.endwinkel += 360;
        }
        while (d.startwinkel > 360) {
            d.startwinkel -= 360;
            d.endwinkel -= 360;
        }
        d.drehung = 0;
    }
    d.mittex *= fx;
    d.mittey *= fy;
    d.radiusx *= fx;
    d.radiusy *= fy;
    if (fx >= 0 && fy < 0) {
        d.radiusy = -d.radiusy;
        d.drehung = -d.drehung;
        winkelfalten(d.drehung);
        winkelspiegeln(d.startwinkel, d.endwinkel);
    } else if (fx < 0 && fy >= 0) {
        d.radiusx = -d.radiusx;
        d.drehung = 180 - d.drehung;
        winkelfalten(d.drehung);
        winkelspiegeln(d.startwinkel, d.endwinkel);
    } else if (fx < 0 && fy < 0) {
        d.radiusx = -d.radiusx;
        d.radiusy = -d.radiusy;
        d.drehung += 180;
    }
}

// A value text that reads as a number is multiplied; any other text stays as it is and the
// scaling goes on with the rest of the selection.
void masstextskalieren(tmessdaten &d, double f)
{
    if (d.masstext.isEmpty())
        return;
    double wert = 0;
    try {
        wert = zahltextlesen(d.masstext);
    } catch (const Konvertierungsfehler &) {
        return;
    }
    d.masstext = zd::allgemeinformat(static_cast<long double>(wert) * f,
                                     zd::systemdezimaltrennzeichen());
}

// Kinds: 0 with all sizes, 1 text heights only, 2 nothing but the text position, 3 nothing.
int bemassungsklasse(std::uint8_t art)
{
    if (art <= 6 || art == 11 || art == 14)
        return 0;
    if (art <= 9 || art == 12 || art == 13)
        return 1;
    if (art == 10)
        return 2;
    return 3;
}

void bemassungskalieren(std::int32_t p, double fx, double fy)
{
    tmessdaten &d = bemassungspool[poolindizes[p]];
    const int k = bemassungsklasse(d.art);
    if (k == 3)
        return;
    if (k != 2) {
        d.x1 *= fx; d.y1 *= fy; d.x2 *= fx; d.y2 *= fy;
        d.x3 *= fx; d.y3 *= fy; d.x4 *= fx; d.y4 *= fy;
        if (fx == fy)
            masstextskalieren(d, fx);
    }
    if (d.x5 != 0 || d.y5 != 0) {
        d.x5 *= fx;
        d.y5 *= fy;
    }
    if (groessenskalieren()) {
        d.texthoehe = static_cast<float>(d.texthoehe * fy);
        d.toleranztexthoehe = static_cast<float>(d.toleranztexthoehe * fy);
        if (k == 0) {
            d.begrenzungsgroesse = static_cast<float>(d.begrenzungsgroesse * fy);
            d.masslinienueberstand = static_cast<float>(d.masslinienueberstand * fy);
            d.hilfslinienueberstand = static_cast<float>(d.hilfslinienueberstand * fy);
            d.hilfslinienlaenge = static_cast<float>(d.hilfslinienlaenge * fy);
        }
    }
}

// umbrechen: unequal factors wrap the lines anew; immerwinkel: the angle follows the frame
// whatever the factors.
void textskalieren(std::int32_t p, double fx, double fy, bool umbrechen, bool immerwinkel)
{
    Tfliestextdaten &d = textpool[poolindizes[p]];
    const bool gleich = fx == fy;
    d.x *= fx;
    d.y *= fy;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    textrahmenberechnen(p, x1, y1, x2, y2, x3, y3, x4, y4);
    x1 *= fx; y1 *= fy; x2 *= fx; y2 *= fy;
    if (gleich)
        d.texthoehe = static_cast<float>(d.texthoehe * fx);
    double breite = std::hypot(x2 - x1, y2 - y1);
    if (breite == 0)
        breite = 1.0;
    d.breite = static_cast<float>(breite);
    if (!gleich || immerwinkel) {
        float w = 0;
        winkelansicht(x1, y1, x2, y2, w);
        d.winkel = w;
    }
    if (umbrechen && !gleich) {
        textversatzx = zd::roundToInt(d.x / zoomfaktor);
        textversatzy = zd::roundToInt(d.y / zoomfaktor);
        const int breitepx = zd::roundToInt(breite / zoomfaktor);
        for (int i = 1; i <= d.zeilenanzahl; ++i) {
            textzeilen[i] = d.zeilen[i];
            textzeilenstile[i] = d.stile[i];
        }
        const std::uint8_t n = textumbrechenhook(
            d.zeilenanzahl, breitepx, zd::roundToInt(d.texthoehe * 1.38 / zoomfaktor), d.fontname);
        for (int i = 1; i <= n; ++i) {
            d.zeilen[i] = textzeilen[i];
            d.stile[i] = textzeilenstile[i];
        }
        for (int i = n + 1; i <= d.zeilenanzahl; ++i) {
            d.zeilen[i].clear();
            d.stile[i].clear();
        }
        d.zeilenanzahl = n;
    }
    if (gleich)
        d.gemessenebreite = static_cast<float>(d.gemessenebreite * fx);
}

void punktskalieren(double &x, double &y, double fx, double fy)
{
    x *= fx;
    y *= fy;
}

void eckenskalieren(std::int32_t p, double fx, double fy)
{
    if (objekttypen[p] == otMetafile) {
        tmetafiledaten &d = metafilepool[poolindizes[p]];
        punktskalieren(d.x1, d.y1, fx, fy);
        punktskalieren(d.x2, d.y2, fx, fy);
        punktskalieren(d.x3, d.y3, fx, fy);
    } else {
        tbitmapdaten &d = bitmappool[poolindizes[p]];
        punktskalieren(d.x1, d.y1, fx, fy);
        punktskalieren(d.x2, d.y2, fx, fy);
        punktskalieren(d.x3, d.y3, fx, fy);
    }
}

// Everything but arcs, dimensions and texts: the point fields times the factors.
void punkteskalieren(std::int32_t p, double fx, double fy)
{
    const std::int32_t s = poolindizes[p];
    raumindexobjekt(p);
    switch (objekttypen[p]) {
    case otLinie:
    case otWandachse:
    case otWandlinie: {
        tliniendaten &d = linienpool[s];
        raumindexlinie(p);
        punktskalieren(d.x1, d.y1, fx, fy);
        punktskalieren(d.x2, d.y2, fx, fy);
        if (fx == fy) {
            d.z1 *= fx;
            d.z2 *= fx;
        }
        if (objekttypen[p] == otWandachse)
            wandebenemerken(p);
        break;
    }
    case otBitmap:
    case otPixelflaeche:
    case otMetafile: eckenskalieren(p, fx, fy); break;
    case otBezier: {
        Tbezierdaten &d = bezierpool[s];
        punktskalieren(d.x1, d.y1, fx, fy);
        punktskalieren(d.x2, d.y2, fx, fy);
        punktskalieren(d.x3, d.y3, fx, fy);
        punktskalieren(d.x4, d.y4, fx, fy);
        break;
    }
    case otPolygon:
    case otSpline:
    case otVerlauf: {
        Tpolygondaten &d = polygonpool[s];
        for (std::uint16_t k = 1; k <= d.punktanzahl && k < d.x.size(); ++k)
            punktskalieren(d.x[k], d.y[k], fx, fy);
        break;
    }
    case otGruppenanfang: {
        tgruppendaten &d = gruppenpool[s];
        punktskalieren(d.xmin, d.ymin, fx, fy);
        punktskalieren(d.xmax, d.ymax, fx, fy);
        break;
    }
    default: break;
    }
}

} // namespace

void markierteskalieren(double fx, double fy)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (markierungen[p] != 1)
            continue;
        raumindexobjekt(p);
        switch (objekttypen[p]) {
        case otBogen: bogenskalieren(p, fx, fy); break;
        case otBemassung: bemassungskalieren(p, fx, fy); break;
        case otText:
        case otKommentar: textskalieren(p, fx, fy, true, false); break;
        default: punkteskalieren(p, fx, fy); break;
        }
    }
}

void aufebenenmassstabskalieren(double massstabziel)
{
    const double bx = blattlinks, by = blattoben;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (markierungen[p] != 1)
            continue;
        const std::uint8_t typ = objekttypen[p];
        if (typ == otGruppenende)
            continue;
        raumindexobjekt(p);
        const std::uint8_t l = getplanteil(p);
        double s = (l >= 1 && l <= 250) ? planteilmassstaebe[l] : 0.0;
        if (s == 0)
            s = massstab;
        const double f = s != massstabziel ? s / massstabziel : 1.0;
        if (typ == otBemassung) {
            const std::uint8_t art = bemassungspool[poolindizes[p]].art;
            if (!(art <= 6 || art == 10 || art == 12 || art == 13))
                continue;
        }
        objektverschieben(p, -bx, -by, true);
        switch (typ) {
        case otBogen: {
            tbogendaten &d = bogenpool[poolindizes[p]];
            d.mittex *= f;
            d.mittey *= f;
            d.radiusx *= f;
            d.radiusy *= f;
            break;
        }
        case otBemassung: {
            tmessdaten &d = bemassungspool[poolindizes[p]];
            const std::uint8_t ebenenskalierung = ebenenskalierungaktiv;
            if (d.art == 12 || d.art == 13)
                ebenenskalierungaktiv = 0; // level marks keep every size
            bemassungskalieren(p, f, f);
            ebenenskalierungaktiv = ebenenskalierung;
            break;
        }
        case otText:
        case otKommentar: textskalieren(p, f, f, false, true); break;
        default: punkteskalieren(p, f, f); break;
        }
        objektverschieben(p, bx, by, true);
    }
}
