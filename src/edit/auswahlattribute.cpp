#include "edit/auswahlattribute.h"

#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlhaken.h"
#include "edit/lebend.h"
#include "edit/nachbarzustand.h"
#include "core/raumindex.h"

#include <QImage>
#include <utility>

namespace {

bool leer() { return objektanzahl < 1; }

void sicherung(bool immer)
{
    if (immer || zusatzinformationen != 1)
        undosicherung();
}

// Erases the crosshair and asks the caller's redraw for the area of the selection.
void abschluss()
{
    if (altepositionx >= 0 || altepositiony >= 0) {
        attributhaken.fadenkreuzzeichnen(altepositionx, altepositiony);
    }
    altepositionx = -1;
    altepositiony = -1;
    rahmenlinks = zd::roundToInt(bereichxmin / zoomfaktor) - 10;
    rahmenoben = zd::roundToInt(bereichymin / zoomfaktor) - 10;
    rahmenrechts = zd::roundToInt(bereichxmax / zoomfaktor) + 10;
    rahmenunten = zd::roundToInt(bereichymax / zoomfaktor) + 10;
    bereichsrefresh = 1;
}

bool hilfsstil(std::int16_t s) { return s >= 50 && s <= 69; }

// Main colour, second colour, line style, two-colour and border flags of the shapes that
// have them; null pointers for kinds without.
struct Farbfelder {
    std::int32_t* farbe = nullptr;
    std::int32_t* zweit = nullptr;
    std::int16_t* stil = nullptr;
    std::uint8_t* zweifarbig = nullptr;
    std::uint8_t* mitrand = nullptr;
    tliniendaten* linie = nullptr; // a line's second colour lies in its shared set, not in a field

    std::int32_t zweitfarbe() const { return linie ? linie->zweitfarbe() : *zweit; }
    void setzweitfarbe(std::int32_t c) const
    {
        if (linie)
            linie->setzweitfarbe(c);
        else
            *zweit = c;
    }
    void farbentauschen() const
    {
        const std::int32_t a = *farbe;
        *farbe = zweitfarbe();
        setzweitfarbe(a);
    }
};

Farbfelder felder(std::int32_t p)
{
    const std::int32_t s = poolindizes[p];
    switch (objekttypen[p]) {
    case otLinie:
    case otWandachse:
    case otWandlinie: {
        // Handed out for writing: the index keeps these of lines too.
        raumindexlinie(p);
        tliniendaten& d = linienpool[s];
        return {&d.farbe, nullptr, &d.linienstil, &d.zweifarbig, nullptr, &d};
    }
    case otBogen: {
        tbogendaten& d = bogenpool[s];
        return {&d.farbe, &d.randfarbe, &d.linienstil, &d.zweifarbig, &d.mitrand};
    }
    case otPolygon:
    case otSpline:
    case otVerlauf: {
        Tpolygondaten& d = polygonpool[s];
        return {&d.farbe, &d.randfarbe, &d.linienstil, &d.zweifarbig, &d.mitrand};
    }
    case otBezier: {
        Tbezierdaten& d = bezierpool[s];
        return {&d.farbe, &d.randfarbe, &d.linienstil, &d.zweifarbig, &d.mitrand};
    }
    case otBemassung: return {&bemassungspool[s].farbe};
    case otText:
    case otKommentar: return {&textpool[s].textfarbe};
    default: return {};
    }
}

bool flaechenform(std::uint8_t t)
{
    return t == otBogen || t == otPolygon || t == otSpline || t == otBezier;
}

template <typename F>
void jedesmarkierte(F f)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (markierungen[p] == 1)
            f(p);
}

} // namespace

void allesmarkieren()
{
    if (folienimportaktiv == 1) {
        if (zeichenobjektanzahl < objektanzahl) {
            for (std::int32_t p = zeichenobjektanzahl + 1; p <= objektanzahl; ++p)
                if (lebt(p))
                    setmarkiert(p, 1);
            auswahlvorhanden = 1;
        }
        return;
    }
    if (leer())
        return;
    if (mbaimportaktiv != 1) {
        auswahlaufheben();
        auswahlhaken.rahmenloeschen();
    }
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (lebt(p))
            setmarkiert(p, 1);
    auswahlvorhanden = 1;
}

void auswahlstiftsetzen()
{
    if (leer())
        return;
    sicherung(false);
    const std::int16_t s = aktuellerlinienstil;
    const bool dialog = werkzeug == wzInformation;
    jedesmarkierte([&](std::int32_t p) {
        const std::uint8_t t = objekttypen[p];
        std::int16_t* stil = felder(p).stil;
        if (!stil || t == otVerlauf)
            return;
        const std::int16_t alt = *stil;
        switch (t) {
        case otLinie:
        case otWandachse:
        case otWandlinie:
            if (!hilfsstil(alt) || dialog)
                *stil = s;
            break;
        case otPolygon:
        case otSpline: *stil = (alt > 0 || dialog) ? s : static_cast<std::int16_t>(-s); break;
        case otBezier:
            *stil = (alt <= 0 && !dialog) ? static_cast<std::int16_t>(-s) : s;
            break;
        case otBogen:
            // A guide arc keeps its style like a guide line; only a filled arc is negated.
            if (dialog || (alt > 0 && !hilfsstil(alt)))
                *stil = s;
            else if (alt <= 0)
                *stil = static_cast<std::int16_t>(-s);
            break;
        default: break;
        }
    });
    abschluss();
}

