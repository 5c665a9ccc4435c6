#include "render/bemassungrender.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/attributzugriff.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "render/boegen.h"
#include "render/linienstile.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"
#include "core/wertesicherung.h"

std::uint8_t kotenobjekt = 0;

using zd::roundHalfEven;
using zd::roundToInt;
using zd::roundToInt64;

namespace {

constexpr std::int32_t kWeiss = 0xFFFFFF;

struct Pkt {
    double x = 0, y = 0;
};

// Rounded; to pixels then by roundToInt, which clamps what lies beyond the int range.
Pkt gerundet(Pkt p) { return {roundHalfEven(p.x), roundHalfEven(p.y)}; }
bool gleichgerundet(Pkt a, Pkt b)
{
    return roundToInt(a.x) == roundToInt(b.x) && roundToInt(a.y) == roundToInt(b.y);
}
// d pixels from p in direction a (degrees, counter-clockwise, y down on the canvas).
Pkt weg(Pkt p, double d, double a)
{
    double c, s;
    winkelwerte(static_cast<float>(a), c, s);
    return {p.x + d * c, p.y - d * s};
}
double richtung(Pkt a, Pkt b)
{
    float w = 0;
    winkelberechnen(a.x, a.y, b.x, b.y, w);
    return w;
}
double abstand(Pkt a, Pkt b) { return std::hypot(b.x - a.x, b.y - a.y); }

void linie(Leinwand &c, Pkt a, Pkt b)
{
    c.moveTo(roundToInt(a.x), roundToInt(a.y));
    c.lineTo(roundToInt(b.x), roundToInt(b.y));
}

int pixelbreite(std::uint8_t stift)
{
    if (stiftbreitenanzeigen != 1)
        return 1;
    return stift < 200 ? std::max(1, stiftpixelbreiten[stift]) : 1;
}

// Pen widths given in millimetres (leader arrows, angle symbol).
int millimeterbreite(double zoom)
{
    if (stiftbreitenanzeigen != 1)
        return 1;
    return std::max(1, roundToInt(massparameter1 / zoom));
}

std::int16_t linienstil() { return std::max<std::int16_t>(1, objektmasslinienstil); }

// A dimension or extension line: styled through the line-style routine from style 2 on,
// else plain with the pen width already set.
void masslinie(Leinwand &c, std::uint8_t stift, Pkt a, Pkt b, std::int32_t farbe, int breite)
{
    if (linienstil() >= 2) {
        liniezeichnen(c, stift, a.x, a.y, b.x, b.y, linienstil(), farbe);
    } else {
        c.setStiftBreite(breite);
        zd::zeichnen::stiftfarbe(c, farbe);
        linie(c, a, b);
    }
}

std::int32_t startfarbe(Leinwand &c, std::int32_t farbe)
{
    if (markerpunkteanzeige == 1)
        farbe = kWeiss;
    zd::zeichnen::stiftfarbe(c, farbe);
    zd::zeichnen::pinselfarbe(c, farbe);
    return farbe;
}

// Pen of the terminators; the brush stays in the colour.
void begrenzungsstift(Leinwand &c, std::int32_t farbe)
{
    if (stiftbreitenanzeigen == 1)
        c.setStiftBreite(pixelbreite(objektmassbegrenzungsstift));
    else {
        c.setStiftBreite(1);
        if (markerpunkteanzeige != 1)
            zd::zeichnen::stiftfarbe(c, stiftfarben[objektmassbegrenzungsstift]);
    }
    zd::zeichnen::pinselfarbe(c, farbe);
}

// The measured length in ten-thousandths of the display unit.
std::int64_t laengenwert(double pixel, double zoom, double massstab)
{
    return roundToInt64(pixel * zoom * einheitenfaktor * massstab * 10000.0);
}

// Centimetre formats: the number goes out in centimetres with 0..3 decimals.
int zentimeterformat()
{
    int f = objektmassdarstellung;
    if (f >= 5 && f <= 8) {
        f -= 5;
        einheit = 2;
        einheitenfaktor = 0.1;
    }
    return f;
}

QString mitdezimalen(std::int64_t wert, int n)
{
    static const std::int64_t zehner[5] = {1, 10, 100, 1000, 10000};
    const std::int64_t r = roundToInt64(static_cast<double>(wert) / zehner[4 - n]);
    const bool negativ = r < 0;
    const std::uint64_t a = negativ ? 0 - static_cast<std::uint64_t>(r) : static_cast<std::uint64_t>(r);
    QString t = QString::number(static_cast<qulonglong>(a / std::uint64_t(zehner[n])));
    if (n > 0)
        t += QLatin1Char('.') + QStringLiteral("%1").arg(static_cast<qulonglong>(a % std::uint64_t(zehner[n])), n, 10, QLatin1Char('0'));
    return negativ ? QLatin1Char('-') + t : t;
}

// "~", kind letters and "M", then the text before, in front of the value.
QString vorsaetze(QString t, std::uint8_t art, bool buchstaben, bool zeichenm)
{
    if (objektzeichentilde == 1)
        t = QLatin1Char('~') + t;
    if (buchstaben) {
        if ((art == 6 || art == 8) && objektzeichenradius == 1)
            t = QLatin1Char('R') + t;
        if (art == 5 || art == 9) {
            if (objektzeichendurchmesserd == 1)
                t = QLatin1Char('D') + t;
            if (objektzeichendurchmesser == 1)
                t = QChar(0x00D8) + t;
        }
    }
    if (zeichenm && objektzeichenm == 1)
        t = QLatin1Char('M') + t;
    if (!vortextvorgabe.isEmpty())
        t = vortextvorgabe + QLatin1Char(' ') + t;
    return t;
}

QString suffixtext(int format)
{
    QString s;
    if (objektmasseinheitanzeigen == 1 && format != 4)
        s += QLatin1Char(' ') + einheitenname;
    s += QLatin1Char(' ') + nachtextvorgabe;
    return s;
}

// Font of one text run, as the shared font record takes it.
zd::Schrift massschrift(int hoehe, double winkel)
{
    zd::Schrift s;
    s.name = objektmassfont.isEmpty() ? QStringLiteral("Arial") : objektmassfont;
    s.hoehe = -std::max(1, hoehe);
    s.fett = (objektmasstextstil & 1) != 0;
    s.gewicht = s.fett ? 700 : 400;
    s.kursiv = (objektmasstextstil & 2) != 0;
    s.unterstrichen = (objektmasstextstil & 4) != 0;
    s.durchgestrichen = false;
    // Escapements of a full turn and more are the same direction.
    s.winkel = ((roundToInt(winkel * 10.0) % 3600) + 3600) % 3600;
    return s;
}

int pixelhoehe(float mm, double zoom) { return std::max(1, roundToInt(mm * 1.38 / zoom)); }

void textausgeben(Leinwand &c, Pkt p, const QString &text, int hoehe, double winkel, std::int32_t farbe)
{
    if (text.isEmpty())
        return;
    const zd::Schrift alt = c.schrift();
    const int altausrichtung = c.textAusrichtung();
    zd::Schrift s = massschrift(hoehe, winkel);
    s.farbe = zd::zeichnen::farbe(farbe);
    c.setSchrift(s);
    c.setTextAusrichtung(zd::textausrichtung::Left | zd::textausrichtung::Top);
    c.setPinselStil(zd::PinselStil::Clear);
    if (objektmasstextstil & 16) {
        c.setHintergrundModus(zd::HintergrundModus::Opaque);
        c.setHintergrundFarbe(zd::zeichnen::farbe(masstexthintergrund));
    } else {
        c.setHintergrundModus(zd::HintergrundModus::Transparent);
    }
    c.textOut(roundToInt(p.x), roundToInt(p.y), text);
    c.setPinselStil(zd::PinselStil::Solid);
    c.setSchrift(alt);
    c.setTextAusrichtung(altausrichtung);
}

struct Texte {
    QString wert, oben, unten, suffix;
    int hoehe = 1, toleranzhoehe = 1; // pixel heights of the fonts
    double winkel = 0;
    int tw = 0, th = 0, sw = 0;       // value width and height, suffix width
    int ttw = 0, tth = 0;             // tolerance width, upper tolerance height
    bool toleranzen = false, hochgestellt = false;
    std::int32_t textfarbe = 0;       // value
    std::int32_t toleranzfarbe = 0;
    std::int32_t farbe = 0;           // suffix

