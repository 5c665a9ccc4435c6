#include "core/erzeuger.h"

#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektarten.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"

#include <QBuffer>
#include <algorithm>
#include <iterator>
#include <numeric>
#include <cmath>
#include <type_traits>
#include <utility>

QString gruppenname;
QString massfont;
std::int32_t kettenmasszaehler = 0;

namespace {

// Surface pixels to stored units, or stored units taken as they are.
struct Umrechnung {
    bool direkt;
    double x(double v) const { return direkt ? v : v * zoomfaktor + bildversatzx; }
    double y(double v) const { return direkt ? v : v * zoomfaktor + bildversatzy; }
    double z(double v) const { return direkt ? v : v * zoomfaktor + bildversatzz; }
    double laenge(double v) const { return direkt ? v : v * zoomfaktor; }
};
constexpr Umrechnung ausansicht{false};
constexpr Umrechnung unveraendert{true};

// Slot search, then the insertion, then the type code and slot at the new position.
template <typename P>
typename std::remove_reference_t<decltype(std::declval<P &>()[1])> *
anlegen(P &pool, std::int32_t slot, std::uint8_t typ, bool mitsicherung)
{
    if (slot == 0 || !listeneinfuegen(mitsicherung))
        return nullptr;
    auto &r = pool.anlegen(slot);
    objekttypen[objektanzahl] = typ;
    poolindizes[objektanzahl] = slot;
    return &r;
}

std::int32_t linieanlegen(const Umrechnung &u, std::int32_t farbe, std::int32_t zweitfarbe,
                          double x1, double y1, double x2, double y2, std::uint8_t zweifarbig,
                          std::uint8_t typ)
{
    tliniendaten *r = anlegen(linienpool, linienslotsuchen(), typ, true);
    geaendert = 1;
    if (!r)
        return 0;
    r->x1 = u.x(x1);
    r->y1 = u.y(y1);
    r->x2 = u.x(x2);
    r->y2 = u.y(y2);
    r->farbe = farbe;
    r->setzusatz(0, 0, zweitfarbe);
    r->zweifarbig = zweifarbig;
    if (aktuellerlinienstil < 1)
        aktuellerlinienstil = 1;
    r->linienstil = aktuellerlinienstil;
    r->stift = aktuellerstift;
    r->folie = aktivefolie;
    r->planteil = aktivesplanteil;
    return objektanzahl;
}

std::int32_t linie3danlegen(const Umrechnung &u, std::int32_t farbe, double x1, double y1,
                            double z1, double x2, double y2, double z2)
{
    tliniendaten *r = anlegen(linienpool, linienslotsuchen(), otLinie, true);
    geaendert = 1;
    if (!r)
        return 0;
    r->x1 = u.x(x1);
    r->y1 = u.y(y1);
    r->sethoehen(u.z(z1), u.z(z2));
    r->x2 = u.x(x2);
    r->y2 = u.y(y2);
    r->farbe = farbe;
    if (aktuellerlinienstil <= 0)
        aktuellerlinienstil = 1;
    r->linienstil = aktuellerlinienstil;
    r->linienanfang = linienanfang;
    r->linienende = linienende;
    r->stift = aktuellerstift;
    r->folie = aktivefolie;
    r->planteil = aktivesplanteil;
    return objektanzahl;
}

tbogendaten *boganlegen(const Umrechnung &u, std::int32_t farbe, double mx, double my,
                        double rx, double ry, float s, float e, float drehung)
{
    bogenwinkelnormalisieren(s, e);
    geaendert = 1;
    if (rx == 0 || ry == 0)
        return nullptr;
    tbogendaten *r = anlegen(bogenpool, bogenslotsuchen(), otBogen, false);
    if (!r)
        return nullptr;
    r->mittex = u.x(mx);
    r->mittey = u.y(my);
    r->radiusx = std::fabs(u.laenge(rx));
    r->radiusy = std::fabs(u.laenge(ry));
    r->startwinkel = s;
    r->endwinkel = e;
    r->drehung = drehung;
    r->farbe = farbe;
    r->linienstil = aktuellerlinienstil;
    r->stift = aktuellerstift;
    r->folie = aktivefolie;
    r->planteil = aktivesplanteil;
    return r;
}

std::int32_t bogenvollanlegen(const Umrechnung &u, std::int32_t farbe, double mx, double my,
                              double rx, double ry, float s, float e, float drehung,
                              const Fuellwerte &fuellung)
{
    if (!boganlegen(u, farbe, mx, my, rx, ry, s, e, drehung))
        return 0;
    objektartvon(objektanzahl).fuellung(objektanzahl).setzen(fuellung);
    return objektanzahl;
}

// The fill of the creators that take only the second colour: unfilled, no hatch, no texture.
Fuellwerte nurrandfarbe(std::int32_t randfarbe, std::uint8_t zweifarbig)
{
    return {0, randfarbe, 0, 0, 0, QString(), 0, 0, zweifarbig};
}

std::int32_t bezieranlegen(const Umrechnung &u, std::int32_t farbe, std::int32_t randfarbe,
                           double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, std::uint8_t zweifarbig)
{
    Tbezierdaten *r = anlegen(bezierpool, bezierslotsuchen(), otBezier, false);
    geaendert = 1;
    if (!r)
        return 0;
    r->x1 = u.x(x1);
    r->y1 = u.y(y1);
    r->x2 = u.x(x2);
    r->y2 = u.y(y2);
    r->x3 = u.x(x3);
    r->y3 = u.y(y3);
    r->x4 = u.x(x4);
    r->y4 = u.y(y4);
    r->farbe = farbe;
    r->linienstil = aktuellerlinienstil;
    r->stift = aktuellerstift;
    r->folie = aktivefolie;
    r->planteil = aktivesplanteil;
    objektartvon(objektanzahl).fuellung(objektanzahl).setzen(nurrandfarbe(randfarbe, zweifarbig));
    return objektanzahl;
}

// Points 1..n of the buffers, never more than they hold.
std::uint16_t pufferanzahl(std::uint32_t n)
{
    return static_cast<std::uint16_t>(n > punktpuffergroesse ? punktpuffergroesse : n);
}

// Vertex arrays of `eintraege` entries with points 1..n of the buffers converted.
void punkteuebernehmen(Tpolygondaten &r, const Umrechnung &u, std::uint16_t n,
                       std::size_t eintraege)
{
    r.x.assign(eintraege, 0.0);
    r.y.assign(eintraege, 0.0);
    for (std::uint16_t i = 1; i <= n; ++i) {
        r.x[i] = u.x(punktex[i]);
        r.y[i] = u.y(punktey[i]);
    }
}

constexpr std::int32_t werkzeughintergrundfarbe = 223 | (123 << 8) | (8 << 16); // RGB(223, 123, 8)

std::int32_t polygonanlegen(const Umrechnung &u, std::int32_t farbe, std::uint8_t zweifarbig)
{
    Tpolygondaten *r = anlegen(polygonpool, polygonslotsuchen(), otPolygon, false);
    geaendert = 1;
    if (!r)
        return 0;
    const std::uint16_t n = pufferanzahl(punktanzahl);
    const bool schliessen = n >= 1 && aktuellerlinienstil <= 0 &&
                            (punktex[n] != punktex[1] || punktey[n] != punktey[1]);
    // The closing point needs its own entry: n + 1 points in 1-based arrays of n + 2 entries.
    const std::uint16_t anzahl = static_cast<std::uint16_t>(schliessen ? n + 1 : n);
    punkteuebernehmen(*r, u, n, static_cast<std::size_t>(anzahl) + 1);
    if (schliessen) {
        r->x[anzahl] = u.x(punktex[1]);
        r->y[anzahl] = u.y(punktey[1]);
    }
    r->punktanzahl = anzahl;
    r->farbe = farbe;
    r->linienstil = aktuellerlinienstil;
    r->stift = aktuellerstift;
    r->folie = aktivefolie;
    r->planteil = aktivesplanteil;
    r->zweifarbig = zweifarbig;
    if (werkzeug == wzWand || werkzeug == wzWandzug || gespeichertflag == 1) {
        r->hintergrund = hintergrund;
        r->hintergrundfarbe = hintergrundfarbe;
    } else if (werkzeug == wzFreihandlinie || werkzeug == wzFreihandflaeche) {
        r->hintergrundfarbe = werkzeughintergrundfarbe;
    }
    punktanzahl = 0;
    return objektanzahl;
}

Tpolygondaten *splineanlegen(const Umrechnung &u, std::int32_t farbe)
{
    Tpolygondaten *r = anlegen(polygonpool, polygonslotsuchen(), otSpline, false);
    geaendert = 1;
    if (!r)
        return nullptr;
    const std::uint16_t n = pufferanzahl(punktanzahl);
    punkteuebernehmen(*r, u, n, static_cast<std::size_t>(n) + 1);
    // Every repeated last point goes, not just one: otherwise each save and reopen of the
    // spline would drop one more.
    const std::uint16_t m = splineeigenepunkte(punktex, punktey, n);
    if (m != n)
        punktanzahl = m;
    r->punktanzahl = pufferanzahl(punktanzahl);
    r->farbe = farbe;
    r->linienstil = aktuellerlinienstil;
    r->stift = aktuellerstift;
    r->folie = aktivefolie;
    r->planteil = aktivesplanteil;
    if (gespeichertflag == 1) {
        r->hintergrund = hintergrund;
        r->hintergrundfarbe = hintergrundfarbe;
    } else if (werkzeug == wzFreihandlinie || werkzeug == wzFreihandflaeche) {
        r->hintergrundfarbe = werkzeughintergrundfarbe;
    }
    return r;
}

std::int32_t splinevollanlegen(const Umrechnung &u, std::int32_t farbe, std::uint8_t splineart,
                               const Fuellwerte &fuellung)
{
    Tpolygondaten *r = splineanlegen(u, farbe);
    if (!r)
        return 0;
    r->splineart = splineart;
    objektartvon(objektanzahl).fuellung(objektanzahl).setzen(fuellung);
    return objektanzahl;
}

std::int32_t verlaufanlegen(const Umrechnung &u, std::uint8_t art, std::int32_t farbe1,
                            std::int32_t farbe2, std::uint8_t option1, std::uint8_t option2)
{
    Tpolygondaten *r = anlegen(polygonpool, polygonslotsuchen(), otVerlauf, false);
    geaendert = 1;
    if (!r)
        return 0;
    std::uint16_t n = pufferanzahl(punktanzahl);
    if (art == 7 || art == 57 || art == 107) {
        r->punktanzahl2 = punktanzahl;
        n = pufferanzahl(punktanzahl2);
    }
    punkteuebernehmen(*r, u, n, static_cast<std::size_t>(n) + 1);
    r->punktanzahl = n;
    r->farbe = farbe1;
    r->zweitfarbe = farbe2;
    unsigned k = art;
    if (option1 == 1) {
        k += 50;
        if (option2 == 1)
            k += 100;
    }
    r->verlaufsart = static_cast<std::uint8_t>(k);
    r->folie = aktivefolie;
    r->planteil = aktivesplanteil;
    punktanzahl = 0;
    return objektanzahl;
}

// Picture corners are stored as pixel × zoomfaktor, without the view offset.
template <typename R>
void eckenuebernehmen(R &r, bool direkt, double x1, double y1, double x2, double y2, double x3,
                      double y3)
{
    const double f = direkt ? 1.0 : zoomfaktor;
    r.x1 = direkt ? x1 : x1 * f;
    r.y1 = direkt ? y1 : y1 * f;
    r.x2 = direkt ? x2 : x2 * f;
    r.y2 = direkt ? y2 : y2 * f;
    r.x3 = direkt ? x3 : x3 * f;
    r.y3 = direkt ? y3 : y3 * f;
}

std::int32_t bitmapanlegen(bool direkt, QByteArray png, double x1, double y1, double x2,
                           double y2, double x3, double y3, std::uint8_t transparent,
                           std::uint8_t typ)
{
    tbitmapdaten *r = anlegen(bitmappool, bitmapslotsuchen(), typ, false);
    geaendert = 1;
    if (!r)
        return 0;
    eckenuebernehmen(*r, direkt, x1, y1, x2, y2, x3, y3);
    r->bild = std::move(png);
    r->transparenterhintergrund = transparent;
    r->folie = aktivefolie;
    r->planteil = aktivesplanteil;
    return objektanzahl;
}

QByteArray alspng(const QImage &bild)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    // Qt maps quality q to zlib level (100 - q) * 9 / 91: 85 gives level 1, the fast one.
    bild.save(&puffer, "PNG", 85);
    return daten;
}

