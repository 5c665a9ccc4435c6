// The writer of the native drawing file: into memory, or in blocks straight into a temporary
// file beside the target that is renamed over it once everything was written.
#include "files/zdzdatei.h"
#include "files/objektkoerper.h"
#include "files/zdzintern.h"

#include "core/elemente.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/integritaet.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/zeichenhilfen.h"
#include "core/zeichnungstabellen.h"
#include "core/attributzugriff.h"
#include "edit/bereich.h"
#include "edit/nachbarzustand.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "layers/projektdaten.h"
#include "platform/altdatei.h"
#include "platform/binaerdaten.h"
#include "platform/cp1252.h"
#include "platform/dialoge.h"
#include "platform/inidatei.h"
#include "render/linienstiltabelle.h"
#include "render/renderzustand.h"
#include "styles/linienmuster.h"
#include "core/wertesicherung.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <set>

Zeichnungsdateidienste &zeichnungsdateidienste()
{
    static Zeichnungsdateidienste d;
    return d;
}

namespace {

using zd::BinaerSchreiber;

void closer(BinaerSchreiber &w) { w.bytes(zdz::closer, 3); }

// The area record of a polygon, spline or Bézier curve: also for a border colour alone, which
// the plain record has no room for unless the object is two-coloured.
template <typename R>
bool flaechensatz(const R &r)
{
    return !r.schraffur.isEmpty() || r.mitrand || r.texturnummer != 0 || (r.randfarbe != 0 && !r.zweifarbig);
}
void tag(BinaerSchreiber &w, std::uint8_t t) { w.uint8(t); }

void warnmeldung(const QString &text, zd::Symbol symbol)
{
    zd::Meldung m;
    m.text = text;
    m.symbol = symbol;
    zd::dialoge().meldung(m);
}

void fortschritt(const QString &text, int p)
{
    zeichnungsdateidienste().fortschritt(text, p);
}

QByteArray dateibytes(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The values written last of the attribute records; empty until the first is written, so
// that every value the reader needs is in the file whatever it starts with.
struct Zuletzt {
    std::optional<std::uint8_t> sperre, planteil, folie, stift;
    std::optional<std::int32_t> farbe;
    std::optional<std::pair<std::int32_t, std::uint8_t>> zweitfarbe;
    std::optional<std::int16_t> linienstil;
    std::optional<std::pair<std::uint8_t, std::uint8_t>> linienenden, polygonenden;
    std::optional<std::pair<std::int32_t, std::uint8_t>> hintergrund;
    std::optional<float> schraffurwinkel;
    std::optional<std::int16_t> texturwinkel;
    std::optional<std::uint8_t> masslinienstil;
    std::optional<std::tuple<double, std::uint8_t, double>> koten;
};

template <typename T>
bool geaendert(std::optional<T> &zuletzt, const T &wert)
{
    if (zuletzt && *zuletzt == wert)
        return false;
    zuletzt = wert;
    return true;
}

// A plan file: the record stream of the plan-file identifier at version 2, which the reader
// takes as version 1 with the plan-file marker, so every field that version lacks stays out.
bool planmodus = false;

// The style code as the plan reader takes it back (it moves 12..32 up by 59, 99 to 127).
std::int16_t planstil(std::int16_t s)
{
    if (!planmodus)
        return s;
    if (s >= 71 && s <= 91)
        return static_cast<std::int16_t>(s - 59);
    if (s >= -91 && s <= -71)
        return static_cast<std::int16_t>(s + 59);
    if (s == 127)
        return 99;
    if ((s >= 12 && s <= 32) || (s >= -32 && s <= -12) || s == 99)
        return s < 0 ? -1 : 1; // no plan code for the user symbol styles
    return s;
}

class Schreiber {
public:
    // Without a device the file is built in memory; with one it goes there in blocks.
    explicit Schreiber(const QString &zielname, QIODevice *geraet = nullptr)
        : ziel(zielname), w(geraet)
    {
    }
    // The bytes when built in memory; false from ok() when a device write failed.
    QByteArray schreiben(std::int32_t &nichtgespeichert);
    bool ok() { return w.flush(); }

private:
    void kopf();
    void freihand();
    void ebenen();
    void einheiten();
    void tabellen();
    void objekt(std::int32_t p);
    void attribute(std::uint8_t sperre, std::int32_t farbe,
                   std::optional<std::pair<std::int32_t, std::uint8_t>> zweit,
                   std::uint8_t planteil, std::uint8_t folie, std::optional<std::uint8_t> stift,
                   std::optional<std::int16_t> stil);
    void flaechenwinkel(float schraffur, std::int16_t textur);
    // The area fields when flaeche, then the transparency.
    template <typename R>
    void flaechenende(bool flaeche, const R &r)
    {
        k.flaeche(flaeche, r.schraffur, r.mitrand, r.randfarbe, !planmodus,
                  static_cast<std::uint16_t>(r.texturnummer), r.texturmassstab, r.transparenz);
    }
    void symboldateien(const QString &gruppenname);
    void bild(const tbitmapdaten &b, bool pixelflaeche);
    void metafile(const tmetafiledaten &m);

    bool export_() const { return systemexport || folienexport; }

    QString ziel;
    BinaerSchreiber w;
    zdz::Koerperschreiber k{w};
    Zuletzt z;
    std::set<QString> gespeichertesymbole;
};

void Schreiber::kopf()
{
    w.uint8(6);
    w.bytes(planmodus ? "QX1.00" : "ZEI.01", 6);
    w.uint8(0);
    w.uint8(0);
    w.uint16(planmodus ? 2 : zdz::version);
    w.uint8(layoutmodus);
    w.uint16(static_cast<std::uint16_t>(blattbreite & 0xFFFF));
    w.uint16(static_cast<std::uint16_t>(blatthoehe & 0xFFFF));
    w.uint8(zdz::penanzahl);
    for (int i = 1; i <= zdz::penanzahl; ++i)
        w.float64(stiftbreiten[i]);
    if (!notsicherungaktiv) {
        const QImage bild = zeichnungsdateidienste().vorschau();
        if (!bild.isNull()) {
            QByteArray bmp;
            QBuffer puffer(&bmp);
            puffer.open(QIODevice::WriteOnly);
            bild.convertToFormat(QImage::Format_RGB888).save(&puffer, "BMP");
            w.uint32(static_cast<std::uint32_t>(bmp.size()));
            w.bytes(bmp);
        }
    }
    closer(w);
}

void Schreiber::freihand()
{
    if (planmodus) {
        for (int i = 0; i < 12; ++i)
            w.int32(0);
        w.uint8(0);
    }
    w.uint8(freihandueberstandart);
    w.int32(zd::roundToInt(freihandfaktor));
    w.int32(zd::roundToInt(freihandauslenkungen));
    w.float64(freihandueberstand);
    w.uint8(beschleunigteanzeige);
    if (planmodus) {
        for (int st = 1; st <= 31; ++st) {
            w.float64(1.0);
            w.float64(1.0);
            for (int i = 0; i < 6; ++i)
                w.float64(linienstilabstaende[12 * (st - 1) + i]);
        }
        closer(w);
        for (int i = 1; i <= 20; ++i)
            w.shortString(linienstildateinamen[i]);
    }
    closer(w);
}

void Schreiber::ebenen()
{
    w.uint8(static_cast<std::uint8_t>(planteilanzeige & 0xFF));
    auto folien = [&](int l, bool nuraktive) {
        for (int s = 1; s <= kMaxFolien; ++s) {
            if (foliennamen[l][s].isEmpty() || (nuraktive && s != aktivefolie))
                continue;
            w.shortString(foliennamen[l][s]);
            w.uint8(foliensichtbar[l][s]);
        }
        w.uint8(0);
    };
    for (int l = 1; l <= kMaxPlanteile; ++l) {
        if (planteilnamen[l].isEmpty() || (export_() && l != aktivesplanteil))
            continue;
        w.shortString(planteilnamen[l]);
        w.uint8(planteilsichtbar[l]);
        w.float64(planteilmassstaebe[l]);
        w.uint8(folienanzeige[l]);
        w.uint8(folienexport ? aktivefolie : planteilfolien[l]);
        folien(l, folienexport != 0);
    }
    w.uint8(0);
    w.uint8(aktivesplanteil);
    w.uint8(aktivefolie);
    closer(w);
}

void Schreiber::einheiten()
{
    if (planmodus)
        for (int i = 0; i < 18; ++i)
            w.int32(0);
    w.uint8(einheit);
    w.float64(einheitenfaktor);
    w.uint8(toleranzplusminus);
    w.uint8(toleranznichthoch);
    w.uint8(zeichentilde);
    w.float64(massstab);
    w.uint8(0);
    w.uint8(0);
    w.uint8(masseinheitanzeigen);
    w.uint8(dezimalenglisch);
    w.uint8(zeichenradius);
    w.uint8(zeichendurchmesserd);
    w.uint8(zeichendurchmesser);
    w.uint8(gradzeichen);
    w.uint8(massbegrenzungsstift);
    w.float32(masslinienueberstand);
    w.float32(masshilfslinienlaenge);
    w.float32(masshilfslinienueberstand);
    w.float32(massbegrenzungsgroesse);
    w.float64(winkelsymbolgroesse);
    w.uint8(masslinienstift);
    w.float32(masstexthoehe);
    w.shortString(massfont);
    if (!planmodus)
        w.uint8(waagerechtemasszahl);
    closer(w);
}

bool hoherplanteiloderfolie()
{
    for (int l = 1; l <= kMaxPlanteile; ++l) {
        if (l > 64 && !planteilnamen[l].isEmpty())
            return true;
        for (int s = 65; s <= kMaxFolien; ++s)
            if (!foliennamen[l][s].isEmpty())
                return true;
    }
    return false;
}

void Schreiber::tabellen()
{
    const bool exp = export_();
    if (!exp) {
        const bool voll = hoherplanteiloderfolie();
        for (int n = 1; n <= kMaxAnsichten; ++n) {
            if (ansichtsnamen[n].isEmpty() && ansichten[n].zoomfaktor == 0)
                continue;
            const QByteArray bytes = ansichtbytes(ansichten[n]);
            if (voll) {
                tag(w, '4');
                w.shortString(ansichtsnamen[n]);
                w.uint32(static_cast<std::uint32_t>(bytes.size()));
                w.bytes(bytes);
                closer(w);
            } else {
                tag(w, 'Q');
                w.shortString(ansichtsnamen[n]);
                w.uint32(zdz::kompaktansichtgroesse);
                w.bytes(zdz::kompaktansicht(bytes));
                closer(w);
                tag(w, '5');
                w.uint8(ansichten[n].linienstilesichtbar);
                closer(w);
            }
        }
        tag(w, 'u');
        const int n = std::clamp(blattanzahl, 0, kMaxBlaetter);
        w.int32(n);
        for (int k = 1; k <= n; ++k) {
            w.shortString(blattnamen[k - 1]);
            w.int32(blattrechtecke[k].links);
            w.int32(blattrechtecke[k].oben);
            w.int32(blattrechtecke[k].breite);
            w.int32(blattrechtecke[k].hoehe);
        }
        w.int32(aktuellesblatt);
        closer(w);

        tag(w, 'p');
        for (int r = 0; r <= (planmodus ? 34 : kLetzteZeichnungszeile); ++r) {
            const QByteArray t = zd::stringToCp1252(projektdaten[r][1]).left(65535);
            w.uint16(static_cast<std::uint16_t>(t.size()));
            w.bytes(t);
        }
        closer(w);

        tag(w, 'U');
        for (int l = 1; l <= 64; ++l) {
            w.uint8(planteilgeschuetzt[l]);
            for (int s = 1; s <= 64; ++s)
                w.uint8(folienschutz[l][s]);
        }
        closer(w);
        tag(w, 'r');
        for (int l = 1; l <= 250; ++l) {
            w.uint8(planteilgeschuetzt[l]);
            for (int s = 1; s <= 250; ++s)
                w.uint8(folienschutz[l][s]);
        }
        closer(w);

        tag(w, 'c');
        w.uint8(45);
        for (int i = 1; i <= 45; ++i)
            w.int32(flaechenfarben[i]);
        closer(w);
    }

    for (int i = 0; i < texturanzahl && i < bildtexturnamen.size(); ++i) {
        k.texturbild(bildtexturnamen[i], i < texturbilder.size() ? texturbilder[i] : QImage());
        closer(w);
    }

    for (const QString &name : bildschraffurnamen) {
        tag(w, '=');
        w.shortString(name);
        const QByteArray d = dateibytes(zdz::schraffurdateiname(name));
        w.uint32(static_cast<std::uint32_t>(d.size()));
        w.bytes(d);
        closer(w);
    }

    if (!exp) {
        tag(w, 'n');
        w.float64(nullpunktx);
        w.float64(nullpunkty);
        w.float64(referenzpunktx);
        w.float64(referenzpunkty);
        w.float32(static_cast<float>(rasterwinkel));
        w.float32(drehwinkel);
        closer(w);
    }

    tag(w, 'g');
    for (int k = 1; k <= 20; ++k) {
        w.shortString(linienstilnamen[k]);
        w.uint8(linienstilmuster[k - 1]);
        w.float32(linienstilabstand[k - 1]);
        for (int i = 1; i <= 12; ++i)
            w.uint8(zd::linienstil::benutzercode(k + 11, i));
    }
    closer(w);

    tag(w, 'h');
    for (int k = 1; k <= 20; ++k) {
        const int r = 11 + k;
        w.shortString(linienstilnamen[20 + k]);
        w.float64(linienstilfaktoren[2 * r - 2]);
        w.float64(linienstilfaktoren[2 * r - 1]);
        for (int i = 0; i < 12; ++i)
            w.float64(linienstilabstaende[12 * (r - 1) + i]);
    }
    if (!planmodus)
        for (int k = 1; k <= 20; ++k)
            w.uint8(linienstilstifte[k]);
    closer(w);

    tag(w, '0');
    for (double v : feknotenwert)
        w.float64(v);
    for (double v : fewerte2)
        w.float64(v);
    w.int16(fezustand);
    w.uint16(fezustand2);
    w.float64(fetoleranz);
    w.float64(fewert);
    closer(w);

    tag(w, '>');
    w.uint8(99);
    for (int i = 101; i <= 199; ++i)
        w.float64(stiftbreiten[i]);
    closer(w);

    tag(w, zdz::tagPar);
    for (int i = 1; i <= 5; ++i)
        w.float64(bqeingabewerte[i]);
    closer(w);

    if (!systemexport) {
        tag(w, '<');
        for (int i = 1; i <= 255; ++i)
            w.uint8(i <= 250 ? planteileingeklappt[i] : 0);
        closer(w);
        tag(w, '+');
        for (int i = 1; i <= 255; ++i)
            w.uint8(i <= 250 ? planteilmerkmal[i] : 0);
        closer(w);
    }

    tag(w, ']');
    w.float64(lewert3);
    w.float64(lewert1);
    w.float64(lewert2);
    closer(w);

    if (QFileInfo(ziel).suffix().compare(QLatin1String("A11"), Qt::CaseInsensitive) == 0) {
        const QStringList v = zeichnungsdateidienste().makrovariablen();
        tag(w, '[');
        for (int i = 0; i < 60; ++i)
            w.shortString(v.value(i));
        closer(w);
    }

    tag(w, '1');
    for (int i = 1; i <= 250; ++i)
        w.uint8(planteileinheit[i]);
    closer(w);

    tag(w, '2');
    for (int r = 1; r <= 20; ++r)
        for (int c = 0; c < 3; ++c)
            w.shortString(kommentarautoren[r][c]);
    closer(w);
}

void Schreiber::attribute(std::uint8_t sperre, std::int32_t farbe,
                          std::optional<std::pair<std::int32_t, std::uint8_t>> zweit,
                          std::uint8_t planteil, std::uint8_t folie,
                          std::optional<std::uint8_t> stift, std::optional<std::int16_t> stil)
{
    if (geaendert(z.sperre, sperre)) {
        tag(w, 'N');
        w.uint8(sperre);
    }
    if (geaendert(z.farbe, farbe)) {
        tag(w, 'C');
        w.int32(farbe);
    }
    if (zweit && geaendert(z.zweitfarbe, *zweit)) {
        tag(w, '-');
        w.int32(zweit->first);
        w.uint8(zweit->second);
        closer(w);
    }
    const std::uint8_t h = export_() ? 0 : planteil;
    if (geaendert(z.planteil, h)) {
        tag(w, 'H');
        w.uint8(h);
    }
    const std::uint8_t e = folienexport ? 0 : folie;
    if (geaendert(z.folie, e)) {
        tag(w, 'E');
        w.uint8(e);
    }
    if (stift && geaendert(z.stift, *stift)) {
        tag(w, 'P');
        w.uint8(*stift);
    }
    if (stil && geaendert(z.linienstil, *stil)) {
        const std::int16_t st = planstil(*stil);
        if (st >= -127 && st <= 127) {
            tag(w, 'S');
            w.int8(static_cast<std::int8_t>(st));
        } else {
            tag(w, 's');
            w.int16(st);
        }
    }
}

void Schreiber::flaechenwinkel(float schraffur, std::int16_t textur)
{
    if (geaendert(z.schraffurwinkel, schraffur)) {
        tag(w, 'w');
        w.float32(schraffur);
        closer(w);
    }
    if (geaendert(z.texturwinkel, textur)) {
        tag(w, 'y');
        w.int16(textur);
        closer(w);
    }
}

void Schreiber::symboldateien(const QString &gruppenname)
{
    if (gruppenname.isEmpty() || !zdz::einfachername(gruppenname))
        return;
    const QString beschreibung = symbolname + gruppenname + QStringLiteral(".ini");
    if (!QFile::exists(beschreibung))
        return;
    const zd::IniDatei ini(beschreibung, false);
    const QString maske = ini.readString(gruppenname, QStringLiteral("Mask"), QStringLiteral("Standard"));
    if (maske.isEmpty())
        return;
    const QString maskenname = QStringLiteral("Mask_") + maske + QStringLiteral(".ini");
    if (zdz::einfachername(maskenname) && !gespeichertesymbole.count(QStringLiteral("v:") + maskenname) &&
        QFile::exists(symbolname + maskenname)) {
        gespeichertesymbole.insert(QStringLiteral("v:") + maskenname);
        const QByteArray d = dateibytes(symbolname + maskenname);
        tag(w, 'v');
        w.shortString(maskenname);
        w.uint32(static_cast<std::uint32_t>(d.size()));
        w.bytes(d);
        closer(w);
    }
    if (!gespeichertesymbole.count(QStringLiteral("t:") + gruppenname)) {
        gespeichertesymbole.insert(QStringLiteral("t:") + gruppenname);
        const QByteArray d = dateibytes(beschreibung);
        tag(w, 't');
        w.shortString(gruppenname);
        w.uint32(static_cast<std::uint32_t>(d.size()));
        w.bytes(d);
        closer(w);
    }
}

// Upright pictures keep three values fewer, judged by the corners rounded to whole units; the
// reader rebuilds P2 = (x2, y1) and P3 = (x1, y3).
bool aufrecht(double x1, double y1, double x2, double y2, double x3, double y3)
{
    (void)x2;
    (void)y3;
    return zd::roundHalfEven(y1) == zd::roundHalfEven(y2) && zd::roundHalfEven(x1) == zd::roundHalfEven(x3);
}

void Schreiber::bild(const tbitmapdaten &b, bool pixelflaeche)
{
    const bool kurz = aufrecht(b.x1, b.y1, b.x2, b.y2, b.x3, b.y3);
    tag(w, kurz ? 'I' : zdz::tagOe);
    k.ecken(kurz, b.x1, b.y1, b.x2, b.y2, b.x3, b.y3);
    k.eingebettet(b.bild);
    if (planmodus) {
        closer(w);
    } else {
        w.uint8(b.transparenterhintergrund);
        closer(w);
        w.uint8(pixelflaeche ? 1 : 0);
        closer(w);
    }
    if (b.maskevorhanden) {
        tag(w, zdz::tagUe);
        k.eingebettet(b.maske);
        closer(w);
    }
}

void Schreiber::metafile(const tmetafiledaten &m)
{
    const bool kurz = aufrecht(m.x1, m.y1, m.x2, m.y2, m.x3, m.y3);
    tag(w, kurz ? 'J' : 'j');
    k.ecken(kurz, m.x1, m.y1, m.x2, m.y2, m.x3, m.y3);
    k.eingebettet(m.bild);
    closer(w);
}

void Schreiber::objekt(std::int32_t p)
{
    const std::uint8_t typ = objekttypen[static_cast<std::size_t>(p)];
    const std::int32_t slot = poolindizes[static_cast<std::size_t>(p)];
    const std::uint8_t sperre = sperrmarken[static_cast<std::size_t>(p)];
    switch (typ) {
    case otLinie:
    case otWandachse:
    case otWandlinie: {
        const tliniendaten &r = linienpool[slot];
        attribute(sperre, r.farbe, std::pair(r.zweitfarbe(), r.zweifarbig), r.planteil, r.folie,
                  r.stift, r.linienstil);
        // Every reader applies the codes to every kind of line it creates.
        if (geaendert(z.linienenden, std::pair(r.linienanfang, r.linienende))) {
            tag(w, 'q');
            w.uint8(r.linienanfang);
            w.uint8(r.linienende);
            closer(w);
        }
        const bool hoehen = typ == otLinie && (r.z1() != 0 || r.z2() != 0);
        if (hoehen)
            w.felder(std::uint8_t{'3'}, r.x1, r.y1, r.z1(), r.x2, r.y2, r.z2());
        else
            k.linie(typ == otWandlinie ? 'W' : typ == otWandachse ? 'O' : 'L', r);
        break;
    }
    case otBogen: {
        const tbogendaten &r = bogenpool[slot];
        attribute(sperre, r.farbe, std::pair(r.randfarbe, r.zweifarbig), r.planteil, r.folie,
                  r.stift, r.linienstil);
        flaechenwinkel(r.schraffurdrehung, r.texturdrehung);
        const bool flaeche = !r.schraffur.isEmpty() || r.mitrand || r.texturnummer != 0;
        tag(w, flaeche ? 'b' : 'B');
        k.bogen(r);
        flaechenende(flaeche, r);
        break;
    }
    case otPolygon:
    case otSpline: {
        const Tpolygondaten &r = polygonpool[slot];
        attribute(sperre, r.farbe, std::pair(r.randfarbe, r.zweifarbig), r.planteil, r.folie,
                  r.stift, r.linienstil);
        if (typ == otPolygon && geaendert(z.polygonenden, std::pair(r.linienanfang, r.linienende))) {
            tag(w, '9');
            w.uint8(r.linienanfang);
            w.uint8(r.linienende);
            closer(w);
        }
        // The creators give every polygon and spline the current hatch background.
        if (geaendert(z.hintergrund, std::pair(r.hintergrundfarbe, r.hintergrund))) {
            tag(w, '%');
            w.int32(r.hintergrundfarbe);
            w.uint8(r.hintergrund);
            closer(w);
        }
        flaechenwinkel(r.schraffurdrehung, r.texturdrehung);
        const bool flaeche = flaechensatz(r);
        if (typ == otPolygon)
            tag(w, flaeche ? 'f' : 'F');
        else
            tag(w, flaeche ? 'a' : 'A');
        k.punkte(r);
        flaechenende(flaeche, r);
        if (typ == otSpline && !planmodus)
            w.uint8(r.splineart);
        break;
    }
    case otBezier: {
        const Tbezierdaten &r = bezierpool[slot];
        attribute(sperre, r.farbe, std::pair(r.randfarbe, r.zweifarbig), r.planteil, r.folie,
                  r.stift, r.linienstil);
        flaechenwinkel(r.schraffurdrehung, r.texturdrehung);
        const bool flaeche = flaechensatz(r);
        tag(w, flaeche ? 'k' : 'K');
        for (double v : {r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4})
            w.float64(v);
        flaechenende(flaeche, r);
        break;
    }
    case otVerlauf: {
        const Tpolygondaten &r = polygonpool[slot];
        attribute(sperre, r.farbe, std::nullopt, r.planteil, r.folie, std::nullopt, std::nullopt);
        tag(w, 'V');
        k.verlauf(r);
        if (!planmodus)
            w.uint8(r.transparenz);
        break;
    }
    case otBemassung: {
        const tmessdaten &r = bemassungspool[slot];
        attribute(sperre, r.farbe, std::nullopt, r.planteil, r.folie, std::nullopt, std::nullopt);
        tag(w, '#');
        w.int32(r.texthintergrundfarbe);
        closer(w);
        const bool kote = r.art == 12 || r.art == 13;
        if (kote) {
            tag(w, '8');
            w.uint8(r.bezugnichtaddieren);
            closer(w);
        }
        // The style travels with every kind, level marks too.
        if (geaendert(z.masslinienstil, r.masslinienstil)) {
            tag(w, '7');
            w.uint8(r.masslinienstil);
            closer(w);
        }
        if (geaendert(z.koten, std::tuple(r.kotenbezug, r.textstil, r.kotengroesse))) {
            tag(w, '6');
            w.float64(r.kotenbezug);
            w.uint8(r.textstil);
            // The width is optional: a value the reader would not take is left out.
            if (r.kotengroesse >= 0.01 && r.kotengroesse <= 100)
                w.float64(r.kotengroesse);
            closer(w);
        }
        if (!r.vortext.isEmpty() || !r.nachtext.isEmpty()) {
            tag(w, zdz::tague);
            w.shortString(r.vortext);
            w.shortString(r.nachtext);
            closer(w);
        }
        tag(w, zdz::tagae);
        w.uint8(r.optionen[3]);
        closer(w);
        tag(w, zdz::tagAe);
        w.uint8(r.platzmangelrechts);
        closer(w);
        tag(w, 'l');
        w.uint8(r.masslinienstift);
        w.uint8(r.hilfslinienstift);
        closer(w);
        tag(w, 'e');
        for (double v : {r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4})
            w.float64(v);
        w.uint8(r.art);
        w.float64(r.y5);
        w.float64(r.x5);
        k.massfelder(r);
        w.shortString(r.toleranzoben);
        w.shortString(r.toleranzunten);
        w.float32(r.toleranztexthoehe);
        // filled, radius, diameter d, diameter, unit, degree, plus-minus, not raised, tilde,
        // English decimals
        for (int i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10})
            w.uint8(r.optionen[i]);
        if (!planmodus) {
            w.uint8(r.keinenullen);
            w.uint8(r.masslinieausblenden);
            w.uint8(r.darstellungsart);
        }
        break;
    }
    case otText:
    case otKommentar: {
        const Tfliestextdaten &r = textpool[slot];
        attribute(sperre, r.textfarbe, std::nullopt, r.planteil, r.folie, std::nullopt, std::nullopt);
        k.text(typ == otText ? 'D' : 'o', r, false);
        break;
    }
    case otGruppenanfang: {
        const tgruppendaten &r = gruppenpool[slot];
        attribute(sperre, z.farbe.value_or(0), std::nullopt, r.planteil, r.folie, std::nullopt,
                  std::nullopt);
        symboldateien(r.name);
        k.gruppe(r);
        break;
    }
    case otGruppenende:
        if (geaendert(z.sperre, sperre)) {
            tag(w, 'N');
            w.uint8(sperre);
        }
        tag(w, 'Y');
        break;
    case otBitmap:
    case otPixelflaeche: {
        const tbitmapdaten &r = bitmappool[slot];
        attribute(sperre, z.farbe.value_or(0), std::nullopt, r.planteil, r.folie, std::nullopt,
                  std::nullopt);
        bild(r, typ == otPixelflaeche);
        return; // the picture records end with their own closers
    }
    case otMetafile: {
        const tmetafiledaten &r = metafilepool[slot];
        attribute(sperre, z.farbe.value_or(0), std::nullopt, r.planteil, r.folie, std::nullopt,
                  std::nullopt);
        metafile(r);
        return;
    }
    default:
        return;
    }
    closer(w);
}

std::uint8_t objektplanteilvon(std::int32_t p, std::uint8_t &folie)
{
    const std::int32_t s = poolindizes[static_cast<std::size_t>(p)];
    switch (objekttypen[static_cast<std::size_t>(p)]) {
    case otLinie:
    case otWandachse:
    case otWandlinie: folie = linienpool[s].folie; return linienpool[s].planteil;
    case otBogen: folie = bogenpool[s].folie; return bogenpool[s].planteil;
    case otPolygon:
    case otSpline:
    case otVerlauf: folie = polygonpool[s].folie; return polygonpool[s].planteil;
    case otBezier: folie = bezierpool[s].folie; return bezierpool[s].planteil;
    case otBemassung: folie = bemassungspool[s].folie; return bemassungspool[s].planteil;
    case otGruppenanfang: folie = gruppenpool[s].folie; return gruppenpool[s].planteil;
    case otBitmap:
    case otPixelflaeche: folie = bitmappool[s].folie; return bitmappool[s].planteil;
    case otText:
    case otKommentar: folie = textpool[s].folie; return textpool[s].planteil;
    case otMetafile: folie = metafilepool[s].folie; return metafilepool[s].planteil;
    default: folie = 0; return 0;
    }
}

QByteArray Schreiber::schreiben(std::int32_t &nichtgespeichert)
{
    nichtgespeichert = 0;
    // In memory: about the size of a line record per object, so a drawing of lines grows the
    // buffer once at most.
    w.reservieren(65536 + static_cast<qint64>(objektanzahl) * 48);
    kopf();
    freihand();
    ebenen();
    einheiten();
    if (!export_()) {
        tag(w, '&');
        w.int32(masseditfarbe);
        w.uint8(heftrandlinks);
        w.float64(kotengroesse);
        closer(w);
    }
    fortschritt(QStringLiteral("  Zeichnung speichern... "), 0);
    tabellen();

    const bool alle = notsicherungaktiv && aktuellerundoschritt == 0;
    int gezeigt = 0;
    const auto anteil = [](std::int32_t p) {
        return static_cast<int>(zd::roundHalfEven(100.0 * p / objektanzahl));
    };
    std::int32_t gleichbis = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        const std::int8_t st = erzeugungsschritte[static_cast<std::size_t>(p)];
        if (!alle && !objektvorhanden(st, aktuellerundoschritt))
            continue;
        const std::uint8_t typ = objekttypen[static_cast<std::size_t>(p)];
        if (export_() && typ != otGruppenende) {
            std::uint8_t folie = 0;
            const std::uint8_t pl = objektplanteilvon(p, folie);
            const std::uint8_t plw = pl == 0 ? 1 : pl;
            const std::uint8_t fw = folie == 0 ? 1 : folie;
            if (plw != aktivesplanteil || (folienexport && fw != aktivefolie))
                continue;
        }
        if (p > gleichbis) {
            const int prozent = anteil(p);
            if (prozent != gezeigt) {
                gezeigt = prozent;
                fortschritt(QStringLiteral("  Zeichnung speichern... "), prozent);
            }
            // The share only grows with p: up to a position just before its next step that
            // still gives it, it need not be worked out again.
            const auto kurzvor = static_cast<std::int32_t>((prozent + 0.5) * objektanzahl / 100.0) - 2;
            if (kurzvor > p && anteil(kurzvor) == prozent)
                gleichbis = kurzvor;
        }
        const qint64 vorher = w.position();
        objekt(p);
        // A failed device write is the file's failure, not the objects'.
        if (!w.werteok() || w.position() == vorher)
            ++nichtgespeichert;
    }
    tag(w, 'Z');
    w.shortString(zeichnungsdateidienste().druckername());
    fortschritt(QString(), 0);
    return w.daten();
}

} // namespace