    void messen(double w)
    {
        winkel = w;
        const zd::Schrift s = massschrift(hoehe, w);
        tw = zd::textmetrik::breite(s, wert);
        th = zd::textmetrik::hoehe(s);
        sw = suffixzeichnen() ? zd::textmetrik::breite(s, suffix) : 0;
        ttw = tth = 0;
        if (toleranzen) {
            const zd::Schrift t = massschrift(toleranzhoehe, w);
            ttw = std::max(zd::textmetrik::breite(t, oben), zd::textmetrik::breite(t, unten));
            tth = zd::textmetrik::hoehe(t);
        }
    }
    bool suffixzeichnen() const { return suffix != QStringLiteral(" ") && !suffix.isEmpty(); }
    void wertzeichnen(Leinwand &c, Pkt p) const { textausgeben(c, p, wert, hoehe, winkel, textfarbe); }
    void obenzeichnen(Leinwand &c, Pkt p) const { textausgeben(c, p, oben, toleranzhoehe, winkel, toleranzfarbe); }
    void untenzeichnen(Leinwand &c, Pkt p) const { textausgeben(c, p, unten, toleranzhoehe, winkel, toleranzfarbe); }
    void suffixausgeben(Leinwand &c, Pkt p) const
    {
        if (suffixzeichnen() && hoehe > 3)
            textausgeben(c, p, suffix, hoehe, winkel, farbe);
    }
};

void toleranzenvorbereiten(Texte &t, double zoom)
{
    t.oben = objekttoleranzoben;
    t.unten = objekttoleranzunten;
    t.toleranzen = !t.oben.isEmpty() || !t.unten.isEmpty();
    if (!t.toleranzen)
        return;
    t.toleranzhoehe = pixelhoehe(objekttoleranztexthoehe, zoom);
    if (t.unten.isEmpty() && objekttoleranzplusminus == 1 && !t.oben.isEmpty())
        t.oben = QChar(0x00B1) + t.oben;
    t.hochgestellt = !t.unten.isEmpty() || objekttoleranznichthoch == 0;
}

// The edit colour for hand-edited values and their tolerances.
bool editfarbe(Leinwand &c)
{
    if (masseditiert != 1 || masseditfarbe == kWeiss || editiertemasszahl != 0)
        return false;
    const Renderkontext &k = renderkontext();
    return masseditdrucken == 1 || (&c != k.drucker && &c != k.pmultiimage1);
}

// linear: the value text of the linear kinds also keeps the object colour when greyed on an
// inactive layer and for an aligned dimension with display choice 1.
void textfarbesetzen(Texte &t, Leinwand &c, std::int32_t farbe, bool linear, std::uint8_t art = 0)
{
    t.farbe = t.textfarbe = t.toleranzfarbe = farbe;
    if (markerpunkteanzeige == 1 || !editfarbe(c))
        return;
    t.toleranzfarbe = masseditfarbe;
    if (!linear || (objektgegraut == 0 && !(art == 2 && objektmassdarstellungsart == 1)))
        t.textfarbe = masseditfarbe;
}

// The extension lines from beyond the measured points p1, p2 (by oe) towards the dimension
// line's points p3, p4, or le long where le is not negative; t0 the direction p1 to p2.
template <class Weg = Pkt (*)(Pkt, double, double)>
void hilfslinienenden(Pkt p1, Pkt p2, Pkt p3, Pkt p4, double t0, double oe, double le, Pkt enden[2][2],
                      Weg schritt = weg)
{
    const Pkt paare[2][2] = {{p1, p3}, {p2, p4}};
    for (int k = 0; k < 2; ++k) {
        const Pkt e = paare[k][0], q = paare[k][1];
        const double d = gleichgerundet(e, q) ? t0 - 90 : richtung(q, e);
        enden[k][0] = schritt(e, oe, d);
        enden[k][1] = le >= 0 ? schritt(e, -le, d) : q;
    }
}

bool p5gesetzt() { return bemassungspunkt5x != 0.0 || bemassungspunkt5y != 0.0; }
Pkt p5() { return gerundet({bemassungspunkt5x, bemassungspunkt5y}); }

Pkt plus(Pkt a, Pkt u, double d) { return {a.x + u.x * d, a.y + u.y * d}; }

} // namespace

namespace zd::bemassung {

QString zahlschreiben(std::int64_t wert, int format, bool bogen, bool winkel)
{
    if (format < 0 || format > 4)
        return QString();
    if (winkel || einheit < 5 || objektdezimalenglisch == 1) {
        if (objektkeinenullen == 1) {
            long double v;
            if (format <= 3) {
                const double z = std::pow(10.0, format);
                v = static_cast<long double>(roundHalfEven(static_cast<double>(wert) * z / 10000.0)) / z;
            } else if (bogen) {
                v = static_cast<long double>(roundHalfEven(static_cast<double>(wert) / 100.0)) / 100.0L;
            } else {
                v = static_cast<long double>(wert) / 10000.0L;
            }
            return allgemeinformat(v, systemdezimaltrennzeichen());
        }
        if (format <= 3)
            return mitdezimalen(wert, format);
        return bogen ? mitdezimalen(wert, 2) : QString();
    }
    return bruchformatieren(wert);
}

QString trennzeichenanpassen(const QString &text)
{
    // Written once per separator: every dimension of a redraw asks.
    static QChar trenner;
    static QString neun;
    const QChar jetzt = systemdezimaltrennzeichen();
    if (neun.isEmpty() || jetzt != trenner) {
        trenner = jetzt;
        neun = allgemeinformat(9.9L, jetzt);
    }
    QString t = text;
    if (!neun.contains(QLatin1Char('.')) && neun.contains(QLatin1Char(','))) {
        const qsizetype i = t.indexOf(QLatin1Char('.'));
        if (i >= 0)
            t[i] = QLatin1Char(',');
    } else if (neun.contains(QLatin1Char('.'))) {
        const qsizetype i = t.indexOf(QLatin1Char(','));
        if (i >= 0)
            t[i] = QLatin1Char('.');
    }
    return t;
}

} // namespace zd::bemassung

