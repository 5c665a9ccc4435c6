#include "edit/auswahlkategorien.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/lebend.h"
#include "edit/waehlbarkeit.h"

#include <cmath>

Suchvergleich suchvergleich = Suchvergleich::Gleich;
double suchwinkel = 0;
double suchlaenge = 0;
double suchdurchmesser = 1.0;
double suchschriftgroesse = 3.5;
QString suchschriftart = QStringLiteral("Arial");
std::int32_t suchschriftartindex = -1;

namespace {

enum class Familie { Markieren, Abwaehlen, Behalten };

bool hilfsstil(std::int16_t s) { return s >= 50 && s <= 69; }

// Arcs, Bézier curves, splines and polygons: the kinds that can be areas.
bool flaechenart(std::uint8_t t) { return t == otBogen || t == otPolygon || t == otBezier || t == otSpline; }

bool gefuellt(std::int32_t p) { return getlinienstil(p) < 0; }

bool schraffiert(std::int32_t p)
{
    QString name;
    getschraffur(p, name);
    return !name.isEmpty();
}

bool texturiert(std::int32_t p)
{
    std::int16_t nummer = 0, drehung = 0;
    std::uint8_t massstab = 0;
    gettextur(p, nummer, massstab, drehung);
    return nummer != 0;
}

// The freehand tools leave this background colour, RGB(223, 123, 8), with the flag off.
constexpr std::int32_t kFreihandmarke = 555999;

bool freihand(std::int32_t p, std::uint8_t t)
{
    if (t != otPolygon && t != otSpline)
        return false;
    const Tpolygondaten& d = polygonpool[poolindizes[p]];
    return d.hintergrundfarbe == kFreihandmarke && d.hintergrund == 0;
}

bool transparent(std::int32_t p, std::uint8_t t)
{
    if (t >= 2 && t <= 6)
        return gettransparenz(p) != 0;
    if (t == otBitmap || t == otPixelflaeche)
        return bitmappool[poolindizes[p]].transparenterhintergrund == 1;
    return false;
}

bool mitglied(Kategorie k, Familie f, std::int32_t p)
{
    const std::uint8_t t = getobjekttyp(p);
    switch (k) {
    case Kategorie::Hilfslinien: return (t == otLinie || t == otBogen) && hilfsstil(getlinienstil(p));
    case Kategorie::Linien:
    case Kategorie::Markerpunkte: {
        if (t != otLinie || istmarkerpunkt(p) != (k == Kategorie::Markerpunkte))
            return false;
        const std::int16_t s = getlinienstil(p);
        return f == Familie::Abwaehlen ? s < 50 : !hilfsstil(s);
    }
    case Kategorie::Kreise: return t == otBogen && (f != Familie::Behalten || !hilfsstil(getlinienstil(p)));
    case Kategorie::Kurven: return t == otBezier || t == otSpline;
    case Kategorie::Polygone: return t == otPolygon;
    case Kategorie::Freihandobjekte: return freihand(p, t);
    case Kategorie::Texte: return t == otText;
    case Kategorie::Kommentare: return t == otKommentar;
    case Kategorie::Bemassungen: return t == otBemassung;
    case Kategorie::Hoehenkoten: {
        if (t != otBemassung)
            return false;
        const std::uint8_t art = bemassungspool[poolindizes[p]].art;
        return art == 12 || art == 13;
    }
    case Kategorie::Bitmaps: return t == otBitmap;
    case Kategorie::Fuellungen: return t == otPixelflaeche;
    case Kategorie::Metafiles: return t == otMetafile;
    case Kategorie::Verlaeufe: return t == otVerlauf;
    case Kategorie::Schraffuren:
        return flaechenart(t) && schraffiert(p) && (f == Familie::Abwaehlen || gefuellt(p));
    case Kategorie::Texturen: return flaechenart(t) && gefuellt(p) && texturiert(p);
    case Kategorie::Transparenzen: return transparent(p, t);
    case Kategorie::Flaechen: return flaechenart(t) && gefuellt(p) && !schraffiert(p);
    }
    return false;
}

// These three walk the groups and leave out what belongs to walls.
bool gruppenlauf(Kategorie k)
{
    return k == Kategorie::Schraffuren || k == Kategorie::Transparenzen || k == Kategorie::Flaechen;
}

void rahmenweg()
{
    auswahlhaken.rahmenloeschen();
}

// The select family: everything deselected first, then each present, selectable member.
template <typename Mitglied>
void auswahlersetzen(Mitglied mitgliedist, bool gruppenzaehlen = false)
{
    auswahlvorhanden = 0;
    if (objektanzahl == 0)
        return;
    auswahlaufheben();
    rahmenweg();
    // Negative inside groups, so the symbol rule of the test never applies to these walks.
    std::int32_t tiefe = 0;
    bool inwand = false;
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        if (!lebt(i))
            continue;
        const std::uint8_t t = getobjekttyp(i);
        if (gruppenzaehlen) {
            if (t == otGruppenanfang) {
                --tiefe;
                if (getgruppenname(i) == QLatin1String("Mauerlinien"))
                    inwand = true;
                continue;
            }
            if (t == otGruppenende) {
                ++tiefe;
                inwand = false;
                continue;
            }
            if (inwand)
                continue;
        }
        if (t == otGruppenanfang || t == otGruppenende)
            continue;
        if (objektwaehlbar(i, tiefe) && mitgliedist(i)) {
            setmarkiert(i, 1);
            auswahlvorhanden = 1;
        }
    }
}

