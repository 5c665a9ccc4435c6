#include "cmyktiff.h"

#include <QIODevice>
#include <QImage>
#include <QImageReader>

#include <tiffio.h>

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// One reader's own position in the shared device: a planar file is read by one reader a plane,
// each going down its plane's rows.
struct Quelle {
    QIODevice *geraet;
    qint64 stelle = 0;
};

tmsize_t lesen(thandle_t h, void *puffer, tmsize_t n)
{
    auto *q = static_cast<Quelle *>(h);
    if (q->geraet->pos() != q->stelle && !q->geraet->seek(q->stelle))
        return -1;
    const qint64 gelesen = q->geraet->read(static_cast<char *>(puffer), qint64(n));
    if (gelesen > 0)
        q->stelle += gelesen;
    return tmsize_t(gelesen);
}

tmsize_t schreiben(thandle_t, void *, tmsize_t)
{
    return -1;
}

toff_t suchen(thandle_t h, toff_t weite, int woher)
{
    auto *q = static_cast<Quelle *>(h);
    qint64 ziel = qint64(weite);
    if (woher == SEEK_CUR)
        ziel += q->stelle;
    else if (woher == SEEK_END)
        ziel += q->geraet->size();
    if (ziel < 0)
        return toff_t(-1);
    q->stelle = ziel;
    return toff_t(ziel);
}

int schliessen(thandle_t)
{
    return 0;
}

toff_t groesse(thandle_t h)
{
    return toff_t(static_cast<Quelle *>(h)->geraet->size());
}

int abbilden(thandle_t, void **, toff_t *)
{
    return 0;
}

void freigeben(thandle_t, void *, toff_t) {}

// Any error makes the file unreadable, as the other reader has it; warnings of a readable file
// do not.
int fehler(TIFF *, void *fehlerhaft, const char *, const char *, va_list)
{
    *static_cast<bool *>(fehlerhaft) = true;
    return 1;
}

int warnung(TIFF *, void *, const char *, const char *, va_list)
{
    return 1;
}

struct Tiff {
    Quelle quelle;
    bool fehlerhaft = false;
    TIFF *t = nullptr;
    ~Tiff()
    {
        if (t)
            TIFFClose(t);
    }
    bool oeffnen(QIODevice &geraet)
    {
        quelle.geraet = &geraet;
        TIFFOpenOptions *o = TIFFOpenOptionsAlloc();
        TIFFOpenOptionsSetErrorHandlerExtR(o, fehler, &fehlerhaft);
        TIFFOpenOptionsSetWarningHandlerExtR(o, warnung, nullptr);
        t = TIFFClientOpenExt("TIFF", "rm", &quelle, lesen, schreiben, suchen, schliessen, groesse, abbilden, freigeben, o);
        TIFFOpenOptionsFree(o);
        return t && !fehlerhaft;
    }
};

// A channel of sRGB from its ink and the black, both at 16 bits: the other reader's sums and
// roundings, so that its pictures come out alike to the level.
inline uchar kanal(unsigned farbe, unsigned schwarz)
{
    constexpr double voll = 65535.0;
    const double v = voll - (1.0 / voll * double(farbe) * (voll - double(schwarz)) + double(schwarz));
    const unsigned q = v <= 0.0 ? 0u : v >= voll ? 65535u : unsigned(v + 0.5);
    return uchar(((q + 128u) - ((q + 128u) >> 8)) >> 8);
}

// Where the stored pixels of a row go in the picture turned by its orientation: the first one's
// place and the step to the next, in bytes of the turned picture of `tiefe` bytes a pixel (whose
// width is the stored height where a turn is a quarter).
struct Zeilenweg {
    qsizetype anfang, schritt;
};

Zeilenweg zeilenweg(int ausrichtung, int w, int h, int y, qsizetype zeilenlaenge, int tiefe = 3)
{
    const auto at = [&](qsizetype x, qsizetype zy) { return zy * zeilenlaenge + tiefe * x; };
    switch (ausrichtung) {
    case 2: return {at(w - 1, y), -tiefe};
    case 3: return {at(w - 1, h - 1 - y), -tiefe};
    case 4: return {at(0, h - 1 - y), tiefe};
    case 5: return {at(y, 0), zeilenlaenge};
    case 6: return {at(h - 1 - y, 0), zeilenlaenge};
    case 7: return {at(h - 1 - y, w - 1), -zeilenlaenge};
    case 8: return {at(y, w - 1), -zeilenlaenge};
    default: return {at(0, y), tiefe};
    }
}

