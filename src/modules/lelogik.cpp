#include "modules/lelogik.h"

#include <QDir>
#include <QPolygon>
#include <cmath>

#include "core/geometrie.h"
#include "core/rounding.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "platform/farbe.h"

std::int32_t lasteinzugsfarbe(int winkel)
{
    winkel = std::clamp(winkel, 45, 60);
    if (winkel == 60)
        return kStarkfarbe;
    if (winkel == 45)
        return kSchwachfarbe;
    return std::int32_t(zd::rgbFarbe(255, winkel, 128));
}

int lasteinzugswinkel(std::int32_t farbe)
{
    if (farbe == kStarkfarbe)
        return 60;
    const zd::Farbe f = zd::Farbe(farbe);
    if (zd::rotAnteil(f) == 255 && zd::blauAnteil(f) == 128)
        return zd::gruenAnteil(f);
    return 45;
}

Winkelzelle winkelzelle(const QString &text)
{
    double v = 0;
    try {
        v = text.trimmed().isEmpty() ? 0 : textalszahl(text);
    } catch (const Konvertierungsfehler &) {
        v = 0;
    }
    const int a = std::clamp(int(std::trunc(std::clamp(v, -1e6, 1e6))), 45, 60);
    return {QString::number(a), lasteinzugsfarbe(a)};
}

double lasteinzugsrate(std::int32_t farbe, bool wand)
{
    if (farbe == kStarkfarbe)
        return 1.0;
    if (wand && farbe == std::int32_t(zd::rgbFarbe(255, 0, 0)))
        return 0.1;
    const zd::Farbe f = zd::Farbe(farbe);
    if (zd::rotAnteil(f) == 255 && zd::blauAnteil(f) == 128) {
        // Held to the angles the input allows, so the rate stays finite and positive.
        const int g = std::clamp(zd::gruenAnteil(f), 45, 60);
        return std::tan((90.0 - g) * M_PI / 180.0);
    }
    return std::tan(30.0 * M_PI / 180.0);
}

bool PointInPolygon(int n, const double *x, const double *y, double px, double py)
{
    if (n <= 0)
        return false;
    bool r = false;
    int j = n;
    for (int i = 1; i <= n; ++i) {
        if (((y[i] <= py && py < y[j]) || (y[j] <= py && py < y[i])) && y[j] - y[i] != 0 &&
            px < x[i] + (x[j] - x[i]) * (py - y[i]) / (y[j] - y[i]))
            r = !r;
        j = i;
    }
    return r;
}

void liniekuerzen(std::uint8_t anfang, std::uint8_t ende, double &x1, double &y1, double &x2, double &y2,
                  double kuerzung)
{
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    double h = std::hypot(x1 - mx, y1 - my);
    float theta = 0;
    winkelberechnen(x1, y1, x2, y2, theta);
    if (h > kuerzung)
        h -= kuerzung;
    const double c = cosinusgrad(theta), s = sinusgrad(theta);
    if (anfang == 1) {
        x1 = mx - h * c;
        y1 = my + h * s;
    }
    if (ende == 1) {
        x2 = mx + h * c;
        y2 = my - h * s;
    }
}

std::vector<std::array<QPointF, 2>> wandteile(QPointF p1, QPointF p2, bool ka, bool ke, double kopf, double kuerzung)
{
    if (!ka && !ke)
        return {{p1, p2}};
    float theta = 0;
    winkelberechnen(p1.x(), p1.y(), p2.x(), p2.y(), theta);
    const double L = std::hypot(p2.x() - p1.x(), p2.y() - p1.y());
    double h = kopf > kuerzung ? kopf - kuerzung : kopf;
    if (h < 0.1)
        h = 0.1;
    bool mitte = true;
    if (ka && ke) {
        if (h >= L / 2) {
            h = L / 2;
            mitte = false;
        }
    } else if (h >= L) {
        h = L;
        mitte = false;
    }
    const QPointF d(h * cosinusgrad(theta), -h * sinusgrad(theta));
    const QPointF A = ka ? p1 + d : p1, B = ke ? p2 - d : p2;
    std::vector<std::array<QPointF, 2>> t;
    if (ka)
        t.push_back({p1, A});
    if (ke)
        t.push_back({B, p2});
    if (mitte)
        t.push_back({A, B});
    return t;
}

bool klarinnen(const std::vector<QPointF> &polygon, QPointF p)
{
    QPolygon region;
    for (const QPointF &q : polygon)
        region << QPoint(zd::roundToInt(q.x()), zd::roundToInt(q.y()));
    const QPointF nachbarn[5] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const QPointF &n : nachbarn) {
        const QPoint q(zd::roundToInt(p.x() + n.x()), zd::roundToInt(p.y() + n.y()));
        if (!region.containsPoint(q, Qt::OddEvenFill))
            return false;
        // Qt counts the region's left and top edges as inside; the border itself is not.
        for (int i = 0; i < region.size(); ++i) {
            const QPoint a = region[i], b = region[(i + 1) % region.size()];
            const QPoint ab = b - a, aq = q - a;
            if (ab.x() * aq.y() - ab.y() * aq.x() == 0 && std::min(a.x(), b.x()) <= q.x() &&
                q.x() <= std::max(a.x(), b.x()) && std::min(a.y(), b.y()) <= q.y() && q.y() <= std::max(a.y(), b.y()))
                return false;
        }
    }
    return true;
}

bool checkloecher(const std::vector<std::vector<QPointF>> &aussparungen, QPointF p1, QPointF p2)
{
    for (const auto &a : aussparungen)
        if (klarinnen(a, p1) || klarinnen(a, p2) || klarinnen(a, (p1 + p2) / 2))
            return true;
    return false;
}

