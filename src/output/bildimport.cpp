#include "output/bildimport.h"

#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/bitmapobjekte.h"
#include "core/werkzeugcodes.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "files/einstellungsgruppen.h"
#include "interaction/werkzeugstart.h"
#include "output/Tpdfimport.h"
#include "output/ausgabedienste.h"
#include "output/magickbild.h"
#include "platform/dialoge.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <bit>
#include <cmath>
#include <utility>

QPointer<Tpdfimport> pdfimportfenster;

Ausgabedienste &ausgabedienste()
{
    static Ausgabedienste d;
    return d;
}

namespace {

constexpr int kHilfethema = 10106;

const char *const kFilter =
    "BMP-Dateien (*.bmp)|*.bmp|GIF-Dateien (*.gif)|*.gif|JPEG-Dateien (*.jpg)|*.jpg;*.jpeg|PCX-Dateien (*.pcx)|*.pcx|"
    "PCD-Dateien (*.pcd)|*.pcd|PDF-Dateien (*.pdf)|*.pdf|PNG-Dateien (*.png)|*.png|PSD-Dateien (*.psd)|*.psd|"
    "TIFF-Dateien (*.tif)|*.tif;*.tiff|Metafiles (*.wmf)|*.wmf|Alle Grafikdateien|*.bmp;*.jpg;*.jpeg;*.pcx;*.pcd;*.pdf;"
    "*.png;*.psd;*.tif;*.tiff;*.wmf;*.gif";

// The extensions (upper case, no dot) whose pictures Magick++ reads.
bool magickendung(const QString &e)
{
    return e == QLatin1String("PSD") || e == QLatin1String("PCD") || e == QLatin1String("PCX");
}

// Photos and scans come in as they are meant to be seen: a JPEG's EXIF orientation and a TIFF's
// orientation tag are applied (turns and mirrors), other formats keep their stored pixel order.
bool gedrehtlesen(const char *format)
{
    return qstrcmp(format, "jpeg") == 0 || qstrcmp(format, "tiff") == 0;
}

QImage lesen(QIODevice &d, const char *format)
{
    QImageReader r(&d, format);
    r.setAutoTransform(gedrehtlesen(format));
    return r.read();
}

QImage lesen(const QByteArray &daten, const char *format)
{
    QBuffer b;
    b.setData(daten);
    b.open(QIODevice::ReadOnly);
    return lesen(b, format);
}

// The image library's TIFF reader refuses some files other programs write (16-bit CMYK); the
// second reader takes those, turned by their orientation tag as well. Both read from the file
// itself, so a large scan is not held in memory whole beside its picture.
QImage tiffbild(QFile &datei)
{
    QImage b = lesen(datei, "tiff");
    return b.isNull() ? tiffbildlesen(datei) : b;
}

// Whether the bytes hold the whole first picture of the format. The image library and the PSD
// reader take a file that ends early as far as it goes (the rest grey or noise), which a damaged
// file must not be. Formats whose readers refuse a short file themselves pass.
bool jpegganz(const QByteArray &d)
{
    const auto *p = reinterpret_cast<const uchar *>(d.constData());
    const qsizetype n = d.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    qsizetype i = 2;
    while (i + 1 < n) {
        if (p[i] != 0xFF) { // scan data, or bytes the decoder skips before a marker
            ++i;
            continue;
        }
        const uchar m = p[i + 1];
        if (m == 0xFF) {
            ++i;
        } else if (m == 0xD9) {
            return true;
        } else if (m == 0x00 || m == 0x01 || m == 0xD8 || (m >= 0xD0 && m <= 0xD7)) {
            i += 2;
        } else {
            if (i + 3 >= n)
                return false;
            i += 2 + (p[i + 2] << 8 | p[i + 3]);
        }
    }
    return false;
}

bool gifganz(const QByteArray &d)
{
    const auto *p = reinterpret_cast<const uchar *>(d.constData());
    const qsizetype n = d.size();
    if (n < 13)
        return false;
    qsizetype i = 13;
    if (p[10] & 0x80)
        i += 3 << ((p[10] & 7) + 1);
    const auto bloecke = [&] { // data sub-blocks up to their terminator
        while (i < n && p[i] != 0)
            i += 1 + p[i];
        return i++ < n;
    };
    while (i < n) {
        const uchar art = p[i++];
        if (art == 0x21) {
            ++i;
            if (!bloecke())
                return false;
        } else if (art == 0x2C) {
            if (i + 9 > n)
                return false;
            const uchar flags = p[i + 8];
            i += 9;
            if (flags & 0x80)
                i += 3 << ((flags & 7) + 1);
            ++i; // LZW code size
            return i <= n && bloecke();
        } else {
            return false;
        }
    }
    return false;
}

bool bmpganz(const QByteArray &d)
{
    const auto *p = reinterpret_cast<const uchar *>(d.constData());
    const qsizetype n = d.size();
    if (n < 26)
        return false;
    auto u16 = [&](qsizetype o) { return quint32(p[o] | p[o + 1] << 8); };
    auto u32 = [&](qsizetype o) { return u16(o) | u16(o + 2) << 16; };
    const quint32 kopf = u32(14);
    const qsizetype start = u32(10);
    qint64 w, h;
    quint32 bits, art = 0;
    if (kopf == 12) {
        w = u16(18);
        h = u16(20);
        bits = u16(24);
    } else {
        if (n < 34)
            return false;
        w = qint32(u32(18));
        h = qint32(u32(22));
        bits = u16(28);
        art = u32(30);
    }
    h = std::abs(h);
    if (art == 0 || art == 3 || art == 6) {
        if (h == 0 || w < 0)
            return true;
        // Rows counted against the bytes left, since a damaged header's size overflows the product.
        const qint64 zeile = (w * bits + 31) / 32 * 4, letzte = (w * bits + 7) / 8;
        return start + letzte <= n && (zeile == 0 || h - 1 <= (n - start - letzte) / zeile);
    }
    if (art != 1 && art != 2)
        return true;
    // Run-length codes: whole when they reach the end mark or the last row's end.
    qint64 zeilen = 0;
    for (qsizetype i = start; i + 1 < n;) {
        const uchar a = p[i], b = p[i + 1];
        i += 2;
        if (a != 0)
            continue;
        if (b == 0 && ++zeilen >= h)
            return true;
        if (b == 1)
            return true;
        if (b == 2)
            i += 2;
        else if (b > 2)
            i += ((art == 1 ? b : (b + 1) / 2) + 1) & ~1;
    }
    return false;
}

bool psdganz(const QByteArray &d)
{
    const auto *p = reinterpret_cast<const uchar *>(d.constData());
    const qsizetype n = d.size();
    if (n < 26)
        return false;
    auto u16 = [&](qsizetype o) { return quint32(p[o] << 8 | p[o + 1]); };
    auto u32 = [&](qsizetype o) { return u16(o) << 16 | u16(o + 2); };
    const bool gross = u16(4) == 2;
    const qint64 kanaele = u16(12), h = u32(14), w = u32(18), tiefe = u16(22);
    if (h > 300000 || w > 300000) // beyond the format's own limit
        return false;
    qint64 i = 26;
    for (int abschnitt = 0; abschnitt < 3; ++abschnitt) {
        if (i + 8 > n)
            return false;
        const bool lang = gross && abschnitt == 2;
        const quint64 laenge = lang ? quint64(u32(i)) << 32 | u32(i + 4) : u32(i);
        if (laenge > quint64(n)) // a large file's 64-bit length must not turn negative
            return false;
        i += (lang ? 8 : 4) + qint64(laenge);
    }
    if (i + 2 > n)
        return false;
    const quint32 art = u16(i);
    i += 2;
    const qint64 zeilen = kanaele * h;
    if (art == 0) {
        const qint64 zeile = (w * tiefe + 7) / 8;
        return zeile == 0 || zeilen <= (n - i) / zeile;
    }
    if (art != 1)
        return true;
    const int breite = gross ? 4 : 2;
    if (i + zeilen * breite > n)
        return false;
    qint64 summe = 0;
    for (qint64 z = 0; z < zeilen; ++z)
        summe += gross ? u32(i + 4 * z) : u16(i + 2 * z);
    return i + zeilen * breite + summe <= n;
}

bool ganz(const QByteArray &daten, const QString &endung)
{
    if (endung == QLatin1String(".JPG") || endung == QLatin1String(".JPEG"))
        return jpegganz(daten);
    if (endung == QLatin1String(".GIF"))
        return gifganz(daten);
    if (endung == QLatin1String(".BMP"))
        return bmpganz(daten);
    if (endung == QLatin1String(".PSD"))
        return psdganz(daten);
    return true;
}

// The image library widens a BMP's colour field of k < 8 bits by shifting it (a 5-bit 31 becomes
// 248, so white is not white); spread it over the whole range as other readers do.
void bmpfelderspreizen(const QByteArray &d, QImage &b)
{
    const auto *p = reinterpret_cast<const uchar *>(d.constData());
    auto u32 = [&](int o) { return quint32(p[o] | p[o + 1] << 8 | p[o + 2] << 16) | quint32(p[o + 3]) << 24; };
    if (d.size() < 54 || u32(14) < 40)
        return;
    const quint32 bits = p[28] | p[29] << 8, art = u32(30);
    quint32 masken[3] = {0x7C00, 0x03E0, 0x001F};
    if (art == 3 || art == 6) {
        if (d.size() < 66)
            return;
        for (int k = 0; k < 3; ++k)
            masken[k] = u32(54 + 4 * k);
        // With an alpha field the library scales the fields itself.
        if (d.size() >= 70 && (art == 6 || u32(14) >= 56) && u32(66) != 0)
            return;
    } else if (art != 0 || bits != 16) {
        return;
    }
    if (bits != 16 && bits != 32)
        return;
    uchar tabelle[3][256];
    bool noetig = false;
    for (int k = 0; k < 3; ++k) {
        const int n = std::popcount(masken[k]);
        const bool schmal = n > 0 && n < 8;
        noetig = noetig || schmal;
        const int hoechster = schmal ? (1 << n) - 1 : 1;
        for (int v = 0; v < 256; ++v)
            tabelle[k][v] = schmal ? uchar(((v >> (8 - n)) * 255 + hoechster / 2) / hoechster) : uchar(v);
    }
    if (!noetig)
        return;
    b = b.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y) {
        QRgb *z = reinterpret_cast<QRgb *>(b.scanLine(y));
        for (int x = 0; x < b.width(); ++x)
            z[x] = qRgb(tabelle[0][qRed(z[x])], tabelle[1][qGreen(z[x])], tabelle[2][qBlue(z[x])]);
    }
}