std::uint8_t bitmaptyp()
{
    const bool pixelflaeche = werkzeug == wzPixelfuellen || makrobitmapmodus == 1;
    makrobitmapmodus = 0;
    return pixelflaeche ? otPixelflaeche : otBitmap;
}

std::int32_t metafileanlegen(bool direkt, const QByteArray &bild, double x1, double y1,
                             double x2, double y2, double x3, double y3)
{
    tmetafiledaten *r = anlegen(metafilepool, metafileslotsuchen(), otMetafile, false);
    geaendert = 1;
    if (!r)
        return 0;
    eckenuebernehmen(*r, direkt, x1, y1, x2, y2, x3, y3);
    r->bild = bild;
    r->folie = aktivefolie;
    r->planteil = aktivesplanteil;
    return objektanzahl;
}

// Line j of the text buffers as the creators store it: one carriage return removed (a last
// one with the style string's last character, or else the first one found with the style
// character at its place), the style string cut or padded with "0" to the
// line's length. The buffers are changed in place.
void textzeilebereinigen(int j)
{
    QString &zeile = textzeilen[j];
    QString &stil = textzeilenstile[j];
    if (zeile.endsWith(QLatin1Char('\r'))) {
        zeile.chop(1);
        stil.chop(1);
    } else if (const qsizetype cr = zeile.indexOf(QLatin1Char('\r')); cr >= 0) {
        zeile.remove(cr, 1);
        if (cr < stil.size())
            stil.remove(cr, 1);
    }
    if (stil.size() > zeile.size())
        stil.truncate(zeile.size());
    else if (stil.size() < zeile.size())
        stil.append(QString(zeile.size() - stil.size(), QLatin1Char('0')));
}

