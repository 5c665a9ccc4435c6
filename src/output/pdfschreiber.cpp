#include "output/pdfschreiber.h"

#include <QDateTime>
#include <QSaveFile>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include <zlib.h>

namespace {

// The pages are line drawings on white, mostly long runs: the fastest level compresses them
// several times faster than the default at about twice its size.
constexpr int kBildstufe = Z_BEST_SPEED;
constexpr int kPuffergroesse = 1 << 20;

QByteArray zahl(double v)
{
    QByteArray t = QByteArray::number(v, 'f', 4);
    if (t.contains('.')) {
        while (t.endsWith('0'))
            t.chop(1);
        if (t.endsWith('.'))
            t.chop(1);
    }
    return t == "-0" ? QByteArray("0") : t;
}

QByteArray ganz(std::int64_t v) { return QByteArray::number(static_cast<qlonglong>(v)); }

// One row of the picture as 8-bit RGB.
void zeilergb(const QImage &bild, int y, unsigned char *ziel)
{
    const int w = bild.width();
    if (bild.format() == QImage::Format_BGR888) {
        const unsigned char *q = bild.constScanLine(y);
        for (int x = 0; x < w; ++x, q += 3, ziel += 3) {
            ziel[0] = q[2];
            ziel[1] = q[1];
            ziel[2] = q[0];
        }
        return;
    }
    const QRgb *q = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
    for (int x = 0; x < w; ++x, ziel += 3) {
        const QRgb p = q[x];
        ziel[0] = static_cast<unsigned char>(qRed(p));
        ziel[1] = static_cast<unsigned char>(qGreen(p));
        ziel[2] = static_cast<unsigned char>(qBlue(p));
    }
}

// Rows of this many bytes at least (as RGB) are deflated as one piece; a large picture's
// pieces are deflated side by side.
constexpr std::size_t kStueckbytes = std::size_t(2) << 20;

// Rows y0 .. y1 - 1 deflated as a piece of one stream: raw deflate, primed with the 32 KB
// before them (so the pieces compress as the whole would), ending on a byte boundary, the
// last one with the stream's final block. Carries the Adler-32 of the rows.
struct Stueck {
    int y0 = 0, y1 = 0;
    bool letztes = false;
    std::vector<unsigned char> daten;
    uLong adler = 1;
    bool ok = false;