// n pixels of a row (its interleaved samples in the first pointer, or one plane in each),
// converted and laid along the row's way from `ziel`, `schritt` bytes apart.
template <typename Probe>
void umsetzen(const std::array<const Probe *, 4> &ebenen, bool getrennt, int n, uchar *ziel, qsizetype schritt)
{
    constexpr unsigned breit = sizeof(Probe) == 1 ? 257u : 1u;
    for (int i = 0; i < n; ++i, ziel += schritt) {
        unsigned c, m, g, k;
        if (getrennt) {
            c = ebenen[0][i], m = ebenen[1][i], g = ebenen[2][i], k = ebenen[3][i];
        } else {
            const Probe *p = ebenen[0] + 4 * i;
            c = p[0], m = p[1], g = p[2], k = p[3];
        }
        k *= breit;
        ziel[0] = kanal(c * breit, k);
        ziel[1] = kanal(m * breit, k);
        ziel[2] = kanal(g * breit, k);
    }
}

// The rows of a four-ink file in their stored order, each run of pixels handed to the sink
// (`anfang` with the size, bits, layout and orientation once; `ablegen` with the run's planes, its
// length and place). False with `fremd` set when the file is of another kind.
template <typename Ablage>
bool vierfarben(QIODevice &quelle, bool &fremd, Ablage &ablage)
{
    fremd = true;
    Tiff erste;
    if (!erste.oeffnen(quelle))
        return false;
    TIFF *t = erste.t;
    uint16_t photometrie = 0, proben = 0, bits = 0, format = SAMPLEFORMAT_UINT, anordnung = PLANARCONFIG_CONTIG,
             ausrichtung = ORIENTATION_TOPLEFT, zusatzanzahl = 0;
    uint16_t *zusatz = nullptr;
    uint32_t w = 0, h = 0;
    if (!TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &photometrie) || photometrie != PHOTOMETRIC_SEPARATED)
        return false;
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &proben);
    TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(t, TIFFTAG_EXTRASAMPLES, &zusatzanzahl, &zusatz);
    if (proben != 4 || zusatzanzahl != 0 || (bits != 8 && bits != 16) || format != SAMPLEFORMAT_UINT)
        return false;
    // Four inks and nothing else, at 8 or 16 bits: the kind of file this reader decodes itself.
    fremd = false;
    TIFFGetFieldDefaulted(t, TIFFTAG_PLANARCONFIG, &anordnung);
    TIFFGetFieldDefaulted(t, TIFFTAG_ORIENTATION, &ausrichtung);
    if (!TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(t, TIFFTAG_IMAGELENGTH, &h))
        return false;
    // The limits of the other reader: the image library's allocation limit at 4 bytes a pixel, and
    // the largest side the drawing keeps.
    const double grenze = QImageReader::allocationLimit() * 1048576.0;
    if (w == 0 || h == 0 || w > 32767 || h > 32767 || (grenze > 0 && 4.0 * w * h > grenze))
        return false;
    const bool getrennt = anordnung == PLANARCONFIG_SEPARATE;
    if (!ablage.anfang(int(w), int(h), bits, getrennt, ausrichtung))
        return false;
    const int ebenenzahl = getrennt ? 4 : 1;
    std::array<const uchar *, 4> ebenen{};
    if (TIFFIsTiled(t)) {
        uint32_t tw = 0, th = 0;
        TIFFGetField(t, TIFFTAG_TILEWIDTH, &tw);
        TIFFGetField(t, TIFFTAG_TILELENGTH, &th);
        const tmsize_t groesse = TIFFTileSize(t);
        // Nor a tile larger than such a picture: a few bytes of header must not ask for gigabytes.
        if (tw == 0 || th == 0 || groesse <= 0 || (grenze > 0 && 4.0 * tw * th > grenze))
            return false;
        std::vector<std::unique_ptr<uchar[]>> kachel(ebenenzahl);
        for (auto &k : kachel)
            k.reset(new (std::nothrow) uchar[std::size_t(groesse)]);
        for (auto &k : kachel)
            if (!k)
                return false;
        const qsizetype zeile = getrennt ? qsizetype(tw) * bits / 8 : qsizetype(tw) * 4 * bits / 8;
        for (uint32_t ky = 0; ky < h; ky += th)
            for (uint32_t kx = 0; kx < w; kx += tw) {
                for (int e = 0; e < ebenenzahl; ++e)
                    if (TIFFReadEncodedTile(t, TIFFComputeTile(t, kx, ky, 0, uint16_t(e)), kachel[e].get(), groesse) != groesse
                        || erste.fehlerhaft)
                        return false;
                const int n = int(std::min(tw, w - kx));
                for (uint32_t y = ky; y < std::min(h, ky + th); ++y) {
                    for (int e = 0; e < ebenenzahl; ++e)
                        ebenen[e] = kachel[e].get() + qsizetype(y - ky) * zeile;
                    ablage.ablegen(ebenen, n, int(kx), int(y));
                }
            }
    } else {
        // Row by row, so no more than a row of each plane is held beside the picture; the other
        // planes' readers on their own places in the same bytes.
        std::vector<std::unique_ptr<Tiff>> weitere;
        std::vector<TIFF *> leser{t};
        for (int e = 1; e < ebenenzahl; ++e) {
            weitere.push_back(std::make_unique<Tiff>());
            if (!weitere.back()->oeffnen(quelle))
                return false;
            leser.push_back(weitere.back()->t);
        }
        const tmsize_t groesse = TIFFScanlineSize(t);
        if (groesse <= 0)
            return false;
        std::vector<std::unique_ptr<uchar[]>> zeile(ebenenzahl);
        for (auto &z : zeile) {
            z.reset(new (std::nothrow) uchar[std::size_t(groesse)]);
            if (!z)
                return false;
        }
        for (uint32_t y = 0; y < h; ++y) {
            for (int e = 0; e < ebenenzahl; ++e) {
                if (TIFFReadScanline(leser[e], zeile[e].get(), y, uint16_t(e)) != 1 || erste.fehlerhaft
                    || (e > 0 && weitere[e - 1]->fehlerhaft))
                    return false;
                ebenen[e] = zeile[e].get();
            }
            ablage.ablegen(ebenen, int(w), 0, int(y));
        }
    }
    return true;
}