std::int32_t textanlegen(const Umrechnung &u, std::uint8_t typ, const QString &fontname,
                         std::uint8_t zeilenanzahl, double x, double y, float breite,
                         float texthoehe, float winkel, std::uint8_t ausrichtung,
                         std::int32_t textfarbe, std::int32_t zweitfarbe, std::uint8_t stil1,
                         std::uint8_t stil2, std::uint8_t stil3, std::uint8_t zeilenabstand)
{
    Tfliestextdaten *r = anlegen(textpool, textslotsuchen(), typ, false);
    geaendert = 1;
    if (!r)
        return 0;
    r->x = u.x(x);
    r->y = u.y(y);
    for (int j = 1; j <= zeilenanzahl; ++j) {
        textzeilebereinigen(j);
        r->zeilen[j] = textzeilen[j];
        r->stile[j] = textzeilenstile[j];
    }
    r->zeilenanzahl = zeilenanzahl;
    r->breite = std::fabs(breite);
    r->gemessenebreite = breite;
    r->ausrichtung = ausrichtung;
    r->fontname = fontname;
    r->texthoehe = texthoehe;
    r->winkel = winkel;
    r->textfarbe = textfarbe;
    r->zweitfarbe = zweitfarbe;
    r->stilbyte1 = stil1;
    r->stilbyte2 = stil2;
    r->stilbyte3 = stil3;
    r->zeilenabstand = zeilenabstand;
    r->folie = aktivefolie;
    r->planteil = aktivesplanteil;
    return objektanzahl;
}