using zd::bemassung::trennzeichenanpassen;
using zd::bemassung::zahlschreiben;

namespace {

// The base corners of an arrow with its tip at t, its base at size s in direction winkel.
void pfeilecken(Pkt t, double s, float winkel, QPoint &p1, QPoint &p3)
{
    const Pkt b = weg(t, s, winkel);
    const Pkt e1 = gerundet(weg(b, s / 4, winkel + 90.0));
    const Pkt e2 = gerundet(weg(b, s / 4, winkel - 90.0));
    p1 = QPoint(roundToInt(e1.x), roundToInt(e1.y));
    p3 = QPoint(roundToInt(e2.x), roundToInt(e2.y));
}

// The slash through the point t.
void schraegstrich(Pkt t, double s, float winkel, Pkt &a, Pkt &b)
{
    a = weg(t, s / 2, winkel + 45.0);
    b = weg(t, s / 2, winkel + 225.0);
}

void spitze(Leinwand &c, std::uint8_t art, std::int32_t x, std::int32_t y, float winkel,
            float groesse, std::uint8_t gefuellt, bool geschlossen)
{
    const Pkt t{double(x), double(y)};
    const double s = groesse;
    switch (art) {
    case 0: {
        QPoint p1, p3;
        pfeilecken(t, s, winkel, p1, p3);
        const QPoint p2(x, y);
        // Two arrows a dimension: one buffer for all, not an allocation each.
        static QPolygon pfeil;
        pfeil.clear();
        pfeil << p1 << p2 << p3;
        if (gefuellt == 1) {
            c.setPinselStil(zd::PinselStil::Solid);
            c.polygon(pfeil);
        } else {
            if (geschlossen)
                pfeil << p1;
            c.polyline(pfeil);
        }
        break;
    }
    case 1: {
        Pkt a, b;
        schraegstrich(t, s, winkel, a, b);
        linie(c, a, b);
        break;
    }
    case 2:
        c.setPinselStil(gefuellt == 1 ? zd::PinselStil::Solid : zd::PinselStil::Clear);
        c.ellipse(roundToInt(t.x - s / 2), roundToInt(t.y - s / 2), roundToInt(t.x + s / 2),
                  roundToInt(t.y + s / 2));
        c.setPinselStil(zd::PinselStil::Solid);
        break;
    default:
        break;
    }
}

void begrenzung(Leinwand &c, Pkt t, double winkel, double ts)
{
    const Pkt r = gerundet(t);
    masspfeilzeichnen(c, objektmasslinienende, roundToInt(r.x), roundToInt(r.y), static_cast<float>(winkel),
                      static_cast<float>(ts), objektmassgefuellt);
}

} // namespace

void masspfeilzeichnen(Leinwand &c, std::uint8_t art, std::int32_t x, std::int32_t y, float winkel,
                       float groesse, std::uint8_t gefuellt)
{
    spitze(c, art, x, y, winkel, groesse, gefuellt, true);
}

// ---- Linear, diameter and radius ----

