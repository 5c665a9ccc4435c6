// The tool macros of the engineering panel: each source in makros/ is compiled by the
// program's own compiler into the macro file the panel runs, at the same place below data/.
#include "standardinhalt.h"

#include "macro/makrocompiler.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace standardinhalt {

QStringList makroordner() { return {QStringLiteral("Positionssymbole"), QStringLiteral("Werkzeuge")}; }

QStringList makrosschreiben(const QString &daten)
{
    QStringList fehler;
    const QDir quellen(QStringLiteral(ZD_MAKROQUELLEN));
    int anzahl = 0;
    for (const QString &ordner : makroordner()) {
        QDirIterator it(quellen.filePath(ordner), {QStringLiteral("*.rkq")}, QDir::Files);
        while (it.hasNext()) {
            const QString quelle = it.next();
            QFile f(quelle);
            // The sources are kept in UTF-8 for the tree; the macro file is code page 1252.
            if (!f.open(QIODevice::ReadOnly)) {
                fehler << QStringLiteral("nicht lesbar: ") + quelle;
                continue;
            }
            const QString text = QString::fromUtf8(f.readAll()).remove(QLatin1Char('\r'));
            QStringList programm;
            std::uint32_t laenge = 0;
            checksource(text, programm, laenge);
            const QString ziel =
                QDir(daten).filePath(ordner + QLatin1Char('/') + QFileInfo(quelle).completeBaseName() + QStringLiteral(".mak"));
            if (!QDir().mkpath(QFileInfo(ziel).path()) || !makrodateispeichern(ziel, programm))
                fehler << QStringLiteral("nicht geschrieben: ") + ziel;
            ++anzahl;
        }
    }
    if (anzahl == 0)
        fehler << QStringLiteral("keine Makroquellen in ") + quellen.path();
    return fehler;
}

} // namespace standardinhalt
