#include "core/attributzugriff.h"

#include "core/bitmapobjekte.h"
#include "core/elemente.h"
#include "core/filtermerker.h"
#include "core/globals.h"
#include "core/objektarten.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/raumindex.h"

#include <cstdlib>

std::uint8_t objektgegraut = 0;
QStringList bildschraffurnamen;
std::uint8_t fedialogsichtbar = 0;
std::int32_t vermassungmusterfarbe = 0xFFFFFF;

Attributhaken attributhaken;

void schraffurbezeichnungbereinigen(QString& name)
{
    for (QChar& c : name) {
        if (c == u'/' || c == u'\\' || c == u'?')
            c = u'-';
        else if (c == u'.')
            c = u'_';
        else if (c == u'*')
            c = u'x';
    }
    name.replace(QStringLiteral("_TSC"), QStringLiteral(".TSC"));
}

namespace {

constexpr std::int32_t kRot = 0x0000FF;
constexpr std::int32_t kSilber = 0xC0C0C0;

inline tliniendaten& linie(std::int32_t p) { return linienpool[poolindizes[p]]; }
inline tbogendaten& bogen(std::int32_t p) { return bogenpool[poolindizes[p]]; }
inline Tbezierdaten& bezier(std::int32_t p) { return bezierpool[poolindizes[p]]; }
inline Tpolygondaten& polygon(std::int32_t p) { return polygonpool[poolindizes[p]]; }
inline tmessdaten& mass(std::int32_t p) { return bemassungspool[poolindizes[p]]; }
inline tgruppendaten& gruppe(std::int32_t p) { return gruppenpool[poolindizes[p]]; }
inline tbitmapdaten& bitmap(std::int32_t p) { return bitmappool[poolindizes[p]]; }
inline Tfliestextdaten& text(std::int32_t p) { return textpool[poolindizes[p]]; }
inline tmetafiledaten& metafile(std::int32_t p) { return metafilepool[poolindizes[p]]; }

// Kinds that carry hatch, border and texture: polygons, splines, arcs, Bézier curves.
inline bool istflaechenart(std::uint8_t t) { return t == otPolygon || t == otSpline || t == otBogen || t == otBezier; }
// Kinds with a transparency byte.
inline bool isttransparenzart(std::uint8_t t) { return istflaechenart(t) || t == otVerlauf; }
// Kinds with a two-colour flag that the selection setters change.
inline bool istzweifarbigart(std::uint8_t t)
{
    return t == otLinie || t == otWandlinie || t == otPolygon || t == otSpline || t == otBogen || t == otBezier;
}

// The fill fields of the four area kinds, from their row of the object kinds; a gradient's
// only with its transparency.
template <typename F>
void flaechenattribut(std::int32_t p, F&& f)
{
    if (!istflaechenart(objekttypen[p]))
        return;
    if (const Fuellansicht d = objektartvon(p).fuellung(p))
        f(d);
}

template <typename F>
void transparenzattribut(std::int32_t p, F&& f)
{
    if (!isttransparenzart(objekttypen[p]))
        return;
    if (const Fuellansicht d = objektartvon(p).fuellung(p))
        f(d);
}

// Sub-layer and layer fields of whichever record the object owns; nullptr for a group end.
struct Ebenenfelder {
    std::uint8_t* folie = nullptr;
    std::uint8_t* planteil = nullptr;
};

inline Ebenenfelder ebenenfelder(std::int32_t p)
{
    if (poolindizes[p] == 0)
        return {};
    switch (objekttypen[p]) {
    case otLinie:
    case otWandachse:
    case otWandlinie: {
        auto& d = linie(p);
        return {&d.folie, &d.planteil};
    }
    case otBogen: {
        auto& d = bogen(p);
        return {&d.folie, &d.planteil};
    }
    case otPolygon:
    case otSpline:
    case otVerlauf: {
        auto& d = polygon(p);
        return {&d.folie, &d.planteil};
    }
    case otBezier: {
        auto& d = bezier(p);
        return {&d.folie, &d.planteil};
    }
    case otBemassung: {
        auto& d = mass(p);
        return {&d.folie, &d.planteil};
    }
    case otGruppenanfang: {
        auto& d = gruppe(p);
        return {&d.folie, &d.planteil};
    }
    case otBitmap:
    case otPixelflaeche: {
        auto& d = bitmap(p);
        return {&d.folie, &d.planteil};
    }
    case otText:
    case otKommentar: {
        auto& d = text(p);
        return {&d.folie, &d.planteil};
    }
    case otMetafile: {
        auto& d = metafile(p);
        return {&d.folie, &d.planteil};
    }
    default:
        return {};
    }
}

inline std::int16_t rohlinienstil(std::int32_t p)
{
    switch (objekttypen[p]) {
    case otLinie:
    case otWandachse:
    case otWandlinie:
        return linie(p).linienstil;
    case otBogen:
        return bogen(p).linienstil;
    case otBezier:
        return bezier(p).linienstil;
    case otPolygon:
    case otSpline:
        return polygon(p).linienstil;
    default:
        return 1;
    }
}

// Construction and guide lines keep their colour and pen.
inline bool isthilfslinie(std::int32_t p)
{
    const std::int16_t s = getlinienstil(p);
    return s >= 50 && s <= 69;
}

inline std::uint8_t betrag(std::uint8_t stift)
{
    const auto s = static_cast<std::int8_t>(stift);
    return static_cast<std::uint8_t>(s < 0 ? -s : s);
}

inline std::int32_t rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

std::int32_t berechnetesgrau(std::int32_t farbe)
{
    const std::int32_t c = attributhaken.systemfarbe(farbe);
    const int s = (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF);
    const double q = zd::roundHalfEven(s / 3.0);
    const int g = zd::roundToInt(q / 4.0);
    const int v = 191 + g;
    return rgb(v, v, v);
}

// The greying of objects on inactive layers and sub-layers.
std::int32_t grauregel(std::int32_t p, std::int32_t farbe, std::int32_t grau)
{
    const std::uint8_t l = getplanteil(p);
    const std::uint8_t f = getfolie(p);
    if (l != aktivesplanteil && graueplanteile != 0)
        farbe = grau;
    // A damaged record may carry a layer byte beyond the 250 tables.
    if (l <= 250 && !foliennamen[l][2].isEmpty()) {
        if (l != aktivesplanteil) {
            if (f != planteilfolien[l - 1] && grauefolien == 1)
                farbe = grau;
        } else if (f != aktivefolie && grauefolien != 0) {
            farbe = grau;
        }
    }
    return farbe;
}

inline bool istausgewaehltoderteil(std::int32_t p)
{
    return markierungen[p] == 1 || (hervorhebungen[p] == 1 && rahmenanzeige != 0);
}

// The selection colour of the current mode, or -1 when the object is not shown selected.
inline std::int32_t auswahlfarbe(std::int32_t p)
{
    if (!istausgewaehltoderteil(p) || keinemarkierungsfarbe != 0 || dwgexportaktiv != 0
        || keineauswahlfarbe != 0)
        return -1;
    switch (markierungsfarbmodus) {
    case 0:
        return rgb(255, 0, 0);
    case 1:
        return rgb(0, 128, 0);
    case 2:
        return rgb(0, 0, 255);
    default:
        return -1;
    }
}

// Record colour and, where the kind has them, second colour and two-colour flag.
void datenfarbe(std::int32_t p, std::int32_t& farbe)
{
    switch (objekttypen[p]) {
    case otLinie:
    case otWandachse:
    case otWandlinie: {
        const auto& d = linie(p);
        farbe = d.farbe;
        objektzweitfarbe = d.zweitfarbe();
        objektzweifarbig = d.zweifarbig;
        break;
    }
    case otBogen: {
        const auto& d = bogen(p);
        farbe = d.farbe;
        objektzweitfarbe = d.randfarbe;
        objektzweifarbig = d.zweifarbig;
        break;
    }
    case otPolygon:
    case otSpline:
    case otVerlauf: {
        const auto& d = polygon(p);
        farbe = d.farbe;
        objektzweitfarbe = d.randfarbe;
        objektzweifarbig = d.zweifarbig;
        break;
    }
    case otBezier: {
        const auto& d = bezier(p);
        farbe = d.farbe;
        objektzweitfarbe = d.randfarbe;
        objektzweifarbig = d.zweifarbig;
        break;
    }
    case otText:
    case otKommentar:
        farbe = text(p).textfarbe;
        break;
    case otBemassung:
        farbe = mass(p).farbe;
        break;
    default:
        break;
    }
}

bool nameinliste(const QString& name, const char16_t* const* namen, int anzahl)
{
    for (int i = 0; i < anzahl; ++i)
        if (name == QStringView(namen[i]))
            return true;
    return false;
}

// Objects on the analysis modules' own sub-layers keep their colours while the module runs.
bool aufmodulfolie(std::int32_t p)
{
    if (fedialogsichtbar == 0 && hlmodulaktiv != 1 && dsmodulaktiv != 1)
        return false;
    static const char16_t* const fe[] = {u"FE-Platte",     u"FE-Aussparungen", u"FE-Linienlager",
                                         u"FE-Punktlager", u"FE-Netz",         u"FE-Lastpunkte",
                                         u"FE-Dickenbereiche", u"FE-Bettungsbereiche"};
    static const char16_t* const hl[] = {u"HL-Grundriss", u"HL-Waende"};
    static const char16_t* const ds[] = {u"DS-Platte", u"DS-Waende"};
    const std::uint8_t l = getplanteil(p), f = getfolie(p);
    if (l > 250 || f > 250)
        return false;
    const QString& name = foliennamen[l][f];
    if (fedialogsichtbar != 0 && nameinliste(name, fe, 8))
        return true;
    if (hlmodulaktiv == 1 && nameinliste(name, hl, 2))
        return true;
    if (dsmodulaktiv == 1 && nameinliste(name, ds, 2))
        return true;
    return false;
}

inline bool graubedingungbildschirm()
{
    return (graueplanteile == 1 && (ansichtendruck == 0 || grauplanteildruck == 1))
        || (grauefolien == 1 && (ansichtendruck == 0 || graufoliedruck == 1));
}

void rahmenneuzeichnen()
{
    if (altepositionx >= 0 || altepositiony >= 0) {
        attributhaken.fadenkreuzzeichnen(zd::roundHalfEven(altepositionx), zd::roundHalfEven(altepositiony));
        altepositionx = -1;
        altepositiony = -1;
    }
    rahmenlinks = zd::roundToInt(bereichxmin / zoomfaktor) - 10;
    rahmenoben = zd::roundToInt(bereichymin / zoomfaktor) - 10;
    rahmenrechts = zd::roundToInt(bereichxmax / zoomfaktor) + 10;
    rahmenunten = zd::roundToInt(bereichymax / zoomfaktor) + 10;
    bereichsrefresh = 1;
}

template <typename F>
void fuerausgewaehlte(F&& f)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (markierungen[p] == 1) {
            f(p);
            // The index keeps the attributes of lines too.
            raumindexlinie(p);
        }
}

} // namespace

