#include "interaction/objektinformation.h"

#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektinfowerte.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "core/zeichnungstabellen.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "files/einstellungsgruppen.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/pfeil.h"
#include "interaction/werkzeugstart.h"
#include "platform/dialoge.h"
#include "platform/shell.h"
#include "render/ansichtzustand.h"
#include "render/renderzustand.h"

#include <QImage>
#include <cmath>

namespace {

void vollneuzeichnen()
{
    bereichsrefresh = 0;
    oberflaechendienste().neuzeichnen();
}

// The steps of the frame that some routines leave out.
struct Rahmen {
    bool rahmenloeschen = true;    // erase the selection frame before the form
    bool ersteszeichnen = true;    // redraw before the form
    bool abwaehlen = true;         // deselect after the form
    bool bewegungsperre = true;    // ignore the mouse moves that follow
};

// Creates the form on demand: false when it is not built.
bool formerzeugen(const char *name)
{
    return pfeildienste().informationsformerzeugen(name);
}

// Shows the created form for the object at objektposition after the reader has filled the
// information values.
template <typename Leser>
void formzeigen(const char *form, Rahmen r, Leser lesen)
{
    if (!formerzeugen(form))
        return;
    const std::int32_t p = objektposition;
    zusatzinformationen = 1;
    lesen(p);
    cursorclip(false);
    if (auswahlvorhanden && r.rahmenloeschen)
        rahmenloeschen();
    if (r.ersteszeichnen) {
        vollneuzeichnen();
        // the redraw works in some of the same program-wide values
        lesen(p);
    }
    pfeildienste().informationsformzeigen(p);
    if (r.abwaehlen)
        auswahlaufheben();
    vollneuzeichnen();
    if (r.bewegungsperre)
        mausbewegungsperre = 1;
    zusatzinformationen = 0;
    hilfsobjektinfo = 0;
}

void attribute(std::int32_t p)
{
    objektfarbe = getanzeigefarbe(p);
    infostift = getstift(p);
    infolinienstil = getlinienstil(p);
    infoplanteil = getplanteil(p);
    ebenenauswahl = getfolie(p);
}

void linienpunkte(std::int32_t p)
{
    getlinie3d(p, punkt1x, punkt1y, importzwert, punkt2x, punkt2y, importywert);
    attribute(p);
}

void flaechenwerte(std::int32_t p)
{
    gettextur(p, texturindex, texturgroesse, objekttexturdrehung);
    getschraffurdrehung(p, objektschraffurdrehung);
}

double gerundet(double v, double stellen) { return zd::roundHalfEven(v * stellen) / stellen; }

void bogenlesen(std::int32_t p, bool runden)
{
    getbogen(p, punkt1x, punkt1y, radiusx, radiusy, startwinkel, endwinkel, achsenwinkel);
    if (runden) {
        punkt1x = gerundet(punkt1x, 1e6);
        punkt1y = gerundet(punkt1y, 1e6);
        radiusx = gerundet(radiusx, 1e6);
        radiusy = gerundet(radiusy, 1e6);
        startwinkel = static_cast<float>(gerundet(startwinkel, 1e4));
        endwinkel = static_cast<float>(gerundet(endwinkel, 1e4));
        achsenwinkel = static_cast<float>(gerundet(achsenwinkel, 1e4));
    }
    attribute(p);
    flaechenwerte(p);
}

} // namespace

void linieninfozeigen(QObject *)
{
    formzeigen("linieninformation", {}, [](std::int32_t p) {
        linienpunkte(p);
        infolinienanfang = objektlinienanfang;
        infolinienende = objektlinienende;
        linieninfomodus = linieninfomodusdq = 0;
        if (infostift > 100) {
            const QString &ebene = planteilnamen[infoplanteil];
            linieninfomodus = ebene == QLatin1String("AK-System") ? 1 : 0;
            linieninfomodusdq = ebene == QLatin1String("DQ-System") ? 1 : 0;
        }
    });
}

void hilfslinieninfozeigen(QObject *)
{
    formzeigen("linieninformation", {}, [](std::int32_t p) {
        linieninfomodus = 0;
        hilfsobjektinfo = 1;
        linienpunkte(p);
    });
}

