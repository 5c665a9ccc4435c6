#pragma once
// The drawing canvas in place of a GDI device context: pen, brush and font state, the
// current position, raster modes, clip regions and copies between canvases, with GDI's pixel
// rules (a line leaves out its end pixel, a rectangle or ellipse its right and bottom edge,
// filled shapes are outlined with the pen). A canvas either owns a QImage (screen buffers,
// bitmaps; pixels and scan lines readable) or draws through a QPainter on another device
// (printer, PDF, picture). Callers tell canvases apart by their address.
//
// On an image every pen mode other than copy touches each pixel of a figure exactly once,
// so drawing the same figure twice in XOR or NOT mode restores the picture.
#include "platform/farbe.h"
#include "platform/textmetrik.h"

#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <QTransform>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;
class QPainter;

namespace zd {

enum class StiftStil { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };

// The sixteen binary raster modes, numbered as GDI numbers them (1 black .. 16 white).
enum class StiftModus {
    Black = 1, NotMerge, MaskNotPen, NotCopy, MaskPenNot, Not, Xor, NotMask,
    Mask, NotXor, Nop, MergeNotPen, Copy, MergePenNot, Merge, White
};

enum class PinselStil { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross, Bild };

enum class FuellModus { Alternate, Winding };

enum class HintergrundModus { Transparent, Opaque };

enum class RegionVerknuepfung { And, Or, Xor, Diff, Copy };

// Flood fill: over the area of one colour, or up to a border colour.
enum class FlutArt { Flaeche, Rand };

// Ternary raster operations of the block copies (GDI's codes, so any code works).
namespace rop {
constexpr std::uint32_t SrcCopy = 0x00CC0020, SrcPaint = 0x00EE0086, SrcAnd = 0x008800C6,
                        SrcInvert = 0x00660046, SrcErase = 0x00440328, NotSrcCopy = 0x00330008,
                        NotSrcErase = 0x001100A6, MergeCopy = 0x00C000CA, MergePaint = 0x00BB0226,
                        PatCopy = 0x00F00021, PatPaint = 0x00FB0A09, PatInvert = 0x005A0049,
                        DstInvert = 0x00550009, Blackness = 0x00000042, Whiteness = 0x00FF0062;
}

// Text alignment flags (combine one horizontal with one vertical).
namespace textausrichtung {
constexpr int Left = 0, Right = 2, Center = 6, Top = 0, Bottom = 8, Baseline = 24;
}

struct Stift {
    Farbe farbe = 0;
    int breite = 1; // 0 and 1 both draw one pixel
    StiftStil stil = StiftStil::Solid;
    StiftModus modus = StiftModus::Copy;
};

struct Pinsel {
    Farbe farbe = 0xFFFFFF;
    PinselStil stil = PinselStil::Solid;
    QImage bild; // tile for PinselStil::Bild
};

enum class Pixelformat {
    Bit24, // scan lines B, G, R per pixel, as 24-bit device-independent bitmaps hold them
    Bit32  // B, G, R, unused per pixel; fastest to draw on
};

class Leinwand;

// A line with both ends inside the rows, stepped 0 .. n-1 as the clipped stepping does: the
// minor coordinate advances when the carried remainder reaches twice the major length.
template <int Bytes>
inline void innenschritte(uchar *bits, qsizetype zeile, QPoint von, QPoint bis, std::uint32_t rgb)
{
    const int dx = bis.x() - von.x(), dy = bis.y() - von.y();
    const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool flach = adx >= ady;
    const int gross = flach ? adx : ady, klein = flach ? ady : adx;
    const qsizetype sx = dx < 0 ? -Bytes : Bytes, sy = dy < 0 ? -zeile : zeile;
    const qsizetype haupt = flach ? sx : sy, neben = flach ? sy : sx;
    qsizetype o = von.y() * zeile + Bytes * qsizetype(von.x());
    const std::int64_t teiler = 2 * std::int64_t(gross), zuwachs = 2 * std::int64_t(klein);
    std::int64_t rest = gross;
    for (int i = 0; i < gross; ++i) {
        uchar *p = bits + o;
        if constexpr (Bytes == 3) {
            p[0] = uchar(rgb);
            p[1] = uchar(rgb >> 8);
            p[2] = uchar(rgb >> 16);
        } else {
            *reinterpret_cast<std::uint32_t *>(p) = 0xFF000000u | rgb;
        }
        o += haupt;
        rest += zuwachs;
        if (rest >= teiler) {
            rest -= teiler;
            o += neben;
        }
    }
}

// The short strokes of a window's picture as words in one list, set in its order by threads
// that each own a band of rows. The bands are disjoint and each sets every stroke that meets
// it, so the picture is the one the strokes set one after another give.
class Strichliste {
public:
    // 64 lots of words (4 MiB): on a loaded machine a band's thread may wait milliseconds for a
    // processor, and with a ring of 16 the caller often waited for it to free a lot.
    static constexpr unsigned kStueck = 8192, kRing = 64;
    // Null when fewer than two threads are asked for or they cannot all start.
    static std::unique_ptr<Strichliste> starten(uchar *bits, qsizetype zeile, QImage::Format format, QSize groesse,
                                                unsigned faeden);
    ~Strichliste();
    Strichliste(const Strichliste &) = delete;
    Strichliste &operator=(const Strichliste &) = delete;
    void anhaengen(QPoint von, int dx, int dy, std::uint32_t rgb)
    {
        if (rgb != m_farbe) {
            m_farbe = rgb;
            eintragen(std::uint64_t(1) << 63 | rgb);
        }
        eintragen(std::uint64_t(std::uint16_t(von.x())) | std::uint64_t(std::uint16_t(von.y())) << 16 |
                  std::uint64_t(std::uint8_t(dx)) << 32 | std::uint64_t(std::uint8_t(dy)) << 40);
    }
    // A wide stroke at von set as its learnt rows, which stay in memory as long as the process.
    void anhaengenbreit(QPoint von, const void *zeilen, int oben, int anzahl, std::uint32_t rgb)
    {
        if (rgb != m_farbe) {
            m_farbe = rgb;
            eintragen(std::uint64_t(1) << 63 | rgb);
        }
        // Both words in one lot: a repeated colour fills the lot's last one.
        if (m_ende - m_schreib < 2)
            eintragen(std::uint64_t(1) << 63 | rgb);
        eintragen(std::uint64_t(1) << 62 | std::uint64_t(std::uint16_t(von.x())) | std::uint64_t(std::uint16_t(von.y())) << 16 |
                  std::uint64_t(std::uint16_t(oben)) << 32 | std::uint64_t(anzahl) << 48);
        eintragen(reinterpret_cast<std::uintptr_t>(zeilen));
    }
    // A chain of n points, 2 .. 64, all inside, each step at most two on an axis and none
    // without length, in the rows ymin .. ymax: set as Direktlinien::kette sets it.
    void anhaengenkette(const int *x, const int *y, int n, int ymin, int ymax, std::uint32_t rgb)
    {
        if (rgb != m_farbe) {
            m_farbe = rgb;
            eintragen(std::uint64_t(1) << 63 | rgb);
        }
        const int m = n - 1, worte = (m + kKettenschritte - 1) / kKettenschritte;
        // All its words in one lot.
        while (m_ende - m_schreib < 1 + worte)
            eintragen(std::uint64_t(1) << 63 | rgb);
        eintragen(std::uint64_t(1) << 61 | std::uint64_t(std::uint16_t(x[0])) | std::uint64_t(std::uint16_t(y[0])) << 16 |
                  std::uint64_t(m) << 32 | std::uint64_t(ymin - y[0] + 128) << 40 | std::uint64_t(ymax - y[0] + 128) << 48);
        for (int k = 1; k <= m; k += kKettenschritte) {
            std::uint64_t w = 0;
            for (int j = 0; j < kKettenschritte && k + j <= m; ++j)
                w |= std::uint64_t((x[k + j] - x[k + j - 1] + 2) | (y[k + j] - y[k + j - 1] + 2) << 3) << (6 * j);
            eintragen(w);
        }
    }
    static constexpr int kKettenschritte = 10; // steps of six bits a word
    // A picture drawn into ziel as the canvas's painter draws it, inside the clip if one is
    // given, each thread painting its own rows; false, listing nothing, for a large source.
    bool anhaengenbild(const QRect &ziel, const QImage &quelle, const QRect &quellRect, const QRegion *clip);
    // Until every stroke listed is set.
    void warten();
    // False once the caller has waited often with little listed: each wait costs the threads'
    // round trip, more than setting a few strokes saves.
    bool lohnt() const { return m_kurzewarte < kKurzewarte; }

private:
    static constexpr unsigned kKurzewarte = 4;
    unsigned m_kurzewarte = 0;
    std::uint64_t m_seitwarten = 0; // words listed since the last wait
    struct Zustand;
    Strichliste() = default;
    void eintragen(std::uint64_t wort)
    {
        ++m_seitwarten;
        *m_schreib++ = wort;
        if (m_schreib == m_ende)
            weitergeben();
    }
    void weitergeben();
    std::unique_ptr<Zustand> m_z;
    std::uint64_t *m_schreib = nullptr, *m_ende = nullptr;
    std::uint32_t m_farbe = 0xFFFFFFFFu;
};

// Thin solid lines in copy mode written straight into a canvas's own image, for a caller that
// draws many in a row: the canvas is checked and made ready once. linie() sets exactly the
// pixels lineTo sets with a one-pixel solid pen in copy mode. Valid only until the next other
// call on the canvas (that may change the pen, the clip or the image).
class Direktlinien {
public:
    explicit Direktlinien(Leinwand &c);
    // False when the canvas cannot take them (no own image, another mode, style or format,
    // a clip of several rectangles or a path); then draw through the canvas.
    bool bereit() const { return m_bits != nullptr; }
    void linie(QPoint von, QPoint bis, Farbe farbe)
    {
        // Listing a short stroke inside is most of a large view's lines: kept small enough to
        // be inlined in a caller's walk, without the stepping's registers.
        if (m_liste) {
            const int ax = bis.x() - von.x(), ay = bis.y() - von.y();
            if (ax >= -127 && ax <= 127 && ay >= -127 && ay <= 127 && innen(von) && innen(bis)) {
                if (ax != 0 || ay != 0)
                    m_liste->anhaengen(von, ax, ay, rgb(farbe));
                return;
            }
        }
        nichtgelistet(von, bis, farbe);
    }

private:
    // A stroke linie does not list.
    [[gnu::noinline]] void nichtgelistet(QPoint von, QPoint bis, Farbe farbe)
    {
        if (m_liste)
            aufliste();
        const std::int64_t dx = std::int64_t(bis.x()) - von.x(), dy = std::int64_t(bis.y()) - von.y();
        if (dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2) {
            kurz(von, int(dx), int(dy), rgb(farbe));
            return;
        }
        // Lines with both ends inside, most of a fitted view's, are stepped here: a call
        // and the clipping arithmetic per line cost more than their few pixels.
        if (innen(von) && innen(bis)) {
            const std::uint32_t rgb = Direktlinien::rgb(farbe);
            if (m_bgr)
                schritte<3>(von, bis, rgb);
            else
                schritte<4>(von, bis, rgb);
            return;
        }
        linieBeschnitten(von, bis, farbe);
    }

public:
    // What the strokes of a chain of points need known beforehand, found on any thread: the box
    // of its points and whether a step is longer than two on an axis.
    struct Kettenmass {
        int xmin, xmax, ymin, ymax;
        bool weit;
    };
    static Kettenmass mass(const int *x, const int *y, int n);
    // The strokes from each of the n points to the next, as linie sets them one after another;
    // each point differs from the one before. m is mass's for them.
    void kette(const int *x, const int *y, int n, const Kettenmass &m, Farbe farbe);
    // A wide stroke from von to bis as the canvas's einzelstrich sets it under a solid pen of
    // the width in copy mode, from the painter's rows for its length and direction; false,
    // having set nothing, where the canvas is to draw it (gathering, a stroke too long or too
    // wide for rows, or one the painter draws otherwise).
    bool breit(QPoint von, QPoint bis, int breite, Farbe farbe);
    // The same for a stroke without length, the painter's dot of the width as polyline sets it:
    // true where that sets no pixel.
    bool punkt(QPoint p, int breite, Farbe farbe);
    // Asks for the memory of the pixel and of those above and below it ahead of a small shape
    // about to be set there.
    void vorladen(QPoint p) const
    {
        if (m_liste || !innen(p))
            return;
        const uchar *z = m_bits + p.y() * m_zeile + (m_bgr ? 3 : 4) * qsizetype(p.x());
        __builtin_prefetch(z, 1);
        if (p.y() > m_r.top())
            __builtin_prefetch(z - m_zeile, 1);
        if (p.y() < m_r.bottom())
            __builtin_prefetch(z + m_zeile, 1);
    }

private:
    bool innen(QPoint p) const
    {
        return p.x() >= m_r.left() && p.x() <= m_r.right() && p.y() >= m_r.top() && p.y() <= m_r.bottom();
    }
    static std::uint32_t rgb(Farbe farbe)
    {
        return (std::uint32_t(rotAnteil(farbe)) << 16) | (std::uint32_t(gruenAnteil(farbe)) << 8) | std::uint32_t(blauAnteil(farbe));
    }
    void setzen(QPoint p, std::uint32_t rgb)
    {
        uchar *z = m_bits + p.y() * m_zeile;
        if (m_bgr) {
            z += 3 * qsizetype(p.x());
            z[0] = uchar(rgb);
            z[1] = uchar(rgb >> 8);
            z[2] = uchar(rgb >> 16);
        } else {
            reinterpret_cast<std::uint32_t *>(z)[p.x()] = 0xFF000000u | rgb;
        }
    }
    // A stroke of one or two steps, as most of a fitted view's small arcs and outlines are: its
    // start and, for two, the pixel one step along each axis it moves on, as the stepping sets
    // them. Stepping them costs a mispredicted branch or two each.
    void kurz(QPoint von, int dx, int dy, std::uint32_t rgb)
    {
        if (dx == 0 && dy == 0)
            return;
        const bool zwei = dx == 2 || dx == -2 || dy == 2 || dy == -2;
        // One step: the second pixel is the first again.
        const QPoint zweiter = zwei ? von + QPoint((dx > 0) - (dx < 0), (dy > 0) - (dy < 0)) : von;
        if (innen(von))
            setzen(von, rgb);
        if (innen(zweiter))
            setzen(zweiter, rgb);
    }
    template <int Bytes>
    void schritte(QPoint von, QPoint bis, std::uint32_t rgb) { innenschritte<Bytes>(m_bits, m_zeile, von, bis, rgb); }
    void linieBeschnitten(QPoint von, QPoint bis, Farbe farbe);
    // Before a pixel is set here: the list's strokes first, and none listed from here on
    // where listing does not pay.
    void aufliste()
    {
        m_liste->warten();
        if (!m_liste->lohnt())
            m_liste = nullptr;
    }
    template <int Bytes>
    void kurzzug(const int *x, const int *y, int m, std::uint32_t rgb);