std::int32_t getdatenfarbe(std::int32_t p)
{
    std::int32_t f = 0;
    datenfarbe(p, f);
    return f;
}

std::uint8_t getfolie(std::int32_t p)
{
    const Ebenenfelder e = ebenenfelder(p);
    if (!e.folie)
        return aktivefolie;
    return *e.folie == 0 ? 1 : *e.folie;
}

std::uint8_t getplanteil(std::int32_t p)
{
    const Ebenenfelder e = ebenenfelder(p);
    if (!e.planteil)
        return aktivesplanteil;
    return *e.planteil == 0 ? 1 : *e.planteil;
}

void getebenen(std::int32_t p, std::uint8_t &planteil, std::uint8_t &folie)
{
    const Ebenenfelder e = ebenenfelder(p);
    planteil = !e.planteil ? aktivesplanteil : *e.planteil == 0 ? 1 : *e.planteil;
    folie = !e.folie ? aktivefolie : *e.folie == 0 ? 1 : *e.folie;
}

void setplanteil(std::int32_t p, std::uint8_t planteil)
{
    const Ebenenfelder e = ebenenfelder(p);
    if (e.planteil)
        *e.planteil = planteil;
    raumindexlinie(p);
}

std::int16_t getlinienstil(std::int32_t p)
{
    int s = rohlinienstil(p);
    if (zusatzinformationen == 1 && stiftumrechnung == 0) {
        if (std::abs(s) < 100) {
            if (s > 69)
                s -= 39;
            if (s < -69)
                s += 39;
        } else {
            if (s > 169)
                s -= 39;
            if (s < -169)
                s += 39;
        }
    }
    return static_cast<std::int16_t>(s);
}

