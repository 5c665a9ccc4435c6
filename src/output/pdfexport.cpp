#include "output/pdfexport.h"

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "output/drucklayout.h"
#include "output/druckzustand.h"
#include "platform/dialoge.h"
#include "render/objektrenderer.h"
#include "render/rendercontext.h"
#include "core/wertesicherung.h"

#include <QFileInfo>
#include <QPoint>

#include <new>

std::int32_t pdfqualitaet = 1;

namespace {

int r(double v) { return zd::roundToInt(v); }

void seitenfehler()
{
    zd::meldung(QStringLiteral("Die aktuelle Seite im PDF konnte nicht erzeugt werden, versuchen Sie es bitte in einer "
                               "geringeren Qualität"),
                zd::Symbol::Warnung);
}

// 24 bits per pixel, as the picture goes into the file: a quarter less memory than 32 for
// the largest picture the program makes, and the page's wide strokes are set from rows
// learnt once for both depths.
bool bildanlegen(int w, int h)
{
    try {
        zd::Leinwand &b = pmultiimage1();
        // The old picture goes first: a resize keeps its contents in a copy, and a format
        // change converts it, each twice the strip's memory for nothing the render keeps.
        b.setGroesse(QSize(1, 1));
        // the pixel the resize keeps, so the new picture is white throughout
        b.fuellen(QRect(0, 0, 1, 1), 0xFFFFFF);
        b.setFormat(zd::Pixelformat::Bit24);
        b.setGroesse(QSize(w, h));
        return b.breite() == w && b.hoehe() == h && !b.bild().isNull();
    } catch (const std::bad_alloc &) {
        return false;
    }
}

// weiss: the picture was just made, and is white (clearing a page again costs a tenth of
// drawing a million lines on it).
// y0 exact: a strip's top is a whole number of pixels down the page, rarely a whole number of
// units, and a rounded offset would shift the strip against its neighbours by up to half a unit.
void streifenzeichnen(zd::Leinwand &b, int w, int c, double z, double y0, bool weiss)
{
    if (!weiss)
        b.fuellen(QRect(0, 0, w, c), 0xFFFFFF);
    if (objektanzahl == 0)
        return;
    struct Sammeln {
        zd::Leinwand &b;
        ~Sammeln() { b.setLinienSammeln(false); }
    } sammeln{b};
    b.setLinienSammeln(true);
    zeichnungzeichnenfein(b, 1, objektanzahl, r(-druckursprungx), y0, w, c, 0, -100, w, c + 100, z, massstab);
}

} // namespace

std::optional<QString> pdfdateiname(const QString &gewaehlt)
{
    if (gewaehlt.isEmpty())
        return std::nullopt;
    const QString endung = QFileInfo(gewaehlt).suffix().toLower();
    if (endung.isEmpty())
        return gewaehlt + QStringLiteral(".pdf");
    if (endung != QLatin1String("pdf"))
        return std::nullopt;
    return gewaehlt;
}

void faltmarken(double z, Pdfschreiber &s)
{
    if (blattrand != 1 || layoutmodus != 1 || !(z > 0))
        return;
    const Blattrahmengeometrie g = blattrahmenberechnen(blattbreite, blatthoehe, heftrandlinks == 1, 20, blattbreite, 0);
    const int breite = std::max(1, r(0.25 / z));
    auto linie = [&](const Rahmenlinie &l) {
        s.linie(QPoint(r(l.x1 / z), r(l.y1 / z)), QPoint(r(l.x2 / z), r(l.y2 / z)), breite);
    };
    for (const Rahmenlinie &l : g.rand)
        linie(l);
    for (const Rahmenlinie &l : g.marken)
        linie(l);
}

bool pdfseite(Pdfschreiber &s, double W, double H, const std::function<void()> &schritt)
{
    const int dpi = pdfdpi(pdfqualitaet, W, H);
    const int w = r(W / 25.4 * dpi), h = r(H / 25.4 * dpi);
    const double z = 1 / (dpi / 25.4);
    // Strips below one millimetre could never cover the page: then the page fails.
    const int mindest = std::max(1, r(1 / z));
    int o = pdfstreifenhoehe(w, h);
    while (!bildanlegen(w, o)) {
        o = r(o / 2.0);
        if (o < mindest) {
            seitenfehler();
            return false;
        }
    }
    Renderkontext &k = renderkontext();
    const zd::Wertesicherung bild(k.pmultiimage1);
    k.pmultiimage1 = &pmultiimage1();

    if (!s.seitebeginnen(w, h, dpi)) {
        seitenfehler();
        return false;
    }
    const auto abbrechen = [&] {
        seitenfehler();
        s.seitebeenden();
        return false;
    };
    zd::Leinwand &b = pmultiimage1();
    if (o < h) {
        const int c = bandhoeheganzemm(o, z);
        if (!bildanlegen(w, c))
            return abbrechen();
        const int m = r(double(h) / c);
        // A strip that begins below the page would only be drawn outside it.
        for (int streifen = 0; streifen <= m && c * streifen < h; ++streifen) {
            if (schritt)
                schritt();
            streifenzeichnen(b, w, c, z, r(-druckursprungy) + z * c * streifen, streifen == 0);
            if (!s.bildzeichnen(0, c * streifen, w, c, b.bild()))
                return abbrechen();
        }
    } else {
        // One picture, drawn once: strips would each draw the list again and gain from the index.
        const zd::Wertesicherung einmalig(einmaligzeichnen);
        einmaligzeichnen = true;
        streifenzeichnen(b, w, h, z, r(-druckursprungy), true);
        if (!s.bildzeichnen(0, 0, w, h, b.bild()))
            return abbrechen();
    }
    faltmarken(z, s);
    s.seitebeenden();
    return true;
}

bool pdfexportieren(const QString &datei, bool ansichten, const std::vector<int> &nummern, int qualitaet,
                    const std::function<void()> &schritt)
{
    pdfqualitaet = qualitaet;
    angepasstdrucken = 0;
    auswahlvorhanden = 0;
    Pdfschreiber s(datei);
    const int blattvorher = aktuellesblatt;
    bool gewarnt = false;
    auto seite = [&] {
        druckursprungx = -blattlinks;
        druckursprungy = -blattoben;
        if (schritt)
            schritt();
        if (!pdfseite(s, blattbreite, blatthoehe, schritt))
            gewarnt = true;
    };
    if (!ansichten) {
        for (int n : nummern) {
            if (n < 1 || n > blattanzahl)
                continue;
            if (blattanzahl > 1)
                blattaktivierenClick(n);
            seite();
        }
        if (blattanzahl > 1 && aktuellesblatt != blattvorher)
            blattaktivierenClick(blattvorher);
        aktuellesblatt = blattvorher;
    } else {
        const int reiter = ansichtsreiter.index;
        ansichtspeichern(0);
        ansichtendruckaktiv = 1;
        try {
            for (int n : nummern) {
                if (n < 1 || n > kMaxAnsichten || !ansichtbenannt(n))
                    continue;
                ansichtzeigen(n);
                seite();
            }
        } catch (...) {
            // A failing view ends the loop; the document is still completed.
        }
        ansichtzeigen(0);
        aktuellesblatt = blattvorher;
        ansichtendruckaktiv = 0;
        ansichtsreiter.index = reiter;
        ansichtenanzeige.reitergeaendert();
    }
    druckursprungx = druckursprungy = 0;
    const bool ok = s.beenden();
    // The end of the file can fail after every page went in (a full disk): no file is left.
    if (!ok && s.seiten() > 0 && !gewarnt)
        seitenfehler();
    pmultiimage1freigeben();
    return ok;
}
