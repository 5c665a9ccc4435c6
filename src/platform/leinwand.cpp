#include "platform/leinwand.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <limits>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <system_error>
#include <thread>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace zd {
namespace {

QImage::Format qtFormat(Pixelformat f)
{
    return f == Pixelformat::Bit24 ? QImage::Format_BGR888 : QImage::Format_RGB32;
}

// 0xRRGGBB of a pixel, for the formats canvases use; others through QImage.
inline std::uint32_t lesen(const QImage &b, int x, int y)
{
    switch (b.format()) {
    case QImage::Format_BGR888: {
        const uchar *p = b.constScanLine(y) + 3 * x;
        return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16);
    }
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return reinterpret_cast<const QRgb *>(b.constScanLine(y))[x] & 0xFFFFFF;
    default:
        return b.pixel(x, y) & 0xFFFFFF;
    }
}

inline void schreiben(QImage &b, int x, int y, std::uint32_t rgb)
{
    switch (b.format()) {
    case QImage::Format_BGR888: {
        uchar *p = b.scanLine(y) + 3 * x;
        p[0] = uchar(rgb);
        p[1] = uchar(rgb >> 8);
        p[2] = uchar(rgb >> 16);
        break;
    }
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        reinterpret_cast<QRgb *>(b.scanLine(y))[x] = 0xFF000000u | rgb;
        break;
    default:
        b.setPixel(x, y, 0xFF000000u | rgb);
    }
}

inline Farbe rgbAlsFarbe(std::uint32_t rgb) { return rgbFarbe(int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF); }
inline std::uint32_t farbeAlsRgb(Farbe f)
{
    return (std::uint32_t(rotAnteil(f)) << 16) | (std::uint32_t(gruenAnteil(f)) << 8) | std::uint32_t(blauAnteil(f));
}

// Binary raster mode: bit (2 * pen + dest) of (code - 1) is the result.
inline std::uint32_t rop2(int code, std::uint32_t p, std::uint32_t d)
{
    const int t = code - 1;
    std::uint32_t r = 0;
    if (t & 1) r |= ~p & ~d;
    if (t & 2) r |= ~p & d;
    if (t & 4) r |= p & ~d;
    if (t & 8) r |= p & d;
    return r & 0xFFFFFF;
}

// Ternary raster operation: bit (4 * pattern + 2 * source + dest) of the code's third byte.
inline std::uint32_t rop3(std::uint32_t code, std::uint32_t p, std::uint32_t s, std::uint32_t d)
{
    const unsigned t = (code >> 16) & 0xFF;
    std::uint32_t r = 0;
    for (unsigned i = 0; i < 8; ++i)
        if (t & (1u << i))
            r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    return r & 0xFFFFFF;
}