std::int16_t gethilfslinienstil(std::int32_t p)
{
    const std::int16_t s = rohlinienstil(p);
    if (linienstilesichtbar != 0)
        return s;
    if (s < 0)
        return -1;
    if (s < 50 || s > 69)
        return 1;
    return s;
}

std::uint8_t getstift(std::int32_t p)
{
    switch (objekttypen[p]) {
    case otLinie:
    case otWandachse:
    case otWandlinie:
        return betrag(linie(p).stift);
    case otBogen:
        return betrag(bogen(p).stift);
    case otBezier:
        return betrag(bezier(p).stift);
    case otPolygon:
    case otSpline:
        return betrag(polygon(p).stift);
    case otBemassung:
        return betrag(mass(p).masslinienstift);
    default:
        return 1;
    }
}

void setfarbe(std::int32_t p, std::int32_t farbe)
{
    switch (objekttypen[p]) {
    case otLinie:
    case otWandachse:
    case otWandlinie:
        if (!isthilfslinie(p))
            linie(p).farbe = farbe;
        raumindexlinie(p);
        break;
    case otBogen:
        bogen(p).farbe = farbe;
        break;
    case otPolygon:
    case otSpline:
        polygon(p).farbe = farbe;
        break;
    case otBezier:
        bezier(p).farbe = farbe;
        break;
    case otText:
    case otKommentar:
        text(p).textfarbe = farbe;
        break;
    case otBemassung:
        mass(p).farbe = farbe;
        break;
    case otPixelflaeche: {
        QImage bild;
        double x1, y1, x2, y2, x3, y3;
        std::uint8_t transparent;
        getbitmap(p, bild, x1, y1, x2, y2, x3, y3, transparent);
        const std::int32_t c = attributhaken.systemfarbe(farbe);
        const uchar r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
        for (int y = 0; y < bild.height(); ++y) {
            uchar* z = bild.scanLine(y);
            for (int x = 0; x < bild.width(); ++x, z += 3) {
                if (z[0] == 255 && z[1] == 255 && z[2] == 255)
                    continue;
                z[0] = r;
                z[1] = g;
                z[2] = b;
            }
        }
        setbitmap(p, std::move(bild));
        break;
    }
    default:
        break;
    }
}

