#include "render/statusanzeige.h"

#include "core/eingabezustand.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "core/zahlentext.h"
#include "render/renderzustand.h"

#include <QLocale>
#include <cmath>

QString koordinatetextx;
QString koordinatetexty;
QString groessentext1;
QString groessentext2;
QString groessentext3;
std::uint8_t rechtecktyp = 1;
std::uint8_t winkelfeldsperre = 0;

namespace {

double skala()
{
    const double s = (aktivesplanteil >= 1 && aktivesplanteil <= 250) ? planteilmassstaebe[aktivesplanteil] : 0;
    return s == 0 ? massstab : s;
}

int dezimalen()
{
    const int d = objektmassdarstellung == 4 ? 2 : objektmassdarstellung;
    return std::clamp(d, 0, 3);
}

QString zahl(double v)
{
    if (einheit < 5 || objektdezimalenglisch)
        return QString::number(v, 'f', dezimalen());
    return bruchformatieren(std::llround(v * 10000));
}

QString kurz(const QString &t) { return t.left(20); }

QString laengenfeld(const QString &label, double wert) { return kurz(label + zahl(wert) + QLatin1Char(' ') + einheitenname); }
QString ohneeinheit(const QString &label, double wert) { return kurz(label + zahl(wert)); }
QString winkelfeld(const QString &label, double grad)
{
    if (std::round(grad * std::pow(10.0, dezimalen())) == 0.0)
        grad = 0.0; // never "-0.00"
    return kurz(label + QString::number(grad, 'f', dezimalen()) + QChar(0x00B0));
}
// A direction: one a hair below a full turn reads as 0, not as 360.
QString winkel(const QString &label, double grad)
{
    const double stufe = std::pow(10.0, dezimalen());
    if (std::round(grad * stufe) / stufe >= 360.0)
        grad -= 360.0;
    return winkelfeld(label, grad);
}

const QString &text(int id) { return systemtext(id); }

// The current point of the readouts, in surface pixels, by tool and phase.
void aktuellerpunkt(double &x, double &y)
{
    const bool messen = werkzeug >= wzMessenvon && werkzeug <= wzMessenbis;
    const int phase = eingabeschritt1 ? 1 : eingabeschritt2 ? 2 : eingabeschritt3 ? 3 : eingabeschritt4 ? 4 : eingabeschritt5 ? 5 : 0;
    if (messen) {
        messpunkt(phase, x, y);
        return;
    }
    switch (phase) {
    case 1: x = punkt1x; y = punkt1y; break;
    case 2: x = punkt2x; y = punkt2y; break;
    case 3: x = punkt3x; y = punkt3y; break;
    case 4: x = punkt4x; y = punkt4y; break;
    default: x = 0; y = 0; break;
    }
}

double abstandpixel(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

float richtung(double x1, double y1, double x2, double y2)
{
    float w = 0;
    winkelansicht(x1, y1, x2, y2, w);
    return w;
}

bool in(int code, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (c == code)
            return true;
    return false;
}

} // namespace

void messpunkt(int phase, double &x, double &y)
{
    // After its first click the measuring engine keeps its points 2 to 4 in drawing coordinates.
    const auto pixel = [&](double gx, double gy) {
        x = (gx - bildversatzx) / zoomfaktor;
        y = (gy - bildversatzy) / zoomfaktor;
    };
    switch (phase) {
    case 1: x = hilfspunkt1x; y = hilfspunkt1y; break;
    case 2: pixel(hilfspunkt2x, hilfspunkt2y); break;
    case 3: pixel(hilfspunkt4x, hilfspunkt4y); break;
    case 4: pixel(hilfspunkt3x, hilfspunkt3y); break;
    case 5: x = hilfspunkt5x; y = hilfspunkt5y; break;
    default: x = 0; y = 0; break;
    }
}

Statusdienste &statusdienste()
{
    static Statusdienste d;
    return d;
}

QString statuslaenge(double gespeichert) { return zahl(gespeichert * skala() * einheitenfaktor); }
QString statuslaengepixel(double pixel) { return zahl(pixel * zoomfaktor * skala() * einheitenfaktor); }
QString statuswinkel(double grad) { return QString::number(grad, 'f', dezimalen()); }

void statusabsolut()
{
    double px = 0, py = 0;
    aktuellerpunkt(px, py);
    double x = px * zoomfaktor + bildversatzx, y = py * zoomfaktor + bildversatzy;
    if (drehwinkel != 0) {
        const double dx = x - nullpunktx, dy = y - nullpunkty;
        const double a = -double(drehwinkel);
        x = nullpunktx + dx * cosinusgrad(a) + dy * sinusgrad(a);
        y = nullpunkty + dy * cosinusgrad(a) - dx * sinusgrad(a);
    }
    const double f = skala() * einheitenfaktor;
    koordinatetextx = laengenfeld(QStringLiteral("X: "), (x - nullpunktx) * f);
    koordinatetexty = laengenfeld(QStringLiteral("Y: "), -(y - nullpunkty) * f);
}

void statuspolar()
{
    double px = 0, py = 0;
    aktuellerpunkt(px, py);
    const double x = px * zoomfaktor + bildversatzx, y = py * zoomfaktor + bildversatzy;
    koordinatetextx = laengenfeld(text(60052), std::hypot(x - nullpunktx, y - nullpunkty) * skala() * einheitenfaktor);
    koordinatetexty = winkel(text(60049), richtung(nullpunktx, nullpunkty, x, y));
}

void statusdrehwinkel()
{
    if (werkzeug != wzDrehen)
        return;
    const double cx = (bereichxmin + bereichxmax) / 2, cy = (bereichymin + bereichymax) / 2;
    groessentext1 = winkel(text(60049), richtung(cx, cy, punkt1x * zoomfaktor + bildversatzx, punkt1y * zoomfaktor + bildversatzy));
}

void statuswerte2()
{
    const int w = werkzeug;
    const double L = abstandpixel(punkt1x, punkt1y, punkt2x, punkt2y);
    const QString &laengetext = text(60048), &winkeltext = text(60049);
    auto breitehoehe = [&](double &b, double &h) {
        if (drehwinkel == 0) {
            b = std::fabs(punkt2x - punkt1x);
            h = std::fabs(punkt2y - punkt1y);
        } else {
            b = abstandpixel(punkt2x, punkt2y, punkt3x, punkt3y);
            h = abstandpixel(punkt2x, punkt2y, punkt4x, punkt4y);
        }
    };
    auto px = [](double v) { return (v - bildversatzx) / zoomfaktor; };
    auto py = [](double v) { return (v - bildversatzy) / zoomfaktor; };
    if (w == wzBogenlaenge) {
        koordinatetextx.clear();
        koordinatetexty.clear();
        groessentext1 = kurz(text(60052) + zahl(laenge) + QStringLiteral(" mm"));
    } else if (in(w, {wzLinie, wzLinieachsen, wzPolygonzug, wzFlaechenpolygon, wzLiniemittelpunkt, wzParallelogramm,
                      wzKonus, wzFlaechenparallelogramm, wzFlaechenkonus, wzWinkel, wzMittigelinie, wzWand,
                      wzHilfsliniehorizontal, wzHilfslinievertikal, wzHilfslinie, wzHilfsliniesenkrecht,
                      wzHilfsliniewinklig})) {
        groessentext1 = laengenfeld(laengetext,
                                    (w == wzLiniemittelpunkt ? 2 * L : L) * zoomfaktor * skala() * einheitenfaktor);
        groessentext2 = winkel(winkeltext, richtung(punkt1x, punkt1y, punkt2x, punkt2y));
    } else if (in(w, {wzEllipseachse, wzFlaechenellipseachse})) {
        groessentext1 = ohneeinheit(QStringLiteral("R1: "), L * zoomfaktor * skala() * einheitenfaktor);
        groessentext2 = winkel(winkeltext, richtung(punkt1x, punkt1y, punkt2x, punkt2y));
    } else if (w == wzKoordinatensystemdrehen) {
        double a = richtung(punkt1x, punkt1y, punkt2x, punkt2y);
        groessentext2 = winkel(winkeltext, a);
        if (a > 180)
            a -= 360;
        winkelfeldsperre = 1;
        statusdienste().drehwinkelfeld(a);
        winkelfeldsperre = 0;
    } else if (in(w, {wzStreckemessen, wzMasskettenautomatik, wzMasskettesenkrecht})) {
        // Both measuring points are in drawing coordinates once the first click is made.
        groessentext1 = laengenfeld(laengetext, std::hypot(hilfspunkt2x - hilfspunkt1x, hilfspunkt2y - hilfspunkt1y)
                                                    * skala() * einheitenfaktor);
        double a = richtung(hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt2y);
        if (a > 180 && a < 360)
            a -= 360;
        groessentext2 = winkel(winkeltext, a);
    } else if (in(w, {wzRechteck, wzFlaechenrechteck, wzLinienkreuz, wzRechteckmittelpunkt,
                      wzFlaechenrechteckmittelpunkt, wzWandrechteck})) {
        double b = 0, h = 0;
        breitehoehe(b, h);
        if (in(w, {wzLinienkreuz, wzRechteckmittelpunkt, wzFlaechenrechteckmittelpunkt})) {
            b *= 2;
            h *= 2;
        }
        const double f = zoomfaktor * skala() * einheitenfaktor;
        if (w == wzWandrechteck) {
            groessentext1 = ohneeinheit(QStringLiteral("L: "), b * f);
            groessentext2 = ohneeinheit(QStringLiteral("B: "), h * f);
        } else {
            groessentext1 = laengenfeld(text(60050), b * f);
            groessentext2 = laengenfeld(text(60051), h * f);
        }
    } else if (w == wzAuswahlverschieben) {
        // The drag moves the selection by the cursor (point 2) less the base point (point 1);
        // point 3 holds nothing of the move, so the shift is read where the move takes it.
        const double f = zoomfaktor * skala() * einheitenfaktor;
        groessentext1 = laengenfeld(QStringLiteral("dx: "), (punkt2x - punkt1x) * f);
        groessentext2 = laengenfeld(QStringLiteral("dy: "), -(punkt2y - punkt1y) * f);
    } else if (in(w, {wzSkalierenuntenlinks, wzSkalierenobenlinks, wzSkalierenuntenrechts, wzSkalierenobenrechts,
                      wzSkalierenobenmitte, wzSkalierenuntenmitte, wzSkalierenlinksmitte, wzSkalierenrechtsmitte})) {
        const double f = zoomfaktor * skala() * einheitenfaktor;
        groessentext1 = laengenfeld(text(60050), std::fabs(punkt3x - punkt1x) * f);
        groessentext2 = laengenfeld(text(60051), std::fabs(punkt3y - punkt1y) * f);
        const double L2 = px(bereichxmin), R2 = px(bereichxmax), T2 = py(bereichymin), B2 = py(bereichymax);
        double anteil = 0;
        if (in(w, {wzSkalierenuntenlinks, wzSkalierenobenlinks, wzSkalierenlinksmitte}))
            anteil = R2 - L2 != 0 ? (R2 - punkt2x) / (R2 - L2) : 0;
        else if (in(w, {wzSkalierenuntenrechts, wzSkalierenobenrechts, wzSkalierenrechtsmitte}))
            anteil = R2 - L2 != 0 ? (punkt2x - L2) / (R2 - L2) : 0;
        else if (w == wzSkalierenobenmitte)
            anteil = B2 - T2 != 0 ? (B2 - punkt2y) / (B2 - T2) : 0;
        else
            anteil = B2 - T2 != 0 ? (punkt2y - T2) / (B2 - T2) : 0;
        groessentext3 = kurz(QString::fromUtf8("Größe: ") + QString::number(anteil * 100, 'f', dezimalen()) + QLatin1Char('%'));
    } else if (in(w, {wzKreis, wzKreisbogen, wzKreisbogenuhrzeigersinn, wzVollkreis, wzFlaechenkreisbogen,
                      wzFlaechenkreisbogenuhrzeigersinn, wzRing, wzRingsegment, wzVieleck, wzFlaechenvieleck, wzStern,
                      wzFlaechenstern, wzKonzentrisch, wzKreisverlauf, wzHilfskreis})) {
        const double r = w == wzKonzentrisch ? laenge / zoomfaktor : laenge;
        groessentext1 = laengenfeld(text(60054), r * zoomfaktor * skala() * einheitenfaktor);
    } else if (in(w, {wzKreisdurchmesser, wzVollkreisdurchmesser})) {
        groessentext1 = laengenfeld(QStringLiteral("Durchmesser: "), 2 * laenge * zoomfaktor * skala() * einheitenfaktor);
    } else if (in(w, {wzEllipse, wzEllipsenbogen, wzEllipsenbogenuhrzeigersinn, wzFlaechenellipse,
                      wzFlaechenellipsenbogen, wzFlaechenellipsenbogenuhrzeigersinn, wzEllipserechteck,
                      wzFlaechenellipserechteck})) {
        const double f = zoomfaktor * skala() * einheitenfaktor;
        groessentext1 = laengenfeld(QStringLiteral("X-") + text(60054), radiusx * f);
        groessentext2 = laengenfeld(QStringLiteral("Y-") + text(60054), radiusy * f);
    } else if (in(w, {wzLot, wzMittigelinielaenge, wzHilfsliniemittiglaenge, wzParallele, wzParallelogrammerweitern,
                      wzHilfslinieparallel, wzTangentekreis})) {
        const double sxp = px(schnittpunktx), syp = py(schnittpunkty);
        const double d = abstandpixel(punkt2x, punkt2y, sxp, syp) * zoomfaktor * skala() * einheitenfaktor;
        groessentext1 = laengenfeld(in(w, {wzParallele, wzParallelogrammerweitern, wzHilfslinieparallel}) ?
                                    text(60052) : laengetext, d);
        if (w == wzTangentekreis)
            groessentext2 = winkel(winkeltext, richtung(sxp, syp, punkt2x, punkt2y));
    } else if (in(w, {wzLiniebemassen, wzDurchmesserbemassung})) {
        groessentext1 = laengenfeld(text(60052), laenge * skala() * einheitenfaktor);
    }
    if (in(w, {wzWinkel, wzHilfsliniesenkrecht, wzHilfsliniewinklig}))
        groessentext2.clear();
    if (in(w, {wzHilfslinie, wzHilfsliniesenkrecht, wzHilfsliniewinklig}) && rechtecktyp == 1)
        groessentext1.clear();
}

void statuswerte3()
{
    const int w = werkzeug;
    const double f = zoomfaktor * skala() * einheitenfaktor;
    if (in(w, {wzKreisbogen, wzEllipsenbogen, wzKreisbogenuhrzeigersinn, wzEllipsenbogenuhrzeigersinn,
               wzFlaechenkreisbogen, wzFlaechenkreisbogenuhrzeigersinn, wzFlaechenellipsenbogen,
               wzFlaechenellipsenbogenuhrzeigersinn})) {
        groessentext1 = winkel(text(60055), startwinkel);
    } else if (in(w, {wzParallelogramm, wzKonus, wzFlaechenparallelogramm, wzFlaechenkonus})) {
        groessentext1 = laengenfeld(text(60048), abstandpixel(punkt2x, punkt2y, punkt3x, punkt3y) * f);
        groessentext2 = winkel(text(60049), richtung(punkt2x, punkt2y, punkt3x, punkt3y));
    } else if (in(w, {wzHilfslinieparallel, wzHilfslinieparallelabstand})) {
        groessentext1 = laengenfeld(text(60048), abstandpixel(punkt3x, punkt3y, punkt4x, punkt4y) * f);
        groessentext2.clear();
    } else if (in(w, {wzStreckemessen, wzMasskette, wzMehrfachbemassung, wzMasskettenautomatik,
                      wzMasskettesenkrecht})) {
        koordinatetextx.clear();
        koordinatetexty.clear();
        groessentext1 = kurz(text(60052) + zahl(laenge) + QStringLiteral(" mm"));
    } else if (in(w, {wzRing, wzRingsegment, wzEllipseachse, wzFlaechenellipseachse, wzStern, wzFlaechenstern})) {
        groessentext1 = laengenfeld(QStringLiteral(" Radius 1: "), laenge * f);
        groessentext2 = laengenfeld(QStringLiteral(" Radius 2: "), abstand * f);
        if (w == wzRingsegment)
            groessentext3 = winkel(text(60055), startwinkel);
    }
}

void statuswerte4()
{
    const int w = werkzeug;
    if (in(w, {wzKreisbogen, wzEllipsenbogen, wzKreisbogenuhrzeigersinn, wzEllipsenbogenuhrzeigersinn,
               wzFlaechenkreisbogen, wzFlaechenkreisbogenuhrzeigersinn, wzFlaechenellipsenbogen,
               wzFlaechenellipsenbogenuhrzeigersinn, wzRingsegment})) {
        groessentext1 = winkel(text(60055), startwinkel);
        double e = endwinkel;
        if (e < 0)
            e += 360;
        else if (e > 360)
            e -= 360;
        groessentext2 = winkelfeld(text(60056), e); // an end angle of 360 is no direction
    } else if (w == wzWinkelhalbierende) {
        groessentext1 = laengenfeld(text(60048), abstandpixel(punkt3x, punkt3y, punkt4x, punkt4y) * zoomfaktor * skala() * einheitenfaktor);
        groessentext2.clear();
    }
}

void anzeigedezimalensetzen()
{
    objektmassdarstellung = einheitenname == QLatin1String("mm")                                        ? 1
                            : einheitenname == QLatin1String("cm") || einheitenname == QLatin1String("in") ? 2
                                                                                                          : 3;
}

Statusstand statuszeileaktualisieren()
{
    if (koordinatenin != 0 || groessenangaben == 1) {
        koordinatetextx.clear();
        koordinatetexty.clear();
        groessentext1.clear();
        groessentext2.clear();
        groessentext3.clear();
        if (koordinatenin == 1)
            statusabsolut();
        else if (koordinatenin == 2)
            statuspolar();
        if (groessenangaben == 1) {
            if (eingabeschritt1)
                statusdrehwinkel();
            else if (eingabeschritt2)
                statuswerte2();
            else if (eingabeschritt3)
                statuswerte3();
            else if (eingabeschritt4)
                statuswerte4();
        }
        const QString drei = QStringLiteral("   ");
        statusdienste().text(QStringLiteral("  ") + koordinatetextx + drei + koordinatetexty + drei + groessentext1 + drei
                             + groessentext2 + drei + groessentext3);
    }
    return {koordinatetextx, koordinatetexty, groessentext1, groessentext2, groessentext3};
}

void statuszeilezeigen(const Statusstand &s)
{
    koordinatetextx = s.x;
    koordinatetexty = s.y;
    groessentext1 = s.groesse1;
    groessentext2 = s.groesse2;
    groessentext3 = s.groesse3;
    if (koordinatenin != 0 || groessenangaben == 1) {
        const QString drei = QStringLiteral("   ");
        statusdienste().text(QStringLiteral("  ") + s.x + drei + s.y + drei + s.groesse1 + drei + s.groesse2 + drei + s.groesse3);
    }
}

void statusanzeigeaktualisieren()
{
    statuszeileaktualisieren();
    if (statusdienste().koordinatenpanelsichtbar())
        statusdienste().koordinatenpanelaktualisieren();
}