    void packen(const QImage &bild)
    {
        const int w = bild.width();
        const std::size_t zeilenbytes = std::size_t(w) * 3;
        const bool direkt = bild.format() == QImage::Format_RGB888;
        std::vector<unsigned char> zeile(zeilenbytes);
        const auto rgb = [&](int y) -> const unsigned char * {
            if (direkt)
                return bild.constScanLine(y);
            zeilergb(bild, y, zeile.data());
            return zeile.data();
        };
        z_stream z{};
        if (deflateInit2(&z, kBildstufe, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            return;
        struct Ende {
            z_stream &z;
            ~Ende() { deflateEnd(&z); }
        } ende{z};
        constexpr std::size_t kFenster = 32768;
        if (y0 > 0) {
            std::vector<unsigned char> vorher;
            for (int y = std::max(0, y0 - int((kFenster + zeilenbytes - 1) / zeilenbytes)); y < y0; ++y) {
                const unsigned char *q = rgb(y);
                vorher.insert(vorher.end(), q, q + zeilenbytes);
            }
            const std::size_t n = std::min(vorher.size(), kFenster);
            if (deflateSetDictionary(&z, vorher.data() + (vorher.size() - n), uInt(n)) != Z_OK)
                return;
        }
        std::size_t frei = 0;
        const auto abgeben = [&](int flush) {
            int e;
            do {
                if (daten.size() - frei < 65536)
                    daten.resize(std::max<std::size_t>(daten.size() * 2, 262144));
                z.next_out = daten.data() + frei;
                z.avail_out = uInt(daten.size() - frei);
                e = deflate(&z, flush);
                frei = daten.size() - z.avail_out;
            } while (e == Z_OK && (z.avail_in > 0 || z.avail_out == 0 || flush == Z_FINISH));
            return flush == Z_FINISH ? e == Z_STREAM_END : e == Z_OK || e == Z_BUF_ERROR;
        };
        for (int y = y0; y < y1; ++y) {
            z.next_in = const_cast<Bytef *>(rgb(y));
            z.avail_in = uInt(zeilenbytes);
            adler = adler32_z(adler, z.next_in, zeilenbytes);
            if (!abgeben(Z_NO_FLUSH))
                return;
        }
        if (!abgeben(letztes ? Z_FINISH : Z_SYNC_FLUSH))
            return;
        daten.resize(frei);
        // A piece of a line drawing deflates to a few kilobytes: it waits to be written in that.
        daten.shrink_to_fit();
        ok = true;
    }
};

} // namespace

Pdfschreiber::Pdfschreiber(const QString &datei) : m_ziel(datei) {}

// An unfinished file is dropped with its temporary name; the target stays as it was.
Pdfschreiber::~Pdfschreiber() = default;

int Pdfschreiber::neuesobjekt()
{
    m_versatz.push_back(0);
    return static_cast<int>(m_versatz.size()) - 1;
}

void Pdfschreiber::objektbeginnen(int nummer)
{
    m_versatz[static_cast<std::size_t>(nummer)] = m_position;
    ausgeben(ganz(nummer) + " 0 obj\n");
}

bool Pdfschreiber::ausgeben(const char *daten, std::int64_t laenge)
{
    if (m_fehler)
        return false;
    m_position += laenge;
    if (m_puffer.size() + laenge > kPuffergroesse && !leeren())
        return false;
    if (laenge >= kPuffergroesse) {
        if (m_datei->write(daten, laenge) != laenge)
            m_fehler = true;
        return !m_fehler;
    }
    m_puffer.append(daten, static_cast<qsizetype>(laenge));
    return true;
}

bool Pdfschreiber::leeren()
{
    if (!m_puffer.isEmpty() && m_datei->write(m_puffer) != m_puffer.size())
        m_fehler = true;
    m_puffer.clear();
    return !m_fehler;
}

bool Pdfschreiber::seitebeginnen(int w, int h, int dpi)
{
    if (w <= 0 || h <= 0 || dpi <= 0 || m_fehler)
        return false;
    if (m_seiteoffen)
        seitebeenden();
    if (!m_datei) {
        m_datei = std::make_unique<QSaveFile>(m_ziel);
        if (!m_datei->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            m_datei.reset();
            m_fehler = true;
            return false;
        }
        m_puffer.reserve(kPuffergroesse);
        m_versatz.assign(4, 0); // 1 catalogue, 2 page tree, 3 document information
        ausgeben("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    }
    m_seiteoffen = true;
    m_dpi = dpi;
    m_breitept = w * 72.0 / dpi;
    m_hoehept = h * 72.0 / dpi;
    m_bilder.clear();
    // Page pixels with y downwards, as the canvas is addressed.
    const QByteArray s = zahl(72.0 / dpi);
    m_inhalt = "q " + s + " 0 0 -" + s + " 0 " + zahl(m_hoehept) + " cm\n";
    ++m_seiten;
    return !m_fehler;
}

bool Pdfschreiber::bildstrom(const QImage &eingang)
{
    QImage umgewandelt;
    const QImage *bild = &eingang;
    const QImage::Format f = eingang.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_BGR888
        && f != QImage::Format_RGB888) {
        umgewandelt = eingang.convertToFormat(QImage::Format_RGB888);
        if (umgewandelt.isNull())
            return false;
        bild = &umgewandelt;
    }
    const int w = bild->width(), h = bild->height();
    const int nummer = neuesobjekt(), laengenummer = neuesobjekt();
    objektbeginnen(nummer);
    ausgeben("<< /Type /XObject /Subtype /Image /Width " + ganz(w) + " /Height " + ganz(h)
             + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /Length " + ganz(laengenummer)
             + " 0 R >>\nstream\n");
    const std::size_t zeilenbytes = std::size_t(w) * 3;
    const int proStueck = int(std::clamp<std::size_t>(kStueckbytes / zeilenbytes, 1, std::size_t(h)));
    std::vector<Stueck> stuecke(std::size_t((h + proStueck - 1) / proStueck));
    for (std::size_t i = 0; i < stuecke.size(); ++i) {
        stuecke[i].y0 = int(i) * proStueck;
        stuecke[i].y1 = std::min(h, stuecke[i].y0 + proStueck);
    }
    stuecke.back().letztes = true;
    // The zlib wrapper around the pieces: header, then the Adler-32 of all rows.
    std::int64_t laenge = 2;
    ausgeben("\x78\x01", 2);
    uLong adler = 1;
    // The pieces are deflated on up to eight threads, each taking the next as it gets done, and
    // written here in order as each is ready: no more than one a thread and two more are held
    // unwritten (pieces of 2 MB rows; a page at Normal has 25).
    const std::size_t faeden = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::mutex sperre;
    std::condition_variable cv;
    std::size_t genommen = 0, geschrieben = 0;
    std::vector<char> gepackt(stuecke.size(), 0);
    bool aufhoeren = false;
    // The next piece to deflate, or none when all are taken, too many wait or the writing ended.
    const auto nehmen = [&](std::unique_lock<std::mutex> &) -> std::size_t {
        if (aufhoeren || genommen >= stuecke.size() || genommen >= geschrieben + faeden + 2)
            return stuecke.size();
        return genommen++;
    };
    const auto packen = [&](std::size_t i) {
        try {
            stuecke[i].packen(*bild);
        } catch (const std::bad_alloc &) {
            // The piece stays unfinished, and so the picture fails.
        }
        const std::lock_guard<std::mutex> l(sperre);
        gepackt[i] = 1;
        cv.notify_all();
    };
    const auto helfen = [&] {
        for (;;) {
            std::size_t i;
            {
                std::unique_lock<std::mutex> l(sperre);
                cv.wait(l, [&] { return aufhoeren || genommen >= stuecke.size() || genommen < geschrieben + faeden + 2; });
                i = nehmen(l);
                if (i == stuecke.size())
                    return;
            }
            packen(i);
        }
    };
    std::vector<std::thread> helfer;
    // The helpers end with the picture, also when writing fails or throws.
    struct Ende {
        std::mutex &sperre;
        std::condition_variable &cv;
        bool &aufhoeren;
        std::vector<std::thread> &helfer;
        ~Ende()
        {
            {
                const std::lock_guard<std::mutex> l(sperre);
                aufhoeren = true;
            }
            cv.notify_all();
            for (std::thread &t : helfer)
                t.join();
        }
    } ende{sperre, cv, aufhoeren, helfer};
    try {
        for (std::size_t k = 0; k < faeden && k + 1 < stuecke.size(); ++k)
            helfer.emplace_back(helfen);
    } catch (const std::system_error &) {
        // Fewer helpers, or none: the writing deflates what nobody took.
    }
    for (std::size_t k = 0; k < stuecke.size(); ++k) {
        {
            std::unique_lock<std::mutex> l(sperre);
            if (genommen == k && !gepackt[k]) {
                genommen = k + 1;
                l.unlock();
                packen(k);
            } else {
                cv.wait(l, [&] { return gepackt[k] != 0; });
            }
        }
        Stueck &st = stuecke[k];
        if (!st.ok)
            return false;
        adler = adler32_combine(adler, st.adler, z_off_t(std::size_t(st.y1 - st.y0) * zeilenbytes));
        laenge += std::int64_t(st.daten.size());
        if (!ausgeben(reinterpret_cast<const char *>(st.daten.data()), std::int64_t(st.daten.size())))
            return false;
        std::vector<unsigned char>().swap(st.daten);
        {
            const std::lock_guard<std::mutex> l(sperre);
            geschrieben = k + 1;
        }
        cv.notify_all();
    }
    const char pruefsumme[4] = {char(adler >> 24), char(adler >> 16), char(adler >> 8), char(adler)};
    ausgeben(pruefsumme, 4);
    laenge += 4;
    ausgeben("\nendstream\nendobj\n");
    objektbeginnen(laengenummer);
    ausgeben(ganz(laenge) + "\nendobj\n");
    m_bilder.push_back(nummer);
    // On the disk now, so a full disk is the strip's failure.
    return leeren();
}

bool Pdfschreiber::bildzeichnen(int x, int y, int w, int h, const QImage &bild)
{
    if (!m_seiteoffen || m_fehler || bild.isNull() || w <= 0 || h <= 0)
        return false;
    try {
        if (!bildstrom(bild)) {
            m_fehler = true;
            return false;
        }
    } catch (const std::bad_alloc &) {
        m_fehler = true;
        return false;
    }
    m_inhalt += "q " + ganz(w) + " 0 0 -" + ganz(h) + " " + ganz(x) + " " + ganz(std::int64_t(y) + h) + " cm /Im"
                + ganz(m_bilder.back()) + " Do Q\n";
    return true;
}

void Pdfschreiber::linie(QPoint a, QPoint b, int breite)
{
    if (!m_seiteoffen)
        return;
    m_inhalt += "q 0 0 0 RG " + ganz(std::max(1, breite)) + " w 2 J " + ganz(a.x()) + " " + ganz(a.y()) + " m "
                + ganz(b.x()) + " " + ganz(b.y()) + " l S Q\n";
}

void Pdfschreiber::seitebeenden()
{
    if (!m_seiteoffen)
        return;
    m_seiteoffen = false;
    const QByteArray inhalt = m_inhalt + "Q\n";
    m_inhalt.clear();
    uLongf n = compressBound(static_cast<uLong>(inhalt.size()));
    QByteArray gepackt(static_cast<qsizetype>(n), '\0');
    if (compress2(reinterpret_cast<Bytef *>(gepackt.data()), &n, reinterpret_cast<const Bytef *>(inhalt.constData()),
                  static_cast<uLong>(inhalt.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK) {
        m_fehler = true;
        return;
    }
    gepackt.truncate(static_cast<qsizetype>(n));
    const int strom = neuesobjekt(), seite = neuesobjekt();
    objektbeginnen(strom);
    ausgeben("<< /Length " + ganz(gepackt.size()) + " /Filter /FlateDecode >>\nstream\n");
    ausgeben(gepackt);
    ausgeben("\nendstream\nendobj\n");
    QByteArray bilder;
    for (int b : m_bilder)
        bilder += " /Im" + ganz(b) + " " + ganz(b) + " 0 R";
    objektbeginnen(seite);
    ausgeben("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + zahl(m_breitept) + " " + zahl(m_hoehept)
             + "] /Resources << /XObject <<" + bilder + " >> >> /Contents " + ganz(strom) + " 0 R >>\nendobj\n");
    m_seitenobjekte.push_back(seite);
}

bool Pdfschreiber::beenden()
{
    seitebeenden();
    if (!m_datei || m_fehler) {
        m_datei.reset();
        return false;
    }
    QByteArray kinder;
    for (int s : m_seitenobjekte)
        kinder += " " + ganz(s) + " 0 R";
    objektbeginnen(1);
    ausgeben("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
    objektbeginnen(2);
    ausgeben("<< /Type /Pages /Kids [" + kinder + " ] /Count " + ganz(std::int64_t(m_seitenobjekte.size()))
             + " >>\nendobj\n");
    objektbeginnen(3);
    ausgeben("<< /Creator (Zendrix) /Producer (Zendrix) /CreationDate (D:"
             + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z) >>\nendobj\n");
    const std::int64_t xref = m_position;
    QByteArray tabelle = "xref\n0 " + ganz(std::int64_t(m_versatz.size())) + "\n0000000000 65535 f \n";
    for (std::size_t i = 1; i < m_versatz.size(); ++i)
        tabelle += QByteArray::number(static_cast<qlonglong>(m_versatz[i])).rightJustified(10, '0') + " 00000 n \n";
    ausgeben(tabelle);
    ausgeben("trailer\n<< /Size " + ganz(std::int64_t(m_versatz.size())) + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n"
             + ganz(xref) + "\n%%EOF\n");
    const bool ok = leeren() && !m_fehler && m_datei->commit();
    m_datei.reset();
    return ok;
}
