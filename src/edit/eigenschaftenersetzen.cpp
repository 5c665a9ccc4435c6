#include "edit/eigenschaftenersetzen.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/rounding.h"
#include "core/zeichnungstabellen.h"
#include "core/raumindex.h"
#include "render/Tschraffurfehler.h"

#include <QFileInfo>
#include <QListWidget>

const QString ohneschraffur = QStringLiteral("ohne Schraffur (massiv gefüllt)");

namespace {

bool hilfsstil(std::int16_t s) { return s >= 50 && s <= 69; }
bool gefuellt(std::int16_t s) { return s < 0; }
bool gewaehlt(std::int32_t p) { return markierungen[static_cast<std::size_t>(p)] == 1; }
std::int32_t slot(std::int32_t p) { return poolindizes[static_cast<std::size_t>(p)]; }

// The fields that arcs, Bézier curves, polygons and splines share.
struct Flaechenfelder {
    std::int16_t *stil = nullptr;
    std::uint8_t *stift = nullptr;
    std::int32_t *farbe = nullptr;
    std::int32_t *randfarbe = nullptr;
    QString *schraffur = nullptr;
    std::int16_t *textur = nullptr;
    std::uint8_t *transparenz = nullptr;
};

template <typename R>
Flaechenfelder felder(R &d)
{
    return {&d.linienstil, &d.stift, &d.farbe, &d.randfarbe, &d.schraffur, &d.texturnummer, &d.transparenz};
}

Flaechenfelder flaeche(std::int32_t p)
{
    switch (getobjekttyp(p)) {
    case otBogen: return felder(bogenpool[slot(p)]);
    case otBezier: return felder(bezierpool[slot(p)]);
    case otPolygon:
    case otSpline: return felder(polygonpool[slot(p)]);
    default: return {};
    }
}

// A line whose kind is chosen: plain lines (no construction lines) or wall outline lines.
tliniendaten *gewaehltelinie(std::int32_t p, bool linien, bool wandlinien)
{
    const std::uint8_t t = getobjekttyp(p);
    if (!((t == otLinie && linien) || (t == otWandlinie && wandlinien)))
        return nullptr;
    tliniendaten &d = linienpool[slot(p)];
    return hilfsstil(d.linienstil) ? nullptr : &d;
}

bool flaechenart(std::int32_t p, const Flaechenarten &a)
{
    switch (getobjekttyp(p)) {
    case otPolygon: return a.polygone;
    case otBezier:
    case otSpline: return a.kurven;
    case otBogen: return a.boegen;
    default: return false;
    }
}

template <typename F>
void jedesgewaehlte(F f)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (gewaehlt(p)) {
            f(p);
            // The index keeps the attributes of lines too.
            raumindexlinie(p);
        }
}

} // namespace

void stiftersetzen(std::uint8_t alt, std::uint8_t neu, const Ersetzungsarten &arten, bool alle)
{
    jedesgewaehlte([&](std::int32_t p) {
        if (tliniendaten *d = gewaehltelinie(p, arten.linien, arten.wandlinien)) {
            if (alle || d->stift == alt)
                d->stift = neu;
            return;
        }
        const std::uint8_t t = getobjekttyp(p);
        const bool art = (t == otBezier || t == otSpline) ? arten.kurven : t == otBogen && arten.boegen;
        if (!art)
            return;
        const Flaechenfelder f = flaeche(p);
        const bool offen = static_cast<std::int8_t>(*f.stift) >= 0;
        // a Bézier curve takes "Alle" filled or not
        if (*f.stift == alt || (alle && (t == otBezier || offen)))
            *f.stift = neu;
    });
}