void streckenbemassungzeichnen(Leinwand &c, std::uint8_t art, double x1, double y1, double x2,
                               double y2, double x3, double y3, double x4, double y4, std::uint8_t,
                               std::int32_t farbe, double massstab, double zoom)
{
    if (art < 1 || art > 6)
        return;
    const zd::Wertesicherung einheiten(einheit, einheitenfaktor); // the centimetre formats change them
    try {
        farbe = startfarbe(c, farbe);
        const int wd = pixelbreite(objektmassstift);
        const int we = pixelbreite(objektmasshilfslinienstift);
        const double ts = objektmassbegrenzungsgroesse / zoom;
        double o = objektmasslinienueberstand / zoom;
        const double oe = objektmasshilfslinienueberstand / zoom;
        const double le = objektmasshilfslinienlaenge < 0 ? -1.0 : objektmasshilfslinienlaenge / zoom;
        const bool ausgeblendet = masslinieausblenden == 1;
        const bool mitp5 = p5gesetzt();
        const int format = zentimeterformat();
        const Pkt p1{x1, y1}, p2{x2, y2}, p3{x3, y3}, p4{x4, y4};
        const Pkt r1 = gerundet(p1), r2 = gerundet(p2);
        const double L = roundHalfEven(abstand(p1, p2));
        const Pkt m{(r1.x + r2.x) / 2, (r1.y + r2.y) / 2};
        const double t0 = richtung(p1, p2);
        const double tt = (t0 > 91 && t0 < 271) ? t0 + 180 : t0;
        const Pkt u = weg({0, 0}, 1, tt), n = weg({0, 0}, 1, tt + 90);

        // Drawn twice with a manual text position: their ends are found once.
        Pkt hilfsenden[2][2];
        bool hilfsendengefunden = false;
        const auto hilfslinien = [&] {
            if (art == 6 || ausgeblendet)
                return;
            if (!hilfsendengefunden) {
                hilfslinienenden(p1, p2, p3, p4, t0, oe, le, hilfsenden);
                hilfsendengefunden = true;
            }
            for (const auto &sf : hilfsenden) {
                zd::zeichnen::stiftfarbe(c, farbe);
                masslinie(c, objektmasshilfslinienstift, sf[0], sf[1], farbe, we);
            }
        };

        // A manual text position first gets a plain line, so a styled one shows over it.
        if (mitp5) {
            c.setStiftBreite(wd);
            if (!ausgeblendet) {
                linie(c, p1, p2);
                if (objektmasslinienueberstand > 0 && art != 6) {
                    const double th0 = richtung(r1, r2);
                    linie(c, weg(r1, o, th0 + 180), r1);
                    linie(c, weg(r2, o, th0), r2);
                }
            }
            begrenzungsstift(c, farbe);
            hilfslinien();
            zd::zeichnen::stiftfarbe(c, farbe);
        }

        const int pos = objektmasstextposition;
        Texte t;
        t.hoehe = pixelhoehe(objektmasstexthoehe, zoom);
        toleranzenvorbereiten(t, zoom);
        // A measured value too small to show, beside a line it neither breaks nor pushes
        // aside, changes nothing drawn: a zoomed-out view skips writing and measuring it.
        const bool textwirkt = t.hoehe > 3 || t.toleranzen || objektplatzmangelrechts == 1
                               || (pos == 1 && !mitp5 && !ausgeblendet) || !masseingabetext.isEmpty();
        if (textwirkt) {
            if (masseingabetext.isEmpty()) {
                const std::int64_t w34 = laengenwert(abstand(p3, p4), zoom, massstab);
                const std::int64_t w12 = laengenwert(abstand(p1, p2), zoom, massstab);
                t.wert = zahlschreiben(0.999 * double(w34) > double(w12) ? w12 : w34, format, false, false);
            } else if (format <= 3) {
                t.wert = mitdezimalen(roundToInt64(zahltextlesen(masseingabetext) * 10000.0), format);
            } else {
                t.wert = masseingabetext;
            }
            t.wert = vorsaetze(trennzeichenanpassen(t.wert), art, true, true);
            t.suffix = suffixtext(format);
            textfarbesetzen(t, c, farbe, true, art);
            t.messen(tt);
        }

        const bool pfeile = objektmasslinienende == 0;
        const bool aussen = objektplatzmangelrechts == 1
                            && (pfeile ? t.tw >= L - 3 * ts : t.tw >= L - 1.5 * ts);
        const bool radiuslinks = art == 6 && t0 > 90 && t0 < 271;
        Pkt a;
        if (aussen) {
            if (radiuslinks)
                a = plus(m, u, -(L / 2 + ts + t.tw));
            else if (objektmasstextposition == 1)
                a = plus(m, u, L / 2 + (pfeile ? 2 * ts : ts) + 1.5 * wd);
            else
                a = plus(m, u, L / 2 + 1.5 * wd);
        } else {
            a = plus(m, u, -t.tw / 2.0);
        }
        Pkt v;
        if (mitp5)
            v = p5();
        else if (pos == 1)
            v = plus(a, n, 0.5 * t.th);
        else if (pos == 2)
            v = plus(a, n, -0.1 * t.th);
        else
            v = plus(a, n, 1.1 * t.th);
        if (t.hoehe > 3)
            t.wertzeichnen(c, v);

        if (t.toleranzen) {
            Pkt t0p;
            if (mitp5)
                t0p = plus(p5(), u, t.tw);
            else if (aussen && radiuslinks)
                t0p = plus(m, u, -(L / 2 + ts));
            else if (aussen)
                t0p = plus(a, u, t.tw);
            else
                t0p = plus(m, u, t.tw / 2.0);
            const double th = t.th, tth = t.tth;
            double ob, un;
            if (mitp5) {
                ob = t.hochgestellt ? 0.1 * tth : 0;
                un = -0.5 * th;
            } else if (pos == 1) {
                ob = t.hochgestellt ? 0.8 * tth : 0.5 * th;
                un = 0;
            } else if (pos == 2) {
                ob = t.hochgestellt ? 0.75 * tth - 0.6 * th : -0.1 * th;
                un = -0.7 * th;
            } else {
                ob = t.hochgestellt ? 0.7 * th + 0.75 * tth : 1.1 * th;
                un = 0.6 * th;
            }
            t.obenzeichnen(c, plus(t0p, n, ob));
            t.untenzeichnen(c, plus(t0p, n, un));
        }
        t.suffixausgeben(c, plus(v, u, t.tw + t.ttw));

        // Dimension line, broken around a text that sits on it.
        Pkt e1 = r1, e2 = r2;
        zd::zeichnen::stiftfarbe(c, farbe);
        if (!ausgeblendet) {
            if (pos != 1 || aussen || mitp5) {
                if (!(aussen && art == 6))
                    masslinie(c, objektmassstift, p1, p2, farbe, wd);
            } else {
                const double d = richtung(r1, r2);
                if (d > 90 && d < 271)
                    std::swap(e1, e2);
                const Pkt vv = weg({0, 0}, 1, richtung(e1, e2));
                const double g = 1.0 / zoom;
                masslinie(c, objektmassstift, e1, plus(m, vv, -(g + t.tw) / 2), farbe, wd);
                masslinie(c, objektmassstift, plus(m, vv, (g + t.tw + 2.0 * t.sw) / 2 + t.ttw), e2,
                          farbe, wd);
            }
        }
        double th8 = richtung(e1, e2);
        if (aussen && pfeile)
            o = 2 * ts;
        if (!ausgeblendet) {
            if (aussen && art == 6) {
                masslinie(c, objektmassstift, weg(e2, 2 * ts, th8), e2, farbe, wd);
            } else if (objektmasslinienueberstand > -1 && art != 6) {
                masslinie(c, objektmassstift, weg(e1, o, th8 + 180), e1, farbe, wd);
                masslinie(c, objektmassstift, weg(e2, o, th8), e2, farbe, wd);
            }
        }

        begrenzungsstift(c, farbe);
        if (aussen && pfeile)
            th8 += 180;
        if (art == 6) {
            begrenzung(c, r2, aussen ? th8 : th8 + 180, ts);
        } else if (!ausgeblendet) {
            begrenzung(c, e1, th8 + 180, ts);
            begrenzung(c, e2, th8, ts);
        }

        zd::zeichnen::stiftfarbe(c, farbe);
        hilfslinien();
    } catch (...) {
    }
}

