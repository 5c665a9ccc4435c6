#include "render/schraffurrender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <span>

#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/listenhilfen.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "platform/cp1252.h"
#include "platform/dateiersatz.h"
#include "platform/inidatei.h"
#include "render/linienstile.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"

std::uint8_t schraffurhaarlinie = 0;
std::function<int()> schraffurvorschaufamilie = [] { return 1; };
std::function<bool()> schraffurvorschaukombiniert = [] { return true; };
std::function<void(std::uint8_t, std::int16_t, std::int32_t, double, double, double, double)>
    schraffurexportlinie = [](std::uint8_t, std::int16_t, std::int32_t, double, double, double, double) {};

void clrschraffurbezeichnung(QString &name) { schraffurbezeichnungbereinigen(name); }

// ---- The pattern object ----

TMBSchraffur::TMBSchraffur(int)
    : name(QStringLiteral("<Keine Angaben>"))
{
    const int winkel[6] = {0, 45, 90, 135, 30, 30};
    for (int i = 0; i < 6; ++i)
        familien[i].richtung = winkel[i];
}

void TMBSchraffur::neu(const QString &n)
{
    name = n;
    masstab = 0;
    const int winkel[6] = {0, 45, 90, 135, 30, 60};
    const std::uint8_t stifte[6] = {0, 1, 2, 3, 3, 3};
    for (int f = 0; f < 6; ++f) {
        familien[f].richtung = winkel[f];
        for (auto &l : familien[f].linien)
            l = Schraffurlinie{0, 5.0, 0, stifte[f]};
    }
}

QString TMBSchraffur::dateifuer(const QString &roh, Zweck zweck)
{
    // The name is cleaned before it becomes a path, so no separator or "." survives in it
    // (but the restored extension); the result must still lie in its folder.
    QString n = roh;
    clrschraffurbezeichnung(n);
    if (n.trimmed().isEmpty())
        return {};
    const QString &id = schraffurnamenzusatz;
    const bool klammern = n.contains(QLatin1String("()"));
    QString ordner = schraffurpfad;
    QString datei;
    if (zweck == Zweck::Laden) {
        if (!id.isEmpty() && n.contains(id))
            datei = n + QLatin1String(".TSC");
        else if (klammern) {
            ordner = schraffurdatei;
            datei = n + QLatin1String(".TSC");
        } else
            datei = n + QLatin1String("()") + id + QLatin1String(".TSC");
    } else {
        datei = klammern ? n + QLatin1String(".TSC") : n + QLatin1String("()") + id + QLatin1String(".TSC");
    }
    if (ordner.isEmpty())
        return {};
    const QString pfad = QDir(ordner).filePath(datei);
    if (QDir::cleanPath(QFileInfo(pfad).absolutePath()) != QDir::cleanPath(QFileInfo(ordner + QLatin1String("/x")).absolutePath()))
        return {};
    return pfad;
}

namespace {

QString intzeile(const std::int32_t *werte, int n)
{
    QString t;
    intfeldzutext(t, std::span<const std::int32_t>(werte, static_cast<std::size_t>(n)), n);
    return t;
}

} // namespace

bool TMBSchraffur::speichern()
{
    if (!name.contains(QLatin1String("()")))
        clrschraffurbezeichnung(name);
    const QString pfad = dateifuer(name, Zweck::Speichern);
    if (pfad.isEmpty())
        return false;
    QStringList zeilen;
    zeilen << QString::number(masstab);
    std::int32_t r[6];
    for (int f = 0; f < 6; ++f)
        r[f] = familien[f].richtung;
    zeilen << intzeile(r, 6);
    for (const auto &fam : familien) {
        std::int32_t a[5], k[5], s[5];
        double d[5];
        for (int j = 0; j < 5; ++j) {
            a[j] = fam.linien[j].aktiv;
            d[j] = fam.linien[j].abstand;
            k[j] = fam.linien[j].art;
            s[j] = fam.linien[j].stiftdicke;
        }
        QString dt;
        floatfeldzutext(dt, std::span<const double>(d, 5), 5);
        zeilen << intzeile(a, 5) << dt << intzeile(k, 5) << intzeile(s, 5);
    }
    return zd::dateiersetzen(pfad, zd::stringToCp1252(zeilen.join(QLatin1String("\r\n")) + QLatin1String("\r\n")));
}