std::uint8_t massstift(std::uint8_t &stift)
{
    if (stift > 24)
        stift = 3;
    return stift;
}

std::int32_t bemassunganlegen(const Umrechnung &u, std::uint8_t art, std::int32_t farbe,
                              double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double x5, double y5)
{
    const bool kote = art == 12 || art == 13;
    if (!u.direkt && x1 == x2 && y1 == y2 && !(kote && x1 != x4))
        return 0;
    tmessdaten *r = anlegen(bemassungspool, bemassungsslotsuchen(), otBemassung, false);
    geaendert = 1;
    if (!r)
        return 0;
    r->x1 = u.x(x1);
    r->y1 = u.y(y1);
    r->x2 = u.x(x2);
    r->y2 = u.y(y2);
    r->x3 = u.x(x3);
    r->y3 = u.y(y3);
    if (art == 10) { // a vector
        r->x4 = u.laenge(x4);
        r->y4 = u.laenge(y4);
    } else {
        r->x4 = u.x(x4);
        r->y4 = u.y(y4);
    }
    if (x5 != 0 && y5 != 0) {
        r->x5 = u.x(x5);
        r->y5 = u.y(y5);
    }
    r->art = art;
    r->farbe = farbe;
    r->folie = aktivefolie;
    r->planteil = aktivesplanteil;
    r->masstext = masseingabetext;
    r->toleranzoben = toleranzoben;
    r->toleranzunten = toleranzunten;
    r->begrenzungsart = masslinienende;
    r->textposition = masstextposition;
    r->fontname = massfont;
    r->texthoehe = masstexthoehe;
    r->toleranztexthoehe = toleranztexthoehe;
    r->zahlformat = massdarstellung;
    r->begrenzungsgroesse = massbegrenzungsgroesse;
    r->masslinienueberstand = masslinienueberstand;
    r->hilfslinienueberstand = masshilfslinienueberstand;
    r->masslinienstil = masslinienstil;
    const std::uint8_t optionen[11] = {massgefuellt,       zeichenradius, zeichendurchmesserd,
                                       zeichenm,           zeichendurchmesser,
                                       masseinheitanzeigen, gradzeichen,  toleranzplusminus,
                                       toleranznichthoch,  zeichentilde,  dezimalenglisch};
    std::copy(std::begin(optionen), std::end(optionen), r->optionen);
    r->platzmangelrechts = platzmangelrechts;
    r->keinenullen = keinenullen;
    r->masslinieausblenden = bemassungautomatik;
    r->bezugnichtaddieren = 0;
    r->textstil = masstextstil;
    r->begrenzungsstift = massstift(massbegrenzungsstift);
    r->masslinienstift = massstift(masslinienstift);
    r->hilfslinienstift = massstift(masshilfslinienstift);
    if (art <= 11)
        r->darstellungsart = kotendarstellung == 1 ? 1 : 0;
    else if (kote)
        r->darstellungsart = massdarstellungsart;
    if (werkzeug == wzMehrfachbemassung) {
        r->hilfslinienlaenge = static_cast<float>(kettenmasszaehler * masslinienabstand +
                                                  masshilfslinienlaenge);
        ++kettenmasszaehler;
    } else {
        r->hilfslinienlaenge = masshilfslinienlaenge;
    }
    if (kote) {
        r->kotenbezug = kotenbezug;
        r->kotengroesse = kotengroesse;
    }
    masszahlwert = 0;
    return objektanzahl;
}

} // namespace

std::int32_t linieerzeugen(std::int32_t farbe, std::int32_t zweitfarbe, double x1, double y1,
                           double x2, double y2, std::uint8_t zweifarbig)
{
    return linieanlegen(ausansicht, farbe, zweitfarbe, x1, y1, x2, y2, zweifarbig, otLinie);
}