    uchar *m_bits = nullptr;
    Strichliste *m_liste = nullptr; // the canvas's, while its strokes are set beside the caller
    qsizetype m_zeile = 0;
    QRect m_r;
    bool m_bgr = false;
    bool m_breit = false; // wide strokes may be set here
    // The canvases' table of learnt rows for the width last set, by direction.
    int m_tafelbreite = 0;
    const void *m_tafel = nullptr;
};

class Leinwand {
public:
    // A canvas with its own image, filled white.
    explicit Leinwand(QSize groesse = QSize(0, 0), Pixelformat format = Pixelformat::Bit24);
    // A canvas that draws through painter on another device of the given size in device
    // pixels; the painter stays the caller's and must outlive the canvas. The painter's
    // transform at this moment stays in force; clipping is the canvas's own.
    Leinwand(QPainter *painter, QSize groesse);
    // A canvas with a painter of its own on geraet (printer, PDF writer, picture); the
    // painter ends with the canvas or with beenden(), which finishes the page or file.
    explicit Leinwand(QPaintDevice *geraet);
    void beenden();
    ~Leinwand();
    Leinwand(const Leinwand &) = delete;
    Leinwand &operator=(const Leinwand &) = delete;

    bool hatBild() const { return m_eigen; }
    int breite() const { return m_groesse.width(); }
    int hoehe() const { return m_groesse.height(); }
    QSize groesse() const { return m_groesse; }
    // Pixels per inch: the logical 96 for own images, the device's own for others (printers).
    int dpiX() const;
    int dpiY() const;
    // Resizes the own image (contents kept at the top left, new parts white).
    void setGroesse(QSize groesse);
    // The same, the new picture's rows written by a thread of their own while the caller goes
    // on; any other access to the picture waits for them, as for lines gathered.
    void setGroesseNebenher(QSize groesse);
    // Keeps the top left of the own image at a size no larger, in the rows it has: no new
    // memory and no copy. False, and nothing changed, where it cannot (a larger or empty size,
    // no own image, or one shared with another QImage).
    bool zuschneiden(QSize groesse);
    void setFormat(Pixelformat format);
    Pixelformat format() const { return m_format; }