namespace zd::bemassung {

bool schlicht(const tmessdaten &d, double zoom, bool mitp5)
{
    // A terminator other than the open arrow, the slash or none is more than strokes.
    const bool begrenzungschlicht = (d.begrenzungsart == 0 && d.optionen[0] != 1) || d.begrenzungsart == 1
                                    || d.begrenzungsart >= 3;
    // The value is left unwritten only where streckenbemassungzeichnen skips it; a typed or
    // architectural value is written by getbemassung.
    return d.art >= 1 && d.art <= 6 && d.masslinienstil <= 1 && begrenzungschlicht
           && pixelbreite(d.masslinienstift) == 1 && pixelbreite(d.hilfslinienstift) == 1
           && pixelbreite(d.begrenzungsstift) == 1 && pixelhoehe(d.texthoehe, zoom) <= 3
           && d.toleranzoben.isEmpty() && d.toleranzunten.isEmpty() && d.platzmangelrechts != 1
           && !(d.textposition == 1 && !mitp5 && d.masslinieausblenden != 1) && d.masstext.isEmpty()
           && d.zahlformat != 4;
}

void schlichtestriche(const tmessdaten &d, double zoom, double x1, double y1, double x2, double y2, double x3,
                      double y3, double x4, double y4, Schlichtestriche &aus)
{
    aus.anzahl = 0;
    aus.ortgesetzt = false;
    // A radius has one terminator, at its second point, shown with the line hidden too, and
    // neither overhangs nor extension lines.
    const bool radius = d.art == 6;
    const bool ausgeblendet = d.masslinieausblenden == 1;
    // With a manual text position the general path draws these strokes twice in the same
    // colours: in copy mode the second time is the picture.
    if (ausgeblendet && !radius)
        return;
    const auto strich = [&](QPoint a, QPoint b, bool begrenzung) {
        aus.striche[aus.anzahl++] = {a, b, begrenzung};
    };
    const auto gerade = [&](Pkt a, Pkt b, bool begrenzung = false) {
        const QPoint e(roundToInt(b.x), roundToInt(b.y));
        strich(QPoint(roundToInt(a.x), roundToInt(a.y)), e, begrenzung);
        aus.ort = e;
        aus.ortgesetzt = true;
    };
    // Every direction here is finite, so a step of no length ends where it starts (but
    // for the sign of a zero, which no rounding sees): a style of zero sizes needs no angles.
    const auto schritt = [](Pkt p, double laenge, double winkel) { return laenge == 0 ? p : weg(p, laenge, winkel); };
    // Rounded as gerundet() does (but for the sign of a zero), without a call to nearbyint.
    const auto rund = [](double v) {
        constexpr double kMagisch = 6755399441055744.0;
        return v > -2251799813685248.0 && v < 2251799813685248.0 ? (v + kMagisch) - kMagisch : roundHalfEven(v);
    };
    const Pkt p1{x1, y1}, p2{x2, y2}, p3{x3, y3}, p4{x4, y4};
    const Pkt r1{rund(x1), rund(y1)}, r2{rund(x2), rund(y2)};
    if (!ausgeblendet)
        gerade(p1, p2);
    // The direction of the dimension line, where a length needs it.
    double th8 = 0;
    const float ts = static_cast<float>(d.begrenzungsgroesse / zoom);
    const double o = d.masslinienueberstand / zoom;
    const bool ueberstand = d.masslinienueberstand > -1 && !radius;
    if ((ueberstand && o != 0) || (d.begrenzungsart <= 1 && ts != 0))
        th8 = richtung(r1, r2);
    if (ueberstand) {
        gerade(schritt(r1, o, th8 + 180), r1);
        gerade(schritt(r2, o, th8), r2);
    }
    // The terminators as begrenzung() hands them to spitze().
    const std::pair<Pkt, double> spitzen[2] = {{r1, th8 + 180}, {r2, th8}}, radiusspitze[1] = {{r2, th8 + 180}};
    for (const auto &[e, w] : radius ? std::span<const std::pair<Pkt, double>>(radiusspitze)
                                     : std::span<const std::pair<Pkt, double>>(spitzen)) {
        // e is rounded already.
        const QPoint s(roundToInt(e.x), roundToInt(e.y));
        const Pkt tt{double(s.x()), double(s.y())};
        if (d.begrenzungsart == 1 && ts == 0) {
            gerade(tt, tt, true);
        } else if (d.begrenzungsart == 0 && ts == 0) {
            // All three corners are the tip: strokes of no length.
        } else if (d.begrenzungsart == 0) {
            QPoint a, b;
            pfeilecken(tt, ts, static_cast<float>(w), a, b);
            strich(a, s, true);
            strich(s, b, true);
            strich(b, a, true);
        } else if (d.begrenzungsart == 1) {
            Pkt a, b;
            schraegstrich(tt, ts, static_cast<float>(w), a, b);
            gerade(a, b, true);
        }
    }
    if (radius)
        return;
    const double oe = d.hilfslinienueberstand / zoom;
    const double le = d.hilfslinienlaenge < 0 ? -1.0 : d.hilfslinienlaenge / zoom;
    Pkt enden[2][2];
    if (oe == 0 && le <= 0) {
        // No lengths: no directions either.
        enden[0][0] = p1;
        enden[0][1] = le == 0 ? p1 : p3;
        enden[1][0] = p2;
        enden[1][1] = le == 0 ? p2 : p4;
    } else {
        hilfslinienenden(p1, p2, p3, p4, richtung(p1, p2), oe, le, enden, schritt);
    }
    for (const auto &e : enden)
        gerade(e[0], e[1]);
}

} // namespace zd::bemassung

// ---- Leader arrows ----

void masspfeilbemassungzeichnen(Leinwand &c, std::uint8_t art, double x1, double y1, double x2,
                                double y2, double x3, double y3, double x4, double y4,
                                std::uint8_t, std::int32_t farbe, double massstab, double zoom)
{
    if (art < 7 || art > 9)
        return;
    const zd::Wertesicherung einheiten(einheit, einheitenfaktor); // the centimetre formats change them
    farbe = startfarbe(c, farbe);
    const int wp = millimeterbreite(zoom);
    c.setStiftBreite(wp);
    const int luecke = roundToInt(massparameter4 / zoom);
    const int format = zentimeterformat();
    const Pkt p1{x1, y1}, p2{x2, y2}, p3{x3, y3}, p4{x4, y4};
    const double ts = objektmassbegrenzungsgroesse / zoom;

    Texte t;
    t.hoehe = pixelhoehe(objektmasstexthoehe, zoom);
    if (masseingabetext.isEmpty())
        t.wert = zahlschreiben(laengenwert(abstand(p1, p2), zoom, massstab), format, false, false);
    else
        t.wert = masseingabetext;
    t.wert = vorsaetze(t.wert, art, true, true);
    t.suffix = suffixtext(format);
    toleranzenvorbereiten(t, zoom);
    textfarbesetzen(t, c, farbe, false);
    t.messen(0);

    const int pos = objektmasstextposition;
    const double tx = p3.x < p4.x ? p4.x - t.tw : p4.x;
    const double ty = pos == 0 ? p3.y - 1.1 * t.th : p3.y - 0.5 * t.th;
    t.wertzeichnen(c, {tx, ty});
    if (t.toleranzen) {
        const double ox = tx + t.tw;
        double ob, un;
        if (t.hochgestellt)
            ob = pos == 0 ? p3.y - 0.7 * t.th - 0.9 * t.tth : p3.y - 0.9 * t.tth;
        else
            ob = pos == 0 ? p3.y - 1.1 * t.th : p3.y - 0.7 * t.th;
        un = pos == 0 ? p3.y - 0.7 * t.th : p3.y;
        t.obenzeichnen(c, {ox, ob});
        t.untenzeichnen(c, {ox, un});
    }
    t.suffixausgeben(c, {tx + t.tw + t.ttw, ty});

    zd::zeichnen::stiftfarbe(c, farbe);
    zd::zeichnen::pinselfarbe(c, farbe);
    Pkt spitzept;
    if (art == 7) {
        const Pkt r1 = gerundet(p1), r2 = gerundet(p2);
        spitzept = gerundet({(r1.x + r2.x) / 2, (r1.y + r2.y) / 2});
    } else {
        spitzept = gerundet(p2);
    }
    const double th = richtung(spitzept, p3);
    spitzept = gerundet(weg(spitzept, luecke, th));

    liniezeichnen(c, objektmassstift, spitzept.x, spitzept.y, p3.x, p3.y, linienstil(), farbe);
    if (pos == 1) {
        if (p3.x < p4.x) {
            const double e = p4.x - t.tw;
            if (e > p3.x && e < p4.x)
                liniezeichnen(c, objektmassstift, p3.x, p3.y, e, p3.y, linienstil(), farbe);
        } else if (p4.x < p3.x) {
            const double s = p4.x + t.tw + t.ttw + t.sw;
            if (s > p4.x && s < p3.x)
                liniezeichnen(c, objektmassstift, s, p3.y, p3.x, p3.y, linienstil(), farbe);
        }
    } else {
        liniezeichnen(c, objektmassstift, p3.x, p3.y, p4.x, p4.y, linienstil(), farbe);
    }

    c.setStiftBreite(wp);
    zd::zeichnen::stiftfarbe(c, farbe);
    spitze(c, objektmasslinienende, roundToInt(spitzept.x), roundToInt(spitzept.y), static_cast<float>(th),
           static_cast<float>(ts), objektmassgefuellt, false);
}