void setzweifarbig(std::int32_t p, std::uint8_t flag, std::int32_t farbe)
{
    switch (objekttypen[p]) {
    case otLinie:
    case otWandlinie: {
        auto& d = linie(p);
        d.zweifarbig = flag;
        d.setzweitfarbe(farbe);
        raumindexlinie(p);
        break;
    }
    default:
        flaechenattribut(p, [&](const Fuellansicht& d) {
            *d.zweifarbig = flag;
            *d.randfarbe = farbe;
        });
        break;
    }
}

void getzweifarben(std::int32_t p, std::int32_t& farbe1, std::int32_t& farbe2)
{
    switch (objekttypen[p]) {
    case otVerlauf: {
        const auto& d = polygon(p);
        farbe1 = d.farbe;
        farbe2 = d.zweitfarbe;
        break;
    }
    case otText:
    case otKommentar: {
        const auto& d = text(p);
        farbe1 = d.textfarbe;
        farbe2 = d.zweitfarbe;
        break;
    }
    default:
        break;
    }
}

void setzweifarben(std::int32_t p, std::int32_t farbe1, std::int32_t farbe2)
{
    switch (objekttypen[p]) {
    case otVerlauf: {
        auto& d = polygon(p);
        d.farbe = farbe1;
        d.zweitfarbe = farbe2;
        break;
    }
    case otText: {
        auto& d = text(p);
        d.textfarbe = farbe1;
        if (farbe2 != farbe1)
            d.zweitfarbe = farbe2;
        break;
    }
    default:
        break;
    }
}

