#include "tools/parallelinfos.h"

#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "files/einstellungsgruppen.h"
#include "platform/dateiersatz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

QString dateipfad(const QString &name) { return mehrfachlinienpfad + name + QStringLiteral(".MLK"); }

// File names of sets compare ignoring case, as the folder listing does: the files of the folder
// that name the set, whatever their case.
QStringList gleichnamige(const QString &name)
{
    QStringList treffer;
    const QString gesucht = name + QStringLiteral(".MLK");
    const QDir ordner(mehrfachlinienpfad);
    for (const QString &f : ordner.entryList({QStringLiteral("*.MLK")}, QDir::Files))
        if (f.compare(gesucht, Qt::CaseInsensitive) == 0)
            treffer << ordner.filePath(f);
    return treffer;
}

// A set name names one file in the set folder: no separators, no parent folder, nothing hidden.
bool namegueltig(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.startsWith(QLatin1Char('.')) || name.contains(QChar(0)))
        return false;
    return QFileInfo(name).fileName() == name;
}

// The shortest text that reads back as the same value, always with ".".
QString zahltext(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

bool zahllesen(const QByteArray &zeile, double &v)
{
    QString t = QString::fromLatin1(zeile).trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    v = t.toDouble(&ok);
    return ok;
}

bool ganzzahllesen(const QByteArray &zeile, int &v)
{
    bool ok = false;
    v = QString::fromLatin1(zeile).trimmed().toInt(&ok);
    return ok;
}

} // namespace

void parallelinfoszeigen(Parallelinfos &d)
{
    try {
        d.namen.clear();
        d.name.clear();
        const QDir ordner(mehrfachlinienpfad);
        // Name filters match ignoring case unless told otherwise.
        const QStringList dateien = ordner.entryList({QStringLiteral("*.MLK")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString &f : dateien)
            d.namen << f.left(f.size() - 4);
        d.feldmin = -10000 * einheitenfaktor;
        d.feldmax = 10000 * einheitenfaktor;
        d.nachbar = mehrfachlinienflag != 0;
        for (int i = 0; i < 6; ++i) {
            d.an[i] = mehrfachlinienstile[i] != 0;
            if (i >= 1)
                d.feld[i] = mehrfachlinienabstaende[i] * einheitenfaktor;
            d.art[i] = mehrfachlinienstilnr[i] - 1;
            d.stift[i] = mehrfachlinienstifte[i];
            d.farbe[i] = mehrfachlinienfarben[i];
        }
        if (d.nachbar)
            parallelinfosnachbarabstaende(d);
    } catch (...) {
    }
}

void parallelinfosnachbarabstaende(Parallelinfos &d)
{
    for (int i = 5; i >= 2; --i)
        d.feld[i] -= d.feld[i - 1];
}

void parallelinfosbasisabstaende(Parallelinfos &d)
{
    for (int i = 2; i <= 5; ++i)
        d.feld[i] += d.feld[i - 1];
}

void parallelinfosok(const Parallelinfos &d)
{
    for (int i = 0; i < 6; ++i) {
        mehrfachlinienstile[i] = d.an[i] ? 1 : 0;
        if (i >= 1) {
            mehrfachlinienabstaende[i] = d.feld[i] / einheitenfaktor;
            if (d.nachbar && i >= 2)
                mehrfachlinienabstaende[i] += mehrfachlinienabstaende[i - 1];
        }
        mehrfachlinienstilnr[i] = std::uint8_t(std::clamp(d.art[i] + 1, 0, 255));
        mehrfachlinienstifte[i] = std::uint8_t(std::clamp(d.stift[i], 0, 255));
        mehrfachlinienfarben[i] = d.farbe[i];
    }
    mehrfachlinienflag = d.nachbar ? 1 : 0;
    mehrfachlinienspeichern();
}

bool parallelinfosspeichern(Parallelinfos &d, QString &fehler)
{
    if (!namegueltig(d.name)) {
        fehler = QStringLiteral("Der Name \"%1\" ist kein gültiger Dateiname.").arg(d.name);
        return false;
    }
    QByteArray text;
    auto zeile = [&text](const QString &s) { text += s.toLatin1() + "\r\n"; };
    auto wahr = [](bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); };
    for (int i = 0; i < 6; ++i)
        zeile(wahr(d.an[i]));
    zeile(wahr(!d.nachbar));
    for (int i = 1; i <= 5; ++i)
        zeile(zahltext(d.feld[i]));
    for (int i = 0; i < 6; ++i)
        zeile(QString::number(d.art[i]));
    for (int i = 0; i < 6; ++i)
        zeile(QString::number(d.stift[i]));
    for (int i = 0; i < 6; ++i)
        zeile(QString::number(d.farbe[i]));
    // One set per name: a file of the same name in other letter case gives way to the new one.
    const QString pfad = dateipfad(d.name);
    if (!zd::dateiersetzen(pfad, text)) {
        fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(pfad);
        return false;
    }
    for (const QString &alt : gleichnamige(d.name))
        if (QFileInfo(alt).fileName() != QFileInfo(pfad).fileName())
            QFile::remove(alt);
    const bool bekannt = std::any_of(d.namen.begin(), d.namen.end(), [&](const QString &n) {
        return n.compare(d.name, Qt::CaseInsensitive) == 0;
    });
    if (!bekannt)
        d.namen << d.name;
    return true;
}

void parallelinfosladen(Parallelinfos &d, const QString &name)
{
    if (!namegueltig(name))
        return;
    const QStringList pfade = gleichnamige(name);
    if (pfade.isEmpty())
        return;
    QFile f(pfade.front());
    if (!f.open(QIODevice::ReadOnly))
        return;
    QList<QByteArray> zeilen = f.readAll().split('\n');
    std::size_t k = 0;
    auto naechste = [&](QByteArray &z) {
        if (k >= std::size_t(zeilen.size()))
            return false;
        z = zeilen[qsizetype(k++)];
        if (z.endsWith('\r'))
            z.chop(1);
        return true;
    };
    QByteArray z;
    int ganz = 0;
    double wert = 0;
    for (int i = 0; i < 6; ++i) {
        if (!naechste(z) || !ganzzahllesen(z, ganz))
            return;
        d.an[i] = ganz != 0;
    }
    if (!naechste(z) || !ganzzahllesen(z, ganz))
        return;
    d.nachbar = ganz == 0;
    for (int i = 1; i <= 5; ++i) {
        if (!naechste(z) || !zahllesen(z, wert))
            return;
        d.feld[i] = wert;
    }
    for (auto *feld : {&d.art, &d.stift})
        for (int i = 0; i < 6; ++i) {
            if (!naechste(z) || !ganzzahllesen(z, ganz))
                return;
            (*feld)[i] = ganz;
        }
    for (int i = 0; i < 6; ++i) {
        if (!naechste(z) || !ganzzahllesen(z, ganz))
            return;
        d.farbe[i] = ganz;
    }
}