QPainter::CompositionMode qtModus(StiftModus m)
{
    switch (m) {
    case StiftModus::Black: return QPainter::RasterOp_ClearDestination;
    case StiftModus::NotMerge: return QPainter::RasterOp_NotSourceAndNotDestination;
    case StiftModus::MaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case StiftModus::NotCopy: return QPainter::RasterOp_NotSource;
    case StiftModus::MaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case StiftModus::Not: return QPainter::RasterOp_NotDestination;
    case StiftModus::Xor: return QPainter::RasterOp_SourceXorDestination;
    case StiftModus::NotMask: return QPainter::RasterOp_NotSourceOrNotDestination;
    case StiftModus::Mask: return QPainter::RasterOp_SourceAndDestination;
    case StiftModus::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case StiftModus::MergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case StiftModus::MergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case StiftModus::Merge: return QPainter::RasterOp_SourceOrDestination;
    case StiftModus::White: return QPainter::RasterOp_SetDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

Qt::BrushStyle qtPinselStil(PinselStil s)
{
    switch (s) {
    case PinselStil::Solid: return Qt::SolidPattern;
    case PinselStil::Horizontal: return Qt::HorPattern;
    case PinselStil::Vertical: return Qt::VerPattern;
    case PinselStil::FDiagonal: return Qt::FDiagPattern;
    case PinselStil::BDiagonal: return Qt::BDiagPattern;
    case PinselStil::Cross: return Qt::CrossPattern;
    case PinselStil::DiagCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

bool schraffur(PinselStil s) { return s != PinselStil::Solid && s != PinselStil::Clear && s != PinselStil::Bild; }

// Far beyond any canvas, and far enough from the int range that the box's width, height and
// pen adjustments cannot overflow.
constexpr int kKoordinatengrenze = 1 << 28;
// Gathered lines are handed on at the latest after this many (about 1.3 MB of them, twice that
// while one lot is set and the next gathered). Twice as many make a page of a million strokes
// no faster and hold 4 MB more; half as many, slower.
constexpr std::size_t kSammelgrenze = std::size_t(1) << 15;
// Wide strokes are gathered up to this length on either axis and this width (a pen of a few
// millimetres zoomed in to a floor is some 30 pixels wide); each length, direction and width
// keeps its rows (a few hundred bytes), each width a table of 0.5 MB.
constexpr int kStrichlaenge = 127, kStrichbreite = 40;
// Longer strokes, and strokes up to this width, are gathered as the round-ended shape itself.
constexpr int kKapselbreite = 255;
constexpr std::size_t kStrichbilder = std::size_t(1) << 17;
// Threads that set and learn a page picture's gathered strokes: each waits on memory most of
// the time, so more threads than four still shorten a page of a million strokes.
constexpr unsigned kSetzfaeden = 8;
int begrenzt(int v) { return std::clamp(v, -kKoordinatengrenze, kKoordinatengrenze); }
// Far beyond any canvas the painter clips; within this range no wide stroke's box can overflow.
bool fern(QPoint p)
{
    return std::abs(std::int64_t(p.x())) > kKoordinatengrenze || std::abs(std::int64_t(p.y())) > kKoordinatengrenze;
}

QRect normiert(int l, int t, int r, int b)
{
    l = begrenzt(l);
    t = begrenzt(t);
    r = begrenzt(r);
    b = begrenzt(b);
    return QRect(QPoint(std::min(l, r), std::min(t, b)), QPoint(std::max(l, r) - 1, std::max(t, b) - 1));
}

} // namespace

// ---- construction and the own image

Leinwand::Leinwand(QSize groesse, Pixelformat format) : m_format(format) { neuesBild(groesse); }

Leinwand::Leinwand(QPainter *painter, QSize groesse) : m_eigen(false), m_groesse(groesse), m_fremd(painter)
{
    if (painter && painter->isActive())
        m_basis = painter->worldTransform();
}

Leinwand::Leinwand(QPaintDevice *geraet)
    : m_eigen(false), m_groesse(geraet ? QSize(geraet->width(), geraet->height()) : QSize()),
      m_eigenerFremd(geraet ? std::make_unique<QPainter>(geraet) : nullptr)
{
    m_fremd = m_eigenerFremd && m_eigenerFremd->isActive() ? m_eigenerFremd.get() : nullptr;
}

void Leinwand::beenden()
{
    if (m_eigenerFremd && m_eigenerFremd->isActive())
        m_eigenerFremd->end();
    m_fremd = nullptr;
}

Leinwand::~Leinwand()
{
    m_gesammelt.clear();
    fertig();
    if (m_eigenerFremd)
        beenden();
}

int Leinwand::dpiX() const
{
    return m_fremd && m_fremd->device() ? m_fremd->device()->logicalDpiX() : textmetrik::kLogischeDpi;
}

int Leinwand::dpiY() const
{
    return m_fremd && m_fremd->device() ? m_fremd->device()->logicalDpiY() : textmetrik::kLogischeDpi;
}

namespace {

// A picture of several megabytes (a surface, a print band, a PDF page) lies on huge pages:
// the steps of a steep line are a row apart, and on small pages nearly every one misses the
// processor's address cache (a tenth of a PDF page's time with a million lines).
QImage bildanlegen(QSize g, QImage::Format f)
{
#ifdef __linux__
    constexpr std::size_t seite = std::size_t(2) << 20;
    const std::size_t zeile = (std::size_t(g.width()) * std::size_t(QImage::toPixelFormat(f).bitsPerPixel()) + 31) / 32 * 4;
    const std::size_t bytes = zeile * std::size_t(g.height());
    if (g.width() > 0 && g.height() > 0 && bytes >= 2 * seite && bytes / zeile == std::size_t(g.height())) {
        const std::size_t gerundet = (bytes + seite - 1) / seite * seite;
        if (void *p = std::aligned_alloc(seite, gerundet)) {
            madvise(p, gerundet, MADV_HUGEPAGE);
            QImage bild(static_cast<uchar *>(p), g.width(), g.height(), qsizetype(zeile), f,
                        [](void *q) { std::free(q); }, p);
            if (!bild.isNull())
                return bild;
            std::free(p);
        }
    }
#endif
    return QImage(g, f);
}

} // namespace

namespace {

// White is every byte set in the canvases' formats. A large picture is filled on several
// threads: the first touch of its pages is most of the time, and the system clears pages
// side by side.
void weissfuellen(QImage &bild)
{
    const qsizetype bytes = bild.sizeInBytes();
    const unsigned faeden = std::min(4u, std::thread::hardware_concurrency());
    const bool rgb = bild.format() == QImage::Format_RGB32 || bild.format() == QImage::Format_BGR888;
    if (bytes < (qsizetype(16) << 20) || faeden < 2 || !rgb) {
        bild.fill(Qt::white);
        return;
    }
    uchar *const bits = bild.bits();
    const auto teil = [bits, bytes, faeden](unsigned k) {
        const qsizetype a = bytes * k / faeden, e = bytes * (k + 1) / faeden;
        std::memset(bits + a, 0xFF, std::size_t(e - a));
    };
    std::vector<std::thread> helfer;
    unsigned k = 1;
    try {
        for (; k < faeden; ++k)
            helfer.emplace_back(teil, k);
    } catch (const std::system_error &) {
        // Fewer helpers: the parts left are filled here.
    }
    teil(0);
    for (; k < faeden; ++k)
        teil(k);
    for (std::thread &t : helfer)
        t.join();
}

} // namespace

void Leinwand::neuesBild(QSize groesse)
{
    fertig();
    m_groesse = groesse.expandedTo(QSize(0, 0));
    m_bild = bildanlegen(m_groesse, qtFormat(m_format));
    weissfuellen(m_bild);
}

void Leinwand::setGroesse(QSize groesse) { groessesetzen(groesse, false); }

void Leinwand::setGroesseNebenher(QSize groesse) { groessesetzen(groesse, true); }

bool Leinwand::zuschneiden(QSize groesse)
{
    if (!m_eigen || groesse.isEmpty() || groesse.width() > m_bild.width() || groesse.height() > m_bild.height())
        return false;
    fertig();
    // A share of the rows would see what is drawn into them from now on.
    if (!m_bild.isDetached())
        return false;
    auto *alt = new QImage(m_bild);
    m_bild = QImage(
        const_cast<uchar *>(alt->constBits()), groesse.width(), groesse.height(), alt->bytesPerLine(), alt->format(),
        [](void *bild) { delete static_cast<QImage *>(bild); }, alt);
    m_groesse = groesse;
    return true;
}

void Leinwand::setFormat(Pixelformat format)
{
    if (format == m_format || !m_eigen)
        return;
    fertig();
    m_format = format;
    m_bild = m_bild.convertToFormat(qtFormat(format));
}

const QImage &Leinwand::bild()
{
    fertig();
    return m_bild;
}

QImage &Leinwand::bildZumAendern()
{
    fertig();
    m_bild.detach();
    return m_bild;
}

void Leinwand::setBild(const QImage &bild)
{
    if (!m_eigen)
        return;
    fertig();
    m_format = bild.depth() == 24 ? Pixelformat::Bit24 : Pixelformat::Bit32;
    m_bild = bild.convertToFormat(qtFormat(m_format));
    m_groesse = m_bild.size();
}

uchar *Leinwand::scanLine(int y)
{
    if (!m_eigen || y < 0 || y >= m_bild.height())
        return nullptr;
    fertig();
    return m_bild.scanLine(y);
}

int Leinwand::bytesProZeile() const { return m_eigen ? int(m_bild.bytesPerLine()) : 0; }

Farbe Leinwand::pixel(int x, int y)
{
    if (!m_eigen || !m_bild.rect().contains(x, y))
        return kKeineFarbe;
    fertig();
    return rgbAlsFarbe(lesen(m_bild, x, y));
}

void Leinwand::setPixel(int x, int y, Farbe f)
{
    if (m_eigen) {
        if (!m_bild.rect().contains(x, y) || (m_clip && !m_clip->contains(QPoint(x, y))))
            return;
        fertig();
        schreiben(m_bild, x, y, farbeAlsRgb(f));
        return;
    }
    QPainter *p = painter();
    if (!p)
        return;
    anwenden(*p);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->fillRect(QRect(x, y, 1, 1), alsQColor(f));
}

QPainter *Leinwand::painter()
{
    if (!m_eigen)
        return m_fremd;
    if (!m_painter) {
        if (m_bild.isNull())
            return nullptr;
        gesammeltsetzen();
        m_painter = std::make_unique<QPainter>(&m_bild);
    }
    return m_painter.get();
}

void Leinwand::malerbeenden()
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

void Leinwand::fertig()
{
    malerbeenden();
    gesammeltsetzen();
}

void Leinwand::setLinienSammeln(bool an)
{
    if (!an)
        gesammeltsetzen();
    m_sammeln = an && m_eigen;
}

// ---- state

void Leinwand::setPinsel(const Pinsel &p)
{
    m_pinsel = p;
    m_bkModus = p.stil == PinselStil::Solid ? HintergrundModus::Opaque : HintergrundModus::Transparent;
    if (p.stil == PinselStil::Solid)
        m_bkFarbe = p.farbe;
}

void Leinwand::setPinselFarbe(Farbe f)
{
    Pinsel p = m_pinsel;
    p.farbe = f;
    if (p.stil == PinselStil::Clear)
        p.stil = PinselStil::Solid; // a colour given to a clear brush means a solid one
    setPinsel(p);
}

void Leinwand::setPinselStil(PinselStil s)
{
    // Copying the brush copies its picture: a redraw sets the same style for every arc.
    const bool solid = s == PinselStil::Solid;
    if (m_pinsel.stil == s && m_bkModus == (solid ? HintergrundModus::Opaque : HintergrundModus::Transparent)
        && (!solid || m_bkFarbe == m_pinsel.farbe))
        return;
    Pinsel p = m_pinsel;
    p.stil = s;
    setPinsel(p);
}

// Clip and the fixed hints; the pen, brush and mode are set by each figure.
void Leinwand::anwenden(QPainter &p) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setWorldTransform(m_eigen ? QTransform() : m_basis);
    p.setBackgroundMode(Qt::TransparentMode);
    if (m_clip)
        p.setClipRegion(*m_clip);
    else
        p.setClipping(false);
    if (m_clipPfad)
        p.setClipPath(*m_clipPfad, m_clip ? Qt::IntersectClip : Qt::ReplaceClip);
}

QRect Leinwand::stiftGrenze(const QRect &r) const
{
    const qint64 w = std::clamp(m_stift.breite, 1, kKoordinatengrenze) + 2;
    const QRect n = r.normalized();
    const auto k = [](qint64 v) { return int(std::clamp<qint64>(v, -2 * qint64{kKoordinatengrenze}, 2 * qint64{kKoordinatengrenze})); };
    return QRect(QPoint(k(n.left() - w), k(n.top() - w)), QPoint(k(n.right() + w), k(n.bottom() + w)));
}

void Leinwand::zeichnen(const QRect &grenze, const Figur &figur)
{
    if (m_clip && m_clip->isEmpty())
        return;
    const StiftModus modus = m_stift.modus;
    if (modus == StiftModus::Nop)
        return;
    if (modus != StiftModus::Copy && m_eigen) {
        zeichnenMitModus(grenze, figur, modus);
        return;
    }
    QPainter *p = painter();
    if (!p)
        return;
    anwenden(*p);
    p->setCompositionMode(modus == StiftModus::Copy ? QPainter::CompositionMode_SourceOver : qtModus(modus));
    figur(*p);
    if (modus != StiftModus::Copy)
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The figure goes into a transparent scratch image first; each pixel it covers is then
// combined with the canvas once, so overlapping parts of one figure cannot cancel out.
void Leinwand::zeichnenMitModus(const QRect &grenze, const Figur &figur, StiftModus modus)
{
    QRect r = grenze.normalized() & m_bild.rect();
    if (m_clip)
        r &= m_clip->boundingRect();
    if (m_clipPfad)
        r &= m_clipPfad->boundingRect().toAlignedRect();
    if (r.isEmpty())
        return;
    fertig();
    QImage maske(r.size(), QImage::Format_ARGB32_Premultiplied);
    maske.fill(0);
    {
        QPainter p(&maske);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        if (m_clip)
            p.setClipRegion(m_clip->translated(-r.topLeft()));
        if (m_clipPfad)
            p.setClipPath(m_clipPfad->translated(-r.topLeft()), m_clip ? Qt::IntersectClip : Qt::ReplaceClip);
        p.translate(-r.topLeft());
        figur(p);
    }
    const int code = int(modus);
    for (int y = 0; y < r.height(); ++y) {
        const QRgb *m = reinterpret_cast<const QRgb *>(maske.constScanLine(y));
        for (int x = 0; x < r.width(); ++x) {
            if (qAlpha(m[x]) < 128)
                continue;
            const int bx = r.x() + x, by = r.y() + y;
            schreiben(m_bild, bx, by, rop2(code, m[x] & 0xFFFFFF, lesen(m_bild, bx, by)));
        }
    }
}

namespace {

struct Stifte {
    QPen stift;
    QPen hintergrund; // fills the gaps of a styled pen on an opaque background
    bool luecken = false;
};

QPen stiftFuer(const Stift &s, Farbe farbe)
{
    const bool duenn = s.breite <= 1;
    QPen p(alsQColor(farbe), duenn ? 0 : s.breite);
    p.setCapStyle(duenn ? Qt::FlatCap : Qt::RoundCap);
    p.setJoinStyle(duenn ? Qt::MiterJoin : Qt::RoundJoin);
    // Styled pens exist only one pixel wide; wider ones draw solid.
    if (duenn) {
        switch (s.stil) {
        case StiftStil::Dash: p.setDashPattern({18, 6}); break;
        case StiftStil::Dot: p.setDashPattern({3, 3}); break;
        case StiftStil::DashDot: p.setDashPattern({9, 6, 3, 6}); break;
        case StiftStil::DashDotDot: p.setDashPattern({9, 3, 3, 3, 3, 3}); break;
        default: break;
        }
    }
    return p;
}

} // namespace

// Fills with the brush (hatches on an opaque background get the background first), then
// outlines with the pen.
static void form(QPainter &p, const Stift &stift, const Pinsel &pinsel, HintergrundModus bk, Farbe bkFarbe,
                 const std::function<void(QPainter &)> &flaeche, const std::function<void(QPainter &)> &umriss)
{
    if (flaeche && pinsel.stil != PinselStil::Clear) {
        p.setPen(Qt::NoPen);
        if (schraffur(pinsel.stil) && bk == HintergrundModus::Opaque) {
            p.setBrush(alsQColor(bkFarbe));
            flaeche(p);
        }
        if (pinsel.stil == PinselStil::Bild)
            p.setBrush(QBrush(pinsel.bild));
        else
            p.setBrush(QBrush(alsQColor(pinsel.farbe), qtPinselStil(pinsel.stil)));
        flaeche(p);
    }
    if (umriss && stift.stil != StiftStil::Clear) {
        p.setBrush(Qt::NoBrush);
        const bool gestrichelt = stift.breite <= 1 && stift.stil != StiftStil::Solid && stift.stil != StiftStil::InsideFrame;
        if (gestrichelt && bk == HintergrundModus::Opaque) {
            Stift voll = stift;
            voll.stil = StiftStil::Solid;
            p.setPen(stiftFuer(voll, bkFarbe));
            umriss(p);
        }
        p.setPen(stiftFuer(stift, stift.farbe));
        umriss(p);
    }
}

// ---- lines

// Thin lines on an own image are set pixel by pixel: far faster than the painter on 24-bit
// images, each pixel is touched once whatever the mode, and the end pixel stays out in
// every direction (the painter leaves out the right-hand end instead).
bool Leinwand::direkteLinien() const
{
    return m_eigen && !m_bild.isNull() && m_stift.breite <= 1 && m_stift.stil != StiftStil::Clear &&
           !m_clipPfad && (!m_clip || m_clip->rectCount() <= 1);
}

namespace {

// Cosmetic dash patterns in pixels: on, off, on, off, ...
std::vector<int> strichmuster(StiftStil s)
{
    switch (s) {
    case StiftStil::Dash: return {18, 6};
    case StiftStil::Dot: return {3, 3};
    case StiftStil::DashDot: return {9, 6, 3, 6};
    case StiftStil::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

} // namespace

namespace {

// Steps 0 .. n-1 of the line from von towards bis (n the longer side), calling setzen(i, x, y)
// for those steps whose pixel lies in r. The minor coordinate is the rounded
// (2 i d + D) / (2 D), carried along without a division per step.
template <class Setzen>
void strecke(QPoint von, QPoint bis, const QRect &r, Setzen &&setzen)
{
    const std::int64_t dx = std::int64_t(bis.x()) - von.x(), dy = std::int64_t(bis.y()) - von.y();
    const std::int64_t adx = std::abs(dx), ady = std::abs(dy);
    const std::int64_t n = std::max(adx, ady);
    if (n == 0 || r.isEmpty())
        return;
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    // Only the steps inside the clip's extent on the major axis are visited, so far-off lines
    // cost nothing.
    auto schritte = [n](std::int64_t start, int richtung, int lo, int hi) {
        const std::int64_t a = richtung > 0 ? lo - start : start - hi;
        const std::int64_t b = richtung > 0 ? hi - start : start - lo;
        return std::pair<std::int64_t, std::int64_t>(std::max<std::int64_t>(a, 0), std::min<std::int64_t>(b, n - 1));
    };
    const bool flach = adx >= ady;
    const std::int64_t gross = flach ? adx : ady, klein = flach ? ady : adx;
    const auto [i0, i1] = flach ? schritte(von.x(), sx, r.left(), r.right()) : schritte(von.y(), sy, r.top(), r.bottom());
    if (i0 > i1)
        return;
    const std::int64_t teiler = 2 * gross, zuwachs = 2 * klein;
    // From step 0 the quotient starts at 0 with the remainder D, no division needed.
    std::int64_t q = 0, rest = gross;
    if (i0 > 0) {
        // (i0 · 2·klein + gross) ÷ 2·gross without the product, which passes 2^63 for lines
        // across the whole int range: i0 · klein = a1 · gross + a0 stays below 2^64.
        const std::uint64_t a = std::uint64_t(i0) * std::uint64_t(klein), g = std::uint64_t(gross);
        const std::uint64_t a1 = a / g, z = 2 * (a % g) + g;
        q = std::int64_t(a1 + z / std::uint64_t(teiler));
        rest = std::int64_t(z % std::uint64_t(teiler));
    }
    const std::int64_t l = r.left(), o = r.top(), re = r.right(), u = r.bottom();
    // Both ends inside: no pixel of the line needs its own test.
    const auto drin = [&r](QPoint p) {
        return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
    };
    const bool innen = drin(von) && drin(bis);
    for (std::int64_t i = i0; i <= i1; ++i) {
        const std::int64_t x = flach ? von.x() + sx * i : von.x() + sx * q;
        const std::int64_t y = flach ? von.y() + sy * q : von.y() + sy * i;
        if (innen || (x >= l && x <= re && y >= o && y <= u))
            setzen(i, int(x), int(y));
        rest += zuwachs;
        if (rest >= teiler) {
            rest -= teiler;
            ++q;
        }
    }
}

inline void bgrSetzen(uchar *p, std::uint32_t f)
{
    p[0] = uchar(f);
    p[1] = uchar(f >> 8);
    p[2] = uchar(f >> 16);
}

// n > 0 pixels of a 24-bit row from p: each but the last in one store of four bytes, whose
// fourth is the next pixel's first.
inline void bgrLauf(uchar *p, int n, std::uint32_t f)
{
    static_assert(std::endian::native == std::endian::little, "the colour's low byte is blue");
    for (int i = 1; i < n; ++i, p += 3)
        std::memcpy(p, &f, 4);
    bgrSetzen(p, f);
}

bool rgb32Format(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

std::int64_t Leinwand::linieDirekt(QPoint von, QPoint bis, std::int64_t musterPos)
{
    const StiftModus modus = m_stift.modus;
    const std::int64_t n = std::max(std::abs(std::int64_t(bis.x()) - von.x()), std::abs(std::int64_t(bis.y()) - von.y()));
    if (modus == StiftModus::Nop || n == 0)
        return musterPos + n;
    QRect r = m_bild.rect();
    if (m_clip)
        r &= m_clip->boundingRect();
    if (r.isEmpty())
        return musterPos + n;
    const std::vector<int> muster = strichmuster(m_stift.stil);
    std::int64_t periode = 0;
    for (int m : muster)
        periode += m;
    const bool luecken = m_bkModus == HintergrundModus::Opaque;
    const std::uint32_t farbe = farbeAlsRgb(m_stift.farbe), bkFarbe = farbeAlsRgb(m_bkFarbe);
    const int code = int(modus);
    // Copying onto the two usual formats writes the bytes straight: a line of many pixels
    // then asks the image for its storage once, not once a pixel.
    const QImage::Format format = m_bild.format();
    const bool bgr = format == QImage::Format_BGR888;
    const bool rgb32 = rgb32Format(format);
    const bool roh = modus == StiftModus::Copy && (bgr || rgb32);
    if (m_sammeln && roh && periode == 0) {
        sammeln(von, bis, farbe, r, nullptr);
        return musterPos + n;
    }
    fertig();
    uchar *const bits = roh ? m_bild.bits() : nullptr;
    const qsizetype zeile = m_bild.bytesPerLine();
    strecke(von, bis, r, [&](std::int64_t i, int px, int py) {
        std::uint32_t f = farbe;
        if (periode > 0) {
            std::int64_t p = (musterPos + i) % periode;
            size_t k = 0;
            while (p >= muster[k]) {
                p -= muster[k];
                ++k;
            }
            if (k % 2 == 1) {
                if (!luecken)
                    return;
                f = bkFarbe;
            }
        }
        if (roh) {
            uchar *p = bits + py * zeile;
            if (bgr)
                bgrSetzen(p + 3 * px, f);
            else
                reinterpret_cast<QRgb *>(p)[px] = 0xFF000000u | f;
            return;
        }
        schreiben(m_bild, px, py, modus == StiftModus::Copy ? f : rop2(code, f, lesen(m_bild, px, py)));
    });
    return musterPos + n;
}

namespace {

struct Strichzeile {
    std::int16_t x0, x1; // pixels x0 .. x1 about von.x
};

} // namespace

// Rows oben, oben + 1, ... about von.y, one run each; kept in blocks that never move, as
// strokes gathered before are still being set while new ones are learnt.
struct Leinwand::Strichbild {
    const Strichzeile *zeilen = nullptr;
    int oben = 0, anzahl = 0;
};

struct Leinwand::Setzer {
    std::thread faden;
    Sammlung liste;
    void warten()
    {
        if (faden.joinable())
            faden.join();
    }
};

namespace {

// Steps i0 .. i1 of a line stepped as strecke steps it, from the pixel at offset o with the
// remainder rest: for a run known to lie inside the clip.
template <int Bytes>
inline void laufsetzen(uchar *bits, qsizetype o, std::int64_t anzahl, qsizetype haupt, qsizetype neben,
                       std::int64_t rest, std::int64_t teiler, std::int64_t zuwachs, std::uint32_t f)
{
    for (std::int64_t i = 0; i < anzahl; ++i) {
        uchar *p = bits + o;
        if constexpr (Bytes == 3)
            bgrSetzen(p, f);
        else
            *reinterpret_cast<std::uint32_t *>(p) = 0xFF000000u | f;
        o += haupt;
        rest += zuwachs;
        if (rest >= teiler) {
            rest -= teiler;
            o += neben;
        }
    }
}

// The pixels strecke sets, written straight into the rows. The minor coordinate only grows
// along the steps, so the steps inside the clip on both axes form one range, stepped without
// a test per pixel.
template <int Bytes>
void streckesetzen(uchar *bits, qsizetype zeile, QPoint von, QPoint bis, const QRect &r, std::uint32_t f)
{
    const std::int64_t dx = std::int64_t(bis.x()) - von.x(), dy = std::int64_t(bis.y()) - von.y();
    const std::int64_t adx = std::abs(dx), ady = std::abs(dy);
    const bool flach = adx >= ady;
    const std::int64_t gross = flach ? adx : ady, klein = flach ? ady : adx;
    if (gross == 0 || r.isEmpty())
        return;
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    // Steps 0 .. gross - 1 whose major coordinate lies in [lo, hi] ...
    const auto bereich = [](int start, int richtung, int lo, int hi) {
        return std::pair(richtung > 0 ? std::int64_t(lo) - start : std::int64_t(start) - hi,
                         richtung > 0 ? std::int64_t(hi) - start : std::int64_t(start) - lo);
    };
    const auto [ha, hb] = flach ? bereich(von.x(), sx, r.left(), r.right()) : bereich(von.y(), sy, r.top(), r.bottom());
    std::int64_t i0 = std::max<std::int64_t>(ha, 0), i1 = std::min<std::int64_t>(hb, gross - 1);
    // ... and whose q(i) = floor((2 i klein + gross) / (2 gross)) lies in [qa, qb].
    // Named values, not a structured binding: the lambda below captures them.
    const auto qbereich = flach ? bereich(von.y(), sy, r.top(), r.bottom()) : bereich(von.x(), sx, r.left(), r.right());
    const std::int64_t qa = qbereich.first, qb = qbereich.second;
    if (qb < 0 || qa > klein)
        return;
    const std::int64_t teiler = 2 * gross, zuwachs = 2 * klein;
    std::int64_t q0 = 0, rest0 = gross;
    // Products of a line of up to 2^30 steps fit 64 bits; longer ones take twice as many.
    const auto rechnen = [&]<class Zahl>(Zahl) {
        if (zuwachs == 0) {
            if (qa > 0)
                return false;
        } else {
            if (qa > 0)
                i0 = std::max<std::int64_t>(i0, std::int64_t((Zahl(qa) * teiler - gross + zuwachs - 1) / zuwachs));
            if (qb < klein)
                i1 = std::min<std::int64_t>(i1, std::int64_t((Zahl(qb + 1) * teiler - gross - 1) / zuwachs));
        }
        if (i0 > i1)
            return false;
        const Zahl z0 = Zahl(i0) * zuwachs + gross;
        q0 = std::int64_t(z0 / teiler);
        rest0 = std::int64_t(z0 % teiler);
        return true;
    };
    if (!(gross < (std::int64_t(1) << 30) ? rechnen(std::int64_t()) : rechnen(__int128())))
        return;
    const std::int64_t x0 = flach ? von.x() + sx * i0 : von.x() + sx * q0;
    const std::int64_t y0 = flach ? von.y() + sy * q0 : von.y() + sy * i0;
    const qsizetype schrittx = sx * Bytes, schritty = sy * zeile;
    laufsetzen<Bytes>(bits, qsizetype(y0) * zeile + Bytes * qsizetype(x0), i1 - i0 + 1, flach ? schrittx : schritty,
                      flach ? schritty : schrittx, rest0, teiler, zuwachs, f);
}

template <int Bytes>
void strichsetzen(uchar *bits, qsizetype zeile, QPoint von, const Strichzeile *zeilen, int oben, int anzahl, const QRect &r,
                  std::uint32_t f)
{
    const int erste = von.y() + oben;
    const int a = std::max(r.top(), erste), e = std::min(r.bottom(), erste + anzahl - 1);
    for (int y = a; y <= e; ++y) {
        const Strichzeile &z = zeilen[y - erste];
        const int x0 = std::max(von.x() + z.x0, r.left()), x1 = std::min(von.x() + z.x1, r.right());
        uchar *p = bits + y * zeile + Bytes * qsizetype(x0);
        if constexpr (Bytes == 3) {
            if (x0 <= x1)
                bgrLauf(p, x1 - x0 + 1, f);
        } else {
            for (int x = x0; x <= x1; ++x, p += Bytes)
                *reinterpret_cast<std::uint32_t *>(p) = 0xFF000000u | f;
        }
    }
}

// A stroke of the width with round ends, as the painter fills it but for its flattened ends:
// the pixels whose centres lie inside, a centre on a left or top edge counted in and one on a
// right or bottom edge out. Within a pixel at the round ends of the painter's, a pixel or two
// a stroke; a long stroke costs a row's few divisions instead of the painter's stroker.
template <int Bytes>
void kapselsetzen(uchar *bits, qsizetype zeile, QPoint von, QPoint bis, int breite, const QRect &r, std::uint32_t f)
{
    constexpr double e = 1e-6; // the centre a hair up and left: the edge rule
    const double rr = breite / 2.0, r2 = rr * rr;
    const double ax = von.x(), ay = von.y(), bx = bis.x(), by = bis.y();
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy, quer = rr * std::sqrt(l2);
    const int oben = std::max(r.top(), int(std::floor(std::min(ay, by) - rr)) - 1);
    const int unten = std::min(r.bottom(), int(std::ceil(std::max(ay, by) + rr)) + 1);
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    for (int y = oben; y <= unten; ++y) {
        const double py = y + 0.5 - e, v = py - ay;
        double lo = unendlich, hi = -unendlich;
        const auto kreis = [&](double cx, double cy) {
            const double q = r2 - (py - cy) * (py - cy);
            if (q > 0) {
                const double h = std::sqrt(q);
                lo = std::min(lo, cx - h);
                hi = std::max(hi, cx + h);
            }
        };
        kreis(ax, ay);
        kreis(bx, by);
        // Between the ends: 0 <= (p - a)·d <= |d|² and |(p - a) × d| < r |d|, each an interval of x.
        if (l2 > 0) {
            double blo = -unendlich, bhi = unendlich;
            bool leer = false;
            if (dx != 0) {
                double t0 = ax - v * dy / dx, t1 = ax + (l2 - v * dy) / dx;
                if (t0 > t1)
                    std::swap(t0, t1);
                blo = std::max(blo, t0);
                bhi = std::min(bhi, t1);
            } else {
                leer = v * dy < 0 || v * dy > l2;
            }
            if (dy != 0) {
                double c0 = ax + (v * dx - quer) / dy, c1 = ax + (v * dx + quer) / dy;
                if (c0 > c1)
                    std::swap(c0, c1);
                blo = std::max(blo, c0);
                bhi = std::min(bhi, c1);
            } else {
                leer = leer || !(std::fabs(v * dx) < quer);
            }
            if (!leer && blo < bhi) {
                lo = std::min(lo, blo);
                hi = std::max(hi, bhi);
            }
        }
        if (!(lo < hi))
            continue;
        // The pixels x whose centre x + 0.5 - e lies strictly between lo and hi.
        const double xa = std::max(double(r.left()), std::floor(lo - 0.5 + e) + 1);
        const double xe = std::min(double(r.right()), std::ceil(hi - 0.5 + e) - 1);
        if (xa > xe)
            continue;
        uchar *p = bits + y * zeile + Bytes * qsizetype(xa);
        if constexpr (Bytes == 3) {
            bgrLauf(p, int(xe) - int(xa) + 1, f);
        } else {
            for (int x = int(xa), ende = int(xe); x <= ende; ++x, p += Bytes)
                *reinterpret_cast<std::uint32_t *>(p) = 0xFF000000u | f;
        }
    }
}

QRect schnitt(const QRect &a, const QRect &b)
{
    return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
                 QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}

// A listed chain's steps from (x, y), in the rows oben .. unten where Zeilenpruefen, as
// Direktlinien::kurzzug sets them.
template <int Bytes, bool Zeilenpruefen>
inline void kettesetzen(uchar *bits, qsizetype zeile, int x, int y, const std::uint64_t *worte, int m, int oben,
                        int unten, std::uint32_t f)
{
    const auto setzen = [&](int px, int py) {
        if (Zeilenpruefen && (py < oben || py > unten))
            return;
        uchar *p = bits + py * zeile + Bytes * qsizetype(px);
        if constexpr (Bytes == 3)
            bgrSetzen(p, f);
        else
            *reinterpret_cast<std::uint32_t *>(p) = 0xFF000000u | f;
    };
    std::uint64_t w = 0;
    for (int j = 0; j < m; ++j) {
        if (j % Strichliste::kKettenschritte == 0)
            w = *worte++;
        const int dx = int(w & 7) - 2, dy = int((w >> 3) & 7) - 2;
        w >>= 6;
        setzen(x, y);
        if (dx == 2 || dx == -2 || dy == 2 || dy == -2)
            setzen(x + (dx > 0) - (dx < 0), y + (dy > 0) - (dy < 0));
        x += dx;
        y += dy;
    }
}

} // namespace

struct Strichliste::Zustand {
    static constexpr std::uint32_t kSchluss = 0xFFFFFFFFu;
    uchar *bits = nullptr;
    qsizetype zeile = 0;
    bool bgr = false;
    QImage::Format format = QImage::Format_Invalid;
    QSize groesse;
    struct Bildauftrag {
        QRect ziel;
        QImage quelle;
        QRect quellRect;
        std::optional<QRegion> clip;
    };
    // Elements stay in place as more are added; emptied when every thread is done.
    std::deque<Bildauftrag> bilder;
    qsizetype bildbytes = 0; // their sources' bytes
    std::vector<std::uint64_t> speicher;
    std::uint32_t laenge[kRing] = {};
    std::uint32_t gegeben = 0; // lots handed on, the caller's count
    std::atomic<std::uint32_t> veroeffentlicht{0};
    struct alignas(64) Stand {
        std::atomic<std::uint32_t> erledigt{0};
    };
    std::unique_ptr<Stand[]> staende;
    std::vector<std::thread> faeden;
    void warteauf(std::uint32_t ziel)
    {
        for (std::size_t t = 0; t < faeden.size(); ++t) {
            std::atomic<std::uint32_t> &e = staende[t].erledigt;
            for (std::uint32_t v; (v = e.load(std::memory_order_acquire)) < ziel;)
                e.wait(v, std::memory_order_acquire);
        }
    }
    // The canvas's painter's drawing, the clip narrowed to the band.
    void bildmalen(const Bildauftrag &a, const QRect &rahmen) const
    {
        // A scaled picture sets no pixel past its rectangle's rows.
        if (a.ziel.top() - 2 > rahmen.bottom() || a.ziel.bottom() + 2 < rahmen.top())
            return;
        QImage ganz(bits, groesse.width(), groesse.height(), zeile, format);
        QPainter p(&ganz);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.setClipRegion(a.clip ? *a.clip & rahmen : QRegion(rahmen));
        p.drawImage(a.ziel, a.quelle, a.quellRect);
    }
    template <int Bytes>
    void band(std::size_t t, std::uint32_t los, std::uint32_t &farbe) const
    {
        const int baender = int(faeden.size()), hoehe = groesse.height();
        const int oben = int(std::int64_t(hoehe) * int(t) / baender), unten = int(std::int64_t(hoehe) * (int(t) + 1) / baender) - 1;
        const QRect rahmen(QPoint(0, oben), QPoint(groesse.width() - 1, unten));
        const std::uint64_t *w = speicher.data() + std::size_t(los % kRing) * kStueck;
        const std::uint64_t *const ende = w + laenge[los % kRing];
        for (; w != ende; ++w) {
            const std::uint64_t v = *w;
            // A short thin stroke, most words, has the top bits clear.
            if (v >> 60) {
                if (v >> 63) {
                    farbe = std::uint32_t(v);
                } else if (v >> 62) {
                    const int x = int(v & 0xFFFF), y = int((v >> 16) & 0xFFFF);
                    const int erste = y + std::int16_t(v >> 32), anzahl = int((v >> 48) & 0xFFF);
                    const auto *zeilen = reinterpret_cast<const Strichzeile *>(std::uintptr_t(*++w));
                    if (erste <= unten && erste + anzahl > oben)
                        strichsetzen<Bytes>(bits, zeile, QPoint(x, y), zeilen, erste - y, anzahl, rahmen, farbe);
                } else if (v >> 61) {
                    const int x = int(v & 0xFFFF), y = int((v >> 16) & 0xFFFF), m = int((v >> 32) & 0x3F);
                    const int o = y + int((v >> 40) & 0xFF) - 128, u = y + int((v >> 48) & 0xFF) - 128;
                    if (u >= oben && o <= unten) {
                        if (o >= oben && u <= unten)
                            kettesetzen<Bytes, false>(bits, zeile, x, y, w + 1, m, oben, unten, farbe);
                        else
                            kettesetzen<Bytes, true>(bits, zeile, x, y, w + 1, m, oben, unten, farbe);
                    }
                    w += (m + kKettenschritte - 1) / kKettenschritte;
                } else {
                    bildmalen(*reinterpret_cast<const Bildauftrag *>(std::uintptr_t(*++w)), rahmen);
                }
                continue;
            }
            const int x = int(v & 0xFFFF), y = int((v >> 16) & 0xFFFF);
            const int dx = std::int8_t(v >> 32), dy = std::int8_t(v >> 40);
            const int o = dy < 0 ? y + dy : y, u = dy < 0 ? y : y + dy;
            if (u < oben || o > unten)
                continue;
            const QPoint von(x, y), bis(x + dx, y + dy);
            if (o >= oben && u <= unten)
                innenschritte<Bytes>(bits, zeile, von, bis, farbe);
            else
                streckesetzen<Bytes>(bits, zeile, von, bis, rahmen, farbe);
        }
    }
    void arbeiten(std::size_t t)
    {
        std::uint32_t fertig = 0, farbe = 0;
        for (;;) {
            const std::uint32_t p = veroeffentlicht.load(std::memory_order_acquire);
            if (p == kSchluss)
                return;
            if (fertig == p) {
                veroeffentlicht.wait(p, std::memory_order_acquire);
                continue;
            }
            if (bgr)
                band<3>(t, fertig, farbe);
            else
                band<4>(t, fertig, farbe);
            ++fertig;
            staende[t].erledigt.store(fertig, std::memory_order_release);
            staende[t].erledigt.notify_one();
        }
    }
    void schliessen()
    {
        veroeffentlicht.store(kSchluss, std::memory_order_release);
        veroeffentlicht.notify_all();
        for (std::thread &f : faeden)
            f.join();
        faeden.clear();
    }
};

std::unique_ptr<Strichliste> Strichliste::starten(uchar *bits, qsizetype zeile, QImage::Format format, QSize groesse,
                                                 unsigned faeden)
{
    // Words hold a position in 16 bits an axis.
    if (faeden < 2 || groesse.width() > 65535 || groesse.height() > 65535 || groesse.isEmpty())
        return nullptr;
    std::unique_ptr<Strichliste> l(new Strichliste);
    auto z = std::make_unique<Zustand>();
    z->bits = bits;
    z->zeile = zeile;
    z->bgr = format == QImage::Format_BGR888;
    z->format = format;
    z->groesse = groesse;
    z->speicher.resize(std::size_t(kRing) * kStueck);
    const unsigned baender = std::min<unsigned>(faeden, unsigned(groesse.height()));
    z->staende = std::make_unique<Zustand::Stand[]>(baender);
    Zustand *zp = z.get();
    try {
        z->faeden.reserve(baender);
        for (unsigned t = 0; t < baender; ++t)
            z->faeden.emplace_back([zp, t] { zp->arbeiten(t); });
    } catch (const std::system_error &) {
        // Bands without a thread would stay unset: none, then, and set straight.
        z->schliessen();
        return nullptr;
    }
    if (baender < 2) {
        z->schliessen();
        return nullptr;
    }
    l->m_z = std::move(z);
    l->m_schreib = l->m_z->speicher.data();
    l->m_ende = l->m_schreib + kStueck;
    return l;
}

void Leinwand::setStricheNebenher(unsigned faeden)
{
    if (m_strichliste) {
        m_strichliste->warten();
        m_strichliste.reset();
    }
    if (faeden < 2 || !m_eigen || m_bild.isNull() || m_sammeln)
        return;
    const QImage::Format format = m_bild.format();
    if (format != QImage::Format_BGR888 && !rgb32Format(format))
        return;
    fertig();
    m_strichliste = Strichliste::starten(m_bild.bits(), m_bild.bytesPerLine(), format, m_bild.size(), faeden);
}

Strichliste::~Strichliste()
{
    if (!m_z)
        return;
    warten();
    m_z->schliessen();
}

void Strichliste::weitergeben()
{
    Zustand &z = *m_z;
    const std::uint32_t c = z.gegeben;
    std::uint64_t *const anfang = z.speicher.data() + std::size_t(c % kRing) * kStueck;
    z.laenge[c % kRing] = std::uint32_t(m_schreib - anfang);
    z.gegeben = c + 1;
    z.veroeffentlicht.store(c + 1, std::memory_order_release);
    z.veroeffentlicht.notify_all();
    // The next lot's words go where lot c + 1 - kRing was: all must be done with it.
    if (c + 1 >= kRing)
        z.warteauf(c + 2 - kRing);
    m_schreib = z.speicher.data() + std::size_t((c + 1) % kRing) * kStueck;
    m_ende = m_schreib + kStueck;
}

void Strichliste::warten()
{
    Zustand &z = *m_z;
    if (m_seitwarten < kStueck)
        ++m_kurzewarte;
    m_seitwarten = 0;
    if (m_schreib != z.speicher.data() + std::size_t(z.gegeben % kRing) * kStueck)
        weitergeben();
    z.warteauf(z.gegeben);
    z.bilder.clear();
    z.bildbytes = 0;
}

bool Strichliste::anhaengenbild(const QRect &ziel, const QImage &quelle, const QRect &quellRect, const QRegion *clip)
{
    Zustand &z = *m_z;
    // Sources are held until the next wait for every band: a large one is worth its wait, and
    // many held would pile up.
    constexpr qsizetype kBild = qsizetype(1) << 20, kBilder = qsizetype(32) << 20;
    const qsizetype bytes = quelle.sizeInBytes();
    if (bytes > kBild || z.bildbytes + bytes > kBilder)
        return false;
    z.bildbytes += bytes;
    z.bilder.push_back({ziel, quelle, quellRect, clip ? std::optional<QRegion>(*clip) : std::nullopt});
    if (m_ende - m_schreib < 2)
        eintragen(std::uint64_t(1) << 63 | m_farbe);
    eintragen(std::uint64_t(1) << 60);
    eintragen(reinterpret_cast<std::uintptr_t>(&z.bilder.back()));
    return true;
}

void Leinwand::listesetzen(const Sammlung &sammlung, uchar *bits, qsizetype zeile, bool bgr, QSize groesse)
{
    const std::vector<Gesammelt> &liste = sammlung.linien;
    const std::vector<QRect> &rahmen = sammlung.rahmen;
    const auto setzen = [bits, zeile, bgr](const Gesammelt &g, const QRect &r) {
        if (g.kapsel) {
            if (bgr)
                kapselsetzen<3>(bits, zeile, g.von, g.bis, g.kapsel, r, g.farbe);
            else
                kapselsetzen<4>(bits, zeile, g.von, g.bis, g.kapsel, r, g.farbe);
        } else if (g.breit) {
            if (bgr)
                strichsetzen<3>(bits, zeile, g.von, g.breit->zeilen, g.breit->oben, g.breit->anzahl, r, g.farbe);
            else
                strichsetzen<4>(bits, zeile, g.von, g.breit->zeilen, g.breit->oben, g.breit->anzahl, r, g.farbe);
        } else if (bgr) {
            streckesetzen<3>(bits, zeile, g.von, g.bis, r, g.farbe);
        } else {
            streckesetzen<4>(bits, zeile, g.von, g.bis, r, g.farbe);
        }
    };
    // The list's size first: the system reads the count of threads from a file each time.
    const unsigned faeden = liste.size() < 4096 ? 1u : std::min(kSetzfaeden, std::thread::hardware_concurrency());
    if (faeden < 2) {
        for (const Gesammelt &g : liste)
            setzen(g, rahmen[g.rahmen]);
        return;
    }
    // Tiles of rows and columns, each line in every tile its box meets, in drawing order within
    // a tile: the tiles are disjoint, so they can be set side by side, and each stays in the
    // cache.
    constexpr int kBand = 128, kSpalte = 1024;
    const int hoehe = groesse.height(), breite = groesse.width();
    const int baender = (hoehe + kBand - 1) / kBand, spalten = (breite + kSpalte - 1) / kSpalte;
    const int kacheln = baender * spalten;
    struct Bereich {
        int o, u, l, r;
    };
    const auto bereich = [hoehe, breite, &rahmen](const Gesammelt &g) {
        const QRect &k = rahmen[g.rahmen];
        int o = std::min(g.von.y(), g.bis.y()), u = std::max(g.von.y(), g.bis.y());
        int l = std::min(g.von.x(), g.bis.x()), r = std::max(g.von.x(), g.bis.x());
        if (g.kapsel) {
            const int rand = g.kapsel / 2 + 2;
            o -= rand;
            u += rand;
            l -= rand;
            r += rand;
        } else if (g.breit) {
            o = g.von.y() + g.breit->oben;
            u = o + g.breit->anzahl - 1;
            // the rows lie within the probe's margin
            l -= kStrichbreite + 4;
            r += kStrichbreite + 4;
        }
        o = std::max({o, k.top(), 0});
        u = std::min({u, k.bottom(), hoehe - 1});
        l = std::max({l, k.left(), 0});
        r = std::min({r, k.right(), breite - 1});
        return o > u || l > r ? Bereich{1, 0, 1, 0} : Bereich{o / kBand, u / kBand, l / kSpalte, r / kSpalte};
    };
    std::vector<std::uint32_t> anfang(std::size_t(kacheln) + 1, 0);
    for (const Gesammelt &g : liste) {
        const Bereich b = bereich(g);
        for (int k = b.o; k <= b.u; ++k)
            for (int s = b.l; s <= b.r; ++s)
                ++anfang[std::size_t(k * spalten + s) + 1];
    }
    for (int k = 0; k < kacheln; ++k)
        anfang[std::size_t(k) + 1] += anfang[std::size_t(k)];
    std::vector<std::uint32_t> eintraege(anfang.back());
    {
        std::vector<std::uint32_t> frei(anfang.begin(), anfang.end() - 1);
        for (std::uint32_t i = 0; i < liste.size(); ++i) {
            const Bereich b = bereich(liste[i]);
            for (int k = b.o; k <= b.u; ++k)
                for (int s = b.l; s <= b.r; ++s)
                    eintraege[frei[std::size_t(k * spalten + s)]++] = i;
        }
    }
    std::atomic<int> naechstes{0};
    const auto arbeiten = [&] {
        for (int k; (k = naechstes.fetch_add(1, std::memory_order_relaxed)) < kacheln;) {
            const QRect kachel((k % spalten) * kSpalte, (k / spalten) * kBand, kSpalte, kBand);
            const std::uint32_t ende = anfang[std::size_t(k) + 1];
            for (std::uint32_t j = anfang[std::size_t(k)]; j < ende; ++j) {
                // The tile's lines lie apart in the list: ask for those a few ahead.
                if (j + 8 < ende)
                    __builtin_prefetch(&liste[eintraege[j + 8]]);
                const Gesammelt &g = liste[eintraege[j]];
                setzen(g, schnitt(rahmen[g.rahmen], kachel));
            }
        }
    };
    std::vector<std::thread> helfer;
    try {
        for (unsigned t = 1; t < faeden; ++t)
            helfer.emplace_back(arbeiten);
    } catch (const std::system_error &) {
        // Fewer helpers: the tiles left are set here.
    }
    arbeiten();
    for (std::thread &t : helfer)
        t.join();
}

// Hands the gathered lines to a thread of their own, so the caller goes on drawing while
// they are set: only gathering happens until the next gesammeltsetzen, which waits.
void Leinwand::gesammeltabgeben()
{
    if (!m_setzer)
        m_setzer = std::make_unique<Setzer>();
    vorgemerktlernen(m_gesammelt);
    m_setzer->warten();
    std::swap(m_setzer->liste, m_gesammelt);
    m_gesammelt.clear();
    uchar *const bits = m_bild.bits();
    const qsizetype zeile = m_bild.bytesPerLine();
    const bool bgr = m_bild.format() == QImage::Format_BGR888;
    const QSize groesse = m_bild.size();
    Setzer *s = m_setzer.get();
    try {
        s->faden = std::thread([s, bits, zeile, bgr, groesse] { listesetzen(s->liste, bits, zeile, bgr, groesse); });
    } catch (const std::system_error &) {
        listesetzen(s->liste, bits, zeile, bgr, groesse);
    }
}

void Leinwand::gesammeltsetzen()
{
    if (m_strichliste)
        m_strichliste->warten();
    if (m_setzer)
        m_setzer->warten();
    if (m_gesammelt.linien.empty())
        return;
    vorgemerktlernen(m_gesammelt);
    listesetzen(m_gesammelt, m_bild.bits(), m_bild.bytesPerLine(), m_bild.format() == QImage::Format_BGR888, m_bild.size());
    m_gesammelt.clear();
}

void Leinwand::groessesetzen(QSize groesse, bool nebenher)
{
    if (!m_eigen) {
        m_groesse = groesse;
        return;
    }
    if (groesse == m_groesse)
        return;
    fertig();
    const QImage alt = m_bild;
    m_groesse = groesse.expandedTo(QSize(0, 0));
    m_bild = bildanlegen(m_groesse, qtFormat(m_format));
    // White with the old picture at the top left, written through a picture of its own, so the
    // canvas's picture keeps its rows to itself.
    const auto schreiben = [bits = m_bild.bits(), g = m_bild.size(), zeile = m_bild.bytesPerLine(),
                            format = m_bild.format(), alt] {
        if (!bits)
            return;
        QImage ziel(bits, g.width(), g.height(), zeile, format);
        weissfuellen(ziel);
        if (!alt.isNull()) {
            QPainter p(&ziel);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, alt);
        }
    };
    if (!nebenher) {
        schreiben();
        return;
    }
    if (!m_setzer)
        m_setzer = std::make_unique<Setzer>();
    try {
        m_setzer->faden = std::thread(schreiben);
    } catch (const std::system_error &) {
        schreiben();
    }
}

// Learnt once in a run and shared by every canvas: the painter's rows of a stroke are the same
// on 24 and 32 bits a pixel, and it draws them several times faster on 32.
struct Leinwand::Strichtafeln {
    static constexpr int kSeite = 2 * kStrichlaenge + 1;
    static constexpr std::size_t kBlock = std::size_t(1) << 16;
    // One table per width and kind, indexed by the direction. A stroke of a shape the rows
    // cannot hold is marked by an entry of its own, and so is one a lot waits to learn.
    std::vector<const Strichbild *> tafeln[2 * (kStrichbreite + 1)];
    std::deque<Strichbild> bilder;
    std::vector<std::unique_ptr<Strichzeile[]>> bloecke;
    std::size_t frei = 0;
    const Strichbild unbrauchbar{}, vorgemerkt{};
    // What a gathered stroke holds in place of its rows until its lot has learnt them.
    const Strichbild wartend[2]{};

    static std::uint32_t schluessel(QPoint d, int breite, bool zug)
    {
        return std::uint32_t(breite * 2 + (zug ? 1 : 0)) << 16
               | std::uint32_t((d.y() + kStrichlaenge) * kSeite + (d.x() + kStrichlaenge));
    }
    const Strichbild *&eintrag(std::uint32_t k)
    {
        std::vector<const Strichbild *> &tafel = tafeln[k >> 16];
        if (tafel.empty())
            tafel.assign(std::size_t(kSeite) * kSeite, nullptr);
        return tafel[k & 0xFFFF];
    }
    // The rows taken in, or nullptr when no more fit.
    const Strichbild *eintragen(const std::vector<Strichzeile> &zeilen, int oben)
    {
        if (bilder.size() >= kStrichbilder)
            return nullptr;
        if (bloecke.empty() || frei + zeilen.size() > kBlock) {
            bloecke.push_back(std::make_unique<Strichzeile[]>(kBlock));
            frei = 0;
        }
        Strichzeile *const ziel = bloecke.back().get() + frei;
        std::copy(zeilen.begin(), zeilen.end(), ziel);
        frei += zeilen.size();
        return &bilder.emplace_back(Strichbild{ziel, oben, int(zeilen.size())});
    }
};

Leinwand::Strichtafeln &Leinwand::strichtafeln()
{
    // Canvases are drawn on from the window's thread only; the lots' helpers learn on probes
    // of their own and hand the rows back to it.
    static Strichtafeln t;
    return t;
}

namespace {

// Room for the longest stroke of the widest pen with its margin on both sides.
constexpr int kProbenseite = kStrichlaenge + 2 * (kStrichbreite + 4) + 1;

// The rows the painter sets for the stroke, drawn on the white 32-bit probe, which is white
// again afterwards; false when they are not one run each, one after the other and none
// touching the box's edge: any other shape stays the painter's.
bool strichlernen(Leinwand &probe, QPoint d, int breite, bool zug, std::vector<Strichzeile> &zeilen, int &oben)
{
    const int rand = breite + 4;
    const QPoint a(rand + std::max(0, -d.x()), rand + std::max(0, -d.y()));
    probe.setStift(Stift{0, breite, StiftStil::Solid, StiftModus::Copy});
    if (zug) {
        probe.polyline(QPolygon{a, a + d});
    } else {
        probe.moveTo(a.x(), a.y());
        probe.lineTo(a.x() + d.x(), a.y() + d.y());
    }
    const QImage &bild = probe.bild();
    const QRect box(QPoint(a.x() + std::min(0, d.x()) - rand, a.y() + std::min(0, d.y()) - rand),
                    QPoint(a.x() + std::max(0, d.x()) + rand, a.y() + std::max(0, d.y()) + rand));
    zeilen.clear();
    oben = 0;
    bool brauchbar = true;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const uchar *z = bild.constScanLine(y);
        // Black on white: a pixel's first byte tells, and white runs are skipped a word at a time.
        const auto weiss = [&](int x) { return z[4 * x] == 0xFF; };
        const auto achtweiss = [&](int x) {
            const uchar *q = z + 4 * x;
            const auto wort = [q](int k) {
                std::uint64_t w;
                std::memcpy(&w, q + 8 * k, 8);
                return w;
            };
            return (wort(0) & wort(1) & wort(2) & wort(3)) == ~std::uint64_t(0);
        };
        int x0 = box.left();
        while (x0 + 8 <= box.right() + 1 && achtweiss(x0))
            x0 += 8;
        while (x0 <= box.right() && weiss(x0))
            ++x0;
        if (x0 > box.right())
            continue;
        int x1 = box.right();
        while (x1 - 8 >= x0 && achtweiss(x1 - 7))
            x1 -= 8;
        while (weiss(x1))
            --x1;
        int gesetzt = 0;
        for (int x = x0; x <= x1; ++x)
            gesetzt += !weiss(x);
        if (gesetzt != x1 - x0 + 1 || y == box.top() || y == box.bottom() || x0 == box.left() || x1 == box.right())
            brauchbar = false;
        if (zeilen.empty())
            oben = y - a.y();
        else if (oben + int(zeilen.size()) != y - a.y())
            brauchbar = false;
        zeilen.push_back(Strichzeile{std::int16_t(x0 - a.x()), std::int16_t(x1 - a.x())});
    }
    probe.fuellen(box, 0xFFFFFF);
    return brauchbar;
}

} // namespace

const Leinwand::Strichbild *Leinwand::strichbild(QPoint d, int breite, bool zug)
{
    Strichtafeln &t = strichtafeln();
    const Strichbild *&eintrag = t.eintrag(Strichtafeln::schluessel(d, breite, zug));
    if (eintrag == &t.unbrauchbar)
        return nullptr;
    // One another lot waits for is learnt now all the same.
    if (eintrag && eintrag != &t.vorgemerkt)
        return eintrag;
    if (t.bilder.size() >= kStrichbilder)
        return nullptr;
    static Leinwand probe(QSize(kProbenseite, kProbenseite), Pixelformat::Bit32);
    probe.m_nurMaler = true;
    static std::vector<Strichzeile> zeilen;
    int oben = 0;
    if (!strichlernen(probe, d, breite, zug, zeilen, oben)) {
        eintrag = &t.unbrauchbar;
        return nullptr;
    }
    eintrag = t.eintragen(zeilen, oben);
    return eintrag;
}

const Leinwand::Strichbild *Leinwand::strichbildvormerken(QPoint d, int breite, bool zug)
{
    Strichtafeln &t = strichtafeln();
    const std::uint32_t k = Strichtafeln::schluessel(d, breite, zug);
    const Strichbild *&eintrag = t.eintrag(k);
    if (eintrag == &t.unbrauchbar)
        return nullptr;
    if (eintrag && eintrag != &t.vorgemerkt)
        return eintrag;
    if (!eintrag) {
        if (t.bilder.size() >= kStrichbilder)
            return nullptr;
        eintrag = &t.vorgemerkt;
        m_gesammelt.offen.push_back(k);
    }
    return &t.wartend[zug ? 1 : 0];
}

// A page of many short wide strokes meets tens of thousands of lengths and directions, and the
// painter draws each once: a lot's are drawn on several threads.
void Leinwand::vorgemerktlernen(Sammlung &s)
{
    if (s.offen.empty())
        return;
    Strichtafeln &t = strichtafeln();
    struct Gelernt {
        std::vector<Strichzeile> zeilen;
        int oben = 0;
        bool brauchbar = false;
    };
    std::vector<Gelernt> gelernt(s.offen.size());
    std::atomic<std::size_t> naechstes{0};
    const auto lernen = [&] {
        Leinwand probe(QSize(kProbenseite, kProbenseite), Pixelformat::Bit32);
        probe.m_nurMaler = true;
        for (std::size_t i; (i = naechstes.fetch_add(1, std::memory_order_relaxed)) < s.offen.size();) {
            const std::uint32_t k = s.offen[i];
            const int art = int(k >> 16), stelle = int(k & 0xFFFF);
            const QPoint d(stelle % Strichtafeln::kSeite - kStrichlaenge, stelle / Strichtafeln::kSeite - kStrichlaenge);
            Gelernt &g = gelernt[i];
            g.brauchbar = strichlernen(probe, d, art / 2, art % 2 == 1, g.zeilen, g.oben);
        }
    };
    const unsigned faeden = s.offen.size() < 256 ? 1u : std::min(kSetzfaeden, std::thread::hardware_concurrency());
    std::vector<std::thread> helfer;
    try {
        for (unsigned f = 1; f < faeden; ++f)
            helfer.emplace_back(lernen);
    } catch (const std::system_error &) {
        // Fewer helpers: the strokes left are learnt here.
    }
    lernen();
    for (std::thread &h : helfer)
        h.join();
    for (std::size_t i = 0; i < s.offen.size(); ++i) {
        const Strichbild *&eintrag = t.eintrag(s.offen[i]);
        // Taken meanwhile by a canvas that could not wait
        if (eintrag != &t.vorgemerkt)
            continue;
        eintrag = gelernt[i].brauchbar ? t.eintragen(gelernt[i].zeilen, gelernt[i].oben) : &t.unbrauchbar;
    }
    s.offen.clear();
    for (Gesammelt &g : s.linien) {
        if (g.breit != &t.wartend[0] && g.breit != &t.wartend[1])
            continue;
        // learnt now where another lot had it in waiting
        const Strichbild *b = strichbild(g.bis - g.von, g.kapsel, g.breit == &t.wartend[1]);
        // Rows that did not fit, or the painter's odd shape: set as its shape, like strokes too
        // long for rows.
        g.breit = b;
        if (b)
            g.kapsel = 0;
    }
}

void Leinwand::Sammlung::clear()
{
    // A lot dropped unset leaves its strokes to be learnt by the next that meets them.
    Strichtafeln &t = strichtafeln();
    for (const std::uint32_t k : offen) {
        const Strichbild *&eintrag = t.eintrag(k);
        if (eintrag == &t.vorgemerkt)
            eintrag = nullptr;
    }
    offen.clear();
    linien.clear();
    rahmen.clear();
}

// What linieDirekt gathers of a thin solid line, decided from the pen and the clip alone: a
// page of many lines spends a good part of its render here.
bool Leinwand::duennSammeln(QPoint von, QPoint bis)
{
    if (!m_sammeln || m_stift.breite > 1 || m_stift.modus != StiftModus::Copy || m_clipPfad ||
        (m_stift.stil != StiftStil::Solid && m_stift.stil != StiftStil::InsideFrame))
        return false;
    if (m_bild.isNull() || (m_clip && m_clip->rectCount() > 1))
        return false;
    const QImage::Format format = m_bild.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_BGR888)
        return false;
    QRect r = m_bild.rect();
    if (m_clip)
        r &= m_clip->boundingRect();
    if (von != bis && !r.isEmpty())
        sammeln(von, bis, farbeAlsRgb(m_stift.farbe), r, nullptr);
    return true;
}

void Leinwand::sammeln(QPoint von, QPoint bis, std::uint32_t farbe, const QRect &r, const Strichbild *breit, int kapsel)
{
    if (m_painter)
        malerbeenden();
    if (m_gesammelt.linien.size() >= kSammelgrenze)
        gesammeltabgeben();
    std::vector<QRect> &rahmen = m_gesammelt.rahmen;
    if (rahmen.empty() || rahmen.back() != r)
        rahmen.push_back(r);
    m_gesammelt.linien.push_back(
        Gesammelt{von, bis, farbe, std::uint32_t(rahmen.size() - 1), breit, std::uint16_t(kapsel)});
}

// Wide solid strokes in copy mode are set as the rows the painter sets for one of their length
// and direction (gathered while gathering is on): the painter's stroker costs some hundred
// times more, and a fitted view with pen widths shown draws a million of them.
bool Leinwand::breitDirekt(QPoint von, QPoint bis, bool zug)
{
    const int breite = m_stift.breite;
    if (breite < 2 || !m_eigen || m_nurMaler || breite > (m_sammeln ? kKapselbreite : kStrichbreite) ||
        m_stift.stil != StiftStil::Solid || m_stift.modus != StiftModus::Copy || m_bild.isNull() || m_clipPfad ||
        (m_clip && m_clip->rectCount() > 1))
        return false;
    const QImage::Format format = m_bild.format();
    if (format != QImage::Format_BGR888 && format != QImage::Format_RGB32)
        return false;
    const std::int64_t dx = std::int64_t(bis.x()) - von.x(), dy = std::int64_t(bis.y()) - von.y();
    const bool kurz = breite <= kStrichbreite && std::abs(dx) <= kStrichlaenge && std::abs(dy) <= kStrichlaenge;
    if (!kurz && !m_sammeln)
        return false;
    if (fern(von) || fern(bis))
        return false;
    QRect r = m_bild.rect();
    if (m_clip)
        r &= m_clip->boundingRect();
    const int rand = breite + 4;
    const QRect umriss(QPoint(std::min(von.x(), bis.x()) - rand, std::min(von.y(), bis.y()) - rand),
                       QPoint(std::max(von.x(), bis.x()) + rand, std::max(von.y(), bis.y()) + rand));
    if (!r.intersects(umriss))
        return true;
    const std::uint32_t f = farbeAlsRgb(m_stift.farbe);
    const QPoint d{int(dx), int(dy)};
    const Strichbild *b = !kurz ? nullptr : m_sammeln && von != bis ? strichbildvormerken(d, breite, zug) : strichbild(d, breite, zug);
    if (b == &strichtafeln().wartend[0] || b == &strichtafeln().wartend[1]) {
        sammeln(von, bis, f, r, b, breite);
        return true;
    }
    if (!b) {
        // A page picture gathers the rest as their shape; elsewhere they are the painter's.
        if (!m_sammeln || von == bis)
            return false;
        sammeln(von, bis, f, r, nullptr, breite);
        return true;
    }
    if (m_sammeln) {
        sammeln(von, bis, f, r, b);
        return true;
    }
    fertig();
    if (format == QImage::Format_BGR888)
        strichsetzen<3>(m_bild.bits(), m_bild.bytesPerLine(), von, b->zeilen, b->oben, b->anzahl, r, f);
    else
        strichsetzen<4>(m_bild.bits(), m_bild.bytesPerLine(), von, b->zeilen, b->oben, b->anzahl, r, f);
    return true;
}

Direktlinien::Direktlinien(Leinwand &c)
{
    const QImage::Format format = c.m_bild.format();
    const bool bgr = format == QImage::Format_BGR888;
    if (!c.m_eigen || c.m_bild.isNull() || c.m_stift.stil != StiftStil::Solid || c.m_stift.modus != StiftModus::Copy ||
        c.m_clipPfad || (c.m_clip && c.m_clip->rectCount() > 1) || !(bgr || rgb32Format(format)))
        return;
    m_r = c.m_bild.rect();
    if (c.m_clip)
        m_r &= c.m_clip->boundingRect();
    if (c.m_strichliste && c.m_strichliste->lohnt()) {
        // Behind the strokes listed, in the same list.
        c.malerbeenden();
        m_liste = c.m_strichliste.get();
    } else {
        c.fertig();
    }
    m_bits = c.m_bild.bits();
    m_zeile = c.m_bild.bytesPerLine();
    m_bgr = bgr;
    m_breit = !c.m_sammeln && !c.m_nurMaler && (bgr || format == QImage::Format_RGB32);
}

bool Direktlinien::breit(QPoint von, QPoint bis, int breite, Farbe farbe)
{
    // What breitDirekt takes without gathering, less what the canvas was checked for above.
    const std::int64_t dx = std::int64_t(bis.x()) - von.x(), dy = std::int64_t(bis.y()) - von.y();
    if (!m_breit || breite < 2 || breite > kStrichbreite || std::abs(dx) > kStrichlaenge || std::abs(dy) > kStrichlaenge
        || (dx == 0 && dy == 0))
        return false;
    if (fern(von) || fern(bis))
        return false;
    const int rand = breite + 4;
    if (std::min(von.x(), bis.x()) - rand > m_r.right() || std::max(von.x(), bis.x()) + rand < m_r.left()
        || std::min(von.y(), bis.y()) - rand > m_r.bottom() || std::max(von.y(), bis.y()) + rand < m_r.top()
        || m_r.isEmpty())
        return true;
    using Tafeln = Leinwand::Strichtafeln;
    Tafeln &t = Leinwand::strichtafeln();
    const QPoint d{int(dx), int(dy)};
    const std::uint32_t k = Tafeln::schluessel(d, breite, true);
    if (breite != m_tafelbreite) {
        t.eintrag(k);
        m_tafel = t.tafeln[k >> 16].data();
        m_tafelbreite = breite;
    }
    const Leinwand::Strichbild *b = static_cast<const Leinwand::Strichbild *const *>(m_tafel)[k & 0xFFFF];
    if (!b || b == &t.unbrauchbar || b == &t.vorgemerkt) {
        b = Leinwand::strichbild(d, breite, true);
        if (!b)
            return false;
    }
    if (m_liste) {
        // Listed where every row lies inside the clip, so the bands alone clip it; the rows
        // reach no further sideways than the margin they were learnt in.
        if (von.y() + b->oben >= m_r.top() && von.y() + b->oben + b->anzahl - 1 <= m_r.bottom()
            && std::min(von.x(), bis.x()) - rand >= m_r.left() && std::max(von.x(), bis.x()) + rand <= m_r.right()
            && b->anzahl <= 0xFFF) {
            m_liste->anhaengenbreit(von, b->zeilen, b->oben, b->anzahl, rgb(farbe));
            return true;
        }
        aufliste();
    }
    if (m_bgr)
        strichsetzen<3>(m_bits, m_zeile, von, b->zeilen, b->oben, b->anzahl, m_r, rgb(farbe));
    else
        strichsetzen<4>(m_bits, m_zeile, von, b->zeilen, b->oben, b->anzahl, m_r, rgb(farbe));
    return true;
}

void Direktlinien::linieBeschnitten(QPoint von, QPoint bis, Farbe farbe)
{
    const std::uint32_t f = farbeAlsRgb(farbe);
    uchar *const bits = m_bits;
    const qsizetype zeile = m_zeile;
    if (m_bgr)
        strecke(von, bis, m_r, [&](std::int64_t, int x, int y) { bgrSetzen(bits + y * zeile + 3 * x, f); });
    else
        strecke(von, bis, m_r, [&](std::int64_t, int x, int y) {
            reinterpret_cast<QRgb *>(bits + y * zeile)[x] = 0xFF000000u | f;
        });
}

// The strokes between the m + 1 points, none without length, each of one or two steps and all
// inside: each sets its start and, for two steps, the pixel one step along each axis it moves
// on. One colour makes their order immaterial.
template <int Bytes>
void Direktlinien::kurzzug(const int *x, const int *y, int m, std::uint32_t rgb)
{
    const auto setzen = [&](int px, int py) {
        uchar *p = m_bits + py * m_zeile + Bytes * qsizetype(px);
        if constexpr (Bytes == 3) {
            p[0] = uchar(rgb);
            p[1] = uchar(rgb >> 8);
            p[2] = uchar(rgb >> 16);
        } else {
            *reinterpret_cast<std::uint32_t *>(p) = 0xFF000000u | rgb;
        }
    };
    for (int j = 1; j <= m; ++j) {
        const int dx = x[j] - x[j - 1], dy = y[j] - y[j - 1];
        const bool zwei = dx == 2 || dx == -2 || dy == 2 || dy == -2;
        setzen(x[j - 1], y[j - 1]);
        setzen(x[j - 1] + (zwei ? (dx > 0) - (dx < 0) : 0), y[j - 1] + (zwei ? (dy > 0) - (dy < 0) : 0));
    }
}

Direktlinien::Kettenmass Direktlinien::mass(const int *x, const int *y, int n)
{
    if (n < 1)
        return {0, -1, 0, -1, true};
    Kettenmass m{x[0], x[0], y[0], y[0], false};
    for (int k = 1; k < n; ++k) {
        // Wrapping differences: a wrong verdict needs ends far apart, which are not inside.
        const std::uint32_t dx = std::uint32_t(x[k]) - std::uint32_t(x[k - 1]);
        const std::uint32_t dy = std::uint32_t(y[k]) - std::uint32_t(y[k - 1]);
        m.weit |= (dx + 2u > 4u) | (dy + 2u > 4u);
        m.xmin = std::min(m.xmin, x[k]);
        m.xmax = std::max(m.xmax, x[k]);
        m.ymin = std::min(m.ymin, y[k]);
        m.ymax = std::max(m.ymax, y[k]);
    }
    return m;
}

void Direktlinien::kette(const int *x, const int *y, int n, const Kettenmass &m, Farbe farbe)
{
    // Small arcs and outlines: a few dozen points, strokes of a step or two, all inside, set
    // without a check each, or listed as their steps.
    if (n >= 2 && n <= 64 && !m.weit && m.xmin >= m_r.left() && m.xmax <= m_r.right() && m.ymin >= m_r.top()
        && m.ymax <= m_r.bottom()) {
        if (m_liste) {
            m_liste->anhaengenkette(x, y, n, m.ymin, m.ymax, rgb(farbe));
            return;
        }
        if (m_bgr)
            kurzzug<3>(x, y, n - 1, rgb(farbe));
        else
            kurzzug<4>(x, y, n - 1, rgb(farbe));
        return;
    }
    for (int k = 1; k < n; ++k)
        linie(QPoint(x[k - 1], y[k - 1]), QPoint(x[k], y[k]), farbe);
}

void Leinwand::lineTo(int x, int y)
{
    const QPoint von = m_pos, bis(x, y);
    m_pos = bis;
    if (von == bis)
        return;
    if (duennSammeln(von, bis) || breitDirekt(von, bis, false))
        return;
    if (direkteLinien()) {
        linieDirekt(von, bis);
        return;
    }
    zeichnen(stiftGrenze(QRect(von, bis)), [&](QPainter &p) {
        form(p, m_stift, m_pinsel, m_bkModus, m_bkFarbe, nullptr, [&](QPainter &q) { q.drawLine(von, bis); });
    });
}

// The pixels the painter sets for a stroke without length under a pen of the width, about
// the stroke's point; found once per width by letting the painter draw one.
static const std::vector<QPoint> &punktmuster(int breite)
{
    static std::map<int, std::vector<QPoint>> muster;
    auto it = muster.find(breite);
    if (it != muster.end())
        return it->second;
    const int rand = breite + 4;
    Leinwand probe(QSize(2 * rand + 1, 2 * rand + 1));
    probe.setPinsel(Pinsel{rgbFarbe(255, 255, 255), PinselStil::Solid, QImage()});
    probe.setStift(Stift{rgbFarbe(255, 255, 255), 1, StiftStil::Solid, StiftModus::Copy});
    probe.rectangle(-1, -1, 2 * rand + 3, 2 * rand + 3);
    probe.setStift(Stift{0, breite, StiftStil::Solid, StiftModus::Copy});
    // Three points, so the painter draws it and not this shortcut.
    probe.polyline(QPolygon{QPoint(rand, rand), QPoint(rand, rand), QPoint(rand, rand)});
    std::vector<QPoint> v;
    for (int y = 0; y < probe.hoehe(); ++y)
        for (int x = 0; x < probe.breite(); ++x)
            if (probe.pixel(x, y) != rgbFarbe(255, 255, 255))
                v.emplace_back(x - rand, y - rand);
    return muster.emplace(breite, std::move(v)).first->second;
}

bool Direktlinien::punkt(QPoint p, int breite, Farbe)
{
    // What punktDirekt takes, less what the canvas was checked for. The painter sets no pixel
    // for a stroke without length under the pens asked of it so far; where it does, the canvas
    // sets them.
    if (!m_breit || breite <= 1 || breite > 64 || fern(p))
        return false;
    const int w = breite + 4;
    return !m_r.intersects(QRect(p.x() - w, p.y() - w, 2 * w + 1, 2 * w + 1)) || punktmuster(breite).empty();
}

bool Leinwand::punktDirekt(QPoint p)
{
    const QImage::Format format = m_bild.format();
    if (!m_eigen || m_bild.isNull() || m_stift.breite <= 1 || m_stift.breite > 64 ||
        m_stift.stil == StiftStil::Clear || m_stift.modus != StiftModus::Copy || m_clipPfad ||
        (m_clip && m_clip->rectCount() > 1) ||
        (format != QImage::Format_BGR888 && format != QImage::Format_RGB32))
        return false;
    QRect r = m_bild.rect();
    if (m_clip)
        r &= m_clip->boundingRect();
    const int w = m_stift.breite + 4;
    if (!r.intersects(QRect(p.x() - w, p.y() - w, 2 * w + 1, 2 * w + 1)))
        return true;
    const std::vector<QPoint> &muster = punktmuster(m_stift.breite);
    fertig();
    const std::uint32_t f = farbeAlsRgb(m_stift.farbe);
    uchar *const bits = m_bild.bits();
    const qsizetype zeile = m_bild.bytesPerLine();
    for (const QPoint &d : muster) {
        const int x = p.x() + d.x(), y = p.y() + d.y();
        if (!r.contains(x, y))
            continue;
        uchar *z = bits + y * zeile;
        if (format == QImage::Format_BGR888) {
            z += 3 * x;
            z[0] = uchar(f);
            z[1] = uchar(f >> 8);
            z[2] = uchar(f >> 16);
        } else {
            reinterpret_cast<QRgb *>(z)[x] = 0xFF000000u | f;
        }
    }
    return true;
}

void Leinwand::einzelstrich(QPoint von, QPoint bis)
{
    if (duennSammeln(von, bis) || breitDirekt(von, bis, true))
        return;
    polyline(QPolygon{von, bis});
}

void Leinwand::polyline(const QPolygon &punkte)
{
    if (punkte.size() < 2)
        return;
    if (punkte.size() == 2 && (duennSammeln(punkte[0], punkte[1]) || breitDirekt(punkte[0], punkte[1], true)))
        return;
    // A wide stroke without length, as a fitted view of many short lines has by the thousand.
    if (punkte.size() == 2 && punkte[0] == punkte[1] && punktDirekt(punkte[0]))
        return;
    if (direkteLinien()) {
        // Solid ones in copy mode set up the canvas once for all their segments: a small arc
        // is a dozen segments of a pixel or two.
        if (!m_sammeln && m_stift.stil == StiftStil::Solid && m_stift.modus == StiftModus::Copy) {
            Direktlinien d(*this);
            if (d.bereit()) {
                for (qsizetype i = 0; i + 1 < punkte.size(); ++i)
                    if (punkte[i] != punkte[i + 1])
                        d.linie(punkte[i], punkte[i + 1], m_stift.farbe);
                return;
            }
        }
        std::int64_t pos = 0;
        for (qsizetype i = 0; i + 1 < punkte.size(); ++i)
            pos = linieDirekt(punkte[i], punkte[i + 1], pos);
        return;
    }
    zeichnen(stiftGrenze(punkte.boundingRect()), [&](QPainter &p) {
        form(p, m_stift, m_pinsel, m_bkModus, m_bkFarbe, nullptr, [&](QPainter &q) { q.drawPolyline(punkte); });
    });
}

void Leinwand::polyPolyline(const std::vector<QPolygon> &linien)
{
    QRect grenze;
    for (const QPolygon &l : linien)
        grenze |= l.boundingRect();
    if (grenze.isNull())
        return;
    if (direkteLinien()) {
        for (const QPolygon &l : linien) {
            std::int64_t pos = 0;
            for (qsizetype i = 0; i + 1 < l.size(); ++i)
                pos = linieDirekt(l[i], l[i + 1], pos);
        }
        return;
    }
    zeichnen(stiftGrenze(grenze), [&](QPainter &p) {
        form(p, m_stift, m_pinsel, m_bkModus, m_bkFarbe, nullptr, [&](QPainter &q) {
            for (const QPolygon &l : linien)
                if (l.size() >= 2)
                    q.drawPolyline(l);
        });
    });
}

// ---- shapes

void Leinwand::polyBezier(const QPolygon &punkte)
{
    if (punkte.size() < 4)
        return;
    QPainterPath pfad(punkte[0]);
    for (qsizetype i = 1; i + 2 < punkte.size(); i += 3)
        pfad.cubicTo(punkte[i], punkte[i + 1], punkte[i + 2]);
    zeichnen(stiftGrenze(punkte.boundingRect()), [&](QPainter &p) {
        form(p, m_stift, m_pinsel, m_bkModus, m_bkFarbe, nullptr, [&](QPainter &q) { q.drawPath(pfad); });
    });
}

void Leinwand::polygon(const QPolygon &punkte)
{
    if (punkte.size() < 2)
        return;
    const Qt::FillRule regel = m_fuellModus == FuellModus::Winding ? Qt::WindingFill : Qt::OddEvenFill;
    zeichnen(stiftGrenze(punkte.boundingRect()), [&](QPainter &p) {
        form(p, m_stift, m_pinsel, m_bkModus, m_bkFarbe, [&](QPainter &q) { q.drawPolygon(punkte, regel); },
             [&](QPainter &q) { q.drawPolygon(punkte, regel); });
    });
}

void Leinwand::polyPolygon(const std::vector<QPolygon> &flaechen)
{
    QPainterPath pfad;
    pfad.setFillRule(m_fuellModus == FuellModus::Winding ? Qt::WindingFill : Qt::OddEvenFill);
    for (const QPolygon &f : flaechen)
        if (f.size() >= 2) {
            pfad.addPolygon(QPolygonF(f));
            pfad.closeSubpath();
        }
    if (pfad.isEmpty())
        return;
    zeichnen(stiftGrenze(pfad.boundingRect().toAlignedRect()), [&](QPainter &p) {
        form(p, m_stift, m_pinsel, m_bkModus, m_bkFarbe, [&](QPainter &q) { q.drawPath(pfad); },
             [&](QPainter &q) {
                 for (const QPolygon &f : flaechen)
                     if (f.size() >= 2)
                         q.drawPolygon(f);
             });
    });
}

namespace {

// A rectangle within the image with a solid brush or none and a thin solid pen or none, on an
// own image in copy mode: rows written straight, the brush inside and the pen on the outermost
// ring, as the painter sets them. Every redraw begins with such rectangles over the whole
// surface. (Beyond the image's edge the painter's outline differs; it keeps those.)
template <class Fertig>
bool rechteckDirekt(bool eigen, QImage &m_bild, const Stift &m_stift, const Pinsel &m_pinsel,
                    const std::optional<QRegion> &m_clip, bool clipPfad, const QRect &box, Fertig fertig)
{
    const QImage::Format format = m_bild.format();
    const bool bgr = format == QImage::Format_BGR888;
    const bool rand = m_stift.stil != StiftStil::Clear;
    const bool innen = m_pinsel.stil != PinselStil::Clear;
    if (!rand && !innen)
        return false;
    if (!eigen || m_bild.isNull() || m_stift.modus != StiftModus::Copy || clipPfad ||
        (m_clip && m_clip->rectCount() > 1) || !(bgr || rgb32Format(format)) || !m_bild.rect().contains(box) ||
        box.width() < 2 ||
        box.height() < 2 || (rand && (m_stift.breite > 1 || (m_stift.stil != StiftStil::Solid &&
                                                            m_stift.stil != StiftStil::InsideFrame))) ||
        (innen && m_pinsel.stil != PinselStil::Solid))
        return false;
    QRect r = m_bild.rect();
    if (m_clip)
        r &= m_clip->boundingRect();
    r &= box;
    if (r.isEmpty())
        return true;
    fertig();
    const std::uint32_t stift = farbeAlsRgb(m_stift.farbe), pinsel = farbeAlsRgb(m_pinsel.farbe);
    uchar *const bits = m_bild.bits();
    const qsizetype zeile = m_bild.bytesPerLine();
    const auto lauf = [&](int y, int x0, int x1, std::uint32_t f) {
        uchar *z = bits + y * zeile;
        if (bgr) {
            // The first pixel, then the run copied onto its own end, doubling.
            uchar *const a = z + 3 * x0;
            const std::size_t laenge = 3 * std::size_t(x1 - x0 + 1);
            bgrSetzen(a, f);
            for (std::size_t n = 3; n < laenge; n *= 2)
                std::memcpy(a + n, a, std::min(n, laenge - n));
        } else {
            std::fill(reinterpret_cast<QRgb *>(z) + x0, reinterpret_cast<QRgb *>(z) + x1 + 1, 0xFF000000u | f);
        }
    };
    for (int y = r.top(); y <= r.bottom(); ++y) {
        if (!rand) {
            // The brush alone leaves out the right and bottom edge.
            if (y != box.bottom() && r.left() <= std::min(r.right(), box.right() - 1))
                lauf(y, r.left(), std::min(r.right(), box.right() - 1), pinsel);
            continue;
        }
        if (y == box.top() || y == box.bottom()) {
            lauf(y, r.left(), r.right(), stift);
            continue;
        }
        const int a = std::max(r.left(), box.left() + 1), e = std::min(r.right(), box.right() - 1);
        if (innen && a <= e)
            lauf(y, a, e, pinsel);
        if (r.left() == box.left())
            lauf(y, box.left(), box.left(), stift);
        if (r.right() == box.right())
            lauf(y, box.right(), box.right(), stift);
    }
    return true;
}

} // namespace

void Leinwand::rectangle(int l, int t, int r, int b)
{
    QRect box = normiert(l, t, r, b);
    if (m_stift.stil == StiftStil::InsideFrame && m_stift.breite > 1)
        box.adjust(m_stift.breite / 2, m_stift.breite / 2, -(m_stift.breite - 1) / 2, -(m_stift.breite - 1) / 2);
    if (box.width() < 1 || box.height() < 1)
        return;
    if (rechteckDirekt(m_eigen, m_bild, m_stift, m_pinsel, m_clip, bool(m_clipPfad), box, [this] { fertig(); }))
        return;
    // The brush covers all but the right and bottom edge, where the one-pixel pen lies.
    const QRect innen(box.topLeft(), QSize(box.width() - 1, box.height() - 1));
    zeichnen(stiftGrenze(box), [&](QPainter &p) {
        form(p, m_stift, m_pinsel, m_bkModus, m_bkFarbe, [&](QPainter &q) { q.drawRect(innen); },
             [&](QPainter &q) {
                 if (m_stift.breite <= 1)
                     q.drawRect(innen); // a cosmetic pen covers innen plus one pixel right and below
                 else
                     q.drawRect(QRectF(box).adjusted(0, 0, -1, -1));
             });
    });
}

void Leinwand::ellipse(int l, int t, int r, int b)
{
    QRect box = normiert(l, t, r, b);
    if (m_stift.stil == StiftStil::InsideFrame && m_stift.breite > 1)
        box.adjust(m_stift.breite / 2, m_stift.breite / 2, -(m_stift.breite - 1) / 2, -(m_stift.breite - 1) / 2);
    if (box.width() < 1 || box.height() < 1)
        return;
    const QRectF e = QRectF(box).adjusted(0, 0, -1, -1);
    zeichnen(stiftGrenze(box), [&](QPainter &p) {
        form(p, m_stift, m_pinsel, m_bkModus, m_bkFarbe, [&](QPainter &q) { q.drawEllipse(e); },
             [&](QPainter &q) { q.drawEllipse(e); });
    });
}

void Leinwand::roundRect(int l, int t, int r, int b, int eckenBreite, int eckenHoehe)
{
    const QRect box = normiert(l, t, r, b);
    if (box.width() < 1 || box.height() < 1)
        return;
    const QRectF e = QRectF(box).adjusted(0, 0, -1, -1);
    const double rx = std::abs(double(eckenBreite)) / 2.0, ry = std::abs(double(eckenHoehe)) / 2.0;
    zeichnen(stiftGrenze(box), [&](QPainter &p) {
        form(p, m_stift, m_pinsel, m_bkModus, m_bkFarbe, [&](QPainter &q) { q.drawRoundedRect(e, rx, ry); },
             [&](QPainter &q) { q.drawRoundedRect(e, rx, ry); });
    });
}

// art 0 arc, 1 pie, 2 chord
void Leinwand::kurve(int l, int t, int r, int b, int x3, int y3, int x4, int y4, int art)
{
    const QRect box = normiert(l, t, r, b);
    if (box.width() < 1 || box.height() < 1)
        return;
    const QRectF e = QRectF(box).adjusted(0, 0, -1, -1);
    const QPointF m = e.center();
    const double rx = std::max(e.width() / 2, 1e-9), ry = std::max(e.height() / 2, 1e-9);
    // Qt measures the angle on the circle the ellipse is stretched from; a radial towards a
    // point meets the ellipse at that parameter.
    auto winkel = [&](int x, int y) {
        return std::atan2(-(y - m.y()) / ry, (x - m.x()) / rx) * 180.0 / M_PI;
    };
    const double start = winkel(x3, y3);
    double spanne = winkel(x4, y4) - start;
    while (spanne <= 0)
        spanne += 360.0;
    if (x3 == x4 && y3 == y4)
        spanne = 360.0;
    QPainterPath pfad;
    if (art == 1) {
        pfad.moveTo(m);
        pfad.arcTo(e, start, spanne);
        pfad.closeSubpath();
    } else {
        pfad.arcMoveTo(e, start);
        pfad.arcTo(e, start, spanne);
        if (art == 2)
            pfad.closeSubpath();
    }
    zeichnen(stiftGrenze(box), [&](QPainter &p) {
        form(p, m_stift, m_pinsel, m_bkModus, m_bkFarbe,
             art == 0 ? std::function<void(QPainter &)>() : [&](QPainter &q) { q.drawPath(pfad); },
             [&](QPainter &q) { q.drawPath(pfad); });
    });
}

void Leinwand::arc(int l, int t, int r, int b, int x3, int y3, int x4, int y4) { kurve(l, t, r, b, x3, y3, x4, y4, 0); }
void Leinwand::pie(int l, int t, int r, int b, int x3, int y3, int x4, int y4) { kurve(l, t, r, b, x3, y3, x4, y4, 1); }
void Leinwand::chord(int l, int t, int r, int b, int x3, int y3, int x4, int y4) { kurve(l, t, r, b, x3, y3, x4, y4, 2); }

// Brush fills copy whatever the pen mode is, as the window system's do.
void Leinwand::fillRegion(const QRegion &region)
{
    if (region.isEmpty() || m_pinsel.stil == PinselStil::Clear || (m_clip && m_clip->isEmpty()))
        return;
    QPainter *p = painter();
    if (!p)
        return;
    anwenden(*p);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPainterPath pfad;
    pfad.addRegion(region);
    form(*p, m_stift, m_pinsel, m_bkModus, m_bkFarbe, [&](QPainter &q) { q.drawPath(pfad); }, nullptr);
}

void Leinwand::fillRect(const QRect &r) { fillRegion(QRegion(r.normalized())); }

void Leinwand::frameRect(const QRect &r)
{
    const QRect n = r.normalized();
    if (n.isEmpty())
        return;
    fillRegion(QRegion(n).subtracted(QRegion(n.adjusted(1, 1, -1, -1))));
}

void Leinwand::fuellen(const QRect &r, Farbe f)
{
    const Pinsel alt = m_pinsel;
    const HintergrundModus bk = m_bkModus;
    const Farbe bkFarbe = m_bkFarbe;
    m_pinsel = Pinsel{f, PinselStil::Solid, {}};
    fillRect(r);
    m_pinsel = alt;
    m_bkModus = bk;
    m_bkFarbe = bkFarbe;
}

void Leinwand::floodFill(int x, int y, Farbe f, FlutArt art)
{
    if (!m_eigen || !m_bild.rect().contains(x, y) || m_pinsel.stil == PinselStil::Clear)
        return;
    if (m_clip && !m_clip->contains(QPoint(x, y)))
        return;
    fertig();
    const std::uint32_t ziel = farbeAlsRgb(f), neu = farbeAlsRgb(m_pinsel.farbe);
    const int w = m_bild.width(), h = m_bild.height();
    auto gehoert = [&](int px, int py) {
        const std::uint32_t c = lesen(m_bild, px, py);
        return art == FlutArt::Flaeche ? c == ziel : c != ziel;
    };
    if (!gehoert(x, y))
        return;
    // Marks the filled pixels first, so a fill colour equal to the area's cannot loop.
    std::vector<std::uint8_t> besucht(size_t(w) * size_t(h), 0);
    std::vector<QPoint> stapel{QPoint(x, y)};
    while (!stapel.empty()) {
        const QPoint p = stapel.back();
        stapel.pop_back();
        int l = p.x(), r = p.x();
        const int py = p.y();
        auto frei = [&](int px) { return !besucht[size_t(py) * w + px] && gehoert(px, py); };
        if (!frei(l))
            continue;
        while (l > 0 && frei(l - 1))
            --l;
        while (r < w - 1 && frei(r + 1))
            ++r;
        for (int px = l; px <= r; ++px) {
            besucht[size_t(py) * w + px] = 1;
            for (int ny : {py - 1, py + 1})
                if (ny >= 0 && ny < h && !besucht[size_t(ny) * w + px] && gehoert(px, ny))
                    stapel.emplace_back(px, ny);
        }
    }
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
            if (besucht[size_t(py) * w + px] && (!m_clip || m_clip->contains(QPoint(px, py))))
                schreiben(m_bild, px, py, neu);
}

// ---- text

void Leinwand::textRect(const QRect &r, int x, int y, const QString &text)
{
    const std::optional<QRegion> alt = m_clip;
    if (m_bkModus == HintergrundModus::Opaque)
        fuellen(r, m_bkFarbe);
    combineClip(QRegion(r.normalized()), RegionVerknuepfung::And);
    textOut(x, y, text);
    m_clip = alt;
}

int Leinwand::textHoehe(const QString &) const { return textmetrik::hoehe(m_schrift); }

void Leinwand::textOut(int x, int y, const QString &text)
{
    const int w = textmetrik::breite(m_schrift, text);
    // A metafile's text may start at the edge of the int range.
    m_pos = QPoint(int(std::clamp<qint64>(qint64{x} + w, INT32_MIN, INT32_MAX)), y);
    if (text.isEmpty() || (m_clip && m_clip->isEmpty()))
        return;
    QPainter *p = painter();
    if (!p)
        return;
    const int a = textmetrik::ascent(m_schrift), h = textmetrik::hoehe(m_schrift);
    const int horizontal = m_textAusrichtung & 6, vertikal = m_textAusrichtung & 24;
    const int dx = horizontal == textausrichtung::Center ? -w / 2 : horizontal == textausrichtung::Right ? -w : 0;
    const int grundlinie = vertikal == textausrichtung::Baseline ? 0 : vertikal == textausrichtung::Bottom ? a - h : a;
    // Text ignores the pen mode, as on the window system.
    anwenden(*p);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->translate(x, y);
    if (m_schrift.winkel != 0)
        p->rotate(-double(m_schrift.winkel) / 10.0); // a file's angle may be INT32_MIN
    if (m_bkModus == HintergrundModus::Opaque)
        p->fillRect(QRect(dx, grundlinie - a, w, h), alsQColor(m_bkFarbe));
    p->setFont(textmetrik::qtFont(m_schrift));
    p->setPen(alsQColor(m_schrift.farbe));
    p->drawText(QPoint(dx, grundlinie), text);
    p->setWorldTransform(m_eigen ? QTransform() : m_basis);
}

// ---- clipping

void Leinwand::setClipRect(const QRect &r) { m_clip = QRegion(r.normalized()); }
void Leinwand::setClipRegion(const QRegion &r) { m_clip = r; }

void Leinwand::combineClip(const QRegion &r, RegionVerknuepfung art)
{
    const QRegion basis = m_clip ? *m_clip : QRegion(QRect(QPoint(0, 0), m_groesse));
    switch (art) {
    case RegionVerknuepfung::And: m_clip = basis.intersected(r); break;
    case RegionVerknuepfung::Or: m_clip = basis.united(r); break;
    case RegionVerknuepfung::Xor: m_clip = basis.xored(r); break;
    case RegionVerknuepfung::Diff: m_clip = basis.subtracted(r); break;
    case RegionVerknuepfung::Copy: m_clip = r; break;
    }
}

void Leinwand::resetClip()
{
    m_clip.reset();
    m_clipPfad.reset();
}

void Leinwand::setClipPfad(const QPainterPath &pfad) { m_clipPfad = pfad; }

void Leinwand::setClipTextPfad(int x, int y, const QString &text)
{
    const int w = textmetrik::breite(m_schrift, text);
    const int a = textmetrik::ascent(m_schrift), h = textmetrik::hoehe(m_schrift);
    const int horizontal = m_textAusrichtung & 6, vertikal = m_textAusrichtung & 24;
    const int dx = horizontal == textausrichtung::Center ? -w / 2 : horizontal == textausrichtung::Right ? -w : 0;
    const int grundlinie = vertikal == textausrichtung::Baseline ? 0 : vertikal == textausrichtung::Bottom ? a - h : a;
    QPainterPath pfad;
    pfad.addText(QPointF(dx, grundlinie), textmetrik::qtFont(m_schrift), text);
    QTransform t;
    t.translate(x, y);
    t.rotate(-double(m_schrift.winkel) / 10.0);
    m_clipPfad = t.map(pfad);
}

QRegion Leinwand::polygonRegion(const QPolygon &punkte, FuellModus modus)
{
    return QRegion(punkte, modus == FuellModus::Winding ? Qt::WindingFill : Qt::OddEvenFill);
}

// ---- block copies

namespace {

// Copies quelle's rect q onto ziel at z with a ternary operation, inside the clip.
void blockKopie(QImage &ziel, QPoint z, const QImage &quelle, QRect q, std::uint32_t code, std::uint32_t muster,
                const std::optional<QRegion> &clip)
{
    // Parts of the source outside its image are left out, and so are the matching targets.
    const QRect innen = q & quelle.rect();
    z += innen.topLeft() - q.topLeft();
    q = innen;
    QRegion bereich(QRect(z, q.size()) & ziel.rect());
    if (clip)
        bereich &= *clip;
    if (bereich.isEmpty())
        return;
    const QPoint versatz = q.topLeft() - z;
    const bool kopie = code == rop::SrcCopy && quelle.format() == ziel.format() && (quelle.depth() == 24 || quelle.depth() == 32);
    for (const QRect &r : bereich) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            if (kopie) {
                const int bpp = ziel.depth() / 8;
                std::memmove(ziel.scanLine(y) + r.left() * bpp,
                             quelle.constScanLine(y + versatz.y()) + (r.left() + versatz.x()) * bpp,
                             size_t(r.width()) * bpp);
                continue;
            }
            if (code == rop::SrcCopy) {
                for (int x = r.left(); x <= r.right(); ++x)
                    schreiben(ziel, x, y, lesen(quelle, x + versatz.x(), y + versatz.y()));
                continue;
            }
            for (int x = r.left(); x <= r.right(); ++x) {
                const std::uint32_t s = lesen(quelle, x + versatz.x(), y + versatz.y());
                schreiben(ziel, x, y, rop3(code, muster, s, lesen(ziel, x, y)));
            }
        }
    }
}

QPainter::CompositionMode qtRop3(std::uint32_t code)
{
    switch (code) {
    case rop::SrcAnd: return QPainter::RasterOp_SourceAndDestination;
    case rop::SrcPaint: return QPainter::RasterOp_SourceOrDestination;
    case rop::SrcInvert: return QPainter::RasterOp_SourceXorDestination;
    case rop::NotSrcCopy: return QPainter::RasterOp_NotSource;
    case rop::DstInvert: return QPainter::RasterOp_NotDestination;
    case rop::Blackness: return QPainter::RasterOp_ClearDestination;
    case rop::Whiteness: return QPainter::RasterOp_SetDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

} // namespace

void Leinwand::bitBlt(int x, int y, int w, int h, Leinwand &quelle, int qx, int qy, std::uint32_t ropCode)
{
    if (w <= 0 || h <= 0 || (m_clip && m_clip->isEmpty()))
        return;
    if (!quelle.m_eigen)
        return; // a printer or picture cannot be read back
    if (m_eigen) {
        fertig();
        quelle.fertig();
        if (&quelle == this) {
            const QImage kopie = m_bild.copy(QRect(qx, qy, w, h));
            blockKopie(m_bild, QPoint(x, y), kopie, QRect(0, 0, w, h), ropCode, farbeAlsRgb(m_pinsel.farbe), m_clip);
        } else {
            blockKopie(m_bild, QPoint(x, y), quelle.m_bild, QRect(qx, qy, w, h), ropCode, farbeAlsRgb(m_pinsel.farbe), m_clip);
        }
        return;
    }
    QPainter *p = painter();
    if (!p)
        return;
    anwenden(*p);
    p->setCompositionMode(qtRop3(ropCode));
    p->drawImage(QRect(x, y, w, h), quelle.bild(), QRect(qx, qy, w, h));
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Leinwand::stretchBlt(int x, int y, int w, int h, Leinwand &quelle, int qx, int qy, int qw, int qh, std::uint32_t ropCode)
{
    if (w == qw && h == qh) {
        bitBlt(x, y, w, h, quelle, qx, qy, ropCode);
        return;
    }
    if (w == 0 || h == 0 || qw == 0 || qh == 0 || !quelle.m_eigen)
        return;
    // Negative extents mirror, as on the window system.
    QImage teil = quelle.bild().copy(QRect(qw < 0 ? qx + qw + 1 : qx, qh < 0 ? qy + qh + 1 : qy, std::abs(qw), std::abs(qh)));
    teil = teil.mirrored((w < 0) != (qw < 0), (h < 0) != (qh < 0));
    // A negative extent runs left (up) from x (y), that pixel included.
    const QRect ziel(w < 0 ? x + w + 1 : x, h < 0 ? y + h + 1 : y, std::abs(w), std::abs(h));
    teil = teil.scaled(ziel.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (m_eigen) {
        fertig();
        teil = teil.convertToFormat(m_bild.format());
        blockKopie(m_bild, ziel.topLeft(), teil, teil.rect(), ropCode, farbeAlsRgb(m_pinsel.farbe), m_clip);
        return;
    }
    QPainter *p = painter();
    if (!p)
        return;
    anwenden(*p);
    p->setCompositionMode(qtRop3(ropCode));
    p->drawImage(ziel.topLeft(), teil);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Leinwand::bildZeichnen(const QRect &ziel, const QImage &quelle, const QRect &quellRect)
{
    if (quelle.isNull() || ziel.isEmpty() || (m_clip && m_clip->isEmpty()))
        return;
    // Small pictures scattered among the strokes would each wait for all the bands.
    if (m_strichliste && m_strichliste->lohnt() && m_eigen && !m_clipPfad && !m_sammeln
        && m_gesammelt.linien.empty() && (!m_setzer || !m_setzer->faden.joinable())) {
        malerbeenden();
        if (m_strichliste->anhaengenbild(ziel, quelle, quellRect.isNull() ? quelle.rect() : quellRect,
                                         m_clip ? &*m_clip : nullptr))
            return;
    }
    QPainter *p = painter();
    if (!p)
        return;
    anwenden(*p);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->drawImage(ziel, quelle, quellRect.isNull() ? quelle.rect() : quellRect);
}

void Leinwand::plgBlt(const QPoint ecken[3], const QImage &quelle, const QRect &quellRect)
{
    const QRect q = quellRect.isNull() ? quelle.rect() : quellRect;
    if (quelle.isNull() || q.isEmpty() || (m_clip && m_clip->isEmpty()))
        return;
    QPainter *p = painter();
    if (!p)
        return;
    const QPointF a(ecken[0]), b(ecken[1]), c(ecken[2]);
    QTransform t;
    // Source unit square onto the parallelogram a (top left), b (top right), c (bottom left).
    t.setMatrix((b.x() - a.x()) / q.width(), (b.y() - a.y()) / q.width(), 0,
                (c.x() - a.x()) / q.height(), (c.y() - a.y()) / q.height(), 0, a.x(), a.y(), 1);
    anwenden(*p);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->setWorldTransform(t * (m_eigen ? QTransform() : m_basis));
    p->drawImage(QPointF(0, 0), quelle, q);
    p->setWorldTransform(m_eigen ? QTransform() : m_basis);
}

void bildinbaendern(QPainter &p, QPoint ziel, const QImage &bild, const QRect &quelle)
{
    constexpr int kZeilen = 64;
    for (int y = 0; y < quelle.height(); y += kZeilen) {
        const int h = std::min(kZeilen, quelle.height() - y);
        p.drawImage(ziel + QPoint(0, y), bild, QRect(quelle.x(), quelle.y() + y, quelle.width(), h));
    }
}

} // namespace zd