// ---- Level marks ----

namespace {

QString nullen(int format)
{
    switch (format) {
    case 0: return QStringLiteral("\u00B10");
    case 1: return QStringLiteral("\u00B10.0");
    case 3: return QStringLiteral("\u00B10.000");
    default: return QStringLiteral("\u00B10.00");
    }
}

bool liestnull(const QString &text)
{
    try {
        return zahltextlesen(text) == 0.0;
    } catch (...) {
        return false;
    }
}

// Sign by the geometry, without a reference value: P1 above P2 lies below the reference.
QString geometrischesvorzeichen(const QString &zahl, Pkt p1, Pkt p2, const QString &null)
{
    if (p1.y < p2.y)
        return zahl.startsWith(QLatin1Char('-')) ? zahl : QLatin1Char('-') + zahl;
    if (p1.y == p2.y)
        return null;
    return QLatin1Char('+') + zahl;
}

// The reference plus or minus the length, held at the ends of the range: a reference or a length
// beyond it (a damaged file's) has already been rounded to an end, and the sum would wrap over to
// the other sign.
std::int64_t kotensumme(std::int64_t bezug, std::int64_t laenge, int richtung)
{
    std::int64_t r = 0;
    const bool ueber = richtung < 0 ? __builtin_sub_overflow(bezug, laenge, &r) : __builtin_add_overflow(bezug, laenge, &r);
    if (!ueber)
        return r;
    return (richtung < 0 ? laenge < 0 : laenge > 0) ? INT64_MAX : INT64_MIN;
}

} // namespace

void kotezeichnen(Leinwand &c, std::uint8_t art, double x1, double y1, double x2, double y2,
                  double x3, double y3, double x4, double y4, std::uint8_t, std::int32_t farbe,
                  double massstab, double zoom)
{
    if (art != 12 && art != 13)
        return;
    const zd::Wertesicherung einheiten(einheit, einheitenfaktor); // the centimetre formats change them
    try {
        farbe = startfarbe(c, farbe);
        const int format = zentimeterformat();
        const Pkt p1{x1, y1}, p2{x2, y2}, p3{x3, y3}, p4{x4, y4};
        const bool bezug = objektkotengroesse != 0.0;
        const bool addiert = bezug && kotenobjekt == 0;
        const std::int64_t bezugswert = addiert ? roundToInt64(objektkotengroesse * einheitenfaktor * 10000.0) : 0;

        Texte t;
        t.hoehe = pixelhoehe(objektmasstexthoehe, zoom);
        bool anpassen = true;
        if (format == 4) {
            t.wert = masseingabetext;
            if (liestnull(t.wert))
                t.wert = QStringLiteral("\u00B10.00");
        } else if (!masseingabetext.isEmpty()) {
            QString s = masseingabetext.trimmed();
            if (zahltextlesen(s) > 0 && !s.contains(QLatin1Char('+')) && !s.contains(QLatin1Char('-')))
                s = QLatin1Char('+') + s;
            QChar vorzeichen;
            if (const qsizetype i = s.indexOf(QLatin1Char('+')); i >= 0) {
                s = s.mid(i + 1);
                vorzeichen = QLatin1Char('+');
            } else if (const qsizetype j = s.indexOf(QLatin1Char('-')); j >= 0) {
                s = s.mid(j + 1);
                vorzeichen = QLatin1Char('-');
            }
            const std::int64_t zahl = roundToInt64(zahltextlesen(s) * 10000.0);
            if (addiert) {
                t.wert = zahlschreiben(vorzeichen == QLatin1Char('-') ? kotensumme(bezugswert, zahl, -1)
                                                                      : kotensumme(bezugswert, zahl, 1),
                                       format, false, false);
            } else {
                const QString z = zahlschreiben(zahl, format, false, false);
                if (vorzeichen.isNull())
                    t.wert = geometrischesvorzeichen(z, p1, p2, nullen(format));
                else
                    t.wert = (zahl == 0 ? QString(QChar(0x00B1)) : QString(vorzeichen)) + z;
            }
            anpassen = vorzeichen.isNull();
        } else {
            const std::int64_t d = laengenwert(abstand(p1, p2), zoom, massstab);
            const std::int64_t w = kotensumme(bezugswert, d, p1.y < p2.y ? -1 : 1);
            const QString z = zahlschreiben(w, format, false, false);
            if (addiert)
                t.wert = z;
            else if (p1.y == p2.y)
                t.wert = QStringLiteral("\u00B10.00");
            else
                t.wert = p1.y < p2.y ? z : QLatin1Char('+') + z;
        }
        if (anpassen)
            t.wert = trennzeichenanpassen(t.wert);
        if (!vortextvorgabe.isEmpty())
            t.wert = vortextvorgabe + QLatin1Char(' ') + t.wert;
        t.suffix = suffixtext(format);
        toleranzenvorbereiten(t, zoom);
        textfarbesetzen(t, c, farbe, false);
        t.messen(0);

        zd::zeichnen::stiftfarbe(c, farbe);
        zd::zeichnen::pinselfarbe(c, farbe);
        const int wd = pixelbreite(objektmassstift);
        c.setStiftBreite(wd);
        const Pkt s{x4, y3};
        const bool dreieck = objektmassdarstellungsart != 1;
        if (dreieck)
            liniezeichnen(c, objektmassstift, p3.x, p3.y, s.x, s.y, linienstil(), farbe);
        const double sr = richtung(s, p4);
        const double a = (gleichgerundet(s, p4) || (sr >= 0 && sr <= 180)) ? 90.0 : 270.0;
        const int wt = stiftbreitenanzeigen == 1 ? pixelbreite(objektmassbegrenzungsstift) : 1;
        Pkt c1, c2;
        if (dreieck) {
            const double w = (kotenbreite == 0 ? 2.0 : kotenbreite / 2) / zoom;
            const Pkt b = weg(s, std::sqrt(3.0) * w, a);
            c1 = weg(b, w, a + 90);
            c2 = weg(b, w, a - 90);
            const Pkt rs = gerundet(s), rc1 = gerundet(c1), rc2 = gerundet(c2);
            const QPoint q0(roundToInt(rs.x), roundToInt(rs.y)), q1(roundToInt(rc1.x), roundToInt(rc1.y)),
                q2(roundToInt(rc2.x), roundToInt(rc2.y));
            c.setStiftBreite(wt);
            zd::zeichnen::stiftfarbe(c, farbe);
            if (art == 13) {
                c.setPinselStil(zd::PinselStil::Solid);
                c.polygon(QPolygon({q1, q2, q0}));
            } else {
                c.polyline(QPolygon({q0, q1, q2, q0}));
            }
        } else {
            const double r = (kotenbreite == 0 ? 3.0 : kotenbreite / 2) * 2.0 / 3.0 / zoom;
            zd::zeichnen::stiftfarbe(c, farbe);
            linie(c, {s.x, s.y - 1.5 * r}, {s.x, s.y + 1.5 * r});
            linie(c, {s.x - 1.5 * r, s.y}, {s.x + 1.5 * r, s.y});
            c.setPinselStil(zd::PinselStil::Clear);
            c.ellipse(roundToInt(s.x - r), roundToInt(s.y - r), roundToInt(s.x + r), roundToInt(s.y + r));
            c.setPinselStil(zd::PinselStil::Solid);
            if (art == 13) {
                // Concentric quarter arcs fill the upper-right and the lower-left quarter.
                c.setStiftBreite(wt);
                const int grenze = roundToInt(r + 0.5);
                const int sx = roundToInt(s.x), sy = roundToInt(s.y);
                for (int k = 0; k <= grenze; ++k) {
                    c.arc(sx - k, sy - k, sx + k, sy + k, sx + k, sy, sx, sy - k);
                    c.arc(sx - k, sy - k, sx + k, sy + k, sx - k, sy, sx, sy + k);
                }
                c.setStiftBreite(wd);
            }
            c1 = weg(weg(s, std::sqrt(3.0) * r, a), r, a + 90);
            c2 = s;
        }

        Pkt tp;
        if (p5gesetzt())
            tp = p5();
        else if (p3.y < p4.y)
            tp = {c2.x, c2.y + 0.1 * t.th};
        else
            tp = {c1.x, c1.y - 1.1 * t.th};
        t.wertzeichnen(c, tp);
        if (t.toleranzen) {
            const double ox = tp.x + t.tw;
            t.obenzeichnen(c, {ox, t.hochgestellt ? tp.y + 0.5 * t.th - 0.9 * t.tth : tp.y});
            t.untenzeichnen(c, {ox, tp.y + 0.5 * t.th - 0.1 * t.tth});
        }
        t.suffixausgeben(c, {tp.x + t.tw + t.ttw, tp.y});
    } catch (...) {
    }
}