// A picture with alpha as it shows over the sheet (only a PNG's alpha becomes a mask).
QImage aufweiss(const QImage &b)
{
    QImage w(b.size(), QImage::Format_RGB888);
    w.fill(Qt::white);
    QPainter m(&w);
    m.drawImage(0, 0, b);
    return w;
}

// The mask of a PNG: its alpha as grey (white where the picture has no alpha).
QImage pngmaske(const QImage &png)
{
    QImage m(png.size(), QImage::Format_RGB888);
    m.fill(Qt::white);
    if (!png.hasAlphaChannel())
        return m;
    const QImage a = png.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *q = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        uchar *z = m.scanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            const uchar v = uchar(qAlpha(q[x]));
            z[3 * x] = z[3 * x + 1] = z[3 * x + 2] = v;
        }
    }
    return m;
}

// The size of a placeable WMF or an EMF in mm; false when the bytes are neither.
bool metafilegroesse(const QByteArray &d, double &w, double &h)
{
    auto u16 = [&](int o) { return int(quint8(d[o]) | quint8(d[o + 1]) << 8); };
    auto s16 = [&](int o) { return int(qint16(u16(o))); };
    auto s32 = [&](int o) { return qint32(quint32(u16(o)) | quint32(u16(o + 2)) << 16); };
    if (d.size() >= 22 && quint32(s32(0)) == 0x9AC6CDD7u) {
        const int einheiten = u16(14);
        if (einheiten <= 0)
            return false;
        w = (s16(10) - s16(6)) * 25.4 / einheiten;
        h = (s16(12) - s16(8)) * 25.4 / einheiten;
        return w > 0 && h > 0;
    }
    if (d.size() >= 88 && s32(0) == 1 && d.mid(40, 4) == QByteArray(" EMF")) {
        // rclFrame in hundredths of a millimetre; its edges of a damaged file may lie the
        // whole 32-bit range apart
        w = (double(s32(32)) - s32(24)) / 100.0;
        h = (double(s32(36)) - s32(28)) / 100.0;
        return w > 0 && h > 0;
    }
    return false;
}

