#include "edit/masstextrahmen.h"

#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/zahlentext.h"
#include "edit/auswahlzustand.h"
#include "edit/nachbarzustand.h"

#include "platform/textmetrik.h"

#include <QLocale>
#include <cmath>

namespace {

struct Punkt {
    double x, y;
};

Punkt gerundet(Punkt p) { return {zd::roundHalfEven(p.x), zd::roundHalfEven(p.y)}; }

int schrifthoehe()
{
    return std::max(1, zd::roundToInt(objektmasstexthoehe * 1.38 / zoomfaktor));
}

std::int64_t aufdezimalen(std::int64_t wert, int dezimalen)
{
    if (dezimalen < 0 || dezimalen > 3)
        return wert;
    static const std::int64_t teiler[] = {10000, 1000, 100, 10};
    const std::int64_t t = teiler[dezimalen];
    // In double and clamped: the largest lengths would overflow when multiplied back.
    return zd::roundToInt64(std::nearbyint(double(wert) / double(t)) * double(t));
}

// Exactly d decimals with the period (level marks).
QString festerdezimaltext(double wert, int dezimalen)
{
    return QString::number(wert, 'f', dezimalen);
}

QString nullkote(int dezimalen)
{
    switch (dezimalen) {
    case 0: return QStringLiteral("±0");
    case 1: return QStringLiteral("±0.0");
    case 3: return QStringLiteral("±0.000");
    default: return QStringLiteral("±0.00");
    }
}

void rahmenablegen(const Punkt ecken[4])
{
    for (int i = 0; i < 4; ++i) {
        const Punkt e = gerundet(ecken[i]);
        punktex[i + 1] = e.x * zoomfaktor;
        punktey[i + 1] = e.y * zoomfaktor;
    }
    punktex[5] = punktex[1];
    punktey[5] = punktey[1];
    punktanzahl = static_cast<std::uint16_t>(5);
}

bool eigenertextpunkt() { return bemassungspunkt5x != 0 || bemassungspunkt5y != 0; }

Punkt eigenertextpunktpixel()
{
    return gerundet({(bemassungspunkt5x + bildversatzx) / zoomfaktor,
                     (bemassungspunkt5y + bildversatzy) / zoomfaktor});
}

void linearrahmen(std::uint8_t art, double x1, double y1, double x2, double y2)
{
    const double q = objektmassbegrenzungsgroesse / zoomfaktor;
    const double a = 1;
    const Punkt p1{zd::roundHalfEven(x1 / zoomfaktor), zd::roundHalfEven(y1 / zoomfaktor)};
    const Punkt p2{zd::roundHalfEven(x2 / zoomfaktor), zd::roundHalfEven(y2 / zoomfaktor)};
    const double laenge = std::hypot(x2 - x1, y2 - y1);
    const double g = zd::roundHalfEven(zd::roundHalfEven(laenge) / zoomfaktor);

    QString text;
    if (!masseingabetext.isEmpty()) {
        text = masseingabetext;
    } else {
        const std::int64_t v = zd::roundToInt64(laenge * einheitenfaktor * massstab * 10000);
        if (einheit < 5 || objektdezimalenglisch == 1)
            text = massdezimaltext(v, objektmassdarstellung);
        else
            text = bruchformatieren(v);
    }
    if (objektzeichentilde)
        text = QStringLiteral("~") + text;
    if ((art == 6 || art == 9) && objektzeichenradius)
        text = QStringLiteral("R") + text;
    if ((art == 5 || art == 8) && objektzeichendurchmesserd)
        text = QStringLiteral("D") + text;
    if ((art == 5 || art == 8) && objektzeichendurchmesser)
        text = QStringLiteral("Ø") + text;
    if (objektzeichenm)
        text = QStringLiteral("M") + text;
    text = vortextvorgabe + QStringLiteral(" ") + text;
    if (objektmasseinheitanzeigen == 1 && objektmassdarstellung != 4)
        text += QStringLiteral(" ") + einheitenname;
    text += QStringLiteral(" ") + nachtextvorgabe;

    float roh = 0;
    winkelberechnen(x1, y1, x2, y2, roh);
    const float theta = std::trunc(roh);
    achsenwinkel = theta;
    const double textwinkel = (theta > 90 && theta < 271) ? theta + 180 : theta;
    text += objekttoleranzoben;
    int m = 0, n = 0;
    masstextmessen(objektmassfont, schrifthoehe(), text, m, n);

    const double phi = std::nearbyint(textwinkel + 90) * M_PI / 180;
    endwinkel = static_cast<float>(phi);
    const Punkt entlang{std::sin(phi), std::cos(phi)};
    const Punkt abwaerts{std::sin(phi - M_PI / 2), std::cos(phi - M_PI / 2)};
    const Punkt aufwaerts{std::sin(phi + M_PI / 2), std::cos(phi + M_PI / 2)};
    const Punkt mitte{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};

    const bool aussen =
        objektplatzmangelrechts != 0 && masszahlwert == 0 &&
        (objektmasslinienende == 0 ? m >= g - 3 * q : m >= g - 1.5 * q);
    double schub;
    if (!aussen)
        schub = -(m / 2.0 - masszahlwert);
    else if (art == 6 && theta > 90 && theta < 271)
        schub = -(g + 2 * q + 2 * m) / 2;
    else if (objektmasstextposition == 1)
        schub = objektmasslinienende != 0 ? (g + 2 * q + 3 * a) / 2 : (g + 4 * q + 3 * a) / 2;
    else
        schub = (g + 3 * a) / 2;
    const Punkt anker{mitte.x + schub * entlang.x, mitte.y + schub * entlang.y};

    double quer = 0;
    if (objektmasstextposition == 0)
        quer = 1.1 * n;
    else if (objektmasstextposition == 1)
        quer = n / 2.0;
    else if (objektmasstextposition == 2)
        quer = -0.1 * n;
    Punkt b = gerundet({anker.x + quer * aufwaerts.x, anker.y + quer * aufwaerts.y});
    if (eigenertextpunkt())
        b = eigenertextpunktpixel();

    const Punkt e2{b.x + 1.1 * m * entlang.x, b.y + 1.1 * m * entlang.y};
    const Punkt ecken[4] = {b, e2, {e2.x + 1.1 * n * abwaerts.x, e2.y + 1.1 * n * abwaerts.y},
                            {b.x + 1.1 * n * abwaerts.x, b.y + 1.1 * n * abwaerts.y}};
    rahmenablegen(ecken);
    masstextpunktx = b.x * zoomfaktor;
    masstextpunkty = b.y * zoomfaktor;
}

// Level marks. The unit used for format 5 .. 8 is local: the drawing's own unit stays.
void koterahmen(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4)
{
    const auto pix = [](double v) { return zd::roundHalfEven(v / zoomfaktor); };
    const Punkt p1{pix(x1), pix(y1)}, p2{pix(x2), pix(y2)}, p3{pix(x3), pix(y3)},
        p4{pix(x4), pix(y4)};
    int darstellung = objektmassdarstellung;

    QString text;
    int dezimalen = darstellung <= 3 ? darstellung : 2;
    if (!masseingabetext.isEmpty()) {
        QString rest = masseingabetext;
        const int minus = rest.indexOf(QLatin1Char('-'));
        if (minus >= 0)
            rest = rest.mid(minus + 1);
        const int plus = rest.indexOf(QLatin1Char('+'));
        if (plus >= 0)
            rest = rest.mid(plus + 1);
        if (darstellung <= 3) {
            bool ok = false;
            const double zahl = QLocale::c().toDouble(QString(rest).replace(',', '.'), &ok);
            text = festerdezimaltext(ok ? zahl : 0.0, darstellung);
        } else {
            text = rest;
        }
    } else {
        double faktor = einheitenfaktor;
        std::uint8_t einh = einheit;
        if (darstellung > 4) {
            darstellung -= 5;
            faktor = 0.1;
            einh = 2;
        }
        dezimalen = darstellung <= 3 ? darstellung : 2;
        const double abstand =
            std::hypot(p1.x * zoomfaktor - p2.x * zoomfaktor, p1.y * zoomfaktor - p2.y * zoomfaktor);
        const std::int64_t v = zd::roundToInt64(abstand * faktor * massstab * 10000);
        if (einh < 5 || objektdezimalenglisch == 1)
            text = festerdezimaltext(double(v) / 10000.0, dezimalen);
        else
            text = bruchformatieren(v);
    }
    if (p1.y < p2.y)
        text = QStringLiteral("-") + text;
    else if (p1.y == p2.y)
        text = masseingabetext.isEmpty() ? QStringLiteral("±0.00") : nullkote(dezimalen);
    else
        text = QStringLiteral("+") + text;
    if (objektzeichentilde)
        text = QStringLiteral("~") + text;
    if (objektzeichenm)
        text = QStringLiteral("M") + text;
    text = vortextvorgabe + QStringLiteral(" ") + text;
    if (objektmasseinheitanzeigen == 1 && objektmassdarstellung != 4)
        text += QStringLiteral(" ") + einheitenname;
    text += QStringLiteral(" ") + nachtextvorgabe;

    const Punkt s{p4.x, p3.y};
    float w = 0;
    winkelberechnen(s.x, s.y, p4.x, p4.y, w);
    const double omega = (w < 0 || w > 180) ? 270 : 90;
    const double kb = kotenbreite;
    const double h = std::sqrt(kb * kb - (kb / 2) * (kb / 2)) / zoomfaktor;
    const auto richtung = [](double grad) {
        return Punkt{cosinusgrad(static_cast<float>(grad)), -sinusgrad(static_cast<float>(grad))};
    };
    const Punkt ro = richtung(omega);
    const Punkt c{s.x + h * ro.x, s.y + h * ro.y};
    const double halb = kb / 2 / zoomfaktor;
    const Punkt r1 = richtung(omega + 90), r2 = richtung(omega - 90);
    const Punkt e1 = gerundet({c.x + halb * r1.x, c.y + halb * r1.y});
    const Punkt e2 = gerundet({c.x + halb * r2.x, c.y + halb * r2.y});

    int m = 0, n = 0;
    masstextmessen(objektmassfont, schrifthoehe(), text, m, n);
    Punkt b = y3 < y4 ? Punkt{e2.x, e2.y + 0.1 * n} : Punkt{e1.x, e1.y - 1.1 * n};
    if (eigenertextpunkt())
        b = eigenertextpunktpixel();
    const Punkt ecken[4] = {
        b, {b.x + 1.1 * m, b.y}, {b.x + 1.1 * m, b.y + 1.1 * n}, {b.x, b.y + 1.1 * n}};
    for (int i = 0; i < 4; ++i) {
        punktex[i + 1] = ecken[i].x * zoomfaktor;
        punktey[i + 1] = ecken[i].y * zoomfaktor;
    }
    punktex[5] = punktex[1];
    punktey[5] = punktey[1];
    punktanzahl = static_cast<std::uint16_t>(5);
    masszahlwert = 0;
}

} // namespace

QString massdezimaltext(std::int64_t wert, int darstellung)
{
    const std::int64_t v = aufdezimalen(wert, darstellung);
    QString text = QString::number(double(v) / 10000.0, 'f', QLocale::FloatingPointShortest);
    const QString trenner = QLocale::system().decimalPoint();
    if (trenner != QLatin1String("."))
        text.replace(QLatin1Char('.'), trenner);
    return text;
}

void masstextrahmenberechnen(std::uint8_t art, double x1, double y1, double x2, double y2,
                             double x3, double y3, double x4, double y4)
{
    if (art <= 11)
        linearrahmen(art, x1, y1, x2, y2);
    else
        koterahmen(x1, y1, x2, y2, x3, y3, x4, y4);
}

void masstextmessen(const QString& schrift, int hoehe, const QString& text, int& breite,
                    int& texthoehe)
{
    zd::Schrift s;
    s.name = schrift;
    s.hoehe = -hoehe;
    breite = zd::textmetrik::breite(s, text);
    texthoehe = zd::textmetrik::hoehe(s);
}