// n pixels of four inks converted to sRGB and laid from `ziel`, `schritt` bytes apart.
void umsetzen(const std::array<const uchar *, 4> &ebenen, int bits, bool getrennt, int n, uchar *ziel, qsizetype schritt)
{
    if (bits == 8) {
        umsetzen<uint8_t>(ebenen, getrennt, n, ziel, schritt);
    } else {
        std::array<const uint16_t *, 4> e{};
        for (int i = 0; i < 4; ++i)
            e[i] = reinterpret_cast<const uint16_t *>(ebenen[i]);
        umsetzen<uint16_t>(e, getrennt, n, ziel, schritt);
    }
}

// The whole picture, each pixel laid straight at its turned place.
struct Ganzesbild {
    QImage bild;
    int w = 0, h = 0, bits = 8, ausrichtung = ORIENTATION_TOPLEFT;
    bool getrennt = false;
    bool anfang(int breite, int hoehe, int b, bool g, int a)
    {
        w = breite, h = hoehe, bits = b, getrennt = g, ausrichtung = a;
        const bool quer = a >= 5 && a <= 8;
        bild = QImage(quer ? h : w, quer ? w : h, QImage::Format_RGB888);
        return !bild.isNull();
    }
    void ablegen(const std::array<const uchar *, 4> &ebenen, int n, int x, int y)
    {
        const Zeilenweg weg = zeilenweg(ausrichtung, w, h, y, bild.bytesPerLine());
        umsetzen(ebenen, bits, getrennt, n, bild.bits() + weg.anfang + weg.schritt * x, weg.schritt);
    }
};

