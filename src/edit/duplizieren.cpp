#include "edit/duplizieren.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "edit/bearbeitungshaken.h"
#include "edit/bereich.h"
#include "edit/ebenenverschieben.h"
#include "edit/nachbarzustand.h"
#include "edit/verschieben.h"

#include <new>

std::uint8_t duplizierenaufebene = 0;
std::uint8_t zielfolie = 0;
std::uint8_t auswahlvorhandensicherung = 0;

namespace {

struct Slothinweise {
    std::int32_t linie = 1, bogen = 1, bezier = 1, polygon = 1, bemassung = 1, gruppe = 1,
                 text = 1;
};

// A new entry at objektanzahl + 1 holding a copy of the record of q; 0 on failure.
template <typename P>
std::int32_t satzkopieren(P &pool, std::int32_t q, std::int32_t &hinweis)
{
    const std::int32_t s = freienslotsuchen(pool, hinweis);
    if (s == 0)
        return 0;
    hinweis = s;
    const std::uint8_t typ = objekttypen[q];
    const std::int32_t quelle = poolindizes[q];
    if (!listeneinfuegen(false))
        return 0;
    pool.anlegen(s) = pool[quelle];
    objekttypen[objektanzahl] = typ;
    poolindizes[objektanzahl] = s;
    return objektanzahl;
}

std::int32_t eintragkopieren(std::int32_t q, Slothinweise &h)
{
    switch (objekttypen[q]) {
    case otLinie:
    case otWandachse:
    case otWandlinie: return satzkopieren(linienpool, q, h.linie);
    case otBogen: return satzkopieren(bogenpool, q, h.bogen);
    case otBezier: return satzkopieren(bezierpool, q, h.bezier);
    case otBemassung: return satzkopieren(bemassungspool, q, h.bemassung);
    case otText:
    case otKommentar: return satzkopieren(textpool, q, h.text);
    case otGruppenanfang: return satzkopieren(gruppenpool, q, h.gruppe);
    case otGruppenende: return gruppenendeerzeugen();
    case otBitmap:
    case otPixelflaeche: return bitmapduplizieren(q);
    case otMetafile: return metafileduplizieren(q);
    case otPolygon:
    case otVerlauf: return satzkopieren(polygonpool, q, h.polygon);
    case otSpline: {
        const std::int32_t c = satzkopieren(polygonpool, q, h.polygon);
        if (c != 0) {
            Tpolygondaten &d = polygonpool[poolindizes[c]];
            if (d.linienstil >= 0) { // an open spline carries no fill
                d.schraffur.clear();
                d.mitrand = 0;
                d.randfarbe = 0;
                d.texturnummer = 0;
            }
        }
        return c;
    }
    default: return 0;
    }
}

void eintragstempeln(std::int32_t c)
{
    seterzeugungsschritt(c, aktuellerundoschritt);
    setloeschschritt(c, 0);
    sperrmarken[c] = 0;
    hervorhebungen[c] = 0;
    zeichenmarken[c] = 0;
    fangmarken[c] = 0;
}

} // namespace

std::int32_t objektkopieren(std::int32_t q)
{
    Slothinweise h;
    return eintragkopieren(q, h);
}

std::int32_t bitmapduplizieren(std::int32_t p)
{
    const std::int32_t s = freienslotsuchen(bitmappool, 1);
    bool eingefuegt = false;
    try {
        if (s == 0 || !listeneinfuegen(false))
            throw std::bad_alloc();
        eingefuegt = true;
        const std::int32_t c = objektanzahl;
        objekttypen[c] = objekttypen[p];
        poolindizes[c] = 0;
        markierungen[c] = 0;
        erzeugungsschritte[c] = 0;
        loeschschritte[c] = 0;
        tbitmapdaten &neu = bitmappool.anlegen(s);
        neu = bitmappool[poolindizes[p]];
        neu.bildcache = QImage();
        neu.cachegueltig = 0;
        neu.bild.detach();
        neu.maske.detach();
        poolindizes[c] = s;
        return c;
    } catch (...) {
        // The entry appended for the copy goes again, so no entry without a record is left.
        if (s != 0)
            bitmappool.freigeben(s);
        if (eingefuegt) {
            const std::int32_t c = objektanzahl;
            for (std::int32_t i = c; i < listenende; ++i) {
                objekttypen[i] = objekttypen[i + 1];
                poolindizes[i] = poolindizes[i + 1];
                sperrmarken[i] = sperrmarken[i + 1];
                erzeugungsschritte[i] = erzeugungsschritte[i + 1];
                loeschschritte[i] = loeschschritte[i + 1];
                markierungen[i] = markierungen[i + 1];
            }
            objekttypen[listenende] = 0;
            poolindizes[listenende] = 0;
            --objektanzahl;
            --listenende;
        }
        bearbeitungshaken.fehlermeldung(QStringLiteral("Ein Fehler ist aufgetreten"));
        return 0;
    }
}

void markierteduplizieren()
{
    const std::int32_t farbe = primaerfarbe;
    const std::int16_t stil = aktuellerlinienstil;
    const std::uint8_t stift = aktuellerstift;
    Slothinweise h;
    const std::int32_t n0 = objektanzahl;
    for (std::int32_t i = 1; i <= n0; ++i) {
        if (markierungen[i] != 1)
            continue;
        const std::int32_t c = eintragkopieren(i, h);
        if (c == 0)
            continue;
        if (duplizierenaufebene == 1 && objekttypen[c] != otGruppenende) {
            setplanteil(c, aktivesplanteil);
            objektunterebenesetzen(c, zielfolie);
        }
        markierungen[i] = 0;
        markierungen[c] = 1;
        eintragstempeln(c);
    }
    undosicherungswerkzeug = -1;
    primaerfarbe = farbe;
    aktuellerlinienstil = stil;
    aktuellerstift = stift;
}