struct Beschaeftigt {
    Beschaeftigt() { beschaeftigt = 1; }
    ~Beschaeftigt()
    {
        beschaeftigt = 0;
        ausgabedienste().wartecursor(false);
    }
};

std::int32_t einsetzen(const Gelesenesbild &g, double x1, double y1, double x2, double y2, double x3, double y3)
{
    // The store keeps a picture as PNG; one it cannot encode (wider than the format allows, as
    // a damaged header can declare) inserts nothing instead of an empty picture, and so does one
    // larger than the store decodes again (the image library's allocation limit, 4 bytes a
    // pixel), which would be kept but never shown.
    const double grenze = QImageReader::allocationLimit() * 1048576.0;
    if (!g.metafile && grenze > 0 && 4.0 * g.bild.width() * g.bild.height() > grenze)
        return 0;
    const QByteArray png = g.metafile ? QByteArray() : bildalspng(g.bild, 1);
    if (!g.metafile && png.isEmpty())
        return 0;
    undoschritt();
    const std::int32_t p = g.metafile ? metafileerzeugen(inzeichnung, g.metadaten, x1, y1, x2, y2, x3, y3)
                                      : bitmapausstromerzeugen(inzeichnung, png, x1, y1, x2, y2, x3, y3, 0);
    if (p <= 0)
        return 0;
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    if (!g.metafile) {
        // The picture the stream was made from is what its decoding gives: the first draw
        // shows it without decoding a second copy beside it.
        bitmapzeichenkopievorlegen(p, g.bild);
        if (!g.maske.isNull())
            setbitmapmaske(p, g.maske);
    }
    return p;
}