    // The own image, all drawing finished. bildZumAendern() hands out the image for direct
    // changes (and drops any implicit sharing so the changes stay on this canvas).
    const QImage &bild();
    QImage &bildZumAendern();
    // Replaces the own image (size and format follow it).
    void setBild(const QImage &bild);
    // Row y of the own image; nullptr for a canvas without an image or y outside.
    uchar *scanLine(int y);
    int bytesProZeile() const;

    Farbe pixel(int x, int y);
    void setPixel(int x, int y, Farbe f);

    // Held around a render; the canvas only counts.
    void sperren() { ++m_sperren; }
    void entsperren() { if (m_sperren > 0) --m_sperren; }
    bool gesperrt() const { return m_sperren > 0; }

    // ---- drawing state
    const Stift &stift() const { return m_stift; }
    void setStift(const Stift &s) { m_stift = s; }
    void setStiftFarbe(Farbe f) { m_stift.farbe = f; }
    void setStiftBreite(int b) { m_stift.breite = b; }
    void setStiftStil(StiftStil s) { m_stift.stil = s; }
    void setStiftModus(StiftModus m) { m_stift.modus = m; }

    const Pinsel &pinsel() const { return m_pinsel; }
    // As the window system's canvas does, a solid brush makes the background opaque in the
    // brush colour and any other brush makes it transparent; setHintergrund* can follow.
    void setPinsel(const Pinsel &p);
    // Makes a clear brush solid, as the window system's canvas does.
    void setPinselFarbe(Farbe f);
    void setPinselStil(PinselStil s);

