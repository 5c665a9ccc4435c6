// zd_standardinhalt <data folder>: writes the standard content into the folder.
// zd_standardinhalt --vergleichen <data folder>: writes it into a temporary folder and fails
// when a file there differs from the folder's, or the folder holds one the generator no longer
// writes.
#include "standardinhalt.h"

#include "core/meldungen.h"
#include "core/zahlformat.h"
#include "platform/testdialoge.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

void schreiben(const QString &text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }

QStringList allesschreiben(const QString &daten)
{
    // Files in the form a German installation writes them (the hatch distances use the
    // system's decimal separator; the readers take either).
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
    systemtexteladen();
    zd::TestDialoge antworten; // a writer that asks anything is a fault of the generator
    QStringList fehler;
    fehler << standardinhalt::schraffurenschreiben(daten) << standardinhalt::mehrfachlinienschreiben(daten)
           << standardinhalt::linienundstifteschreiben(daten) << standardinhalt::bemassungsprofilschreiben(daten)
           << standardinhalt::farbpaletteschreiben(daten) << standardinhalt::texturenschreiben(daten)
           << standardinhalt::symboleschreiben(daten) << standardinhalt::hilfeschreiben(daten)
           << standardinhalt::makrosschreiben(daten);
    for (const QString &m : antworten.meldungen())
        fehler << QStringLiteral("Meldung beim Schreiben: ") + m;
    return fehler;
}

QStringList dateienunter(const QString &wurzel, const QString &ordner)
{
    QStringList d;
    QDirIterator it(QDir(wurzel).filePath(ordner), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        d << QDir(wurzel).relativeFilePath(it.next());
    d.sort();
    return d;
}

bool gleich(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    const QByteArray da = fa.readAll(), db = fb.readAll();
    if (da == db)
        return true;
    // A picture may be compressed differently by another zlib: its pixels decide.
    if (a.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        const QImage ia = QImage::fromData(da), ib = QImage::fromData(db);
        return !ia.isNull() && ia.convertToFormat(QImage::Format_ARGB32) == ib.convertToFormat(QImage::Format_ARGB32);
    }
    return false;
}

int vergleichen(const QString &daten)
{
    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        schreiben(QStringLiteral("Kein temporärer Ordner"));
        return 2;
    }
    QStringList fehler = allesschreiben(tmp.path());
    for (const QString &ordner : standardinhalt::eigeneordner()) {
        const QStringList neu = dateienunter(tmp.path(), ordner);
        const QStringList alt = dateienunter(daten, ordner);
        for (const QString &f : neu)
            if (!alt.contains(f))
                fehler << QStringLiteral("fehlt in data/: ") + f;
            else if (!gleich(QDir(tmp.path()).filePath(f), QDir(daten).filePath(f)))
                fehler << QStringLiteral("veraltet: ") + f;
        for (const QString &f : alt)
            if (!neu.contains(f))
                fehler << QStringLiteral("nicht mehr erzeugt: ") + f;
    }
    for (const QString &f : {QStringLiteral("standard.tsm"), QStringLiteral("standard.tlm"), QStringLiteral("standard.zdb"),
                             QStringLiteral("Linien1.dat")})
        if (!gleich(QDir(tmp.path()).filePath(f), QDir(daten).filePath(f)))
            fehler << QStringLiteral("veraltet: ") + f;
    for (const QString &f : fehler)
        schreiben(f);
    if (!fehler.isEmpty())
        schreiben(QStringLiteral("Die Dateien in data/ neu schreiben: cmake --build build --target standardinhalt"));
    return fehler.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() == 3 && argumente.at(1) == QLatin1String("--vergleichen"))
        return vergleichen(argumente.at(2));
    if (argumente.size() != 2) {
        schreiben(QStringLiteral("Aufruf: zd_standardinhalt [--vergleichen] <Datenordner>"));
        return 2;
    }
    // The generated folders are written whole, so a file the generator dropped goes too.
    for (const QString &o : standardinhalt::eigeneordner())
        QDir(QDir(argumente.at(1)).filePath(o)).removeRecursively();
    const QStringList fehler = allesschreiben(argumente.at(1));
    for (const QString &f : fehler)
        schreiben(f);
    return fehler.isEmpty() ? 0 : 1;
}