bool vergleichen(double m, double v, bool exakt)
{
    switch (suchvergleich) {
    case Suchvergleich::Kleiner: return m < v;
    case Suchvergleich::Gleich: return exakt ? m == v : std::fabs(m - v) < 0.00001;
    case Suchvergleich::Groesser: return m > v;
    }
    return false;
}

// The active layer's scale serves lines of every layer.
double ebenenmassstab()
{
    const double s = planteilmassstaebe[aktivesplanteil];
    return s == 0 ? massstab : s;
}

bool strichart(std::uint8_t t) { return t == otLinie || t == otBogen || t == otBezier || t == otSpline; }

} // namespace

void kategoriemarkieren(Kategorie k)
{
    auswahlersetzen([k](std::int32_t p) { return mitglied(k, Familie::Markieren, p); }, gruppenlauf(k));
}

void kategorieabwaehlen(Kategorie k)
{
    if (objektanzahl == 0)
        return;
    rahmenweg();
    for (std::int32_t i = 1; i <= objektanzahl; ++i)
        if (lebt(i) && objektwaehlbar(i, 0) && mitglied(k, Familie::Abwaehlen, i))
            setmarkiert(i, 0);
}

void nurkategoriebehalten(Kategorie k)
{
    if (objektanzahl == 0)
        return;
    rahmenweg();
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        const std::uint8_t t = getobjekttyp(i);
        if (t == otGruppenanfang || t == otGruppenende || !mitglied(k, Familie::Behalten, i))
            setmarkiert(i, 0);
    }
}

void nachfarbemarkieren()
{
    auswahlersetzen([](std::int32_t p) {
        const std::uint8_t t = getobjekttyp(p);
        if (t == otVerlauf || t == otBitmap || t == otMetafile || t == otPixelflaeche)
            return false;
        return getanzeigefarbe(p) == primaerfarbe;
    });
}

void nachstiftmarkieren()
{
    auswahlersetzen([](std::int32_t p) {
        const std::int16_t s = getlinienstil(p);
        return strichart(getobjekttyp(p)) && s >= 0 && s <= 49 && getstift(p) == aktuellerstift;
    });
}

