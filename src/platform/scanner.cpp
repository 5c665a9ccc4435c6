#include "platform/scanner.h"

#include <sane/sane.h>

#include <vector>

namespace zd::scanner {

namespace {

// sane_exit and sane_close run however the scan ends.
struct Sitzung {
    bool offen = false;
    SANE_Handle h = nullptr;
    ~Sitzung()
    {
        if (h) {
            sane_cancel(h);
            sane_close(h);
        }
        if (offen)
            sane_exit();
    }
};

Scan fehler(SANE_Status s, const QString &geraet = {})
{
    Scan r;
    r.ergebnis = s == SANE_STATUS_CANCELLED ? Ergebnis::Abgebrochen : Ergebnis::Fehler;
    r.geraet = geraet;
    r.fehler = QString::fromLocal8Bit(sane_strstatus(s));
    return r;
}

} // namespace

Scan scannen(int grenze)
{
    Sitzung s;
    SANE_Int version = 0;
    SANE_Status st = sane_init(&version, nullptr);
    if (st != SANE_STATUS_GOOD)
        return fehler(st);
    s.offen = true;
    const SANE_Device **geraete = nullptr;
    st = sane_get_devices(&geraete, SANE_FALSE);
    if (st != SANE_STATUS_GOOD)
        return fehler(st);
    if (!geraete || !geraete[0]) {
        Scan r;
        r.ergebnis = Ergebnis::KeinScanner;
        return r;
    }
    const QString name = QString::fromLocal8Bit(geraete[0]->name);
    st = sane_open(geraete[0]->name, &s.h);
    if (st != SANE_STATUS_GOOD) {
        s.h = nullptr;
        return fehler(st, name);
    }
    st = sane_start(s.h);
    if (st != SANE_STATUS_GOOD)
        return fehler(st, name);
    SANE_Parameters p{};
    st = sane_get_parameters(s.h, &p);
    if (st != SANE_STATUS_GOOD)
        return fehler(st, name);
    const bool farbe = p.format == SANE_FRAME_RGB;
    const qint64 noetig = p.depth == 1 ? (qint64(p.pixels_per_line) + 7) / 8
                                       : qint64(p.pixels_per_line) * (farbe ? 3 : 1) * (p.depth / 8);
    if ((p.format != SANE_FRAME_GRAY && !farbe) || !p.last_frame || (p.depth != 1 && p.depth != 8 && p.depth != 16) ||
        p.pixels_per_line <= 0 || p.pixels_per_line > grenze || p.bytes_per_line < noetig || p.lines > grenze ||
        (farbe && p.depth == 1)) {
        Scan r;
        r.geraet = name;
        r.fehler = QStringLiteral("Das Bildformat des Scanners wird nicht unterstützt.");
        return r;
    }
    // The height may be unknown until the end: read whole lines until the scanner ends.
    std::vector<unsigned char> daten;
    std::vector<unsigned char> puffer(1 << 16);
    const std::size_t zeile = std::size_t(p.bytes_per_line);
    for (;;) {
        SANE_Int n = 0;
        st = sane_read(s.h, puffer.data(), SANE_Int(puffer.size()), &n);
        if (st == SANE_STATUS_EOF)
            break;
        if (st != SANE_STATUS_GOOD)
            return fehler(st, name);
        daten.insert(daten.end(), puffer.begin(), puffer.begin() + n);
        if (daten.size() / zeile > std::size_t(grenze)) {
            Scan r;
            r.geraet = name;
            r.fehler = QStringLiteral("Das gescannte Bild ist zu groß.");
            return r;
        }
    }
    const int w = p.pixels_per_line, h = int(daten.size() / zeile);
    if (h <= 0) {
        Scan r;
        r.geraet = name;
        r.fehler = QStringLiteral("Der Scanner hat kein Bild geliefert.");
        return r;
    }
    QImage bild(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        const unsigned char *q = daten.data() + std::size_t(y) * zeile;
        uchar *z = bild.scanLine(y);
        for (int x = 0; x < w; ++x) {
            unsigned char r, g, b;
            if (p.depth == 1) {
                // SANE's line art: a set bit is black.
                r = g = b = (q[x / 8] & (0x80 >> (x % 8))) ? 0 : 255;
            } else {
                const int schritt = p.depth == 16 ? 2 : 1, kanaele = farbe ? 3 : 1;
                auto wert = [&](int k) { return q[(x * kanaele + k) * schritt + (schritt == 2 ? 1 : 0)]; };
                r = wert(0);
                g = farbe ? wert(1) : r;
                b = farbe ? wert(2) : r;
            }
            z[3 * x] = r;
            z[3 * x + 1] = g;
            z[3 * x + 2] = b;
        }
    }
    Scan r;
    r.ergebnis = Ergebnis::Bild;
    r.bild = bild;
    r.geraet = name;
    return r;
}

} // namespace zd::scanner