QByteArray zeichnungsdateibytes(const QString &zielname, std::int32_t *nichtgespeichert)
{
    Schreiber s(zielname);
    std::int32_t n = 0;
    QByteArray d = s.schreiben(n);
    if (nichtgespeichert)
        *nichtgespeichert = n;
    return d;
}

bool zeichnungsdateischreiben(const QString &ziel)
{
    gespeichertflag = 1;
    std::int32_t nicht = 0;
    // A temporary file beside the target, renamed over it only when every byte was written.
    // The writer streams into it, so the disk takes the first blocks while the rest is made.
    QSaveFile datei(ziel);
    bool ok = datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (ok) {
        Schreiber s(ziel, &datei);
        s.schreiben(nicht);
        ok = s.ok();
    } else {
        // Nothing can be written: still count what could not have been, as a save does.
        zeichnungsdateibytes(ziel, &nicht);
    }
    if (nicht > 0)
        warnmeldung(QStringLiteral("Speichern unvollständig: ") + QString::number(nicht) +
                    QStringLiteral(" Objekte konnten nicht gespeichert werden!\r\n\r\n"
                                   "Eventuell ist der Datenträger voll oder es liegt ein anderes Problem vor.\r\n\r\n"
                                   "Versuchen Sie die Zeichnung auf einem anderen Speichermedium zu sichern."),
                zd::Symbol::Warnung);
    if (!kopierenaktiv)
        bereichberechnen();
    const int alt = ok ? zd::altdateibehalten(ziel) : -1;
    ok = ok && datei.commit();
    zd::altdateiloslassen(alt);
    if (!ok) {
        datei.cancelWriting();
        warnmeldung(QStringLiteral("Das Erstellen der Datei ") + ziel + QStringLiteral(" ist fehlgeschlagen!"),
                zd::Symbol::Warnung);
    }
    gespeichertflag = 0;
    return ok && nicht == 0;
}

bool zeichnungsdateischreiben() { return zeichnungsdateischreiben(speicherdateiname); }

bool planschreiben(const QString &ziel)
{
    const zd::Wertesicherung modus(planmodus);
    planmodus = true;
    return zeichnungsdateischreiben(ziel);
}

QByteArray planbytes()
{
    const zd::Wertesicherung modus(planmodus);
    planmodus = true;
    return zeichnungsdateibytes(QStringLiteral("plan.pla"));
}

