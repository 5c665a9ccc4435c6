#include "render/lineal.h"

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/zahlentext.h"
#include "render/ansichtzustand.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <cmath>

namespace {

// Millimetres per unit of the imperial and nautical units.
double millimeterjeeinheit(int code)
{
    switch (code) {
    case 5: return 25.4;
    case 6: return 305;
    case 7: return 914;
    case 8: return 1609000;
    case 9: return 1852000;
    default: return 1;
    }
}

bool metrisch() { return einheit < 5; }

zd::Farbe tastenflaeche()
{
    const QColor c = QApplication::palette().color(QPalette::Button);
    return zd::Farbe(c.red() | (c.green() << 8) | (c.blue() << 16));
}

QString kurz(long double v)
{
    return QString::number(double(v), 'g', 15);
}

long double gerundet(long double v, int stellen)
{
    const long double f = std::pow(10.0L, stellen);
    return std::nearbyint(v * f) / f;
}

} // namespace

long double linealschritteberechnen()
{
    long double q;
    if (metrisch()) {
        linealschritt = 0.0001 / zoomfaktor / massstab;
        q = einheitenfaktor * 0.001L;
        while (linealschritt < 4) {
            linealschritt *= 10;
            q *= 10;
        }
        linealhauptschritt = 10 * linealschritt;
        linealmittelschritt = 5 * linealschritt;
        return q;
    }
    const double U = millimeterjeeinheit(einheit);
    if (objektdezimalenglisch == 1) {
        linealhauptschritt = U / zoomfaktor / massstab / 10000;
        q = 0.0001L;
        linealschritt = linealhauptschritt / 10;
        linealmittelschritt = linealhauptschritt * 0.5;
        while (linealschritt < 2) {
            linealhauptschritt *= 10;
            linealschritt *= 10;
            linealmittelschritt *= 10;
            q *= 10;
        }
        return q;
    }
    linealhauptschritt = U / zoomfaktor / massstab / 2048;
    q = 1.0L / 2048;
    linealschritt = linealhauptschritt * 0.0625;
    linealmittelschritt = linealhauptschritt * 0.5;
    while (linealhauptschritt < 36) {
        const double f = (einheit >= 8 && q >= 1) ? 10 : 2;
        linealhauptschritt *= f;
        linealschritt *= f;
        linealmittelschritt *= f;
        q *= f;
    }
    return q;
}

QString linealbeschriftung(long double v, long double q, bool oben)
{
    if (!oben)
        v = -v;
    if (metrisch())
        return kurz(oben && q >= 1 ? v : gerundet(v, oben ? 2 : 3));
    if (objektdezimalenglisch == 1)
        return kurz(gerundet(v, 3));
    return bruchformatieren(zd::roundToInt64(double(v * 10000)));
}

void linealzeichnen(zd::Leinwand &c, int Wr, int Hr, bool oben, int versatz)
{
    if (beschaeftigt == 1)
        return;
    try {
        const long double q = linealschritteberechnen();
        zd::Stift s = c.stift();
        s.farbe = tastenflaeche();
        s.breite = 1;
        s.stil = zd::StiftStil::Solid;
        s.modus = zd::StiftModus::Copy;
        c.setStift(s);
        zd::Pinsel p = c.pinsel();
        p.farbe = 0xFFFFEE; // RGB(238, 255, 255)
        p.stil = zd::PinselStil::Solid;
        c.setPinsel(p);
        if (oben)
            c.rectangle(-24, 0, Wr, Hr);
        else
            c.rectangle(0, 0, Wr, Hr);
        c.setStiftFarbe(0);
        const double laenge = oben ? Wr : Hr;
        const double nullpunkt = oben ? nullpunktx : nullpunkty;
        double start = versatz - (oben ? bildversatzx : bildversatzy) / zoomfaktor;
        auto zurueck = [&](double x0, double schritt, long double *v) {
            if (nullpunkt == 0)
                return x0;
            x0 += nullpunkt / zoomfaktor;
            do {
                x0 -= schritt;
                if (v)
                    *v -= q;
            } while (x0 > 0);
            return x0;
        };
        auto strich = [&](double pos, int lang) {
            const int i = zd::roundToInt(pos);
            if (oben) {
                c.moveTo(i, Hr - lang);
                c.lineTo(i, Hr);
            } else {
                c.moveTo(Wr - lang, i);
                c.lineTo(Wr, i);
            }
        };
        if (linealschritt > 3)
            for (double x = zurueck(start, linealschritt, nullptr); x <= laenge; x += linealschritt)
                if (x >= 0)
                    strich(x, 4);
        for (double x = zurueck(start, linealmittelschritt, nullptr); x <= laenge; x += linealmittelschritt)
            if (x >= 0)
                strich(x, 8);
        zd::Schrift alt = c.schrift();
        zd::Schrift f = alt;
        f.name = QStringLiteral("Arial");
        f.hoehe = oben ? 14 : 12;
        f.fett = false;
        f.winkel = oben ? 0 : 900;
        c.setSchrift(f);
        c.setHintergrundModus(zd::HintergrundModus::Transparent);
        long double v = 0;
        double x = zurueck(start, linealhauptschritt, &v);
        while (x <= laenge) {
            if (x >= 0) {
                strich(x, 12);
                const QString text = linealbeschriftung(v, q, oben);
                if (oben)
                    c.textOut(zd::roundToInt(x), Hr - 23, text);
                else
                    c.textOut(Wr - 23, zd::roundToInt(x), text);
            }
            x += linealhauptschritt;
            v += q;
            if (std::fabs(double(v)) < 0.0000001)
                v = 0;
        }
        c.setSchrift(alt);
    } catch (...) {
        // whatever was drawn stays
    }
}

Lineal::Lineal(bool oben, QWidget *parent) : QWidget(parent), m_oben(oben), m_leinwand(QSize(1, 1))
{
    setObjectName(oben ? QStringLiteral("Linealoben") : QStringLiteral("Lineallinks"));
    if (oben)
        setFixedHeight(27);
    else
        setFixedWidth(27);
}

void Lineal::neuzeichnen()
{
    update();
}

void Lineal::paintEvent(QPaintEvent *)
{
    const QSize g = size().expandedTo(QSize(1, 1));
    if (m_leinwand.bild().size() != g)
        m_leinwand.setGroesse(g);
    int versatz = 0;
    if (m_flaeche) {
        const QPoint d = m_flaeche->mapToGlobal(QPoint(0, 0)) - mapToGlobal(QPoint(0, 0));
        versatz = m_oben ? d.x() : d.y();
    }
    linealzeichnen(m_leinwand, g.width(), g.height(), m_oben, versatz);
    m_leinwand.fertig();
    QPainter p(this);
    zd::bildinbaendern(p, QPoint(0, 0), m_leinwand.bild(), m_leinwand.bild().rect());
}