void getverlaufsart(std::int32_t p, std::uint8_t& art, std::uint8_t& option1,
                    std::uint8_t& option2)
{
    if (objekttypen[p] != otVerlauf)
        return;
    const std::uint8_t b = polygon(p).verlaufsart;
    if (b > 150) {
        art = b - 150;
        option1 = 1;
        option2 = 1;
    } else if (b > 50) {
        art = b - 50;
        option1 = 1;
        option2 = 0;
    } else {
        art = b;
        option1 = 0;
        option2 = 0;
    }
}

void setverlaufsart(std::int32_t p, std::uint8_t art, std::uint8_t option1, std::uint8_t option2)
{
    if (objekttypen[p] != otVerlauf)
        return;
    int b = art;
    if (option1 == 1) {
        b += 50;
        if (option2 == 1)
            b += 100;
    }
    polygon(p).verlaufsart = static_cast<std::uint8_t>(b);
}

void setschraffur(std::int32_t p, const QString& name)
{
    if (!istflaechenart(objekttypen[p]))
        return;
    QString sauber = name;
    schraffurbezeichnungbereinigen(sauber);
    flaechenattribut(p, [&](const Fuellansicht& d) { *d.schraffur = sauber; });
    if (!bildschraffurnamen.contains(sauber))
        bildschraffurnamen.append(sauber);
}

void getschraffur(std::int32_t p, QString& name)
{
    flaechenattribut(p, [&](const Fuellansicht& d) {
        name = *d.schraffur;
        if (mbaexportaktiv == 1 && name.indexOf(u'(', 1) >= 1)
            name.chop(10);
    });
}

void setschraffurdrehung(std::int32_t p, float grad)
{
    flaechenattribut(p, [&](const Fuellansicht& d) { *d.schraffurdrehung = grad; });
}

void getschraffurdrehung(std::int32_t p, float& grad)
{
    flaechenattribut(p, [&](const Fuellansicht& d) { grad = *d.schraffurdrehung; });
}

void setmitrand(std::int32_t p, std::uint8_t flag)
{
    flaechenattribut(p, [&](const Fuellansicht& d) { *d.mitrand = flag; });
}

std::uint8_t getmitrand(std::int32_t p)
{
    std::uint8_t f = 0;
    flaechenattribut(p, [&](const Fuellansicht& d) { f = *d.mitrand; });
    return f;
}

void setrandfarbe(std::int32_t p, std::int32_t farbe)
{
    flaechenattribut(p, [&](const Fuellansicht& d) { *d.randfarbe = farbe; });
}

std::int32_t getrandfarbe(std::int32_t p)
{
    std::int32_t f = 0;
    flaechenattribut(p, [&](const Fuellansicht& d) { f = *d.randfarbe; });
    return f;
}