void auswahlweg()
{
    if (auswahlvorhanden == 1) {
        auswahlaufheben();
        rahmenloeschen();
    }
}

} // namespace

zd::Vorschaubild bildvorschau(const QString &pfad, QSize rahmen)
{
    const auto ganz = [](const QImage &b) { return zd::Vorschaubild{b, b.size()}; };
    const QString e = QFileInfo(pfad).suffix().toUpper();
    if (e == QLatin1String("PDF"))
        return ganz(ladevorschau(pfad));
    if (magickendung(e)) {
        QFile f(pfad);
        return ganz(f.open(QIODevice::ReadOnly) ? magickbildlesen(f.readAll(), qPrintable(e)) : QImage());
    }
    if (e == QLatin1String("TIF") || e == QLatin1String("TIFF")) {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // A scan need not be decoded whole for a thumbnail; what the small read leaves (a damaged
        // file among them) the whole picture's readers decide, as on import.
        if (rahmen.isValid()) {
            zd::Vorschaubild v;
            v.bild = tiffvorschaulesen(f, rahmen, v.groesse);
            if (!v.bild.isNull())
                return v;
            if (!f.seek(0))
                return {};
        }
        return ganz(tiffbild(f));
    }
    QImageReader r(pfad);
    r.setAutoTransform(gedrehtlesen(r.format().constData()));
    // A reader that decodes at a reduced size itself (JPEG) is asked for twice the pane's size.
    const QSize gespeichert = r.size();
    if (rahmen.isValid() && gespeichert.isValid() && r.supportsOption(QImageIOHandler::ScaledSize)) {
        const double f = std::max(double(gespeichert.width()) / rahmen.width(), double(gespeichert.height()) / rahmen.height()) / 2;
        if (f >= 2) {
            QSize ganzgroesse = gespeichert;
            if (r.transformation() & QImageIOHandler::TransformationRotate90)
                ganzgroesse.transpose();
            r.setScaledSize(QSize(std::max(1, int(gespeichert.width() / f)), std::max(1, int(gespeichert.height() / f))));
            const QImage b = r.read();
            return {b, b.isNull() ? QSize() : ganzgroesse};
        }
    }
    return ganz(r.read());
}