// The marker form lives for the whole run: it is named by its class.
void markerinfozeigen(QObject *)
{
    formzeigen("TMarkerpunkte", {}, [](std::int32_t p) {
        linienpunkte(p);
        infolinienanfang = objektlinienanfang;
        infolinienende = objektlinienende;
    });
}

// The gradient form lives for the whole run too; the colours and gradient options it shows
// in the program-wide values are given back afterwards.
void verlaufinfozeigen(QObject *)
{
    const std::int32_t farbe1 = primaerfarbe, farbe2 = sekundaerfarbe;
    const std::uint8_t richtung = verlaufsrichtung, gegen = farbkreisgegenuhrzeigersinn;
    formzeigen("TVerlaufinformation", {}, [](std::int32_t p) {
        ebenenauswahl = getfolie(p);
        getzweifarben(p, primaerfarbe, sekundaerfarbe);
        objektfarbe = primaerfarbe;
        std::uint8_t art = 0;
        getverlaufsart(p, art, verlaufsrichtung, farbkreisgegenuhrzeigersinn);
    });
    primaerfarbe = farbe1;
    sekundaerfarbe = farbe2;
    verlaufsrichtung = richtung;
    farbkreisgegenuhrzeigersinn = gegen;
}

void bogeninfozeigen(QObject *)
{
    Rahmen r;
    r.bewegungsperre = false;
    formzeigen("bogeninfo", r, [](std::int32_t p) { bogenlesen(p, true); });
}

void hilfsbogeninfozeigen(QObject *)
{
    Rahmen r;
    r.bewegungsperre = false;
    formzeigen("bogeninfo", r, [](std::int32_t p) {
        hilfsobjektinfo = 1;
        bogenlesen(p, false);
    });
}

void bezierinfozeigen(QObject *)
{
    formzeigen("bezierinfo", {}, [](std::int32_t p) {
        getbezier(p, punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y, punkt4x, punkt4y);
        attribute(p);
        flaechenwerte(p);
    });
}

void polygoninfozeigen(QObject *)
{
    formzeigen("polygoninfo", {}, [](std::int32_t p) {
        if (getobjekttyp(p) == otPolygon) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            getlinie(p, x1, y1, x2, y2); // leaves the line-end symbols
            infolinienanfang = objektlinienanfang;
            infolinienende = objektlinienende;
        }
        polygonholen(p);
        attribute(p);
        flaechenwerte(p);
    });
}

void bemassunginfozeigen(QObject *)
{
    Rahmen r;
    r.rahmenloeschen = false;
    r.ersteszeichnen = false;
    formzeigen("vermassung", r, [](std::int32_t p) {
        std::uint8_t art = 0;
        objektinfoaktiv = 1;
        getbemassung(p, bildversatzx, bildversatzy, punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y, punkt4x,
                     punkt4y, art);
        objektinfoaktiv = 0;
        attribute(p);
    });
}

void gruppeninfozeigen(QObject *)
{
    Rahmen r;
    r.rahmenloeschen = false;
    r.abwaehlen = false;
    formzeigen("gruppeninfo", r, [](std::int32_t p) {
        gruppenbereichberechnen(p);
        getgruppe(p, punkt1x, punkt1y, punkt2x, punkt2y);
        seitenverhaeltnis = seitenverhaeltnisvon(std::fabs(punkt2x - punkt1x), std::fabs(punkt2y - punkt1y));
        lasteinzugsinfo = getgruppenname(p).contains(QStringLiteral("Lasteinzugsfläche")) ? 1 : 0;
        ebenenauswahl = getfolie(p);
    });
}

void bitmapinfozeigen(QObject *)
{
    formzeigen("bitmapinfo", {}, [](std::int32_t p) {
        QImage bild;
        std::uint8_t transparent = 0;
        getbitmap(p, bild, punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y, transparent);
        seitenverhaeltnis = seitenverhaeltnisvon(bild.width(), bild.height());
        ebenenauswahl = getfolie(p);
    });
}

