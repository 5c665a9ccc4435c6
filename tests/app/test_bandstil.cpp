#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/bandstil.h"
#include "render/lineal.h"
#include "render/zeichenflaeche.h"

#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QToolBar>

namespace {

// A bar painted, at the scale `teilung`, into a picture filled with a colour no bar has, so that
// rows a band leaves out show.
QImage gemalt(QToolBar *t, const QRegion &bereich, qreal teilung = 1)
{
    QImage bild(t->size() * teilung, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(teilung);
    bild.fill(Qt::magenta);
    t->render(&bild, QPoint(), bereich, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return bild;
}

// The whole bar, and the bar cut into upright stripes: a region of several pieces a row, for
// which the bands are a few rows high.
std::vector<QRegion> bereiche(const QToolBar *t)
{
    QRegion streifen;
    for (int x = 0; x < t->width(); x += 14)
        streifen += QRect(x, 0, 9, t->height());
    return {QRegion(t->rect()), streifen};
}

// Draws as the style below a Bandstil, undivided, with the metrics of the bar's own style.
class Ganz : public QProxyStyle
{
public:
    const QStyle *wie = nullptr;
    int pixelMetric(PixelMetric m, const QStyleOption *o = nullptr, const QWidget *w = nullptr) const override
    {
        return wie->pixelMetric(m, o, w);
    }
};

using Bandstilprobe = zdtest::Fensterprobe;

} // namespace

// Every bar of the real window that draws in bands looks as the style below it draws it whole,
// with the whole bar painted and with a region in stripes, at one and at fractional scales,
// where the bands' edges fall between device pixels.
TEST_F(Bandstilprobe, ToolBarsDrawnInBandsLookAsTheStyleBelowDrawsThemWhole)
{
    fensteroeffnen({1500, 900}, false);
    Ganz ganz;
    int gebaendert = 0;
    for (QToolBar *t : f->findChildren<QToolBar *>()) {
        if (!t->isVisible() || !dynamic_cast<Bandstil *>(t->style()))
            continue;
        QStyle *stil = t->style();
        ganz.wie = stil;
        const QSize groesse = t->size();
        struct Fall {
            QRegion bereich;
            qreal teilung;
        };
        std::vector<Fall> faelle;
        for (const QRegion &b : bereiche(t))
            for (const qreal teilung : {1.0, 1.25, 1.5})
                faelle.push_back({b, teilung});
        std::vector<QImage> vorher;
        for (const Fall &c : faelle)
            vorher.push_back(gemalt(t, c.bereich, c.teilung));
        t->setStyle(&ganz);
        t->resize(groesse);
        for (size_t i = 0; i < faelle.size(); ++i)
            EXPECT_EQ(vorher[i], gemalt(t, faelle[i].bereich, faelle[i].teilung))
                << t->objectName().toStdString() << " region " << i / 3 << " scale " << faelle[i].teilung;
        t->setStyle(stil);
        gebaendert += t->height() > 24;
    }
    // The top bars are cut into two bands, the colour column into dozens.
    EXPECT_GE(gebaendert, 5);
}

// The surface and the rulers copy their pictures to the screen in bands of rows: what shows is
// the whole picture, every row once, on the tall left ruler as on the surface.
TEST_F(Bandstilprobe, TheSurfaceAndTheRulersShowTheirWholePictures)
{
    fensteroeffnen({1500, 900}, false);
    undoschritt();
    for (int i = 0; i < 200; ++i)
        linieerzeugen(1, 2, blattlinks + i, blattoben + i % 97, blattlinks + 3 * i, blattoben + 150 - i % 89, 0);
    f->Figurzeichnen();
    std::vector<QWidget *> flaechen{hauptzeichenflaeche};
    for (Lineal *l : f->findChildren<Lineal *>())
        flaechen.push_back(l);
    ASSERT_EQ(flaechen.size(), 3u);
    int gebaendert = 0;
    for (QWidget *w : flaechen) {
        zd::Leinwand &l = w == hauptzeichenflaeche ? hauptzeichenflaeche->leinwand() : static_cast<Lineal *>(w)->leinwand();
        const QImage gezeigt = w->grab().toImage();
        l.fertig();
        const QImage bild = l.bild().copy(QRect(QPoint(), gezeigt.size())).convertToFormat(gezeigt.format());
        EXPECT_EQ(gezeigt, bild) << w->metaObject()->className();
        gebaendert += gezeigt.height() > 128;
    }
    // The surface and the left ruler, several bands each.
    EXPECT_EQ(gebaendert, 2);
}