std::int32_t linieerzeugen(Zeichnungskoordinaten, std::int32_t farbe, std::int32_t zweitfarbe,
                           double x1, double y1, double x2, double y2, std::uint8_t zweifarbig)
{
    return linieanlegen(unveraendert, farbe, zweitfarbe, x1, y1, x2, y2, zweifarbig, otLinie);
}

std::size_t linienfolgeanlegen(const Linienkoordinaten *linien, std::size_t anzahl, std::int32_t farbe,
                               std::int32_t zweitfarbe, std::uint8_t zweifarbig,
                               std::uint8_t linienanfang, std::uint8_t linienende, std::uint8_t sperre)
{
    const std::int32_t erste = objektanzahl + 1;
    // Where the one-by-one way would search from and insert: with no tail, room in the list and
    // its search beginning at the pool's first empty slot, it takes that slot and the next
    // position and changes nothing else on the way. Its search starts at the slot of the line
    // before the last, which for the third line on is one this run made.
    if (objektanzahl != listenende)
        return 0;
    anzahl = std::min<std::size_t>(anzahl, static_cast<std::size_t>(std::max(listenkapazitaet - erste, 0)));
    const auto slotvon = [](std::int32_t q) { return q >= 1 && objekttypen[q] == otLinie ? poolindizes[q] : 1; };
    std::int32_t vorletzter = slotvon(erste - 2), letzter = slotvon(erste - 1), erster = 0;
    tliniendaten vorlage;
    std::size_t i = 0;
    for (; i < anzahl; ++i) {
        const std::int32_t slot = linienpool.suchbeginn(vorletzter);
        if (slot != linienpool.suchbeginn(1) || slot > linienpool.kapazitaet() || linienpool.belegt(slot))
            break;
        if (i == 0) {
            if (aktuellerlinienstil < 1)
                aktuellerlinienstil = 1;
            // Read once: to the compiler each byte a record takes may be any of them.
            vorlage.farbe = farbe;
            vorlage.zusatz = linienzusatznummer({0, 0, zweitfarbe});
            vorlage.zweifarbig = zweifarbig;
            vorlage.linienstil = aktuellerlinienstil;
            vorlage.stift = aktuellerstift;
            vorlage.folie = aktivefolie;
            vorlage.planteil = aktivesplanteil;
            vorlage.linienanfang = linienanfang;
            vorlage.linienende = linienende;
            erster = slot;
        }
        tliniendaten &r = linienpool.anlegen(slot);
        r = vorlage;
        const Linienkoordinaten &l = linien[i];
        r.x1 = l.x1;
        r.y1 = l.y1;
        r.x2 = l.x2;
        r.y2 = l.y2;
        vorletzter = letzter;
        letzter = slot;
    }
    if (i == 0)
        return 0;
    // Each slot taken was the first empty one, so they follow one another.
    const auto von = static_cast<std::size_t>(erste), bis = von + i;
    const auto a = static_cast<std::ptrdiff_t>(von), b = static_cast<std::ptrdiff_t>(bis);
    std::fill(objekttypen.begin() + a, objekttypen.begin() + b, otLinie);
    std::iota(poolindizes.begin() + a, poolindizes.begin() + b, erster);
    std::fill(erzeugungsschritte.begin() + a, erzeugungsschritte.begin() + b, aktuellerundoschritt);
    // Zeros only where a page holds something else, as the one-by-one way writes a mark only
    // where it changes.
    zd::nullen(loeschschritte, von, bis);
    if (sperre == 0)
        zd::nullen(sperrmarken, von, bis);
    else
        std::fill(sperrmarken.begin() + a, sperrmarken.begin() + b, sperre);
    objektanzahl = static_cast<std::int32_t>(bis) - 1;
    listenende = objektanzahl;
    geaendert = 1;
    raumindexab(erste);
    return i;
}

std::int32_t linie3derzeugen(std::int32_t farbe, double x1, double y1, double z1, double x2,
                             double y2, double z2)
{
    return linie3danlegen(ausansicht, farbe, x1, y1, z1, x2, y2, z2);
}

std::int32_t linie3derzeugen(Zeichnungskoordinaten, std::int32_t farbe, double x1, double y1,
                             double z1, double x2, double y2, double z2)
{
    return linie3danlegen(unveraendert, farbe, x1, y1, z1, x2, y2, z2);
}

std::int32_t wandachseerzeugen(std::int32_t farbe, double x1, double y1, double x2, double y2)
{
    return linieanlegen(ausansicht, farbe, 0, x1, y1, x2, y2, 0, otWandachse);
}

std::int32_t wandachseerzeugen(Zeichnungskoordinaten, std::int32_t farbe, double x1, double y1,
                               double x2, double y2)
{
    return linieanlegen(unveraendert, farbe, 0, x1, y1, x2, y2, 0, otWandachse);
}

std::int32_t wandlinieerzeugen(std::int32_t farbe, double x1, double y1, double x2, double y2)
{
    return linieanlegen(ausansicht, farbe, 0, x1, y1, x2, y2, 0, otWandlinie);
}