bool TMBSchraffur::laden(const QString &n)
{
    const QString pfad = dateifuer(n, Zweck::Laden);
    if (pfad.isEmpty())
        return false;
    const QFileInfo info(pfad);
    if (!info.isFile() || info.size() <= 0)
        return false;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    // Patterns are a few hundred bytes; anything far larger is no pattern file.
    const QByteArray roh = datei.read(1 << 20);
    datei.close();
    QString text = zd::cp1252ToString(roh);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    name = n;
    bool ok = false;
    const int m = zeilen.value(0).trimmed().toInt(&ok);
    if (ok)
        masstab = static_cast<std::uint8_t>(m);
    if (zeilen.size() < 2)
        return false;
    try {
        std::int32_t r[6] = {};
        textzuintfeldgeprueft(zeilen[1], std::span<std::int32_t>(r, 6), 6);
        for (int f = 0; f < 6; ++f)
            familien[f].richtung = r[f];
        for (int f = 0; f < 6; ++f) {
            const int z = 2 + 4 * f;
            if (zeilen.size() < z + 4)
                return false;
            std::int32_t a[5] = {}, k[5] = {}, s[5] = {};
            double d[5];
            for (int j = 0; j < 5; ++j)
                d[j] = familien[f].linien[j].abstand;
            textzuintfeldgeprueft(zeilen[z], std::span<std::int32_t>(a, 5), 5);
            for (int j = 0; j < 5; ++j)
                familien[f].linien[j].aktiv = static_cast<std::uint8_t>(a[j]);
            textzufloatfeld(zeilen[z + 1], std::span<double>(d, 5));
            for (int j = 0; j < 5; ++j)
                familien[f].linien[j].abstand = d[j];
            textzuintfeldgeprueft(zeilen[z + 2], std::span<std::int32_t>(k, 5), 5);
            textzuintfeldgeprueft(zeilen[z + 3], std::span<std::int32_t>(s, 5), 5);
            for (int j = 0; j < 5; ++j) {
                familien[f].linien[j].art = static_cast<std::uint8_t>(k[j]);
                familien[f].linien[j].stiftdicke = static_cast<std::uint8_t>(s[j]);
            }
        }
    } catch (...) {
        return false;
    }
    return true;
}

void TMBSchraffur::loeschen(const QString &n)
{
    const QString pfad = dateifuer(n, Zweck::Loeschen);
    if (!pfad.isEmpty() && QFileInfo(pfad).isFile())
        QFile::remove(pfad);
}

bool TMBSchraffur::inilesen(const QString &ein)
{
    if (inidatei.isEmpty() || ein.isEmpty())
        return false;
    try {
        zd::IniDatei ini(inidatei, false);
        QString n = ein;
        const QStringList namen = ini.readSection(QStringLiteral("Schraffur-Namen"));
        if (!namen.contains(n, Qt::CaseInsensitive))
            n = QStringLiteral("Windows-Standard 1");
        name = n;
        masstab = static_cast<std::uint8_t>(ini.readInteger(n, QStringLiteral("Masstab"), 0));
        std::int32_t r[6] = {};
        textzuintfeldgeprueft(ini.readString(n, QStringLiteral("Richtung"), QStringLiteral("0;45;90;135;30;60")),
                              std::span<std::int32_t>(r, 6), 6);
        for (int f = 0; f < 6; ++f)
            familien[f].richtung = r[f];
        for (int f = 0; f < 6; ++f) {
            const QString nr = QString::number(f + 1);
            std::int32_t a[5] = {}, k[5] = {}, s[5] = {};
            double d[5];
            for (int j = 0; j < 5; ++j)
                d[j] = familien[f].linien[j].abstand;
            textzuintfeldgeprueft(ini.readString(n, QLatin1String("Aktiv") + nr, QStringLiteral("0;0;0;0;0")),
                                  std::span<std::int32_t>(a, 5), 5);
            textzufloatfeld(ini.readString(n, QLatin1String("Abstand") + nr, QStringLiteral("1,50;5,00;5,00;5,00;5,00;")),
                            std::span<double>(d, 5));
            textzuintfeldgeprueft(ini.readString(n, QLatin1String("Art") + nr, QStringLiteral("0;0;0;0;0;")),
                                  std::span<std::int32_t>(k, 5), 5);
            textzuintfeldgeprueft(ini.readString(n, QLatin1String("Stiftdicke") + nr, QStringLiteral("1;0;0;0;0;")),
                                  std::span<std::int32_t>(s, 5), 5);
            for (int j = 0; j < 5; ++j)
                familien[f].linien[j] = Schraffurlinie{static_cast<std::uint8_t>(a[j]), d[j],
                                                       static_cast<std::uint8_t>(k[j]),
                                                       static_cast<std::uint8_t>(s[j])};
        }
    } catch (...) {
        return false;
    }
    return true;
}

