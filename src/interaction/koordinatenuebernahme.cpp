// Typed values into points of the current tool: the field value, the point conversion, the
// replay of OK as a click and the live preview through the move handler.
#include "interaction/koordinateneingabe.h"

#include "core/geometrie.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/konstruktionszustand.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "render/eingabewidgets.h"
#include "render/overlays.h"
#include "render/statusanzeige.h"
#include "render/zeichenflaeche.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include <cmath>
#include <initializer_list>
#include <optional>

namespace {

struct Zeile {
    Codemenge codes;
    Modul modul;
};
using Tabelle = std::vector<Zeile>;

bool ist(std::uint16_t code, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (code == c)
            return true;
    return false;
}

bool radiuswerkzeug(std::uint16_t c)
{
    return ist(c, {wzKreis, wzKreisbogen, wzKreisbogenuhrzeigersinn, wzVollkreis, wzFlaechenkreisbogen,
                   wzKonzentrisch, wzKreisverlauf, wzHilfskreis});
}
bool ellipsenwerkzeug(std::uint16_t c)
{
    return ist(c, {wzEllipse, wzEllipsenbogen, wzEllipsenbogenuhrzeigersinn, wzFlaechenellipse,
                   wzFlaechenellipsenbogen});
}
bool bogenwerkzeug(std::uint16_t c)
{
    return ist(c, {wzKreisbogen, wzEllipsenbogen, wzKreisbogenuhrzeigersinn, wzEllipsenbogenuhrzeigersinn,
                   wzFlaechenkreisbogen, wzFlaechenellipsenbogen});
}
bool laengenwerkzeug(std::uint16_t c) { return ist(c, {wzLot, wzParallele, wzHilfslinieparallel}); }

// The typed point of phase n goes to the engine of the first row that holds the code.
bool aufrufen(const Tabelle &t, int phase, bool klick, QObject *sender, double x, double y)
{
    for (const Zeile &z : t) {
        if (!z.codes.enthaelt(werkzeug))
            continue;
        Werkzeugmodul &m = werkzeugmodul(z.modul);
        const Klickhandler &h = klick ? m.klick[std::size_t(phase - 1)] : m.bewegen[std::size_t(phase - 1)];
        if (h)
            h(sender, x, y);
        return true;
    }
    return false;
}

const Tabelle &klicktabelle(int phase)
{
    static const Tabelle t1 = {
        {Codemenge("1-8, 10-12, 14-15, 25-26, 28-29, 36, 802, 810"), Modul::linien},
        {Codemenge("9, 16-24, 30-35, 37-38"), Modul::flaechen},
        {Codemenge("100, 107-108, 120, 132, 600-602"), Modul::pfeil},
        {Codemenge("101-106, 121-129"), Modul::werkzeug},
        {Codemenge("200-207, 805"), Modul::konstruktion},
        {Codemenge("300-312, 317-318"), Modul::messen},
        {Codemenge("400-406"), Modul::verlauf},
        {Codemenge("500"), Modul::text},
        {Codemenge("701-702"), Modul::wand}};
    static const Tabelle t2 = {
        {Codemenge("1-8, 10-12, 14-15, 25-26, 28-29, 36, 802, 810"), Modul::linien},
        {Codemenge("9, 16-24, 30-35, 37-38"), Modul::flaechen},
        {Codemenge("107, 110-112, 114-119, 600-602, 606"), Modul::pfeil},
        {Codemenge("101-106, 126-129"), Modul::werkzeug},
        {Codemenge("200-207, 805"), Modul::konstruktion},
        {Codemenge("300-312, 317-318"), Modul::messen},
        {Codemenge("400-406"), Modul::verlauf},
        {Codemenge("701-702"), Modul::wand}};
    static const Tabelle t34 = {
        {Codemenge("5-6, 10-12, 14-15, 29"), Modul::linien},
        {Codemenge("19-24, 30-31, 33-34, 38"), Modul::flaechen},
        {Codemenge("300-303, 306-312, 317-318"), Modul::messen},
        {Codemenge("400-406"), Modul::verlauf}};
    return phase == 1 ? t1 : phase == 2 ? t2 : t34;
}

const Tabelle &bewegentabelle(int phase)
{
    static const Tabelle t1 = {
        {Codemenge("1-8, 10-12, 14-15, 25-26, 28-29, 36, 135, 810"), Modul::linien},
        {Codemenge("9, 16-24, 30-35, 37-38"), Modul::flaechen},
        {Codemenge("100, 107-108, 120, 132, 134, 600-602"), Modul::pfeil},
        {Codemenge("101-106, 121-129"), Modul::werkzeug},
        {Codemenge("200-207, 805"), Modul::konstruktion},
        {Codemenge("300-312, 317-318"), Modul::messen},
        {Codemenge("400-406"), Modul::verlauf},
        {Codemenge("500"), Modul::text},
        {Codemenge("701-702"), Modul::wand}};
    static const Tabelle t2 = {
        {Codemenge("1-8, 10-12, 14-15, 25-26, 28-29, 36, 135, 810"), Modul::linien},
        {Codemenge("9, 16-24, 30-35, 37-38"), Modul::flaechen},
        {Codemenge("107, 110-112, 114-119, 600-602, 606"), Modul::pfeil},
        {Codemenge("101-106, 126-129"), Modul::werkzeug},
        {Codemenge("200-207, 805"), Modul::konstruktion},
        {Codemenge("300-312, 317-318"), Modul::messen},
        {Codemenge("400-406"), Modul::verlauf},
        {Codemenge("701-702"), Modul::wand}};
    static const Tabelle t3 = {
        {Codemenge("5-6, 11-12, 14-15, 29"), Modul::linien},
        {Codemenge("19, 21, 23-24, 30-31, 33-34, 38"), Modul::flaechen},
        {Codemenge("400-406"), Modul::verlauf}};
    static const Tabelle t4 = {
        {Codemenge("5-6, 11-12, 29"), Modul::linien},
        {Codemenge("19, 21, 23-24, 30-31, 33-34, 38"), Modul::flaechen},
        {Codemenge("400-406"), Modul::verlauf}};
    return phase == 1 ? t1 : phase == 2 ? t2 : phase == 3 ? t3 : t4;
}

int typphase()
{
    if (eingabeschritt1) return 1;
    if (eingabeschritt2) return 2;
    if (eingabeschritt3) return 3;
    if (eingabeschritt4) return 4;
    return 0;
}

double skalierung() { return einheitenfaktor * aktivermassstab(); }

double ganz(double v) { return zd::roundToInt(v); }

// A drawing point as a phase point in surface pixels.
void alsphasenpunkt(double px, double py, double &x, double &y)
{
    x = (px - bildversatzx) / zoomfaktor;
    y = (py - bildversatzy) / zoomfaktor;
}

void umrechnen(const QLineEdit *fx, const QLineEdit *fy, const QCheckBox *relativ, const QCheckBox *polar,
               double &x, double &y, double *px = nullptr, double *py = nullptr)
{
    double zx = 0, zy = 0;
    eingabepunktberechnen(fx->text(), fy->text(), relativ->isChecked(), polar->isChecked(), zx, zy);
    alsphasenpunkt(zx, zy, x, y);
    if (px) *px = zx;
    if (py) *py = zy;
}

void referenzpunktauf(double x, double y)
{
    referenzpunktzeichnen();
    drehpunktx = bildversatzx / zoomfaktor + x;
    drehpunkty = bildversatzy / zoomfaktor + y;
    referenzpunktzeichnen();
}

void bildschirmzustandloeschen()
{
    clr();
    altepositionx = altepositiony = -1.0;
}

// The arc tools' point at angle w on the ellipse about point 1, in the turned axes.
void bogenpunkt(float w, double &x, double &y)
{
    const double p = cosinusgrad(w) * radiusx;
    const double q = -sinusgrad(w) * radiusy;
    x = ganz(punkt1x + p * cosinusgrad(drehwinkel) + q * sinusgrad(drehwinkel));
    y = ganz(punkt1y - p * sinusgrad(drehwinkel) + q * cosinusgrad(drehwinkel));
}

// Rectangles in a turned system: the typed side lengths along and across the turned x axis.
bool gedrehtesrechteck(const Koordinatenpanel &k)
{
    return ist(werkzeug, {wzRechteck, wzFlaechenrechteck, wzEllipserechteck}) && k.CheckBox4->isChecked() &&
           !k.CheckBox5->isChecked() && drehwinkel != 0;
}

void gedrehteecken(double rx, double ry)
{
    punkt3x = punkt1x + rx * cosinusgrad(-drehwinkel);
    punkt3y = punkt1y + rx * sinusgrad(-drehwinkel);
    punkt2x = punkt3x + ry * cosinusgrad(90 - drehwinkel);
    punkt2y = punkt3y + ry * sinusgrad(90 - drehwinkel);
}

// Length tools: the second auxiliary point keeps its direction from the foot point and gets
// the typed length.
void laengesetzen(double l)
{
    winkelansicht(schnittpunktx, schnittpunkty, hilfspunkt2x, hilfspunkt2y, startwinkel);
    const float a = startwinkel + 90 + drehwinkel;
    hilfspunkt2x = schnittpunktx + l * sinusgrad(a);
    hilfspunkt2y = schnittpunkty + l * cosinusgrad(a);
    alsphasenpunkt(hilfspunkt2x, hilfspunkt2y, punkt2x, punkt2y);
}

void mitflagge(const Tabelle &t, int phase, QObject *sender, double x, double y)
{
    koordinateneingabegesperrt = 1;
    aufrufen(t, phase, true, sender, x, y);
    koordinateneingabegesperrt = 0;
}

} // namespace