std::int32_t wandlinieerzeugen(Zeichnungskoordinaten, std::int32_t farbe, double x1, double y1,
                               double x2, double y2)
{
    return linieanlegen(unveraendert, farbe, 0, x1, y1, x2, y2, 0, otWandlinie);
}

std::int32_t bogenerzeugen(std::int32_t farbe, std::int32_t randfarbe, double mittex,
                           double mittey, double radiusx, double radiusy, float startwinkel,
                           float endwinkel, float drehung, std::uint8_t zweifarbig)
{
    return bogenvollanlegen(ausansicht, farbe, mittex, mittey, radiusx, radiusy, startwinkel,
                            endwinkel, drehung, nurrandfarbe(randfarbe, zweifarbig));
}

std::int32_t bogenerzeugen(Zeichnungskoordinaten, std::int32_t farbe, std::int32_t randfarbe,
                           double mittex, double mittey, double radiusx, double radiusy,
                           float startwinkel, float endwinkel, float drehung,
                           std::uint8_t zweifarbig)
{
    return bogenvollanlegen(unveraendert, farbe, mittex, mittey, radiusx, radiusy, startwinkel,
                            endwinkel, drehung, nurrandfarbe(randfarbe, zweifarbig));
}

std::int32_t bogenvollerzeugen(std::int32_t farbe, std::uint8_t mitrand, double mittex,
                               double mittey, double radiusx, double radiusy, float startwinkel,
                               float endwinkel, float drehung, std::int32_t randfarbe,
                               std::int16_t texturnummer, std::uint8_t texturmassstab,
                               std::int16_t texturdrehung, const QString &schraffur,
                               float schraffurdrehung, std::uint8_t transparenz,
                               std::uint8_t zweifarbig)
{
    return bogenvollanlegen(ausansicht, farbe, mittex, mittey, radiusx, radiusy, startwinkel,
                            endwinkel, drehung,
                            {mitrand, randfarbe, texturnummer, texturmassstab, texturdrehung,
                             schraffur, schraffurdrehung, transparenz, zweifarbig});
}

std::int32_t bogenvollerzeugen(Zeichnungskoordinaten, std::int32_t farbe, std::uint8_t mitrand,
                               double mittex, double mittey, double radiusx, double radiusy,
                               float startwinkel, float endwinkel, float drehung,
                               std::int32_t randfarbe, std::int16_t texturnummer,
                               std::uint8_t texturmassstab, std::int16_t texturdrehung,
                               const QString &schraffur, float schraffurdrehung,
                               std::uint8_t transparenz, std::uint8_t zweifarbig)
{
    return bogenvollanlegen(unveraendert, farbe, mittex, mittey, radiusx, radiusy, startwinkel,
                            endwinkel, drehung,
                            {mitrand, randfarbe, texturnummer, texturmassstab, texturdrehung,
                             schraffur, schraffurdrehung, transparenz, zweifarbig});
}

std::int32_t beziererzeugen(std::int32_t farbe, std::int32_t randfarbe, double x1, double y1,
                            double x2, double y2, double x3, double y3, double x4, double y4,
                            std::uint8_t zweifarbig)
{
    return bezieranlegen(ausansicht, farbe, randfarbe, x1, y1, x2, y2, x3, y3, x4, y4,
                         zweifarbig);
}

std::int32_t beziererzeugen(Zeichnungskoordinaten, std::int32_t farbe, std::int32_t randfarbe,
                            double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4, std::uint8_t zweifarbig)
{
    return bezieranlegen(unveraendert, farbe, randfarbe, x1, y1, x2, y2, x3, y3, x4, y4,
                         zweifarbig);
}

std::int32_t polygonerzeugen(std::int32_t farbe, std::uint8_t zweifarbig)
{
    return polygonanlegen(ausansicht, farbe, zweifarbig);
}

std::int32_t polygonerzeugen(Zeichnungskoordinaten, std::int32_t farbe, std::uint8_t zweifarbig)
{
    return polygonanlegen(unveraendert, farbe, zweifarbig);
}

std::int32_t splineerzeugen(std::int32_t farbe, std::uint8_t zweifarbig)
{
    Tpolygondaten *r = splineanlegen(ausansicht, farbe);
    if (!r)
        return 0;
    r->zweifarbig = zweifarbig;
    return objektanzahl;
}

std::int32_t splineerzeugen(Zeichnungskoordinaten, std::int32_t farbe, std::uint8_t zweifarbig)
{
    Tpolygondaten *r = splineanlegen(unveraendert, farbe);
    if (!r)
        return 0;
    r->zweifarbig = zweifarbig;
    return objektanzahl;
}

std::int32_t splinevollerzeugen(std::int32_t farbe, std::uint8_t splineart, std::uint8_t mitrand,
                                std::int32_t randfarbe, std::int16_t texturnummer,
                                std::uint8_t texturmassstab, std::int16_t texturdrehung,
                                const QString &schraffur, float schraffurdrehung,
                                std::uint8_t transparenz, std::uint8_t zweifarbig)
{
    return splinevollanlegen(ausansicht, farbe, splineart,
                             {mitrand, randfarbe, texturnummer, texturmassstab, texturdrehung,
                              schraffur, schraffurdrehung, transparenz, zweifarbig});
}