void nachlinienstilmarkieren()
{
    auswahlersetzen([](std::int32_t p) {
        const std::int16_t s = getlinienstil(p);
        return strichart(getobjekttyp(p)) && s >= 0 && !hilfsstil(s) && s == aktuellerlinienstil;
    });
}

void nachmarkertypmarkieren(std::uint8_t typ)
{
    auswahlersetzen([typ](std::int32_t p) {
        return istmarkerpunkt(p) && !hilfsstil(getlinienstil(p)) && linienpool[poolindizes[p]].linienende == typ;
    });
}

void nachhilfsmarkertypmarkieren(std::uint8_t typ)
{
    auswahlersetzen([typ](std::int32_t p) {
        return istmarkerpunkt(p) && hilfsstil(getlinienstil(p)) && linienpool[poolindizes[p]].linienende == typ;
    });
}

void nachlaengemarkieren()
{
    const double faktor = einheitenfaktor * ebenenmassstab();
    auswahlersetzen([faktor](std::int32_t p) {
        if (getobjekttyp(p) != otLinie)
            return false;
        double x1, y1, x2, y2;
        getlinie(p, x1, y1, x2, y2);
        return vergleichen(std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)) * faktor, suchlaenge, false);
    });
}

void nachwinkelmarkieren()
{
    auswahlersetzen([](std::int32_t p) {
        if (getobjekttyp(p) != otLinie)
            return false;
        double x1, y1, x2, y2;
        getlinie(p, x1, y1, x2, y2);
        float a = 0;
        winkelansicht(x1, y1, x2, y2, a);
        const double d = std::fabs(double(a) - suchwinkel);
        return d == 0 || d == 180;
    });
}

void nachdurchmessermarkieren()
{
    const double faktor = einheitenfaktor * ebenenmassstab();
    auswahlersetzen([faktor](std::int32_t p) {
        if (getobjekttyp(p) != otBogen)
            return false;
        const tbogendaten& d = bogenpool[poolindizes[p]];
        return d.radiusx == d.radiusy && vergleichen(2 * d.radiusx * faktor, suchdurchmesser, false);
    });
}

void nachschriftgroessemarkieren()
{
    auswahlersetzen([](std::int32_t p) {
        return getobjekttyp(p) == otText && vergleichen(textpool[poolindizes[p]].texthoehe, suchschriftgroesse, true);
    });
}

void nachschriftartmarkieren()
{
    auswahlersetzen([](std::int32_t p) {
        return getobjekttyp(p) == otText && textpool[poolindizes[p]].fontname == suchschriftart;
    });
}

namespace {

void umkehren(std::int32_t p)
{
    setmarkiert(p, getmarkiert(p) ? 0 : 1);
}

// Flips the group from its begin marker to its matching end, alive or not; returns that end
// (the last entry when the group is not closed).
std::int32_t gruppeumkehren(std::int32_t anfang)
{
    std::int32_t tiefe = 0;
    for (std::int32_t j = anfang; j <= objektanzahl; ++j) {
        const std::uint8_t typ = getobjekttyp(j);
        umkehren(j);
        if (typ == otGruppenanfang)
            ++tiefe;
        else if (typ == otGruppenende && --tiefe == 0)
            return j;
    }
    return objektanzahl;
}

} // namespace

void auswahlumkehren()
{
    if (objektanzahl == 0)
        return;
    rahmenweg();
    // Down at each group begin, up at each end, as the group-walking selections count.
    std::int32_t tiefe = 0;
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        if (!lebt(i))
            continue;
        const std::uint8_t typ = getobjekttyp(i);
        const bool waehlbar = objektwaehlbar(i, tiefe);
        if (waehlbar)
            auswahlvorhanden = 1;
        if (typ == otGruppenanfang) {
            if (waehlbar) {
                i = gruppeumkehren(i);
                continue;
            }
            --tiefe;
        } else if (typ == otGruppenende) {
            ++tiefe;
        } else if (waehlbar) {
            umkehren(i);
        }
    }
}