// Blocks of `teiler` × `teiler` stored pixels averaged into a small picture in stored order.
struct Verkleinerung {
    int teiler = 1, w = 0, h = 0, bw = 0, bh = 0;
    std::vector<uint32_t> summe; // red, green, blue and alpha of each block

    void anlegen(int breite, int hoehe, int t)
    {
        teiler = t, w = breite, h = hoehe;
        bw = (w + t - 1) / t, bh = (h + t - 1) / t;
        summe.assign(std::size_t(bw) * std::size_t(bh) * 4, 0);
    }
    // n pixels of row y from x on, `kanaele` bytes each (red, green, blue and, with 4, alpha).
    void hinzu(int x, int y, const uchar *p, int n, int kanaele)
    {
        uint32_t *s = summe.data() + (std::size_t(y / teiler) * std::size_t(bw) + std::size_t(x / teiler)) * 4;
        int rest = teiler - x % teiler;
        for (int i = 0; i < n; ++i, p += kanaele) {
            s[0] += p[0], s[1] += p[1], s[2] += p[2], s[3] += kanaele == 4 ? p[3] : 255u;
            if (--rest == 0)
                rest = teiler, s += 4;
        }
    }
    // The picture turned by the orientation tag (as the whole picture would be).
    QImage bild(int ausrichtung, bool alpha) const
    {
        const bool quer = ausrichtung >= 5 && ausrichtung <= 8;
        QImage b(quer ? bh : bw, quer ? bw : bh, alpha ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_RGB888);
        if (b.isNull())
            return b;
        const int k = alpha ? 4 : 3;
        for (int by = 0; by < bh; ++by) {
            const uint32_t zahl_y = uint32_t(std::min(teiler, h - by * teiler));
            const Zeilenweg weg = zeilenweg(ausrichtung, bw, bh, by, b.bytesPerLine(), k);
            for (int bx = 0; bx < bw; ++bx) {
                const uint32_t zahl = zahl_y * uint32_t(std::min(teiler, w - bx * teiler));
                const uint32_t *s = summe.data() + (std::size_t(by) * std::size_t(bw) + std::size_t(bx)) * 4;
                uchar *z = b.bits() + weg.anfang + weg.schritt * bx;
                for (int c = 0; c < k; ++c)
                    z[c] = uchar((s[c] + zahl / 2) / zahl);
            }
        }
        return b;
    }
};

// The block size for a preview of a picture turned to (tw, th) in a pane of `rahmen`: the small
// picture stays at least twice the size it is shown at. 0 where that is no smaller than the picture.
int vorschauteiler(int tw, int th, QSize rahmen)
{
    if (rahmen.width() <= 0 || rahmen.height() <= 0)
        return 0;
    const int t = int(std::max(double(tw) / rahmen.width(), double(th) / rahmen.height()) / 2);
    return t >= 2 ? t : 0;
}

// The four-ink rows converted and averaged as they come.
struct Vierfarbenvorschau {
    QSize rahmen;
    Verkleinerung v;
    std::vector<uchar> zeile;
    int bits = 8, ausrichtung = ORIENTATION_TOPLEFT;
    bool getrennt = false;
    bool anfang(int breite, int hoehe, int b, bool g, int a)
    {
        bits = b, getrennt = g, ausrichtung = a;
        const bool quer = a >= 5 && a <= 8;
        const int t = vorschauteiler(quer ? hoehe : breite, quer ? breite : hoehe, rahmen);
        if (t == 0)
            return false;
        v.anlegen(breite, hoehe, t);
        zeile.resize(std::size_t(breite) * 3);
        return true;
    }
    void ablegen(const std::array<const uchar *, 4> &ebenen, int n, int x, int y)
    {
        umsetzen(ebenen, bits, getrennt, n, zeile.data(), 3);
        v.hinzu(x, y, zeile.data(), n, 3);
    }
};