    HintergrundModus hintergrundModus() const { return m_bkModus; }
    Farbe hintergrundFarbe() const { return m_bkFarbe; }
    void setHintergrundModus(HintergrundModus m) { m_bkModus = m; }
    void setHintergrundFarbe(Farbe f) { m_bkFarbe = f; }

    const Schrift &schrift() const { return m_schrift; }
    void setSchrift(const Schrift &s) { m_schrift = s; }
    int textAusrichtung() const { return m_textAusrichtung; }
    void setTextAusrichtung(int flags) { m_textAusrichtung = flags; }

    FuellModus fuellModus() const { return m_fuellModus; }
    void setFuellModus(FuellModus m) { m_fuellModus = m; }

    // ---- lines and shapes (device pixels)
    QPoint position() const { return m_pos; }
    void moveTo(int x, int y) { m_pos = QPoint(x, y); }
    // From the current position to (x, y), leaving out (x, y), which becomes the position.
    void lineTo(int x, int y);
    void polyline(const QPolygon &punkte);
    // The same for one segment, without a polygon: for a render's many short lines.
    void einzelstrich(QPoint von, QPoint bis);
    // Whether a polyline under the current pen sets the pixels its segments drawn one by one
    // (as two-point polylines) would: thin solid copies straight into the own image.
    bool zugWieEinzelstriche() const
    {
        return direkteLinien() && !m_sammeln && m_stift.stil == StiftStil::Solid && m_stift.modus == StiftModus::Copy;
    }
    // Several open polylines in one figure (dash patterns).
    void polyPolyline(const std::vector<QPolygon> &linien);
    // Cubic Bézier segments: start point, then three points (two controls, end) per segment.
    void polyBezier(const QPolygon &punkte);
    void polygon(const QPolygon &punkte);
    void polyPolygon(const std::vector<QPolygon> &flaechen);
    // Bounds exclude the right and bottom edge.
    void rectangle(int l, int t, int r, int b);
    void ellipse(int l, int t, int r, int b);
    void roundRect(int l, int t, int r, int b, int eckenBreite, int eckenHoehe);
    // Counter-clockwise from the ray towards (x3, y3) to the ray towards (x4, y4) on the
    // ellipse in the bounds; pie adds the two radii, chord the closing chord.
    void arc(int l, int t, int r, int b, int x3, int y3, int x4, int y4);
    void pie(int l, int t, int r, int b, int x3, int y3, int x4, int y4);
    void chord(int l, int t, int r, int b, int x3, int y3, int x4, int y4);
    // The brush alone, no outline; the right and bottom edge stay out.
    void fillRect(const QRect &r);
    void frameRect(const QRect &r);
    void fillRegion(const QRegion &r);
    // Fills with a brush of colour f in copy mode, keeping the brush.
    void fuellen(const QRect &r, Farbe f);
    // Fills the 4-connected pixels from (x, y) with the brush colour: those of colour f
    // (Flaeche), or all up to pixels of colour f (Rand). Own images only.
    void floodFill(int x, int y, Farbe f, FlutArt art);