void linienstilersetzen(std::uint8_t altposition, std::uint8_t neuposition, const Ersetzungsarten &arten, bool alle)
{
    const auto alt = static_cast<std::int16_t>(linienstilvonindex(altposition));
    const auto neu = static_cast<std::int16_t>(linienstilvonindex(neuposition));
    jedesgewaehlte([&](std::int32_t p) {
        if (tliniendaten *d = gewaehltelinie(p, arten.linien, arten.wandlinien)) {
            if (alle || d->linienstil == alt)
                d->linienstil = neu;
            return;
        }
        const std::uint8_t t = getobjekttyp(p);
        const bool art = (t == otBezier || t == otSpline) ? arten.kurven : t == otBogen && arten.boegen;
        if (!art)
            return;
        const Flaechenfelder f = flaeche(p);
        if (*f.stil == alt || (alle && *f.stil >= 0))
            *f.stil = neu;
    });
}

void hilfslinienstilersetzen(int kalt, int kneu, bool alle)
{
    jedesgewaehlte([&](std::int32_t p) {
        std::int16_t *stil = nullptr;
        if (getobjekttyp(p) == otLinie)
            stil = &linienpool[slot(p)].linienstil;
        else if (getobjekttyp(p) == otBogen)
            stil = &bogenpool[slot(p)].linienstil;
        if (!stil || !hilfsstil(*stil))
            return;
        if (alle || *stil == 50 + kalt || *stil == 60 + kalt)
            *stil = static_cast<std::int16_t>((*stil >= 60 ? 60 : 50) + kneu);
    });
}

void farbeersetzen(std::int32_t alt, std::int32_t neu, bool alle, const Farbarten &a)
{
    auto ersetzen = [&](std::int32_t &farbe) {
        if (alle || farbe == alt)
            farbe = neu;
    };
    // with "Alle" only objects of the named fill state; an explicit colour finds every one
    auto zustand = [&](std::int16_t stil, bool voll) { return !alle || gefuellt(stil) == voll; };
    jedesgewaehlte([&](std::int32_t p) {
        const std::uint8_t t = getobjekttyp(p);
        switch (t) {
        case otLinie: {
            tliniendaten &d = linienpool[slot(p)];
            if (hilfsstil(d.linienstil) ? a.hilfslinien : a.linien)
                ersetzen(d.farbe);
            return;
        }
        case otWandlinie:
            if (a.wandlinien)
                ersetzen(linienpool[slot(p)].farbe);
            return;
        case otText:
            if (a.texte)
                ersetzen(textpool[slot(p)].textfarbe);
            return;
        case otBemassung:
            if (a.bemassungen)
                ersetzen(bemassungspool[slot(p)].farbe);
            return;
        default:
            break;
        }
        const Flaechenfelder f = flaeche(p);
        if (!f.farbe)
            return;
        const std::int16_t s = *f.stil;
        const bool schraffiert = !f.schraffur->isEmpty();
        bool farbe = false;
        if (t == otBogen)
            farbe = (a.ungefuelltebogen && zustand(s, false)) || (a.gefuelltebogen && !schraffiert && zustand(s, true));
        else if (t == otBezier)
            farbe = (a.ungefuelltekurven && zustand(s, false)) || (a.gefuelltekurven && !schraffiert && zustand(s, true));
        else if (t == otSpline)
            farbe = (a.ungefuelltekurven && zustand(s, false)) || (a.gefuelltepolygone && !schraffiert && zustand(s, true));
        else if (t == otPolygon)
            farbe = a.gefuelltepolygone && !schraffiert && zustand(s, true);
        if (a.schraffuren && schraffiert && zustand(s, true))
            farbe = true;
        if (farbe)
            ersetzen(*f.farbe);
        if (a.raender && zustand(s, true))
            ersetzen(*f.randfarbe);
    });
}

void texthoeheersetzen(bool alle, bool texte, bool bemassungen, double neu, double alt)
{
    const std::int64_t gesucht = zd::roundToInt(alt * 1000);
    jedesgewaehlte([&](std::int32_t p) {
        const std::uint8_t t = getobjekttyp(p);
        if (t == otText && texte) {
            raumindexobjekt(p);
            Tfliestextdaten &d = textpool[slot(p)];
            if (!alle && zd::roundToInt(double(d.texthoehe) * 1000) != gesucht)
                return;
            // a text of size 0 gives no ratio: its width stays
            if (d.texthoehe != 0)
                d.breite = static_cast<float>(neu * (double(d.breite) / double(d.texthoehe)));
            d.texthoehe = static_cast<float>(neu);
        } else if (t == otBemassung && bemassungen) {
            tmessdaten &d = bemassungspool[slot(p)];
            if (alle || double(d.texthoehe) == alt) {
                d.texthoehe = static_cast<float>(neu);
                raumindexobjekt(p);
            }
        }
    });
}