double eingabefeldwerttext(const QString &eingabe, double unten, double oben)
{
    const QChar trenner = zd::systemdezimaltrennzeichen() == QLatin1Char('.') ? QLatin1Char('.') : QLatin1Char(',');
    QString text = eingabe;
    if (text.isEmpty() || text == QLatin1String("0") || text == QLatin1String("-"))
        return 0;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    eingabeberechnen(text);
    if (trenner == QLatin1Char('.')) {
        const qsizetype i = text.indexOf(QLatin1Char(','));
        if (i >= 0)
            text[i] = QLatin1Char('.');
    } else {
        const qsizetype i = text.indexOf(QLatin1Char('.'));
        if (i >= 0)
            text[i] = QLatin1Char(',');
    }
    if (text.isEmpty())
        text = QStringLiteral("0");
    double wert = 0;
    if (!zd::textzudouble(text, trenner, wert))
        wert = 0;
    return eingabebegrenzen(wert, unten, oben);
}

double eingabefeldwert(const QLineEdit *feld, double unten, double oben)
{
    return eingabefeldwerttext(feld->text(), unten, oben);
}

void eingabepunktberechnen(const QString &xtext, const QString &ytext, bool relativ, bool polar,
                           double &x, double &y)
{
    const QChar trenner = zd::systemdezimaltrennzeichen();
    double wx = 0, wy = 0;
    if (!zd::textzudouble(xtext, trenner, wx))
        wx = 0;
    if (!zd::textzudouble(ytext, trenner, wy))
        wy = 0;
    const double k = skalierung();
    const double cx = relativ ? drehpunktx * zoomfaktor : nullpunktx;
    const double cy = relativ ? drehpunkty * zoomfaktor : nullpunkty;
    if (!polar) {
        const double dx = wx / k, dy = -wy / k;
        if (drehwinkel != 0) {
            x = cx + dx * cosinusgrad(drehwinkel) + dy * sinusgrad(drehwinkel);
            y = cy - dx * sinusgrad(drehwinkel) + dy * cosinusgrad(drehwinkel);
        } else {
            x = cx + dx;
            y = cy + dy;
        }
    } else {
        const double d = wx / k;
        const float a = static_cast<float>(wy + drehwinkel);
        x = cx + d * cosinusgrad(a);
        y = cy - d * sinusgrad(a);
    }
}

