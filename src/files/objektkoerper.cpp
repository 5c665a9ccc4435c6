#include "files/objektkoerper.h"
#include "files/zdzintern.h"

#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "edit/bereich.h"
#include "edit/gruppenbearbeitung.h"

#include <QBuffer>

#include <algorithm>

namespace zdz {

void Koerperschreiber::bogen(const tbogendaten &r)
{
    punkt(r.mittex, r.mittey);
    w.felder(r.radiusx, r.radiusy, r.startwinkel, r.endwinkel, r.drehung);
}

// Never more points than the record's arrays hold.
static std::uint16_t punktzahl(const Tpolygondaten &r)
{
    return static_cast<std::uint16_t>(std::min<std::size_t>(
        r.punktanzahl, r.x.empty() || r.y.empty() ? 0 : std::min(r.x.size(), r.y.size()) - 1));
}

void Koerperschreiber::punkte(const Tpolygondaten &r)
{
    const std::uint16_t n = punktzahl(r);
    w.uint16(n);
    for (std::uint16_t i = 1; i <= n; ++i)
        punkt(r.x[i], r.y[i]);
}

void Koerperschreiber::verlauf(const Tpolygondaten &r)
{
    const std::uint16_t n = punktzahl(r);
    w.uint16(n);
    w.uint8(r.verlaufsart);
    if (r.verlaufsart == 7 || r.verlaufsart == 57 || r.verlaufsart == 107)
        w.uint16(r.punktanzahl2);
    w.int32(r.farbe);
    w.int32(r.zweitfarbe);
    for (std::uint16_t i = 1; i <= n; ++i)
        punkt(r.x[i], r.y[i]);
}

void Koerperschreiber::flaeche(bool mitflaeche, const QString &schraffur, std::uint8_t mitrand,
                               std::int32_t randfarbe, bool textur, std::uint16_t texturnummer,
                               std::uint8_t texturbyte, std::uint8_t transparenz)
{
    if (mitflaeche) {
        w.shortString(schraffur);
        w.uint8(mitrand);
        w.int32(randfarbe);
        if (textur) {
            w.uint16(texturnummer);
            w.uint8(texturbyte);
        }
    }
    w.uint8(transparenz);
}

void Koerperschreiber::text(std::uint8_t tag, const Tfliestextdaten &r, bool hoehezuerst)
{
    w.uint8('d');
    w.int32(r.zweitfarbe);
    w.uint8(r.stilbyte1);
    w.uint8(r.stilbyte2);
    w.uint8(r.stilbyte3);
    w.uint8(r.zeilenabstand);
    w.bytes(closer, 3);
    w.uint8(tag);
    punkt(r.x, r.y);
    if (hoehezuerst)
        w.felder(r.texthoehe, r.gemessenebreite);
    else
        w.felder(r.gemessenebreite, r.texthoehe);
    w.float32(r.winkel);
    w.uint8(r.ausrichtung);
    w.uint8(r.zeilenanzahl);
    w.shortString(r.fontname);
    for (int j = 1; j <= r.zeilenanzahl; ++j) {
        w.shortString(r.zeilen[j]);
        w.shortString(r.stile[j]);
    }
}

void Koerperschreiber::massfelder(const tmessdaten &r)
{
    w.shortString(r.masstext);
    w.uint8(r.begrenzungsart);
    w.uint8(r.textposition);
    w.shortString(r.fontname);
    w.float32(r.texthoehe);
    w.uint8(r.zahlformat);
    w.float32(r.begrenzungsgroesse);
    w.uint8(r.begrenzungsstift);
    w.float32(r.masslinienueberstand);
    w.float32(r.hilfslinienueberstand);
    w.float32(r.hilfslinienlaenge);
}

void Koerperschreiber::gruppe(const tgruppendaten &r)
{
    w.uint8('G');
    punkt(r.xmin, r.ymin);
    punkt(r.xmax, r.ymax);
    w.shortString(r.name);
}

void Koerperschreiber::ecken(bool kurz, double x1, double y1, double x2, double y2, double x3,
                             double y3)
{
    punkt(x1, y1);
    if (kurz) {
        w.felder(xw(x2), yw(y3));
    } else {
        punkt(x2, y2);
        punkt(x3, y3);
    }
}

void Koerperschreiber::texturbild(const QString &name, const QImage &bild)
{
    const bool jpeg = name.toUpper().endsWith(QLatin1String(".JPG"));
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (jpeg)
        bild.save(&puffer, "JPEG");
    else
        bild.save(&puffer, "PNG", 0); // quality 0: zlib level 9
    w.uint8(jpeg ? 'x' : 'X');
    w.shortString(name);
    eingebettet(daten);
}

Bogenkoerper bogenlesen(zd::BinaerLeser &l)
{
    Bogenkoerper b;
    b.mx = l.float64();
    b.my = l.float64();
    b.rx = l.float64();
    b.ry = l.float64();
    b.start = l.float32();
    b.ende = l.float32();
    b.drehung = l.float32();
    return b;
}

Flaechenkoerper flaechelesen(zd::BinaerLeser &l, bool mitflaeche, bool textur, bool transparenz)
{
    Flaechenkoerper f;
    if (mitflaeche) {
        f.schraffur = l.shortString();
        f.mitrand = l.uint8();
        f.randfarbe = l.int32();
        if (textur) {
            f.texturnummer = l.uint16();
            f.texturbyte = l.uint8();
        }
    }
    if (transparenz)
        f.transparenz = l.uint8();
    return f;
}

bool punktelesen(zd::BinaerLeser &l, std::uint16_t n, bool uebernehmen)
{
    if (n > punktpuffergroesse)
        return false;
    for (std::uint16_t i = 1; i <= n; ++i) {
        const double x = l.float64();
        const double y = l.float64();
        if (uebernehmen) {
            punktex[i] = x;
            punktey[i] = y;
        }
    }
    return l.ok();
}

void massfelderlesen(zd::BinaerLeser &l, tmessdaten &m)
{
    m.masstext = l.shortString();
    m.begrenzungsart = l.uint8();
    m.textposition = l.uint8();
    m.fontname = l.shortString();
    if (m.fontname.isEmpty())
        m.fontname = QStringLiteral("Arial");
    m.texthoehe = l.float32();
    m.zahlformat = l.uint8();
    m.begrenzungsgroesse = l.float32();
    m.begrenzungsstift = l.uint8();
    m.masslinienueberstand = l.float32();
    m.hilfslinienueberstand = l.float32();
    m.hilfslinienlaenge = l.float32();
}

Verlaufskopf verlaufskopflesen(zd::BinaerLeser &l)
{
    Verlaufskopf k;
    k.n = l.uint16();
    k.art = l.uint8();
    if (k.zweiteilig())
        k.n2 = l.uint16();
    k.farbe1 = l.int32();
    k.farbe2 = l.int32();
    return k;
}

void eckenlesen(zd::BinaerLeser &l, bool kurz, double e[6])
{
    e[0] = l.float64();
    e[1] = l.float64();
    e[2] = l.float64();
    if (kurz) {
        e[5] = l.float64();
        e[3] = e[1];
        e[4] = e[0];
    } else {
        e[3] = l.float64();
        e[4] = l.float64();
        e[5] = l.float64();
    }
}

Textkoerper textlesen(zd::BinaerLeser &l, bool alt, bool hoehezuerst)
{
    Textkoerper t;
    t.x = l.float64();
    t.y = l.float64();
    const float a = l.float32(), b = l.float32();
    t.hoehe = hoehezuerst ? a : b;
    t.breite = hoehezuerst ? b : a;
    t.winkel = l.float32();
    if (alt) {
        l.bytes(6);
        const QString z = l.shortString();
        t.font = l.shortString();
        t.zeilen.push_back(z);
        t.stile.push_back(QString(z.size(), QLatin1Char('0')));
        return t;
    }
    t.layout = l.uint8();
    const std::uint8_t m = l.uint8();
    t.font = l.shortString();
    for (int j = 0; j < m && l.ok(); ++j) {
        t.zeilen.push_back(l.shortString());
        t.stile.push_back(l.shortString());
    }
    return t;
}

QImage bildauspixeln(const QByteArray &pixel, int w, int h, qint64 zeilenbreite)
{
    QImage b(w, h, QImage::Format_RGB888);
    b.fill(Qt::white);
    for (int z = 0; z < h; ++z) {
        const qint64 anfang = qint64(h - 1 - z) * zeilenbreite;
        uchar *ziel = b.scanLine(z);
        for (int s = 0; s < w; ++s) {
            const qint64 q = anfang + 3 * s;
            if (q + 2 >= pixel.size())
                break;
            ziel[3 * s] = static_cast<uchar>(pixel[q + 2]);
            ziel[3 * s + 1] = static_cast<uchar>(pixel[q + 1]);
            ziel[3 * s + 2] = static_cast<uchar>(pixel[q]);
        }
    }
    return b;
}

QString pngname(const QString &name)
{
    return name.size() >= 4 ? name.left(name.size() - 4) + QStringLiteral(".PNG") : name;
}

void objektstempeln(std::int32_t p)
{
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
}

std::int32_t linieanlegen(std::uint8_t tag, double x1, double y1, double x2, double y2,
                          std::int32_t farbe, std::int32_t zweitfarbe, std::uint8_t zweifarbig)
{
    const std::int32_t p = linieerzeugen(inzeichnung, farbe, zweitfarbe, x1, y1, x2, y2, zweifarbig);
    if (p > 0 && tag == 'W')
        setobjekttyp(p, otWandlinie);
    else if (p > 0 && tag == 'O')
        setobjekttyp(p, otWandachse);
    return p;
}

std::int32_t bogenanlegen(const Bogenkoerper &b, std::int32_t farbe, std::uint8_t mitrand,
                          std::int32_t randfarbe, std::int16_t texturnummer,
                          std::uint8_t texturmassstab, std::int16_t texturdrehung,
                          const QString &schraffur, float schraffurwinkel,
                          std::uint8_t transparenz, std::uint8_t zweifarbig)
{
    const std::int32_t p = bogenvollerzeugen(inzeichnung, farbe, mitrand, b.mx, b.my, b.rx, b.ry,
                                             b.start, b.ende, b.drehung, randfarbe, texturnummer,
                                             texturmassstab, texturdrehung, schraffur,
                                             schraffurwinkel, transparenz, zweifarbig);
    if (p > 0) {
        // The creator keeps its start values for 0; the file's values are exact. The angles
        // stay as the creator normalised them.
        tbogendaten &r = bogenpool[poolindizes[static_cast<std::size_t>(p)]];
        r.texturnummer = texturnummer;
        r.texturmassstab = texturmassstab;
    }
    return p;
}

std::int32_t verlaufanlegen(const Verlaufskopf &k, std::uint8_t transparenz)
{
    // The creator takes the outline's first part in punktanzahl and all points in punktanzahl2.
    punktanzahl = k.zweiteilig() ? k.n2 : k.n;
    punktanzahl2 = k.zweiteilig() ? k.n : 0;
    const std::int32_t p = verlaufserzeugen(inzeichnung, k.art, k.farbe1, k.farbe2, 0, 0);
    if (p > 0)
        polygonpool[poolindizes[static_cast<std::size_t>(p)]].transparenz = transparenz;
    return p;
}

std::int32_t textanlegen(const Textkoerper &t, bool kommentar, std::int32_t farbe,
                         std::int32_t grundfarbe, const std::uint8_t stil[4], bool puffersichern)
{
    const std::size_t n = t.zeilen.size();
    std::vector<QString> altz, alts;
    if (puffersichern) {
        altz.assign(textzeilen + 1, textzeilen + 1 + n);
        alts.assign(textzeilenstile + 1, textzeilenstile + 1 + n);
    }
    for (std::size_t j = 0; j < n; ++j) {
        textzeilen[j + 1] = t.zeilen[j];
        textzeilenstile[j + 1] = t.stile[j];
    }
    const auto m = static_cast<std::uint8_t>(n);
    const std::int32_t p = kommentar
        ? kommentarerzeugen(inzeichnung, t.font, m, t.x, t.y, t.breite, t.hoehe, t.winkel, t.layout,
                            farbe, grundfarbe, stil[0], stil[1], stil[2], stil[3])
        : texterzeugen(inzeichnung, t.font, m, t.x, t.y, t.breite, t.hoehe, t.winkel, t.layout,
                       farbe, grundfarbe, stil[0], stil[1], stil[2], stil[3]);
    if (puffersichern)
        for (std::size_t j = 0; j < n; ++j) {
            textzeilen[j + 1] = altz[j];
            textzeilenstile[j + 1] = alts[j];
        }
    return p;
}

std::int32_t gruppeanlegen(double x1, double y1, double x2, double y2, const QString &name)
{
    const double b[4] = {bereichxmin, bereichymin, bereichxmax, bereichymax};
    bereichxmin = x1;
    bereichymin = y1;
    bereichxmax = x2;
    bereichymax = y2;
    gruppenname = name;
    const std::int32_t p = gruppenanfangerzeugen();
    bereichxmin = b[0];
    bereichymin = b[1];
    bereichxmax = b[2];
    bereichymax = b[3];
    return p;
}

} // namespace zdz