void schriftartersetzen(const QString &alt, const QString &neu, bool bemassungen, bool texte, bool alle)
{
    jedesgewaehlte([&](std::int32_t p) {
        QString *font = nullptr;
        if (getobjekttyp(p) == otText && texte)
            font = &textpool[slot(p)].fontname;
        else if (getobjekttyp(p) == otBemassung && bemassungen)
            font = &bemassungspool[slot(p)].fontname;
        if (font && (alle || *font == alt)) {
            *font = neu;
            raumindexobjekt(p);
        }
    });
}

void schraffurersetzen(const QString &altname, const QString &neuname, const Flaechenarten &arten, bool alle,
                       bool fehlend)
{
    const QString alt = altname == ohneschraffur ? QString() : altname;
    QString neu = neuname == ohneschraffur ? QString() : neuname;
    const QString altklammer = alt + QStringLiteral("()");
    Flaechenarten wirkung = arten;
    if (fehlend) {
        if (Tschraffurfehler *form = schraffurfehler())
            for (int i = form->ListBox1->count() - 1; i >= 0; --i)
                if (form->ListBox1->item(i)->text() == altname)
                    delete form->ListBox1->takeItem(i);
        for (qsizetype i = bildschraffurnamen.size() - 1; i >= 0; --i)
            if (bildschraffurnamen[i] == alt || bildschraffurnamen[i].contains(altklammer))
                bildschraffurnamen.removeAt(i);
        wirkung = {true, true, true};
    }
    if (!neu.isEmpty())
        neu = neu + QStringLiteral("()") + schraffurnamenzusatz;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (!fehlend && !gewaehlt(p))
            continue;
        if (!flaechenart(p, wirkung))
            continue;
        const Flaechenfelder f = flaeche(p);
        if (!gefuellt(*f.stil) && (getobjekttyp(p) == otPolygon || !fehlend))
            continue;
        const QString &s = *f.schraffur;
        if (alle || s == alt || (!alt.isEmpty() && s.contains(altklammer)))
            *f.schraffur = neu;
    }
}

void texturersetzen(std::int16_t altnummer, const QString &name, const QImage &bild, const Flaechenarten &arten,
                    bool alle)
{
    std::int16_t neu = 0;
    if (!name.isEmpty()) {
        const QString schluessel = QFileInfo(name).fileName().toUpper();
        qsizetype i = bildtexturnamen.indexOf(schluessel);
        if (i < 0) {
            i = bildtexturnamen.size();
            bildtexturnamen << schluessel;
            texturbilder << bild;
            ++texturanzahl;
        }
        neu = static_cast<std::int16_t>(i + 1);
    }
    jedesgewaehlte([&](std::int32_t p) {
        if (!flaechenart(p, arten))
            return;
        const Flaechenfelder f = flaeche(p);
        if (gefuellt(*f.stil) && (alle || *f.textur == altnummer))
            *f.textur = neu;
    });
}

void transparenzersetzen(std::uint8_t alt, std::uint8_t neu, const Flaechenarten &arten, bool alle)
{
    jedesgewaehlte([&](std::int32_t p) {
        if (!flaechenart(p, arten))
            return;
        const Flaechenfelder f = flaeche(p);
        if (gefuellt(*f.stil) && (alle || *f.transparenz == alt))
            *f.transparenz = neu;
    });
}

std::uint8_t transparenzbyte(double prozent)
{
    const int b = zd::roundToInt(256 - prozent * 2.55);
    return static_cast<std::uint8_t>(((b % 256) + 256) % 256);
}