void koordinatenuebernehmen(QObject *sender)
{
    Koordinatenpanel *panel = koordinatenpanel();
    if (!panel) {
        oberflaechendienste().koordinatenpanelinit();
        return;
    }
    const Koordinatenpanel &k = *panel;
    const double s = skalierung();
    const double b = 10000 * s;
    double x = 0, y = 0;
    const int phase = typphase();
    // The status line shows the typed point and the figure it makes, not the replayed move.
    std::optional<Statusstand> getippt;
    if (phase == 1) {
        eingabepruefen(k.x1eingabe, -b, b);
        eingabepruefen(k.y1eingabe, -b, b);
        umrechnen(k.x1eingabe, k.y1eingabe, k.CheckBox1, k.CheckBox3, punkt1x, punkt1y);
        referenzpunktauf(punkt1x, punkt1y);
        getippt = statuszeileaktualisieren();
        mitflagge(klicktabelle(1), 1, sender, ganz(punkt1x), ganz(punkt1y));
    } else if (phase == 2) {
        if (bearbeitungsmodus)
            koordinateneingabegesperrt = 1;
        bildschirmzustandloeschen();
        eingabepruefen(k.x2eingabe, -b, b);
        if (!k.y2eingabe->isHidden())
            eingabepruefen(k.y2eingabe, -b, b);
        const double x2 = eingabefeldwert(k.x2eingabe, -b, b);
        const double y2 = eingabefeldwert(k.y2eingabe, -b, b);
        if (radiuswerkzeug(werkzeug)) {
            bildschirmzustandloeschen();
            const double r = x2 / s / zoomfaktor;
            radiusx = radiusy = r;
            // The circle tools create their circle with laenge; without it the typed radius
            // would give way to the last previewed one.
            laenge = r;
            if (werkzeug == wzKonzentrisch) {
                laenge = r * zoomfaktor;
                abstand = r;
            }
            // The engines measure the radius to point 2, which the preview left on a whole
            // pixel; the typed value is exact.
            punkt2x = punkt1x + r;
            punkt2y = punkt1y;
        } else if (ellipsenwerkzeug(werkzeug)) {
            bildschirmzustandloeschen();
            radiusx = x2 / s / zoomfaktor;
            radiusy = y2 / s / zoomfaktor;
            altepositionx = altepositiony = -1.0;
        } else if (gedrehtesrechteck(k)) {
            radiusx = x2 / s / zoomfaktor;
            radiusy = y2 / s / zoomfaktor;
            gedrehteecken(radiusx, radiusy);
            altepositionx = altepositiony = -1.0;
            referenzpunktauf(punkt2x, punkt2y);
            if (hauptzeichenflaeche) {
                zd::Leinwand &c = hauptzeichenflaeche->leinwand();
                c.moveTo(zd::roundToInt(punkt1x), zd::roundToInt(punkt1y));
                c.lineTo(zd::roundToInt(punkt3x), zd::roundToInt(punkt3y));
                c.lineTo(zd::roundToInt(punkt2x), zd::roundToInt(punkt2y));
            }
        } else if (laengenwerkzeug(werkzeug)) {
            laengesetzen(x2 / s);
        } else {
            double px = 0, py = 0;
            umrechnen(k.x2eingabe, k.y2eingabe, k.CheckBox4, k.CheckBox5, punkt2x, punkt2y, &px, &py);
            referenzpunktauf(punkt2x, punkt2y);
            if (ist(werkzeug, {wzLot, wzParallele, wzTangentekreis, wzParallelogrammerweitern, wzHilfslinieparallel})) {
                hilfspunkt2x = px;
                hilfspunkt2y = py;
            }
        }
        getippt = statuszeileaktualisieren();
        mitflagge(klicktabelle(2), 2, sender, x, y);
    } else if (phase == 3 || phase == 4) {
        eingabepruefen(k.x3eingabe, -b, b);
        eingabepruefen(k.y3eingabe, -b, b);
        if (bogenwerkzeug(werkzeug)) {
            const double grenze = phase == 3 ? 0 : -360;
            eingabepruefen(k.x3eingabe, grenze, 360);
            eingabepruefen(k.y3eingabe, grenze, 360);
            bildschirmzustandloeschen();
            startwinkel = static_cast<float>(eingabefeldwert(k.x3eingabe, grenze, 360));
            endwinkel = static_cast<float>(eingabefeldwert(k.y3eingabe, grenze, 360));
            if (phase == 3)
                bogenpunkt(startwinkel, x, y);
            if (endwinkel < startwinkel)
                endwinkel += 360;
            getippt = statuszeileaktualisieren();
            mitflagge(klicktabelle(phase), phase, sender, x, y);
        } else {
            bildschirmzustandloeschen();
            double &px = phase == 3 ? punkt3x : punkt4x;
            double &py = phase == 3 ? punkt3y : punkt4y;
            umrechnen(k.x3eingabe, k.y3eingabe, k.CheckBox6, k.CheckBox7, px, py);
            referenzpunktauf(px, py);
            koordinateneingabegesperrt = 1;
            if (phase == 3) {
                const auto &vorschau = koordinatenpaneldienste().dreipunktbogenvorschau;
                if (ist(werkzeug, {wzKreisbogendreipunkte, wzKreisdreipunkte, wzVollkreisdreipunkte,
                                   wzFlaechenkreisbogendreipunkte, wzLinearverlauf}))
                    vorschau(punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y);
                else if (werkzeug == wzKreissegment)
                    vorschau(punkt1x, punkt1y, punkt3x, punkt3y, punkt2x, punkt2y);
            }
            getippt = statuszeileaktualisieren();
            aufrufen(klicktabelle(phase), phase, true, sender, x, y);
            koordinateneingabegesperrt = 0;
        }
    }
    if (getippt)
        statuszeilezeigen(*getippt);
    oberflaechendienste().koordinatenpanelinit();
}

