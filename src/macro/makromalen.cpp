// Paint boxes of the run-time dialog (the drawing words paint into them between BEGINPAINT and
// ENDPAINT) and PICTURE, which inserts a picture file into the drawing.
#include "macro/makrodialogzustand.h"

#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/rounding.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "macro/makrodienste.h"
#include "macro/makrofehler.h"
#include "macro/makrointerpreter.h"
#include "macro/makrowerte.h"
#include "macro/makrozustand.h"
#include "output/bildimport.h"
#include "platform/leinwand.h"
#include "render/objektrenderer.h"

#include <QFileInfo>

#include <algorithm>
#include <QLabel>

namespace {

Makromodell &m() { return makromodell(); }

std::int32_t malanfang = 0;
std::int32_t malende = 0;

// A white drawing area; the canvas keeps what was painted, the label shows it.
class Malflaeche : public QLabel {
public:
    Malflaeche(QWidget *eltern, QSize groesse) : QLabel(eltern), leinwand(groesse.expandedTo(QSize(1, 1))) {}
    void zeigen() { setPixmap(QPixmap::fromImage(leinwand.bild())); }
    void leeren()
    {
        leinwand.fuellen(QRect(QPoint(0, 0), leinwand.groesse()), zd::rgbFarbe(255, 255, 255));
        zeigen();
    }
    zd::Leinwand leinwand;
};

Malflaeche *malflaeche(std::int32_t n)
{
    return dynamic_cast<Malflaeche *>(makrodialog().element(Elementart::paintbox, n));
}

void wort_paintbox()
{
    if (!dialogelementpruefen(4, "PAINTBOX"))
        return;
    QWidget *c = dialogcontainer();
    const int x = makroganzzahl(m().oben(4)), y = makroganzzahl(m().oben(3)), b = makroganzzahl(m().oben(2)),
              h = makroganzzahl(m().oben(1));
    m().pop(4);
    auto *p = new Malflaeche(c, QSize(b, h));
    dialogelementeintragen(Elementart::paintbox, p);
    p->setGeometry(x, y, b, h);
    p->leeren();
    p->show();
}

void wort_pbclear()
{
    if (!makrooperanden(1, QStringLiteral("PBCLEAR")))
        return;
    if (!makrodialog().form) {
        rkfehler(8, QStringLiteral("PBCLEAR"));
        return;
    }
    const std::int32_t n = makroganzzahl(m().oben(1));
    m().pop(1);
    Malflaeche *p = malflaeche(n);
    if (!p) {
        rkfehler(99, QStringLiteral("PBCLEAR"));
        return;
    }
    p->leeren();
}

void wort_beginpaint()
{
    undoschritt();
    // The drawing words join this step instead of opening one of their own.
    makroundoschrittoffen = 1;
    makroobjektemarkieren = 1;
    malanfang = objektanzahl + 1;
    makrozeichnen = 1;
}

void rendern(Malflaeche &p)
{
    for (std::int32_t i = malanfang; i <= malende; ++i)
        setmarkiert(i, 1);
    bereichberechnen();
    const int W = p.leinwand.breite(), H = p.leinwand.hoehe();
    // The far edges map onto the last pixel row and column, not just past them.
    const double zy = (bereichymax - bereichymin + 2) / std::max(H - 1, 1),
                 zx = (bereichxmax - bereichxmin + 2) / std::max(W - 1, 1);
    const double zoom = zy > zx ? zy : zx;
    auswahlaufheben();
    zeichnungzeichnen(p.leinwand, malanfang, malende, zd::roundToInt(bereichxmin - 1), zd::roundToInt(bereichymin - 1), W,
                      H, 0, 0, W, H, zoom, massstab);
    p.zeigen();
}

void wort_endpaint()
{
    if (!makrooperanden(1, QStringLiteral("ENDPAINT")))
        return;
    const std::int32_t n = makroganzzahl(m().oben(1));
    m().pop(1);
    if (!makrodialog().form && n >= 1) {
        malanfang = 0;
        rkfehler(8, QStringLiteral("ENDPAINT"));
        return;
    }
    malende = objektanzahl;
    if (n >= 1) {
        Malflaeche *p = malflaeche(n);
        if (p && malanfang >= 1 && malende >= malanfang)
            rendern(*p);
        else if (!p)
            rkfehler(99, QStringLiteral("ENDPAINT"));
        bereichberechnen();
        auswahlaufheben();
        makroobjektemarkieren = 0;
        // Without BEGINPAINT there is no step of the painting to take back.
        if (malanfang >= 1)
            rueckgaengig();
    } else if (n == 0) {
        makroobjektemarkieren = 0;
        auswahlaufheben();
        bereichsrefresh = 0;
        makrodienste().figurzeichnen();
    }
    makroundoschrittoffen = 0;
    makrozeichnen = 0;
    malanfang = 0;
}

void wort_picture()
{
    if (!makrooperanden(6, QStringLiteral("PICTURE")))
        return;
    QString datei = m().oben(6);
    double x = 0, y = 0;
    makroanzeigezuwelt(m().oben(5), m().oben(4), x, y);
    const double b = makrozahl(m().oben(3)) / einheitenfaktor / makromassstab();
    const double h = makrozahl(m().oben(2)) / einheitenfaktor / makromassstab();
    m().pop(6);
    if (!datei.contains(QLatin1Char(':')) && !datei.contains(QLatin1Char('\\')) && !datei.contains(QLatin1Char('/')))
        datei = programmpfad + datei;
    if (!QFileInfo::exists(datei)) {
        rkfehler(6, datei);
        return;
    }
    makrobitmap(datei, x, y, b, h);
}

} // namespace

void makromalworteregistrieren()
{
    const struct {
        const char *wort;
        Makrowort f;
    } worte[] = {
        {"PAINTBOX", wort_paintbox}, {"PBCLEAR", wort_pbclear}, {"BEGINPAINT", wort_beginpaint},
        {"ENDPAINT", wort_endpaint}, {"PICTURE", wort_picture},
    };
    for (const auto &w : worte)
        makrowortregistrieren(w.wort, w.f);
}