void settextur(std::int32_t p, std::int16_t nummer, std::uint8_t massstab_, std::int16_t drehung)
{
    flaechenattribut(p, [&](const Fuellansicht& d) {
        if (nummer >= 0)
            *d.texturnummer = nummer;
        if (massstab_ != 0)
            *d.texturmassstab = massstab_;
        *d.texturdrehung = drehung;
    });
}

void gettextur(std::int32_t p, std::int16_t& nummer, std::uint8_t& massstab_,
               std::int16_t& drehung)
{
    flaechenattribut(p, [&](const Fuellansicht& d) {
        nummer = *d.texturnummer;
        massstab_ = *d.texturmassstab == 0 ? 100 : *d.texturmassstab;
        drehung = *d.texturdrehung;
    });
}

void settransparenz(std::int32_t p, std::uint8_t wert)
{
    transparenzattribut(p, [&](const Fuellansicht& d) { *d.transparenz = wert; });
}

std::uint8_t gettransparenz(std::int32_t p)
{
    std::uint8_t t = 0;
    transparenzattribut(p, [&](const Fuellansicht& d) { t = *d.transparenz == 255 ? 0 : *d.transparenz; });
    return t;
}

void getanzeigefarbe(std::int32_t p, std::int32_t& farbe)
{
    objektzweifarbig = 0;
    objektgegraut = 0;
    if (lemodulaktiv == 1 && markierungen[p] == 1) {
        farbe = kRot;
        return;
    }
    editiertemasszahl = 0;
    datenfarbe(p, farbe);
    if (ansichtendruck == 1
        && ((graueplanteile == 1 && grauplanteildruck == 1)
            || (grauefolien == 1 && graufoliedruck == 1))) {
        const std::int32_t grau = berechnetesgrau(farbe);
        farbe = grauregel(p, farbe, grau);
        if (farbe == grau)
            objektgegraut = 1;
    }
}

void getzeichenfarbe(std::int32_t p, std::int32_t& farbe)
{
    objektzweifarbig = 0;
    objektgegraut = 0;
    if (fedialogsichtbar != 0 && markierungen[p] == 1) {
        farbe = kRot;
        return;
    }
    const std::int32_t auswahl = auswahlfarbe(p);
    if (auswahl >= 0) {
        farbe = auswahl;
        editiertemasszahl = 1;
    } else {
        editiertemasszahl = 0;
        if (stiftbreitenanzeigen == 1 || (werkzeug == wzInformation && objektgezeichnet == 0)
            || fedialogsichtbar != 0 || hlmodulaktiv == 1 || dsmodulaktiv == 1
            || akmodulaktiv == 1 || dqmodulaktiv == 1 || swmodulaktiv == 1 || fkmodulaktiv == 1
            || bqmodulaktiv == 1)
            datenfarbe(p, farbe);
        else
            farbe = stiftfarben[getstift(p)];
        if (aufmodulfolie(p))
            return;
        if (graubedingungbildschirm() && dwgexportaktiv == 0) {
            const std::int32_t grau = berechnetesgrau(farbe);
            farbe = grauregel(p, farbe, grau);
            if (farbe == grau)
                objektgegraut = 1;
        }
    }
    if (blinkphase == 1)
        farbe = blinkfarbe;
}

std::int32_t getrandanzeigefarbe(std::int32_t p)
{
    const std::int32_t auswahl = auswahlfarbe(p);
    if (auswahl >= 0)
        return auswahl;
    std::int32_t farbe = 0;
    if (stiftbreitenanzeigen == 1 || (werkzeug == wzInformation && objektgezeichnet == 0)) {
        farbe = getrandfarbe(p);
    } else {
        objektstift = getstift(p);
        farbe = stiftfarben[objektstift];
    }
    if (aufmodulfolie(p))
        return farbe;
    if (graubedingungbildschirm())
        farbe = grauregel(p, farbe, kSilber);
    return farbe;
}