bool feeingabelesen(const QStringList &zeilen, FeSystem &s, QString &fehler)
{
    int nr = 0;
    auto zeile = [&]() -> QString {
        ++nr;
        if (nr > zeilen.size())
            throw Konvertierungsfehler(QString());
        return zeilen[nr - 1].trimmed();
    };
    auto ganz = [&]() { return textalsganzzahl(zeile()); };
    auto zahl = [&]() {
        const QString t = zeile();
        if (t.isEmpty())
            throw Konvertierungsfehler(t);
        return textalszahl(t);
    };
    FeSystem n;
    try {
        n.lx = zahl();
        n.ly = zahl();
        zeile();
        zeile();
        const int nx = ganz(), ny = ganz(), nk = ganz();
        zeile();
        const int na = ganz(), nb = ganz(), nl = ganz();
        if (nx < 0 || ny < 0 || nk < 0 || na < 0 || nb < 0 || nl < 0 || !(n.lx > 0) || !(n.ly > 0)) {
            fehler = QStringLiteral("Die FE-Eingabedatei enthält ungültige Werte (Zeile 1 bis 11).");
            return false;
        }
        auto teilung = [&](int reihen, std::vector<double> &pos) {
            pos = {0};
            for (int r = 0; r < reihen; ++r) {
                zeile();
                const int t = ganz();
                zeile();
                const double l = zahl();
                zeile();
                for (int k = 0; k < t; ++k) {
                    if (pos.size() >= 1000)
                        throw std::length_error("teilung");
                    pos.push_back(pos.back() + l);
                }
            }
        };
        teilung(nx, n.xs);
        teilung(ny, n.ys);
        for (long i = 0; i < long(nk) * 4; ++i)
            zeile();
        auto xs = [&](int i) {
            if (i < 1 || i > int(n.xs.size()))
                throw std::out_of_range("x");
            return n.xs[i - 1];
        };
        auto ys = [&](int i) {
            if (i < 1 || i > int(n.ys.size()))
                throw std::out_of_range("y");
            return n.ys[i - 1];
        };
        for (int i = 0; i < na; ++i) {
            const int a = ganz(), b = ganz(), c = ganz(), d = ganz(), form = ganz();
            const double x1 = xs(a), x2 = xs(b + 1), y1 = ys(c), y2 = ys(d + 1);
            FeSystem::Aussparung o;
            switch (form) {
            case 1: o.punkte = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}; break;
            case 2: o.punkte = {{x1, y1}, {x2, y2}, {x1, y2}}; break;
            case 3: o.punkte = {{x1, y2}, {x2, y2}, {x2, y1}}; break;
            case 4: o.punkte = {{x1, y1}, {x2, y2}, {x2, y1}}; break;
            case 5: o.punkte = {{x1, y1}, {x2, y1}, {x1, y2}}; break;
            default: throw std::out_of_range("form");
            }
            o.punkte.push_back(o.punkte.front());
            n.aussparungen.push_back(o);
        }
        for (long i = 0; i < long(nb) * 5; ++i)
            zeile();
        for (int i = 0; i < nl; ++i) {
            const int richtung = ganz(), k = ganz(), m1 = ganz(), m2 = ganz(), art = ganz();
            FeSystem::Lager l;
            if (richtung == 1)
                l = {{xs(m1), ys(k)}, {xs(m2), ys(k)}, art};
            else
                l = {{xs(k), ys(m1)}, {xs(k), ys(m2)}, art};
            if (art == 1 || art == 2 || art == 3 || art == 5)
                n.lager.push_back(l);
        }
    } catch (const Konvertierungsfehler &) {
        fehler = QStringLiteral("Die FE-Eingabedatei ist in Zeile %1 unvollständig oder fehlerhaft; es wurde nichts "
                                "übernommen.")
                     .arg(nr);
        return false;
    } catch (const std::length_error &) {
        fehler = QStringLiteral("Die FE-Eingabedatei hat mehr als 999 Teilungen in einer Richtung.");
        return false;
    } catch (const std::out_of_range &) {
        fehler = QStringLiteral("Die FE-Eingabedatei verweist in Zeile %1 auf einen Knoten oder eine Form, die es "
                                "nicht gibt; es wurde nichts übernommen.")
                     .arg(nr);
        return false;
    }
    if (n.aussparungen.size() > 20) {
        fehler = QStringLiteral("Die FE-Eingabedatei hat mehr als 20 Aussparungen.");
        return false;
    }
    s = n;
    return true;
}

void ringspeicher(std::array<QString, 4> &l, const QString &pfad)
{
    const QString p = pfad.toLower();
    auto gleich = [&](int i) { return l[i].toLower() == p; };
    if (gleich(0))
        return;
    int bis = 3;
    if (gleich(1))
        bis = 1;
    else if (gleich(2))
        bis = 2;
    for (int i = bis; i >= 1; --i)
        l[i] = l[i - 1];
    l[0] = pfad;
}

int partnerprojektfuer(const QString &datei, const QStringList &ordner)
{
    const qsizetype schnitt = datei.lastIndexOf(QLatin1Char('/'));
    if (schnitt < 0)
        return -1;
    const QString dir = QDir::cleanPath(datei.left(schnitt)).toUpper();
    int treffer = -1;
    for (int i = 0; i < ordner.size(); ++i)
        if (!ordner[i].isEmpty() && QDir::cleanPath(ordner[i]).toUpper() == dir)
            treffer = i;
    return treffer;
}

QString Nachkommastelle(const QString &text)
{
    const QChar t = zd::systemdezimaltrennzeichen();
    return text.contains(t) ? text : text + t + QLatin1Char('0');
}

QString nummertext(int zahl, int zweitezahl)
{
    return zweitezahl == 0 ? QString::number(zahl) : QStringLiteral("%1|%2").arg(zahl).arg(zweitezahl);
}