// ---- Angles and arc lengths ----

namespace {

QString winkeltext(double grad, int format)
{
    QString t;
    if (!masseingabetext.isEmpty())
        t = masseingabetext;
    else
        t = trennzeichenanpassen(zahlschreiben(roundToInt64(grad * 10000.0), format, true, true));
    if (objektzeichentilde == 1)
        t = QLatin1Char('~') + t;
    if (!vortextvorgabe.isEmpty())
        t = vortextvorgabe + QLatin1Char(' ') + t;
    if (objektgradzeichen == 1)
        t += QChar(0x00BA);
    t += QLatin1Char(' ') + nachtextvorgabe;
    return t;
}

void winkelspanne(double &a1, double &a2)
{
    if (a2 < a1)
        a2 += 360;
}

void bogenart(Leinwand &c, std::uint8_t art, double x1, double y1, double x2, double y2, double x3,
              double y3, double x4, double y4, std::int32_t farbe, double massstab, double zoom)
{
    farbe = startfarbe(c, farbe);
    const Pkt p1{x1, y1}, p2{x2, y2}, p3{x3, y3}, p4{x4, y4};
    Pkt z = p1;
    double a1, a2;
    if (art == 11) {
        if (!schnittpunkt(x1, y1, x2, y2, x3, y3, x4, y4, z.x, z.y))
            z = {(x1 + x3) / 2, (y1 + y3) / 2};
        a1 = richtung(z, p1);
        a2 = richtung(z, p3);
    } else {
        a1 = richtung(p1, p2);
        a2 = richtung(p1, p3);
    }
    winkelspanne(a1, a2);
    const double beta = (a1 + a2) / 2;
    const double R = art == 14 ? abstand(p4, p1) : abstand(p4, z);
    const double Rr = roundHalfEven(R);
    const int format = objektmassdarstellung;

    Texte t;
    t.hoehe = pixelhoehe(objektmasstexthoehe, zoom);
    if (art == 14) {
        t.wert = winkeltext(a2 - a1, format);
    } else if (!masseingabetext.isEmpty()) {
        t.wert = masseingabetext;
    } else {
        const double l = massstab * (a2 - a1) * 2 * M_PI * (abstand(z, p1) * zoom) / 360.0 * einheitenfaktor;
        t.wert = vorsaetze(zahlschreiben(roundToInt64(l * 10000.0), format, true, false), art, false, true);
        t.suffix = suffixtext(format);
    }
    toleranzenvorbereiten(t, zoom);
    textfarbesetzen(t, c, farbe, false);

    double tw0 = beta + 270;
    if (tw0 > 360)
        tw0 -= 360;
    const bool gedreht = tw0 > 90 && tw0 < 270;
    if (gedreht)
        tw0 += 180;
    t.messen(tw0);
    const Pkt u = weg({0, 0}, 1, tw0);
    const double vz = gedreht ? -1 : 1;
    const int pos = objektmasstextposition;
    const double th = t.th, tth = t.tth;
    const double off = vz * (pos == 0 ? 1.1 * th : pos == 2 ? -0.1 * th : 0.5 * th);
    const Pkt tl = plus(weg(z, Rr + off, beta), u, -t.tw / 2.0);
    t.wertzeichnen(c, tl);
    if (t.toleranzen) {
        double ob, un;
        if (t.hochgestellt)
            ob = pos == 0 ? 0.7 * th + 0.9 * tth : 0.9 * tth;
        else
            ob = pos == 0 ? 1.1 * th : 0.5 * th;
        un = pos == 0 ? 0.7 * th : 0;
        t.obenzeichnen(c, plus(weg(z, Rr + vz * ob, beta), u, t.tw / 2.0));
        t.untenzeichnen(c, plus(weg(z, Rr + vz * un, beta), u, t.tw / 2.0));
    }
    if (art == 11)
        t.suffixausgeben(c, plus(tl, u, t.tw + t.ttw));

    zd::zeichnen::stiftfarbe(c, farbe);
    zd::zeichnen::pinselfarbe(c, farbe);
    c.setStiftBreite(pixelbreite(objektmassstift));
    const auto bogen = [&](double von, double bis) {
        bogenzeichnen(c, objektmassstift, z.x, z.y, Rr, Rr, static_cast<float>(von),
                      static_cast<float>(bis), 0.0f, linienstil(), farbe, QString(), 0, 0, 0);
    };
    if (pos == 1 && a1 < beta && beta < a2) {
        const double p = std::max(1.0, 2 * M_PI * Rr / 360.0);
        const double g = std::max(0.0, 0.6 * t.tw / p), h = std::max(0.0, 0.6 * t.ttw / p);
        const double von = gedreht ? beta - g : beta - g - h;
        const double bis = gedreht ? beta + g + h : beta + g;
        bogen(a1, von);
        bogen(bis, a2);
    } else {
        bogen(a1, a2);
    }
    const double o = objektmasslinienueberstand / zoom;
    const Pkt s1 = weg(z, Rr, a1), s2 = weg(z, Rr, a2);
    const Pkt o1 = weg(s1, o, a1 - 90), o2 = weg(s2, o, a2 + 90);
    liniezeichnen(c, objektmasshilfslinienstift, s1.x, s1.y, o1.x, o1.y, linienstil(), farbe);
    liniezeichnen(c, objektmasshilfslinienstift, s2.x, s2.y, o2.x, o2.y, linienstil(), farbe);

    begrenzungsstift(c, farbe);
    c.setPinselStil(zd::PinselStil::Solid);
    const Pkt t1 = gerundet(weg(z, R, a1)), t2 = gerundet(weg(z, R, a2));
    begrenzung(c, t1, a1 + 90, objektmassbegrenzungsgroesse / zoom);
    begrenzung(c, t2, a2 + 270, objektmassbegrenzungsgroesse / zoom);

    zd::zeichnen::stiftfarbe(c, farbe);
    c.setStiftBreite(pixelbreite(objektmasshilfslinienstift));
    const double oe = objektmasshilfslinienueberstand / zoom;
    const double le = objektmasshilfslinienlaenge / zoom;
    if (art == 14) {
        for (const Pkt &e : {t1, t2}) {
            const double d = richtung(z, e);
            const Pkt a = weg(e, oe, d), b = weg(e, -le, d);
            liniezeichnen(c, objektmassstift, a.x, a.y, b.x, b.y, linienstil(), farbe);
        }
    } else {
        const Pkt paare[2][2] = {{p1, p2}, {p3, p4}};
        for (const auto &pq : paare) {
            const Pkt innen = pq[0], aussen = pq[1];
            if (gleichgerundet(innen, aussen))
                continue;
            const Pkt a = weg(aussen, oe, richtung(innen, aussen));
            const Pkt b = objektmasshilfslinienlaenge < 0 ? innen : weg(aussen, le, richtung(aussen, innen));
            liniezeichnen(c, objektmasshilfslinienstift, a.x, a.y, b.x, b.y, linienstil(), farbe);
        }
    }
}

} // namespace