// Any TIFF libtiff's own colour conversion takes (what the image library's reader reads), a few
// rows at a time.
bool rgbavorschau(QIODevice &quelle, QSize rahmen, QImage &aus, QSize &groesse)
{
    Tiff datei;
    if (!datei.oeffnen(quelle))
        return false;
    char meldung[1024];
    TIFFRGBAImage img;
    if (!TIFFRGBAImageOK(datei.t, meldung) || !TIFFRGBAImageBegin(&img, datei.t, 0, meldung))
        return false;
    struct Ende {
        TIFFRGBAImage &i;
        ~Ende() { TIFFRGBAImageEnd(&i); }
    } ende{img};
    const uint32_t w = img.width, h = img.height;
    const double grenze = QImageReader::allocationLimit() * 1048576.0;
    if (datei.fehlerhaft || w == 0 || h == 0 || w > 32767 || h > 32767 || (grenze > 0 && 4.0 * w * h > grenze))
        return false;
    const int ausrichtung = img.orientation;
    const bool quer = ausrichtung >= 5 && ausrichtung <= 8;
    const int t = vorschauteiler(int(quer ? h : w), int(quer ? w : h), rahmen);
    if (t == 0)
        return false;
    // Rows in the stored order; the small picture is turned at the end.
    img.req_orientation = img.orientation;
    Verkleinerung v;
    v.anlegen(int(w), int(h), t);
    // Whole strips or rows of tiles at a time, each decoded once; a file of a few huge strips is
    // left to the whole picture's reader.
    uint32_t einheit = 0;
    if (TIFFIsTiled(datei.t))
        TIFFGetField(datei.t, TIFFTAG_TILELENGTH, &einheit);
    else
        TIFFGetFieldDefaulted(datei.t, TIFFTAG_ROWSPERSTRIP, &einheit);
    einheit = std::min(std::max(einheit, 1u), h);
    if (einheit > 1024)
        return false;
    const uint32_t stueck = std::min(h, (uint32_t(t) * 4 + einheit - 1) / einheit * einheit);
    std::vector<uint32_t> raster(std::size_t(w) * stueck);
    for (uint32_t y = 0; y < h; y += stueck) {
        const uint32_t n = std::min(stueck, h - y);
        img.row_offset = int(y);
        img.col_offset = 0;
        if (!TIFFRGBAImageGet(&img, raster.data(), w, n) || datei.fehlerhaft)
            return false;
        for (uint32_t r = 0; r < n; ++r) {
            uint32_t *zeile = raster.data() + std::size_t(r) * w;
            // libtiff's pixels as bytes in the order red, green, blue, alpha (as they lie in
            // memory on a little-endian machine).
            if constexpr (std::endian::native != std::endian::little)
                for (uint32_t x = 0; x < w; ++x) {
                    const uint32_t p = zeile[x];
                    const uchar farben[4] = {uchar(TIFFGetR(p)), uchar(TIFFGetG(p)), uchar(TIFFGetB(p)), uchar(TIFFGetA(p))};
                    std::memcpy(zeile + x, farben, 4);
                }
            v.hinzu(0, int(y + r), reinterpret_cast<const uchar *>(zeile), int(w), 4);
        }
    }
    aus = v.bild(ausrichtung, img.alpha != 0);
    groesse = quer ? QSize(int(h), int(w)) : QSize(int(w), int(h));
    return !aus.isNull();
}

} // namespace

bool cmyktiff(QIODevice &quelle, QImage &aus, bool &fremd)
{
    aus = QImage();
    Ganzesbild g;
    if (!vierfarben(quelle, fremd, g))
        return false;
    aus = g.bild;
    return true;
}

bool tiffvorschau(QIODevice &quelle, QSize rahmen, QImage &aus, QSize &groesse)
{
    aus = QImage();
    if (!quelle.seek(0))
        return false;
    if (rgbavorschau(quelle, rahmen, aus, groesse))
        return true;
    aus = QImage();
    Vierfarbenvorschau v;
    v.rahmen = rahmen;
    bool fremd = true;
    if (!quelle.seek(0) || !vierfarben(quelle, fremd, v))
        return false;
    aus = v.v.bild(v.ausrichtung, false);
    const bool quer = v.ausrichtung >= 5 && v.ausrichtung <= 8;
    groesse = quer ? QSize(v.v.h, v.v.w) : QSize(v.v.w, v.v.h);
    return !aus.isNull();
}