// ---- Hatch line generator ----

Vorschaurechteck::Vorschaurechteck(double l, double o, double r, double u)
    : m_anzahl(punktanzahl), m_breite(bildaufbaubreite), m_hoehe(bildaufbauhoehe)
{
    std::copy(punktex, punktex + 6, m_x);
    std::copy(punktey, punktey + 6, m_y);
    const double x[5] = {l, r, r, l, l}, y[5] = {o, o, u, u, o};
    for (int k = 0; k < 5; ++k) {
        punktex[k + 1] = x[k];
        punktey[k + 1] = y[k];
    }
    // The line sets sweep the preview, not the drawing surface.
    bildaufbaubreite = std::int32_t(r - l);
    bildaufbauhoehe = std::int32_t(u - o);
}

Vorschaurechteck::~Vorschaurechteck()
{
    std::copy(m_x, m_x + 6, punktex);
    std::copy(m_y, m_y + 6, punktey);
    punktanzahl = m_anzahl;
    bildaufbaubreite = m_breite;
    bildaufbauhoehe = m_hoehe;
}

namespace {

constexpr int kPolygongroesse = 8192;
constexpr int kSchnittpunkte = 5000;
// A line set stops after this many lines, so that a tiny period cannot hold up the redraw.
constexpr int kLinienGrenze = 100000;
constexpr std::int32_t kSilber = 0xC0C0C0;

struct Polygon {
    double x[kPolygongroesse];
    double y[kPolygongroesse];
    int n = 0;
};
Polygon schraffurpolygon;

void segment(Leinwand &c, std::uint8_t &stift, std::int32_t &farbe, std::int16_t stil, double x1, double y1,
             double x2, double y2)
{
    if (schraffurhaarlinie == 1) {
        stift = 0;
    } else if (stiftbreitenanzeigen == 0 && (auswahlvorhanden == 0 || markierungsfarbmodus == 3)
               && (farbe & 0xFFFFFF) != kSilber) {
        farbe = stiftfarben[stift];
    }
    if (dwgexportaktiv == 1 || dwgexportflag == 1) {
        schraffurexportlinie(stift, stil, farbe, x1, y1, x2, y2);
        return;
    }
    liniezeichnen(c, stift, zd::roundHalfEven(x1), zd::roundHalfEven(y1), zd::roundHalfEven(x2),
                  zd::roundHalfEven(y2), stil, farbe);
}

} // namespace

