#include "core/benutzerdaten.h"

#include "core/hauptfensterzustand.h"
#include "platform/dateiersatz.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

namespace {

// The list of what was copied, so a file the user deleted does not come back.
const QString kListe = QStringLiteral(".geliefert");

// The shipped files the program may write: these files of the folder, and everything below these
// folders.
const char *const kDateien[] = {"standard.tsm", "standard.tlm", "standard.zdm", "standard.tme", "Linien1.dat"};
const char *const kOrdner[] = {"Mehrfachlinien", "Schraffuren", "Symbolinformationen"};

QStringList geliefert(const QString &programmordner)
{
    const QDir wurzel(programmordner);
    QStringList d;
    for (const char *n : kDateien)
        if (QFileInfo(wurzel.filePath(QString::fromLatin1(n))).isFile())
            d << QString::fromLatin1(n);
    for (const QFileInfo &i : wurzel.entryInfoList({QStringLiteral("*.zdb")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        d << i.fileName();
    for (const char *o : kOrdner) {
        QDirIterator it(wurzel.filePath(QString::fromLatin1(o)), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            d << wurzel.relativeFilePath(it.next());
    }
    return d;
}

} // namespace

QString datenordner()
{
    if (programmpfad.isEmpty() || QFileInfo(programmpfad).isWritable())
        return programmpfad;
    const QString kopie = benutzerdatenwurzel();
    return kopie.isEmpty() ? programmpfad : kopie;
}

QString benutzerdatenwurzel()
{
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return basis.isEmpty() ? QString() : basis + QStringLiteral("/Zendrix/");
}

QStringList benutzerkopieabgleichen(const QString &programmordner, const QString &kopie, QStringList *fehler)
{
    const QDir ziel(kopie);
    if (!QDir().mkpath(kopie)) {
        if (fehler)
            *fehler << kopie;
        return {};
    }
    QStringList schon;
    QFile liste(ziel.filePath(kListe));
    if (liste.open(QIODevice::ReadOnly))
        schon = QString::fromUtf8(liste.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    liste.close();
    QStringList neu;
    for (const QString &d : geliefert(programmordner)) {
        if (schon.contains(d))
            continue;
        const QString z = ziel.filePath(d);
        QDir().mkpath(QFileInfo(z).absolutePath());
        // A file of that name the user made before keeps its content.
        if (QFileInfo::exists(z) || QFile::copy(QDir(programmordner).filePath(d), z)) {
            QFile::setPermissions(z, QFile::permissions(z) | QFileDevice::WriteOwner);
            neu << d;
        } else if (fehler) {
            *fehler << d;
        }
    }
    if (!neu.isEmpty()) {
        zd::dateiersetzen(ziel.filePath(kListe), (schon + neu).join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    return neu;
}