    // ---- text (font colour, current alignment and background mode)
    void textOut(int x, int y, const QString &text);
    // Text clipped to r; an opaque background fills all of r first.
    void textRect(const QRect &r, int x, int y, const QString &text);
    int textBreite(const QString &text) const { return textmetrik::breite(m_schrift, text); }
    int textHoehe(const QString &text) const;

    // ---- clipping (device pixels); no clip means the whole canvas
    void setClipRect(const QRect &r);
    void setClipRegion(const QRegion &r);
    void combineClip(const QRegion &r, RegionVerknuepfung art);
    void resetClip();
    std::optional<QRegion> clip() const { return m_clip; }
    // Clips further drawing to the outline of text at (x, y), as a clip path does.
    void setClipTextPfad(int x, int y, const QString &text);
    void setClipPfad(const QPainterPath &pfad);
    static QRegion polygonRegion(const QPolygon &punkte, FuellModus modus);

    // ---- block copies. ropCode is one of rop::*; the pattern is the brush colour.
    void bitBlt(int x, int y, int w, int h, Leinwand &quelle, int qx, int qy, std::uint32_t ropCode = rop::SrcCopy);
    void stretchBlt(int x, int y, int w, int h, Leinwand &quelle, int qx, int qy, int qw, int qh,
                    std::uint32_t ropCode = rop::SrcCopy);
    // Draws an image into the rectangle (scaled), or into the parallelogram whose corners
    // are top-left, top-right and bottom-left of the source.
    void bildZeichnen(const QRect &ziel, const QImage &quelle, const QRect &quellRect = QRect());
    void plgBlt(const QPoint ecken[3], const QImage &quelle, const QRect &quellRect = QRect());

