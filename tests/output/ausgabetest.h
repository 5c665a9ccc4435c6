#pragma once
// The real main window, shown offscreen, over an empty drawing with one sheet, and helpers to
// place objects in drawing coordinates and to read PDF pages back.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "output/druckzustand.h"

#include <QApplication>
#include <QImage>

#include <memory>
#include <poppler-qt6.h>

namespace zdtest {

struct Ausgabefenster : Fensterprobe {
    void SetUp() override
    {
        auswahlvorhanden = 0;
        druckzustandzuruecksetzen();
        fensteroeffnen({1200, 900}, false);
        anwendungaktiv = 1;
        beschaeftigt = 0;
        abbruchangefordert = 0;
        mausbewegungsperre = 0;
        aktivesplanteil = 1;
        aktivefolie = 1;
        aktuellerstift = 3;
        aktuellerlinienstil = 1;
        massstab = 100;
    }
    void TearDown() override
    {
        f.reset();
        druckzustandzuruecksetzen();
        werkzeug = wzKein;
        EXPECT_EQ(dialoge.offen(), 0);
    }

    // A line from (x1, y1) to (x2, y2) in mm from the sheet's top left corner.
    static std::int32_t linie(double x1, double y1, double x2, double y2, std::int32_t farbe = 0)
    {
        undoschritt();
        const std::int32_t p = linieerzeugen(inzeichnung, farbe, farbe, blattlinks + x1, blattoben + y1,
                                             blattlinks + x2, blattoben + y2, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        return p;
    }
    // A red 10 × 10 pixel picture filling the rectangle (mm from the sheet's top left corner).
    static std::int32_t rotesbild(double x1, double y1, double x2, double y2)
    {
        QImage b(10, 10, QImage::Format_RGB888);
        b.fill(Qt::red);
        undoschritt();
        const std::int32_t p = bitmaperzeugen(inzeichnung, b, blattlinks + x1, blattoben + y1, blattlinks + x2,
                                              blattoben + y1, blattlinks + x1, blattoben + y2, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        setmarkiert(p, 0);
        return p;
    }
    QString pfad(const QString &name) const { return ordner.filePath(name); }
};

// Page i (0-based) of a PDF file rendered at dpi; null when the file cannot be read.
inline QImage pdfseitebild(const QString &datei, int seite, double dpi, QSizeF *punkte = nullptr)
{
    std::unique_ptr<Poppler::Document> d = Poppler::Document::load(datei);
    if (!d || d->isLocked() || seite >= d->numPages())
        return QImage();
    std::unique_ptr<Poppler::Page> p = d->page(seite);
    if (!p)
        return QImage();
    if (punkte)
        *punkte = p->pageSizeF();
    return p->renderToImage(dpi, dpi).convertToFormat(QImage::Format_RGB888);
}
inline int pdfseitenzahl(const QString &datei)
{
    std::unique_ptr<Poppler::Document> d = Poppler::Document::load(datei);
    return d ? d->numPages() : -1;
}

// Pixels of a with no pixel within `umkreis` of the same place in b whose channels are all
// within toleranz, counted both ways (a page read back may be resampled by a fraction of a
// pixel).
inline int abweichungen(const QImage &a, const QImage &b, int toleranz, QRect bereich = QRect(), int umkreis = 1)
{
    if (bereich.isNull())
        bereich = QRect(0, 0, std::min(a.width(), b.width()), std::min(a.height(), b.height()));
    auto nah = [&](const QImage &x, const QImage &y, int px, int py) {
        const QRgb p = x.pixel(px, py);
        for (int dy = -umkreis; dy <= umkreis; ++dy)
            for (int dx = -umkreis; dx <= umkreis; ++dx) {
                const int qx = px + dx, qy = py + dy;
                if (qx < 0 || qy < 0 || qx >= y.width() || qy >= y.height())
                    continue;
                const QRgb q = y.pixel(qx, qy);
                if (std::abs(qRed(p) - qRed(q)) <= toleranz && std::abs(qGreen(p) - qGreen(q)) <= toleranz
                    && std::abs(qBlue(p) - qBlue(q)) <= toleranz)
                    return true;
            }
        return false;
    };
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (!nah(a, b, x, y) || !nah(b, a, x, y))
                ++n;
    return n;
}

} // namespace zdtest