void schraffurlinienzeichnen(Leinwand &c, std::uint8_t stift, std::int32_t farbe, std::int16_t stil,
                             double o, double periode, double richtung)
{
    if (!(periode > 0) || !std::isfinite(periode) || !std::isfinite(o))
        return;
    const double theta = (360.0 - richtung) * M_PI / 180.0;
    const double A = std::cos(theta), B = std::sin(theta);
    const double W = bildaufbaubreite > 0 ? bildaufbaubreite : c.breite();
    const double H = bildaufbauhoehe > 0 ? bildaufbauhoehe : c.hoehe();
    const double ex[4] = {0, W, W, 0}, ey[4] = {0, 0, H, H};
    int kmin = 0;
    double dmin = 0, dmax = 0;
    for (int k = 0; k < 4; ++k) {
        const double d = A * ey[k] - B * ex[k];
        if (k == 0 || d < dmin) {
            dmin = d;
            kmin = k;
        }
        if (k == 0 || d > dmax)
            dmax = d;
    }
    const double E = (dmax - dmin) - periode / 2.0;
    double red = std::fmod(richtung, 180.0);
    if (red < 0)
        red += 180.0;
    const bool nachy = red > 45.0 && red < 135.0;
    const Polygon &p = schraffurpolygon;
    double sx[kSchnittpunkte], sy[kSchnittpunkte];
    double t = o;
    int linien = 0;
    do {
        const double x0 = ex[kmin] - B * t, y0 = ey[kmin] + A * t;
        int m = 0;
        for (int k = 0; k + 1 < p.n && m < kSchnittpunkte; ++k) {
            const double dx = p.x[k + 1] - p.x[k], dy = p.y[k + 1] - p.y[k];
            const double den = dy * A - dx * B;
            if (std::fabs(den) <= 1.05e-15)
                continue;
            const double u = ((y0 - p.y[k]) * A) / den - ((x0 - p.x[k]) * B) / den;
            if (u >= 0 && u < 1) {
                sx[m] = p.x[k] + u * dx;
                sy[m] = p.y[k] + u * dy;
                ++m;
            }
        }
        if (m >= 3) {
            double *sortiert = nachy ? sy : sx;
            double *anderer = nachy ? sx : sy;
            // Bubble sort exchanging only strictly greater neighbours: equal values keep order.
            for (int i = 1; i < m; ++i)
                for (int j = i; j > 0 && sortiert[j - 1] > sortiert[j]; --j) {
                    std::swap(sortiert[j - 1], sortiert[j]);
                    std::swap(anderer[j - 1], anderer[j]);
                }
        }
        for (int i = 0; i + 1 < m; i += 2)
            segment(c, stift, farbe, stil, sx[i], sy[i], sx[i + 1], sy[i + 1]);
        t += periode;
    } while (t < E && ++linien < kLinienGrenze);
}

void schraffurzeichnen(Leinwand &c, TMBSchraffur &muster, int, int, int, int, int anzahl, std::int32_t farbe)
{
    double s = objektmassstab;
    if (s == 0)
        s = massstab;
    if (s == 0)
        s = 1;
    const Renderkontext &k = renderkontext();
    if (&c == k.schraffurlistbox || &c == k.symbolimage)
        zeichenzoom = 0.25;
    if (dwgexportaktiv == 1 || dwgexportflag == 1)
        zeichenzoom = 1.0;
    double z = zeichenzoom;
    if (!(z > 0))
        z = zoomfaktor > 0 ? zoomfaktor : 1.0;

    Polygon &p = schraffurpolygon;
    const int n = std::clamp(anzahl, 0, std::min(kPolygongroesse - 1, punktpuffergroesse));
    for (int i = 0; i < n; ++i) {
        p.x[i] = punktex[i + 1];
        p.y[i] = punktey[i + 1];
    }
    p.n = n;
    // The edges run from each point to the next; an open outline is closed here.
    if (n >= 2 && (p.x[n - 1] != p.x[0] || p.y[n - 1] != p.y[0])) {
        p.x[n] = p.x[0];
        p.y[n] = p.y[0];
        p.n = n + 1;
    }
    if (p.n < 3)
        return;

    const bool vorschau = &c == k.schraffurvorschau && !schraffurvorschaukombiniert();
    const int tab = vorschau ? schraffurvorschaufamilie() : 0;
    for (int f = 0; f < 6; ++f) {
        if (vorschau && tab != f + 1)
            continue;
        const Schraffurfamilie &fam = muster.familien[f];
        double P = 0;
        for (const auto &l : fam.linien)
            if (l.aktiv != 0)
                P += l.abstand;
        if (muster.masstab == 1)
            P /= s;
        if (!(P > 0))
            continue;
        double r = 0;
        for (const auto &l : fam.linien) {
            if (l.aktiv != 1)
                continue;
            r += l.abstand;
            const double o = muster.masstab == 1 ? r / s : r;
            schraffurlinienzeichnen(c, l.stiftdicke, farbe, static_cast<std::int16_t>(l.art + 1), o / z, P / z,
                                    fam.richtung);
        }
    }
}