void getzweifarbenanzeige(std::int32_t p, std::int32_t& farbe1, std::int32_t& farbe2, const std::int32_t* eigene)
{
    if (aktivefolie == 251) {
        farbe1 = kSilber;
        farbe2 = kSilber;
    }
    if (istausgewaehltoderteil(p) && keinemarkierungsfarbe == 0 && markierungsfarbmodus < 3) {
        static constexpr std::int32_t modusfarben[3] = {0x0000FF, 0x008000, 0xFF0000};
        farbe1 = farbe2 = modusfarben[markierungsfarbmodus];
        return;
    }
    if (eigene) {
        farbe1 = eigene[0];
        farbe2 = eigene[1];
    } else {
        getzweifarben(p, farbe1, farbe2);
    }
    if (graubedingungbildschirm() && grauregel(p, 0, kSilber) == kSilber) {
        farbe1 = kSilber;
        farbe2 = kSilber;
    }
}

void stiftsetzenauswahl()
{
    if (zusatzinformationen == 0)
        undosicherung();
    fuerausgewaehlte([](std::int32_t p) {
        const std::uint8_t t = objekttypen[p];
        if (imlinienpool(t)) {
            if (!isthilfslinie(p))
                linie(p).stift = aktuellerstift;
        } else if (t == otBogen) {
            auto& d = bogen(p);
            if (!isthilfslinie(p) && static_cast<std::int8_t>(d.stift) >= 0)
                d.stift = aktuellerstift;
        } else if (t == otPolygon || t == otSpline || t == otBezier) {
            std::uint8_t& stift = t == otBezier ? bezier(p).stift : polygon(p).stift;
            if (static_cast<std::int8_t>(stift) >= 0)
                stift = aktuellerstift;
        }
    });
    rahmenneuzeichnen();
}

void schraffursetzenauswahl()
{
    if (zusatzinformationen == 0)
        undosicherung();
    const Schraffurdialogzustand dlg = attributhaken.schraffurdialog();
    const QString muster = dlg.musterda ? dlg.mustername : QString();
    fuerausgewaehlte([&](std::int32_t p) {
        if (!istflaechenart(objekttypen[p]))
            return;
        if (dlg.kastensichtbar && !dlg.kastenunbestimmt) {
            setschraffur(p, dlg.kastengesetzt ? muster : QString());
        } else {
            QString bisher;
            getschraffur(p, bisher);
            if (!bisher.isEmpty() && dlg.musterda)
                setschraffur(p, muster);
        }
    });
    rahmenneuzeichnen();
    attributhaken.figurzeichnen();
}

void transparenzsetzenauswahl(std::uint8_t wert)
{
    undosicherung();
    fuerausgewaehlte([&](std::int32_t p) { settransparenz(p, wert); });
    rahmenneuzeichnen();
}

void zweifarbensetzenauswahl(std::int32_t farbe1, std::int32_t farbe2)
{
    if (zusatzinformationen == 0)
        undosicherung();
    fuerausgewaehlte([&](std::int32_t p) {
        const std::uint8_t t = objekttypen[p];
        if (t == otVerlauf) {
            auto& d = polygon(p);
            if (farbe1 >= 0)
                d.farbe = farbe1;
            if (farbe2 >= 0)
                d.zweitfarbe = farbe2;
        } else if (t == otText) {
            auto& d = text(p);
            if (farbe1 >= 0)
                d.textfarbe = farbe1;
            if (farbe2 >= 0)
                d.zweitfarbe = farbe2;
        }
    });
}

void textursetzenauswahl(std::int16_t nummer, std::uint8_t massstab_, std::uint8_t erzwingen)
{
    if (zusatzinformationen == 0)
        undosicherung();
    fuerausgewaehlte([&](std::int32_t p) {
        flaechenattribut(p, [&](const Fuellansicht& d) {
            if (*d.texturnummer == 0 && erzwingen != 1)
                return;
            if (nummer >= 0)
                *d.texturnummer = nummer;
            if (massstab_ != 0)
                *d.texturmassstab = massstab_;
        });
    });
}

