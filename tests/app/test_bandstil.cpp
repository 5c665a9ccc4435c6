#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/bandstil.h"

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