int bmpdpi(const QByteArray &datei)
{
    if (datei.size() < 42)
        return 0;
    const quint32 ppm = quint32(quint8(datei[38])) | quint32(quint8(datei[39])) << 8 | quint32(quint8(datei[40])) << 16
                        | quint32(quint8(datei[41])) << 24;
    if (ppm == 0 || ppm > 0x7FFFFFFF)
        return 0;
    return int(std::nearbyint(ppm / 39.370079));
}

void bildgroesseaufblatt(int pw, int ph, double blattb, double blatth, double &w, double &h)
{
    double f = 1;
    if (pw / 3.0 > blattb)
        f = pw / 3.0 / blattb;
    if (ph / 3.0 > blatth && ph / 3.0 / blatth > f)
        f = ph / 3.0 / blatth;
    w = pw / 3.0 / f;
    h = ph / 3.0 / f;
}

Gelesenesbild bilddateilesen(const QString &pfad, bool mitdialog)
{
    Gelesenesbild g;
    const QString e = QLatin1Char('.') + QFileInfo(pfad).suffix().toUpper();
    if (e == QLatin1String(".SVG"))
        return g;
    if (e == QLatin1String(".PDF")) {
        // Without the window (macros) there is no page to take: nothing is inserted.
        if (!mitdialog)
            return g;
        pdfimportdatei = pfad;
        std::unique_ptr<Tpdfimport> eigenes;
        Tpdfimport *fenster = pdfimportfenster.data();
        if (!fenster) {
            eigenes = std::make_unique<Tpdfimport>();
            fenster = eigenes.get();
        }
        zd::formzeigen(*fenster);
        const QImage seite = fenster->seitenbild();
        if (seite.isNull())
            return g;
        g.bild = seite.convertToFormat(QImage::Format_RGB888);
        g.dpi = int(std::nearbyint(seite.dotsPerMeterX() / 39.370079));
        g.ok = true;
        return g;
    }
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return g;
    const bool tiff = e == QLatin1String(".TIF") || e == QLatin1String(".TIFF");
    const QByteArray daten = tiff ? QByteArray() : f.readAll();
    if (mitdialog && e == QLatin1String(".WMF")) {
        if (!metafilegroesse(daten, g.metabreite, g.metahoehe))
            return g;
        g.metafile = true;
        g.metadaten = daten;
        g.ok = true;
        return g;
    }
    if (!ganz(daten, e))
        return g;
    QImage b;
    if (e == QLatin1String(".JPG") || e == QLatin1String(".JPEG"))
        b = lesen(daten, "jpeg");
    else if (e == QLatin1String(".PNG"))
        b = lesen(daten, "png");
    else if (e == QLatin1String(".GIF"))
        b = lesen(daten, "gif");
    else if (mitdialog && tiff)
        b = tiffbild(f);
    else if (mitdialog && magickendung(e.mid(1)))
        b = magickbildlesen(daten, qPrintable(e.mid(1)));
    else if (e == QLatin1String(".BMP")) {
        b = lesen(daten, "bmp");
        if (!b.isNull())
            bmpfelderspreizen(daten, b);
        g.dpi = bmpdpi(daten);
    }
    // A bitmap file under any other extension is not taken over (it would make an empty
    // picture).
    if (b.isNull())
        return g;
    if (e == QLatin1String(".PNG"))
        g.maske = pngmaske(b);
    if (b.hasAlphaChannel() && e != QLatin1String(".PNG")) {
        g.bild = aufweiss(b);
    } else {
        // Where it lies: a scan's picture is not held at two depths at once.
        b.convertTo(QImage::Format_RGB888);
        g.bild = std::move(b);
    }
    g.ok = true;
    return g;
}