std::int32_t splinevollerzeugen(Zeichnungskoordinaten, std::int32_t farbe,
                                std::uint8_t splineart, std::uint8_t mitrand,
                                std::int32_t randfarbe, std::int16_t texturnummer,
                                std::uint8_t texturmassstab, std::int16_t texturdrehung,
                                const QString &schraffur, float schraffurdrehung,
                                std::uint8_t transparenz, std::uint8_t zweifarbig)
{
    return splinevollanlegen(unveraendert, farbe, splineart,
                             {mitrand, randfarbe, texturnummer, texturmassstab, texturdrehung,
                              schraffur, schraffurdrehung, transparenz, zweifarbig});
}

std::int32_t splinekopieerzeugen(std::int32_t farbe, std::uint8_t splineart,
                                 const QString &schraffur, float schraffurdrehung,
                                 std::uint8_t mitrand, std::int32_t randfarbe,
                                 std::uint8_t zweifarbig)
{
    return splinevollanlegen(unveraendert, farbe, splineart,
                             {mitrand, randfarbe, 0, 0, 0, schraffur, schraffurdrehung, 0,
                              zweifarbig});
}

std::int32_t verlaufserzeugen(std::uint8_t art, std::int32_t farbe1, std::int32_t farbe2,
                              std::uint8_t option1, std::uint8_t option2)
{
    return verlaufanlegen(ausansicht, art, farbe1, farbe2, option1, option2);
}

std::int32_t verlaufserzeugen(Zeichnungskoordinaten, std::uint8_t art, std::int32_t farbe1,
                              std::int32_t farbe2, std::uint8_t option1, std::uint8_t option2)
{
    return verlaufanlegen(unveraendert, art, farbe1, farbe2, option1, option2);
}

std::int32_t gruppenanfangerzeugen()
{
    tgruppendaten *r = anlegen(gruppenpool, gruppenslotsuchen(), otGruppenanfang, false);
    geaendert = 1;
    if (!r)
        return 0;
    r->xmin = bereichxmin;
    r->ymin = bereichymin;
    r->xmax = bereichxmax;
    r->ymax = bereichymax;
    r->folie = aktivefolie;
    r->planteil = aktivesplanteil;
    r->name = gruppenname;
    return objektanzahl;
}

std::int32_t gruppenendeerzeugen()
{
    if (!listeneinfuegen(false))
        return 0;
    objekttypen[objektanzahl] = otGruppenende;
    poolindizes[objektanzahl] = 0;
    return objektanzahl;
}

std::int32_t bitmaperzeugen(const QImage &bild, double x1, double y1, double x2, double y2,
                            double x3, double y3, std::uint8_t transparenterhintergrund)
{
    const std::uint8_t typ = bitmaptyp();
    return bitmapanlegen(false, alspng(bild), x1, y1, x2, y2, x3, y3, transparenterhintergrund,
                         typ);
}

std::int32_t bitmaperzeugen(Zeichnungskoordinaten, const QImage &bild, double x1, double y1,
                            double x2, double y2, double x3, double y3,
                            std::uint8_t transparenterhintergrund)
{
    const std::uint8_t typ = bitmaptyp();
    return bitmapanlegen(true, alspng(bild), x1, y1, x2, y2, x3, y3, transparenterhintergrund,
                         typ);
}

std::int32_t bitmapausstromerzeugen(const QByteArray &png, double x1, double y1, double x2,
                                    double y2, double x3, double y3,
                                    std::uint8_t transparenterhintergrund)
{
    return bitmapanlegen(false, png, x1, y1, x2, y2, x3, y3, transparenterhintergrund,
                         makrobitmapmodus != 0 ? otPixelflaeche : otBitmap);
}

std::int32_t bitmapausstromerzeugen(Zeichnungskoordinaten, const QByteArray &png, double x1,
                                    double y1, double x2, double y2, double x3, double y3,
                                    std::uint8_t transparenterhintergrund)
{
    return bitmapanlegen(true, png, x1, y1, x2, y2, x3, y3, transparenterhintergrund,
                         makrobitmapmodus != 0 ? otPixelflaeche : otBitmap);
}

std::int32_t metafileerzeugen(const QByteArray &metafile, double x1, double y1, double x2,
                              double y2, double x3, double y3)
{
    return metafileanlegen(false, metafile, x1, y1, x2, y2, x3, y3);
}

std::int32_t metafileerzeugen(Zeichnungskoordinaten, const QByteArray &metafile, double x1,
                              double y1, double x2, double y2, double x3, double y3)
{
    return metafileanlegen(true, metafile, x1, y1, x2, y2, x3, y3);
}

