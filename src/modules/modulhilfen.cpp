#include "modules/modulhilfen.h"

#include <QFile>
#include <QFileInfo>
#include <QPolygon>
#include <cmath>

#include "core/geometrie.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "platform/cp1252.h"
#include "platform/dateiersatz.h"
#include "platform/dialoge.h"

double zahloder(const QString &text, double ersatz, bool *ok)
{
    try {
        const double v = textalszahl(text);
        if (ok)
            *ok = true;
        return v;
    } catch (const Konvertierungsfehler &) {
        if (ok)
            *ok = false;
        return ersatz;
    }
}

double ursprung(double kleinste, const QString &versatz)
{
    bool ok = false;
    const double v = zahloder(versatz, 0, &ok);
    return kleinste - (ok ? v : 0);
}

void kommapunkt(const QString &text, QString &ergebnis)
{
    const qsizetype k = text.indexOf(QLatin1Char(','));
    ergebnis = k < 0 ? text : text.left(k) + QLatin1Char('.') + text.mid(k + 1);
}

QString kommapunkt(const QString &text)
{
    QString e;
    kommapunkt(text, e);
    return e;
}

QString kurzzahl(double wert)
{
    return zd::allgemeinformat(wert, zd::systemdezimaltrennzeichen());
}

QString partnerzahl(double wert)
{
    return kommapunkt(kurzzahl(wert));
}

bool linientest(std::int32_t x, std::int32_t y, double ax, double ay, double bx, double by)
{
    if (ax == bx && ay == by)
        return std::hypot(x - ax, y - ay) <= 2;
    const double dx = bx - ax, dy = by - ay;
    const double t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
    const double fx = ax + t * dx, fy = ay + t * dy;
    if (fx < std::min(ax, bx) - 1 || fx > std::max(ax, bx) + 1)
        return false;
    if (fy < std::min(ay, by) - 1 || fy > std::max(ay, by) + 1)
        return false;
    return std::hypot(x - fx, y - fy) <= 2;
}

bool polygontest(const std::vector<QPoint> &umriss, std::int32_t x, std::int32_t y)
{
    const std::size_t n = umriss.size();
    if (n == 0)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        const QPoint &a = umriss[i];
        const QPoint &b = umriss[(i + 1) % n];
        if (linientest(x, y, a.x(), a.y(), b.x(), b.y()))
            return true;
    }
    QPolygon p;
    for (const QPoint &q : umriss)
        p << q;
    return p.containsPoint(QPoint(x, y), Qt::OddEvenFill);
}

bool partnertexterlaubt(const QString &text)
{
    for (QChar c : text)
        if (c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return false;
    return true;
}

QString dateinamenteil(const QString &text)
{
    QString t = text;
    for (QChar &c : t)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32)
            c = QLatin1Char('_');
    return t;
}

QString partnerdateiname(const QString &ordner, const QString &position,
                         const QString &bemerkung, const QString &endung)
{
    QString o = ordner;
    while (o.endsWith(QLatin1Char('/')) && o.size() > 1)
        o.chop(1);
    return o + QLatin1Char('/') + dateinamenteil(position + QLatin1Char('-') + bemerkung) + endung;
}

QString endungerzwingen(const QString &pfad, const QString &endung)
{
    const qsizetype schnitt = pfad.lastIndexOf(QLatin1Char('/'));
    const qsizetype punkt = pfad.lastIndexOf(QLatin1Char('.'));
    if (punkt > schnitt) {
        if (pfad.mid(punkt) == endung)
            return pfad;
        return pfad.left(punkt) + endung;
    }
    return pfad + endung;
}

bool partnerdateischreiben(const QString &pfad, const QStringList &zeilen)
{
    QByteArray daten;
    for (const QString &z : zeilen) {
        daten += zd::stringToCp1252(z);
        daten += "\r\n";
    }
    if (!zd::dateiersetzen(pfad, daten)) {
        zd::fehlermeldung(QStringLiteral("Das Erstellen der Datei ") + QFileInfo(pfad).fileName() +
                          QStringLiteral(" ist fehlgeschlagen!"));
        return false;
    }
    return true;
}

bool partnerdateilesen(const QString &pfad, QStringList &zeilen)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        zd::fehlermeldung(QStringLiteral("Die Datei kann nicht gelesen werden."));
        return false;
    }
    QList<QByteArray> roh = f.readAll().split('\n');
    // A file cut off at a line end must not look one line longer than it is.
    if (roh.size() > 1 && roh.back().isEmpty())
        roh.pop_back();
    zeilen.clear();
    for (QByteArray &z : roh) {
        if (z.endsWith('\r'))
            z.chop(1);
        zeilen << zd::cp1252ToString(z);
    }
    return true;
}