bool griffpunktduplizieren()
{
    const std::int32_t p = objektposition;
    if (werkzeug != wzGriffziehen || p < 1 || p > objektanzahl)
        return false;
    const std::uint8_t typ = objekttypen[p];
    // Point editing of another object owns Ctrl+D too: it must not copy the selection.
    if (typ != otPolygon && typ != otSpline && typ != otVerlauf)
        return true;
    const std::int32_t g = aktuellergriffpunkt;
    if (g >= 1 && g <= markierteanzahl && markierteanzahl < punktpuffergroesse - 2) {
        for (std::int32_t i = markierteanzahl; i >= g; --i) {
            kopiepunktex[i + 1] = kopiepunktex[i];
            kopiepunktey[i + 1] = kopiepunktey[i];
        }
        ++markierteanzahl;
        ++punktanzahl;
    }
    eingabeschritt1 = 0;
    eingabeschritt2 = 1;
    return true;
}

void auswahlmerken()
{
    for (std::int32_t p = 1; p <= listenende; ++p)
        markierungensicherung[p] = markierungen[p];
    auswahlvorhandensicherung = auswahlvorhanden;
}

void auswahlwiederherstellen()
{
    for (std::int32_t p = 1; p <= listenende; ++p)
        markierungen[p] = markierungensicherung[p];
    auswahlvorhanden = auswahlvorhandensicherung;
    undosicherungswerkzeug = -1;
}

void markierteausrichten(std::uint8_t modus)
{
    const double x0 = bereichxmin, x1 = bereichxmax, y0 = bereichymin, y1 = bereichymax;
    std::int32_t d = 0;
    double dx = 0, dy = 0;
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        if (markierungen[i] != 1)
            continue;
        const std::uint8_t typ = objekttypen[i];
        if (d == 0) {
            double xmin, ymin, xmax, ymax;
            if (typ == otGruppenanfang) {
                const tgruppendaten &g = gruppenpool[poolindizes[i]];
                xmin = g.xmin; ymin = g.ymin; xmax = g.xmax; ymax = g.ymax;
            } else {
                bereichxmin = bereichymin = 1e9;
                bereichxmax = bereichymax = -1e9;
                objektbereicherweitern(i);
                xmin = bereichxmin; ymin = bereichymin; xmax = bereichxmax; ymax = bereichymax;
            }
            dx = dy = 0;
            switch (modus) {
            case 1: dx = x0 - xmin; break;
            case 2: dy = y0 - ymin; break;
            case 3: dx = x1 - xmax; break;
            case 4: dy = y1 - ymax; break;
            case 5: dx = (x0 + x1) / 2 - (xmin + xmax) / 2; break;
            case 6: dy = (y0 + y1) / 2 - (ymin + ymax) / 2; break;
            default: break;
            }
        }
        if (typ == otGruppenende)
            --d;
        else if (typ == otGruppenanfang)
            ++d;
        objektverschieben(i, dx, dy, true);
    }
    bereichxmin = x0;
    bereichxmax = x1;
    bereichymin = y0;
    bereichymax = y1;
}

namespace {

struct Mehrfachkopie {
    int gezeigt = -1;
    explicit Mehrfachkopie(const QString &text)
    {
        abbruchangefordert = 0;
        bearbeitungshaken.statustext(text);
        bearbeitungshaken.fortschrittsichtbar(true);
        bearbeitungshaken.fortschrittsetzen(0);
    }
    ~Mehrfachkopie()
    {
        bearbeitungshaken.fortschrittsichtbar(false);
    }
    void fortschritt(double anteil)
    {
        const int v = zd::roundToInt(anteil * 100);
        if (v == gezeigt)
            return;
        gezeigt = v;
        bearbeitungshaken.fortschrittsetzen(v);
        bearbeitungshaken.nachrichtenverarbeiten();
    }
};

} // namespace

void linearkopieren(std::int32_t n, double dx, double dy)
{
    auswahlmerken();
    {
        Mehrfachkopie lauf(QStringLiteral("  Mehrfachkopie Linear"));
        for (std::int32_t i = 1; i <= n; ++i) {
            lauf.fortschritt(static_cast<double>(i) / n);
            markierteduplizieren();
            markierteverschieben(dx, dy);
            if (abbruchangefordert == 1)
                break;
        }
    }
    auswahlwiederherstellen();
}

void matrixkopieren(std::int32_t m, std::int32_t r, double a, double b)
{
    const float phi = drehwinkel;
    const std::uint8_t aussen = auswahlvorhanden;
    Mehrfachkopie lauf(QStringLiteral("  Mehrfachkopie Matrix"));
    for (std::int32_t j = 0; j <= r; ++j) {
        auswahlmerken();
        if (j > 0) {
            markierteduplizieren();
            if (phi == 0)
                markierteverschieben(0, j * b);
            else
                markierteverschieben(j * b * sinusgrad(phi), j * b * cosinusgrad(phi));
        }
        for (std::int32_t k = 1; k <= m; ++k) {
            if (m > 0 && r > 0)
                lauf.fortschritt(static_cast<double>(j * m + k) / (static_cast<double>(m) * r));
            markierteduplizieren();
            if (phi == 0)
                markierteverschieben(a, 0);
            else
                markierteverschieben(a * cosinusgrad(phi), -a * sinusgrad(phi));
            if (abbruchangefordert == 1)
                break;
        }
        auswahlwiederherstellen();
        if (abbruchangefordert == 1)
            break;
    }
    auswahlvorhanden = aussen;
}