    // The painter of a canvas that wraps another device, and of an own image between calls;
    // for callers that need Qt drawing the GDI model does not offer.
    QPainter *painter();
    // Finishes pending painter work on the own image, and sets the gathered lines.
    void fertig();
    // While on, thin solid lines in copy mode on the own image, and wide solid strokes of
    // one segment, are gathered and set together at the next other access to the image,
    // tile by tile on several threads in their order within each tile, many of them while
    // the caller draws on: the same pixels, for a large picture drawn with many lines (wide
    // strokes too long or too wide for the painter's rows are set as their round-ended
    // shape, which differs from the painter's at a pixel or two of its ends). Off sets what
    // was gathered.
    void setLinienSammeln(bool an);
    bool linienSammeln() const { return m_sammeln; }
    // While on with two threads or more, the short thin strokes Direktlinien set inside the
    // canvas go to a Strichliste of that many threads, waited for at every other access.
    void setStricheNebenher(unsigned faeden);

private:
    friend class Direktlinien;
    using Figur = std::function<void(QPainter &)>;
    void zeichnen(const QRect &grenze, const Figur &figur);
    void zeichnenMitModus(const QRect &grenze, const Figur &figur, StiftModus modus);
    QRect stiftGrenze(const QRect &r) const;
    void kurve(int l, int t, int r, int b, int x3, int y3, int x4, int y4, int art);
    bool direkteLinien() const;
    // Returns the dash position after the line, where a polyline's next segment goes on.
    std::int64_t linieDirekt(QPoint von, QPoint bis, std::int64_t musterPos = 0);
    // A stroke without length under a wide pen: the painter's dot, set pixel by pixel.
    bool punktDirekt(QPoint p);
    void anwenden(QPainter &p) const;
    void neuesBild(QSize groesse);
    void groessesetzen(QSize groesse, bool nebenher);