void zweifarbigsetzenauswahl()
{
    objektzweifarbig = 0;
    fuerausgewaehlte([](std::int32_t p) {
        const std::uint8_t t = objekttypen[p];
        if (t == otLinie || t == otWandlinie)
            linie(p).zweifarbig = aktuellzweifarbig;
        else
            flaechenattribut(p, [](const Fuellansicht& d) { *d.zweifarbig = aktuellzweifarbig; });
    });
}

void kotenbezugsetzenauswahl()
{
    fuerausgewaehlte([](std::int32_t p) {
        if (objekttypen[p] != otBemassung)
            return;
        auto& d = mass(p);
        if (d.art == 12 || d.art == 13)
            d.kotenbezug = kotenbezug;
    });
}

void kotensymbolsetzenauswahl()
{
    fuerausgewaehlte([](std::int32_t p) {
        if (objekttypen[p] != otBemassung)
            return;
        auto& d = mass(p);
        if (d.art == 12 || d.art == 13)
            d.kotengroesse = kotengroesse;
    });
}

void bemassungschriftsetzenauswahl(std::uint8_t fett, std::uint8_t kursiv,
                                   std::uint8_t unterstrichen, std::uint8_t hintergrund_)
{
    fuerausgewaehlte([&](std::int32_t p) {
        if (objekttypen[p] != otBemassung)
            return;
        auto& d = mass(p);
        const std::uint8_t t = d.textstil, m = masstextstil;
        std::uint8_t neu = 0;
        neu |= (fett == 1 ? m : t) & 1;
        neu |= (kursiv == 1 ? m : t) & 2;
        neu |= (unterstrichen == 1 ? m : t) & 4;
        if (hintergrund_ == 1) {
            d.texthintergrundfarbe = vermassungmusterfarbe;
            neu |= m & 16;
        }
        d.textstil = neu;
    });
}

bool istzweifarbigauswahl()
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (markierungen[p] != 1)
            continue;
        const std::uint8_t t = objekttypen[p];
        if (!istzweifarbigart(t))
            continue;
        std::uint8_t f = 0;
        if (t == otLinie || t == otWandlinie)
            f = linie(p).zweifarbig;
        else
            flaechenattribut(p, [&](const Fuellansicht& d) { f = *d.zweifarbig; });
        if (f == 1)
            return true;
    }
    return false;
}

namespace {

void transparenzsuchen(zd::Leinwand* canvas, bool bildschirm)
{
    if (transparenzanzeigen != 1) {
        transparenzvorhanden = 0;
        return;
    }
    int b = 0;
    Filtermerker merker;
    const auto filter = [canvas](std::int32_t p) {
        std::uint8_t planteil = 0;
        return attributhaken.objektdarstellbar(p, canvas, planteil);
    };
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        const std::uint8_t t = objekttypen[p];
        // A group's end holds no record but must reach the filter, which counts the depth by it:
        // skipped, everything after a hidden group would count as inside it.
        if (poolindizes[p] == 0 && t != otGruppenende)
            continue;
        if (!merker.frage(p, filter))
            continue;
        if (isttransparenzart(t)) {
            transparenzattribut(p, [&](const Fuellansicht& d) { b = *d.transparenz; });
        } else if (t == otBitmap || t == otPixelflaeche) {
            if (hatbitmapmaske(p) || (bildschirm && bitmap(p).transparenterhintergrund == 1))
                b = 1;
        }
        if (b >= 1 && b <= 254)
            break;
    }
    transparenzvorhanden = (b != 0 && b != 255) ? 1 : 0;
}

} // namespace

void transparenzpruefen(zd::Leinwand* canvas) { transparenzsuchen(canvas, true); }

void transparenzpruefendruck(zd::Leinwand* canvas) { transparenzsuchen(canvas, false); }
