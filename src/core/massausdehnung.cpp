#include "core/massausdehnung.h"

#include "core/elemente.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"

#include "platform/textmetrik.h"

#include <QGuiApplication>
#include <cmath>
#include <unordered_map>

namespace {

// Widths are measured once at this em height; without hinting they grow in proportion to it.
constexpr int kMessgroesse = 200;

struct Schriftmass {
    double zeichen = 0; // the widest character a value text is written with
    double hoehe = 0;   // ascent + descent
};

zd::Schrift messschrift(const QString &name)
{
    zd::Schrift s;
    s.name = name;
    s.hoehe = -kMessgroesse;
    return s;
}

const Schriftmass &schriftmass(const QString &name)
{
    static std::unordered_map<QString, Schriftmass> tafel;
    const auto it = tafel.find(name);
    if (it != tafel.end())
        return it->second;
    const zd::Schrift s = messschrift(name);
    Schriftmass m;
    for (const QChar c : QStringLiteral("0123456789-+±.,/'\" ~"))
        m.zeichen = std::max<double>(m.zeichen, zd::textmetrik::breite(s, QString(c)));
    m.hoehe = zd::textmetrik::hoehe(s);
    return tafel.emplace(name, m).first->second;
}

double textbreite(const QString &name, const QString &text)
{
    static std::unordered_map<QString, double> tafel;
    const QString schluessel = name + QChar(0) + text;
    const auto it = tafel.find(schluessel);
    if (it != tafel.end())
        return it->second;
    if (tafel.size() > 100000)
        tafel.clear();
    return tafel.emplace(schluessel, zd::textmetrik::breite(messschrift(name), text)).first->second;
}

// Characters of a measured value of about v: the digits before the point (one more for the
// rounding up, at most what a 64-bit count of ten-thousandths holds), the point, four decimals
// and a sign; a fraction of an inch and the feet take more.
int stellen(double v, bool bruch)
{
    const int vorn = !(v < 1e15) ? 16 : v < 1 ? 2 : static_cast<int>(std::floor(std::log10(v))) + 2;
    return vorn + (bruch ? 16 : 6);
}

void umkreis(Objektbox &b, double x, double y, double r)
{
    b.punkt(x - r, y - r);
    b.punkt(x + r, y + r);
}

} // namespace

double massstandjetzt()
{
    // Units from 5 on write feet and inches: the sign carries that.
    const double f = std::max(std::fabs(einheitenfaktor), 0.1) * std::fabs(massstab);
    return einheit >= 5 ? -f : f;
}

// A character of a unit's name is taken as at most 1.2 em wide, and one pixel more.
double einheitszeichen(float hoehe, double zoom)
{
    return 1.1 * (1.2 * (hoehe + zoom) + zoom);
}

bool massausdehnung(std::int32_t p, Objektbox &b, float &pixel, float &hoehe)
{
    pixel = 0;
    hoehe = 0;
    const std::int32_t s = poolindizes[p];
    if (s < 1 || s > bemassungspool.kapazitaet())
        return false;
    const tmessdaten &d = bemassungspool[s];
    const bool eigenertext = d.x5 != 0 || d.y5 != 0;
    b.punkt(d.x1, d.y1);
    b.punkt(d.x2, d.y2);
    b.punkt(d.x3, d.y3);
    // An angle symbol without a centre of its own is picked and framed at the view's corner:
    // it keeps no extent. With one, its legs, its arc and the text the frame selection takes
    // lie about that centre.
    if (d.art == 10 && !eigenertext)
        return false;
    if (d.art != 10)
        b.punkt(d.x4, d.y4);
    if (eigenertext)
        b.punkt(d.x5, d.y5);
    if (d.art == 11) {
        double sx = 0, sy = 0;
        schnittpunkt(d.x1, d.y1, d.x2, d.y2, d.x3, d.y3, d.x4, d.y4, sx, sy);
        umkreis(b, sx, sy, std::hypot(d.x4 - sx, d.y4 - sy));
    } else if (d.art == 14) {
        umkreis(b, d.x1, d.y1, std::hypot(d.x4 - d.x1, d.y4 - d.y1));
    }
    const bool kote = d.art == 12 || d.art == 13;
    if (d.art == 10) {
        if (!b.gut || !std::isfinite(d.texthoehe) || !std::isfinite(d.x4))
            return false;
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return false;
        // The text starts 0.6 of the legs' length from the centre and is as wide as a typed
        // text or an angle of at most ten characters with its signs; the centre, the legs and
        // the text's corners are each rounded to whole pixels.
        QString fest = QStringLiteral(" ~º ") + d.masstext;
        const Schriftmass &m = schriftmass(d.fontname);
        const double breite = textbreite(d.fontname, fest) + 10 * m.zeichen;
        const double k = 1.1 / kMessgroesse * (1.1 * breite + 2.2 * m.hoehe);
        umkreis(b, d.x5, d.y5, std::fabs(d.x4) + 1.38 * std::fabs(double(d.texthoehe)) * k);
        pixel = static_cast<float>(k + 12);
        return b.gut && !b.leer();
    }
    if (d.art <= 6 || kote) {
        if (!b.gut || !std::isfinite(d.texthoehe) || !std::isfinite(d.begrenzungsgroesse))
            return false;
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return false;
        // The text frame reaches from the middle of the measured line at most half its length,
        // twice the arrow size, 1.1 times the text's width and 2.2 times its height (from a
        // text point of its own or a level mark's tip less); width and height grow in
        // proportion to the font's pixel height, which is at most the text height over the
        // zoom and one, and are whole pixels.
        const double laenge = std::hypot(d.x2 - d.x1, d.y2 - d.y1);
        const double stand = massstandjetzt();
        // A level mark writes a typed number out in full, up to the largest double's 309 digits.
        const int ziffern = kote ? (d.masstext.isEmpty() ? 32 : 330) : stellen(laenge * std::fabs(stand), stand < 0);
        QString fest = kote ? QStringLiteral("+-± ") : QStringLiteral(" ");
        // Tilde, R, D, M, diameter sign, as the record's options add them.
        for (const auto &[option, zeichen] : {std::pair{9, u'~'}, {1, u'R'}, {2, u'D'}, {3, u'M'}, {4, u'Ø'}})
            if (d.optionen[option] != 0)
                fest += QChar(zeichen);
        fest += d.vortext + QLatin1Char(' ') + d.masstext + QStringLiteral("  ") + d.nachtext + d.toleranzoben;
        const Schriftmass &m = schriftmass(d.fontname);
        const double breite = textbreite(d.fontname, fest) + ziffern * m.zeichen;
        const double k = 1.1 / kMessgroesse * (1.1 * breite + 2.2 * m.hoehe);
        const double einheiten = 1.38 * std::fabs(double(d.texthoehe)) * k + 2 * std::fabs(double(d.begrenzungsgroesse));
        pixel = static_cast<float>(k + 1.1 * 2 + 2.2 * 2 + 5);
        hoehe = static_cast<float>(1.38 * std::fabs(double(d.texthoehe)) * (1 + 1e-6));
        if (kote) {
            umkreis(b, d.x4, d.y3, einheiten);
        } else {
            umkreis(b, (d.x1 + d.x2) / 2, (d.y1 + d.y2) / 2, laenge / 2 + einheiten);
        }
        if (eigenertext)
            umkreis(b, d.x5, d.y5, einheiten);
    }
    return b.gut && !b.leer();
}