    bool m_eigen = true;
    QImage m_bild;
    QSize m_groesse;
    Pixelformat m_format = Pixelformat::Bit24;
    QPainter *m_fremd = nullptr;
    QTransform m_basis; // the wrapped painter's transform
    std::unique_ptr<QPainter> m_painter; // open painter on m_bild
    // The rows a wide stroke of one length and direction sets, as the painter draws it.
    struct Strichbild;
    struct Gesammelt {
        QPoint von, bis;
        std::uint32_t farbe;
        std::uint32_t rahmen; // the clip when it was drawn, in the lot's clips
        const Strichbild *breit; // a wide stroke's rows about von; nullptr for a thin line
        std::uint16_t kapsel;    // the width of a stroke set as its shape, else 0
    };
    // A lot of gathered lines; clips change seldom, so each is kept once for a run of lines.
    struct Sammlung {
        std::vector<Gesammelt> linien;
        std::vector<QRect> rahmen;
        // Wide strokes whose rows were not yet learnt when they were gathered: learnt side by
        // side before the lot is set.
        std::vector<std::uint32_t> offen;
        void clear();
    };
    struct Setzer;
    static void listesetzen(const Sammlung &liste, uchar *bits, qsizetype zeile, bool bgr, QSize groesse);
    bool m_sammeln = false;
    Sammlung m_gesammelt;
    std::unique_ptr<Strichliste> m_strichliste;
    void sammeln(QPoint von, QPoint bis, std::uint32_t farbe, const QRect &r, const Strichbild *breit, int kapsel = 0);
    // The lines handed on while more are gathered; waited for at every other access.
    std::unique_ptr<Setzer> m_setzer;
    void malerbeenden();
    void gesammeltabgeben();
    void gesammeltsetzen();
    bool duennSammeln(QPoint von, QPoint bis);
    // A wide solid stroke of one segment set (or gathered) as the painter's rows; false when
    // it is the painter's.
    bool breitDirekt(QPoint von, QPoint bis, bool zug);
    struct Strichtafeln;
    static Strichtafeln &strichtafeln();
    static const Strichbild *strichbild(QPoint d, int breite, bool zug);
    // The rows when learnt; else the stroke waits for them with this canvas's lot.
    const Strichbild *strichbildvormerken(QPoint d, int breite, bool zug);
    static void vorgemerktlernen(Sammlung &s);
    std::unique_ptr<QPainter> m_eigenerFremd; // painter on another device, owned here
    bool m_nurMaler = false; // the probe that learns the painter's strokes
    int m_sperren = 0;

    Stift m_stift;
    Pinsel m_pinsel;
    HintergrundModus m_bkModus = HintergrundModus::Opaque;
    Farbe m_bkFarbe = 0xFFFFFF;
    Schrift m_schrift;
    int m_textAusrichtung = 0;
    FuellModus m_fuellModus = FuellModus::Alternate;
    QPoint m_pos;
    std::optional<QRegion> m_clip;
    std::optional<QPainterPath> m_clipPfad;
};

// Paints `quelle` of `bild` at `ziel` as QPainter::drawImage does, in bands of rows: a copy of
// 96 rows or more goes to the raster engine's helper threads, and the painting thread waits for
// them, which on a busy machine costs more than the copy.
void bildinbaendern(QPainter &p, QPoint ziel, const QImage &bild, const QRect &quelle);

} // namespace zd