namespace {

// The start of both import routines: the arrow tool's code while they run, or the help topic
// in help mode (then false).
bool importbeginnen(std::uint16_t &werkzeugvorher)
{
    makrobitmapmodus = 0;
    werkzeugvorher = werkzeug;
    werkzeug = wzPfeil;
    Ausgabedienste &d = ausgabedienste();
    if (!d.kontexthilfeaktiv())
        return true;
    d.hilfezeigen(kHilfethema);
    d.kontexthilfebeenden();
    werkzeug = werkzeugvorher;
    return false;
}

} // namespace

void Bitmap2Click()
{
    std::uint16_t werkzeugvorher = wzKein;
    if (!importbeginnen(werkzeugvorher))
        return;
    Ausgabedienste &d = ausgabedienste();
    Beschaeftigt b;
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("Grafik importieren");
    a.filter = QString::fromLatin1(kFilter);
    a.filterIndex = grafikimportfilter > 0 ? grafikimportfilter : 1;
    a.ordner = bitmappfad;
    a.vorschau = bildvorschau;
    const auto antwort = zd::dialoge().dateiOeffnen(a);
    if (!antwort || antwort->datei().isEmpty()) {
        werkzeug = werkzeugvorher;
        return;
    }
    d.wartecursor(true);
    const QString pfad = antwort->datei();
    bitmappfad = QFileInfo(pfad).absolutePath() + QLatin1Char('/');
    auswahlweg();
    const Gelesenesbild g = bilddateilesen(pfad, true);
    werkzeug = werkzeugvorher;
    if (!g.ok)
        return;
    double w = g.metabreite, h = g.metahoehe;
    if (!g.metafile) {
        if (g.dpi != 0) {
            w = g.bild.width() / double(g.dpi) * 25.4;
            h = g.bild.height() / double(g.dpi) * 25.4;
        } else {
            bildgroesseaufblatt(g.bild.width(), g.bild.height(), blattbreite, blatthoehe, w, h);
        }
    }
    const double x = blattlinks, y = blattoben;
    const std::int32_t p = einsetzen(g, x, y, x + w, y, x, y + h);
    if (p <= 0)
        return;
    objektzeichnen(objektanzahl, true);
    pfeilaktiv();
    setmarkiert(objektanzahl, 1);
    auswahlvorhanden = 1;
    bereichberechnen();
    rahmenzeichnen();
    objektposition = objektanzahl;
}

bool makrobitmap(const QString &pfad, double x, double y, double breite, double hoehe)
{
    std::uint16_t werkzeugvorher = wzKein;
    if (!importbeginnen(werkzeugvorher))
        return false;
    Ausgabedienste &d = ausgabedienste();
    bool eingefuegt = false;
    {
        Beschaeftigt b;
        if (!pfad.isEmpty()) {
            d.wartecursor(true);
            auswahlweg();
            const Gelesenesbild g = bilddateilesen(pfad, false);
            if (g.ok) {
                const std::int32_t p = einsetzen(g, x, y, x + breite, y, x, y + hoehe);
                if (p > 0) {
                    objektzeichnen(p, true);
                    eingefuegt = true;
                }
            }
        }
    }
    werkzeug = werkzeugvorher;
    return eingefuegt;
}