void winkelsymbolzeichnen(Leinwand &c, std::uint8_t, double x1, double y1, double x2, double y2,
                          double x3, double y3, double x4, double, std::uint8_t,
                          std::int32_t farbe, double, double zoom)
{
    farbe = startfarbe(c, farbe);
    c.setStiftBreite(millimeterbreite(zoom));
    const Pkt p1{x1, y1};
    double a1 = richtung(p1, {x2, y2}), a2 = richtung(p1, {x3, y3});
    winkelspanne(a1, a2);
    // Without a stored symbol position the symbol sits at the vertex.
    const bool mitp5 = p5gesetzt();
    const Pkt cs = mitp5 ? p5() : gerundet(p1);
    const double r = roundHalfEven(x4);
    const Pkt l1 = gerundet(weg(cs, r, a1)), l2 = gerundet(weg(cs, r, a2));
    liniezeichnen(c, objektmassstift, cs.x, cs.y, l1.x, l1.y, linienstil(), farbe);
    liniezeichnen(c, objektmassstift, cs.x, cs.y, l2.x, l2.y, linienstil(), farbe);
    bogenzeichnen(c, objektmassstift, mitp5 ? bemassungspunkt5x : x1, mitp5 ? bemassungspunkt5y : y1, r / 2, r / 2,
                  static_cast<float>(a1), static_cast<float>(a2), 0.0f, linienstil(), farbe,
                  QString(), 0, 0, 0);

    Texte t;
    t.hoehe = pixelhoehe(objektmasstexthoehe, zoom);
    t.wert = winkeltext(a2 - a1, objektmassdarstellung);
    textfarbesetzen(t, c, farbe, false);

    const auto waagerecht = [](double a) { return a == 0 || a == 180 || a == 360 || a == 540; };
    if (waagerechtemasszahl == 1 && waagerecht(a2) && a1 != 0 && a1 != 180)
        std::swap(a1, a2);
    const bool gedreht = (a1 >= 90 && a1 <= 270) || a1 >= 450;
    t.messen(gedreht ? a1 + 180 : a1);
    Pkt tp = gerundet(weg(cs, roundHalfEven(0.6 * r), a1));
    if (!gedreht) {
        if (a2 > a1)
            tp = weg(tp, t.th, a1 + 90);
    } else {
        if (a2 < a1)
            tp = weg(tp, t.th, a1 - 90);
        tp = weg(tp, t.tw, a1);
    }
    t.wertzeichnen(c, tp);
}

void bogenlaengezeichnen(Leinwand &c, std::uint8_t art, double x1, double y1, double x2, double y2,
                         double x3, double y3, double x4, double y4, std::uint8_t,
                         std::int32_t farbe, double massstab, double zoom)
{
    bogenart(c, art, x1, y1, x2, y2, x3, y3, x4, y4, farbe, massstab, zoom);
}

void winkelbogenzeichnen(Leinwand &c, std::uint8_t art, double x1, double y1, double x2, double y2,
                         double x3, double y3, double x4, double y4, std::uint8_t,
                         std::int32_t farbe, double massstab, double zoom)
{
    bogenart(c, art, x1, y1, x2, y2, x3, y3, x4, y4, farbe, massstab, zoom);
}