std::int32_t metafileduplizieren(std::int32_t p)
{
    // Records never move when a pool grows, so the source may be read while creating.
    const tmetafiledaten &quelle = metafilepool[poolindizes[p]];
    return metafileanlegen(true, quelle.bild, quelle.x1, quelle.y1, quelle.x2, quelle.y2,
                           quelle.x3, quelle.y3);
}

std::int32_t bemassungerzeugen(std::uint8_t art, std::int32_t farbe, double x1, double y1,
                               double x2, double y2, double x3, double y3, double x4, double y4,
                               double x5, double y5)
{
    return bemassunganlegen(ausansicht, art, farbe, x1, y1, x2, y2, x3, y3, x4, y4, x5, y5);
}

std::int32_t bemassungerzeugen(Zeichnungskoordinaten, std::uint8_t art, std::int32_t farbe,
                               double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double x5, double y5)
{
    return bemassunganlegen(unveraendert, art, farbe, x1, y1, x2, y2, x3, y3, x4, y4, x5, y5);
}

std::int32_t texterzeugen(const QString &fontname, std::uint8_t zeilenanzahl, double x, double y,
                          float breite, float texthoehe, float winkel, std::uint8_t ausrichtung,
                          std::int32_t textfarbe, std::int32_t zweitfarbe, std::uint8_t stil1,
                          std::uint8_t stil2, std::uint8_t stil3, std::uint8_t zeilenabstand)
{
    return textanlegen(ausansicht, otText, fontname, zeilenanzahl, x, y, breite, texthoehe,
                       winkel, ausrichtung, textfarbe, zweitfarbe, stil1, stil2, stil3,
                       zeilenabstand);
}

std::int32_t texterzeugen(Zeichnungskoordinaten, const QString &fontname,
                          std::uint8_t zeilenanzahl, double x, double y, float breite,
                          float texthoehe, float winkel, std::uint8_t ausrichtung,
                          std::int32_t textfarbe, std::int32_t zweitfarbe, std::uint8_t stil1,
                          std::uint8_t stil2, std::uint8_t stil3, std::uint8_t zeilenabstand)
{
    return textanlegen(unveraendert, otText, fontname, zeilenanzahl, x, y, breite, texthoehe,
                       winkel, ausrichtung, textfarbe, zweitfarbe, stil1, stil2, stil3,
                       zeilenabstand);
}

std::int32_t kommentarerzeugen(const QString &fontname, std::uint8_t zeilenanzahl, double x,
                               double y, float breite, float texthoehe, float winkel,
                               std::uint8_t ausrichtung, std::int32_t textfarbe,
                               std::int32_t zweitfarbe, std::uint8_t stil1, std::uint8_t stil2,
                               std::uint8_t stil3, std::uint8_t zeilenabstand)
{
    return textanlegen(ausansicht, otKommentar, fontname, zeilenanzahl, x, y, breite, texthoehe,
                       winkel, ausrichtung, textfarbe, zweitfarbe, stil1, stil2, stil3,
                       zeilenabstand);
}

std::int32_t kommentarerzeugen(Zeichnungskoordinaten, const QString &fontname,
                               std::uint8_t zeilenanzahl, double x, double y, float breite,
                               float texthoehe, float winkel, std::uint8_t ausrichtung,
                               std::int32_t textfarbe, std::int32_t zweitfarbe,
                               std::uint8_t stil1, std::uint8_t stil2, std::uint8_t stil3,
                               std::uint8_t zeilenabstand)
{
    return textanlegen(unveraendert, otKommentar, fontname, zeilenanzahl, x, y, breite,
                       texthoehe, winkel, ausrichtung, textfarbe, zweitfarbe, stil1, stil2, stil3,
                       zeilenabstand);
}

void textersetzen(std::int32_t p, const QString &fontname, double x, double y, float breite,
                  float texthoehe, float winkel, std::uint8_t zeilenanzahl,
                  std::uint8_t ausrichtung, std::int32_t textfarbe, std::int32_t zweitfarbe,
                  std::uint8_t stil1, std::uint8_t stil2, std::uint8_t stil3,
                  std::uint8_t zeilenabstand)
{
    Tfliestextdaten &r = textpool[poolindizes[p]];
    r.x = x * zoomfaktor;
    r.y = y * zoomfaktor;
    for (int j = 1; j <= zeilenanzahl; ++j) {
        r.zeilen[j] = textzeilen[j];
        r.stile[j] = textzeilenstile[j];
    }
    r.zeilenanzahl = zeilenanzahl;
    r.breite = std::fabs(breite);
    r.gemessenebreite = breite;
    r.ausrichtung = ausrichtung;
    r.fontname = fontname;
    r.texthoehe = texthoehe;
    r.winkel = winkel;
    r.textfarbe = textfarbe;
    r.zweitfarbe = zweitfarbe;
    r.stilbyte1 = stil1;
    r.stilbyte2 = stil2;
    r.stilbyte3 = stil3;
    r.zeilenabstand = zeilenabstand;
    geaendert = 1;
}
