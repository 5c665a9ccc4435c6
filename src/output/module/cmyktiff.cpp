#include "cmyktiff.h"

#include <QIODevice>
#include <QImage>
#include <QImageReader>

#include <tiffio.h>

#include <array>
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
// place and the step to the next, in pixels of the turned picture (whose width is the stored
// height where a turn is a quarter).
struct Zeilenweg {
    qsizetype anfang, schritt;
};

Zeilenweg zeilenweg(int ausrichtung, int w, int h, int y, qsizetype zeilenlaenge)
{
    const auto at = [&](qsizetype x, qsizetype zy) { return zy * zeilenlaenge + 3 * x; };
    switch (ausrichtung) {
    case 2: return {at(w - 1, y), -3};
    case 3: return {at(w - 1, h - 1 - y), -3};
    case 4: return {at(0, h - 1 - y), 3};
    case 5: return {at(y, 0), zeilenlaenge};
    case 6: return {at(h - 1 - y, 0), zeilenlaenge};
    case 7: return {at(h - 1 - y, w - 1), -zeilenlaenge};
    case 8: return {at(y, w - 1), -zeilenlaenge};
    default: return {at(0, y), 3};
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

} // namespace

bool cmyktiff(QIODevice &quelle, QImage &aus, bool &fremd)
{
    aus = QImage();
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
    const bool quer = ausrichtung >= 5 && ausrichtung <= 8;
    QImage bild(int(quer ? h : w), int(quer ? w : h), QImage::Format_RGB888);
    if (bild.isNull())
        return false;
    const int iw = int(w), ih = int(h);
    const bool getrennt = anordnung == PLANARCONFIG_SEPARATE;
    const int ebenenzahl = getrennt ? 4 : 1;
    const qsizetype zeilenlaenge = bild.bytesPerLine();
    uchar *pixel = bild.bits();
    const auto ablegen = [&](const std::array<const uchar *, 4> &ebenen, int n, int x, int y) {
        const Zeilenweg weg = zeilenweg(ausrichtung, iw, ih, y, zeilenlaenge);
        uchar *ziel = pixel + weg.anfang + weg.schritt * x;
        if (bits == 8) {
            umsetzen<uint8_t>(ebenen, getrennt, n, ziel, weg.schritt);
        } else {
            std::array<const uint16_t *, 4> e{};
            for (int i = 0; i < 4; ++i)
                e[i] = reinterpret_cast<const uint16_t *>(ebenen[i]);
            umsetzen<uint16_t>(e, getrennt, n, ziel, weg.schritt);
        }
    };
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
                    ablegen(ebenen, n, int(kx), int(y));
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
            ablegen(ebenen, iw, 0, int(y));
        }
    }
    aus = bild;
    return true;
}