void metafileinfozeigen(QObject *)
{
    formzeigen("bitmapinfo", {}, [](std::int32_t p) {
        getmetafileeckpunkte(p, punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y);
        // the metafile fills its corners, so their sides give its proportion
        seitenverhaeltnis = seitenverhaeltnisvon(std::hypot(punkt2x - punkt1x, punkt2y - punkt1y),
                                                 std::hypot(punkt3x - punkt1x, punkt3y - punkt1y));
        winkelansicht(punkt1x, punkt1y, punkt2x, punkt2y, startwinkel);
        winkelansicht(punkt1x, punkt1y, punkt3x, punkt3y, endwinkel);
        ebenenauswahl = getfolie(p);
    });
}

void fliesstextbearbeiten(QObject *)
{
    auswahlaufheben();
    rahmenloeschen();
    const std::int32_t p = textobjektposition;
    if (p <= 0 || p > objektanzahl)
        return;
    setmarkiert(p, 1);
    setmarkiert(p, 0);
    cursorclip(false);
    werkzeug = wzFliesstext;
    ebenenauswahl = getfolie(p);
    pfeildienste().texteditieren(p);
}

void kommentarbearbeiten(QObject *sender)
{
    // the editor's caption and the controls a comment has no use for are the editor's business
    fliesstextbearbeiten(sender);
}

namespace {

// Whether the user may edit the comment at p: the last author-table row with the user's name,
// or else the first free row, must be the comment's author.
bool kommentareigen(std::int32_t p)
{
    kommentarbenutzer = zd::shell::benutzername();
    kommentarautor = 0;
    for (int r = 1; r <= 20; ++r)
        if (kommentarautoren[r][0] == kommentarbenutzer) {
            kommentarkuerzel = kommentarautoren[r][1];
            kommentarautor = static_cast<std::uint8_t>(r);
        }
    if (kommentarautor == 0)
        for (int r = 1; r <= 20 && kommentarautor == 0; ++r)
            if (kommentarautoren[r][0].isEmpty())
                kommentarautor = static_cast<std::uint8_t>(r);
    const std::uint8_t autor = pfeildienste().kommentarautornummer(p);
    return autor == kommentarautor;
}

} // namespace

// The arrow tool's dispatch. The context menu's "Information..." (Information1Click in
// app/pfeilpalette.cpp) keeps its own on purpose: it leaves wall lines and comments alone, shows a
// support (line start 30..35) as a line and a guide arc in the plain arc form. One shared table
// would change one of the two commands.
void objektinformationzeigen(std::int32_t p)
{
    if (p <= 0 || p > objektanzahl)
        return;
    objektposition = p;
    const std::uint8_t typ = getobjekttyp(p);
    const std::int16_t stil = getlinienstil(p);
    const bool hilfsstil = stil >= 50 && stil <= 69;
    switch (typ) {
    case otLinie:
    case otWandlinie: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        getlinie(p, x1, y1, x2, y2);
        if (objektlinienanfang >= 21 && objektlinienanfang <= 35)
            markerinfozeigen(nullptr);
        else if (hilfsstil)
            hilfslinieninfozeigen(nullptr);
        else
            linieninfozeigen(nullptr);
        break;
    }
    case otBogen: hilfsstil ? hilfsbogeninfozeigen(nullptr) : bogeninfozeigen(nullptr); break;
    case otPolygon:
    case otSpline: polygoninfozeigen(nullptr); break;
    case otBezier: bezierinfozeigen(nullptr); break;
    case otVerlauf: verlaufinfozeigen(nullptr); break;
    case otBemassung: bemassunginfozeigen(nullptr); break;
    case otGruppenanfang: gruppeninfozeigen(nullptr); break;
    case otBitmap:
    case otPixelflaeche: bitmapinfozeigen(nullptr); break;
    case otText:
        textobjektposition = p;
        fliesstextbearbeiten(nullptr);
        break;
    case otKommentar:
        if (kommentareigen(p)) {
            textobjektposition = p;
            kommentarbearbeiten(nullptr);
        } else {
            zd::meldung(QStringLiteral("Kommentare andere Benutzer können nicht editiert werden."));
        }
        break;
    case otMetafile: metafileinfozeigen(nullptr); break;
    default: break;
    }
}
