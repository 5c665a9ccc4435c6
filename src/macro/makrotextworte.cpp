// Text, group, measuring and hint words of the macro language.
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "edit/nachbarzustand.h"
#include "edit/reihenfolge.h"
#include "macro/makrodienste.h"
#include "macro/makrofehler.h"
#include "macro/makrointerpreter.h"
#include "macro/makroworte.h"
#include "macro/makrowerte.h"
#include "macro/makrozustand.h"
#include "platform/textmetrik.h"

#include <cmath>

QChar aktivstilchar() { return stilzeichen(std::uint8_t(makrotextstil)); }

namespace {

Makromodell &m() { return makromodell(); }

std::uint8_t makrotextlayout = 0;
QString makrogruppenname;

std::int32_t textanlegen(int zeilen, int breite, std::int32_t zweitfarbe)
{
    makrotextlayout = 4;
    const std::int32_t vorher = objektanzahl;
    texterzeugen(inzeichnung, makroschriftart, std::uint8_t(zeilen), makropunktx, makropunkty, float(breite),
                 float(makrotexthoehe), float(makrotextwinkel + drehwinkel), makrotextlayout, primaerfarbe, zweitfarbe,
                 0, 0, 0, 0);
    if (objektanzahl == vorher)
        return 0;
    makroobjektfertig(objektanzahl);
    return objektanzahl;
}

int geschaetztebreite(const QString &s) { return zd::roundToInt(double(s.size()) * makrotexthoehe * 0.65); }

void wort_show()
{
    if (!makrooperanden(1, QStringLiteral("SHOW")))
        return;
    const QString s = m().oben(1);
    if (s.size() > kZeilenhoechstlaenge) {
        rkfehler(5, QStringLiteral("SHOW"));
        return;
    }
    makroundoschrittoeffnen();
    m().pop(1);
    textzeilen[1] = s;
    textzeilenstile[1] = QString(s.size(), aktivstilchar());
    textanlegen(1, geschaetztebreite(s), (makrotextstil & 16) ? makrorandfarbe : 0);
}

void wort_showblock()
{
    if (!makrooperanden(1, QStringLiteral("SHOWBLOCK")))
        return;
    const std::int32_t n = makroganzzahl(m().oben(1));
    m().pop(1);
    // A text holds at most 255 lines.
    if (n < 1 || n > 255) {
        rkfehler(5, QStringLiteral("SHOWBLOCK"));
        return;
    }
    if (m().stapelzaehler < std::uint32_t(n)) {
        rkfehler(1, QStringLiteral("SHOWBLOCK"));
        return;
    }
    // nor a line more characters than the drawing keeps
    for (int k = 1; k <= n; ++k)
        if (m().oben(k).size() > kZeilenhoechstlaenge) {
            rkfehler(5, QStringLiteral("SHOWBLOCK"));
            return;
        }
    makroundoschrittoeffnen();
    int breite = 0;
    for (int k = n; k >= 1; --k) {
        textzeilen[k] = m().oben(1);
        textzeilenstile[k] = QString(textzeilen[k].size(), aktivstilchar());
        breite = std::max(breite, geschaetztebreite(textzeilen[k]));
        m().pop(1);
    }
    textanlegen(n, breite, 0);
}

void wort_settextstyle()
{
    if (!makrooperanden(1, QStringLiteral("SETTEXTSTYLE")))
        return;
    const double v = std::trunc(makrozahl(m().oben(1)));
    m().pop(1);
    if (v >= 0 && v <= 127)
        makrotextstil = std::int32_t(v);
}

void wort_textwidth()
{
    if (!makrooperanden(1, QStringLiteral("TEXTWIDTH")))
        return;
    const QString s = m().oben(1);
    textzeilen[1] = s;
    textzeilenstile[1] = QString(s.size(), QLatin1Char('0'));
    makrotextlayout = 0;
    zd::Schrift f;
    f.name = makroschriftart;
    f.hoehe = zd::roundToInt(makrotexthoehe * 157);
    f.fett = (makrotextstil & 1) != 0;
    f.kursiv = (makrotextstil & 2) != 0;
    f.unterstrichen = (makrotextstil & 4) != 0;
    f.winkel = zd::roundToInt(makrotextwinkel + drehwinkel) * 10;
    const int p = zd::textmetrik::breite(f, s);
    m().ergebnis(1, makrozahltext(p * einheitenfaktor * makromassstab() / 100.0));
}

void wort_setfont()
{
    if (!makrooperanden(1, QStringLiteral("SETFONT")))
        return;
    makroschriftart = m().oben(1);
    m().pop(1);
}

void wort_textrotate()
{
    if (!makrooperanden(1, QStringLiteral("TEXTROTATE")))
        return;
    const double a = makrozahl(m().oben(1));
    m().pop(1);
    makrotextwinkel = (a < -360 || a > 360) ? 0 : a;
}

void wort_scalefont()
{
    if (!makrooperanden(1, QStringLiteral("SCALEFONT")))
        return;
    const double h = makrozahl(m().oben(1));
    m().pop(1);
    makrotexthoehe = (h < 0.01 || h > 1000) ? 3.5 : double(float(h));
}

void wort_begingroup()
{
    if (!makrooperanden(1, QStringLiteral("BEGINGROUP")))
        return;
    makrogruppenname = m().oben(1);
    m().pop(1);
    makroobjektemarkieren = 1;
}

void wort_endgroup()
{
    if (!makroobjektemarkieren) {
        rkfehler(4, QString());
        return;
    }
    gruppenname = makrogruppenname;
    bereichberechnen();
    makrogruppieren = 1;
    markiertegruppieren();
    auswahlaufheben();
    makroobjektemarkieren = 0;
}

void wort_measure()
{
    if (!makrooperanden(1, QStringLiteral("MEASURE")))
        return;
    const std::int32_t n = makroganzzahl(m().oben(1));
    m().pop(1);
    // No area without points; the closing point needs a free entry.
    if (n < 1 || n >= punktpuffergroesse) {
        m().push(QStringLiteral("0"));
        return;
    }
    for (std::int32_t k = 1; k <= n; ++k) {
        if (m().stapelzaehler < 2) {
            rkfehler(1, QStringLiteral("MEASURE"));
            return;
        }
        double x = 0, y = 0;
        makroanzeigezuwelt(m().oben(2), m().oben(1), x, y);
        punktex[k] = x;
        punktey[k] = y;
        m().pop(2);
    }
    punktanzahl = std::uint16_t(n);
    m().push(makrozahltext(polygonflaeche(0, n)));
}

void wort_setmaspos()
{
    if (!makrooperanden(1, QStringLiteral("SETMASPOS")))
        return;
    const double v = std::trunc(makrozahl(m().oben(1)));
    m().pop(1);
    if (v >= 0 && v <= 2)
        masstextposition = std::uint8_t(v);
}

void wort_showhint()
{
    if (!makrooperanden(1, QStringLiteral("SHOWHINT")))
        return;
    const QString s = m().oben(1);
    makrodienste().hinweiszeigen(s);
    makrodienste().pause(1);
    m().pop(1);
}

void wort_hidehint() { makrodienste().hinweispanelverbergen(); }

} // namespace

void makrotextworteregistrieren()
{
    const struct {
        const char *wort;
        Makrowort f;
    } worte[] = {
        {"SHOW", wort_show}, {"SHOWBLOCK", wort_showblock}, {"SETTEXTSTYLE", wort_settextstyle},
        {"TEXTWIDTH", wort_textwidth}, {"SETFONT", wort_setfont}, {"TEXTROTATE", wort_textrotate},
        {"SCALEFONT", wort_scalefont}, {"BEGINGROUP", wort_begingroup}, {"ENDGROUP", wort_endgroup},
        {"MEASURE", wort_measure}, {"SETMASPOS", wort_setmaspos}, {"SHOWHINT", wort_showhint},
        {"HIDEHINT", wort_hidehint},
    };
    for (const auto &w : worte)
        makrowortregistrieren(w.wort, w.f);
}