void auswahlhintergrundsetzen(std::uint8_t flag)
{
    if (leer())
        return;
    sicherung(true);
    jedesmarkierte([&](std::int32_t p) {
        if (objekttypen[p] == otPolygon)
            polygonpool[poolindizes[p]].hintergrund = flag;
    });
}

void auswahlhintergrundfarbesetzen(std::int32_t farbe)
{
    if (leer())
        return;
    sicherung(true);
    jedesmarkierte([&](std::int32_t p) {
        if (objekttypen[p] == otPolygon)
            polygonpool[poolindizes[p]].hintergrundfarbe = farbe;
    });
}

void auswahlfarbesetzen()
{
    if (leer())
        return;
    sicherung(false);
    const std::int32_t c = primaerfarbe;
    jedesmarkierte([&](std::int32_t p) {
        const Farbfelder f = felder(p);
        if (!f.farbe || objekttypen[p] == otVerlauf)
            return;
        if (flaechenform(objekttypen[p]) && werkzeug == wzFarbeanwenden && *f.stil < 0)
            f.setzweitfarbe(c);
        else
            *f.farbe = c;
    });
    abschluss();
}

void auswahlpalettenfarbesetzen(std::int32_t farbe)
{
    if (leer())
        return;
    sicherung(false);
    const std::int32_t c = attributhaken.systemfarbe(farbe);
    const QRgb neu = qRgb(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
    jedesmarkierte([&](std::int32_t p) {
        const std::uint8_t t = objekttypen[p];
        const Farbfelder f = felder(p);
        if (werkzeug == wzFarbeanwenden) {
            if (t == otPixelflaeche) {
                QImage bild;
                double x1, y1, x2, y2, x3, y3;
                std::uint8_t tr = 0;
                getbitmap(p, bild, x1, y1, x2, y2, x3, y3, tr);
                QImage b = bild.convertToFormat(QImage::Format_RGB32);
                for (int y = 0; y < b.height(); ++y) {
                    auto* z = reinterpret_cast<QRgb*>(b.scanLine(y));
                    for (int x = 0; x < b.width(); ++x)
                        if ((z[x] & 0xffffff) != 0xffffff)
                            z[x] = neu;
                }
                setbitmap(p, b);
            } else if (flaechenform(t) && *f.stil < 0) {
                *f.farbe = c;
            }
        } else if (t == otWandachse || t == otWandlinie) {
            *f.farbe = c;
        } else if (flaechenform(t)) {
            f.setzweitfarbe(c);
        }
    });
    abschluss();
}

void auswahlzweitfarbesetzen(std::int32_t farbe)
{
    if (leer())
        return;
    jedesmarkierte([&](std::int32_t p) {
        const std::uint8_t t = objekttypen[p];
        if (t == otWandachse || t == otVerlauf)
            return;
        const Farbfelder f = felder(p);
        if (f.zweifarbig && *f.zweifarbig != 0)
            f.setzweitfarbe(farbe);
    });
    abschluss();
}

void auswahlfarbentauschen()
{
    if (leer())
        return;
    sicherung(false);
    jedesmarkierte([&](std::int32_t p) {
        const std::uint8_t t = objekttypen[p];
        const Farbfelder f = felder(p);
        if (!f.stil)
            return;
        if (t == otVerlauf) {
            Tpolygondaten& d = polygonpool[poolindizes[p]];
            std::swap(d.farbe, d.zweitfarbe);
        } else if (*f.stil < 0) {
            if (flaechenform(t) && f.mitrand && *f.mitrand != 0)
                f.farbentauschen();
        } else if ((t == otLinie || flaechenform(t)) && *f.zweifarbig != 0) {
            f.farbentauschen();
        }
    });
    abschluss();
}

void auswahltextausrichtungsetzen()
{
    if (leer())
        return;
    sicherung(true);
    jedesmarkierte([](std::int32_t p) {
        if (objekttypen[p] == otText || objekttypen[p] == otKommentar)
            textpool[poolindizes[p]].ausrichtung = textausrichtung;
    });
}

void auswahlzeilenabstandsetzen(std::int32_t abstand)
{
    if (leer())
        return;
    sicherung(true);
    jedesmarkierte([&](std::int32_t p) {
        if (objekttypen[p] == otText || objekttypen[p] == otKommentar) {
            raumindexobjekt(p);
            textpool[poolindizes[p]].zeilenabstand = static_cast<std::uint8_t>(abstand & 0xff);
        }
    });
}

std::uint8_t hilfslinienfaerben = 0;

void objektfarbesetzen(std::int32_t p, std::int32_t farbe)
{
    if (p < 1 || p > objektanzahl)
        return;
    const Farbfelder f = felder(p);
    if (!f.farbe || (f.stil && hilfsstil(*f.stil) && hilfslinienfaerben != 1))
        return;
    *f.farbe = farbe;
}

void objektstiftsetzen(std::int32_t p, std::uint8_t stift)
{
    if (p < 1 || p > objektanzahl)
        return;
    const std::int32_t s = poolindizes[p];
    std::uint8_t *ziel = nullptr;
    switch (objekttypen[p]) {
    case otLinie:
    case otWandachse:
    case otWandlinie:
        ziel = &linienpool[s].stift;
        raumindexlinie(p);
        break;
    case otBogen: ziel = &bogenpool[s].stift; break;
    case otPolygon:
    case otSpline: ziel = &polygonpool[s].stift; break;
    case otBezier: ziel = &bezierpool[s].stift; break;
    default: return;
    }
    const Farbfelder f = felder(p);
    if ((f.stil && hilfsstil(*f.stil)) || static_cast<std::int8_t>(*ziel) < 0)
        return;
    *ziel = stift;
}