void koordinatenpaneleingabe(QObject *sender)
{
    const Koordinatenpanel *panel = koordinatenpanel();
    if (!panel)
        return;
    const Koordinatenpanel &k = *panel;
    const double s = skalierung();
    const double b = 10000 * s;
    const QChar trenner = zd::systemdezimaltrennzeichen();
    auto text = [&](double v) { return zd::allgemeinformat(v, trenner); };
    auto punkt = [&](const QLineEdit *fx, const QLineEdit *fy, const QCheckBox *rel, const QCheckBox *pol,
                     double &x, double &y, double *px = nullptr, double *py = nullptr) {
        double zx = 0, zy = 0;
        eingabepunktberechnen(text(eingabefeldwert(fx, -b, b)), text(eingabefeldwert(fy, -b, b)),
                              rel->isChecked(), pol->isChecked(), zx, zy);
        alsphasenpunkt(zx, zy, x, y);
        if (px) *px = zx;
        if (py) *py = zy;
    };
    const int phase = typphase();
    double x = 0, y = 0;
    if (phase == 1) {
        if (k.x1eingabe->text().isEmpty() || k.y1eingabe->text().isEmpty())
            return;
        punkt(k.x1eingabe, k.y1eingabe, k.CheckBox1, k.CheckBox3, punkt1x, punkt1y);
        x = ganz(punkt1x);
        y = ganz(punkt1y);
    } else if (phase == 2) {
        const bool ysichtbar = !k.y2eingabe->isHidden();
        if (k.x2eingabe->text().isEmpty() || (ysichtbar && k.y2eingabe->text().isEmpty()))
            return;
        const double x2 = eingabefeldwert(k.x2eingabe, -b, b);
        const double y2 = ysichtbar ? eingabefeldwert(k.y2eingabe, -b, b) : 0;
        if (radiuswerkzeug(werkzeug)) {
            radiusx = x2 / s / zoomfaktor;
            radiusy = 0;
            if (werkzeug == wzKonzentrisch) {
                laenge = radiusx * zoomfaktor;
                abstand = 0;
            }
            punkt2x = punkt1x + radiusx;
            punkt2y = punkt1y;
        } else if (ellipsenwerkzeug(werkzeug)) {
            radiusx = x2 / s / zoomfaktor;
            radiusy = y2 / s / zoomfaktor;
            if (drehwinkel == 0) {
                punkt2x = punkt1x + radiusx;
                punkt2y = punkt1y + radiusy;
            } else {
                gedrehteecken(radiusx, radiusy);
            }
        } else if (gedrehtesrechteck(k)) {
            radiusx = x2 / s / zoomfaktor;
            radiusy = y2 / s / zoomfaktor;
            gedrehteecken(radiusx, radiusy);
        } else if (laengenwerkzeug(werkzeug)) {
            lotfusspunkt(linie1x1, linie1y1, linie1x2, linie1y2, hilfspunkt2x, hilfspunkt2y, schnittpunktx,
                         schnittpunkty);
            laengesetzen(x2 / s);
        } else {
            double px = 0, py = 0;
            punkt(k.x2eingabe, k.y2eingabe, k.CheckBox4, k.CheckBox5, punkt2x, punkt2y, &px, &py);
            if (ist(werkzeug, {wzLot, wzParallele, wzTangentekreis, wzParallelogrammerweitern, wzHilfslinieparallel})) {
                hilfspunkt2x = px;
                hilfspunkt2y = py;
            }
        }
        x = ganz(punkt2x);
        y = ganz(punkt2y);
    } else if (phase == 3) {
        const bool bogen = bogenwerkzeug(werkzeug);
        if (k.x3eingabe->text().isEmpty() || (k.y3eingabe->text().isEmpty() && !bogen))
            return;
        punkt(k.x3eingabe, k.y3eingabe, k.CheckBox6, k.CheckBox7, punkt3x, punkt3y);
        x = ganz(punkt3x);
        y = ganz(punkt3y);
        if (bogen) {
            startwinkel = static_cast<float>(eingabefeldwert(k.x3eingabe, -360, 360));
            endwinkel = 360;
            bogenpunkt(startwinkel, x, y);
        }
    } else if (phase == 4) {
        if (k.x3eingabe->text().isEmpty() || k.y3eingabe->text().isEmpty())
            return;
        punkt(k.x3eingabe, k.y3eingabe, k.CheckBox6, k.CheckBox7, punkt4x, punkt4y);
        x = ganz(punkt4x);
        y = ganz(punkt4y);
        if (bogenwerkzeug(werkzeug)) {
            startwinkel = static_cast<float>(eingabefeldwert(k.x3eingabe, -360, 360));
            endwinkel = static_cast<float>(eingabefeldwert(k.y3eingabe, -360, 360));
            bogenpunkt(endwinkel, x, y);
        }
    } else {
        return;
    }
    aufrufen(bewegentabelle(phase), phase, false, sender, x, y);
}
